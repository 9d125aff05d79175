#include "steps/following.h"

#include <string>

#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "steps/framelayout.h"
#include "steps/gradient.h"

namespace talvo {

namespace {

// What a changed entry of the frame or of the gradient raises.
void FrameChanged() {
    DataChanged = 1;
    RecalcLoad = 1;
    RecalcForce = 1;
    RecalcAnchorBar = 1;
}

void StoreTotal(std::string& total, const std::string& worked) {
    if (total == worked) return;
    const bool another = !SameValue(total, worked);
    total = worked;
    if (another) FrameChanged();
}

}  // namespace

void WorkOutFollowingValues() {
    DesignData& d = Design;
    if ((d.WorkType == 3 || d.WorkType == 4) && d.AllGridPoints == 1) ApplyGridRule(d);
    StoreTotal(d.TotalLengthY, WorkedTotalY(d));
    StoreTotal(d.TotalLengthX, WorkedTotalX(d));
    if (UpdateSlopeForms()) {
        FrameChanged();
        GradientChanged(d.WorkType);
    }
    UpdateSlopeHeight();
}

}  // namespace talvo
