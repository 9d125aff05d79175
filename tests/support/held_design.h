// The design the program holds and its calculation flags, kept while a test
// works another design out in its place, and put back when it is done.
#pragma once

#include <array>
#include <cstdint>

#include "shell/design.h"
#include "shell/globals.h"

namespace talvo::test {

class HeldDesign {
public:
    HeldDesign()
        : design_(Design),
          changed_(DataChanged),
          flags_{RecalcKusabi, RecalcLoad, RecalcForce, RecalcAnchorBar, RecalcResult} {}
    ~HeldDesign() {
        Design = design_;
        DataChanged = changed_;
        RecalcKusabi = flags_[0];
        RecalcLoad = flags_[1];
        RecalcForce = flags_[2];
        RecalcAnchorBar = flags_[3];
        RecalcResult = flags_[4];
    }
    HeldDesign(const HeldDesign&) = delete;
    HeldDesign& operator=(const HeldDesign&) = delete;

private:
    DesignData design_;
    std::int16_t changed_;
    std::array<std::int16_t, 5> flags_;
};

}  // namespace talvo::test
