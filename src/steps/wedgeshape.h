// The rules of the wedge failure step: which pair of the four wedge values
// each input pattern enters (CalcKusabiKeijyou derives the other two), and
// the marks of a failure longer than the slope or a slip plane not flatter
// than it.
#pragma once

#include <array>
#include <string>

#include "calc/conditions.h"

namespace talvo {

// A stored pattern outside 0 to 4 (only a damaged file holds one) is the first.
int WedgePattern(int mode);
// The pair the pattern enters (kWedgeEntered; the values it derives are
// WedgeDerived), a pattern outside 0 to 4 taken as the first.
std::array<WedgeValue, 2> EnteredPair(int pattern);

// The failure is longer than the slope: L1 > L, both entered.
bool WedgeLongerThanSlope(const std::string& l1, const std::string& slopeLength);
// The slip plane is not flatter than the slope: α >= θ0, both entered.
bool SlipNotFlatterThanSlope(const std::string& alpha, const std::string& slopeAngle);

}  // namespace talvo
