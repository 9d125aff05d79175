#include "calc/workedfrom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>

#include "calc/conditions.h"
#include "shell/numtext.h"

namespace talvo {

namespace {

using D = DesignData;

void Add(FieldList& out, std::initializer_list<const std::string*> fields) {
    out.insert(out.end(), fields.begin(), fields.end());
}

const std::string* OfType(const D& d, const std::array<std::string, 5>& field) {
    static const std::string none;
    return d.WorkType >= 0 && d.WorkType < 5 ? &field[static_cast<std::size_t>(d.WorkType)] : &none;
}

// ---- What several calculations share ----

// The span down the slope is read while there is one (SpansDown), or while
// their count is still to be given: with none, the layout step leaves it
// empty and the upper and lower overhangs make the whole vertical beam.
// Likewise the pitch of the anchors down the slope, read while there is more
// than one anchor down it.
bool PitchesDown(const D& d) {
    return !SingleAnchor(d.AnchorCountY);
}

// The sections of both beams, in mm.
void Sections(const D& d, FieldList& out) {
    Add(out, {&d.SectionBy, &d.SectionHy, &d.SectionBx, &d.SectionHx});
}
// Infill and snow that are considered: each weight of theirs reads every
// value of its own, and no other weight reads them.
void InfillValues(const D& d, FieldList& out) {
    if (InfillConsidered(d)) Add(out, {&d.InfillThick, &d.InfillGamma});
}
void SnowValues(const D& d, FieldList& out) {
    if (SnowConsidered(d)) Add(out, {&d.SlopeN, &d.SnowDepth, &d.SnowGamma});
}
// The friction of the ground, in the form its input mode takes.
void Friction(const D& d, FieldList& out) {
    Add(out, {FrictionAsTanPhi(d) ? &d.TanPhi : &d.FrictionAngle});
}
// The restraint coefficient c of the design loads per bolt or anchor.
void Restraint(const D& d, FieldList& out) {
    Add(out, {&d.SlipAngle, &d.InstallAngle});
    if (RestraintTightens(d)) Friction(d, out);
    if (RestraintHolds(d) && HoldOverPlanFs(d)) Add(out, {&d.PlanFs});
}
// The check position x of the shears of the vertical (0) or the horizontal
// (1) beam: entered, or half the width of the beam of the other direction
// that supports it (and half the beam's own height).
void ShearPosition(const D& d, int direction, FieldList& out) {
    const int t = d.WorkType;
    const int mode = t >= 0 && t < 5 ? d.ShearXMode[static_cast<std::size_t>(t)] : 0;
    if (ShearXEntered(mode)) Add(out, {OfType(d, d.ShearXInput)});
    if (ShearXAtSupport(mode)) Add(out, {direction == 0 ? &d.SectionBx : &d.SectionBy});
    if (ShearXWithOwnHeight(mode)) Add(out, {direction == 0 ? &d.SectionHy : &d.SectionHx});
}

constexpr char kYokoMmaxCalc[] = "CalcYokoMmax";
constexpr char kYokoSmaxCalc[] = "CalcYokoSmax";
constexpr char kRockMmaxCalc[] = "CalcRockMmax";
constexpr char kRockSmaxCalc[] = "CalcRockSmax";

// A force of one beam (direction 0 the vertical beam, 1 the horizontal) is
// worked out in two parts, each from its own lengths: the spans' part by
// the coefficient formulas and the overhangs' part as a cantilever, a shear
// at the beam's check position. The design force is the larger of the two
// and reads both: an overhang's part stands while the spans are still to be
// given, the design force does not.
template <const char* Calc, int Dir, bool Shear, void (*Spans)(const D&, FieldList&),
          void (*Overhangs)(const D&, FieldList&)>
struct BeamForce {
    static const std::string* Part(const D& d, std::size_t k) {
        return Shear ? &d.Smax[Dir][k] : &d.Mmax[Dir][k];
    }
    static void AtCheckPosition(const D& d, FieldList& o) {
        if (Shear) Add(o, {OfType(d, Dir == 0 ? d.TateShearX : d.YokoShearX)});
    }
    static const std::string* Designed(const D& d) {
        if (Shear) return OfType(d, Dir == 0 ? d.TateSmax : d.YokoSmax);
        return OfType(d, Dir == 0 ? d.TateMmax : d.YokoMmax);
    }
    static inline const WorkedFrom spans = {
        Calc,
        [](const D& d, FieldList& o) {
            Spans(d, o);
            AtCheckPosition(d, o);
        },
        [](const D& d, FieldList& o) { Add(o, {Part(d, 0)}); },
    };
    static inline const WorkedFrom overhangs = {
        Calc,
        [](const D& d, FieldList& o) {
            Overhangs(d, o);
            AtCheckPosition(d, o);
        },
        [](const D& d, FieldList& o) { Add(o, {Part(d, 1)}); },
    };
    static inline const WorkedFrom design = {
        Calc,
        [](const D& d, FieldList& o) {
            Add(o, {Part(d, 0), Part(d, 1)});
        },
        [](const D& d, FieldList& o) { Add(o, {Designed(d)}); },
    };
};

// ---- The names of the values the file keeps beside the entries ----

template <const char* Name>
std::string Named(const D&, const std::string*) {
    return Name;
}

constexpr char kLy[] = "Ｌy";
constexpr char kLx[] = "Ｌx";
constexpr char kSlopeHeightName[] = "のり高";
constexpr char kSpacingName[] = "水平間隔";
constexpr char kWholeLength[] = "ＬA";

std::string WedgeName(const D& d, const std::string* field) {
    if (field == &d.KusabiL1) return "Ｌ1";
    if (field == &d.KusabiL2) return "Ｌ2";
    if (field == &d.KusabiH) return "Ｈ";
    return "α";
}
std::string ShearXName(const D& d, const std::string* field) {
    return field == OfType(d, d.TateShearX) ? "x（縦枠）" : "x（横枠）";
}
// The allowable loads of the tendon as the pages name them: the factor of
// its kind before the load ("0.60Tus").
std::size_t TendonKind(const D& d) {
    return d.AnchorKind >= 0 && d.AnchorKind <= 2 ? static_cast<std::size_t>(d.AnchorKind) : 0;
}
std::string TusAllowName(const D& d, const std::string*) {
    return TrimBlanks(d.TusCoef[TendonKind(d)]) + "Tus";
}
std::string TysAllowName(const D& d, const std::string*) {
    return TrimBlanks(d.TysCoef[TendonKind(d)]) + "Tys";
}

// ---- The values that follow from the entries ----

// Under "全格子点に配置" each value of the anchor layout follows the one
// value of the frame it equals.
template <std::string D::*Frame, std::string D::*Anchor>
const WorkedFrom kGrid = {
    "ApplyGridRule",
    [](const D& d, FieldList& o) { Add(o, {&(d.*Frame)}); },
    [](const D& d, FieldList& o) { Add(o, {&(d.*Anchor)}); },
};
// The pitch down the slope follows the span down it while there is one; the
// count of spans only tells whether there is, and while it is not given the
// pitch stays as it stands.
const WorkedFrom kGridPitchY = {
    "ApplyGridRule",
    [](const D& d, FieldList& o) {
        if (HoldsNumber(d.SpanCountY)) Add(o, {&d.SpanCountY});
        if (!SingleAnchorOnGrid(d)) Add(o, {&d.SpanY});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.PitchY}); },
    nullptr,
    [](const D& d, FieldList& o) {
        if (HoldsNumber(d.SpanCountY)) Add(o, {&d.SpanCountY});
    },
};

