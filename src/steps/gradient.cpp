#include "steps/gradient.h"

#include <cmath>

#include "calc/conditions.h"
#include "shell/angles.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "steps/framelayout.h"

namespace talvo {

std::string SlopeAngleOfRatio(const std::string& ratio, double pi) {
    const double n = NumVal(ratio);
    return FormatNum(FormatPattern(Degrees(std::atan(1.0 / n), pi), "0.00"), 3, 2);
}

std::string SlopeRatioOfAngle(const std::string& angle, double pi) {
    const double theta = NumVal(angle);
    return FormatNum(FormatPattern(1.0 / std::tan(Radians(theta, pi)), "0.00"), 3, 2);
}

std::string SlopeHeight(const std::string& slopeLength, const std::string& angle) {
    const double l = NumVal(slopeLength);
    const double theta = NumVal(angle);
    return FormatNum(FormatPattern(l * std::sin(Radians(theta, Pi)), "0.000"), 3, 3);
}

std::string SlopeHeightOnActivation(const std::string& slopeLength, const std::string& ratio,
                                    const std::string& angle) {
    if (NumVal(slopeLength) == 0 || !HoldsNumber(ratio) || !HoldsNumber(angle)) return "";
    return SlopeHeight(slopeLength, angle);
}

namespace {

// The derived form as the results chain keeps it: the stored text while it
// holds the value derived from the entered form, or while it gives the
// entered form back (the entered form was derived from it, and a switch of
// the input mode and back is no entry: n = 7.56 shows θ0 = 7.54, and
// switching to the angle and back keeps 7.56 rather than the 7.55 that 7.54
// gives), else the derived text; none while the entered form holds no number
// (a stored text without one is none already and stays as it stands).
std::string Worked(const std::string& stored, const std::string& entered,
                   std::string (*derive)(const std::string&, double),
                   std::string (*giveBack)(const std::string&, double)) {
    if (!HoldsNumber(entered)) return HoldsNumber(stored) ? std::string() : stored;
    const std::string derived = derive(entered, Pi);
    if (SameValue(stored, derived)) return stored;
    if (HoldsNumber(stored) && NumVal(stored) > 0 && SameValue(entered, giveBack(stored, Pi)))
        return stored;
    return derived;
}

}  // namespace

std::string WorkedSlopeAngle(const DesignData& d) {
    if (!SlopeByRatio(d)) return d.SlopeAngle;
    return Worked(d.SlopeAngle, d.SlopeN, SlopeAngleOfRatio, SlopeRatioOfAngle);
}

std::string WorkedSlopeRatio(const DesignData& d) {
    if (SlopeByRatio(d)) return d.SlopeN;
    return Worked(d.SlopeN, d.SlopeAngle, SlopeRatioOfAngle, SlopeAngleOfRatio);
}

std::string WorkedSlopeHeight(const DesignData& d) {
    const std::string height =
        SlopeHeightOnActivation(WorkedTotalY(d), WorkedSlopeRatio(d), WorkedSlopeAngle(d));
    return SameValue(d.SlopeHeight, height) ? d.SlopeHeight : height;
}

bool UpdateSlopeForms() {
    DesignData& d = Design;
    std::string& derived = SlopeByRatio(d) ? d.SlopeAngle : d.SlopeN;
    const std::string worked = SlopeByRatio(d) ? WorkedSlopeAngle(d) : WorkedSlopeRatio(d);
    if (derived == worked) return false;
    derived = worked;
    return true;
}

void UpdateSlopeHeight() {
    Design.SlopeHeight = WorkedSlopeHeight(Design);
}

void GradientChanged(std::int16_t workType) {
    if (workType == 0) RecalcKusabi = 1;
}

}  // namespace talvo
