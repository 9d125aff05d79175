// The rules of the rock-bolt steps: bar stepping, the bar's area and
// diameter as shown, and the stress verdicts and the anchorage-length mark by
// the design's table of checks.
#include "steps/rockbolt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "results/designchecks.h"
#include "shell/design.h"
#include "shell/tables.h"
#include "support/filled_design.h"

namespace talvo {
namespace {

class RockBoltTest : public ::testing::Test {
protected:
    void SetUp() override { InitAllTables(); }
    void TearDown() override { InitAllTables(); }
};

TEST_F(RockBoltTest, BarStepsStopAtBothEndsOfTheTable) {
    struct Case {
        std::int16_t index;
        int step;
        std::int16_t next;
    };
    const Case cases[] = {
        {5, +1, 6},
        {5, -1, 4},
        {0, -1, 0},
        {0, +1, 1},
        {11, +1, 11},
        {11, -1, 10},
        // An index outside the table (only a damaged file holds one) stays.
        {12, -1, 12},
        {-1, +1, -1},
        {99, -1, 99},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepBarIndex(c.index, c.step), c.next) << c.index << " " << c.step;
    }
}

TEST_F(RockBoltTest, BarTextsOfTheDefaultTable) {
    struct Case {
        std::int16_t index;
        const char *box, *area, *diameter;
    };
    const Case cases[] = {
        {0, "   D10", "71.33", "9.53"},
        {4, "   D22", "387.1", "22.2"},
        {5, "   D25", "506.7", "25.4"},
        {11, "   D51", "2027.0", "50.8"},
        {-1, "", "", ""},
        {12, "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BarBoxText(c.index), c.box) << c.index;
        EXPECT_EQ(BarAreaText(c.index), c.area) << c.index;
        EXPECT_EQ(BarDiameterText(c.index), c.diameter) << c.index;
    }
}

TEST_F(RockBoltTest, AreaDecimalsFollowTheSize) {
    // cm² in the table, mm² shown; the decimals change at 100, 10 and 1 mm².
    struct Case {
        double cm2;
        const char* shown;
    };
    const Case cases[] = {
        {1.0, "100.0"},     {0.9999, "99.99"}, {0.1, "10.00"},
        {0.09999, "9.999"}, {0.01, "1.000"},   {0.009999, "0.9999"},
        {0.0001, "0.0100"}, {0.0, "0.0000"},   {99.99, "9999.0"},
    };
    for (const Case& c : cases) {
        RebarSpecTable[3].Area = c.cm2;
        EXPECT_EQ(BarAreaText(3), c.shown) << c.cm2;
    }
}

// The steel step's verdicts are the bolt-steel check of the design's table
// of checks, as the results line reads it: a tie passes; a stress the chain
// could not work out fails; an allowable not given leaves the check not made.
TEST_F(RockBoltTest, TheStressVerdictsAreTheTableCheck) {
    struct Case {
        const char *stress, *allowable;
        Verdict verdict;
    };
    const Case cases[] = {
        {"80.0", "    80", Verdict::Holds},  // a tie passes
        {"80.1", "    80", Verdict::Fails},  // one step past it
        {"79.9", "    80", Verdict::Holds}, {"0.0", "     1", Verdict::Holds},
        {"", "    80", Verdict::Fails},  // no stress worked out: nothing passes
        {"19.8", "", Verdict::NotMade},  // no allowable given
    };
    for (std::size_t comparison : {0u, 1u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(comparison) + ": " + c.stress + " / " + c.allowable);
            test::FillDesign(3);
            DesignData& d = Design;
            (comparison == 0 ? d.RockTau : d.RockSigma) = c.stress;
            (comparison == 0 ? d.RockTauSa : d.RockSigmaSa) = c.allowable;
            EXPECT_EQ(ShownComparisonVerdict(JudgeDesign(d), kSectionRockSteel, comparison),
                      c.verdict);
        }
    }
}

// The anchorage-length step marks an entered La short wherever the design's
// anchorage check does not hold: short of a bond length, or not made at all
// (a bond length not worked out, an entry it rests on not given).
TEST_F(RockBoltTest, AnchorageLengthByTheTableCheck) {
    struct Case {
        const char *la, *la1, *la2;
        bool isShort;
        std::string* emptied = nullptr;  // an entry of the bond lengths not given
    };
    const Case cases[] = {
        {"  2.0", "2.0", "0.8", false},  // equal to the larger
        {"  1.9", "2.0", "0.8", true},
        {"  0.7", "0.5", "0.8", true},  // short of the grout-to-steel length
        {"", "2.0", "0.8", false},      // no length, no mark
        {"", "", "", false},
        // Without a required length there is nothing to pass the length.
        {"  2.0", "", "", true},
        {"  2.0", "2.0", "", true},
        {"  2.0", "", "0.8", true},
        {"  2.0", "2.0", "0.8", true, &Design.RockTauB},  // τb not given
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.la) + " " + c.la1 + " " + c.la2);
        test::FillDesign(3);
        Design.RockLa = c.la;
        Design.BondLa1Up = c.la1;
        Design.BondLa2Up = c.la2;
        if (c.emptied) c.emptied->clear();
        EXPECT_EQ(AnchorageLengthShort(c.la, JudgeAnchorage(JudgeDesign(Design)).holds), c.isShort);
    }
}

}  // namespace
}  // namespace talvo