const WorkedFrom kTotalY = {
    "WorkedTotalY",
    [](const D& d, FieldList& o) {
        Add(o, {&d.SpanCountY, &d.OverhangUpper, &d.OverhangLower});
        if (SpansDown(d)) Add(o, {&d.SpanY});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.TotalLengthY}); },
    Named<kLy>,
};
const WorkedFrom kTotalX = {
    "WorkedTotalX",
    [](const D& d, FieldList& o) {
        Add(o, {&d.SpanCountX, &d.SpanX, &d.OverhangLeft, &d.OverhangRight});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.TotalLengthX}); },
    Named<kLx>,
};
const WorkedFrom kSlopeForm = {
    "UpdateSlopeForms",
    [](const D& d, FieldList& o) { Add(o, {SlopeByRatio(d) ? &d.SlopeN : &d.SlopeAngle}); },
    [](const D& d, FieldList& o) { Add(o, {SlopeByRatio(d) ? &d.SlopeAngle : &d.SlopeN}); },
};
const WorkedFrom kSlopeHeight = {
    "UpdateSlopeHeight",
    [](const D& d, FieldList& o) {
        Add(o, {&d.TotalLengthY, &d.SlopeN, &d.SlopeAngle});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.SlopeHeight}); },
    Named<kSlopeHeightName>,
};

// ---- The wedge and the failure loads (work types 0 and 1) ----

// The two of L1, L2, H and α the input pattern enters, and the other two
// (WedgeDerived).
void WedgeValues(const D& d, FieldList& o, bool entered) {
    const std::pair<WedgeValue, const std::string*> values[] = {
        {WedgeValue::L1, &d.KusabiL1},
        {WedgeValue::L2, &d.KusabiL2},
        {WedgeValue::H, &d.KusabiH},
        {WedgeValue::Alpha, &d.KusabiAlpha}};
    for (const auto& [value, field] : values)
        if (WedgeDerived(d.KusabiInputMode, value) != entered) o.push_back(field);
}
// Of the two values the pattern leaves, the first follows from one entered
// length and the slope alone (H = L1 sin θ0, L1 = H / sin θ0), so that it
// stands while the other entry is still to be given; the second reads both
// entries. From L2 and α both values read both.
const std::string* WedgeFirst(const D& d) {
    switch (d.KusabiInputMode) {
        case 0:
        case 1:
            return &d.KusabiH;
        case 2:
        case 3:
        case 4:
            return &d.KusabiL1;
        default:
            return nullptr;
    }
}
const std::string* WedgeFirstFrom(const D& d) {
    return d.KusabiInputMode <= 1 ? &d.KusabiL1 : &d.KusabiH;
}
const WorkedFrom kWedgeFirst = {
    "CalcKusabiKeijyou",
    [](const D& d, FieldList& o) {
        if (!WedgeFirst(d)) return;
        if (d.KusabiInputMode == 4)
            WedgeValues(d, o, true);
        else
            Add(o, {WedgeFirstFrom(d)});
        Add(o, {&d.SlopeAngle});
    },
    [](const D& d, FieldList& o) {
        if (const std::string* first = WedgeFirst(d)) Add(o, {first});
    },
    WedgeName,
};
const WorkedFrom kWedgeSecond = {
    "CalcKusabiKeijyou",
    [](const D& d, FieldList& o) {
        WedgeValues(d, o, true);
        Add(o, {&d.SlopeAngle});
    },
    [](const D& d, FieldList& o) {
        FieldList derived;
        WedgeValues(d, derived, false);
        for (const std::string* f : derived)
            if (f != WedgeFirst(d)) o.push_back(f);
    },
    WedgeName,
};

// Every value of the failure load stops without the frame's length and the
// failure's own extent.
void WedgeBase(const D& d, FieldList& o) {
    Add(o, {&d.TotalLengthY, &d.KusabiL1, &d.KusabiL2});
}
void ArcBase(const D& d, FieldList& o) {
    Add(o, {&d.TotalLengthY, &d.SpanX, &d.EnkoL1, &d.EnkoL2, &d.EnkoL3});
}
// The horizontal beams the failure takes.
void BeamsTaken(const D& d, FieldList& o) {
    Add(o, {&d.OverhangUpper, &d.SectionBy, &d.SpanCountY});
    if (SpansDown(d)) Add(o, {&d.SpanY});
}
// The frame's length only stops the failure load.
void FailureStops(const D& d, FieldList& o) {
    Add(o, {&d.TotalLengthY});
}
void Infill(const D& d, FieldList& o) {
    Add(o, {&d.HoukaiN, &d.SectionBx, &d.SectionBy, &d.SpanX});
    InfillValues(d, o);
}
// The moment and shear of the vertical beam under the failure load.
void FailureForces(const D& d, FieldList& o) {
    Add(o, {&d.Mmax[0][0], &d.Smax[0][0], OfType(d, d.TateMmax), OfType(d, d.TateSmax)});
}

