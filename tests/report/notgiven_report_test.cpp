// A value that rests on an entry not given, or on one out of its box's
// range, is worked out nowhere: designs of every work type whose checks all
// pass get one such entry, and then the values resting on it hold no number
// in the design or in the file written of it, the results show 算出不可 for
// them, the line names the entry and no check, and the reports print
// 算出不可 where those values and their verdicts stood, never a number or
// ＯＫ worked out of nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "report/chapters/sequencer.h"
#include "report/engine/headings.h"
#include "report/engine/layoutform.h"
#include "report/engine/recorder.h"
#include "report/pages/results.h"
#include "results/checked_designs.h"
#include "results/designchecks.h"
#include "results/rebuild.h"
#include "results/resulttable.h"
#include "shell/design.h"
#include "shell/designfile.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "support/judged.h"

namespace talvo::report {
namespace {

using Field = std::function<std::string&(DesignData&)>;

template <std::string DesignData::*F>
std::string& Of(DesignData& d) {
    return d.*F;
}
template <std::array<std::string, 5> DesignData::*F, int T>
std::string& OfType(DesignData& d) {
    return (d.*F)[T];
}

// Every text a report of the design prints, page by page.
std::vector<std::vector<std::string>> Printed(std::int16_t insFlg) {
    ResetHeadingNumbers();
    Design.KekkaPrintRow = {1, 1};
    PrintCaseTate = 0;
    PrintCaseYoko = 6;
    RecordingOutput out;
    ChapterReport report(ChapterOf(Design.WorkType));
    report.DrawReport(out, insFlg);
    std::vector<std::vector<std::string>> pages;
    for (const RecordedPage& page : out.Document().pages) {
        pages.emplace_back();
        for (const DrawOp& op : page.ops)
            if (const auto* t = std::get_if<TextOp>(&op); t && !t->text.empty())
                pages.back().push_back(t->text);
    }
    return pages;
}

bool Prints(const std::vector<std::vector<std::string>>& pages, const std::string& text) {
    for (const auto& page : pages)
        for (const std::string& t : page)
            if (t.find(text) != std::string::npos) return true;
    return false;
}

struct Case {
    const char* what;
    std::int16_t workType;
    void (*options)(DesignData&);  // null: the passing design as it is
    Field entry;
    std::vector<const char*> texts;
    const char* line;             // the results line, exactly
    std::vector<Field> resting;   // values worked out of the entry
    std::vector<Field> standing;  // values that do not rest on it
    // Every check of the design rests on the entry: no ＯＫ at all.
    bool everyCheck;
    // Whether the forces of the one result set (both frames share a
    // section) rest on it.
    bool forces;
};

const std::vector<const char*> kNoNumber = {"abc", "nan", "+5", "３ｓ", "  ", "＋０．１５"};

void Infill(DesignData& d) {
    d.UseInfill = 1;
}

const std::vector<Case>& Cases() {
    using D = DesignData;
    static const std::vector<Case> cases = {
        {"the wedge's ΔFs",
         0,
         nullptr,
         Of<&D::DeltaFs>,
         kNoNumber,
         "未入力：ΔFs",
         {Of<&D::HoukaiP>, Of<&D::HoukaiPr>, OfType<&D::TateMmax, 0>, OfType<&D::TateSmax, 0>},
         {Of<&D::HoukaiW>, OfType<&D::YokoMmax, 0>, Of<&D::AncBarTauS>},
         false,
         true},
        {"the arc's L3",
         1,
         nullptr,
         Of<&D::EnkoL3>,
         kNoNumber,
         "未入力：L3",
         {Of<&D::EnkoRadius>, Of<&D::HoukaiW>, OfType<&D::TateMmax, 1>},
         {OfType<&D::YokoMmax, 1>},
         false,
         true},
        {"the horizontal span of a frame of horizontal beams",
         2,
         nullptr,
         Of<&D::SpanX>,
         kNoNumber,
         "未入力：ℓx",
         {Of<&D::YokoQ>, OfType<&D::YokoMmax, 2>, Of<&D::AncBarTauS>, Of<&D::TotalLengthX>},
         {},
         true,
         true},
        {"the infill's thickness out of its range",
         2,
         Infill,
         Of<&D::InfillThick>,
         {"-120", "99999"},
         "範囲外：he",
         // As without a thickness: the infill's weight and what sums it,
         // not the frame's own weight.
         {Of<&D::YokoWe>, Of<&D::YokoW>, Of<&D::YokoQ>, OfType<&D::YokoMmax, 2>,
          Of<&D::AncBarTauS>},
         {Of<&D::YokoWc>, Of<&D::YokoWs>, Of<&D::TotalLengthX>},
         true,
         true},
        {"the rock bolt's Pr",
         3,
         nullptr,
         Of<&D::Pr>,
         kNoNumber,
         "未入力：Pr",
         {Of<&D::Pt>, Of<&D::RockTau>, Of<&D::RockSigma>, Of<&D::BondLa1Up>, Of<&D::BondLa2Up>,
          OfType<&D::TateMmax, 3>, OfType<&D::YokoSmax, 3>},
         {Of<&D::SekkeiW>, Of<&D::RockLength>, Of<&D::TateShareL>, Of<&D::YokoShareL>},
         true,
         true},
        {"the tendon's Tus",
         4,
         nullptr,
         Of<&D::Tus>,
         {"−", "abc", "＋０．１５"},
         "未入力：Tus",
         {Of<&D::TusAllow>},
         {Of<&D::TysAllow>, Of<&D::Pt>, Of<&D::SigmaB>},
         false,
         false},
        {"the ground anchor's Pr far beyond its box",
         4,
         nullptr,
         Of<&D::Pr>,
         {"10000000000000000.0", "-5.0"},
         "範囲外：Pr",
         {Of<&D::Pt>, Of<&D::BondLa1Up>, Of<&D::SigmaB>, Of<&D::PlateTReq>},
         {Of<&D::SigmaBa>, Of<&D::TusAllow>},
         true,
         true},
    };
    return cases;
}

TEST(NotGivenEverywhere, NothingRestingOnTheEntryIsWorkedOutShownOrSaved) {
    for (const Case& c : Cases()) {
        for (const char* text : c.texts) {
            SCOPED_TRACE(std::string(c.what) + " holding '" + text + "'");
            test::PassingDesign(c.workType);
            if (c.options) {
                c.options(Design);
                SetAllRecalc(true);
                test::RunResults();
            }
            ASSERT_EQ(FailedChecksLine(test::Judged()), "");
            c.entry(Design) = text;
            SetAllRecalc(true);
            test::RunResults();

            EXPECT_EQ(FailedChecksLine(test::Judged()), c.line);
            for (const Field& f : c.resting)
                EXPECT_FALSE(HoldsNumber(f(Design))) << "worked out: '" << f(Design) << "'";
            for (const Field& f : c.standing)
                EXPECT_TRUE(HoldsNumber(f(Design))) << "lost: '" << f(Design) << "'";
            // The file keeps no number of them either.
            DesignData saved;
            ASSERT_EQ(ParseDesignBytes(SerializeDesign(Design), saved), DesignReadStatus::Ok);
            for (const Field& f : c.resting)
                EXPECT_FALSE(HoldsNumber(f(saved))) << "saved: '" << f(saved) << "'";
            if (c.forces) {
                ASSERT_TRUE(SingleSetMode());
                const ResultDisplays shown = ResultDisplaysOf(test::Judged(), 1);
                EXPECT_EQ(shown.mmax, kNotWorkedOut);
                EXPECT_EQ(shown.smax, kNotWorkedOut);
                EXPECT_EQ(shown.requiredAs, kNotWorkedOut);
                // Nor does any row show bars the set never chose, in the
                // grid or on page 1.
                for (int row = kRowsPerSet; row < 2 * kRowsPerSet; ++row) {
                    const ResultRowCells cells = KekkaRowCells(test::Judged(), 1, row);
                    EXPECT_EQ(cells[ColBar - 1].text, "") << row;
                    EXPECT_EQ(cells[ColBarCount - 1].text, "") << row;
                }
                PrintCaseYoko = 6;
                auto table = LoadForm("InsKekkaHyouDokei");
                SetInsKekkaHyouDokei(*table, test::Judged());
                for (const char* cell : {"Lab1", "Lab2"})
                    EXPECT_EQ(table->Label(cell)->caption.find_first_not_of(' '), std::string::npos)
                        << cell << " '" << table->Label(cell)->caption << "'";
            }

            const auto full = Printed(1);
            const auto brief = Printed(0);
            EXPECT_TRUE(Prints(full, kNotWorkedOut));
            // The line of page 1 names the entry, and no check resting on it.
            EXPECT_TRUE(Prints(brief, c.line));
            if (c.everyCheck) {
                EXPECT_FALSE(Prints(full, "ＯＫ"));
                EXPECT_FALSE(Prints(brief, "ＯＵＴ："));
            }
        }
    }
    test::ResetCalcState();
}

}  // namespace
}  // namespace talvo::report
