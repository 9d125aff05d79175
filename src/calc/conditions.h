// The conditions the calculations of the design's chain branch on, each
// stated once. The calculation takes its branch by the condition, and the
// account of what it reads (calc/workedfrom.h) lists the reads of the branch
// the same condition chooses; the step that shows the branch's values and the
// page that prints its formula ask the same condition. A change of a branch
// is made here, for all of them. A check box or option that shows its own
// field is no branch and reads the field.
//
// The predicates by the fields they read:
//   SpanCountY, SpanY, OverhangUpper  HasSpans, SpansDown, YokoStripLength,
//                                     FlatYokoStrip
//   SpanCountX                        SpansAcross, SpanPartReadsOverhangs
//   AnchorCountX, AnchorCountY        SingleAnchor, AnchorsSpan,
//                                     SpansBetweenAnchors, AnchorCountOfSpans,
//                                     SingleAnchorOnGrid
//   WorkType                          RockBolts, GroundAnchors, AnchoredFrame,
//                                     HorizontalBeamsOnly
//   AllGridPoints, Staggered          GridRuleApplies, StaggeredLayout
//   KusabiInputMode                   WedgeDerived
//   UseInfill, UseSnow                InfillConsidered, SnowConsidered
//   SectionHx, SectionHy              VerticalBeamTaller
//   SlopeInputMode                    SlopeByRatio
//   FrictionInputMode                 FrictionAsTanPhi
//   RestraintMode, UsePlanFs          RestraintTightens, RestraintHolds,
//                                     HoldOverPlanFs
//   PtDirect                          PtEntered
//   TateShareMode, YokoShareMode      ShareOverWholeLength, ShareOverPitch
//   ToubunpuMode                      ShareLessCrossing
//   ShearXMode                        ShearXEntered, ShearXAtSupport,
//                                     ShearXWithOwnHeight
//   SameSection                       SectionShared, OneResultSet,
//                                     FramesShareSection,
//                                     SetOnHorizontalSection
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/calcfield.h"
#include "shell/design.h"
#include "shell/numtext.h"