const WorkedFrom kWedgeBeams = {
    "CalcHoukaiKusabi",
    [](const D& d, FieldList& o) {
        WedgeBase(d, o);
        BeamsTaken(d, o);
    },
    [](const D& d, FieldList& o) { Add(o, {&d.HoukaiN}); },
    nullptr,
    [](const D& d, FieldList& o) {
        FailureStops(d, o);
        Add(o, {&d.KusabiL2});
    },
};
// The frame's weight in two parts: the vertical beam's over its length and
// the horizontal beams' over their spans. The taller beam carries the
// blocks where the two cross, so the vertical beam's part reads the
// horizontal beams only where they are the taller.
void VerticalBeamWeight(const D& d, FieldList& o) {
    Add(o, {&d.SectionBy, &d.SectionHy, &d.SectionHx, &d.FrameGamma});
    if (!VerticalBeamTaller(d)) Add(o, {&d.SectionBx});
}
void HorizontalBeamWeight(const D& d, FieldList& o) {
    Sections(d, o);
    Add(o, {&d.SpanX, &d.FrameGamma});
}
void FailureFrameStops(const D& d, FieldList& o) {
    FailureStops(d, o);
    Add(o, {&d.KusabiL2});
}
const WorkedFrom kWedgeFrameY = {
    "CalcHoukaiKusabi",
    [](const D& d, FieldList& o) {
        WedgeBase(d, o);
        VerticalBeamWeight(d, o);
        if (!VerticalBeamTaller(d)) Add(o, {&d.HoukaiN});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.HoukaiWcy}); },
    nullptr,
    FailureFrameStops,
};
const WorkedFrom kWedgeFrameX = {
    "CalcHoukaiKusabi",
    [](const D& d, FieldList& o) {
        WedgeBase(d, o);
        HorizontalBeamWeight(d, o);
        Add(o, {&d.HoukaiN});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.HoukaiWcx}); },
    nullptr,
    [](const D& d, FieldList& o) {
        FailureFrameStops(d, o);
        Add(o, {&d.KusabiL1});
    },
};
const WorkedFrom kWedgeFrame = {
    "CalcHoukaiKusabi",
    [](const D& d, FieldList& o) {
        Add(o, {&d.HoukaiWcy, &d.HoukaiWcx});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.HoukaiWc}); },
};
const WorkedFrom kWedgeInfill = {
    "CalcHoukaiKusabi",
    [](const D& d, FieldList& o) {
        WedgeBase(d, o);
        Infill(d, o);
    },
    [](const D& d, FieldList& o) { Add(o, {&d.HoukaiWe}); },
    nullptr,
    // Without infill its weight is 0 whatever the wedge.
    [](const D& d, FieldList& o) {
        if (!InfillConsidered(d)) {
            WedgeBase(d, o);
            return Infill(d, o);
        }
        Add(o, {&d.TotalLengthY, &d.KusabiL2});
    },
};
const WorkedFrom kWedgeSoil = {
    "CalcHoukaiKusabi",
    [](const D& d, FieldList& o) {
        WedgeBase(d, o);
        Add(o, {&d.KusabiH, &d.SoilGamma, &d.SpanX});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.HoukaiWt}); },
    nullptr,
    [](const D& d, FieldList& o) {
        FailureStops(d, o);
        Add(o, {&d.KusabiL1});
    },
};
const WorkedFrom kWedgeWeight = {
    "CalcHoukaiKusabi",
    [](const D& d, FieldList& o) {
        Add(o, {&d.HoukaiWc, &d.HoukaiWe, &d.HoukaiWt});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.HoukaiW}); },
};
const WorkedFrom kWedgeLoad = {
    "CalcHoukaiKusabi",
    [](const D& d, FieldList& o) {
        Add(o, {&d.HoukaiW, &d.KusabiAlpha, &d.DeltaFs});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.HoukaiP}); },
};
const WorkedFrom kWedgeRestraint = {
    "CalcHoukaiKusabi",
    [](const D& d, FieldList& o) {
        Add(o, {&d.HoukaiP, &d.SlopeAngle, &d.KusabiAlpha});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.HoukaiPr}); },
};
const WorkedFrom kWedgeForces = {
    "CalcHoukaiKusabi",
    [](const D& d, FieldList& o) {
        Add(o, {&d.HoukaiPr, &d.KusabiL1});
    },
    FailureForces,
};

const WorkedFrom kArcBeams = {
    "CalcHoukaiEnko",
    [](const D& d, FieldList& o) {
        ArcBase(d, o);
        BeamsTaken(d, o);
    },
    [](const D& d, FieldList& o) { Add(o, {&d.HoukaiN}); },
    nullptr,
    // A chord deeper than half its length is no arc: L2 only stops it.
    [](const D& d, FieldList& o) {
        FailureStops(d, o);
        Add(o, {&d.SpanX, &d.EnkoL2});
    },
};
const WorkedFrom kArcShape = {
    "CalcHoukaiEnko",
    ArcBase,
    [](const D& d, FieldList& o) {
        Add(o, {&d.EnkoRadius, &d.EnkoAngle});
    },
    nullptr,
    [](const D& d, FieldList& o) {
        FailureStops(d, o);
        Add(o, {&d.SpanX, &d.EnkoL3});
    },
};
const WorkedFrom kArcSoil = {
    "CalcHoukaiEnko",
    [](const D& d, FieldList& o) {
        ArcBase(d, o);
        Add(o, {&d.EnkoRadius, &d.EnkoAngle, &d.SoilGamma});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.HoukaiWt}); },
    nullptr,
    [](const D& d, FieldList& o) {
        FailureStops(d, o);
        Add(o, {&d.EnkoL3});
    },
};
const WorkedFrom kArcInfill = {
    "CalcHoukaiEnko",
    [](const D& d, FieldList& o) {
        ArcBase(d, o);
        Infill(d, o);
        Add(o, {&d.EnkoRadius, &d.EnkoAngle});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.HoukaiWe}); },
    nullptr,
    // Without infill its weight is 0 whatever the arc.
    [](const D& d, FieldList& o) {
        if (!InfillConsidered(d)) {
            ArcBase(d, o);
            Infill(d, o);
            return Add(o, {&d.EnkoRadius, &d.EnkoAngle});
        }
        Add(o, {&d.TotalLengthY, &d.EnkoL2, &d.EnkoL3});
    },
};
const WorkedFrom kArcWeight = {
    "CalcHoukaiEnko",
    [](const D& d, FieldList& o) {
        Add(o, {&d.HoukaiWe, &d.HoukaiWt});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.HoukaiW}); },
};
const WorkedFrom kArcLoad = {
    "CalcHoukaiEnko",
    [](const D& d, FieldList& o) {
        Add(o, {&d.HoukaiW, &d.DeltaFs, &d.SlopeAngle});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.HoukaiP}); },
};
const WorkedFrom kArcRestraint = {
    "CalcHoukaiEnko",
    [](const D& d, FieldList& o) {
        Add(o, {&d.HoukaiP, &d.EnkoAngle});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.HoukaiPr}); },
};
const WorkedFrom kArcForces = {
    "CalcHoukaiEnko",
    [](const D& d, FieldList& o) {
        Add(o, {&d.HoukaiPr, &d.EnkoL1});
    },
    FailureForces,
};

// ---- The horizontal beam and the main anchor bar (work types 0 to 2) ----

