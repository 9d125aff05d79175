// The anchor-plate rules of the ground anchors: the bearing mark and the
// thickness by the design's table of checks, the plate width against the
// box-out and the beam, and what the two steps compute on activation.
#include "steps/plate.h"

#include <gtest/gtest.h>

#include <string>

#include "results/designchecks.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/tables.h"
#include "support/filled_design.h"

namespace talvo::test {
namespace {

// The bearing step's mark is the bearing check of the design's table of
// checks: a tie passes; a σb the chain could not work out fails, as the
// results line names it (the sign only where the comparison was made); an
// allowable resting on an entry not given leaves the check not made, read
// 算出不可 after the "･･･".
TEST(PlateRules, TheBearingMarkIsTheTableCheck) {
    struct Case {
        const char *sigmaB, *sigmaBa, *sigmaCk;
        Verdict made;
        const char *sign, *mark;
        bool out, notMade;
    };
    const Case cases[] = {
        {"    6.83", "    9.00", "   18", Verdict::Holds, "≦", "･･･ok", false, false},
        {"    9.00", "    9.00", "   18", Verdict::Holds, "≦", "･･･ok", false, false},  // a tie
        {"    9.01", "    9.00", "   18", Verdict::Fails, "＞", "･･･out", true, false},
        {"   18.92", "    9.00", "   18", Verdict::Fails, "＞", "･･･out", true, false},
        {"", "    9.00", "   18", Verdict::NotMade, "＞", "･･･out", true, false},
        {"    6.83", "    9.00", "", Verdict::NotMade, "", "･･･", true, true},  // σck not given
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sigmaB) + " / " + c.sigmaBa + " σck " + c.sigmaCk);
        FillDesign(4);
        Design.SigmaB = c.sigmaB;
        Design.SigmaBa = c.sigmaBa;
        Design.SigmaCk = c.sigmaCk;
        const Judgement judged = JudgeDesign(Design);
        EXPECT_EQ(ComparisonVerdict(judged, kSectionBearing, 0), c.made);
        const BearingVerdict v = BearingMark(ShownComparisonVerdict(judged, kSectionBearing, 0));
        EXPECT_EQ(v.sign, c.sign);
        EXPECT_EQ(v.mark, c.mark);
        EXPECT_EQ(v.out, c.out);
        EXPECT_EQ(v.notMade, c.notMade);
    }
}

TEST(PlateRules, PlateWidthAgainstBoxOutAndBeam) {
    using F = PlateWidthFault;
    struct Case {
        const char *u, *d, *b;
        F fault;
    };
    const Case cases[] = {
        {"", "150", " 200", F::None},
        {"    149", "150", " 200", F::UnderBoxOut},
        {"    150", "150", " 200", F::None},  // as wide as the box-out: no fault
        {"    200", "150", " 200", F::None},  // as wide as the beam: no fault
        {"    201", "150", " 200", F::OverFrame},
        // A plate both narrower than the box-out and wider than the beam is
        // told of the box-out.
        {"    250", "300", " 200", F::UnderBoxOut},
        {"    999", "", "", F::None},
        {"     10", "", " 200", F::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.u) + " D" + c.d + " b" + c.b);
        EXPECT_EQ(JudgePlateWidth(c.u, c.d, c.b), c.fault);
    }
    EXPECT_EQ(PlateWidthWarning(F::UnderBoxOut), "アンカーの箱抜き径を下回っています。");
    EXPECT_EQ(PlateWidthWarning(F::OverFrame), "のり枠の幅を超えています。");
    EXPECT_EQ(PlateWidthWarning(F::None), "");
}

