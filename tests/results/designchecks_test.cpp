// The one line beside the results grid: the required entries left empty
// first, then the failed checks, as the results window and the short
// report show it.
#include "results/designchecks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/failing_designs.h"
#include "results/checked_designs.h"
#include "results/printrows.h"
#include "results/rebuild.h"
#include "results/resulttable.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "support/judged.h"

namespace talvo::test {
namespace {

// The verdict of the check titled `title` as the line's table gives it: not
// made where the design does not print it or it rests on an entry not
// given or out of range.
Verdict TableVerdict(const Judgement& judged, std::string_view title) {
    for (const DesignCheck& c : DesignCheckTable()) {
        if (c.entries || c.title != title) continue;
        if (!c.printed(judged) || CheckRestsOnEntryNotGiven(judged, c)) return Verdict::NotMade;
        return c.holds(judged) ? Verdict::Holds : Verdict::Fails;
    }
    return Verdict::NotMade;
}

// The stress check of result set `set` (0 vertical; 1 horizontal, or the
// section both frames share) stands failed in the line's table.
bool StressRowFails(const Judgement& judged, int set) {
    const DesignData& d = *judged.design;
    const char* title = set == 0                                ? kSectionStressTate
                        : d.SameSection == 1 && d.WorkType != 2 ? kSectionStressShared
                                                                : kSectionStressYoko;
    return TableVerdict(judged, title) == Verdict::Fails;
}

TEST(FailedChecksLine, NamesTheMissingEntriesBeforeTheFailedChecks) {
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* line;
    };
    const Case cases[] = {
        {"everything given and holding", [] {}, ""},
        {"no ΔFs", [] { Design.DeltaFs = ""; }, "未入力：ΔFs"},
        // In the order of the chain, whatever order they were emptied in.
        {"no σsa, no ΔFs, no L1",
         [] {
             Design.SigmaSa = "";
             Design.DeltaFs = "   ";
             Design.KusabiL1 = "";
         },
         "未入力：L1、ΔFs、σsa"},
        {"τs over τsa", [] { Design.AncBarTauSa = "   20"; }, "ＯＵＴ：主アンカーの検討"},
        // No Fs leaves τs unworked: the check was never made, and the line
        // names the entry it waits for, not the check.
        {"no Fs",
         [] {
             Design.AncBarFs = "";
             RecalcAnchorBar = 1;
             test::RunResults();
         },
         "未入力：Fs"},
        // 0 is an entry, an empty overhang is not: every overhang is read.
        {"no overhang", [] { Design.OverhangLower = ""; }, "未入力：ℓd"},
        {"an overhang of 0", [] { Design.OverhangLower = "0.000"; }, ""},
        // A number the box would refuse comes after the missing ones,
        // before the failed checks.
        {"no ΔFs, a σsa of decimals, τs over τsa",
         [] {
             Design.DeltaFs = "";
             Design.SigmaSa = "160.5";
             Design.AncBarTauSa = "   20";
         },
         "未入力：ΔFs　範囲外：σsa　ＯＵＴ：主アンカーの検討"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PassingDesign(0);
        c.change();
        EXPECT_EQ(FailedChecksLine(test::Judged()), c.line);
    }
}

// Each check of the one table holds, fails, or was not made; one resting on
// an entry not given, or out of its box's range, is not made whatever its
// numbers say, and the line names the entry, never the check.
TEST(DesignCheckTable, HoldsFailsOrWasNotMade) {
    struct Case {
        const char* name;
        std::function<void()> design;
        const char* check;
        Verdict verdict;
        const char* line;
    };
    const auto rework = [] {
        SetAllRecalc(true);
        test::RunResults();
    };
    const Case cases[] = {
        {"the bearing as passed", [] { PassingDesign(4); }, kSectionBearing, Verdict::Holds, ""},
        // σba = 0.5 · 1 = 0.50 under σb 0.66.
        {"the bearing under a weak concrete",
         [&] {
             PassingDesign(4);
             Design.SigmaCk = "  1";
             rework();
         },
         kSectionBearing, Verdict::Fails, "ＯＵＴ：支圧応力度の検討"},
        // σck 100 gives σba 50.00, far over σb: still no check.
        {"the bearing on a σck its box refuses",
         [&] {
             PassingDesign(4);
             Design.SigmaCk = "100";
             rework();
         },
         kSectionBearing, Verdict::NotMade, "範囲外：σck"},
        {"the anchorage short of both bond lengths", [] { ShortAnchorage(); }, kSectionAnchorLength,
         Verdict::Fails, "ＯＵＴ：アンカー長"},
        // La 2.5 is short of La2 3.3 too, which does not read τ: the check
        // rests on τ all the same, and is not made.
        {"the short anchorage without τ",
         [&] {
             ShortAnchorage();
             Design.AnchorTauG = "";
             rework();
         },
         kSectionAnchorLength, Verdict::NotMade, "未入力：τ"},
        {"τs over τsa",
         [] {
             PassingDesign(0);
             Design.AncBarTauSa = "   20";
         },
         kSectionAnchorBar, Verdict::Fails, "ＯＵＴ：主アンカーの検討"},
        {"τs of an Fs its box refuses",
         [&] {
             PassingDesign(0);
             Design.AncBarFs = " 10.0";
             rework();
         },
         kSectionAnchorBar, Verdict::NotMade, "範囲外：Fs"},
        {"a plate too thin", [] { ThinPlateDirectAnchor(); }, kSectionPlate, Verdict::Fails,
         "ＯＵＴ：アンカープレートの検討"},
        {"a plate thickness its box refuses",
         [] {
             ThinPlateDirectAnchor();
             Design.PlateT = " 12.5";
         },
         kSectionPlate, Verdict::NotMade, "範囲外：t"},
        {"a check the design does not make", [] { PassingDesign(0); }, kSectionPlate,
         Verdict::NotMade, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.design();
        EXPECT_EQ(TableVerdict(Judged(), c.check), c.verdict);
        EXPECT_EQ(FailedChecksLine(test::Judged()), c.line);
    }
}

// A failure longer than the frame leaves a set without its moment and shear:
// its stress checks were not made, and that reads as failed on the line,
// in the question before printing, on page 1 of the full report and under
// the grid, where the forces and the required area say they could not be
// worked out. A missing entry that leaves the forces empty is named as
// such, and the set is not named beside it; its forces still read as not
// worked out wherever they are shown.
TEST(FailedChecksLine, NamesTheStressChecksOfASetWithoutForces) {
    struct Case {
        const char* name;
        void (*design)();
        const char* line;
        std::array<bool, 2> unmade;
        std::array<bool, 2> shownUnworked;
    };
    const Case cases[] = {
        {"wedge longer than its frame, two sections",
         WedgeLongerThanFrame,
         "ＯＵＴ：応力の検討（縦枠）",
         {true, false},
         {true, false}},
        {"arc longer than its frame, one section",
         ArcLongerThanFrame,
         "ＯＵＴ：応力の検討（縦横）",
         {false, true},
         {false, true}},
        {"wedge longer than its frame, no ΔFs",
         [] {
             WedgeLongerThanFrame();
             Design.DeltaFs = "";
         },
         "未入力：ΔFs",
         {false, false},
         {true, false}},
        {"wedge on its frame", [] { PassingDesign(0); }, "", {false, false}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.design();
        EXPECT_EQ(FailedChecksLine(test::Judged()), c.line);
        EXPECT_EQ(FullReportChecksLine(test::Judged()), c.line);
        EXPECT_EQ(PrintQuestion(test::Judged()).empty(), std::string(c.line).empty());
        for (int set : {0, 1}) {
            const ResultDisplays shown = ResultDisplaysOf(test::Judged(), set);
            const bool unmade = c.unmade[static_cast<std::size_t>(set)];
            const bool unworked = c.shownUnworked[static_cast<std::size_t>(set)];
            EXPECT_EQ(StressRowFails(Judged(), set), unmade) << set;
            EXPECT_EQ(shown.unmade, unworked) << set;
            if (unworked) {
                EXPECT_EQ(shown.mmax, kNotWorkedOut);
                EXPECT_EQ(shown.smax, kNotWorkedOut);
                EXPECT_EQ(shown.requiredAs, kNotWorkedOut);
            }
        }
        ResetCalcState();
    }
    // Beside a check with a page of its own, the full report's page 1 names
    // only what no page judges.
    WedgeLongerThanFrame();
    Design.AncBarTauSa = "   20";
    EXPECT_EQ(FailedChecksLine(test::Judged()), "ＯＵＴ：応力の検討（縦枠）、主アンカーの検討");
    EXPECT_EQ(FullReportChecksLine(test::Judged()), "ＯＵＴ：応力の検討（縦枠）");
    ResetCalcState();
}

// A judgement answers for the design it was made from, whatever design the
// program holds meanwhile: judged beside each of the others held, a design
// reads as itself on the line, on its step's first comparison, in whether
// each result set was worked out and, anchored, in the anchorage verdict.
TEST(DesignChecks, JudgeTheDesignTheJudgementWasMadeFrom) {
    struct Case {
        const char* name;
        void (*design)();
        std::string line;
        const char* check;
        Verdict shown;
        bool anchorageHolds;
        std::array<bool, 2> notWorkedOut;
    };
    const Case cases[] = {
        {"a passing wedge",
         [] { PassingDesign(0); },
         "",
         kSectionAnchorBar,
         Verdict::Holds,
         false,
         {false, false}},
        {"a wedge's bar over its τsa",
         WedgeBarOverstressed,
         "ＯＵＴ：主アンカーの検討",
         kSectionAnchorBar,
         Verdict::Fails,
         false,
         {false, false}},
        {"a wedge longer than its frame",
         WedgeLongerThanFrame,
         std::string("ＯＵＴ：") + kSectionStressTate,
         kSectionStressTate,
         Verdict::Fails,
         false,
         {true, false}},
        {"a passing rock bolt",
         [] { PassingDesign(3); },
         "",
         kSectionRockLength,
         Verdict::Holds,
         true,
         {false, false}},
        {"a rock bolt too short",
         RockBoltTooShort,
         std::string("ＯＵＴ：") + kSectionRockLength,
         kSectionRockLength,
         Verdict::Fails,
         false,
         {false, false}},
        {"a passing ground anchor",
         [] { PassingDesign(4); },
         "",
         kSectionAnchorLength,
         Verdict::Holds,
         true,
         {false, false}},
        {"a ground anchor too short",
         ShortAnchorage,
         std::string("ＯＵＴ：") + kSectionAnchorLength,
         kSectionAnchorLength,
         Verdict::Fails,
         false,
         {false, false}},
    };
    std::vector<DesignData> designs;
    for (const Case& c : cases) {
        c.design();
        designs.push_back(Design);
    }
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const Case& c = cases[i];
        for (std::size_t held = 0; held < designs.size(); ++held) {
            if (held == i) continue;
            SCOPED_TRACE(std::string(c.name) + " beside " + cases[held].name);
            Design = designs[held];
            const Judgement judged = JudgeDesign(designs[i]);
            EXPECT_EQ(FailedChecksLine(judged), c.line);
            EXPECT_EQ(ShownComparisonVerdict(judged, c.check, 0), c.shown);
            for (int set : {0, 1}) {
                EXPECT_EQ(ResultSetNotWorkedOut(judged, set),
                          c.notWorkedOut[static_cast<std::size_t>(set)])
                    << set;
            }
            if (designs[i].WorkType >= 3) {
                EXPECT_EQ(JudgeAnchorage(judged).holds, c.anchorageHolds);
            }
        }
    }
    ResetCalcState();
}

// Broken for a narrow width, the line keeps every name whole: a piece ends
// after a "、" or after the blank before "ＯＵＴ：", holds as many names as
// its columns allow (a full-width character two, a half-width one), and a
// name too wide for any piece stands alone rather than being cut.
TEST(FailedChecksLine, BreaksBetweenNamesOnly) {
    using Pieces = std::vector<std::string>;
    struct Case {
        const char* line;
        int columns;
        Pieces pieces;
    };
    const Case cases[] = {
        {"", 20, {}},
        {"未入力：by、hy", 20, {"未入力：by、hy"}},
        // 未入力：by、 is 12 columns, with hy、 16, with ℓpy、 22.
        {"未入力：by、hy、ℓpy、bx", 16, {"未入力：by、hy、", "ℓpy、bx"}},
        {"未入力：by、hy、ℓpy、bx", 15, {"未入力：by、", "hy、ℓpy、bx"}},
        // Half-width katakana take one column each.
        {"未入力：ｽﾊﾟﾝ、by", 15, {"未入力：ｽﾊﾟﾝ、", "by"}},
        {"未入力：Fs　ＯＵＴ：主アンカーの検討", 14, {"未入力：Fs　", "ＯＵＴ：主アンカーの検討"}},
        {"ＯＵＴ：テンドンの選定、アンカー長", 8, {"ＯＵＴ：テンドンの選定、", "アンカー長"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(BreakChecksLine(c.line, c.columns), c.pieces);
    }
}

}  // namespace
}  // namespace talvo::test
