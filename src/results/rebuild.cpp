#include "results/rebuild.h"

#include <cstddef>
#include <string>

#include "calc/rebar.h"
#include "calc/recalc.h"
#include "results/fitting.h"
#include "results/requiredentries.h"
#include "results/resulttable.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "steps/following.h"

namespace talvo {

namespace {

// The count of a row whose bars are not fitted yet.
const std::string kNoBars = "0";

void FitSet(const Judgement& judged, int set) {
    for (int i = 0; i < kRowsPerSet; ++i) Sikikekkacolor(judged, set, kRowsPerSet * set + i);
}

// The chain of calculations, on entries that stand, judged once for it.
void WorkOutChain(const Judgement& judged) {
    RunResultsRecalculation();
    // The calculations read an entry not given as 0; what they wrote from
    // it is no result and is not kept.
    ClearValuesNotWorkedOut(judged);
}

}  // namespace

bool RunResultsActivation(Judgement& judged) {
    // Every value that follows from the entries is worked out again first:
    // the steps only show them, and a file may hold values of another frame.
    WorkOutFollowingValues();
    // The entries stand from here on: judged once for the chain, the rebuild
    // and the caller (again only where they changed since the caller's
    // judgement was made). Nothing below changes an entry or an option.
    JudgeAgain(judged, Design);
    WorkOutChain(judged);
    if (RecalcResult != 1) return false;
    RebuildResults(judged);
    return true;
}

void WorkOutDesign() {
    WorkOutFollowingValues();
    WorkOutChain(JudgeDesign(Design));
}

void RebuildResults(const Judgement& judged) {
    DesignData& d = Design;
    d.KekkaPrintRow = {0, 0};
    d.RequiredAs = {0, 0};
    for (std::size_t k = 0; k < 12; ++k) {
        d.KekkaBarCount[k] = kNoBars;
        d.KekkaAs[k].clear();
        d.KekkaSigmaS[k].clear();
        d.KekkaSigmaC[k].clear();
        d.KekkaTauC[k].clear();
        d.KekkaTauO[k].clear();
        d.KekkaStirrupBar[k] = 99;
        d.KekkaStirrupCount[k].clear();
        d.KekkaStirrupPitch[k].clear();
        d.KekkaStirrupPitchReq[k].clear();
        d.TateBarFit[k] = 0;
        d.YokoBarFit[k] = 0;
        for (std::size_t s = 0; s < 2; ++s) {
            d.KekkaP[s][k].clear();
            d.KekkaK[s][k].clear();
            d.KekkaJ[s][k].clear();
            d.KekkaM[s][k].clear();
        }
        d.KekkaSc[k].clear();
        d.KekkaSs[k].clear();
    }
    d.DesignMmax.clear();
    d.DesignSmax.clear();
    d.DesignAsReq = 0;
    for (auto& set : ResultColor)
        for (auto& column : set) column.fill(0);
    // A row's stirrup pages follow its own check, never one of a row or a
    // design before this rebuild.
    for (auto& set : StirrupNeeded) set.fill(false);

    const bool single = SingleSetMode();
    if (single) {
        d.KekkaTab = 1;
        PickDesignMoment();
        // The common forces are the larger of both frames': one frame's
        // forces not worked out leave them unworked too.
        ClearValuesNotWorkedOut(judged);
        if (!HoldsNumber(d.DesignMmax)) d.DesignAsReq = 0;
    } else {
        d.KekkaTab = 0;
        d.RequiredAs[0] = NumVal(CalcHituyouAs(0));
        CalcSyutekkinTate();
    }
    d.RequiredAs[1] = NumVal(CalcHituyouAs(1));
    CalcSyutekkinYoko();

    const int shown = d.KekkaTab;
    if (!single) FitSet(judged, 1 - shown);
    FitSet(judged, shown);
    RecalcResult = 0;
}

void RedisplayResults(const Judgement& judged) {
    const int shown = Design.KekkaTab == 1 ? 1 : 0;
    const int other = 1 - shown;
    FitSet(judged, other);
    FitSet(judged, shown);
    const int printRow = Design.KekkaPrintRow[static_cast<std::size_t>(other)];
    if (printRow >= 1 && printRow <= kRowsPerSet)
        chgkekkacolor(judged, other, kRowsPerSet * other + printRow - 1);
}

}  // namespace talvo