// The plate-thickness step judges t by the plate check of the design's table
// of checks: at least the required thickness, a tie passing. No required
// thickness worked out makes no plate thin, yet the check fails as the
// results line names it; a thickness not given leaves it not made.
TEST(PlateRules, ThicknessByTheTableCheck) {
    struct Case {
        const char *required, *t;
        Verdict made, shown;
    };
    const Case cases[] = {
        {"12.0", "      12", Verdict::Holds, Verdict::Holds},  // equal: enough
        {"12.0", "      11", Verdict::Fails, Verdict::Fails},
        {"12.1", "      12", Verdict::Fails, Verdict::Fails},  // any shortfall counts
        {"11.9", "      12", Verdict::Holds, Verdict::Holds},
        {"", "      12", Verdict::NotMade, Verdict::Fails},  // nothing required worked out
        {"12.0", "", Verdict::NotMade, Verdict::NotMade},    // no thickness given
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.required) + " / " + c.t);
        FillDesign(4);
        Design.PlateTReq = c.required;
        Design.PlateT = c.t;
        const Judgement judged = JudgeDesign(Design);
        EXPECT_EQ(ComparisonVerdict(judged, kSectionPlate, 0), c.made);
        EXPECT_EQ(ShownComparisonVerdict(judged, kSectionPlate, 0), c.shown);
    }
}

// The bearing example: b = 300 (class 2), its box-out set to 100, u = 150,
// σck = 18, Pt = 100.0. A = 90 000; Ap = 150² − π·100²/4 = 14 646.0… → 14646;
// σba1 = (0.25 + 0.05·90 000/14 646)·18 = 10.03… and σba2 = 9.00 governs;
// σb = 100 000/14 646 = 6.827… → 6.83 (up).
void BearingExample() {
    FillDesign(4);
    Design.SectionBx = Design.SectionBy = " 300";
    RebarCountRule.BoxOutDia[1][2] = "100";
    Design.PlateU = "    150";
    Design.Pt = "100.0";
}

TEST(PlateActivation, BearingRunsTheAnchorLoadOnlyWhileItIsRaised) {
    BearingExample();
    SetAllRecalc(false);
    DataChanged = 0;
    RunBearingOnActivation();
    EXPECT_EQ(Design.SiatuFrameB, " 300");
    EXPECT_EQ(Design.BoxOutD, "100");
    EXPECT_EQ(Design.SiatuA, "90000");
    EXPECT_EQ(Design.Ap, "14646");
    EXPECT_EQ(Design.SigmaBa, "9.00");
    EXPECT_EQ(Design.SigmaB, "6.83");
    EXPECT_EQ(RecalcResult, 0);

    // Raised: Pt follows the restraint conditions and the 300 mm beams of the
    // design (29.6 kN): σb = 29 600/14 646 = 2.021… → 2.03 (up).
    RecalcLoad = 1;
    RunBearingOnActivation();
    EXPECT_EQ(Design.Pt, "29.6");
    EXPECT_EQ(Design.SigmaB, "2.03");
    EXPECT_EQ(RecalcLoad, 0);
    EXPECT_EQ(RecalcResult, 1);
    EXPECT_EQ(DataChanged, 0);
}

TEST(PlateActivation, PlateRunsTheAnchorLoadOnlyWhileItIsRaised) {
    // D 150 (200 mm beams), u 150, σpa 185: with Pt 150.0, M = 75 000·150/4
    // = 2 812 500 and t = √(6·2 812 500/(150·185)) = 24.65… → 24.7; with the
    // design's own Pt 29.5, M = 553 125 and t = 10.93… → 11.0.
    FillDesign(4);
    Design.Pt = "150.0";
    SetAllRecalc(false);
    DataChanged = 0;
    RunPlateOnActivation();
    EXPECT_EQ(Design.PlateM, "2812500");
    EXPECT_EQ(Design.PlateTReq, "24.7");
    EXPECT_EQ(RecalcResult, 0);

    RecalcLoad = 1;
    RunPlateOnActivation();
    EXPECT_EQ(Design.Pt, "29.5");
    EXPECT_EQ(Design.PlateM, "553125");
    EXPECT_EQ(Design.PlateTReq, "11.0");
    EXPECT_EQ(RecalcLoad, 0);
    EXPECT_EQ(RecalcResult, 1);
    EXPECT_EQ(DataChanged, 0);
}

}  // namespace
}  // namespace talvo::test
