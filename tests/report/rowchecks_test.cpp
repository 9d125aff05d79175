// The checks of a result row read alike on every surface: the results
// grid's cells, the question before printing, page 1's result table and the
// chapter's check lines. A stress that holds no number was not checked: it
// reads 算出不可 in red everywhere and is asked about before printing; a
// stress exactly at its allowable holds everywhere.
#include "results/rowchecks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "report/engine/layoutform.h"
#include "report/pages/checks.h"
#include "report/pages/fill.h"
#include "report/pages/results.h"
#include "results/checked_designs.h"
#include "results/printrows.h"
#include "results/rebuild.h"
#include "results/requiredentries.h"
#include "results/resulttable.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/tables.h"
#include "support/judged.h"

namespace talvo::report {
namespace {

constexpr std::uint32_t kRed = kVerdictRed;
constexpr std::uint32_t kBlack = kVerdictBlack;
const char* const kOutQuestion =
    "印刷対象となっている結果にはｏｕｔとなる項目があります。\r印刷しますか？";

// One stress of the row as each surface shows it: its column of the results
// grid, its label in page 1's table of one result set, and its check line
// in the chapter (the form, its filler, and the labels of the stress, the
// sign and the verdict).
struct Stress {
    std::array<std::string, 12> DesignData::*value;
    std::string DesignData::*allowable;
    int column;
    const char* page1;
    const char* form;
    void (*fill)(LayoutForm&, int, const Judgement&);
    const char *stress, *sign, *verdict;
};
const Stress kStresses[] = {
    {&DesignData::KekkaSigmaS, &DesignData::SigmaSa, ColSigmaS, "Lab4", "InsOrkHippari",
     SetInsOrkHippari, "Label44", "Label46", "Label49"},
    {&DesignData::KekkaSigmaC, &DesignData::SigmaCa, ColSigmaC, "Lab5", "InsOrkAssyuku",
     SetInsOrkAssyuku, "Label9", "Label10", "Label12"},
    {&DesignData::KekkaTauC, &DesignData::TauCa, ColTauC, "Lab6", "InsOrkSendan", SetInsOrkSendan,
     "Label21", "Label22", "Label24"},
    {&DesignData::KekkaTauO, &DesignData::TauOa, ColTauO, "Lab7", "InsOrkFutyaku", SetInsOrkFutyaku,
     "Label19", "Label20", "Label22"},
};

const FormLabel& LabelOf(LayoutForm& form, const char* name) {
    const FormLabel* label = form.Label(name);
    if (!label) throw FormError(form.name + ": no label " + name);
    return *label;
}

// Greening work (one result set: rows 6 to 11) as the results window works
// it out, every check beside the grid holding, its first row (D10) chosen
// for the report; with `d10Area` the D10 area of the bar table (cm²).
void Greening(double d10Area) {
    test::PassingDesign(2);
    RebarSpecTable[0].Area = d10Area;
    SetAllRecalc(true);
    test::RunResults();
    Design.KekkaPrintRow = {0, 1};
    PrintCaseYoko = 6;
}

// The D10 area set to the least the bar table takes, 0.0001 cm²: the row's
// bars give p = 0.0000, and the section check stops before σs, σc, τc and
// τo. No check of them was made: none reads as passed, or as a number.
TEST(RowChecks, AStressThatHoldsNoNumberReads算出不可OnEverySurface) {
    Greening(0.0001);
    const Judgement judged = JudgeDesign(Design);
    ASSERT_EQ(Design.KekkaBar[6], 0);
    ASSERT_EQ(Design.KekkaP[1][6], "0.0000");
    // The fitting goes on while a stress is not worked out: to the bars
    // that fit.
    EXPECT_EQ(NumVal(Design.KekkaBarCount[6]), Design.YokoBarFit[0]);
    const ResultRowCells cells = KekkaRowCells(judged, 1, 6);
    auto page1 = LoadForm("InsKekkaHyouDokei");
    SetInsKekkaHyouDokei(*page1, judged);
    for (const Stress& s : kStresses) {
        SCOPED_TRACE(s.form);
        ASSERT_EQ((Design.*s.value)[6], "");
        const ResultCell& cell = cells[static_cast<std::size_t>(s.column - 1)];
        EXPECT_EQ(cell.text, kNotWorkedOut);
        EXPECT_EQ(cell.color, ColorOut);
        EXPECT_EQ(LabelOf(*page1, s.page1).caption, kNotWorkedOut);
        EXPECT_EQ(LabelOf(*page1, s.page1).foreColor, kRed);
        auto chapter = LoadForm(s.form);
        s.fill(*chapter, 1, judged);
        EXPECT_EQ(LabelOf(*chapter, s.stress).caption, kNotWorkedOut);
        EXPECT_EQ(LabelOf(*chapter, s.sign).caption, "");
        EXPECT_EQ(LabelOf(*chapter, s.verdict).caption, kNotWorkedOut);
        EXPECT_EQ(LabelOf(*chapter, s.stress).foreColor, kRed);
        EXPECT_EQ(LabelOf(*chapter, s.verdict).foreColor, kRed);
    }
    EXPECT_EQ(PrintQuestion(judged), kOutQuestion);
    test::ResetCalcState();
}

// The same row with the bar table's own D10 holds every check; each stress
// in turn set exactly to its allowable still holds, on every surface.
TEST(RowChecks, AStressAtItsAllowableHoldsOnEverySurface) {
    for (const Stress& s : kStresses) {
        SCOPED_TRACE(s.form);
        Greening(0.7133);
        (Design.*s.value)[6] = Design.*s.allowable;
        const Judgement judged = JudgeDesign(Design);
        const ResultRowCells cells = KekkaRowCells(judged, 1, 6);
        const ResultCell& cell = cells[static_cast<std::size_t>(s.column - 1)];
        EXPECT_EQ(NumVal(cell.text), NumVal(Design.*s.allowable));
        EXPECT_EQ(cell.color, 0);
        auto page1 = LoadForm("InsKekkaHyouDokei");
        SetInsKekkaHyouDokei(*page1, judged);
        EXPECT_EQ(NumVal(LabelOf(*page1, s.page1).caption), NumVal(Design.*s.allowable));
        EXPECT_EQ(LabelOf(*page1, s.page1).foreColor, kBlack);
        auto chapter = LoadForm(s.form);
        s.fill(*chapter, 1, judged);
        EXPECT_EQ(LabelOf(*chapter, s.sign).caption, "≦");
        EXPECT_EQ(LabelOf(*chapter, s.verdict).caption, "ＯＫ");
        EXPECT_EQ(LabelOf(*chapter, s.verdict).foreColor, kBlack);
        EXPECT_EQ(PrintQuestion(judged), "");
    }
    test::ResetCalcState();
}

}  // namespace
}  // namespace talvo::report