// One span of the horizontal beam down the slope: the vertical span, or the
// upper overhang where there is none.
void YokoStrip(const D& d, FieldList& o) {
    Add(o, {&d.SpanX, &d.SpanCountY, &YokoStripLength(d)});
}
// The count of vertical spans only chooses the strip's span.
const WorkedFrom kYokoFrame = {
    "CalcYokoKajyuu",
    [](const D& d, FieldList& o) {
        YokoStrip(d, o);
        Sections(d, o);
        Add(o, {&d.FrameGamma});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.YokoWc}); },
    nullptr,
    [](const D& d, FieldList& o) { Add(o, {&d.SpanCountY}); },
};
const WorkedFrom kYokoInfill = {
    "CalcYokoKajyuu",
    [](const D& d, FieldList& o) {
        YokoStrip(d, o);
        Add(o, {&d.SectionBx, &d.SectionBy});
        InfillValues(d, o);
    },
    [](const D& d, FieldList& o) { Add(o, {&d.YokoWe}); },
    nullptr,
    // Without infill its weight is 0 whatever the strip.
    [](const D& d, FieldList& o) {
        if (!InfillConsidered(d)) return YokoStrip(d, o);
        Add(o, {&d.SpanCountY});
    },
};
// The depth of snow taken follows from the gradient alone, whatever strip
// carries it.
const WorkedFrom kYokoSnowDepth = {
    "CalcYokoKajyuu",
    [](const D& d, FieldList& o) {
        if (SnowConsidered(d)) Add(o, {&d.SlopeN, &d.SnowDepth});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.YokoSnowDepth}); },
};
// A strip of no height down the slope carries no snow (FlatYokoStrip),
// whatever it weighs.
const WorkedFrom kYokoSnow = {
    "CalcYokoKajyuu",
    [](const D& d, FieldList& o) {
        YokoStrip(d, o);
        if (SnowConsidered(d) && !FlatYokoStrip(d)) Add(o, {&d.YokoSnowDepth, &d.SnowGamma});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.YokoWs}); },
    nullptr,
    [](const D& d, FieldList& o) {
        if (!SnowConsidered(d)) return YokoStrip(d, o);
        Add(o, {&d.SpanCountY});
    },
};
const WorkedFrom kYokoWeight = {
    "CalcYokoKajyuu",
    [](const D& d, FieldList& o) {
        Add(o, {&d.YokoWc, &d.YokoWe, &d.YokoWs});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.YokoW}); },
};
const WorkedFrom kYokoLoad = {
    "CalcYokoMmax",
    [](const D& d, FieldList& o) {
        Add(o, {&d.YokoW, &d.SlopeAngle, &d.SpanX});
    },
    [](const D& d, FieldList& o) {
        Add(o, {&d.YokoQ, &d.YokoLoadW});
    },
};
// The horizontal beam's load per metre, and the span it is worked out over.
void YokoLoad(const D& d, FieldList& o) {
    Add(o, {&d.YokoLoadW, &d.YokoQ, &d.SpanX});
}
// The spans' part of its forces: the spans across, and for a single span
// the overhangs beyond its ends, which lower the moment within it.
void YokoSpans(const D& d, FieldList& o) {
    YokoLoad(d, o);
    Add(o, {&d.SpanCountX});
    if (!HoldsNumber(d.SpanCountX) || SpanPartReadsOverhangs(SpansAcross(d)))
        Add(o, {&d.OverhangLeft, &d.OverhangRight});
}
// The overhangs' part: the longer of the two as a cantilever, however many
// spans lie between them.
void YokoOverhangs(const D& d, FieldList& o) {
    YokoLoad(d, o);
    Add(o, {&d.OverhangLeft, &d.OverhangRight});
}
using YokoMoment = BeamForce<kYokoMmaxCalc, 1, false, YokoSpans, YokoOverhangs>;
// The check position is the beams' own, whatever load they carry.
const WorkedFrom kYokoShearX = {
    "CalcYokoSmax",
    [](const D& d, FieldList& o) { ShearPosition(d, 1, o); },
    [](const D& d, FieldList& o) { Add(o, {OfType(d, d.YokoShearX)}); },
    ShearXName,
};
using YokoShear = BeamForce<kYokoSmaxCalc, 1, true, YokoSpans, YokoOverhangs>;
const WorkedFrom kAnchorBar = {
    "CalcAncBarTauS",
    [](const D& d, FieldList& o) {
        Add(o, {&d.YokoQ, &d.AncBarFs});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.AncBarTauS}); },
};

// ---- The anchored frames (work types 3 and 4) ----

