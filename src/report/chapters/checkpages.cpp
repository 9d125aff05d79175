// The member-check pages shared by the five chapters (maximum member forces,
// required rebar, stress checks, stirrups) and the main anchor bar check that
// closes the chapters without anchors.

#include <memory>
#include <string_view>

#include "calc/conditions.h"
#include "report/chapters/pageprocs.h"
#include "report/pages/anchors.h"
#include "report/pages/checks.h"
#include "results/designchecks.h"
#include "shell/design.h"

namespace talvo::report {

namespace {

// The design tops of the lower blocks, in twips.
constexpr int kDesignForcesTop = 3700;
constexpr int kRebarRatioTop = 4200;
constexpr int kCompressionTop = 3700;
constexpr int kCompressionTopArcTate = 3500;
constexpr int kShearTop = 5700;
constexpr int kBondTop = 7800;

constexpr int kTate = 0;
constexpr int kYoko = 1;

std::unique_ptr<LayoutForm> Form(const PageContext& p, std::string_view name,
                                 void (*fill)(LayoutForm&, const Judgement&)) {
    return FilledForm(p, name, fill);
}

std::unique_ptr<LayoutForm> Form(const PageContext& p, std::string_view name,
                                 void (*fill)(LayoutForm&, int, const Judgement&), int direction) {
    return FilledForm(p, name, [fill, direction](LayoutForm& form, const Judgement& judged) {
        fill(form, direction, judged);
    });
}

// The decision table, then one design pair for a shared section (always in
// the chapter with horizontal frames only) or a pair per frame.
void PrnMmtSdrHyou(PageContext& p) {
    // The decision table prints the spans as entered: nothing on it is judged.
    p.DrawFirst(FilledForm(p, "InsMmtSdrHyou",
                           [](LayoutForm& form, const Judgement&) { SetInsMmtSdrHyou(form); }));
    if (OneResultSet(Design)) {
        p.DrawAt(Form(p, "InsMmaxSmax", SetInsMmaxSmax), kDesignForcesTop);
    } else {
        p.DrawAt(Form(p, "InsMmaxSmax2", SetInsMmaxSmax2), kDesignForcesTop);
    }
}

// Required rebar, then the rebar ratio (its section heading follows the
// required rebar's, so that form is filled first).
// A set whose checks could not be made prints the reason alone
// (ResultSetNotWorkedOut), and its stress pages are left out.
void TekkinRyo(PageContext& p, int direction) {
    auto required = Form(p, "InsTekkinRyo", SetInsTekkinRyo, direction);
    if (ResultSetNotWorkedOut(p.Judged(), direction)) {
        p.DrawFirst(std::move(required));
        return;
    }
    auto ratio = Form(p, "InsTekkinHi", SetInsTekkinHi, direction);
    p.DrawFirst(std::move(required));
    p.DrawAt(std::move(ratio), kRebarRatioTop);
}

// Rebar tension, concrete compression, shear and bond on one page.
void OrkHippari(PageContext& p, int direction) {
    p.DrawFirst(Form(p, "InsOrkHippari", SetInsOrkHippari, direction));
    const bool arcTate = p.Chapter() == ChapterKind::Arc && direction == kTate;
    p.DrawAt(Form(p, "InsOrkAssyuku", SetInsOrkAssyuku, direction),
             arcTate ? kCompressionTopArcTate : kCompressionTop);
    if (Design.ShearStressMode != 0) {
        p.DrawAt(Form(p, "InsOrkSendanX", SetInsOrkSendanX, direction), kShearTop);
    } else {
        p.DrawAt(Form(p, "InsOrkSendan", SetInsOrkSendan, direction), kShearTop);
    }
    if (PrintRowNeedsStirrups(direction)) {
        p.DrawAt(Form(p, "InsOrkFutyakuStar", SetInsOrkFutyakuStar, direction), kBondTop);
    } else {
        p.DrawAt(Form(p, "InsOrkFutyaku", SetInsOrkFutyaku, direction), kBondTop);
    }
}

void OrkStarLap(PageContext& p, int direction) {
    p.DrawFirst(Form(p, "InsOrkStarLap", SetInsOrkStarLap, direction));
}

void PrnSyuAncBar(PageContext& p) {
    p.DrawFirst(Form(p, "InsSyuAncBar", SetInsSyuAncBar));
}

}  // namespace

PageProc CheckPageProc(PageId id) {
    switch (id) {
        case PageId::PrnMmtSdrHyou:
            return PrnMmtSdrHyou;
        case PageId::PrnTekkinRyoTate:
            return [](PageContext& p) { TekkinRyo(p, kTate); };
        case PageId::PrnTekkinRyoYoko:
            return [](PageContext& p) { TekkinRyo(p, kYoko); };
        case PageId::PrnOrkHippariTate:
            return [](PageContext& p) { OrkHippari(p, kTate); };
        case PageId::PrnOrkHippariYoko:
            return [](PageContext& p) { OrkHippari(p, kYoko); };
        case PageId::PrnOrkStarLapTate:
            return [](PageContext& p) { OrkStarLap(p, kTate); };
        case PageId::PrnOrkStarLapYoko:
            return [](PageContext& p) { OrkStarLap(p, kYoko); };
        case PageId::PrnSyuAncBar:
            return PrnSyuAncBar;
        default:
            return {};
    }
}

}  // namespace talvo::report
