#include "steps/following.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/conditions.h"
#include "calc/workedfrom.h"
#include "calc/yoko.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/storedfields.h"
#include "steps/entrytable.h"
#include "steps/framelayout.h"
#include "steps/gradient.h"
#include "steps/loadsharing.h"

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

using D = DesignData;

// The name of the value the design stores at `at` when it follows from the
// entries: the name its calculation gives it (calc/workedfrom.h), or for an
// entry that follows another (the derived one of n and θ0, the anchor layout
// under "全格子点に配置") the name its step gives it; empty for any other
// value (a result, which is worked out anew whenever it is shown).
std::string FollowerName(const D& d, const std::string* at) {
    if (std::string name = WrittenValueName(d, at); !name.empty()) return name;
    for (const ChainEntry& c : ChainEntries(d))
        if (&c.entry->Value(d) == at) return c.entry->name;
    return std::string();
}

// The choices a pass may make anew, as the step that offers them names them.
// No other choice follows from the entries.
struct WorkedChoice {
    const char* field;
    const char* name;
};
constexpr WorkedChoice kWorkedChoices[] = {
    {"TateShareMode", "1本あたりの荷重を分担する縦枠長さ"},
};

const char* WorkedChoiceName(const StoredName& n) {
    for (const WorkedChoice& c : kWorkedChoices)
        if (std::string_view(c.field) == n.field) return c.name;
    return nullptr;
}

struct CollectTexts {
    std::vector<std::string> texts;
    void Int(std::int16_t value, int, int, const StoredName& n) {
        if (WorkedChoiceName(n)) texts.push_back(std::to_string(value));
    }
    void Text(const std::string& text, const StoredName&) { texts.push_back(text); }
};

struct CompareTexts {
    const std::vector<std::string>& before;
    const D& d;
    std::size_t at = 0;
    std::vector<std::string> changed;

    void Int(std::int16_t value, int, int, const StoredName& n) {
        const char* name = WorkedChoiceName(n);
        if (!name || at >= before.size()) return;
        if (before[at++] != std::to_string(value)) changed.push_back(name);
    }
    void Text(const std::string& text, const StoredName&) {
        if (at >= before.size()) return;
        const std::string& old = before[at++];
        if (text == old || SameValue(text, old)) return;
        const std::string name = FollowerName(d, &text);
        if (!name.empty()) changed.push_back(name);
    }
};

}  // namespace

std::vector<std::string> StoredTexts(const DesignData& d) {
    CollectTexts c;
    VisitStored(d, c);
    return std::move(c.texts);
}

std::vector<std::string> WorkedAnew(const std::vector<std::string>& before, const DesignData& d) {
    CompareTexts c{before, d, 0, {}};
    VisitStored(d, c);
    return std::move(c.changed);
}

void WorkOutFollowingValues() {
    DesignData& d = Design;
    if (GridRuleApplies(d)) ApplyGridRule(d);
    // One anchor down the slope keeps no pitch to another: its share down
    // the slope is the whole length. A file, or a count typed on another
    // step, may still hold the pitch; every road takes the same design.
    if (AnchoredFrame(d) && ShareOverPitch(d.TateShareMode) && SingleAnchor(d.AnchorCountY)) {
        d.TateShareMode = 0;
        DataChanged = 1;
        RecalcLoad = 1;
        RecalcResult = 1;
    }
    StoreTotal(d.TotalLengthY, WorkedTotalY(d));
    StoreTotal(d.TotalLengthX, WorkedTotalX(d));
    if (UpdateSlopeForms()) {
        FrameChanged();
        GradientChanged(d.WorkType);
    }
    UpdateSlopeHeight();
    // The share of the snow depth follows from the gradient alone. The
    // weight calculations take it on their way, but stop before the snow
    // when another of their entries is not given, and would leave the class
    // of an earlier state of the design (or of none, in a design just read)
    // for the pages to print.
    std::int16_t snowClass = d.SnowClass;
    SnowDepthPercent(NumVal(d.SlopeN), snowClass);
    d.SnowClass = snowClass;
}

}  // namespace talvo
