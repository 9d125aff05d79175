// The fillers of the failure-shape page, the anchor study tables and the main
// anchor bar check, and the angle arcs over the failure figure.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "report/engine/headings.h"
#include "report/engine/layoutform.h"
#include "report/engine/recorder.h"
#include "report/pages/anchors.h"
#include "report/pages/failureshape.h"
#include "report/report_fixture.h"
#include "shell/design.h"
#include "support/filled_design.h"
#include "support/judged.h"

namespace talvo::report {
namespace {

using fixture::Captions;
using fixture::ExpectCaptions;

// Each case pairs a work type with its form and filler, so one loop drives both InsHoukaiKusabi
// (six labels) and InsHoukaiEnko (five labels). HoukaiN is forced to "3", which is why Lab3 prints
// "     3" in both.
TEST(FailureShapeFillers, CaptionsOfBothShapes) {
    struct Case {
        std::int16_t workType;
        const char* form;
        // A plain function pointer is enough here, since both fillers share the signature
        // (LayoutForm&, const Judgement&).
        void (*fill)(LayoutForm&, const Judgement&);
        Captions captions;
    };
    const std::vector<Case> cases = {
        {0,
         "InsHoukaiKusabi",
         SetInsHoukaiKusabi,
         {{"Lab1", "     5.000"},
          {"Lab2", "     2.000"},
          {"Lab3", "     3"},
          {"Lab4", "     3.536"},
          {"Lab5", "    32.57"},
          {"Lab6", "    45.00"}}},
        {1,
         "InsHoukaiEnko",
         SetInsHoukaiEnko,
         {{"Lab1", "     6.000"},
          {"Lab2", "     1.500"},
          {"Lab3", "     3"},
          {"Lab4", "     1.000"},
          {"Lab5", "    45.00"}}},
    };
    for (const Case& c : cases) {
        test::FillDesign(c.workType);
        // Set after FillDesign so that this is the value the filler reads, not the one the filled
        // design would give.
        Design.HoukaiN = "3";
        auto form = LoadForm(c.form);
        c.fill(*form, test::Judged());
        ExpectCaptions(*form, c.captions);
    }
}

// An empty dimension prints blanks of its width; the count of beams the
// failure takes rests on it and is not worked out.
TEST(FailureShapeFillers, EmptyDimensionPrintsSixSpaces) {
    test::FillDesign(0);
    // Only KusabiL2 is cleared and HoukaiN is left as filled. Lab3 still shows the not-worked-out
    // mark, because the count is taken from the cleared dimension.
    Design.KusabiL2.clear();
    auto form = LoadForm("InsHoukaiKusabi");
    SetInsHoukaiKusabi(*form, test::Judged());
    ExpectCaptions(*form, {{"Lab2", "      "}, {"Lab3", "  算出不可"}});
}

// Collects every LineOp of every recorded page in drawing order and drops the other draw ops, so
// the arc tests can index segments by their position. Page boundaries are not kept.
std::vector<LineOp> Lines(const RecordingOutput& out) {
    std::vector<LineOp> lines;
    for (const RecordedPage& page : out.Document().pages)
        for (const DrawOp& op : page.ops)
            if (const auto* line = std::get_if<LineOp>(&op)) lines.push_back(*line);
    return lines;
}

// Work types 0 and 1 draw two arcs of 100 chained segments each, 200 lines in all. Arc 0 takes
// segments 0–99 and arc 1 takes segments 100–199. For θ0, the start at −64° is x = 1650 +
// 400·cos64° ≈ 1825 and y = 4950 − 400·sin64° ≈ 4590, so negative angles go up the page. In the
// scaled case the transform uses the unrounded point: 750 + 1825.3·1.5 ≈ 3488 and 500 + 4590.5·2 ≈
// 9681.
TEST(AngleArcs, EachArcRunsFromItsStartToItsEndAngle) {
    struct Case {
        std::int16_t workType;
        int left, top;
        double widthRatio, heightRatio;
        int arc;                 // 0 the first arc, 1 the second
        int x0, y0, xEnd, yEnd;  // first and last point in page twips
    };
    const std::vector<Case> cases = {
        // θ0 at the toe: −64° to 0°, centre (1650, 4950), radius 400.
        {0, 0, 0, 1.0, 1.0, 0, 1825, 4590, 2050, 4950},
        // α at the sliding plane's lower end: −38° to 0°, centre (2100, 4050).
        {0, 0, 0, 1.0, 1.0, 1, 2415, 3804, 2500, 4050},
        {1, 0, 0, 1.0, 1.0, 0, 1825, 4590, 2050, 4950},
        // The failure circle: 98° to −44°, centre (2265, 2820), radius 1240.
        {1, 0, 0, 1.0, 1.0, 1, 2092, 4048, 3157, 1959},
        // Scaled and placed at the block's origin: left + x·wr, top + y·hr.
        {0, 750, 500, 1.5, 2.0, 0, 3488, 9681, 3825, 10400},
        {1, 750, 500, 1.5, 2.0, 1, 3889, 8596, 5485, 4417},
    };
    for (const Case& c : cases) {
        test::FillDesign(c.workType);
        RecordingOutput out;
        out.StartDoc();
        DrawAngleArcs(out, c.left, c.top, c.widthRatio, c.heightRatio);
        const std::vector<LineOp> lines = Lines(out);
        // ASSERT ends this case before the indexing below can run past the end when the count is
        // not 200.
        ASSERT_EQ(lines.size(), 200u) << c.workType;
        // first points at the arc's own block of 100 segments: index 0 for the first arc, 100 for
        // the second.
        const auto first = lines.begin() + 100 * c.arc;
        const LineOp& head = first[0];
        const LineOp& tail = first[99];
        EXPECT_EQ(head.x1, c.x0) << c.workType << " arc " << c.arc;
        EXPECT_EQ(head.y1, c.y0) << c.workType << " arc " << c.arc;
        EXPECT_EQ(tail.x2, c.xEnd) << c.workType << " arc " << c.arc;
        EXPECT_EQ(tail.y2, c.yEnd) << c.workType << " arc " << c.arc;
        // Each segment must begin exactly where the previous one ended, so rounding never leaves a
        // gap along the arc.
        for (int i = 1; i < 100; ++i) {
            EXPECT_EQ(first[i].x1, first[i - 1].x2);
            EXPECT_EQ(first[i].y1, first[i - 1].y2);
        }
    }
}

TEST(AngleArcs, OtherWorkTypesDrawNothing) {
    // Only work types 0 and 1 have angle arcs. For the others, nothing is recorded even on a
    // started document.
    for (std::int16_t workType : {2, 3, 4, 5}) {
        test::FillDesign(workType);
        RecordingOutput out;
        out.StartDoc();
        DrawAngleArcs(out, 600, 400, 1.2, 1.2);
        EXPECT_TRUE(Lines(out).empty()) << workType;
    }
}

// DrawArc draws with whatever pen the output already holds. It goes a quarter turn from 0 to π/2
// with radius 100 about (1000, 1000). It ends at (1000, 1000 + 100), so a positive angle runs down
// the page.
TEST(AngleArcs, ArcTakesTheCurrentPen) {
    test::FillDesign(0);
    RecordingOutput out;
    out.StartDoc();
    out.SetPenStyle(PenStyle::Dot);
    out.SetPenWidth(10);
    DrawArc(out, {1000, 1000}, 100, 0, Pi / 2, 1.0, 1.0);
    const std::vector<LineOp> lines = Lines(out);
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front().pen.style, PenStyle::Dot);
    EXPECT_EQ(lines.back().pen.width, 10);
    EXPECT_EQ(lines.back().x2, 1000);
    EXPECT_EQ(lines.back().y2, 1100);
}

// Results that both study-table fillers read. In the rock-bolt table they print as Label13,
// Label29 and Label28, and Pt also prints as Label13 in the ground-anchor table.
void FillStudyResults() {
    Design.Pt = "45.23";
    Design.BondLa1Up = "1.50";
    Design.BondLa2Up = "0.80";
}

// Friction mode 0 prints φ with the degree sign. Mode 1 prints TanPhi "0.577" in Label8 as
// "0.57700", with tanφ and a dash as its unit.
TEST(StudyTables, RockBoltTable) {
    struct Case {
        std::int16_t frictionMode;
        std::string rockLa, rockLf, rockLength;
        Captions captions;
    };
    const std::vector<Case> cases = {
        {0,
         " 2.0",
         " 1.5",
         "3.5",
         {{"Label6", "    50.0"},    {"Label7", "    30.00"},  {"Label8", "    30.00"},
          {"Label32", " φ"},         {"Label33", "°"},         {"Label9", "     1.20"},
          {"Label12", "     2.000"}, {"Label10", "     5"},    {"Label11", "    15.00"},
          {"Label14", "   D25"},     {"Label15", "   506.7"},  {"Label22", "    80"},
          {"Label25", "   160"},     {"Label16", "    25.4"},  {"Label17", "    65"},
          {"Label18", "     0.20"},  {"Label19", "     1.60"}, {"Label20", "     2.5"},
          {"Label13", "    45.23"},  {"Label29", "     1.50"}, {"Label28", "     0.80"},
          {"Label27", "     2.0"},   {"Label30", "     1.5"},  {"Label31", "     3.5"}}},
        // La and Lf not given print as they stand; the total length that
        // adds them is not worked out.
        {1,
         "",
         "",
         "",
         {{"Label8", "     0.57700"},
          {"Label32", "tanφ"},
          {"Label33", "―"},
          {"Label27", "      "},
          {"Label30", "      "},
          {"Label31", "算出不可"}}},
    };
    for (const Case& c : cases) {
        test::FillDesign(3);
        FillStudyResults();
        // The case's values are set after FillDesign(3) and FillStudyResults, so they are the ones
        // the filler reads.
        Design.FrictionInputMode = c.frictionMode;
        Design.TanPhi = "0.577";
        Design.RockLa = c.rockLa;
        Design.RockLf = c.rockLf;
        Design.RockLength = c.rockLength;
        auto form = LoadForm("InsRockKento");
        SetInsRockKento(*form, test::Judged());
        ExpectCaptions(*form, c.captions);
    }
}

// Index 12 lies past the bar table, so the bar's name, area and diameter each print six blanks
// instead of failing.
TEST(StudyTables, BarOutsideTheTablePrintsBlank) {
    test::FillDesign(3);
    Design.RockBarIndex = 12;
    auto form = LoadForm("InsRockKento");
    SetInsRockKento(*form, test::Judged());
    ExpectCaptions(*form, {{"Label14", "      "}, {"Label15", "      "}, {"Label16", "      "}});
}

// Label14 pads the tendon name by characters, not bytes: 14 minus the count. The six characters of
// PC鋼より線 get 8 spaces, and ten characters get 4, whether full or half width.
TEST(StudyTables, GroundAnchorTable) {
    struct Case {
        std::string tendonName, anchorLf;
        Captions captions;
    };
    const std::vector<Case> cases = {
        {"PC鋼より線",
         " 4.0",
         {{"Label14", "        PC鋼より線"},
          {"Label15", "SWPR7BL 1S12.7"},
          {"Label22", "   183"},
          {"Label25", "   156"},
          {"Label16", "    12.7"},
          {"Label17", "   115"},
          {"Label18", "     0.30"},
          {"Label19", "     0.80"},
          {"Label20", "     2.5"},
          {"Label13", "    45.23"},
          {"Label27", "     3.0"},
          {"Label30", "     4.0"},
          {"Label31", "―"}}},
        // Ten characters, full or half width, get four spaces alike.
        {"ＰＣ鋼より線ＳＷＰＲ",
         "",
         {{"Label14", "    ＰＣ鋼より線ＳＷＰＲ"}, {"Label30", "      "}, {"Label31", "算出不可"}}},
        {"ABCDEFGHIJ", "", {{"Label14", "    ABCDEFGHIJ"}}},
    };
    for (const Case& c : cases) {
        test::FillDesign(4);
        FillStudyResults();
        Design.TendonName = c.tendonName;
        // An empty AnchorLf prints blanks in Label30 and puts the not-worked-out mark in Label31
        // instead of the dash.
        Design.AnchorLf = c.anchorLf;
        auto form = LoadForm("InsAnchorKento");
        SetInsAnchorKento(*form, test::Judged());
        ExpectCaptions(*form, c.captions);
    }
}

// The bar index picks the bar and its area: 4 gives D22 and 387.1, 0 gives D10 and 71.33, 9 gives
// D38 and 1140. The area's decimals shrink as it grows. An index of −1 prints blanks in both
// columns.
TEST(MainAnchorBar, SummaryTable) {
    struct Case {
        std::int16_t workType;
        std::int16_t bar;
        Captions captions;
    };
    const std::vector<Case> cases = {
        {0,
         4,
         {{"Lab1", "   D22"},
          {"Lab2", "   387.1"},
          {"Lab3", "     1.5"},
          {"Lab4", "    80"},
          {"Lab5", "    38.8"}}},
        {1, 0, {{"Lab1", "   D10"}, {"Lab2", "    71.33"}}},
        {2, 9, {{"Lab1", "   D38"}, {"Lab2", "  1140"}}},
        {2, -1, {{"Lab1", "      "}, {"Lab2", "      "}}},
    };
    for (const Case& c : cases) {
        test::FillDesign(c.workType);
        Design.AncBarIndex = c.bar;
        Design.AncBarFs = "1.5";
        Design.AncBarTauSa = "80";
        Design.AncBarTauS = "38.8";
        auto form = LoadForm("InsAncBarKento");
        SetInsAncBarKento(*form, test::Judged());
        ExpectCaptions(*form, c.captions);
    }
}

// The worked check's labels, as the filler needs them.
constexpr const char* kSyuAncBarForm = R"(form InsSyuAncBar
label Label2 240 0 6000 "Label2"
label Label21 1200 600 360 "D21"
label Label24 2400 600 720 "0024.00"
label Label29 2400 840 480 "029"
label Label34 2400 1080 600 "034.00"
label Label6 2400 1320 480 "000.6"
label Label30 1440 2400 600 "030.00"
label Label13 1440 2640 720 "0013.00"
label Label27 2400 2520 360 "2.7"
label Label19 1440 3000 480 "019.0"
label Label16 2160 3000 240 "16"
label Label14 3000 3000 480 "140"
label Label11 5400 3000 480 "11"
label LabOut(0) 1200 3000 3600 ""
)";

