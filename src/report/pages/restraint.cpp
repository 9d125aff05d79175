/*
 * Prints the tension block of one ground anchor or rock bolt from the design's stored values. Each
 * of the sixteen fillers passes one fixed Member to Fill, which puts only the labels that form
 * carries. ChooseTensionBlock pairs each anchor form with its rock-bolt twin and returns one of
 * them, picked by the same conditions the design load was worked out with. BetaText is shared by
 * Fill and any other page that prints β.
 */
#include "report/pages/restraint.h"

#include <string>
#include <string_view>

#include "calc/conditions.h"
#include "report/pages/fill.h"
#include "results/requiredentries.h"
#include "results/resulttable.h"
#include "shell/design.h"
#include "shell/numtext.h"

namespace talvo::report {

namespace {

// Integer places of each value, the same wherever the family prints it.
constexpr int kForceWidth = 4;   // Ｐr, ΔＰr, Ｓ, Ｐt
constexpr int kLayoutWidth = 2;  // ＠, ｎ
constexpr int kAngleWidth = 2;   // β, φ or tan φ
constexpr int kPlanFsWidth = 1;  // ＰＦs

// Which terms of the divisor a form prints: Tightening the sinβ・tanφ term, Holding the cosβ term,
// Both each of them.
enum class Effect { Tightening, Holding, Both };

// The options of one form; every filler passes a fixed set of them to Fill.
struct Member {
    bool rockBolt;
    Effect effect;
    bool tanPhi;  // φ printed as the value of tan φ
    bool planFs;  // ＰＦs on the cosβ term
};

// β is worked out once and printed in every β label the form has, so its two terms never show
// different angles.
void Fill(const Judgement& judged, LayoutForm& form, const Member& m) {
    const DesignData& d = Design;
    const std::string beta = BetaText(judged);
    // The form puts ＰＦs in a different label for a rock bolt than for a ground anchor.
    if (m.planFs)
        Put(form, m.rockBolt ? "Label6" : "Label2", PadEntry(judged, d.PlanFs, kPlanFsWidth));
    // Only the anchor's force (Ｐr＋ΔＰr)・＠/ｎ has these inputs; the rock bolt prints its shear force
    // Ｓ instead, further down.
    if (!m.rockBolt) {
        Put(form, "Label9", PadEntry(judged, d.Pr, kForceWidth));
        // ΔＰr is padded from its worked value, while Ｐr, ＠ and ｎ are padded as entered.
        Put(form, "Label22", PadDecimal(WorkedValue(judged, d.DeltaPr), kForceWidth));
        Put(form, "Label10", PadEntry(judged, d.HorizSpacing, kLayoutWidth));
        Put(form, "Label11", PadEntry(judged, d.RowCount, kLayoutWidth));
    }
    // Tightening and Both print the friction term; m.tanPhi picks whether the φ label shows tan φ
    // or the friction angle.
    if (m.effect != Effect::Holding) {
        Put(form, "Label43", PadDecimal(beta, kAngleWidth));
        Put(form, "Label47", PadEntry(judged, m.tanPhi ? d.TanPhi : d.FrictionAngle, kAngleWidth));
    }
    // Holding and Both print the cosβ term, reusing the same β text.
    if (m.effect != Effect::Tightening) Put(form, "Label50", PadDecimal(beta, kAngleWidth));
    if (m.rockBolt) Put(form, "Label52", PadDecimal(WorkedValue(judged, d.RockS), kForceWidth));
    // The design load Ｐt is printed on every form.
    Put(form, "Label16", DesignLoadText(judged, kForceWidth));
}

}  // namespace

std::string BetaText(const Judgement& judged) {
    const DesignData& d = Design;
    // An angle not given or outside its box's range gives no β either: a
    // sum of it would be a number worked out of nothing.
    if (judged.RestsOnEntryNotGiven(d.SlipAngle) || judged.RestsOnEntryNotGiven(d.InstallAngle))
        return kNotWorkedOut;
    // An angle that holds no number but was never judged gives the empty text, not kNotWorkedOut.
    if (!HoldsNumber(d.SlipAngle) || !HoldsNumber(d.InstallAngle)) return {};
    // For a slip angle of 20 and an installation angle of 15 this gives "35.00".
    return FormatPattern(NumVal(d.SlipAngle) + NumVal(d.InstallAngle), "0.00");
}

void SetInsHikiSimeAF(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {false, Effect::Both, false, false});
}
void SetInsHikiSimeAT(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {false, Effect::Both, true, false});
}
void SetInsHikiSimeAFP(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {false, Effect::Both, false, true});
}
void SetInsHikiSimeATP(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {false, Effect::Both, true, true});
}
void SetInsHikiAF(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {false, Effect::Tightening, false, false});
}
void SetInsHikiAT(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {false, Effect::Tightening, true, false});
}
void SetInsSimeA(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {false, Effect::Holding, false, false});
}
void SetInsSimeAP(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {false, Effect::Holding, false, true});
}

