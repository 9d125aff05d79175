// Stored texts that hold no number, laid out by the results chain as a fresh
// open and the results window lay a design out. Such a text is not given: it
// is named as missing, it is never read as a 0 that erases or rewrites what
// the engineer entered, nothing is worked out from it, and no check beside
// the results passes on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calc/workedfrom.h"
#include "report/engine/layoutform.h"
#include "report/pages/checks.h"
#include "report/pages/failureshape.h"
#include "report/pages/loads.h"
#include "results/checked_designs.h"
#include "results/designchecks.h"
#include "results/rebuild.h"
#include "results/requiredentries.h"
#include "results/resulttable.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "steps/entrytable.h"
#include "support/filled_design.h"
#include "support/judged.h"

namespace talvo::test {
namespace {

using Field = std::string DesignData::*;

// Texts a damaged or hand-edited file may hold where a number belongs: a
// word, a digit run with a full-width letter, blanks, NaN, a blank inside a
// number, an exponent. None of them is a number by the one reading.
const char* const kNoNumber[] = {"abc", "３ｓ", "  ", "nan", "0 .800", "1e2"};

struct Case {
    const char* what;
    std::int16_t workType;
    void (*options)(DesignData&);  // null: the filled design as it is
    Field field;                   // the entry that holds no number
    const char* name;              // as the results line names it
    // Values that follow from that entry alone: nothing may be worked out
    // for them while it is not given.
    std::vector<Field> notWorkedOut;
    // Values that follow from the entries the rule keeps apart from the
    // missing one, compared before and after like the entries.
    std::vector<Field> kept;
    // Checks beside the results that rest on the entry.
    std::vector<bool (*)(const Judgement&)> notPassed;
};

void Grid(DesignData& d) {
    d.AllGridPoints = 1;
}
void OwnLayout(DesignData& d) {
    d.AllGridPoints = 0;
}
void ByAngle(DesignData& d) {
    d.SlopeInputMode = 0;
}
void PtEntered(DesignData& d) {
    d.PtDirect = 1;
    d.PtInput = "  76.0";
    d.PlateU = " 250";
}

bool AnchorageHoldsNow(const Judgement& judged) {
    return JudgeAnchorage(judged).holds;
}

const std::vector<Case>& Cases() {
    using D = DesignData;
    static const std::vector<Case> cases = {
        // Under 全格子点に配置 the anchors follow the frame: a vertical span
        // count without a number is no count of 0, so no single anchor row
        // that would empty the pitch, and the frame's total is not worked out.
        {"vertical span count under the grid rule",
         4,
         Grid,
         &D::SpanCountY,
         "縦枠スパン数",
         {&D::TotalLengthY, &D::AnchorCountY, &D::SlopeHeight},
         {&D::PitchY, &D::AnchorCountX, &D::PitchX},
         {}},
        {"vertical span count of the rock bolt grid",
         3,
         Grid,
         &D::SpanCountY,
         "縦枠スパン数",
         {&D::TotalLengthY, &D::AnchorCountY},
         {&D::PitchY},
         {}},
        // Nor is a horizontal one: no width and no count of vertical beams;
        // the design weight, of one strip a span wide, stands without it.
        {"horizontal span count under the grid rule",
         3,
         Grid,
         &D::SpanCountX,
         "横枠スパン数",
         {&D::TotalLengthX, &D::AnchorCountX, &D::TateCount},
         {&D::PitchX, &D::AnchorCountY, &D::SekkeiW},
         {}},
        {"vertical span count without anchors",
         0,
         nullptr,
         &D::SpanCountY,
         "縦枠スパン数",
         {&D::TotalLengthY, &D::SlopeHeight},
         {&D::TotalLengthX},
         {}},
        {"horizontal span length",
         2,
         nullptr,
         &D::SpanX,
         "ℓx",
         {&D::TotalLengthX},
         {&D::TotalLengthY},
         {}},
        {"upper overhang", 1, nullptr, &D::OverhangUpper, "ℓc", {&D::TotalLengthY}, {}, {}},
        {"anchor count of an own layout", 3, OwnLayout, &D::AnchorCountY, "ny", {}, {}, {}},
        {"slope ratio", 1, nullptr, &D::SlopeN, "n", {&D::SlopeAngle, &D::SlopeHeight}, {}, {}},
        {"slope angle", 0, ByAngle, &D::SlopeAngle, "θ0", {&D::SlopeN, &D::SlopeHeight}, {}, {}},
        {"wedge L1", 0, nullptr, &D::KusabiL1, "L1", {&D::KusabiH, &D::KusabiAlpha}, {}, {}},
        {"arc L3", 1, nullptr, &D::EnkoL3, "L3", {}, {}, {}},
        {"restraint angle θ", 4, nullptr, &D::SlipAngle, "θ", {}, {}, {}},
        {"rock bolt La", 3, nullptr, &D::RockLa, "La", {&D::RockLength}, {}, {AnchorageHoldsNow}},
        {"ground anchor Lf", 4, nullptr, &D::AnchorLf, "Lf", {&D::AnchorLength}, {}, {}},
        {"Pt entered directly",
         4,
         PtEntered,
         &D::PtInput,
         "Pt",
         {&D::SigmaB, &D::PlateTReq},
         {},
         {BearingHolds, PlateThickEnough}},
        {"design strength σck", 4, nullptr, &D::SigmaCk, "σck", {&D::SigmaBa}, {}, {BearingHolds}},
    };
    return cases;
}

// Every entry of the design's steps that its options and input modes take
// as an entry (the others follow from them), as the design holds it.
std::vector<std::string> Entries(const DesignData& d, const std::vector<Field>& kept) {
    std::vector<std::string> out;
    FieldList worked;
    for (const WorkedFrom* calc : ChainCalculations(d)) calc->writes(d, worked);
    for (const ChainEntry& c : ChainEntries(d))
        if (std::find(worked.begin(), worked.end(), &c.entry->Value(d)) == worked.end())
            out.push_back(c.entry->Value(d));
    for (Field f : kept) out.push_back(d.*f);
    return out;
}

TEST(NotGiven, ATextWithoutANumberIsNamedAndErasesNothing) {
    for (const Case& c : Cases()) {
        for (const char* text : kNoNumber) {
            SCOPED_TRACE(std::string(c.what) + " holding '" + text + "'");
            FillDesign(c.workType);
            if (c.options) c.options(Design);
            // The filled design in line with its entries, as a file saved by
            // the program holds it.
            SetAllRecalc(true);
            test::RunResults();
            Design.*c.field = text;
            const std::vector<std::string> before = Entries(Design, c.kept);

            SetAllRecalc(true);
            Judgement judged;
            RunResultsActivation(judged);

            // Every entered value is still there, the missing one as it stands.
            const std::vector<std::string> after = Entries(Design, c.kept);
            EXPECT_EQ(after, before);
            EXPECT_EQ(Design.*c.field, text);
            const std::vector<std::string>& missing = judged.missing;
            EXPECT_NE(std::find(missing.begin(), missing.end(), c.name), missing.end())
                << MissingEntriesLine(judged);
            for (Field f : c.notWorkedOut)
                EXPECT_FALSE(HoldsNumber(Design.*f)) << "worked out: '" << Design.*f << "'";
            for (bool (*holds)(const Judgement&) : c.notPassed) EXPECT_FALSE(holds(judged));
            EXPECT_FALSE(MissingEntriesLine(judged).empty());
        }
    }
}

// A calculation that works out several values marks each by what it
// reads: beside an entry not given or out of range, a value that does not
// read it is worked out as with the entry given, and the pages print it.
// The expected side is the same design with the entry given.
TEST(NotGiven, AValueThatDoesNotReadTheEntryStandsBesideIt) {
    struct Shown {
        const char* form;
        void (*fill)(report::LayoutForm&, const Judgement&);
        const char* label;
    };
    using D = DesignData;
    struct Case {
        const char* what;
        std::int16_t workType;
        void (*design)(DesignData&);
        Field field;
        const char* given;
        const char* lacking;                           // empty, or a number its box refuses
        const std::string* (*value)(const D&);         // stands beside the entry lacking
        const char* text;                              // as it stands
        const std::string* (*notWorkedOut)(const D&);  // reads the entry: not worked out
        Shown page;                                    // where a report prints the value
    };
    const Case cases[] = {
        // H = 4.000 on a slope of 1 : 0.27: L1 = H / sin θ0 reads no α.
        {"the wedge's L1 beside α",
         0,
         [](D& d) {
             d.SlopeInputMode = 1;
             d.SlopeN = "0.27";
             d.KusabiInputMode = 3;
             d.KusabiH = "  4.000";
         },
         &D::KusabiAlpha,
         "  60.00",
         "",
         [](const D& d) { return &d.KusabiL1; },
         "  4.143",
         [](const D& d) { return &d.KusabiL2; },
         {"InsHoukaiKusabi", report::SetInsHoukaiKusabi, "Lab1"}},
        // The longer overhang across, 2.375 under w = 3.35 kN/m, as a
        // cantilever: 3.35 · 2.375² / 2 = 9.45, however many spans lie
        // between the overhangs; the design moment takes the spans too.
        {"the overhangs' moment beside the span count across",
         2,
         [](D& d) { d.OverhangLeft = " 2.375"; },
         &D::SpanCountX,
         " 3",
         "",
         [](const D& d) { return &d.Mmax[1][1]; },
         " 9.45",
         [](const D& d) { return &d.YokoMmax[2]; },
         {"InsMmtSdrHyou",
          [](report::LayoutForm& form, const Judgement&) { report::SetInsMmtSdrHyou(form); },
          "Label13"}},
        // A single row of horizontal beams right at the top: the strip one
        // horizontal beam carries has no height and no snow on it, whatever
        // the snow weighs.
        {"the load on a strip of no height beside γs",
         2,
         [](D& d) {
             d.UseSnow = 1;
             d.SpanCountY = " 0";
             d.SpanY.clear();
             d.OverhangUpper = " 0.000";
         },
         &D::SnowGamma,
         " 3.0",
         "100.0",
         [](const D& d) { return &d.YokoQ; },
         "0.76",
         nullptr,
         {"InsYokoKajyuu", report::SetInsYokoKajyuu, "Label12"}},
    };
    const auto printed = [](const Shown& page) {
        const auto form = report::LoadForm(page.form);
        page.fill(*form, Judged());
        const report::FormLabel* label = form->Label(page.label);
        return label ? label->caption : std::string("no label");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struct Seen {
            std::string value, page, mmax, smax;
        };
        Seen seen[2];
        for (int lacking = 0; lacking < 2; ++lacking) {
            PassingDesign(c.workType);
            c.design(Design);
            Design.*c.field = lacking ? c.lacking : c.given;
            SetAllRecalc(true);
            Judgement judged;
            RunResultsActivation(judged);
            EXPECT_EQ(judged.EntriesGiven(), lacking == 0);
            seen[lacking] = {*c.value(Design), printed(c.page),
                             ResultDisplaysOf(test::Judged(), 1).mmax,
                             ResultDisplaysOf(test::Judged(), 1).smax};
            EXPECT_EQ(*c.value(Design), c.text);
            if (lacking && c.notWorkedOut) {
                EXPECT_FALSE(HoldsNumber(*c.notWorkedOut(Design))) << *c.notWorkedOut(Design);
            }
        }
        EXPECT_EQ(seen[1].page, seen[0].page);
        EXPECT_TRUE(HoldsNumber(seen[1].page)) << seen[1].page;
        // The results of a load that does not read the entry stand as well.
        if (!c.notWorkedOut) {
            EXPECT_EQ(seen[1].mmax, seen[0].mmax);
            EXPECT_EQ(seen[1].smax, seen[0].smax);
        }
    }
    ResetCalcState();
}

// A judgement kept between two showings of the results, as the results
// window keeps its own, is made again where an entry or an option changed
// since: one left as it was would show the results of an entry since
// emptied as worked out, or keep naming one the engineer has since typed.
TEST(KeptJudgement, IsMadeAgainWhereAnEntryOrAnOptionChanged) {
    PassingDesign(0);
    const std::string sigmaSa = Design.SigmaSa;
    struct Change {
        const char* what;
        std::function<void(DesignData&)> change;
        const char* line;  // the results line
        bool unworked;     // the horizontal set's required area reads 算出不可
    };
    const Change changes[] = {
        {"the passing design", [](DesignData&) {}, "", false},
        {"σsa emptied", [](DesignData& d) { d.SigmaSa = ""; }, "未入力：σsa", true},
        {"σsa beyond its box", [](DesignData& d) { d.SigmaSa = "1000"; }, "範囲外：σsa", true},
        {"σsa typed again", [&sigmaSa](DesignData& d) { d.SigmaSa = sigmaSa; }, "", false},
        // Without snow nothing reads γs: its empty box is no missing entry
        // until snow is considered, an option and no entry.
        {"γs emptied without snow", [](DesignData& d) { d.UseSnow = 0, d.SnowGamma = ""; }, "",
         false},
        // The snow weighs on the horizontal frame: its forces wait for γs.
        {"snow considered", [](DesignData& d) { d.UseSnow = 1; }, "未入力：γs", true},
        {"snow left out again", [](DesignData& d) { d.UseSnow = 0; }, "", false},
    };
    Judgement judged;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.change(Design);
        SetAllRecalc(true);
        RunResultsActivation(judged);
        EXPECT_EQ(FailedChecksLine(judged), c.line);
        EXPECT_EQ(ResultDisplaysOf(judged, 1).requiredAs == kNotWorkedOut, c.unworked);
        // The results window's redisplay button goes by the same judgement.
        JudgeAgain(judged, Design);
        EXPECT_EQ(FailedChecksLine(judged), c.line);
    }
    ResetCalcState();
}

}  // namespace
}  // namespace talvo::test
