// The ground-anchor steps' rules: the tendon's allowable and required loads
// with the marks of its check, and the anchorage and free lengths against
// the design's anchorage check and their standard ranges.
#include "steps/groundanchor.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/anchorage.h"
#include "results/designchecks.h"
#include "support/filled_design.h"

namespace talvo::test {
namespace {

TEST(GroundAnchorTendon, AllowableAndRequiredLoads) {
    struct Case {
        const char* factor;
        const char* load;
        const char* allowable;
    };
    for (const Case& c : {Case{"0.65", "   200", " 130.00"}, Case{"0.75", "   200", " 150.00"},
                          Case{"0.90", "   180", " 162.00"}, Case{"0.60", "   183", " 109.80"},
                          Case{"0.90", "  9999", "8999.10"}, Case{"0.65", "     1", "   0.65"},
                          // An empty load allows nothing; it is no missing value.
                          Case{"0.65", "", "   0.00"}})
        EXPECT_EQ(TendonAllowableLoad(c.factor, c.load), c.allowable) << c.factor << " " << c.load;

    struct Need {
        const char* pt;
        const char* factor;
        const char* required;
    };
    for (const Need& c :
         {Need{" 100.0", "0.65", "  153.8"}, Need{" 100.0", "0.80", "  125.0"},
          Need{" 100.0", "0.60", "  166.7"}, Need{" 100.0", "0.75", "  133.3"},
          Need{" 100.0", "0.90", "  111.1"}, Need{"9999.9", "0.60", "16666.5"},
          // No Pt needs nothing; a factor of 0 has no finite need.
          Need{"", "0.65", "    0.0"}, Need{" 100.0", "0", ""}, Need{" 100.0", "", ""}})
        EXPECT_EQ(TendonRequired(c.pt, c.factor), c.required) << c.pt << " / " << c.factor;
}

// Each row's mark is the tendon check of the design's table of checks, as
// the results line reads it: the design load against the allowable load, a
// tie passing; a load the chain could not work out fails the row (no sign
// against nothing), and an allowable resting on an entry not given leaves
// the check not made.
TEST(GroundAnchorTendon, TheRowMarksAreTheTableCheck) {
    struct Case {
        const char* what;
        const char *pt, *allowable, *tus;
        Verdict made;
        const char *sign, *verdict;
        bool out;
    };
    const Case cases[] = {
        {"a tie", "130.0", " 130.00", "   200", Verdict::Holds, "≧", "ok", false},
        {"one step past", "130.1", " 130.00", "   200", Verdict::Fails, "＜", "out", true},
        {"under it", "129.9", " 130.00", "   200", Verdict::Holds, "≧", "ok", false},
        {"nothing allowed", "100.0", "   0.00", "   200", Verdict::Fails, "＜", "out", true},
        {"no load worked out", "", " 130.00", "   200", Verdict::NotMade, "＜", "out", true},
        {"the tensile load not given", "100.0", " 130.00", "", Verdict::NotMade, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillDesign(4);
        Design.Pt = c.pt;
        Design.Tus = c.tus;
        Design.TusAllow = c.allowable;
        const Judgement judged = JudgeDesign(Design);
        EXPECT_EQ(ComparisonVerdict(judged, kSectionTendon, 0), c.made);
        const TendonMark m = TendonMarkOf(ShownComparisonVerdict(judged, kSectionTendon, 0));
        EXPECT_EQ(m.sign, c.sign);
        EXPECT_EQ(m.verdict, c.verdict);
        EXPECT_EQ(m.out, c.out);
    }
}

// A yield load above the tensile load is refused with both loads named; a
// tie stands, and so does a pair with either load missing.
TEST(GroundAnchorTendon, AYieldLoadAboveTheTensileLoadIsRefused) {
    const struct {
        const char* tus;
        const char* tys;
        const char* message;
    } cases[] = {
        {"   549", "   600",
         "降伏荷重が引張荷重を超えています。\r降伏荷重 Tys（600）を引張荷重 Tus（549）以下に変更し"
         "てください。"},
        {"549", "550",
         "降伏荷重が引張荷重を超えています。\r降伏荷重 Tys（550）を引張荷重 Tus（549）以下に変更し"
         "てください。"},
        {"   549", "   549", ""},
        {"   549", "   468", ""},
        {"", "   600", ""},
        {"   549", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TendonLoadsMessage(c.tus, c.tys), c.message) << c.tys;
}

TEST(GroundAnchorTendon, KindsAndTheirFactors) {
    EXPECT_STREQ(kAnchorKindCaption[0], "仮設アンカー");
    EXPECT_STREQ(kAnchorKindCaption[1], "永久アンカー（常時）");
    EXPECT_STREQ(kAnchorKindCaption[2], "永久アンカー（地震時）");
    for (int k : {0, 1, 2}) EXPECT_EQ(AnchorKindInUse(k), k);
    for (int k : {-1, 3, 5, 32767}) EXPECT_EQ(AnchorKindInUse(k), 0) << k;
}

// The step marks La by the design's anchorage check (the one the results
// line and the pages read) first, then by its standard range: an entered La
// is short wherever that check does not hold, also where it could not be
// made (a bond length not worked out, an entry it rests on not given, La
// itself refused).
TEST(GroundAnchorLengths, AnchorageLengthByTheTableCheckThenItsRange) {
    struct Case {
        const char* la;
        const char* la1;
        const char* la2;
        LengthVerdict verdict;
        std::string* emptied = nullptr;  // an entry of the bond lengths not given
    };
    const auto ok = LengthVerdict::Ok;
    const auto bond = LengthVerdict::BelowBond;
    const auto range = LengthVerdict::OutsideRange;
    const Case cases[] = {
        {"", "", "", ok},                     // nothing entered
        {"", "    1.4", "    3.2", ok},       // an empty La is no fault
        {"  3.2", "    1.4", "    3.2", ok},  // equal to the larger bond length
        {"  3.1", "    1.4", "    3.2", bond},
        {"  3.1", "    3.2", "    1.4", bond},
        {"  3.0", "    1.4", "    3.2", bond},
        {"  5.0", "", "    3.2", bond},  // one bond length not worked out
        {"  5.0", "", "", bond},         // no design load
        {"  3.0", "    0.7", "    1.6", ok},
        {"  2.9", "    0.7", "    1.6", range},
        {"  2.5", "    2.0", "    1.5", range},
        {"  2.5", "    2.6", "    1.5", bond},  // the bond outranks the range
        {" 10.0", "    1.4", "    3.2", ok},
        {" 10.1", "    1.4", "    3.2", range},
        {" 12.0", "   12.0", "    3.2", range},
        {"  5.0", "    1.4", "    3.2", bond, &Design.AnchorTauG},  // τ not given
        {"  5.0", "    1.4", "    3.2", bond, &Design.AnchorFs},    // Fs not given
        {"150.0", "    1.4", "    3.2", bond},  // refused by its box (0.1 to 99.9)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("La ") + c.la + " La1 " + c.la1 + " La2 " + c.la2 +
                     (c.emptied ? " an entry emptied" : ""));
        FillDesign(4);
        Design.AnchorLa = c.la;
        Design.BondLa1Up = c.la1;
        Design.BondLa2Up = c.la2;
        if (c.emptied) c.emptied->clear();
        const Judgement judged = JudgeDesign(Design);
        EXPECT_EQ(JudgeAnchorLa(c.la, JudgeAnchorage(judged).holds), c.verdict);
    }
}

TEST(GroundAnchorLengths, FreeLengthAgainstItsRange) {
    struct Case {
        const char* lf;
        LengthVerdict verdict;
    };
    for (const Case& c :
         {Case{"", LengthVerdict::Ok}, Case{"  4.0", LengthVerdict::Ok},
          Case{" 30.0", LengthVerdict::Ok}, Case{"  3.9", LengthVerdict::OutsideRange},
          Case{" 30.1", LengthVerdict::OutsideRange}, Case{"  0.1", LengthVerdict::OutsideRange}})
        EXPECT_EQ(JudgeAnchorLf(c.lf), c.verdict) << c.lf;
    EXPECT_EQ(LfMessage(LengthVerdict::Ok), "");
    EXPECT_EQ(LfMessage(LengthVerdict::OutsideRange), "標準の入力範囲は、4～30です。");
}

// The bond lengths the step judges La against, from the anchor's own inputs:
// Pt 100.0, Fs 2.5, da 115, τ 0.5, ds 12.7, τb 0.8.
//   La1 = 100000·2.5 / (π·0.115·0.5e6) = 1.38395… → 1.384 → 1.4
//   La2 = 100000 / (π·0.0127·0.8e6)    = 3.13297… → 3.133 → 3.2
// The tendon's bond governs.
TEST(GroundAnchorLengths, WorkedExampleThroughTheBondLengths) {
    ResetCalcState();
    Design.WorkType = 4;
    Design.Pt = "100.0";
    Design.AnchorFs = "  2.5";
    Design.AnchorDa = "  115";
    Design.AnchorTauG = "  0.50";
    Design.AnchorDs = "  12.7";
    Design.AnchorTauB = "  0.80";
    CalcTeityaku();
    EXPECT_EQ(Design.BondLa1, "1.384");
    EXPECT_EQ(Design.BondLa2, "3.133");
    EXPECT_EQ(Design.BondLa1Up, "1.4");
    EXPECT_EQ(Design.BondLa2Up, "3.2");
}

}  // namespace
}  // namespace talvo::test
