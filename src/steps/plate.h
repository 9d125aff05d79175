// The rules of the anchor-plate steps of the ground anchors (work type 4):
// the mark of the bearing check under the plate, and the plate width held
// against the box-out and the beam. The bearing and thickness checks
// themselves are the design's checks (results/designchecks.h). The numbers themselves come from
// CalcSiatu and CalcPrate (calc/anchorage.h).
#pragma once

#include <string>

#include "calc/workedfrom.h"

namespace talvo {

// ---- Bearing pressure ----

// What the bearing step shows on activation: the anchor load brought up to
// date (RunRockOnActivation while RecalcLoad is raised), then the bearing
// check of the plate as stored (CalcSiatu).
void RunBearingOnActivation();

// The mark the bearing step shows after σb for the verdict of its check as
// the results judge it (results/designchecks.h): the relation sign and the
// mark after it; a tie passes. A check not made has no sign and is marked
// notMade, its mark in red: the step reads 算出不可 after the "･･･", as the
// pages print it.
struct BearingVerdict {
    std::string sign;      // "≦", "＞" or ""
    std::string mark;      // "･･･ok", "･･･out" or "･･･"
    bool out = false;      // the mark is red
    bool notMade = false;  // the check was not made: "･･･" is followed by 算出不可
};
BearingVerdict BearingMark(Verdict verdict);

// What is wrong with an entered plate width u: a plate narrower than the
// box-out D of the anchor head covers no concrete; one wider than the beam b
// under it overhangs the frame. An empty width, or a value that is missing,
// is not judged. A width equal to D or to b is no fault.
enum class PlateWidthFault { None, UnderBoxOut, OverFrame };
PlateWidthFault JudgePlateWidth(const std::string& plateU, const std::string& boxOutD,
                                const std::string& frameB);
// The warning of a fault; empty for None.
std::string PlateWidthWarning(PlateWidthFault fault);

// ---- Plate thickness ----

// What the plate-thickness step shows on activation: the anchor load brought
// up to date as in the bearing step, then the plate (CalcPrate).
void RunPlateOnActivation();

// The warning of a thickness that is short of the required one.
inline constexpr const char* kPlateTooThinWarning = "プレートの必要厚さを下回っています。";

}  // namespace talvo
