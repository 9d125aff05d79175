#include "steps/framelayout.h"

#include <cmath>
#include <utility>

#include "calc/conditions.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "steps/entrytable.h"

namespace talvo {

namespace {

// A length in whole millimetres, halves to the even neighbour.
long long EvenMillimetres(const std::string& metres) {
    return std::llrint(std::nearbyint(NumVal(metres) * 1000));
}

}  // namespace

std::string FrameTotal(const std::string& count, const std::string& span, const std::string& end1,
                       const std::string& end2) {
    return FormatPattern(NumVal(count) * NumVal(span) + NumVal(end1) + NumVal(end2), "0.000");
}

bool NoVerticalBeam(const DesignData& d) {
    return !SpansDown(d) && HoldsNumber(d.OverhangUpper) && HoldsNumber(d.OverhangLower) &&
           NumVal(d.TotalLengthY) == 0;
}

std::string SpanCountOfAnchors(const std::string& anchorCount, int direction) {
    if (!HoldsNumber(anchorCount)) return "";
    return FormatNum(NumStr(NumVal(anchorCount) - 1), direction == 0 ? 2 : 3, 0);
}

bool TooManyAnchors(const std::string& spanCount, const std::string& anchorCount) {
    return HoldsNumber(spanCount) && HoldsNumber(anchorCount) &&
           NumVal(anchorCount) > NumVal(spanCount) + 1;
}

bool PitchOffSpan(const std::string& span, const std::string& pitch) {
    if (!HoldsNumber(span) || !HoldsNumber(pitch)) return false;
    const long long spanMm = EvenMillimetres(span);
    return spanMm == 0 || EvenMillimetres(pitch) % spanMm != 0;
}

bool AnchorOverhangShort(const std::string& frameOverhang, const std::string& anchorOverhang) {
    return HoldsNumber(frameOverhang) && HoldsNumber(anchorOverhang) &&
           NumVal(anchorOverhang) < NumVal(frameOverhang);
}

bool FollowsGridRule(const LayoutDirection& dir) {
    auto same = [](const std::string& a, const std::string& b) { return SameValue(a, b); };
    const bool countsMeet = !HoldsNumber(dir.spanCount) || !HoldsNumber(dir.anchorCount) ||
                            NumVal(dir.anchorCount) == NumVal(dir.spanCount) + 1;
    return countsMeet && same(dir.pitch, dir.span) && same(dir.anchorOverhang1, dir.overhang1) &&
           same(dir.anchorOverhang2, dir.overhang2);
}

namespace {

// An anchor length that follows the frame length `frame`: its number, in
// the box's form ("－0" is "  0.000"), never a text. A frame length not given
// leaves the anchor length not given too: a number it held would be a
// length nobody entered for this layout, so it goes; a text without a number
// already gives none, and stays as the design holds it. An anchor length
// that holds the frame's number already follows it, in the text it has.
std::string FollowedLength(const DesignData& d, const std::string& frame,
                           const std::string& anchor) {
    if (HoldsNumber(frame)) return SameValue(anchor, frame) ? anchor : EntryForm(d, frame);
    return HoldsNumber(anchor) ? std::string() : anchor;
}

}  // namespace

std::array<GridFollower, 8> GridRuleValues(const DesignData& d) {
    const std::string countY = AnchorCountOfSpans(d.SpanCountY);
    // A single anchor down the slope has no pitch, whatever the span holds;
    // while the span count is not given, nobody knows whether there is one,
    // and the pitch stays as it is.
    const std::string pitchY = !HoldsNumber(countY)    ? d.PitchY
                               : SingleAnchorOnGrid(d) ? std::string()
                                                       : FollowedLength(d, d.SpanY, d.PitchY);
    return {{
        {&DesignData::AnchorCountY, countY},
        {&DesignData::AnchorCountX, AnchorCountOfSpans(d.SpanCountX)},
        {&DesignData::PitchY, pitchY},
        {&DesignData::PitchX, FollowedLength(d, d.SpanX, d.PitchX)},
        {&DesignData::AnchorOverhangUpper,
         FollowedLength(d, d.OverhangUpper, d.AnchorOverhangUpper)},
        {&DesignData::AnchorOverhangLower,
         FollowedLength(d, d.OverhangLower, d.AnchorOverhangLower)},
        {&DesignData::AnchorOverhangLeft, FollowedLength(d, d.OverhangLeft, d.AnchorOverhangLeft)},
        {&DesignData::AnchorOverhangRight,
         FollowedLength(d, d.OverhangRight, d.AnchorOverhangRight)},
    }};
}

bool ApplyGridRule(DesignData& d) {
    bool changed = false;
    // A value that already follows keeps its text: only another value is
    // written, so a design that keeps the rule is left as it stands.
    for (const GridFollower& f : GridRuleValues(d)) {
        std::string& anchor = d.*f.field;
        if (SameValue(anchor, f.value)) continue;
        DataChanged = 1;
        RecalcLoad = 1;
        RecalcForce = 1;
        anchor = f.value;
        changed = true;
    }
    return changed;
}

GridFollower FrameValueOfAnchor(const DesignData& d, std::string DesignData::*anchor) {
    using D = DesignData;
    if (anchor == &D::AnchorCountY) return {&D::SpanCountY, SpanCountOfAnchors(d.AnchorCountY, 0)};
    if (anchor == &D::AnchorCountX) return {&D::SpanCountX, SpanCountOfAnchors(d.AnchorCountX, 1)};
    // Each length of the anchors beside the frame length it equals.
    static constexpr std::pair<std::string D::*, std::string D::*> kLengths[] = {
        {&D::PitchY, &D::SpanY},
        {&D::PitchX, &D::SpanX},
        {&D::AnchorOverhangUpper, &D::OverhangUpper},
        {&D::AnchorOverhangLower, &D::OverhangLower},
        {&D::AnchorOverhangLeft, &D::OverhangLeft},
        {&D::AnchorOverhangRight, &D::OverhangRight},
    };
    for (const auto& [own, frame] : kLengths)
        if (anchor == own) return {frame, d.*own};
    return {nullptr, {}};
}

bool FollowAnchorValue(DesignData& d, std::string DesignData::*anchor) {
    const GridFollower f = FrameValueOfAnchor(d, anchor);
    if (f.field == nullptr) return false;
    std::string& frame = d.*f.field;
    if (SameValue(frame, f.value)) return false;
    frame = f.value;
    DataChanged = 1;
    RecalcLoad = 1;
    RecalcForce = 1;
    RecalcAnchorBar = 1;
    return true;
}

std::string WorkedTotal(const std::string& stored, const std::string& count,
                        const std::string& span, const std::string& end1, const std::string& end2) {
    // Every part the total reads must be given (the span only while there is
    // one): a part without a number is no 0, and a total worked out with it
    // would stand for a frame nobody entered.
    const bool spanRead = HasSpans(count);
    if (!HoldsNumber(count) || (spanRead && !HoldsNumber(span)) || !HoldsNumber(end1) ||
        !HoldsNumber(end2))
        return HoldsNumber(stored) ? std::string() : stored;
    const std::string total = FrameTotal(count, span, end1, end2);
    return SameValue(stored, total) ? stored : total;
}

std::string WorkedTotalY(const DesignData& d) {
    return WorkedTotal(d.TotalLengthY, d.SpanCountY, d.SpanY, d.OverhangUpper, d.OverhangLower);
}

std::string WorkedTotalX(const DesignData& d) {
    return WorkedTotal(d.TotalLengthX, d.SpanCountX, d.SpanX, d.OverhangLeft, d.OverhangRight);
}

}  // namespace talvo