const WorkedFrom kPtEntered = {
    "RecalcRock",
    [](const D& d, FieldList& o) { Add(o, {&d.PtInput}); },
    [](const D& d, FieldList& o) { Add(o, {&d.Pt}); },
};
const WorkedFrom kSpacing = {
    "CalcHorizSpacing",
    [](const D& d, FieldList& o) {
        Add(o, {&d.SpanX, &d.PitchX});
        if (StaggeredLayout(d) && SpansDown(d)) Add(o, {&d.SpanY});
        if (StaggeredLayout(d) && PitchesDown(d)) Add(o, {&d.PitchY});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.HorizSpacing}); },
    Named<kSpacingName>,
    // The spans and the pitch down the slope only tell whether the layout
    // staggers the anchors to half the pitch across.
    [](const D& d, FieldList& o) {
        Add(o, {&d.SpanX});
        if (StaggeredLayout(d) && SpansDown(d)) Add(o, {&d.SpanY});
        if (StaggeredLayout(d) && PitchesDown(d)) Add(o, {&d.PitchY});
    },
};
// The weights of one strip stop without what the restraint takes of them.
void StripBase(const D& d, FieldList& o) {
    Add(o, {&d.SpanX, &d.PlanFs, &d.HorizSpacing, &d.RowCount, &d.SpanCountY, &d.TotalLengthY});
}
// Of these only the spans and the frame's length are terms of the weights.
void StripStops(const D& d, FieldList& o) {
    Add(o, {&d.PlanFs, &d.HorizSpacing, &d.RowCount, &d.SpanCountY});
}
// The count of vertical beams is no part of the weights of one strip.
const WorkedFrom kStripCountX = {
    "CalcSekkeiJyuuryo",
    [](const D& d, FieldList& o) {
        StripBase(d, o);
        Add(o, {&d.SpanCountX});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.TateCount}); },
    nullptr,
    StripBase,
};
const WorkedFrom kStripCountY = {
    "CalcSekkeiJyuuryo",
    StripBase,
    [](const D& d, FieldList& o) { Add(o, {&d.YokoCount}); },
    nullptr,
    [](const D& d, FieldList& o) {
        Add(o, {&d.SpanX, &d.PlanFs, &d.HorizSpacing, &d.RowCount, &d.TotalLengthY});
    },
};
// The frame's weight of one strip, in the two parts of the failure's: the
// vertical beam's over the frame's length, the horizontal beams' over the
// span across.
const WorkedFrom kStripFrameY = {
    "CalcSekkeiJyuuryo",
    [](const D& d, FieldList& o) {
        StripBase(d, o);
        VerticalBeamWeight(d, o);
        if (!VerticalBeamTaller(d)) Add(o, {&d.YokoCount});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.SekkeiWcy}); },
    nullptr,
    [](const D& d, FieldList& o) {
        StripStops(d, o);
        Add(o, {&d.SpanX});
    },
};
const WorkedFrom kStripFrameX = {
    "CalcSekkeiJyuuryo",
    [](const D& d, FieldList& o) {
        StripBase(d, o);
        HorizontalBeamWeight(d, o);
        Add(o, {&d.YokoCount});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.SekkeiWcx}); },
    nullptr,
    [](const D& d, FieldList& o) {
        StripStops(d, o);
        Add(o, {&d.TotalLengthY});
    },
};
const WorkedFrom kStripFrame = {
    "CalcSekkeiJyuuryo",
    [](const D& d, FieldList& o) {
        Add(o, {&d.SekkeiWcy, &d.SekkeiWcx});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.SekkeiWc}); },
};
const WorkedFrom kStripInfill = {
    "CalcSekkeiJyuuryo",
    [](const D& d, FieldList& o) {
        StripBase(d, o);
        Add(o, {&d.SectionBx, &d.SectionBy, &d.YokoCount});
        InfillValues(d, o);
    },
    [](const D& d, FieldList& o) { Add(o, {&d.SekkeiWe}); },
    nullptr,
    // Without infill its weight is 0 whatever the strip.
    [](const D& d, FieldList& o) {
        if (!InfillConsidered(d)) {
            StripBase(d, o);
            return Add(o, {&d.SectionBx, &d.SectionBy, &d.YokoCount});
        }
        StripStops(d, o);
    },
};
const WorkedFrom kStripSnow = {
    "CalcSekkeiJyuuryo",
    [](const D& d, FieldList& o) {
        StripBase(d, o);
        SnowValues(d, o);
    },
    [](const D& d, FieldList& o) { Add(o, {&d.SekkeiWs}); },
    nullptr,
    [](const D& d, FieldList& o) {
        if (!SnowConsidered(d)) return StripBase(d, o);
        StripStops(d, o);
    },
};
const WorkedFrom kStripWeight = {
    "CalcSekkeiJyuuryo",
    [](const D& d, FieldList& o) {
        Add(o, {&d.SekkeiWc, &d.SekkeiWe, &d.SekkeiWs});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.SekkeiW}); },
};
const WorkedFrom kDeltaPr = {
    "CalcSekkeiJyuuryo",
    [](const D& d, FieldList& o) {
        Add(o, {&d.SekkeiW, &d.SlipAngle, &d.PlanFs, &d.SpanX});
        Friction(d, o);
    },
    [](const D& d, FieldList& o) {
        Add(o, {&d.DeltaPrCalc, &d.DeltaPr});
    },
};
void LoadBase(const D& d, FieldList& o) {
    Add(o, {&d.Pr, &d.HorizSpacing, &d.RowCount, &d.DeltaPr});
}
// The shear per bolt is kept only while the restraint coefficient it is
// divided by for Pt gives a load (RestraintGivesLoad).
const WorkedFrom kRockShear = {
    "CalcRockPt",
    [](const D& d, FieldList& o) {
        LoadBase(d, o);
        Restraint(d, o);
    },
    [](const D& d, FieldList& o) {
        Add(o, {&d.RockS, &d.RockTau});
    },
    nullptr,
    Restraint,
};
const WorkedFrom kRockLoad = {
    "CalcRockPt",
    [](const D& d, FieldList& o) {
        LoadBase(d, o);
        Restraint(d, o);
        Add(o, {&d.RockS});
    },
    [](const D& d, FieldList& o) {
        Add(o, {&d.PtCalc, &d.Pt, &d.RockSigma});
    },
};
const WorkedFrom kAnchorLoad = {
    "CalcAnchorPt",
    [](const D& d, FieldList& o) {
        LoadBase(d, o);
        Restraint(d, o);
    },
    [](const D& d, FieldList& o) {
        Add(o, {&d.PtCalc, &d.Pt});
    },
};
// ℓ1 and ℓ2, the lengths of beam one anchor's load is shared over: the
// layout's alone, whatever the load, each of its own direction. Either
// count stops both; a count is a term only of its own direction's length
// over the whole frame.
const WorkedFrom kShareLengthY = {
    "CalcToubunpu",
    [](const D& d, FieldList& o) {
        Add(o, {&d.AnchorCountY, &d.AnchorCountX});
        if (ShareOverWholeLength(d.TateShareMode)) Add(o, {&d.TotalLengthY});
        // One anchor down the slope shares by the whole length, whatever the
        // design held (steps/following.h): only more than one keeps a pitch.
        if (ShareOverPitch(d.TateShareMode)) Add(o, {PitchesDown(d) ? &d.PitchY : &d.TotalLengthY});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.TateShareL}); },
    nullptr,
    [](const D& d, FieldList& o) {
        if (!ShareOverWholeLength(d.TateShareMode)) Add(o, {&d.AnchorCountY});
        Add(o, {&d.AnchorCountX});
    },
};
const WorkedFrom kShareLengthX = {
    "CalcToubunpu",
    [](const D& d, FieldList& o) {
        Add(o, {&d.AnchorCountY, &d.AnchorCountX});
        if (ShareOverWholeLength(d.YokoShareMode)) Add(o, {&d.TotalLengthX});
        if (ShareOverPitch(d.YokoShareMode)) Add(o, {&d.PitchX});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.YokoShareL}); },
    nullptr,
    [](const D& d, FieldList& o) {
        Add(o, {&d.AnchorCountY});
        if (!ShareOverWholeLength(d.YokoShareMode)) Add(o, {&d.AnchorCountX});
    },
};
const WorkedFrom kSharing = {
    "CalcToubunpu",
    [](const D& d, FieldList& o) {
        Add(o, {&d.Pt, &d.TateShareL, &d.YokoShareL});
        if (ShareLessCrossing(d)) Add(o, {&d.SectionBx, &d.SectionBy});
    },
    [](const D& d, FieldList& o) {
        Add(o, {&d.TateToubunpu, &d.YokoToubunpu});
    },
};
// The loads per metre the anchors share out: the beams of both directions
// carry them, or neither.
void AnchoredLoads(const D& d, FieldList& o) {
    Add(o, {&d.TateToubunpu, &d.YokoToubunpu});
}
// The spans' part of the forces of one direction of the anchored frame: its
// anchors, their pitch while they span the beam, and for a single span
// between two anchors the overhangs beyond them; while the count is still to
// be given, it may be either.
void AnchoredSpans(const std::string& count, const std::string& pitch, const std::string& over1,
                   const std::string& over2, FieldList& o) {
    Add(o, {&count});
    const bool given = HoldsNumber(count);
    if (!given || AnchorsSpan(count)) Add(o, {&pitch});
    if (!given || (AnchorsSpan(count) && SpanPartReadsOverhangs(SpansBetweenAnchors(count))))
        Add(o, {&over1, &over2});
}
void AnchoredSpansY(const D& d, FieldList& o) {
    AnchoredLoads(d, o);
    AnchoredSpans(d.AnchorCountY, d.PitchY, d.AnchorOverhangUpper, d.AnchorOverhangLower, o);
}
void AnchoredSpansX(const D& d, FieldList& o) {
    AnchoredLoads(d, o);
    AnchoredSpans(d.AnchorCountX, d.PitchX, d.AnchorOverhangLeft, d.AnchorOverhangRight, o);
}
// The overhangs' part: the longer overhang beyond the outer anchors.
void AnchoredOverhangsY(const D& d, FieldList& o) {
    AnchoredLoads(d, o);
    Add(o, {&d.AnchorOverhangUpper, &d.AnchorOverhangLower});
}
void AnchoredOverhangsX(const D& d, FieldList& o) {
    AnchoredLoads(d, o);
    Add(o, {&d.AnchorOverhangLeft, &d.AnchorOverhangRight});
}
using RockMomentY = BeamForce<kRockMmaxCalc, 0, false, AnchoredSpansY, AnchoredOverhangsY>;
using RockMomentX = BeamForce<kRockMmaxCalc, 1, false, AnchoredSpansX, AnchoredOverhangsX>;
// Each beam's check position is its own.
const WorkedFrom kRockShearXY = {
    "CalcRockSmax",
    [](const D& d, FieldList& o) { ShearPosition(d, 0, o); },
    [](const D& d, FieldList& o) { Add(o, {OfType(d, d.TateShearX)}); },
    ShearXName,
};
const WorkedFrom kRockShearXX = {
    "CalcRockSmax",
    [](const D& d, FieldList& o) { ShearPosition(d, 1, o); },
    [](const D& d, FieldList& o) { Add(o, {OfType(d, d.YokoShearX)}); },
    ShearXName,
};
using RockShearY = BeamForce<kRockSmaxCalc, 0, true, AnchoredSpansY, AnchoredOverhangsY>;
using RockShearX = BeamForce<kRockSmaxCalc, 1, true, AnchoredSpansX, AnchoredOverhangsX>;

