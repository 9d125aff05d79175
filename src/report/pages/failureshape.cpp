/*
 * Fills the captions of the wedge and arc failure-shape forms and draws the angle arcs over their
 * figure. Arc centres and radii are fixed in form twips, relative to the figure block.
 * `DrawAngleArcs` turns the block's page origin into form units by dividing by the ratios.
 * `DrawArc` then multiplies every point back by the same ratios. For example, left 1440 with ratio
 * 0.8 puts a centre at x 1650 on the page at 1440 + 1650 × 0.8 = 2760 twips.
 */
#include "report/pages/failureshape.h"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "report/pages/fill.h"
#include "shell/angles.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"

namespace talvo::report {

namespace {

constexpr int kShapeWidth = 6;

// A centre and radius in form twips, and the start and end angles in degrees. The degrees are
// turned into radians only when drawn.
struct ArcDef {
    double cx, cy, radius, startDeg, endDeg;
};

// The slope angle θ0 at the toe, then the sliding-plane angle α.
constexpr std::array<ArcDef, 2> kWedgeArcs{{
    {1650, 4950, 400, -64, 0},
    {2100, 4050, 400, -38, 0},
}};
// The slope angle θ0 at the toe, then the failure circle.
constexpr std::array<ArcDef, 2> kCircleArcs{{
    {1650, 4950, 400, -64, 0},
    {2265, 2820, 1240, 98, -44},
}};

// Rounds to the nearest whole twip in the current rounding mode rather than truncating, so scaled
// points do not drift left or up.
int Twips(double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

// `L1`, `L2`, `H` and `α` go through `WedgeShapeText`, so those the input mode derives print their
// worked value. `N` prints its worked value, and the slope angle prints as entered.
void SetInsHoukaiKusabi(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    Put(form, "Lab1", PadDecimal(WedgeShapeText(judged, d.KusabiL1), kShapeWidth));
    Put(form, "Lab2", PadDecimal(WedgeShapeText(judged, d.KusabiL2), kShapeWidth));
    PutWorked(form, judged, "Lab3", d.HoukaiN, kShapeWidth);
    Put(form, "Lab4", PadDecimal(WedgeShapeText(judged, d.KusabiH), kShapeWidth));
    Put(form, "Lab5", PadDecimal(WedgeShapeText(judged, d.KusabiAlpha), kShapeWidth));
    Put(form, "Lab6", PadEntry(judged, d.SlopeAngle, kShapeWidth));
}

// Unlike the wedge, every shape value of the arc failure prints as entered. Only `N` is a worked
// value.
void SetInsHoukaiEnko(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    Put(form, "Lab1", PadEntry(judged, d.EnkoL1, kShapeWidth));
    Put(form, "Lab2", PadEntry(judged, d.EnkoL2, kShapeWidth));
    PutWorked(form, judged, "Lab3", d.HoukaiN, kShapeWidth);
    Put(form, "Lab4", PadEntry(judged, d.EnkoL3, kShapeWidth));
    Put(form, "Lab5", PadEntry(judged, d.SlopeAngle, kShapeWidth));
}

// Each segment starts where the last one ended. For the circle from 98° to −44°, each step is
// −1.42°. Rounding is done per endpoint, so neighbouring segments share exact end twips and leave
// no gaps.
void DrawArc(PageOutput& out, const ArcCentre& centre, double radius, double startAngle,
             double endAngle, double xRatio, double yRatio) {
    constexpr int kSegments = 100;
    double x0 = std::cos(startAngle) * radius + centre.x;
    double y0 = std::sin(startAngle) * radius + centre.y;
    for (int i = 1; i <= kSegments; ++i) {
        const double a =
            startAngle + (endAngle - startAngle) * (static_cast<double>(i) / kSegments);
        const double x1 = std::cos(a) * radius + centre.x;
        const double y1 = std::sin(a) * radius + centre.y;
        out.DrawLine(Twips(x0 * xRatio), Twips(y0 * yRatio), Twips(x1 * xRatio),
                     Twips(y1 * yRatio));
        x0 = x1;
        y0 = y1;
    }
}

// Work types other than 0 and 1 leave the span empty, so the loop draws nothing.
void DrawAngleArcs(PageOutput& out, int left, int top, double widthRatio, double heightRatio) {
    std::span<const ArcDef> arcs;
    if (Design.WorkType == 0)
        arcs = kWedgeArcs;
    else if (Design.WorkType == 1)
        arcs = kCircleArcs;
    for (const ArcDef& arc : arcs) {
        const ArcCentre centre{left / widthRatio + arc.cx, top / heightRatio + arc.cy};
        DrawArc(out, centre, arc.radius, Radians(arc.startDeg, Pi), Radians(arc.endDeg, Pi),
                widthRatio, heightRatio);
    }
}

}  // namespace talvo::report
