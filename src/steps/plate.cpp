/*
 * Serves the bearing and plate-thickness steps: each activation runs RunRockOnActivation first,
 * then CalcSiatu or CalcPrate. BearingMark and PlateWidthWarning turn verdicts into the texts
 * shown.
 */
#include "steps/plate.h"

#include "calc/anchorage.h"
#include "calc/recalc.h"
#include "shell/numtext.h"

namespace talvo {

void RunBearingOnActivation() {
    RunRockOnActivation();
    CalcSiatu();
}

BearingVerdict BearingMark(Verdict verdict) {
    switch (verdict) {
        case Verdict::Holds:
            return {"≦", "･･･ok", false};
        case Verdict::Fails:
            return {"＞", "･･･out", true};
        case Verdict::NotMade:
            break;
    }
    // NotMade reaches here: no sign, red, notMade set.
    return {"", "･･･", true, true};
}

PlateWidthFault JudgePlateWidth(const std::string& plateU, const std::string& boxOutD,
                                const std::string& frameB) {
    if (!HoldsNumber(plateU)) return PlateWidthFault::None;
    const double u = NumVal(plateU);
    // The box-out is tested first, so u = 200 with D = 250 and b = 150 reports UnderBoxOut, not
    // OverFrame.
    if (HoldsNumber(boxOutD) && NumVal(boxOutD) > u) return PlateWidthFault::UnderBoxOut;
    if (HoldsNumber(frameB) && NumVal(frameB) < u) return PlateWidthFault::OverFrame;
    return PlateWidthFault::None;
}

std::string PlateWidthWarning(PlateWidthFault fault) {
    switch (fault) {
        case PlateWidthFault::UnderBoxOut:
            return "アンカーの箱抜き径を下回っています。";
        case PlateWidthFault::OverFrame:
            return "のり枠の幅を超えています。";
        case PlateWidthFault::None:
            break;
    }
    return {};
}

void RunPlateOnActivation() {
    RunRockOnActivation();
    CalcPrate();
}

}  // namespace talvo
