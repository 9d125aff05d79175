// The values that follow from the entries, worked out again by the results
// chain on every road: a fresh open, the results window and the report
// hook alike, before any calculation reads them.
#pragma once

#include <string>
#include <vector>

#include "shell/design.h"

namespace talvo {

// Brings every value that follows from the entries into line with them, in
// the design (Design): under "全格子点に配置" the anchor layout from the
// frame (ApplyGridRule), with one bolt or anchor down the slope its share
// by the total length in place of the pitch (SingleAnchor), the frame totals L_y and L_x
// (WorkedTotalY/X), the derived one of n and θ0 (UpdateSlopeForms) and the slope height
// (UpdateSlopeHeight), and the snow class the gradient takes
// (SnowClass, which the file does not keep). A value is rewritten only when it is another value
// (SameValue), so a design already in line keeps every text it holds. A
// changed value counts as a changed entry of its step: DataChanged and the
// recalculation flags that entry raises go up, so the calculations after
// this read it.
void WorkOutFollowingValues();

// The texts a design file stores of a design, and the choices a pass may
// make anew (the sharing down the slope of a single anchor row), in the order
// of the file: what a pass that works values out is compared with afterwards.
std::vector<std::string> StoredTexts(const DesignData& d);

// After a pass that worked values out of `d`, whose stored texts were
// `before` (StoredTexts): the names, as the pages and the results line name
// them, of the values that follow from the entries and now hold another
// value, and of the choices made anew as their step names them, in the order
// of the file. Each of them is written only as another
// value (a text of the same number stays as the file held it), so a design
// already in line names none.
std::vector<std::string> WorkedAnew(const std::vector<std::string>& before, const DesignData& d);

}  // namespace talvo