// ---- The anchorage (work types 3 and 4) ----

const WorkedFrom kGroundBond = {
    "CalcTeityaku",
    [](const D& d, FieldList& o) {
        if (RockBolts(d))
            Add(o, {&d.Pt, &d.RockDa, &d.RockTauG, &d.RockFs});
        else
            Add(o, {&d.Pt, &d.AnchorDa, &d.AnchorTauG, &d.AnchorFs});
    },
    [](const D& d, FieldList& o) {
        Add(o, {&d.BondLa1, &d.BondLa1Up});
    },
};
const WorkedFrom kSteelBond = {
    "CalcTeityaku",
    [](const D& d, FieldList& o) {
        if (RockBolts(d))
            Add(o, {&d.Pt, &d.RockTauB});
        else
            Add(o, {&d.Pt, &d.AnchorDs, &d.AnchorTauB});
    },
    [](const D& d, FieldList& o) {
        Add(o, {&d.BondLa2, &d.BondLa2Up});
    },
};
const WorkedFrom kTotalLength = {
    "CalcZentyou",
    [](const D& d, FieldList& o) {
        if (RockBolts(d))
            Add(o, {&d.RockLa, &d.RockLf});
        else
            Add(o, {&d.AnchorLa, &d.AnchorLf});
    },
    [](const D& d, FieldList& o) { Add(o, {RockBolts(d) ? &d.RockLength : &d.AnchorLength}); },
    Named<kWholeLength>,
};
// The plate bears on what it covers beyond the box-out of the beam under it.
void PlateArea(const D& d, FieldList& o) {
    Add(o, {&d.PlateU, &d.SectionBx, &d.SectionBy});
}
// A = b² of the beam under the plate, whatever plate bears on it.
const WorkedFrom kBearingWidth = {
    "CalcSiatu",
    [](const D& d, FieldList& o) {
        Add(o, {&d.SectionBx, &d.SectionBy});
    },
    // The narrower beam under the plate, its box-out and its square.
    [](const D& d, FieldList& o) {
        Add(o, {&d.SiatuFrameB, &d.BoxOutD, &d.SiatuA});
    },
};
const WorkedFrom kBearingArea = {
    "CalcSiatu",
    PlateArea,
    [](const D& d, FieldList& o) { Add(o, {&d.Ap}); },
};
const WorkedFrom kBearingRatio = {
    "CalcSiatu",
    [](const D& d, FieldList& o) {
        Add(o, {&d.SiatuA, &d.Ap, &d.SigmaCk});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.SigmaBa1}); },
};
// Half of σck reads nothing of the plate.
const WorkedFrom kBearingHalf = {
    "CalcSiatu",
    [](const D& d, FieldList& o) { Add(o, {&d.SigmaCk}); },
    [](const D& d, FieldList& o) { Add(o, {&d.SigmaBa2}); },
};
const WorkedFrom kBearingAllowable = {
    "CalcSiatu",
    [](const D& d, FieldList& o) {
        Add(o, {&d.SigmaBa1, &d.SigmaBa2});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.SigmaBa}); },
};
const WorkedFrom kBearingStress = {
    "CalcSiatu",
    [](const D& d, FieldList& o) {
        PlateArea(d, o);
        Add(o, {&d.Pt});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.SigmaB}); },
};
// Half the load, at a quarter of the box-out of the beam under the plate.
const WorkedFrom kPlateHalfLoad = {
    "CalcPrate",
    [](const D& d, FieldList& o) { Add(o, {&d.Pt}); },
    [](const D& d, FieldList& o) { Add(o, {&d.PlateHalfPt}); },
};
const WorkedFrom kPlateMoment = {
    "CalcPrate",
    [](const D& d, FieldList& o) {
        Add(o, {&d.PlateHalfPt, &d.SectionBx, &d.SectionBy});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.PlateM}); },
};
const WorkedFrom kPlateThickness = {
    "CalcPrate",
    [](const D& d, FieldList& o) {
        PlateArea(d, o);
        Add(o, {&d.PlateM, &d.PlateSigma});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.PlateTReq}); },
};
const WorkedFrom kTendonTensile = {
    "CalcTendonAllowables",
    [](const D& d, FieldList& o) { Add(o, {&d.Tus}); },
    [](const D& d, FieldList& o) { Add(o, {&d.TusAllow}); },
    TusAllowName,
};
const WorkedFrom kTendonYield = {
    "CalcTendonAllowables",
    [](const D& d, FieldList& o) { Add(o, {&d.Tys}); },
    [](const D& d, FieldList& o) { Add(o, {&d.TysAllow}); },
    TysAllowName,
};

// ---- The results ----

// One section for both frames: the larger of their moments, and apart from
// it the larger of their shears.
const WorkedFrom kDesignMoment = {
    "PickDesignMoment",
    [](const D& d, FieldList& o) {
        Add(o, {OfType(d, d.YokoMmax)});
        if (!HorizontalBeamsOnly(d)) Add(o, {OfType(d, d.TateMmax)});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.DesignMmax}); },
};
const WorkedFrom kDesignShear = {
    "PickDesignMoment",
    [](const D& d, FieldList& o) {
        Add(o, {OfType(d, d.YokoSmax)});
        if (!HorizontalBeamsOnly(d)) Add(o, {OfType(d, d.TateSmax)});
    },
    [](const D& d, FieldList& o) { Add(o, {&d.DesignSmax}); },
};

// ---- The checks ----

