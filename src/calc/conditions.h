// The conditions the calculations of the design's chain branch on, each
// stated once. The calculation takes its branch by the condition, and the
// account of what it reads (calc/workedfrom.h) lists the reads of the branch
// the same condition chooses: a change of a branch is made here, for both.
#pragma once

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

// Under "全格子点に配置" the anchor layout follows the frame's.
inline bool AnchoredFrame(const DesignData& d) {
    return d.WorkType == 3 || d.WorkType == 4;
}
inline bool GridRuleApplies(const DesignData& d) {
    return AnchoredFrame(d) && d.AllGridPoints == 1;
}
// The anchors staggered to half the pitch across, where the pitches allow it.
inline bool StaggeredLayout(const DesignData& d) {
    return d.Staggered == 1;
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

}  // namespace talvo