void SetInsHikiSimeRF(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {true, Effect::Both, false, false});
}
void SetInsHikiSimeRT(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {true, Effect::Both, true, false});
}
void SetInsHikiSimeRFP(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {true, Effect::Both, false, true});
}
void SetInsHikiSimeRTP(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {true, Effect::Both, true, true});
}
void SetInsHikiRF(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {true, Effect::Tightening, false, false});
}
void SetInsHikiRT(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {true, Effect::Tightening, true, false});
}
void SetInsSimeR(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {true, Effect::Holding, false, false});
}
void SetInsSimeRP(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {true, Effect::Holding, false, true});
}

TensionBlock ChooseTensionBlock(bool rockBolt) {
    // Each choice names the anchor's form and the rock bolt's.
    struct Choice {
        TensionBlock anchor, rockBolt;
    };
    // The choices are built on the first call and then reused; every later call only selects one.
    static const Choice kHikiF{{"InsHikiAF", SetInsHikiAF}, {"InsHikiRF", SetInsHikiRF}};
    static const Choice kHikiT{{"InsHikiAT", SetInsHikiAT}, {"InsHikiRT", SetInsHikiRT}};
    static const Choice kSime{{"InsSimeA", SetInsSimeA}, {"InsSimeR", SetInsSimeR}};
    static const Choice kSimeP{{"InsSimeAP", SetInsSimeAP}, {"InsSimeRP", SetInsSimeRP}};
    static const Choice kBothF{{"InsHikiSimeAF", SetInsHikiSimeAF},
                               {"InsHikiSimeRF", SetInsHikiSimeRF}};
    static const Choice kBothT{{"InsHikiSimeAT", SetInsHikiSimeAT},
                               {"InsHikiSimeRT", SetInsHikiSimeRT}};
    static const Choice kBothFP{{"InsHikiSimeAFP", SetInsHikiSimeAFP},
                                {"InsHikiSimeRFP", SetInsHikiSimeRFP}};
    static const Choice kBothTP{{"InsHikiSimeATP", SetInsHikiSimeATP},
                                {"InsHikiSimeRTP", SetInsHikiSimeRTP}};

    // The block of the terms the design load was worked out with.
    const DesignData& d = Design;
    // Both conditions are read even where the chosen branch ignores one of them.
    const bool planFs = HoldOverPlanFs(d);
    const bool tan = FrictionAsTanPhi(d);
    const Choice* choice = nullptr;
    // The case of both effects is tested first, so a restraint that tightens and holds never falls
    // into a single-effect branch.
    if (RestraintTightens(d) && RestraintHolds(d)) {
        choice = tan ? (planFs ? &kBothTP : &kBothT) : (planFs ? &kBothFP : &kBothF);
    } else if (RestraintTightens(d)) {
        // tightening: no ＰＦs, which multiplies the cosβ term only
        choice = tan ? &kHikiT : &kHikiF;
    } else if (RestraintHolds(d)) {
        // holding: no friction term, so no φ or tan φ variant
        choice = planFs ? &kSimeP : &kSime;
    }
    // A restraint that neither tightens nor holds leaves choice null and returns the default
    // block, which tests false.
    if (!choice) return {};
    return rockBolt ? choice->rockBolt : choice->anchor;
}

}  // namespace talvo::report