// When the design makes each check.
bool StressTateMade(const D& d) {
    return calcfield::ValidWorkType(d.WorkType) && !HorizontalBeamsOnly(d) && !SectionShared(d);
}
bool StressSharedMade(const D& d) {
    return calcfield::ValidWorkType(d.WorkType) && FramesShareSection(d);
}
bool StressYokoMade(const D& d) {
    return calcfield::ValidWorkType(d.WorkType) && !StressSharedMade(d);
}
bool FrameWithoutAnchors(const D& d) {
    return calcfield::ValidWorkType(d.WorkType) && !AnchoredFrame(d);
}
// The bolt and tendon checks and the anchorage length need a worked Pt: a Pt
// entered directly skips their steps.
bool RockBoltWorked(const D& d) {
    return RockBolts(d) && !PtEntered(d);
}
bool GroundAnchorWorked(const D& d) {
    return GroundAnchors(d) && !PtEntered(d);
}

// What each check compares, and how.
void AnchorBarCompares(const D& d, FieldList& o) {
    Add(o, {&d.AncBarTauS, &d.AncBarTauSa});
}
void AnchorBarComparisons(const D& d, std::vector<Compared>& o) {
    o.push_back({&d.AncBarTauS, &d.AncBarTauSa, Relation::AtMost});
}
void RockSteelCompares(const D& d, FieldList& o) {
    Add(o, {&d.RockTau, &d.RockTauSa, &d.RockSigma, &d.RockSigmaSa});
}
// The shear stress first, then the tensile stress.
void RockSteelComparisons(const D& d, std::vector<Compared>& o) {
    o.push_back({&d.RockTau, &d.RockTauSa, Relation::AtMost});
    o.push_back({&d.RockSigma, &d.RockSigmaSa, Relation::AtMost});
}
const std::string& AnchorageLa(const D& d) {
    return RockBolts(d) ? d.RockLa : d.AnchorLa;
}
// The anchorage length against both bond lengths raised to the next 0.1 m.
void AnchorageCompares(const D& d, FieldList& o) {
    Add(o, {&AnchorageLa(d), &d.BondLa1Up, &d.BondLa2Up});
}
void AnchorageComparisons(const D& d, std::vector<Compared>& o) {
    o.push_back({&AnchorageLa(d), &d.BondLa1Up, Relation::AtLeast});
    o.push_back({&AnchorageLa(d), &d.BondLa2Up, Relation::AtLeast});
}
void TendonCompares(const D& d, FieldList& o) {
    Add(o, {&d.Pt, &d.TusAllow, &d.TysAllow});
}
// Pt against the allowable tensile load first, then the allowable yield load.
void TendonComparisons(const D& d, std::vector<Compared>& o) {
    o.push_back({&d.Pt, &d.TusAllow, Relation::AtMost});
    o.push_back({&d.Pt, &d.TysAllow, Relation::AtMost});
}
void BearingCompares(const D& d, FieldList& o) {
    Add(o, {&d.SigmaB, &d.SigmaBa});
}
void BearingComparisons(const D& d, std::vector<Compared>& o) {
    o.push_back({&d.SigmaB, &d.SigmaBa, Relation::AtMost});
}
void PlateCompares(const D& d, FieldList& o) {
    Add(o, {&d.PlateT, &d.PlateTReq});
}
// The adopted thickness at least the required one.
void PlateComparisons(const D& d, std::vector<Compared>& o) {
    o.push_back({&d.PlateT, &d.PlateTReq, Relation::AtLeast});
}
// A result set's stress checks compare its rows with the allowable
// stresses; they are made once its design forces are worked out, and the
// rows of the results grid judge them one by one.
const std::string& SetForce(const D& d, int set, bool moment) {
    const auto k = static_cast<std::size_t>(d.WorkType >= 0 && d.WorkType < 5 ? d.WorkType : 0);
    if (SectionShared(d)) return moment ? d.DesignMmax : d.DesignSmax;
    if (set == 0) return moment ? d.TateMmax[k] : d.TateSmax[k];
    return moment ? d.YokoMmax[k] : d.YokoSmax[k];
}
template <int Set>
void StressCompares(const D& d, FieldList& o) {
    ResultSetReads(d, Set, o);
}
template <int Set>
void StressComparisons(const D& d, std::vector<Compared>& o) {
    o.push_back({&SetForce(d, Set, true), nullptr, Relation::Worked});
    o.push_back({&SetForce(d, Set, false), nullptr, Relation::Worked});
}

bool Among(const FieldList& list, const std::string* field) {
    return std::find(list.begin(), list.end(), field) != list.end();
}

}  // namespace

std::vector<const WorkedFrom*> ChainCalculations(const DesignData& d) {
    std::vector<const WorkedFrom*> rows;
    const auto add = [&rows](std::initializer_list<const WorkedFrom*> more) {
        rows.insert(rows.end(), more.begin(), more.end());
    };
    const int t = d.WorkType;
    if (t < 0 || t > 4) return rows;
    const bool anchored = AnchoredFrame(d);
    if (GridRuleApplies(d))
        add({&kGrid<&D::SpanCountY, &D::AnchorCountY>, &kGridPitchY,
             &kGrid<&D::OverhangUpper, &D::AnchorOverhangUpper>,
             &kGrid<&D::OverhangLower, &D::AnchorOverhangLower>,
             &kGrid<&D::SpanCountX, &D::AnchorCountX>, &kGrid<&D::SpanX, &D::PitchX>,
             &kGrid<&D::OverhangLeft, &D::AnchorOverhangLeft>,
             &kGrid<&D::OverhangRight, &D::AnchorOverhangRight>});
    add({&kTotalY, &kTotalX, &kSlopeForm, &kSlopeHeight, &kWedgeFirst, &kWedgeSecond});
    if (t == 0)
        add({&kWedgeBeams, &kWedgeFrameY, &kWedgeFrameX, &kWedgeFrame, &kWedgeInfill, &kWedgeSoil,
             &kWedgeWeight, &kWedgeLoad, &kWedgeRestraint, &kWedgeForces});
    if (t == 1)
        add({&kArcBeams, &kArcShape, &kArcSoil, &kArcInfill, &kArcWeight, &kArcLoad, &kArcRestraint,
             &kArcForces});
    if (!anchored)
        add({&kYokoFrame, &kYokoInfill, &kYokoSnowDepth, &kYokoSnow, &kYokoWeight, &kYokoLoad,
             &YokoMoment::spans, &YokoMoment::overhangs, &YokoMoment::design, &kYokoShearX,
             &YokoShear::spans, &YokoShear::overhangs, &YokoShear::design, &kAnchorBar});
    if (anchored) {
        if (PtEntered(d)) {
            add({&kPtEntered});
        } else {
            add({&kSpacing, &kStripCountX, &kStripCountY, &kStripFrameY, &kStripFrameX,
                 &kStripFrame, &kStripInfill, &kStripSnow, &kStripWeight, &kDeltaPr});
            if (RockBolts(d))
                add({&kRockShear, &kRockLoad});
            else
                add({&kAnchorLoad});
        }
        add({&kShareLengthY, &kShareLengthX, &kSharing});
        add({&RockMomentY::spans, &RockMomentY::overhangs, &RockMomentY::design});
        add({&RockMomentX::spans, &RockMomentX::overhangs, &RockMomentX::design});
        add({&kRockShearXY, &kRockShearXX});
        add({&RockShearY::spans, &RockShearY::overhangs, &RockShearY::design});
        add({&RockShearX::spans, &RockShearX::overhangs, &RockShearX::design});
        add({&kGroundBond, &kSteelBond, &kTotalLength});
    }
    if (t == 4)
        add({&kBearingWidth, &kBearingArea, &kBearingRatio, &kBearingHalf, &kBearingAllowable,
             &kBearingStress, &kPlateHalfLoad, &kPlateMoment, &kPlateThickness, &kTendonTensile,
             &kTendonYield});
    if (OneResultSet(d)) add({&kDesignMoment, &kDesignShear});
    return rows;
}

