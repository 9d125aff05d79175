// The design pages of the anchored chapters: tendon and lengths of the ground
// anchor, steel and lengths of the rock bolt, bearing pressure and plate;
// their fillers on calculated designs and the blocks of their pages.

#include "report/pages/anchordesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "calc/anchorage.h"
#include "report/chapters/pageprocs.h"
#include "report/engine/headings.h"
#include "report/engine/layoutform.h"
#include "report/engine/recorder.h"
#include "report/pages/results.h"
#include "report/report_fixture.h"
#include "results/rebuild.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "steps/groundanchor.h"
#include "support/filled_design.h"
#include "support/judged.h"

namespace talvo::report {
namespace {

using fixture::Captions;
using fixture::ExpectCaptions;
using fixture::Filled;
using Fill = void (*)(LayoutForm&, const Judgement&);

// The colour the tests expect on a label that no filler colours; the bearing check's unchecked
// verdict and the printed thicknesses are compared against it.
constexpr std::uint32_t kUnset = kWindowTextColor;

// A design of the work type with every result calculated. The ground anchor
// gets a plate wider than its box-out (the plain fixture's plate is as wide
// as the box-out, which leaves no bearing area) and the allowable tendon
// loads its tendon step stores.
void Calculated(std::int16_t workType) {
    // Every case rebuilds the design from the filled fixture, so changes a previous case made to
    // the shared global Design do not leak into the next one.
    test::FillDesign(workType);
    // With a 250 plate over the 150 box-out, the bearing area is 250² − π × 150² / 4 = 44828.5. It
    // prints as 44829, which the worked values expect.
    if (workType == 4) Design.PlateU = " 250";
    SetAllRecalc(true);
    // ASSERT_TRUE inside a void helper returns from Calculated only. A failed run is reported, but
    // the calling test goes on with whatever results were made.
    ASSERT_TRUE(test::RunResults());
    if (workType == 4) {
        // Coefficient slot 1 belongs to the permanent kind, so the plain fixture gets 0.60 × 183.0
        // = 109.80 for Tus and 0.75 × 156.0 = 117.00 for Tys. These are the allowable loads the
        // tendon page prints.
        Design.TusAllow = TendonAllowableLoad(Design.TusCoef[1], Design.Tus);
        Design.TysAllow = TendonAllowableLoad(Design.TysCoef[1], Design.Tys);
    }
    // Heading numbers start again here, so the first form filled after Calculated opens chapter 1.
    // The heading test depends on this.
    ResetHeadingNumbers();
}

// Looks up a label by name and returns its foreground colour.
std::uint32_t ColourOf(LayoutForm& form, const char* name) {
    const FormLabel* label = form.Label(name);
    // A missing label yields the sentinel 0xFFFFFFFF instead of a null dereference, so a wrong
    // label name fails the colour expectation rather than crashing.
    return label ? label->foreColor : 0xFFFFFFFFu;
}

// ---- the worked values, from the calculated designs

TEST(AnchorDesignFillers, WorkedValuesOfBothWorkTypes) {
    // One expected caption per case, with the work type that must be calculated first and the
    // filler that writes the form.
    struct Case {
        std::int16_t workType;
        const char* form;
        Fill fill;
        const char* label;
        const char* caption;
        // Used only in the trace message, to show how the expected number was worked out when a
        // case fails.
        const char* arithmetic;
    };
    const std::vector<Case> cases = {
        // Ground anchor: Pt 29.5 kN, Fs 2.5, da 115 mm, τ 0.30, ds 12.7 mm, τb 0.80.
        {4, "InsAnchorKouzai", SetInsAnchorKouzai, "Label11", "0.60", "permanent anchor (kind 1)"},
        {4, "InsAnchorKouzai", SetInsAnchorKouzai, "Label18", " 109.80", "0.60 × 183.0"},
        {4, "InsAnchorKouzai", SetInsAnchorKouzai, "Label20", " 117.00", "0.75 × 156.0"},
        {4, "InsAnchorKouzai", SetInsAnchorKouzai, "Label23", "  29.5", "Pt"},
        {4, "InsAnchorTeityaku", SetInsAnchorTeityaku, "Label10", " 681",
         "29.5e3 × 2.5 / (π × 115 × 0.30) = 680.5 mm, stored up to 0.681 m"},
        {4, "InsAnchorTeityaku", SetInsAnchorTeityaku, "Label11", "0.7", "0.681 up to 0.1 m"},
        {4, "InsAnchorTeityaku", SetInsAnchorTeityaku, "Label17", " 925",
         "29.5e3 / (π × 12.7 × 0.80) = 924.2 mm, stored up to 0.925 m"},
        {4, "InsAnchorTeityaku", SetInsAnchorTeityaku, "Label18", "1.0", "0.925 up to 0.1 m"},
        {4, "InsAnchorTeityaku", SetInsAnchorTeityaku, "Label12", " 29.5", "Pt at width 3"},
        {4, "InsAnchorTyou", SetInsAnchorTyou, "Label12", "  29.5", "Pt at width 4"},
        {4, "InsAnchorNagasa", SetInsAnchorNagasa, "Label25", " 7.0", "4.0 + 3.0"},
        {4, "InsSiatu", SetInsSiatu, "Label8", " 40000", "A = 200²"},
        {4, "InsSiatu", SetInsSiatu, "Label9", " 44829", "Ap = 250² − π × 150² / 4 = 44828.5"},
        {4, "InsSiatu", SetInsSiatu, "Label19", " 5.30",
         "(0.25 + 0.05 × 40000 / 44829) × 18 = 5.303, down to 0.01"},
        {4, "InsSiatu", SetInsSiatu, "Label20", " 9.00", "0.5 × 18"},
        {4, "InsSiatu", SetInsSiatu, "Label22", " 5.30", "the smaller of the two"},
        {4, "InsSiatu", SetInsSiatu, "Label30", " 0.66", "29.5e3 / 44829 = 0.658, up to 0.01"},
        {4, "InsPrate", SetInsPrate, "Label30", " 14750", "29.5e3 / 2"},
        {4, "InsPrate", SetInsPrate, "Label10", " 553125", "14750 × 150 / 4"},
        {4, "InsPrate", SetInsPrate, "Label17", "  8.5", "√(6 × 553125 / (250 × 185)) = 8.47"},
        // Rock bolt: Pt 29.6 kN, S 20.9 kN, bar D25 (506.7 mm², 25.4 mm),
        // Fs 2.5, da 65 mm, τ 0.20, τb 1.60.
        {3, "InsRockTyou", SetInsRockTyou, "Lab17", "D25", "bar index 5"},
        {3, "InsRockTyou", SetInsRockTyou, "Lab38", " 506.7", "5.067 cm² × 100"},
        {3, "InsRockTyou", SetInsRockTyou, "Lab59", " 41.3", "20.9e3 / 506.7 = 41.25, up to 0.1"},
        {3, "InsRockTyou", SetInsRockTyou, "Lab60", " 58.5", "29.6e3 / 506.7 = 58.42, up to 0.1"},
        {3, "InsRockTyou", SetInsRockTyou, "Label10", "1812",
         "29.6e3 × 2.5 / (π × 65 × 0.20) = 1811.9 mm, up to 1.812 m"},
        {3, "InsRockTyou", SetInsRockTyou, "Label11", "1.9", "1.812 up to 0.1 m"},
        {3, "InsRockTyou", SetInsRockTyou, "Label17", " 232",
         "29.6e3 / (π × 25.4 × 1.60) = 231.8 mm, up to 0.232 m"},
        {3, "InsRockTyou", SetInsRockTyou, "Label14", " 25.4", "the bar's diameter"},
        {3, "InsRockNagasa", SetInsRockNagasa, "Label25", " 3.5", "1.5 + 2.0"},
    };
    // Each case recalculates its own work type, so ground-anchor and rock-bolt cases can be mixed
    // freely in the list.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.label + ": " + c.arithmetic);
        Calculated(c.workType);
        // Only the one named label is checked; the other labels of the form are covered by the
        // per-page tests below.
        ExpectCaptions(*Filled(c.form, c.fill), {{c.label, c.caption}});
    }
}

// ---- every label of each filler

TEST(AnchorDesignFillers, TendonPageLabels) {
    // The tendon page of the ground anchor, with the plain fixture's permanent kind and the
    // allowable loads stored by Calculated.
    Calculated(4);
    auto form = Filled("InsAnchorKouzai", SetInsAnchorKouzai);
    // Names with a parenthesised index are labels of one array. The closing paragraph is split
    // over rows 0 to 2, and row 2 carries the safety sentence that the verdict tests change.
    ExpectCaptions(
        *form, {{"Label1", "１ アンカーの検討"},
                {"Label13", "１.１ テンドンの選定"},
                {"Label6", "PC鋼より線"},
                {"Label9", "SWPR7BL 1S12.7"},
                {"Label11", "0.60"},
                {"Label14", "0.60"},
                {"Label12", "0.75"},
                {"Label15", "0.75"},
                {"Label16", " 183"},
                {"Label3", " 183"},
                {"Label17", " 156"},
                {"Label7", " 156"},
                {"Label18", " 109.80"},
                {"Label20", " 117.00"},
                {"Label23", "  29.5"},
                {"Label24", "  29.5"},
                {"Label21", "≧"},
                {"Label22", "≧"},
                {"Label33", "ＯＫ"},
                {"Label34", "ＯＫ"},
                {"Label10(0)",
                 "　上の場合の許容応力は、引張強度 Tus 、降伏強度 Tys "
                 "に対してそれぞれ以下のよう"},
                {"Label10(1)", "に示される。"},
                {"Label10(2)", "以上より、このテンドンは、設計アンカー力に対して安全である。"}});
}

TEST(AnchorDesignFillers, LengthPagesLabels) {
    // The two length forms print the same bond calculation, so one caption set is checked on both.
    Calculated(4);
    auto tyou = Filled("InsAnchorTyou", SetInsAnchorTyou);
    // Label11 is 0.681 rounded up to 0.1 m, giving 0.7. Label18 is 0.925 rounded up the same way,
    // giving 1.0.
    const Captions bond = {{"Label1", "  29.5"}, {"Label9", "2.5"},   {"Label5", "115"},
                           {"Label6", "0.30"},   {"Label10", " 681"}, {"Label11", "0.7"},
                           {"Label14", " 12.7"}, {"Label16", "0.80"}, {"Label17", " 925"},
                           {"Label18", "1.0"},   {"Label19", "3.0"}};
    ExpectCaptions(*tyou, bond);
    // After the reset no chapter is open, so the first length form numbers its section ０.１.
    ExpectCaptions(*tyou, {{"Label13", "０.１ アンカー長"}, {"Label12", "  29.5"}});
    auto teityaku = Filled("InsAnchorTeityaku", SetInsAnchorTeityaku);
    ExpectCaptions(*teityaku, bond);
    // The second length form continues the count to ０.２. Here Pt is printed one place narrower
    // than on the bond form.
    ExpectCaptions(*teityaku, {{"Label13", "０.２ アンカー長"}, {"Label12", " 29.5"}});
    // Total anchor length: free length 4.0 plus anchorage 3.0 gives 7.0.
    ExpectCaptions(
        *Filled("InsAnchorNagasa", SetInsAnchorNagasa),
        {{"Label26", " 4.0"}, {"Label22", " 4.0"}, {"Label23", " 3.0"}, {"Label25", " 7.0"}});
}

TEST(AnchorDesignFillers, RockBoltPageLabels) {
    // Rock bolt design: bar D25, Pt 29.6 kN, S 20.9 kN.
    Calculated(3);
    auto form = Filled("InsRockTyou", SetInsRockTyou);
    // Lab29 and Lab56 are the allowable shear and tensile stresses that the computed 41.3 and 58.5
    // are compared with. Both comparisons print ≦ and ＯＫ.
    ExpectCaptions(*form, {{"Label27", "１ ロックボルトの検討"},
                           {"Label13(0)", "１.１ ロックボルト鋼材の選定"},
                           {"Label13(1)", "１.２ ロックボルト長"},
                           {"Lab17", "D25"},
                           {"Lab38", " 506.7"},
                           {"Lab22", " 506.7"},
                           {"Lab24", " 506.7"},
                           {"Lab23", "  20.9"},
                           {"Lab59", " 41.3"},
                           {"Lab29", " 80"},
                           {"Lab28", "≦"},
                           {"Lab31", "ＯＫ"},
                           {"Lab25", "  29.6"},
                           {"Lab60", " 58.5"},
                           {"Lab56", "160"},
                           {"Lab55", "≦"},
                           {"Lab58", "ＯＫ"},
                           {"Label1", "  29.6"},
                           {"Label12", "  29.6"},
                           {"Label9", "2.5"},
                           {"Label5", " 65"},
                           {"Label6", "0.20"},
                           {"Label10", "1812"},
                           {"Label11", "1.9"},
                           {"Label14", " 25.4"},
                           {"Label16", "1.60"},
                           {"Label17", " 232"},
                           {"Label18", "0.3"},
                           {"Label19", "2.0"}});
    // Total rock bolt length: 1.5 plus 2.0 gives 3.5.
    ExpectCaptions(
        *Filled("InsRockNagasa", SetInsRockNagasa),
        {{"Label26", " 1.5"}, {"Label22", " 1.5"}, {"Label23", " 2.0"}, {"Label25", " 3.5"}});
}

TEST(AnchorDesignFillers, BearingAndPlatePageLabels) {
    // The bearing page repeats several inputs on more than one label, such as the plate width 250
    // on Label3 and Label12, and the box-out 150 on Label5 and Label14. Each copy is checked.
    Calculated(4);
    auto siatu = Filled("InsSiatu", SetInsSiatu);
    // The 200 × 200 area gives A = 40000 against Ap = 44829. The allowable 5.30 is the smaller of
    // 5.30 and 9.00. The stress 29.5e3 / 44829 = 0.658 rounds up to 0.66, which passes.
    ExpectCaptions(*siatu, {{"Label27", "１ 支圧応力度の検討"},
                            {"Label13", "１.１ 許容支圧応力度"},
                            {"Label23", "１.２ 支圧応力度"},
                            {"Label2", "  18"},
                            {"Label3", " 250"},
                            {"Label12", " 250"},
                            {"Label5", " 150"},
                            {"Label14", " 150"},
                            {"Label6", " 200"},
                            {"Label10", " 200"},
                            {"Label8", " 40000"},
                            {"Label16", " 40000"},
                            {"Label9", " 44829"},
                            {"Label17", " 44829"},
                            {"Label25", " 44829"},
                            {"Label18", " 18"},
                            {"Label21", " 18"},
                            {"Label19", " 5.30"},
                            {"Label20", " 9.00"},
                            {"Label22", " 5.30"},
                            {"Label29", " 5.30"},
                            {"Label28", " 29.5"},
                            {"Label30", " 0.66"},
                            {"Label32", "≦"},
                            {"Label31", "ＯＫ"}});
    auto plate = Filled("InsPrate", SetInsPrate);
    // Plate page: the bending moment 14750 × 150 / 4 = 553125 gives a required thickness of √(6 ×
    // 553125 / (250 × 185)) = 8.47, printed 8.5. The adopted thickness prints as 12.
    ExpectCaptions(*plate, {{"Label27", "２ アンカープレートの検討"},
                            {"Label13", "２.１ 曲げモーメント"},
                            {"Label11", "２.２ プレートの厚さ"},
                            {"Label2", " 185"},
                            {"Label14", "185"},
                            {"Label3", " 250"},
                            {"Label16", " 250"},
                            {"Label5", " 150"},
                            {"Label9", " 150"},
                            {"Label28", " 29.5"},
                            {"Label30", " 14750"},
                            {"Label8", " 14750"},
                            {"Label10", " 553125"},
                            {"Label12", " 553125"},
                            {"Label17", "  8.5"},
                            {"Label18", " 12"}});
}

// ---- verdicts: equality passes, one step over fails, a value never
// computed fails

struct Verdict {
    // The sign printed between the value and its limit; it is empty when no comparison is made.
    const char* sign;
    const char* verdict;
    // Applies to both the verdict label and the value label it judges, as ExpectVerdict checks.
    std::uint32_t colour;  // of the verdict and the coloured value
};
// Check verdicts (a stress against its allowable) use ≦ and ＞. Capacity verdicts (an allowable
// load against Pt) use ≧ and ＜. Each ＯＫ is black and each ＯＵＴ red.
constexpr Verdict kOkCheck{"≦", "ＯＫ", kVerdictBlack};
constexpr Verdict kOutCheck{"＞", "ＯＵＴ", kVerdictRed};
constexpr Verdict kOkCapacity{"≧", "ＯＫ", kVerdictBlack};
constexpr Verdict kOutCapacity{"＜", "ＯＵＴ", kVerdictRed};
// A check resting on an entry not given was not made.
constexpr Verdict kNotMade{"", "算出不可", kVerdictRed};

// Checks one verdict triple: the sign and verdict captions, then the colour of both the verdict
// label and the compared value label.
void ExpectVerdict(LayoutForm& form, const char* sign, const char* verdict, const char* value,
                   const Verdict& want) {
    ExpectCaptions(form, {{sign, want.sign}, {verdict, want.verdict}});
    EXPECT_EQ(ColourOf(form, verdict), want.colour) << verdict;
    EXPECT_EQ(ColourOf(form, value), want.colour) << value;
}

TEST(AnchorDesignFillers, TendonChecksAndTheirClosingSentence) {
    // The two closing sentences differ only at their end. The test picks one by the case's safe
    // flag and expects black for safe and red otherwise.
    const std::string safe = "以上より、このテンドンは、設計アンカー力に対して安全である。";
    const std::string unsafe = "以上より、このテンドンは、設計アンカー力に対して安全ではない。";
    struct Case {
        const char* what;
        const char* tusAllow;
        const char* tysAllow;
        const char* pt;
        Verdict tensile, yield;
        bool safe;
    };
    // The values are compared as numbers, not as text. " 109.80" against "109.8" is equal and
    // passes, while "109.9" fails both checks by 0.1.
    const std::vector<Case> cases = {
        {"both equal to Pt", " 109.80", "109.8", "109.8", kOkCapacity, kOkCapacity, true},
        {"Pt over both by 0.1", " 109.80", " 109.80", "109.9", kOutCapacity, kOutCapacity, false},
        {"tensile out, yield ok", " 100.00", " 117.00", "109.8", kOutCapacity, kOkCapacity, false},
        {"tensile ok, yield out", " 117.00", " 100.00", "109.8", kOkCapacity, kOutCapacity, false},
        {"Pt never computed", " 109.80", " 117.00", "", kOutCapacity, kOutCapacity, false},
        {"allowable never computed", "", " 117.00", "29.5", kOutCapacity, kOkCapacity, false},
        {"allowable of blanks", "   ", " 117.00", "29.5", kOutCapacity, kOkCapacity, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Calculated also stores computed allowables, which the case then overwrites without
        // recalculating. The filler therefore reads exactly these strings.
        Calculated(4);
        Design.TusAllow = c.tusAllow;
        Design.TysAllow = c.tysAllow;
        Design.Pt = c.pt;
        auto form = Filled("InsAnchorKouzai", SetInsAnchorKouzai);
        // Tensile check: sign Label21, verdict Label33, allowable Label18. Yield check: Label22,
        // Label34 and Label20.
        ExpectVerdict(*form, "Label21", "Label33", "Label18", c.tensile);
        ExpectVerdict(*form, "Label22", "Label34", "Label20", c.yield);
        ExpectCaptions(*form, {{"Label10(2)", c.safe ? safe : unsafe}});
        EXPECT_EQ(ColourOf(*form, "Label10(2)"), c.safe ? kVerdictBlack : kVerdictRed);
    }
}

TEST(AnchorDesignFillers, RockBoltStressChecks) {
    struct Case {
        const char* what;
        const char* tau;
        const char* tauSa;
        const char* sigma;
        const char* sigmaSa;
        Verdict shear, tensile;
    };
    // Stresses over the limit by 0.1, or never computed, are ＯＵＴ. Allowables that are empty, out
    // of range (5000, 1000) or not a number leave that check 算出不可.
    const std::vector<Case> cases = {
        {"both equal", "80.0", " 80", "160.0", "160", kOkCheck, kOkCheck},
        {"shear over by 0.1", "80.1", " 80", "58.5", "160", kOutCheck, kOkCheck},
        {"tension over by 0.1", "41.3", " 80", "160.1", "160", kOkCheck, kOutCheck},
        {"stresses never computed", "", " 80", "", "160", kOutCheck, kOutCheck},
        // An allowable not given, or one its box refuses, compares nothing.
        {"allowables never entered", "41.3", "", "58.5", "", kNotMade, kNotMade},
        {"allowables out of range", "41.3", "5000", "58.5", "1000", kNotMade, kNotMade},
        {"one allowable not a number", "41.3", "abc", "58.5", "160", kNotMade, kOkCheck},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Design fields are set after the calculation, so the filler sees the four strings as
        // given, with no recalculation between.
        Calculated(3);
        Design.RockTau = c.tau;
        Design.RockTauSa = c.tauSa;
        Design.RockSigma = c.sigma;
        Design.RockSigmaSa = c.sigmaSa;
        auto form = Filled("InsRockTyou", SetInsRockTyou);
        ExpectVerdict(*form, "Lab28", "Lab31", "Lab59", c.shear);
        ExpectVerdict(*form, "Lab55", "Lab58", "Lab60", c.tensile);
    }
}

TEST(AnchorDesignFillers, BearingStressCheck) {
    struct Case {
        const char* what;
        const char* sigmaB;
        const char* sigmaBa;
        Verdict verdict;
    };
    // Without a number on either side the comparison is left out: a red line
    // says the bearing stress could not be checked.
    constexpr Verdict kUnchecked{"", "", kUnset};
    // Equal values pass even with a leading blank on one side, and 5.31 against 5.30 fails. A
    // missing stress drops the comparison whether or not the allowable is present.
    const std::vector<Case> cases = {
        {"equal", "5.30", " 5.30", kOkCheck},
        {"over by 0.01", "5.31", "5.30", kOutCheck},
        {"under", "0.66", "5.30", kOkCheck},
        {"bearing stress never computed", "", "5.30", kUnchecked},
        {"neither computed", "", "", kUnchecked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calculated(4);
        Design.SigmaB = c.sigmaB;
        Design.SigmaBa = c.sigmaBa;
        auto form = Filled("InsSiatu", SetInsSiatu);
        ExpectVerdict(*form, "Label32", "Label31", "Label30", c.verdict);
        // Of the verdicts used in this test, only kUnchecked has an empty sign. That case alone
        // expects the red line in LabOut(0); the others expect it empty and uncoloured.
        const bool unchecked = c.verdict.sign[0] == '\0';
        ExpectCaptions(*form,
                       {{"LabOut(0)", unchecked ? "支圧応力度を照査できない。・・・ ＯＵＴ" : ""}});
        EXPECT_EQ(ColourOf(*form, "LabOut(0)"), unchecked ? kVerdictRed : kUnset);
    }
}

// The bearing page prints the allowable it is given, and the plate page its
// two thicknesses as they arrive (the adopted one in its box's form), uncoloured (a thickness short
// of the required one is not adopted: a red line takes the adoption's row, see failedchecks_test).
TEST(AnchorDesignFillers, ValuesPrintAsTheyArrive) {
    // The allowables are set by hand, with no recalculation afterwards.
    Calculated(4);
    Design.SigmaBa1 = "9.50";
    Design.SigmaBa2 = "9.00";
    Design.SigmaBa = "9.00";
    // A 9.0 plate is thicker than the required 8.47, so it is adopted and printed in its box's
    // integer form as "  9".
    Design.PlateT = "9.0";
    auto siatu = Filled("InsSiatu", SetInsSiatu);
    // Label19 and Label20 print the two candidate allowables. Label22 prints SigmaBa as given, not
    // a minimum taken by the filler.
    ExpectCaptions(*siatu, {{"Label19", " 9.50"}, {"Label20", " 9.00"}, {"Label22", " 9.00"}});
    auto plate = Filled("InsPrate", SetInsPrate);
    ExpectCaptions(*plate, {{"Label17", "  8.5"}, {"Label18", "  9"}});
    // Neither thickness is coloured, whatever its relation to the other.
    for (const char* name : {"Label17", "Label18"}) EXPECT_EQ(ColourOf(*plate, name), kUnset);
}

// ---- empty and out-of-table inputs

// A tendon check resting on an entry not given was never made: the closing
// sentence claims neither safety nor its lack, unless the other check was
// made and failed.
TEST(AnchorDesignFillers, TheClosingSentenceOfATendonCheckNotMade) {
    // Red like the unsafe sentence, but it states that the check could not be made.
    const std::string unmade = "以上より、このテンドンの設計アンカー力に対する照査はできない。";
    const std::string unsafe = "以上より、このテンドンは、設計アンカー力に対して安全ではない。";
    struct Case {
        const char* what;
        std::function<void(DesignData&)> change;
        const std::string& sentence;
    };
    // Tus "abc" or an empty Pr leaves a check unmade with nothing failing. The third case shows
    // that a failed check wins over one not made.
    const std::vector<Case> cases = {
        {"Tus not given", [](DesignData& d) { d.Tus = "abc"; }, unmade},
        {"Pr not given", [](DesignData& d) { d.Pr = ""; }, unmade},
        // Tys 30.0: 0.75 × 30.0 = 22.5 falls short of Pt 29.5; Tus "" leaves
        // the other check not made.
        {"Tus not given, yield out",
         [](DesignData& d) {
             d.Tus = "";
             d.Tys = "  30.0";
         },
         unsafe},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calculated(4);
        c.change(Design);
        // The entry changed after the first calculation, so every result is worked out again from
        // the changed design. The return value is not asserted here.
        SetAllRecalc(true);
        test::RunResults();
        // The allowable loads as the tendon's step stores them.
        Design.TusAllow = TendonAllowableLoad(Design.TusCoef[1], Design.Tus);
        Design.TysAllow = TendonAllowableLoad(Design.TysCoef[1], Design.Tys);
        auto form = Filled("InsAnchorKouzai", SetInsAnchorKouzai);
        ExpectCaptions(*form, {{"Label10(2)", c.sentence}});
        // All three cases expect red, whichever sentence they print.
        EXPECT_EQ(ColourOf(*form, "Label10(2)"), kVerdictRed);
    }
}

// With the plate's width not given, the bearing and plate pages keep the
// rows of the values resting on it, each printing 算出不可, where a value
// never computed (no bearing area) leaves its row out.
TEST(AnchorDesignFillers, BearingAndPlateValuesNotWorkedOutKeepTheirRows) {
    Calculated(4);
    // Every value resting on the plate width loses its basis, so the recalculation leaves them not
    // worked out.
    Design.PlateU = "";
    SetAllRecalc(true);
    test::RunResults();
    auto form = Filled("InsSiatu", SetInsSiatu);
    // Ap appears on two labels and the allowable on a third. Each keeps its row and prints 算出不可,
    // with different padding per label.
    ExpectCaptions(*form,
                   {{"Label9", "  算出不可"}, {"Label17", "  算出不可"}, {"Label22", "算出不可"}});
    ExpectCaptions(*form, {{"LabOut(0)", "支圧応力度を照査できない。・・・ 算出不可"}});
    auto plate = Filled("InsPrate", SetInsPrate);
    ExpectCaptions(*plate, {{"Label17", "算出不可"},
                            {"LabOut(0)", "プレートの厚さを照査できない。・・・ 算出不可"}});
    // The red line stands below the thickness row, not on top of it.
    EXPECT_GT(plate->Label("LabOut(0)")->top, plate->Label("Label17")->top);
}

// La 0.5 m falls short of La1 0.7 m, but La2 rests on τb not given: the
// check was never made, as page 1 says, so the chapter prints no ＯＵＴ.
TEST(AnchorDesignFillers, AnAnchorageCheckNotMadeIsNeverOut) {
    Calculated(4);
    // An anchorage of 0.5 m is shorter than La1 (0.7 m), which alone would be ＯＵＴ.
    Design.AnchorLa = " 0.5";
    Design.AnchorTauB = "abc";
    SetAllRecalc(true);
    test::RunResults();
    // Confirms La1 was still worked out, so the unmade result comes from La2 resting on the bad
    // τb, not from La1.
    ASSERT_TRUE(HoldsNumber(Design.BondLa1Up));
    // Both length forms must print the same unmade line.
    for (const auto& [name, fill] :
         {std::pair<const char*, Fill>{"InsAnchorTyou", SetInsAnchorTyou},
          {"InsAnchorTeityaku", SetInsAnchorTeityaku}}) {
        auto form = Filled(name, fill);
        ExpectCaptions(*form, {{"LabOut(0)", "定着長を照査できない。・・・ 算出不可"}});
    }
}

TEST(AnchorDesignFillers, LengthsNotComputed) {
    struct Case {
        const char* what;
        std::int16_t workType;
        const char* form;
        Fill fill;
        std::function<void(DesignData&)> change;
        Captions expected;
    };
    // The two length forms treat a missing La2 differently: the bond form prints it empty, the
    // rule form prints a zero of width four.
    const std::vector<Case> cases = {
        {"anchor: no grout–tendon length, bond form",
         4,
         "InsAnchorTyou",
         SetInsAnchorTyou,
         [](DesignData& d) { d.BondLa2.clear(); },
         {{"Label17", ""}}},
        {"anchor: no grout–tendon length, rule form",
         4,
         "InsAnchorTeityaku",
         SetInsAnchorTeityaku,
         [](DesignData& d) { d.BondLa2.clear(); },
         {{"Label17", "   0"}}},
        {"anchor: no ground–grout length",
         4,
         "InsAnchorTyou",
         SetInsAnchorTyou,
         [](DesignData& d) {
             d.BondLa1.clear();
             d.BondLa1Up.clear();
         },
         {{"Label10", "   0"}, {"Label11", " "}}},
        {"anchor: 1.234 m",
         4,
         "InsAnchorTyou",
         SetInsAnchorTyou,
         [](DesignData& d) {
             // 1.234 m prints as 1234 in millimetres. BondLa1Up is set alongside it, because
             // nothing recalculates the rounded value in this test.
             d.BondLa1 = "1.234";
             d.BondLa1Up = "1.3";
         },
         {{"Label10", "1234"}, {"Label11", "1.3"}}},
        {"anchor: Pt of three integer places",
         4,
         "InsAnchorTeityaku",
         SetInsAnchorTeityaku,
         [](DesignData& d) { d.Pt = "123.4"; },
         {{"Label1", " 123.4"}, {"Label12", "123.4"}}},
        {"anchor: Pt of three integer places, bond form",
         4,
         "InsAnchorTyou",
         SetInsAnchorTyou,
         [](DesignData& d) { d.Pt = "123.4"; },
         {{"Label1", " 123.4"}, {"Label12", " 123.4"}}},
        {"rock bolt: no ground–grout length",
         3,
         "InsRockTyou",
         SetInsRockTyou,
         [](DesignData& d) {
             d.BondLa1.clear();
             d.BondLa1Up.clear();
         },
         {{"Label10", ""}, {"Label11", " "}}},
        {"rock bolt: no grout–steel length",
         3,
         "InsRockTyou",
         SetInsRockTyou,
         [](DesignData& d) { d.BondLa2.clear(); },
         {{"Label17", ""}, {"Label18", "0.3"}}},
        {"rock bolt: bar D19",
         3,
         "InsRockTyou",
         SetInsRockTyou,
         [](DesignData& d) { d.RockBarIndex = 3; },
         {{"Lab17", "D19"},
          {"Lab38", " 286.5"},
          {"Lab22", " 286.5"},
          {"Lab24", " 286.5"},
          {"Label14", " 19.1"}}},
        {"rock bolt: bar index past the table",
         3,
         "InsRockTyou",
         SetInsRockTyou,
         [](DesignData& d) { d.RockBarIndex = 12; },
         {{"Lab17", "   "}, {"Lab38", "    "}, {"Label14", "   "}}},
        {"rock bolt: negative bar index",
         3,
         "InsRockTyou",
         SetInsRockTyou,
         [](DesignData& d) { d.RockBarIndex = -1; },
         {{"Lab17", "   "}, {"Lab22", "    "}}},
        {"anchor: kind past the factor lists",
         4,
         "InsAnchorKouzai",
         SetInsAnchorKouzai,
         [](DesignData& d) { d.AnchorKind = 3; },
         {{"Label11", " "},
          {"Label14", " "},
          {"Label12", " "},
          {"Label15", " "},
          {"Label18", " 109.80"}}},
        {"anchor: negative kind",
         4,
         "InsAnchorKouzai",
         SetInsAnchorKouzai,
         [](DesignData& d) { d.AnchorKind = -1; },
         {{"Label11", " "}, {"Label15", " "}}},
        {"anchor: temporary kind",
         4,
         "InsAnchorKouzai",
         SetInsAnchorKouzai,
         [](DesignData& d) { d.AnchorKind = 0; },
         {{"Label14", "0.65"}, {"Label15", "0.80"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calculated(c.workType);
        // No recalculation follows the change, so each filler reads the changed field directly
        // next to results worked out from the plain design.
        c.change(Design);
        ExpectCaptions(*Filled(c.form, c.fill), c.expected);
    }
}

// ---- headings across the pages

TEST(AnchorDesignFillers, EachPageOpensItsChapterAndRestartsItsSections) {
    // The forms are filled in page order, so the heading counters run across them as they would
    // through the chapter.
    Calculated(4);
    auto kouzai = Filled("InsAnchorKouzai", SetInsAnchorKouzai);
    auto tyou = Filled("InsAnchorTyou", SetInsAnchorTyou);
    auto nagasa = Filled("InsAnchorNagasa", SetInsAnchorNagasa);
    auto siatu = Filled("InsSiatu", SetInsSiatu);
    auto plate = Filled("InsPrate", SetInsPrate);
    // The tendon page opens chapter 1 and its first section.
    ExpectCaptions(*kouzai, {{"Label1", "１ アンカーの検討"}, {"Label13", "１.１ テンドンの選定"}});
    // The length page continues with section 1.2. The total-length page prints no heading.
    ExpectCaptions(*tyou, {{"Label13", "１.２ アンカー長"}});
    // Bearing and plate each opened a chapter after the anchor one, so the counter ends at 3.
    EXPECT_EQ(ChapterNo(), 3);
    // Each new chapter restarts its section numbers at 1.
    ExpectCaptions(*siatu, {{"Label27", "２ 支圧応力度の検討"},
                            {"Label13", "２.１ 許容支圧応力度"},
                            {"Label23", "２.２ 支圧応力度"}});
    ExpectCaptions(*plate, {{"Label27", "３ アンカープレートの検討"},
                            {"Label13", "３.１ 曲げモーメント"},
                            {"Label11", "３.２ プレートの厚さ"}});
}

// ---- the page procedures

struct PageRun {
    // The top is written as 0 when the block stands at the paper's top margin, so the first
    // block's entry does not depend on the margin.
    std::vector<std::string> forms;  // "name@top"
    // Text of every text operation on every recorded page, in drawing order.
    std::vector<std::string> texts;
};

// Runs one page procedure on a paper whose width ratio is 1.2 and height
// ratio 1.5; the lower blocks stand at CInt(1.2 × design top).
PageRun RunPage(PageId id, ChapterKind chapter) {
    // The recording paper is the design size scaled by 1.2 in width and 1.5 in height. With it, a
    // block designed at top 5700 records as 6840.
    RecordingOutput out(9739.2 * 1.2, 13992 * 1.5);
    out.StartDoc();
    ReportPrint print;
    // Page geometry and heading numbers are set up before the procedure runs, as a real print run
    // would do.
    print.DrawCorrect(out);
    print.SetPrintPage(0);
    print.SetCurPage(1);
    std::vector<PlacedBlock> placed;
    const Judgement judged = test::Judged();
    // Placed blocks are collected into the vector so their forms and positions can be checked
    // after the procedure returns.
    PageContext page(out, print, chapter, id, placed, false, judged);
    PageProc proc = AnchorDesignPageProc(id);
    // A page of another group returns an empty procedure. The guard below lets that fail the
    // expectation without calling it.
    EXPECT_TRUE(proc) << PageName(id);
    if (proc) proc(page);
    PageRun run;
    for (const PlacedBlock& b : placed) {
        // Every block the procedure places must be drawn and stand at the left margin.
        EXPECT_TRUE(b.drawn);
        EXPECT_EQ(b.left, print.Left());
        run.forms.push_back(b.form + "@" + std::to_string(b.top == print.Top() ? 0 : b.top));
    }
    for (const RecordedPage& p : out.Document().pages)
        for (const DrawOp& op : p.ops)
            if (const auto* t = std::get_if<TextOp>(&op)) run.texts.push_back(t->text);
    return run;
}

// Chooses the length block of the tendon page by comparing the anchorage and the rounded bond
// lengths with 3 m.
TEST(AnchorDesignPages, TendonPageChoosesItsLengthBlockAtThreeMetres) {
    using Forms = std::vector<std::string>;
    struct Case {
        const char* what;
        const char* up1;
        const char* up2;
        const char* la;
        const char* lf;
        Forms forms;
    };
    // In these cases the rule form InsAnchorTeityaku appears only when the anchorage is 3.0 and
    // both rounded bond lengths are below 3.0. The total-length block then moves down 360, the
    // rule form's extra height (4755 against 4395).
    const std::vector<Case> cases = {
        {"ground–grout length 3.0",
         "3.0",
         "1.0",
         "3.0",
         " 4.0",
         {"InsAnchorKouzai@0", "InsAnchorTyou@6840", "InsAnchorNagasa@12120"}},
        {"grout–tendon length 3.0",
         "0.7",
         "3.0",
         "3.5",
         " 4.0",
         {"InsAnchorKouzai@0", "InsAnchorTyou@6840", "InsAnchorNagasa@12120"}},
        {"anchorage 3.0, bond lengths short",
         "2.9",
         "2.9",
         "3.0",
         " 4.0",
         {"InsAnchorKouzai@0", "InsAnchorTeityaku@6840", "InsAnchorNagasa@12480"}},
        {"anchorage 2.9",
         "0.7",
         "1.0",
         "2.9",
         " 4.0",
         {"InsAnchorKouzai@0", "InsAnchorTyou@6840", "InsAnchorNagasa@12120"}},
        // A free length not given or out of its range keeps the total
        // length's paragraph, which says the total is not worked out.
        {"no free length",
         "0.7",
         "1.0",
         "3.0",
         "",
         {"InsAnchorKouzai@0", "InsAnchorTeityaku@6840", "InsAnchorNagasa@12480"}},
        {"free length 0",
         "0.7",
         "1.0",
         "3.0",
         "0.0",
         {"InsAnchorKouzai@0", "InsAnchorTeityaku@6840", "InsAnchorNagasa@12480"}},
        // The red line of a short anchorage takes the row of the adoption it
        // replaces: the total length stays where it is.
        {"anchorage short of its bond lengths",
         "3.3",
         "4.5",
         "2.5",
         " 4.0",
         {"InsAnchorKouzai@0", "InsAnchorTyou@6840", "InsAnchorNagasa@12120"}},
        {"anchorage 0",
         "0.7",
         "1.0",
         "0",
         " 4.0",
         {"InsAnchorKouzai@0", "InsAnchorTyou@6840", "InsAnchorNagasa@12120"}},
        {"no anchorage",
         "0.7",
         "1.0",
         "",
         " 4.0",
         {"InsAnchorKouzai@0", "InsAnchorTyou@6840", "InsAnchorNagasa@12120"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The four length fields are set after the calculation, so the page procedure decides on
        // exactly these strings.
        Calculated(4);
        Design.BondLa1Up = c.up1;
        Design.BondLa2Up = c.up2;
        Design.AnchorLa = c.la;
        Design.AnchorLf = c.lf;
        const PageRun run = RunPage(PageId::PrnAnchorKouzai, ChapterKind::Anchor);
        EXPECT_EQ(run.forms, c.forms);
    }
}

// The total length follows when both lengths are given, and stays, to say
// it is not worked out, when one of them is not given or out of its range.
TEST(AnchorDesignPages, RockBoltPageAddsTheTotalLengthGivenOrNot) {
    struct Case {
        const char* la;
        const char* lf;
        bool total;
    };
    // Every case expects the total-length block, whether the lengths are given, zero or empty. It
    // always stands at 10800.
    for (const Case& c : std::vector<Case>{{" 2.0", " 1.5", true},
                                           {" 2.0", "", true},
                                           {" 2.0", "0.0", true},
                                           {"0", " 1.5", true},
                                           {"", " 1.5", true}}) {
        SCOPED_TRACE(std::string(c.la) + " / " + c.lf);
        Calculated(3);
        Design.RockLa = c.la;
        Design.RockLf = c.lf;
        const PageRun run = RunPage(PageId::PrnRockTyou, ChapterKind::Rockbolt);
        std::vector<std::string> want = {"InsRockTyou@0"};
        if (c.total) want.push_back("InsRockNagasa@10800");
        EXPECT_EQ(run.forms, want);
    }
}

TEST(AnchorDesignPages, BearingAndPlatePagesDrawOneBlockEach) {
    Calculated(4);
    ResetHeadingNumbers();
    // Bearing and plate each draw a single block at the top of their page.
    const PageRun siatu = RunPage(PageId::PrnSiatu, ChapterKind::Anchor);
    EXPECT_EQ(siatu.forms, std::vector<std::string>{"InsSiatu@0"});
    const PageRun plate = RunPage(PageId::PrnPrate, ChapterKind::Anchor);
    EXPECT_EQ(plate.forms, std::vector<std::string>{"InsPrate@0"});
    // DrawCorrect starts the heading numbers again, so each page alone opens
    // chapter 1.
    EXPECT_NE(std::find(plate.texts.begin(), plate.texts.end(), "１ アンカープレートの検討"),
              plate.texts.end());
}

TEST(AnchorDesignPages, OtherPagesAreNotOfThisGroup) {
    // Pages of other groups, for which the anchor design group offers no procedure.
    for (PageId id :
         {PageId::PrnHoukaiHyou, PageId::PrnSekkeiAnc, PageId::PrnToubunpu, PageId::PrnSyuAncBar}) {
        EXPECT_FALSE(AnchorDesignPageProc(id)) << PageName(id);
    }
}

// ---- the forms against the catalogue

TEST(AnchorDesignForms, ExtentsAndItemsOfTheCatalogue) {
    struct Row {
        const char* form;
        int right, bottom;
        int lines, labels, pictures;
    };
    // Each form's item extent and its count of lines, labels and pictures. None of these forms has
    // a picture.
    const std::vector<Row> catalogue = {
        {"InsAnchorKouzai", 7815, 4995, 0, 51, 0},   {"InsAnchorTyou", 5040, 4395, 4, 75, 0},
        {"InsAnchorTeityaku", 7215, 4755, 4, 76, 0}, {"InsAnchorNagasa", 6075, 1095, 0, 22, 0},
        {"InsRockTyou", 6435, 8295, 8, 139, 0},      {"InsRockNagasa", 7755, 1455, 0, 23, 0},
        {"InsSiatu", 7530, 9675, 6, 157, 0},         {"InsPrate", 7575, 10215, 56, 91, 0},
    };
    for (const Row& r : catalogue) {
        SCOPED_TRACE(r.form);
        auto form = LoadForm(r.form);
        EXPECT_EQ(form->ItemExtent().right, r.right);
        EXPECT_EQ(form->ItemExtent().bottom, r.bottom);
        int lines = 0, labels = 0, pictures = 0;
        for (const FormItem& item : form->items) {
            // Each holds_alternative result adds 0 or 1, so exactly one of the three counters
            // grows per item of these kinds.
            lines += std::holds_alternative<FormLine>(item);
            labels += std::holds_alternative<FormLabel>(item);
            pictures += std::holds_alternative<FormPicture>(item);
        }
        EXPECT_EQ(lines, r.lines);
        EXPECT_EQ(labels, r.labels);
        EXPECT_EQ(pictures, r.pictures);
    }
}

// Every label a filler writes is on its form (a missing one throws), and the
// fixed texts the fillers leave alone print as designed.
TEST(AnchorDesignForms, FixedTextsOfTheForms) {
    Calculated(4);
    // Labels 2(2) and 2(4) are fixed rows of the rule form's paragraph that the filler leaves
    // untouched.
    auto teityaku = Filled("InsAnchorTeityaku", SetInsAnchorTeityaku);
    ExpectCaptions(*teityaku,
                   {{"Label2(2)",
                     "　ここで、グラウンドアンカー設計・施工基準，同解説で、「定着長は原則として "
                     "3ｍ以上"},
                    {"Label2(4)", "とする。」と規定されていることから、定着長を"}});
    // A filler writing a label absent from its form would throw. This form has no caption checked
    // here, so not throwing is the whole test.
    EXPECT_NO_THROW(Filled("InsAnchorNagasa", SetInsAnchorNagasa));
    ExpectCaptions(*Filled("InsSiatu", SetInsSiatu),
                   {{"Label153", "局部載荷の場合、許容支圧応力度"}});
    // The rock bolt total form needs the rock bolt design, so the work type is recalculated before
    // it is filled.
    Calculated(3);
    EXPECT_NO_THROW(Filled("InsRockNagasa", SetInsRockNagasa));
}

}  // namespace
}  // namespace talvo::report