// A stress up to and including the allowable passes: 80.0 against 80 gives ≦ and ＯＫ in black (0).
// At 80.1 the sign becomes ＞ with ＯＵＴ in red (255). YokoQ, the bar area and Fs each appear twice,
// with their own padding.
TEST(MainAnchorBar, WorkedCheckAndVerdict) {
    struct Case {
        std::string tauS, tauSa;
        const char* sign;
        const char* verdict;
        std::uint32_t colour;
    };
    const std::vector<Case> cases = {
        {"38.8", "80", "≦", "ＯＫ", 0},
        {"80.0", "80", "≦", "ＯＫ", 0},
        {"80.1", "80", "＞", "ＯＵＴ", 255},
        // A stress that was never computed is no pass, and no comparison:
        // one red line stands in the row instead.
        {"", "80", "", "", 255},
    };
    for (const Case& c : cases) {
        test::FillDesign(0);
        // Resets the numbering so that each pass expects the same heading number ("１") in Label2.
        ResetHeadingNumbers();
        Design.AncBarIndex = 4;
        Design.YokoQ = "12.34";
        Design.AncBarFs = "1.5";
        Design.AncBarTauSa = c.tauSa;
        Design.AncBarTauS = c.tauS;
        // A bare form that holds only the labels this filler writes is enough to run it.
        LayoutForm form = ParseForm(kSyuAncBarForm);
        SetInsSyuAncBar(form, test::Judged());
        // Only the uncomputed-stress case has an empty verdict. There, no comparison is printed
        // and the out row carries the result.
        const bool compared = c.verdict[0] != '\0';
        ExpectCaptions(form,
                       {{"Label2", "１ 主アンカーの検討"},
                        {"Label34", " 12.34"},
                        {"Label30", " 12.34"},
                        {"Label21", "D22"},
                        {"Label24", " 387.1"},
                        {"Label13", " 387.1"},
                        {"Label6", "  1.5"},
                        {"Label27", "1.5"},
                        {"Label14", compared ? " " + c.tauSa : ""},
                        {"Label29", " " + c.tauSa},
                        {"Label16", c.sign},
                        {"Label11", c.verdict},
                        {"LabOut(0)", compared ? "" : "主アンカーを照査できない。・・・ ＯＵＴ"}});
        // The verdict colour is checked on Label11 when a comparison was made, and on LabOut(0)
        // otherwise.
        EXPECT_EQ(form.Label(compared ? "Label11" : "LabOut(0)")->foreColor, c.colour) << c.tauS;
        if (compared) {
            // Label19 takes the verdict colour only when the comparison was made.
            EXPECT_EQ(form.Label("Label19")->foreColor, c.colour) << c.tauS;
        }
        // Label14 keeps the form's own colour in every case, including the failing ones.
        EXPECT_EQ(form.Label("Label14")->foreColor, kWindowTextColor);
    }
}

}  // namespace
}  // namespace talvo::report
