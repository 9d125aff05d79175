// The design pages of the anchored chapters: the ground anchor's tendon and
// lengths, the rock bolt's steel and lengths, and the ground anchor's
// bearing-pressure and plate pages.

#include <string>

#include "report/chapters/pageprocs.h"
#include "report/pages/anchordesign.h"
#include "results/requiredentries.h"
#include "shell/design.h"
#include "shell/numtext.h"

namespace talvo::report {

namespace {

// Design tops of the lower blocks, twips.
constexpr int kAnchorLengthTop = 5700;
constexpr int kTotalBelowBondLengths = 10100;
constexpr int kTotalBelowRule = 10400;
constexpr int kRockTotalTop = 9000;
constexpr double kMinimumAnchorage = 3.0;  // m

// The total length is printed when both lengths it adds are there, and
// also while it is not worked out because one of them is not given or out
// of its range: the paragraph then shows them as they stand and says that
// the total could not be worked out, rather than leave it out unsaid.
bool TotalLengthPrinted(const Judgement& judged, const std::string& la, const std::string& lf,
                        const std::string& total) {
    return (NumVal(la) != 0 && NumVal(lf) != 0) || judged.NotWorkedOut(total);
}

// Tendon, then the anchorage length from the bond lengths or, when both are
// short and the anchorage length keeps to the 3 m rule, by that rule; then
// the total length when both free and anchorage length are given.
void PrnAnchorKouzai(PageContext& page) {
    const DesignData& d = Design;
    page.DrawFirst(FilledForm(page, "InsAnchorKouzai", SetInsAnchorKouzai));
    int totalTop = kTotalBelowBondLengths;
    if (NumVal(d.BondLa1Up) >= kMinimumAnchorage || NumVal(d.BondLa2Up) >= kMinimumAnchorage ||
        NumVal(d.AnchorLa) < kMinimumAnchorage) {
        page.DrawAt(FilledForm(page, "InsAnchorTyou", SetInsAnchorTyou), kAnchorLengthTop);
    } else {
        page.DrawAt(FilledForm(page, "InsAnchorTeityaku", SetInsAnchorTeityaku), kAnchorLengthTop);
        totalTop = kTotalBelowRule;
    }
    if (TotalLengthPrinted(page.Judged(), d.AnchorLa, d.AnchorLf, d.AnchorLength)) {
        page.DrawAt(FilledForm(page, "InsAnchorNagasa", SetInsAnchorNagasa), totalTop);
    }
}

void PrnRockTyou(PageContext& page) {
    const DesignData& d = Design;
    page.DrawFirst(FilledForm(page, "InsRockTyou", SetInsRockTyou));
    if (TotalLengthPrinted(page.Judged(), d.RockLa, d.RockLf, d.RockLength)) {
        page.DrawAt(FilledForm(page, "InsRockNagasa", SetInsRockNagasa), kRockTotalTop);
    }
}

void PrnSiatu(PageContext& page) {
    page.DrawFirst(FilledForm(page, "InsSiatu", SetInsSiatu));
}

void PrnPrate(PageContext& page) {
    page.DrawFirst(FilledForm(page, "InsPrate", SetInsPrate));
}

}  // namespace

PageProc AnchorDesignPageProc(PageId id) {
    switch (id) {
        case PageId::PrnAnchorKouzai:
            return PrnAnchorKouzai;
        case PageId::PrnRockTyou:
            return PrnRockTyou;
        case PageId::PrnSiatu:
            return PrnSiatu;
        case PageId::PrnPrate:
            return PrnPrate;
        default:
            return {};
    }
}

}  // namespace talvo::report
