/*
 * Reads a metre text as rounded thousandths, clamped before llround.
 */
#include "steps/inputtext.h"

#include <algorithm>
#include <cmath>

#include "shell/numtext.h"

namespace talvo {

long long Thousandths(const std::string& metres) {
    return std::llround(std::clamp(NumVal(metres) * 1000.0, -1e15, 1e15));
}

}  // namespace talvo
