#include "steps/following.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/storedfields.h"
#include "steps/entrytable.h"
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

using D = DesignData;

// A value the program works out of the entries and the file stores, with
// the name the pages give it.
struct Follower {
    const std::string& (*field)(const D&);
    std::string (*name)(const D&);
};

template <std::string D::*Field>
const std::string& Of(const D& d) {
    return d.*Field;
}
template <std::array<std::string, 5> D::*Field>
const std::string& OfWorkType(const D& d) {
    static const std::string none;
    return d.WorkType >= 0 && d.WorkType < 5 ? (d.*Field)[static_cast<std::size_t>(d.WorkType)]
                                             : none;
}
template <const char* Name>
std::string Named(const D&) {
    return Name;
}

constexpr char kLy[] = "Ｌy";
constexpr char kLx[] = "Ｌx";
constexpr char kSlopeHeight[] = "のり高";
constexpr char kWedgeL1[] = "Ｌ1";
constexpr char kWedgeL2[] = "Ｌ2";
constexpr char kWedgeH[] = "Ｈ";
constexpr char kWedgeAlpha[] = "α";
constexpr char kSpacing[] = "水平間隔";
constexpr char kTateX[] = "x（縦枠）";
constexpr char kYokoX[] = "x（横枠）";

// The allowable loads of the tendon as the pages name them: the factor of
// its kind before the load ("0.60Tus").
std::size_t TendonKind(const D& d) {
    return d.AnchorKind >= 0 && d.AnchorKind <= 2 ? static_cast<std::size_t>(d.AnchorKind) : 0;
}
std::string TusAllowName(const D& d) {
    return TrimBlanks(d.TusCoef[TendonKind(d)]) + "Tus";
}
std::string TysAllowName(const D& d) {
    return TrimBlanks(d.TysCoef[TendonKind(d)]) + "Tys";
}

const Follower kFollowers[] = {
    {Of<&D::TotalLengthY>, Named<kLy>},
    {Of<&D::TotalLengthX>, Named<kLx>},
    {Of<&D::SlopeHeight>, Named<kSlopeHeight>},
    {Of<&D::KusabiL1>, Named<kWedgeL1>},
    {Of<&D::KusabiL2>, Named<kWedgeL2>},
    {Of<&D::KusabiH>, Named<kWedgeH>},
    {Of<&D::KusabiAlpha>, Named<kWedgeAlpha>},
    {Of<&D::HorizSpacing>, Named<kSpacing>},
    {OfWorkType<&D::TateShearX>, Named<kTateX>},
    {OfWorkType<&D::YokoShearX>, Named<kYokoX>},
    {Of<&D::TusAllow>, TusAllowName},
    {Of<&D::TysAllow>, TysAllowName},
};

// The name of the value the design stores at `at` when it follows from the
// entries: the pages' name, or for an entry that follows another (the
// derived one of n and θ0, the anchor layout under "全格子点に配置") the
// name its step gives it; empty for any other value (a result, which is
// worked out anew whenever it is shown).
std::string FollowerName(const D& d, const std::string* at) {
    for (const Follower& f : kFollowers)
        if (&f.field(d) == at) return f.name(d);
    for (const ChainEntry& c : ChainEntries(d))
        if (&c.entry->Value(d) == at) return c.entry->name;
    return std::string();
}

struct CollectTexts {
    std::vector<std::string> texts;
    void Int(std::int16_t, int, int, const StoredName&) {}
    void Text(const std::string& text, const StoredName&) { texts.push_back(text); }
};

struct CompareTexts {
    const std::vector<std::string>& before;
    const D& d;
    std::size_t at = 0;
    std::vector<std::string> changed;

    void Int(std::int16_t, int, int, const StoredName&) {}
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
