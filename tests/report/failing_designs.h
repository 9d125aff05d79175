// Copies of the passing designs (results/checked_designs.h) that each fail
// one check beside the results grid, for the reports that must show it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "results/checked_designs.h"
#include "results/rebuild.h"
#include "shell/design.h"
#include "steps/groundanchor.h"
#include "support/judged.h"

namespace talvo::test {

// The wedge design's main anchor bar, τs 26.0 against a τsa of 20.
inline void WedgeBarOverstressed() {
    PassingDesign(0);
    Design.AncBarTauSa = "   20";
}

// The same bar with no allowable shear stress given.
inline void WedgeBarWithoutAllowable() {
    PassingDesign(0);
    Design.AncBarTauSa = "";
}

// The greening design's main anchor bar, τs 26.0 against a τsa of 20.
inline void GreeningBarOverstressed() {
    PassingDesign(2);
    Design.AncBarTauSa = "   20";
}

// The rock bolt with La 0.5 m, short of La1 1.9 m (La2 is 0.3 m).
inline void RockBoltTooShort() {
    PassingDesign(3);
    Design.RockLa = " 0.5";
    test::RunResults();
}

// The rock bolt's shear stress τ 41.3 against a τsa of 30.
inline void RockBoltOverstressed() {
    PassingDesign(3);
    Design.RockTauSa = " 30";
}

// The ground anchor on a tendon of Tus 40.0 and Tys 34.0 kN: its allowable
// loads (0.6 Tus = 24.0, 0.75 Tys = 25.5) fall short of Pt 29.5.
inline void WeakTendonAnchor() {
    PassingDesign(4);
    DesignData& d = Design;
    d.Tus = "  40.0";
    d.Tys = "  34.0";
    DeriveTendonAllowables();
}

// The ground anchor on a plate of 130 mm over its box-out of 150 mm: no
// bearing area, so neither the bearing stress nor the plate can be checked.
inline void NarrowPlateAnchor() {
    PassingDesign(4);
    Design.PlateU = " 130";
    SetAllRecalc(true);
    test::RunResults();
    DeriveTendonAllowables();
}

// The passing ground anchor with a required restraining force far above its
// box, 10^18 kN/m (page 1 names it 範囲外): the design load, the bond lengths,
// the bearing stress and the plate run to 10^15 and beyond.
inline void FarTooLargeRestraintAnchor() {
    PassingDesign(4);
    Design.Pr = "1000000000000000000.0";
    SetAllRecalc(true);
    test::RunResults();
}

// The wedge design with a section for each frame and a failure longer than
// its frame: L1 12.000 m on a frame of 9.000 m. The vertical frame's
// moment and shear cannot be worked out, so its stress checks cannot be made.
inline void WedgeLongerThanFrame() {
    PassingDesign(0);
    Design.SameSection = 0;
    Design.KusabiL1 = " 12.000";
    SetAllRecalc(true);
    test::RunResults();
}

// The circular-arc design with one section for both frames and a chord of
// L1 99.999 m on its frame of 9.000 m.
inline void ArcLongerThanFrame() {
    PassingDesign(1);
    Design.EnkoL1 = " 99.999";
    SetAllRecalc(true);
    test::RunResults();
}

// The circular-arc design with a failure 4.000 m deep on its chord of
// 6.000 m: deeper than half the chord, so no circle through the chord's ends
// makes it a segment, and nothing of the failure is worked out.
inline void ArcDeeperThanHalfItsChord() {
    PassingDesign(1);
    Design.EnkoL2 = " 4.000";
    SetAllRecalc(true);
    test::RunResults();
}

// The wedge design entered by L1 and α (input pattern 1) with a slip plane
// of 50.00° under a slope of 45.00°: no wedge leaves the face, so L2 is not
// derived and nothing of the failure is worked out.
inline void WedgeSteeperThanSlope() {
    PassingDesign(0);
    Design.KusabiInputMode = 1;
    Design.KusabiAlpha = " 50.00";
    SetAllRecalc(true);
    test::RunResults();
}

// The passing design of the work type on beams 100 mm wide both ways: no
// bar of the results' larger sizes fits across them, so those rows have no
// bars and their stresses are not worked out.
inline void NoBarFitsTheFrame(std::int16_t workType) {
    PassingDesign(workType);
    Design.SectionBy = " 100";
    Design.SectionBx = " 100";
    SetAllRecalc(true);
    test::RunResults();
    if (workType == 4) DeriveTendonAllowables();
}

// The passing anchored design of the work type with one row of anchors down
// the slope and no anchor overhang above or below it: the vertical frame
// has neither a span between anchors nor an overhang, so no moment or shear
// of it is worked out.
inline void OneRowWithoutOverhangs(std::int16_t workType) {
    PassingDesign(workType);
    Design.AllGridPoints = 0;
    Design.AnchorCountY = " 1";
    Design.AnchorOverhangUpper = " 0.000";
    Design.AnchorOverhangLower = " 0.000";
    SetAllRecalc(true);
    test::RunResults();
    if (workType == 4) DeriveTendonAllowables();
}

// The passing anchored design of the work type with 99 anchors each way at
// the layout's own pitches, the load shared over the whole frame lengths
// less the crossing beam: 9.000/99 + 6.800/99 m is shorter than the 200 mm
// beam, so there is no length to spread the design load over and no
// uniform load, moment or shear is worked out.
inline void CrowdedAnchorGrid(std::int16_t workType) {
    PassingDesign(workType);
    DesignData& d = Design;
    d.AllGridPoints = 0;
    d.ToubunpuMode = 1;
    d.TateShareMode = 0;
    d.YokoShareMode = 0;
    d.AnchorCountY = " 99";
    d.AnchorCountX = " 99";
    SetAllRecalc(true);
    test::RunResults();
    if (workType == 4) DeriveTendonAllowables();
}

}  // namespace talvo::test
