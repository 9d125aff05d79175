/*
 * Turns a work type and the open design into an ordered list of pages and runs them. Each chapter
 * has a fixed table of rows, and PageOrder keeps a row when it belongs to the short report or the
 * build is full, and its When condition holds against the PageConditions that ConditionsOf and
 * CurrentConditions derive from the design, the stirrup table and the judgement. DrawReport judges
 * the design once, advances the page counter for each kept page, builds a PageContext and runs the
 * report's own procedure for that page or else the built-in one. PageContext records every block
 * it draws in the report's placed list before handing it to the renderer.
 */
#include "report/chapters/sequencer.h"

#include <cstddef>
#include <span>
#include <utility>

#include "calc/conditions.h"
#include "results/designchecks.h"
#include "results/requiredentries.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"

namespace talvo::report {

namespace {

// Built from the same X-macro list as PageId, so element i names the enumerator whose value is i;
// the static_assert below fails the build if the two lists ever differ in length.
constexpr std::string_view kPageNames[] = {
#define TALVO_PAGE_NAME(name) #name,
    TALVO_REPORT_PAGES(TALVO_PAGE_NAME)
#undef TALVO_PAGE_NAME
};
static_assert(std::size(kPageNames) == kPageIdCount);

// When a page of a chapter runs, besides being part of the full report.
enum class When {
    Always,
    SeparateSections,
    SeparateAndTateMade,  // the stress pages of a set whose checks were made
    YokoMade,
    SeparateAndStirrupsTate,
    StirrupsYoko,
    PtComputed,
    PtComputedAndGiven,  // a computed Pt that the load steps could work out
    PtDirect,
    Overhang,
};

// One entry of a chapter table: PageOrder keeps it only when inShort is set or the report is full,
// and `when` holds.
struct PageRow {
    PageId page;
    bool inShort;  // also a page of the short report
    When when;
};

using P = PageId;
using W = When;

// Row order is the printed order of the chapter.
constexpr PageRow kWedge[] = {
    {P::PrnHoukaiHyou, true, W::Always},
    {P::PrnHoukaiKusabi, true, W::Always},
    {P::PrnKusabiJyuuryo, false, W::Always},
    {P::PrnKusabiKajyuu, false, W::Always},
    {P::PrnKusabiMmaxSmax, false, W::Always},
    {P::PrnYokoJyuuryo, false, W::Always},
    {P::PrnMmtSdr, false, W::Always},
    {P::PrnMmtSdrHyou, false, W::Always},
    {P::PrnTekkinRyoTate, false, W::SeparateSections},
    {P::PrnOrkHippariTate, false, W::SeparateAndTateMade},
    {P::PrnOrkStarLapTate, false, W::SeparateAndStirrupsTate},
    {P::PrnTekkinRyoYoko, false, W::Always},
    {P::PrnOrkHippariYoko, false, W::YokoMade},
    {P::PrnOrkStarLapYoko, false, W::StirrupsYoko},
    {P::PrnSyuAncBar, false, W::Always},
};

// Differs from kWedge only in the failure-shape, weight, load and moment pages, which are the Enko
// ones here.
constexpr PageRow kArc[] = {
    {P::PrnHoukaiHyou, true, W::Always},
    {P::PrnHoukaiEnko, true, W::Always},
    {P::PrnEnkoJyuuryo, false, W::Always},
    {P::PrnEnkoKajyuu, false, W::Always},
    {P::PrnEnkoMmaxSmax, false, W::Always},
    {P::PrnYokoJyuuryo, false, W::Always},
    {P::PrnMmtSdr, false, W::Always},
    {P::PrnMmtSdrHyou, false, W::Always},
    {P::PrnTekkinRyoTate, false, W::SeparateSections},
    {P::PrnOrkHippariTate, false, W::SeparateAndTateMade},
    {P::PrnOrkStarLapTate, false, W::SeparateAndStirrupsTate},
    {P::PrnTekkinRyoYoko, false, W::Always},
    {P::PrnOrkHippariYoko, false, W::YokoMade},
    {P::PrnOrkStarLapYoko, false, W::StirrupsYoko},
    {P::PrnSyuAncBar, false, W::Always},
};

// The horizontal frame alone: no Tate pages, and PrnMmtSdrHyou only when an overhang is not 0.
constexpr PageRow kFrameSide[] = {
    {P::PrnHoukaiHyou, true, W::Always},        {P::PrnAncBarKento, true, W::Always},
    {P::PrnYokoJyuuryo, false, W::Always},      {P::PrnMmtSdr, false, W::Always},
    {P::PrnMmtSdrHyou, false, W::Overhang},     {P::PrnTekkinRyoYoko, false, W::Always},
    {P::PrnOrkHippariYoko, false, W::YokoMade}, {P::PrnOrkStarLapYoko, false, W::StirrupsYoko},
    {P::PrnSyuAncBar, false, W::Always},
};

// The design-load pages run only for a computed Pt, and PrnToubunpuPt takes their place when Pt is
// entered directly; there is no PrnSyuAncBar row.
constexpr PageRow kRockbolt[] = {
    {P::PrnHeiyouHyou, true, W::Always},
    {P::PrnRockKento, true, W::PtComputed},
    {P::PrnSekkeiJyuuryo, false, W::PtComputed},
    {P::PrnSekkeiRock, false, W::PtComputed},
    {P::PrnRockTyou, false, W::PtComputedAndGiven},
    {P::PrnToubunpu, false, W::PtComputed},
    {P::PrnToubunpuPt, false, W::PtDirect},
    {P::PrnMmtSdrTate, false, W::Always},
    {P::PrnMmtSdrYoko, false, W::Always},
    {P::PrnMmtSdrHyou, false, W::Always},
    {P::PrnTekkinRyoTate, false, W::SeparateSections},
    {P::PrnOrkHippariTate, false, W::SeparateAndTateMade},
    {P::PrnOrkStarLapTate, false, W::SeparateAndStirrupsTate},
    {P::PrnTekkinRyoYoko, false, W::Always},
    {P::PrnOrkHippariYoko, false, W::YokoMade},
    {P::PrnOrkStarLapYoko, false, W::StirrupsYoko},
};

// Same layout as kRockbolt with the anchor pages in place of the rock ones, and PrnSiatu and
// PrnPrate added at the end.
constexpr PageRow kAnchor[] = {
    {P::PrnHeiyouHyou, true, W::Always},
    {P::PrnAnchorKento, true, W::PtComputed},
    {P::PrnSekkeiJyuuryo, false, W::PtComputed},
    {P::PrnSekkeiAnc, false, W::PtComputed},
    {P::PrnAnchorKouzai, false, W::PtComputedAndGiven},
    {P::PrnToubunpu, false, W::PtComputed},
    {P::PrnToubunpuPt, false, W::PtDirect},
    {P::PrnMmtSdrTate, false, W::Always},
    {P::PrnMmtSdrYoko, false, W::Always},
    {P::PrnMmtSdrHyou, false, W::Always},
    {P::PrnTekkinRyoTate, false, W::SeparateSections},
    {P::PrnOrkHippariTate, false, W::SeparateAndTateMade},
    {P::PrnOrkStarLapTate, false, W::SeparateAndStirrupsTate},
    {P::PrnTekkinRyoYoko, false, W::Always},
    {P::PrnOrkHippariYoko, false, W::YokoMade},
    {P::PrnOrkStarLapYoko, false, W::StirrupsYoko},
    {P::PrnSiatu, false, W::Always},
    {P::PrnPrate, false, W::Always},
};

// Anchor, and any value outside the named enumerators, falls through to kAnchor.
std::span<const PageRow> RowsOf(ChapterKind kind) {
    switch (kind) {
        case ChapterKind::Wedge:
            return kWedge;
        case ChapterKind::Arc:
            return kArc;
        case ChapterKind::FrameSide:
            return kFrameSide;
        case ChapterKind::Rockbolt:
            return kRockbolt;
        case ChapterKind::Anchor:
            break;
    }
    return kAnchor;
}

// The trailing false is reached only for a value outside the enumerators.
bool Holds(When when, const PageConditions& c) {
    switch (when) {
        case When::Always:
            return true;
        case When::SeparateSections:
            return c.separateSections;
        case When::SeparateAndTateMade:
            return c.separateSections && !c.tateUnmade;
        case When::YokoMade:
            return !c.yokoUnmade;
        case When::SeparateAndStirrupsTate:
            return c.separateSections && c.stirrupsTate;
        case When::StirrupsYoko:
            return c.stirrupsYoko;
        case When::PtComputed:
            return !c.ptDirect;
        case When::PtComputedAndGiven:
            // Without a design load there are no bond lengths to compare the
            // anchorage length with: the length pages would print empty
            // arithmetic, so they wait for the load. A load resting on an
            // entry not given is no such case: the pages print all that does
            // not rest on it, and 算出不可 for what does.
            return !c.ptDirect && c.ptGiven;
        case When::PtDirect:
            return c.ptDirect;
        case When::Overhang:
            return c.overhang;
    }
    return false;
}

// Each summary page is the first row of its chapter's table; DrawReport restarts the page count at
// 1 on it.
bool IsSummary(PageId id) {
    return id == PageId::PrnHoukaiHyou || id == PageId::PrnHeiyouHyou;
}

// KekkaPrintRow holds the printed row, 1 to 6, or 0 for none; anything outside 1 to 6 needs no
// stirrups. Example: print row 3 in direction 1 reads stirrups[1][2].
bool PrintRowNeedsStirrups(const DesignData& design,
                           const std::array<std::array<bool, 6>, 2>& stirrups, int direction) {
    const int row = design.KekkaPrintRow[static_cast<std::size_t>(direction)];
    if (row < 1 || row > 6) return false;
    return stirrups[static_cast<std::size_t>(direction)][static_cast<std::size_t>(row - 1)];
}

}  // namespace

// An id beyond the table yields an empty view.
std::string_view PageName(PageId id) {
    const auto i = static_cast<std::size_t>(id);
    return i < std::size(kPageNames) ? kPageNames[i] : std::string_view();
}

// Only 0 to 3 have their own chapters; every other value, negatives included, gives Anchor.
ChapterKind ChapterOf(int workType) {
    switch (workType) {
        case 0:
            return ChapterKind::Wedge;
        case 1:
            return ChapterKind::Arc;
        case 2:
            return ChapterKind::FrameSide;
        case 3:
            return ChapterKind::Rockbolt;
        default:
            return ChapterKind::Anchor;
    }
}

std::string_view ChapterName(ChapterKind kind) {
    switch (kind) {
        case ChapterKind::Wedge:
            return "CPrnWedge";
        case ChapterKind::Arc:
            return "CPrnArc";
        case ChapterKind::FrameSide:
            return "CPrnFrameSide";
        case ChapterKind::Rockbolt:
            return "CPrnRockbolt";
        case ChapterKind::Anchor:
            break;
    }
    return "CPrnAnchor";
}

// tateUnmade and yokoUnmade stay false here, since they need the judgement that CurrentConditions
// adds.
PageConditions ConditionsOf(const DesignData& design,
                            const std::array<std::array<bool, 6>, 2>& stirrups,
                            std::int16_t insFlg) {
    PageConditions c;
    c.full = insFlg != 0;
    c.separateSections = !SectionShared(design);
    c.stirrupsTate = PrintRowNeedsStirrups(design, stirrups, 0);
    c.stirrupsYoko = PrintRowNeedsStirrups(design, stirrups, 1);
    c.ptDirect = PtEntered(design);
    c.ptGiven = HoldsNumber(design.Pt);
    // The same overhang test that PrnMmtSdr makes on the horizontal frame.
    c.overhang = NumVal(design.OverhangLeft) != 0 || NumVal(design.OverhangRight) != 0;
    return c;
}

PageConditions CurrentConditions(const Judgement& judged, std::int16_t insFlg) {
    PageConditions c = ConditionsOf(Design, StirrupNeeded, insFlg);
    c.tateUnmade = ResultSetNotWorkedOut(judged, 0);
    c.yokoUnmade = ResultSetNotWorkedOut(judged, 1);
    // A Pt that is not worked out because it rests on an entry not given still counts as given, so
    // the PtComputedAndGiven pages run for it.
    c.ptGiven = c.ptGiven || judged.NotWorkedOut(Design.Pt);
    return c;
}

// Filters the chapter's table without reordering it; the short report keeps only the inShort rows
// whose condition holds.
std::vector<PageId> PageOrder(ChapterKind kind, const PageConditions& conditions) {
    std::vector<PageId> pages;
    for (const PageRow& row : RowsOf(kind)) {
        if ((row.inShort || conditions.full) && Holds(row.when, conditions))
            pages.push_back(row.page);
    }
    return pages;
}

void PageContext::DrawFirst(std::unique_ptr<LayoutForm> form) const {
    Draw(std::move(form), print_.Top());
}

// The design top is scaled to the page by BlockTop, unlike DrawFirst, which uses the print origin
// directly.
void PageContext::DrawAt(std::unique_ptr<LayoutForm> form, int designTop) const {
    Draw(std::move(form), print_.BlockTop(designTop));
}

// A null form is not recorded but is still passed to DrawFrm. `drawn` takes PageShown at this
// moment, so in single-page output the blocks of other pages are recorded with drawn false.
void PageContext::Draw(std::unique_ptr<LayoutForm> form, int top) const {
    if (form) {
        placed_.push_back(
            PlacedBlock{print_.CurPage(), form->name, print_.Left(), top, print_.PageShown()});
    }
    print_.DrawFrm(out_, form, print_.Left(), top);
}

ChapterReport::ChapterReport(ChapterKind kind) : kind_(kind) {}

// Storing an empty procedure makes the page fall back to its built-in one, since DrawReport tests
// it before use.
void ChapterReport::SetPageProc(PageId id, PageProc proc) {
    procs_[static_cast<std::size_t>(id)] = std::move(proc);
}

void ChapterReport::DrawReport(PageOutput& out, std::int16_t insFlg, int intPage) {
    // The report changes no entry: they are judged once, as they stand when
    // it begins, for every page and every value it prints.
    const Judgement judged = JudgeDesign(Design);
    // Blocks of an earlier build are dropped, so Blocks() reflects this build only.
    placed_.clear();
    // The page filter is set before any page runs; every procedure still runs, and only the blocks
    // of page intPage reach the paper.
    print_.SetPrintPage(intPage);
    print_.DrawCorrect(out);
    out.StartDoc();
    for (PageId id : PageOrder(kind_, CurrentConditions(judged, insFlg))) {
        // The summary page opens the document on the page StartDoc began;
        // every later page is counted and, in the whole document, started.
        if (IsSummary(id)) {
            // Example: in a full wedge build the summary is page 1, the failure shape page 2, the
            // wedge weights page 3, and so on.
            print_.SetCurPage(1);
        } else {
            print_.SetCurPage(print_.CurPage() + 1);
            // When a single page is asked for, no new page is started, so its blocks land on the
            // one page that StartDoc began.
            if (print_.PrintPage() == 0) out.NewPage();
        }
        PageContext page(out, print_, kind_, id, placed_, insFlg != 0, judged);
        const PageProc& own = procs_[static_cast<std::size_t>(id)];
        // A page with neither its own nor a built-in procedure is still counted and, for a whole
        // build, started, but left blank.
        if (own) {
            own(page);
        } else if (PageProc builtIn = BuiltInPageProc(id)) {
            builtIn(page);
        }
    }
    out.EndDoc();
}

std::unique_ptr<ChapterReport> MakeChapterReport(int workType) {
    return std::make_unique<ChapterReport>(ChapterOf(workType));
}

}  // namespace talvo::report