std::string WrittenValueName(const DesignData& d, const std::string* field) {
    FieldList writes;
    for (const WorkedFrom* calc : ChainCalculations(d)) {
        if (!calc->named) continue;
        writes.clear();
        calc->writes(d, writes);
        for (const std::string* w : writes)
            if (w == field) return calc->named(d, field);
    }
    return std::string();
}

void SetValueReads(const DesignData& d, int set, SetValue value, FieldList& o) {
    const int t = d.WorkType;
    if (t < 0 || t > 4) return;
    const auto k = static_cast<std::size_t>(t);
    const bool shared = SectionShared(d);
    const std::string* mmax = shared ? &d.DesignMmax : set == 0 ? &d.TateMmax[k] : &d.YokoMmax[k];
    const std::string* smax = shared ? &d.DesignSmax : set == 0 ? &d.TateSmax[k] : &d.YokoSmax[k];
    const bool horizontal = SetOnHorizontalSection(d, set);
    const std::string* depth = horizontal ? &d.SectionDx : &d.SectionDy;
    switch (value) {
        case SetValue::Mmax:
            Add(o, {mmax});
            return;
        case SetValue::Smax:
            Add(o, {smax});
            return;
        case SetValue::RequiredAs:
            Add(o, {mmax, depth, &d.SigmaSa});
            return;
        case SetValue::Rows:
            break;
    }
    Add(o, {mmax, smax});
    if (horizontal)
        Add(o, {&d.SectionBx, &d.SectionHx, &d.SectionDx});
    else
        Add(o, {&d.SectionBy, &d.SectionHy, &d.SectionDy});
    if (set != 0 && FramesShareSection(d)) Add(o, {&d.SectionBy, &d.SectionHy});
    Add(o, {&d.SigmaSa, &d.SigmaCa, &d.TauCa, &d.TauOa});
}

void ResultSetReads(const DesignData& d, int set, FieldList& o) {
    SetValueReads(d, set, SetValue::Rows, o);
}

namespace {

const CheckedFrom kCheckRows[] = {
    {kSectionStressTate, StressCompares<0>, StressTateMade, StressComparisons<0>},
    {kSectionStressShared, StressCompares<1>, StressSharedMade, StressComparisons<1>},
    {kSectionStressYoko, StressCompares<1>, StressYokoMade, StressComparisons<1>},
    {kSectionAnchorBar, AnchorBarCompares, FrameWithoutAnchors, AnchorBarComparisons},
    {kSectionRockSteel, RockSteelCompares, RockBoltWorked, RockSteelComparisons},
    {kSectionRockLength, AnchorageCompares, RockBoltWorked, AnchorageComparisons},
    {kSectionTendon, TendonCompares, GroundAnchorWorked, TendonComparisons},
    {kSectionAnchorLength, AnchorageCompares, GroundAnchorWorked, AnchorageComparisons},
    {kSectionBearing, BearingCompares, GroundAnchors, BearingComparisons},
    {kSectionPlate, PlateCompares, GroundAnchors, PlateComparisons},
};
static_assert(std::size(kCheckRows) == kCheckCount, "kCheckCount counts the rows of the table");

}  // namespace

const std::vector<CheckedFrom>& CheckTable() {
    static const std::vector<CheckedFrom> table(std::begin(kCheckRows), std::end(kCheckRows));
    return table;
}

const CheckedFrom* CheckTitled(std::string_view title) {
    for (const CheckedFrom& c : CheckTable())
        if (title == c.title) return &c;
    return nullptr;
}

std::vector<CheckedFrom> ChainChecks(const DesignData& d) {
    std::vector<CheckedFrom> checks;
    for (const CheckedFrom& c : CheckTable())
        if (c.made(d)) checks.push_back(c);
    return checks;
}

void CheckComparesOf(const DesignData& d, const char* title, FieldList& out) {
    const CheckedFrom* c = CheckTitled(title);
    if (c && c->made(d)) c->compares(d, out);
}

std::vector<Compared> ComparisonsOf(const DesignData& d, std::string_view title) {
    std::vector<Compared> out;
    if (const CheckedFrom* c = CheckTitled(title)) c->comparisons(d, out);
    return out;
}

Verdict Compare(const Compared& c, const FieldList& notGiven) {
    for (const std::string* f : {c.value, c.limit})
        if (f && Among(notGiven, f)) return Verdict::NotMade;
    return CompareNumbers(ReadNumber(*c.value), c.limit ? ReadNumber(*c.limit) : std::nullopt,
                          c.relation);
}

Verdict JudgeCheck(const DesignData& d, const CheckedFrom& check, const FieldList& notGiven) {
    // The one rule for every surface: a check resting on an entry not given
    // was never made, whatever a value worked out without it says.
    FieldList compared;
    check.compares(d, compared);
    for (const std::string* f : compared)
        if (Among(notGiven, f)) return Verdict::NotMade;
    std::vector<Compared> comparisons;
    check.comparisons(d, comparisons);
    bool unmade = false;
    for (const Compared& c : comparisons) {
        const Verdict v = Compare(c, notGiven);
        if (v == Verdict::Fails) return Verdict::Fails;
        unmade = unmade || v == Verdict::NotMade;
    }
    return unmade ? Verdict::NotMade : Verdict::Holds;
}

void ChainInputs(const DesignData& d, FieldList& out) {
    FieldList reads;
    FieldList writes;
    for (const WorkedFrom* calc : ChainCalculations(d)) {
        calc->reads(d, reads);
        calc->writes(d, writes);
    }
    const int t = d.WorkType;
    if (t >= 0 && t < 5) {
        // What each check compares, the entries an allowable is given in
        // as much as the values worked out.
        for (const CheckedFrom& c : ChainChecks(d)) c.compares(d, reads);
        // The conditions every report prints: the design strength beside
        // the allowable stresses taken for it, the unit weights of what is
        // considered (an anchored frame whose Pt is entered prints them with
        // no load worked out from them).
        Add(reads, {&d.SigmaCk, &d.FrameGamma});
        if (InfillConsidered(d)) Add(reads, {&d.InfillGamma});
        if (SnowConsidered(d)) Add(reads, {&d.SnowGamma});
    }
    for (const std::string* f : reads) {
        if (std::find(writes.begin(), writes.end(), f) != writes.end()) continue;
        if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
    }
}

}  // namespace talvo
