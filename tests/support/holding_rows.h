// Result rows that hold every check of a row, for tests of what else the
// question before printing and the pages decide.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shell/design.h"
#include "shell/globals.h"
#include "shell/tables.h"

namespace talvo::test {

// The print rows chosen (Design.KekkaPrintRow) hold every check of a result
// row: one bar of a size that fits across the frame (the fit of its size is
// raised to 1 where none fitted), an area above any required one, no stress
// at all and no stirrups, in plain colours.
inline void GiveHoldingPrintRows() {
    DesignData& d = Design;
    ResultColor = {};
    for (std::size_t set = 0; set < 2; ++set) {
        const int printRow = d.KekkaPrintRow[set];
        if (printRow < 1 || printRow > 6) continue;
        const std::size_t k = 6 * set + static_cast<std::size_t>(printRow - 1);
        auto& fit = set == 0 ? d.TateBarFit : d.YokoBarFit;
        if (d.KekkaBar[k] < 0 || d.KekkaBar[k] > 11) d.KekkaBar[k] = 0;
        std::int16_t& bars = fit[static_cast<std::size_t>(d.KekkaBar[k])];
        if (bars < 1) bars = 1;
        d.KekkaBarCount[k] = "1";
        d.KekkaAs[k] = "99999.9";
        d.KekkaSigmaS[k] = "0.0";
        d.KekkaSigmaC[k] = "0.00";
        d.KekkaTauC[k] = "0.000";
        d.KekkaTauO[k] = "0.00";
        d.KekkaStirrupBar[k] = 99;
        d.KekkaStirrupCount[k].clear();
        d.KekkaStirrupPitch[k].clear();
        d.KekkaStirrupPitchReq[k].clear();
    }
}

}  // namespace talvo::test