namespace talvo {

// ---- The layout of the frame and the anchors ----

// Whether a direction of the frame has spans by its count of spans: a count
// of 0 leaves none, and a count not given may still have them.
inline bool HasSpans(const std::string& spanCount) {
    return !HoldsNumber(spanCount) || NumVal(spanCount) != 0;
}
// The span down the slope: with none, the overhangs make the whole vertical
// beam and the upper overhang is the strip of the horizontal beams.
inline bool SpansDown(const DesignData& d) {
    return HasSpans(d.SpanCountY);
}

// The length down the slope of the strip one horizontal beam carries: one
// vertical span, or the upper overhang where there is none.
inline const std::string& YokoStripLength(const DesignData& d) {
    return SpansDown(d) ? d.SpanY : d.OverhangUpper;
}
// A strip of no height (or of none given) carries no snow, whatever its
// depth and weight.
inline bool FlatYokoStrip(const DesignData& d) {
    return NumVal(YokoStripLength(d)) == 0;
}

// A single anchor in a direction: it has no pitch to another, and shares its
// load down the slope over the whole length.
inline bool SingleAnchor(const std::string& anchorCount) {
    return NumVal(anchorCount) == 1;
}

// Under the grid rule, n spans give n + 1 anchors ("  5"); a count not given
// gives none ("").
inline std::string AnchorCountOfSpans(const std::string& spanCount) {
    if (!HoldsNumber(spanCount)) return "";
    return FormatNum(NumStr(NumVal(spanCount) + 1), 3, 0);
}
// A single anchor down the slope under the grid rule: the frame's spans down
// it leave one.
inline bool SingleAnchorOnGrid(const DesignData& d) {
    return SingleAnchor(AnchorCountOfSpans(d.SpanCountY));
}

// The anchors of a direction span the beam between them: more than one.
inline bool AnchorsSpan(const std::string& anchorCount) {
    return NumVal(anchorCount) > 1;
}

// The spans the coefficient formulas of a span part take: the spans across of
// the horizontal beam of a frame without anchors (halves away from zero) ...
inline std::int16_t SpansAcross(const DesignData& d) {
    return calcfield::WholeCount(d.SpanCountX);
}
// ... and those between the anchors of a direction that has them spanning
// (the count less one, halves to even).
inline std::int16_t SpansBetweenAnchors(const std::string& anchorCount) {
    return calcfield::Int16HalvesEven(NumVal(anchorCount) - 1);
}
// The span part of a single span reads the overhangs beyond its ends, which
// lower the moment within it.
inline bool SpanPartReadsOverhangs(int spans) {
    return spans == 1;
}

// The frames held by anchors: by rock bolts (work type 3) or by ground
// anchors (4).
inline bool RockBolts(const DesignData& d) {
    return d.WorkType == 3;
}
inline bool GroundAnchors(const DesignData& d) {
    return d.WorkType == 4;
}
inline bool AnchoredFrame(const DesignData& d) {
    return RockBolts(d) || GroundAnchors(d);
}
// Under "全格子点に配置" the anchor layout follows the frame's.
inline bool GridRuleApplies(const DesignData& d) {
    return AnchoredFrame(d) && d.AllGridPoints == 1;
}
// The anchors staggered to half the pitch across, where the pitches allow it.
inline bool StaggeredLayout(const DesignData& d) {
    return d.Staggered == 1;
}

// ---- The wedge of the failure ----

// The values that describe the wedge: L1 along the slope face, L2 behind
// the shoulder, its height H and the slip plane's angle α.
enum class WedgeValue { L1, L2, H, Alpha };
// The pair each input pattern 0 to 4 enters, in the order of its caption: L1
// and L2, L1 and α, H and L2, H and α, α and L2. The wedge's calculation
// derives the other two from them and the slope.
inline constexpr std::array<std::array<WedgeValue, 2>, 5> kWedgeEntered = {{
    {WedgeValue::L1, WedgeValue::L2},
    {WedgeValue::L1, WedgeValue::Alpha},
    {WedgeValue::H, WedgeValue::L2},
    {WedgeValue::H, WedgeValue::Alpha},
    {WedgeValue::Alpha, WedgeValue::L2},
}};
// Whether the pattern derives the value; a pattern outside 0 to 4 derives none.
inline bool WedgeDerived(int pattern, WedgeValue value) {
    if (pattern < 0 || pattern > 4) return false;
    const auto& pair = kWedgeEntered[static_cast<std::size_t>(pattern)];
    return value != pair[0] && value != pair[1];
}

// ---- The weights ----

inline bool InfillConsidered(const DesignData& d) {
    return d.UseInfill == 1;
}
inline bool SnowConsidered(const DesignData& d) {
    return d.UseSnow == 1;
}
// The taller beam runs through the crossings and carries their blocks; on a
// tie, the vertical one. The heights are compared in whole millimetres.
inline bool VerticalBeamTaller(const DesignData& d) {
    return calcfield::Whole(NumVal(d.SectionHy)) >= calcfield::Whole(NumVal(d.SectionHx));
}

// ---- The slope and the ground ----

// The gradient entered as its ratio n (1 : n); otherwise as its angle.
inline bool SlopeByRatio(const DesignData& d) {
    return d.SlopeInputMode == 1;
}
// The friction of the ground entered as tan φ; otherwise as φ.
inline bool FrictionAsTanPhi(const DesignData& d) {
    return d.FrictionInputMode != 0;
}
// The restraint of a bolt or anchor: by tightening (the friction of the
// ground), by holding (over the planned safety factor where it is taken), or
// both.
inline bool RestraintTightens(const DesignData& d) {
    return d.RestraintMode == 0 || d.RestraintMode == 2;
}
inline bool RestraintHolds(const DesignData& d) {
    return d.RestraintMode == 1 || d.RestraintMode == 2;
}
inline bool HoldOverPlanFs(const DesignData& d) {
    return d.UsePlanFs != 0;
}

// ---- The loads of the anchored frames ----

// Pt entered directly: none of the loads it would be worked out from.
inline bool PtEntered(const DesignData& d) {
    return d.PtDirect != 0;
}
// The length one anchor's load is shared over in a direction, by the mode of
// that direction: the whole length over the anchors, or the pitch.
inline bool ShareOverWholeLength(std::int16_t shareMode) {
    return shareMode == 0;
}
inline bool ShareOverPitch(std::int16_t shareMode) {
    return shareMode == 1;
}
// The sharing pattern that takes the crossing beam off both lengths.
inline bool ShareLessCrossing(const DesignData& d) {
    return d.ToubunpuMode == 1;
}

// ---- The check positions of the shears ----

// The shear-check position x by its mode: entered; or half the width of the
// supporting beam of the other direction, with half the beam's own height.
inline bool ShearXEntered(int mode) {
    return mode == 0;
}
inline bool ShearXAtSupport(int mode) {
    return mode == 1 || mode == 2;
}
inline bool ShearXWithOwnHeight(int mode) {
    return mode == 2;
}

// ---- The results ----

// Work type 2 has horizontal beams only: its design values are theirs.
inline bool HorizontalBeamsOnly(const DesignData& d) {
    return d.WorkType == 2;
}
// One section common to both frames: one result set, with the larger of
// their forces (DesignMmax, DesignSmax).
inline bool SectionShared(const DesignData& d) {
    return d.SameSection != 0;
}
// The results stand in one set: the frames share their section, or there are
// horizontal beams only. Their design forces are picked (PickDesignMoment).
inline bool OneResultSet(const DesignData& d) {
    return HorizontalBeamsOnly(d) || SectionShared(d);
}
// One section common to the vertical and the horizontal frames: a shared
// section where there are both. Its stress check takes the picked design
// forces and is the check of both frames.
inline bool FramesShareSection(const DesignData& d) {
    return SectionShared(d) && !HorizontalBeamsOnly(d);
}
// The result set `set` (0 the vertical frame, 1 the horizontal frame or the
// one shared set) is worked out with the horizontal beam's section: its own,
// or the one section common to both frames.
inline bool SetOnHorizontalSection(const DesignData& d, int set) {
    return SectionShared(d) || set != 0;
}

}  // namespace talvo
