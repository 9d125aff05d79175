/*
 * Tests the fillers of the two design-condition tables and of the member-force and result pages,
 * each on a named form. Every test fills the global Design for a work type with test::FillDesign,
 * changes a few fields, loads a form, runs its filler with test::Judged() and checks label
 * captions and fore colours by name. The result tests first run the whole calculation through
 * Calculated, which also sets the global recalc flags and PrintCaseTate and PrintCaseYoko.
 * Calculated must therefore come before any result filler runs. The width test ends with
 * test::ResetCalcState so its overwritten rows do not reach later tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "report/engine/layoutform.h"
#include "report/pages/conditions.h"
#include "report/pages/results.h"
#include "results/rebuild.h"
#include "results/resulttable.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "support/filled_design.h"
#include "support/judged.h"

namespace talvo::report {
namespace {

using Captions = std::vector<std::pair<const char*, const char*>>;
// Label name and expected colour; kWindowTextColor: not set by the filler.
using Colors = std::vector<std::pair<const char*, std::uint32_t>>;
// 255 is red and 0 is black. kUnset means the filler left the label's colour as the form gave it.
constexpr std::uint32_t kRed = 255;
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kUnset = kWindowTextColor;

// An ASSERT inside a void helper returns from the helper only. A missing label stops the remaining
// checks in this list, but the calling test goes on.
void ExpectCaptions(LayoutForm& form, const Captions& expected) {
    for (const auto& [name, caption] : expected) {
        const FormLabel* label = form.Label(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->caption, caption) << name;
    }
}

// Same as ExpectCaptions, but for fore colours. A missing label likewise ends only this helper.
void ExpectColors(LayoutForm& form, const Colors& expected) {
    for (const auto& [name, color] : expected) {
        const FormLabel* label = form.Label(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->foreColor, color) << name;
    }
}

// Loads the named form and fills it from the current Design. The owning pointer is returned so one
// fill can be checked for both captions and colours.
std::unique_ptr<LayoutForm> Filled(const char* formName,
                                   void (*filler)(LayoutForm&, const Judgement&)) {
    auto form = LoadForm(formName);
    filler(*form, test::Judged());
    return form;
}

// ---- design-condition tables

const Captions kFrameRows = {
    {"Lab0(0)", "試験地区"}, {"Lab0(1)", "No.1"},    {"Lab0(2)", ""},        {"Lab1", "     4"},
    {"Lab2", "     2.000"},  {"Lab3", "     0.500"}, {"Lab4", "     0.500"}, {"Lab5", "     9.000"},
    {"Lab6", "     3"},      {"Lab7", "     2.000"}, {"Lab8", "     0.500"}, {"Lab9", "     0.300"},
    {"Lab10", "     6.800"}, {"Lab11", "   200"},    {"Lab12", "   200"},    {"Lab13", "   150"},
    {"Lab14", "   200"},     {"Lab15", "   200"},    {"Lab16", "   150"},    {"Lab17", "    24.0"},
    {"Lab18", "    18.0"},   {"Lab19", "     ―"},    {"Lab21", "    18"},    {"Lab22", "     6.0"},
    {"Lab23", "     0.33"},  {"Lab24", "     0.8"},  {"Lab25", "   160"},    {"Lab28", ""},
};

// Frame rows are the same for work types 0 to 2, while the soil rows differ. Type 2 prints a dash
// for the unit weight and no soil name. Type 0 also prints the frame material and the infill name.
TEST(SetInsHoukaiHyou, FilledDesignOfEachFailureWorkType) {
    struct Case {
        std::int16_t workType;
        Captions soil;
    };
    const std::vector<Case> cases = {
        {0,
         {{"Lab20", "    18.0"},
          {"Lab29", "（砂質土）"},
          {"Lab26", "（コンクリート）"},
          {"Lab27", "（土砂）"}}},
        {1, {{"Lab20", "    18.0"}, {"Lab29", "（砂質土）"}}},
        {2, {{"Lab20", "     ―"}, {"Lab29", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workType);
        test::FillDesign(c.workType);
        Design.SoilName = "砂質土";  // work type 2 drops it even when stored
        auto form = LoadForm("InsHoukaiHyou");
        // The six pictures are cleared first, so the check below shows that the filler itself
        // loads "L-prn.bmp" into each one.
        for (int i = 0; i < 6; ++i)
            form->Picture("Pic_l(" + std::to_string(i) + ")")->picture.clear();
        SetInsHoukaiHyou(*form, test::Judged());
        ExpectCaptions(*form, kFrameRows);
        ExpectCaptions(*form, c.soil);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(form->Picture("Pic_l(" + std::to_string(i) + ")")->picture, "L-prn.bmp") << i;
    }
}

TEST(SetInsHoukaiHyou, DashesAndNames) {
    struct Case {
        const char* what;
        std::function<void(DesignData&)> change;
        Captions expected;
    };
    // Each case changes one field of the work-type-0 design. Zero counts are treated differently
    // by direction: SpanCountY "0" turns the span Lab2 into a dash, while SpanCountX "0" still
    // prints the span 2.000 in Lab7.
    const std::vector<Case> cases = {
        {"empty upper overhang", [](DesignData& d) { d.OverhangUpper = ""; }, {{"Lab3", "     ―"}}},
        {"zero overhang",
         [](DesignData& d) { d.OverhangRight = "0.000"; },
         {{"Lab9", "     0.000"}}},
        // A text without a number is no "no overhang": it prints as it stands.
        {"overhangs holding no number",
         [](DesignData& d) {
             d.OverhangUpper = "0,600";
             d.OverhangLower = "0.5m";
             d.OverhangLeft = "12abc";
             d.OverhangRight = "+";
         },
         {{"Lab3", " 0,600"}, {"Lab4", "     0.5m"}, {"Lab8", " 12abc"}, {"Lab9", "     +"}}},
        // A value far wider than its column (γc 1E+20): the column's mark,
        // never a number running over the next columns.
        {"unit weight too wide",
         [](DesignData& d) { d.FrameGamma = "1" + std::string(20, '0'); },
         {{"Lab17", "********"}}},
        // A negative overhang (a minus sign from a file) in its box's form.
        {"negative overhang",
         [](DesignData& d) { d.OverhangUpper = "−1.500"; },
         {{"Lab3", "    -1.500"}}},
        {"no vertical spans",
         [](DesignData& d) { d.SpanCountY = "0"; },
         {{"Lab1", "     0"}, {"Lab2", "     ―"}}},
        // A count not given is no count of 0: the span entered still applies.
        {"empty vertical count",
         [](DesignData& d) { d.SpanCountY = ""; },
         {{"Lab1", "      "}, {"Lab2", "     2.000"}}},
        {"no horizontal spans",
         [](DesignData& d) { d.SpanCountX = "0"; },
         {{"Lab6", "     0"}, {"Lab7", "     2.000"}}},
        {"infill off",
         [](DesignData& d) { d.UseInfill = 0; },
         {{"Lab18", "     ―"}, {"Lab27", ""}}},
        {"infill without name",
         [](DesignData& d) { d.InfillName = ""; },
         {{"Lab18", "    18.0"}, {"Lab27", ""}}},
        {"snow on",
         [](DesignData& d) {
             // Snow prints its load and remark only when UseSnow is on. With snow off, a stored
             // remark stays out of Lab28.
             d.UseSnow = 1;
             d.SnowRemarks = "多雪地域";
         },
         {{"Lab19", "     3.0"}, {"Lab28", "（多雪地域）"}}},
        {"snow off keeps remark out",
         [](DesignData& d) { d.SnowRemarks = "多雪地域"; },
         {{"Lab28", ""}}},
        {"no material name", [](DesignData& d) { d.FrameMaterial = ""; }, {{"Lab26", ""}}},
        {"remarks", [](DesignData& d) { d.Remarks = " 備考 "; }, {{"Lab0(2)", " 備考 "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The design is refilled before each case, so no change carries into the next one.
        test::FillDesign(0);
        c.change(Design);
        // The temporary form from Filled lives until the end of this full expression, so
        // ExpectCaptions reads it before it is destroyed.
        ExpectCaptions(*Filled("InsHoukaiHyou", SetInsHoukaiHyou), c.expected);
    }
}

// Work types 3 and 4 share the frame rows and anchor rows. Only the count caption in Lab35(0) and
// Lab40(0) depends on the work type. Here the soil rows are always dashed and empty, and this form
// has twelve pictures.
TEST(SetInsHeiyouHyou, FilledDesignOfEachAnchoredWorkType) {
    const Captions anchors = {
        {"lab31", "     5"},     {"Lab32", "     2.000"},     {"Lab33", "     0.500"},
        {"Lab34", "     0.500"}, {"Lab36", "     4"},         {"Lab37", "     2.000"},
        {"Lab38", "     0.500"}, {"Lab39", "     0.300"},     {"Lab20", "     ―"},
        {"Lab29", ""},           {"Lab26", "(コンクリート)"}, {"Lab27", "(土砂)"},
    };
    const std::vector<std::pair<std::int16_t, const char*>> cases = {{3, "ﾛｯｸﾎﾞﾙﾄ数"},
                                                                     {4, "アンカー数"}};
    // The pictures are cleared before filling, for the same reason as in the failure table.
    for (const auto& [workType, countCaption] : cases) {
        SCOPED_TRACE(workType);
        test::FillDesign(workType);
        auto form = LoadForm("InsHeiyouHyou");
        for (int i = 0; i < 12; ++i)
            form->Picture("Pic_l(" + std::to_string(i) + ")")->picture.clear();
        SetInsHeiyouHyou(*form, test::Judged());
        ExpectCaptions(*form, kFrameRows);
        ExpectCaptions(*form, anchors);
        ExpectCaptions(*form, {{"Lab35(0)", countCaption}, {"Lab40(0)", countCaption}});
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(form->Picture("Pic_l(" + std::to_string(i) + ")")->picture, "L-prn.bmp") << i;
    }
}

TEST(SetInsHeiyouHyou, AnchorDashes) {
    struct Case {
        const char* what;
        std::function<void(DesignData&)> change;
        Captions expected;
    };
    // These follow the same rules as the frame spans: one anchor turns the spacing Lab32 into a
    // dash, while zero horizontal anchors still print the spacing 2.000. Empty overhangs print
    // dashes.
    const std::vector<Case> cases = {
        {"one anchor",
         [](DesignData& d) { d.AnchorCountY = "1"; },
         {{"lab31", "     1"}, {"Lab32", "     ―"}}},
        {"no horizontal anchors",
         [](DesignData& d) { d.AnchorCountX = "0"; },
         {{"Lab37", "     2.000"}}},
        {"empty anchor overhangs",
         [](DesignData& d) {
             d.AnchorOverhangLower = "";
             d.AnchorOverhangLeft = "";
         },
         {{"Lab34", "     ―"}, {"Lab38", "     ―"}}},
        {"soil stays out",
         [](DesignData& d) { d.SoilGamma = "19.0"; },
         {{"Lab20", "     ―"}, {"Lab29", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every anchor case starts from a freshly filled work-type-4 design.
        test::FillDesign(4);
        c.change(Design);
        ExpectCaptions(*Filled("InsHeiyouHyou", SetInsHeiyouHyou), c.expected);
    }
}

// ---- member-force summary and result tables

void Calculated(std::int16_t workType, std::int16_t sameSection) {
    // SameSection 0 selects the pages for separate sections (Ikei) and 1 the pages for one common
    // section (Dokei).
    test::FillDesign(workType);
    Design.SameSection = sameSection;
    // The 200 mm beams leave no room for a bar beside the anchor head's
    // 150 mm box-out; one of 100 leaves room for a D10 either side.
    if (workType == 4) RebarCountRule.BoxOutDia[1][1] = "100";
    // Every result is marked for recalculation, so RunResults computes them all from the design
    // just filled.
    SetAllRecalc(true);
    ASSERT_TRUE(test::RunResults());
    // These select the stored rows the pages print. On the separate page, Lab1–Lab10 come from row
    // 0 and Lab11–Lab20 from row 6, and the common page reads row 6.
    PrintCaseTate = 0;
    PrintCaseYoko = 6;
}

// Columns for shear reinforcement that is not used print dashes and keep the form colour (kUnset),
// like the bar name Lab1. The checked columns are set to red or black.
TEST(ResultFillers, SeparateSectionsOfWorkType0) {
    Calculated(0, 0);
    ExpectCaptions(*Filled("InsOryuokuIkei", SetInsOryuokuIkei), {{"Lab1", "   5.85"},
                                                                  {"Lab2", "   3.51"},
                                                                  {"Lab3", " 278.6"},
                                                                  {"Lab4", "   1.34"},
                                                                  {"Lab5", "   3.69"},
                                                                  {"Lab6", "  63.8"}});
    auto table = Filled("InsKekkaHyouIkei", SetInsKekkaHyouIkei);
    ExpectCaptions(
        *table, {{"Lab1", "  D10"},   {"Lab2", "  3"},     {"Lab3", " 214.0"},  {"Lab4", " 207.6"},
                 {"Lab5", "  8.04"},  {"Lab6", " 0.134"},  {"Lab7", "  0.30"},  {"Lab8", "  ―"},
                 {"Lab9", " ―"},      {"Lab10", " ―"},     {"Lab11", "  D10"},  {"Lab12", "  2"},
                 {"Lab13", " 142.7"}, {"Lab14", "  70.0"}, {"Lab15", "  2.15"}, {"Lab16", " 0.138"},
                 {"Lab17", "  0.46"}, {"Lab18", "  ―"},    {"Lab19", " ―"},     {"Lab20", " ―"}});
    ExpectColors(*table, {{"Lab1", kUnset},
                          {"Lab2", kBlack},
                          {"Lab3", kRed},
                          {"Lab4", kRed},
                          {"Lab5", kRed},
                          {"Lab6", kBlack},
                          {"Lab7", kBlack},
                          {"Lab10", kUnset},
                          {"Lab12", kBlack},
                          {"Lab13", kBlack},
                          {"Lab14", kBlack},
                          {"Lab15", kBlack},
                          {"Lab16", kBlack},
                          {"Lab17", kBlack},
                          {"Lab20", kUnset}});
}

// Every column of page 1's tables shows its number whole or, where its
// place cannot hold it, "*"s filling the place: ever longer numbers in every
// value of a row and of the forces must each stay inside the room up to the
// next column (a half-width character is half the font size wide).
TEST(ResultFillers, EveryColumnShowsItsNumberWholeOrAsAMark) {
    // Numbers of 1 to 20 eights plus ".88" are written into every printed value of row 0 and of
    // the forces. Each caption must then fit before the next label on its row.
    for (int digits = 1; digits <= 20; ++digits) {
        const std::string whole(static_cast<std::size_t>(digits), '8');
        const std::string number = whole + ".88";
        SCOPED_TRACE(number);
        // The calculation is rerun for each digit count, so every pass starts from computed rows
        // before its own values are written.
        Calculated(0, 0);
        DesignData& d = Design;
        d.KekkaBarCount[0] = whole;
        for (std::string* f : {&d.KekkaAs[0], &d.KekkaSigmaS[0], &d.KekkaSigmaC[0], &d.KekkaTauC[0],
                               &d.KekkaTauO[0], &d.TateMmax[0], &d.TateSmax[0]})
            *f = number;
        d.KekkaStirrupBar[0] = 1;
        d.KekkaStirrupCount[0] = whole;
        d.KekkaStirrupPitch[0] = whole;
        d.RequiredAs[0] = NumVal(number);
        for (int page = 0; page < 2; ++page) {
            const auto form = page == 0 ? Filled("InsKekkaHyouIkei", SetInsKekkaHyouIkei)
                                        : Filled("InsOryuokuIkei", SetInsOryuokuIkei);
            for (int n = 1; n <= (page == 0 ? 10 : 6); ++n) {
                const FormLabel* label = form->Label("Lab" + std::to_string(n));
                ASSERT_NE(label, nullptr);
                const std::string& text = label->caption;
                const std::size_t from = text.find_first_not_of(' ');
                // Blank captions, captions without a number and captions made wholly of '*' are
                // skipped. Only number captions have their width checked.
                if (from == std::string::npos || !HoldsNumber(text)) continue;
                if (text.find_first_not_of('*', from) == std::string::npos) continue;
                // Up to the next label on its row; the last one has its own.
                int room = -1;
                // room is the distance to the nearest label to the right with the same top. If
                // there is none, the label's own width is used.
                for (const FormItem& item : form->items)
                    if (const auto* l = std::get_if<FormLabel>(&item);
                        l && l->top == label->top && l->left > label->left)
                        room = room < 0 ? l->left - label->left
                                        : std::min(room, l->left - label->left);
                if (room < 0) room = label->width;
                // A half-width character at font size 9 takes 9·10 = 90 twips, so a
                // seven-character caption needs 630.
                const double width = static_cast<double>(text.size()) * label->fontSize * 10;
                EXPECT_LE(width, room) << form->name << " " << label->name << " '" << text << "'";
            }
        }
    }
    // Resets the calculation state after the loop, so its overwritten rows and forces do not carry
    // into later tests.
    test::ResetCalcState();
}

// With the smaller box-out set in Calculated, the horizontal row shows D13 stirrups. Its spacing
// prints " Err" in red, and Lab20 is red as well.
TEST(ResultFillers, SeparateSectionsOfWorkType4) {
    Calculated(4, 0);
    ExpectCaptions(*Filled("InsOryuokuIkei", SetInsOryuokuIkei), {{"Lab1", "   3.75"},
                                                                  {"Lab2", "   9.39"},
                                                                  {"Lab3", " 178.6"},
                                                                  {"Lab4", "   3.37"},
                                                                  {"Lab5", "   9.27"},
                                                                  {"Lab6", " 160.5"}});
    auto table = Filled("InsKekkaHyouIkei", SetInsKekkaHyouIkei);
    ExpectCaptions(*table, {{"Lab2", "  2"},
                            {"Lab3", " 142.7"},
                            {"Lab4", " 195.8"},
                            {"Lab7", "  0.59"},
                            {"Lab8", "  D13"},
                            {"Lab9", "  2"},
                            {"Lab10", " Err"},
                            {"Lab14", " 176.0"}});
    ExpectColors(*table, {{"Lab2", kBlack},
                          {"Lab3", kRed},
                          {"Lab4", kRed},
                          {"Lab6", kRed},
                          {"Lab7", kBlack},
                          {"Lab10", kRed},
                          {"Lab20", kRed}});
}

// Work types 1 to 3 with one common section fill the Dokei pages. Label3 differs for work type 2,
// and that type's shear reinforcement columns print dashes in the form colour.
TEST(ResultFillers, OneSection) {
    struct Case {
        std::int16_t workType;
        Captions summary;
        Captions row;
        Colors colors;
    };
    const std::vector<Case> cases = {
        {1,
         {{"Lab1", "  30.05"}, {"Lab2", "  18.40"}, {"Lab3", "1431.0"}},
         {{"Label3", "縦横"},
          {"Lab1", "  D10"},
          {"Lab2", "  3"},
          {"Lab3", " 214.0"},
          {"Lab4", "1066.3"},
          {"Lab5", " 41.25"},
          {"Lab6", " 0.699"},
          {"Lab7", "  0.78"},
          {"Lab8", "  D13"},
          {"Lab9", "  2"},
          {"Lab10", " Err"}},
         {{"Lab2", kBlack},
          {"Lab3", kRed},
          {"Lab4", kRed},
          {"Lab5", kRed},
          {"Lab6", kRed},
          {"Lab7", kBlack},
          {"Lab10", kRed}}},
        {2,
         {{"Lab1", "   1.34"}, {"Lab2", "   3.69"}, {"Lab3", "  63.8"}},
         {{"Label3", " 横"},
          {"Lab2", "  2"},
          {"Lab3", " 142.7"},
          {"Lab8", "  ―"},
          {"Lab9", " ―"},
          {"Lab10", " ―"}},
         {{"Lab2", kBlack}, {"Lab3", kBlack}, {"Lab4", kBlack}, {"Lab10", kUnset}}},
        {3,
         {{"Lab1", "   3.76"}, {"Lab2", "   9.43"}, {"Lab3", " 179.0"}},
         {{"Label3", "縦横"},
          {"Lab2", "  2"},
          {"Lab4", " 196.3"},
          {"Lab5", "  6.01"},
          {"Lab6", " 0.352"}},
         {{"Lab2", kBlack}, {"Lab3", kRed}, {"Lab4", kRed}, {"Lab5", kRed}, {"Lab6", kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workType);
        // Calculated refills the design and reruns the calculation for each case.
        Calculated(c.workType, 1);
        ExpectCaptions(*Filled("InsOryuokuDokei", SetInsOryuokuDokei), c.summary);
        auto table = Filled("InsKekkaHyouDokei", SetInsKekkaHyouDokei);
        ExpectCaptions(*table, c.row);
        ExpectColors(*table, c.colors);
    }
}

// The limits of the colour tests, on a stored row of the common section.
TEST(SetInsKekkaHyouDokei, LimitsOfTheColourTests) {
    struct Case {
        const char* what;
        std::function<void(DesignData&)> change;
        const char* label;
        const char* caption;
        std::uint32_t color;
    };
    // The base row below passes every check. Each case moves one value to its limit: a value equal
    // to its limit stays black, and one just past it turns red. Area is compared with the
    // unrounded need, so 214.0 against 214.04 is red although both print as 214.0.
    const std::vector<Case> cases = {
        {"count equal to fit", [](DesignData& d) { d.KekkaBarCount[6] = "3"; }, "Lab2", "  3",
         kBlack},
        {"count one over fit", [](DesignData& d) { d.KekkaBarCount[6] = "4"; }, "Lab2", "  4",
         kRed},
        {"area under unrounded need", [](DesignData& d) { d.DesignAsReq = 214.04; }, "Lab3",
         " 214.0", kRed},
        {"area equal to need", [](DesignData& d) { d.DesignAsReq = 214.0; }, "Lab3", " 214.0",
         kBlack},
        // A value that holds no number: its check was not made, and says so.
        {"empty area", [](DesignData& d) { d.KekkaAs[6] = ""; }, "Lab3", kNotWorkedOut, kRed},
        {"sigma s equal to allowable", [](DesignData& d) { d.KekkaSigmaS[6] = "160.0"; }, "Lab4",
         " 160.0", kBlack},
        {"sigma s over allowable", [](DesignData& d) { d.KekkaSigmaS[6] = "160.1"; }, "Lab4",
         " 160.1", kRed},
        {"sigma c without number", [](DesignData& d) { d.KekkaSigmaC[6] = ""; }, "Lab5",
         kNotWorkedOut, kRed},
        {"tau c of blanks", [](DesignData& d) { d.KekkaTauC[6] = "   "; }, "Lab6", kNotWorkedOut,
         kRed},
        {"tau o equal to allowable", [](DesignData& d) { d.KekkaTauO[6] = "0.8"; }, "Lab7", "  0.8",
         kBlack},
        {"spacing at minimum", [](DesignData& d) { d.KekkaStirrupPitch[6] = "100"; }, "Lab10",
         " 100", kBlack},
        {"spacing under minimum", [](DesignData& d) { d.KekkaStirrupPitch[6] = " 95"; }, "Lab10",
         "  95", kRed},
        {"spacing Err", [](DesignData& d) { d.KekkaStirrupPitch[6] = " Err "; }, "Lab10", "Err ",
         kRed},
        {"empty spacing", [](DesignData& d) { d.KekkaStirrupPitch[6] = ""; }, "Lab10", "    ",
         kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::FillDesign(0);
        // Set forces are given without running the calculation. The row values below then stand in
        // row 6 exactly as written.
        test::GiveSetForces(0);
        DesignData& d = Design;
        d.KekkaBar[6] = 0;
        d.YokoBarFit[0] = 3;
        d.KekkaBarCount[6] = "3";
        d.KekkaAs[6] = "214.0";
        // One section for both frames: the common required area.
        ASSERT_EQ(d.SameSection, 1);
        d.DesignAsReq = 200.0;
        d.KekkaSigmaS[6] = "150.0";
        d.KekkaSigmaC[6] = "5.00";
        d.KekkaTauC[6] = "0.300";
        d.KekkaTauO[6] = "0.50";
        d.KekkaStirrupBar[6] = 1;
        d.KekkaStirrupCount[6] = "2";
        d.KekkaStirrupPitch[6] = "150";
        // Points the page at row 6, which was just filled.
        PrintCaseYoko = 6;
        c.change(d);
        auto table = Filled("InsKekkaHyouDokei", SetInsKekkaHyouDokei);
        ExpectCaptions(*table, {{c.label, c.caption}});
        ExpectColors(*table, {{c.label, c.color}});
    }
}

}  // namespace
}  // namespace talvo::report
