// The values that follow from the entries, worked out again by the results
// chain on every road: a fresh open, the results window and the report
// hook alike, before any calculation reads them.
#pragma once

namespace talvo {

// Brings every value that follows from the entries into line with them, in
// the design (Design): under "全格子点に配置" the anchor layout from the
// frame (ApplyGridRule), the frame totals L_y and L_x (WorkedTotalY/X), the
// derived one of n and θ0 (UpdateSlopeForms) and the slope height
// (UpdateSlopeHeight). A value is rewritten only when it is another value
// (SameValue), so a design already in line keeps every text it holds. A
// changed value counts as a changed entry of its step: DataChanged and the
// recalculation flags that entry raises go up, so the calculations after
// this read it.
void WorkOutFollowingValues();

}  // namespace talvo
