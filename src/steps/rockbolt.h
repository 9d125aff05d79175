// The rules of the two rock-bolt steps (work type 3): the bolt bar chosen by
// stepping through the deformed-bar table, its nominal area and diameter as
// the steps show them, and the mark of an anchorage length its check does
// not pass.
#pragma once

#include <cstdint>
#include <string>

namespace talvo {

// ---- The bolt bar ----

// The bar one row up (+1) or down (-1) the deformed-bar table from `index`;
// at either end of the table, and for an index outside it, the index stays.
std::int16_t StepBarIndex(std::int16_t index, int step);

// What the bar box shows of row `index`: three blanks and the bar's name;
// empty for an index outside the table.
std::string BarBoxText(std::int16_t index);

// The nominal area of row `index` in mm² (the table holds cm²), written with
// more decimals the smaller it is, so that a small bar still shows four
// significant digits: "506.7", "71.33", "7.133", "0.7133". Empty for an index
// outside the table.
std::string BarAreaText(std::int16_t index);

// The nominal diameter of row `index` in mm as plain number text ("25.4");
// empty for an index outside the table.
std::string BarDiameterText(std::int16_t index);

// ---- Verdicts ----

// The verdict texts of the bolt's stresses, as the steel step shows the
// checks of the bolt steel (results/designchecks.h).
inline constexpr const char* kVerdictOk = "ok";
inline constexpr const char* kVerdictOut = "out";

// An entered anchorage length La marked short by both anchorage-length
// steps: wherever the design's anchorage check (`anchorageHolds`, the one the
// results line and the pages read) does not hold, whether La falls short of a
// bond length or the check could not be made at all (a bond length not
// worked out, an entry not given or refused). An empty La is not marked.
bool AnchorageLengthShort(const std::string& la, bool anchorageHolds);

}  // namespace talvo
