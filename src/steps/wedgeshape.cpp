/*
 * Clamps a stored input pattern to 0 to 4 and picks its entered pair of wedge values, and tests
 * two wedge marks, each raised only when both texts hold a number.
 */
#include "steps/wedgeshape.h"

#include "shell/numtext.h"
#include "steps/inputtext.h"

namespace talvo {

int WedgePattern(int mode) {
    return mode >= 0 && mode <= 4 ? mode : 0;
}

std::array<WedgeValue, 2> EnteredPair(int pattern) {
    return kWedgeEntered[static_cast<std::size_t>(WedgePattern(pattern))];
}

bool WedgeLongerThanSlope(const std::string& l1, const std::string& slopeLength) {
    return HoldsNumber(l1) && HoldsNumber(slopeLength) && NumVal(l1) > NumVal(slopeLength);
}

bool SlipNotFlatterThanSlope(const std::string& alpha, const std::string& slopeAngle) {
    return HoldsNumber(alpha) && HoldsNumber(slopeAngle) && NumVal(alpha) >= NumVal(slopeAngle);
}

}  // namespace talvo
