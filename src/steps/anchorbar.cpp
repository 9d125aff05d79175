/*
 * Implements the anchor-bar step. It names and sizes the chosen bar from the deformed-bar table
 * and steps the chosen index through that table. It reruns τs through CalcAncBarTauS when the bar
 * changes, or on activation while RecalcAnchorBar is raised. It also maps a verdict to its mark
 * and a missing τs to its reason.
 */
#include "steps/anchorbar.h"

#include <algorithm>
#include <array>

#include "calc/anchorage.h"
#include "calc/recalc.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/tables.h"

namespace talvo {

namespace {

// The last valid row of RebarSpecTable, taken from its std::array size so that it follows the
// table.
constexpr int kLastBar = static_cast<int>(std::tuple_size_v<decltype(RebarSpecTable)>) - 1;

bool InTable(int index) {
    return index >= 0 && index <= kLastBar;
}

}  // namespace

std::string AnchorBarName(int index) {
    if (!InTable(index)) return {};
    return "   " + RebarSpecTable[static_cast<std::size_t>(index)].Name;
}

std::string AnchorBarArea(int index) {
    if (!InTable(index)) return {};
    // cm² → mm², as a decimal text, so that an area on a step of the
    // decimals (1.0 cm² = 100 mm²) is not put below it by binary noise.
    const std::string as = NumStr(RebarSpecTable[static_cast<std::size_t>(index)].Area * 100.0);
    const double value = NumVal(as);
    // For example, 1.27 cm² becomes 127 mm² and shows one decimal, while 0.5 cm² becomes 50 mm²
    // and shows two.
    const int decimals = value >= 100 ? 1 : value >= 10 ? 2 : value >= 1 ? 3 : 4;
    return FormatNum(as, 5, decimals);
}

std::string ShownTauS(const std::string& tauS) {
    return FormatNum(tauS, 5, 1);
}

void UpdateAncBarTauS() {
    CalcAncBarTauS();
}

void RunAnchorBarOnActivation() {
    RunForceOnActivation();
    if (RecalcAnchorBar == 1) {
        CalcAncBarTauS();
        RecalcAnchorBar = 0;
    }
}

bool StepAnchorBar(int step) {
    // A stored index outside the table is pinned first. Because next is compared with the raw
    // stored value, an index of 20 stepped +1 still stores 11 and returns true.
    const int current = std::clamp<int>(Design.AncBarIndex, 0, kLastBar);
    const int next = std::clamp(current + step, 0, kLastBar);
    if (next == Design.AncBarIndex) return false;
    Design.AncBarIndex = static_cast<std::int16_t>(next);
    DataChanged = 1;
    UpdateAncBarTauS();
    return true;
}

AnchorBarVerdict AnchorBarMark(Verdict verdict) {
    if (verdict == Verdict::Holds) return {"ok", false};
    if (verdict == Verdict::Fails) return {"out", true};
    return {};
}

std::string AnchorBarTauSMissing(bool loadNotWorkedOut) {
    // The checks run in the order Q, bar area, Fs, and the first missing one is reported.
    if (!HoldsNumber(Design.YokoQ)) return loadNotWorkedOut ? std::string() : kNoLoadQ;
    const int index = Design.AncBarIndex;
    if (!InTable(index) || !(RebarSpecTable[static_cast<std::size_t>(index)].Area > 0))
        return kNoBarArea;
    if (!HoldsNumber(Design.AncBarFs)) return kNoFs;
    return {};
}

}  // namespace talvo
