/*
 * Implements the design-load step rules: the captions of the restraint modes and of the restraint
 * term, the ΔPr note, and the shown load values. It also handles the two choices, each of which
 * stores a change, marks the design changed and reruns RecalcRock.
 */
#include "steps/designload.h"

#include "calc/anchorload.h"
#include "calc/conditions.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"

namespace talvo {

std::string RestraintModeCaption(int mode) {
    switch (mode) {
        case 0:
            return "締め付け";
        case 1:
            return "引き止め";
        case 2:
            return "締め付け＋引き止め";
        default:
            return std::string();
    }
}

std::string RestraintTermCaption(const DesignData& d, DesignLoadKind kind) {
    // Only the character style of PFs differs between the two steps.
    const char* const planFs = kind == DesignLoadKind::RockBolt ? "･ＰＦs" : "･PFs";
    std::string term;
    if (RestraintTightens(d)) term = "sinβ･tanφ";
    if (RestraintHolds(d)) {
        // Both terms are joined by ＋ when the mode both tightens and holds.
        if (!term.empty()) term += "＋";
        term += std::string("cosβ") + (HoldOverPlanFs(d) ? planFs : "");
    }
    return term;
}

bool PlanFsOptionOpen(const DesignData& d) {
    return RestraintHolds(d);
}

std::string DeltaPrUnitNote(const std::string& deltaPrCalc) {
    if (NumVal(deltaPrCalc) >= 0) return "(kN/m)";
    // The value as the increase is kept, with one decimal; the display
    // writer's form of a negative number (a blank and two decimals) is not
    // the computed value's.
    return "<" + FormatPattern(deltaPrCalc, "0.0") + ">  (kN/m)";
}

std::string LoadValueText(const std::string& stored) {
    return FormatNum(stored, 6, 1);
}

bool ChooseRestraintMode(int mode) {
    // An unchanged mode returns before DataChanged is set, so reselecting it leaves the design
    // unmarked and skips RecalcRock.
    if (mode == Design.RestraintMode) return false;
    DataChanged = 1;
    Design.RestraintMode = static_cast<std::int16_t>(mode);
    RecalcRock();
    return true;
}

bool ChoosePlanFs(bool use) {
    const std::int16_t value = use ? 1 : 0;
    // The comparison is made on the stored 0 or 1, so re-ticking the current state changes
    // nothing.
    if (value == Design.UsePlanFs) return false;
    DataChanged = 1;
    Design.UsePlanFs = value;
    RecalcRock();
    return true;
}

}  // namespace talvo
