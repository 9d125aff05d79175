#include "report/pages/restraint.h"

#include <string>
#include <string_view>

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

enum class Effect { Tightening, Holding, Both };

struct Member {
    bool rockBolt;
    Effect effect;
    bool tanPhi;  // φ printed as the value of tan φ
    bool planFs;  // ＰＦs on the cosβ term
};

void Fill(const Judgement& judged, LayoutForm& form, const Member& m) {
    const DesignData& d = Design;
    const std::string beta = BetaText(judged);
    if (m.planFs)
        Put(form, m.rockBolt ? "Label6" : "Label2", PadEntry(judged, d.PlanFs, kPlanFsWidth));
    if (!m.rockBolt) {
        Put(form, "Label9", PadEntry(judged, d.Pr, kForceWidth));
        Put(form, "Label22", PadDecimal(WorkedValue(judged, d.DeltaPr), kForceWidth));
        Put(form, "Label10", PadEntry(judged, d.HorizSpacing, kLayoutWidth));
        Put(form, "Label11", PadEntry(judged, d.RowCount, kLayoutWidth));
    }
    if (m.effect != Effect::Holding) {
        Put(form, "Label43", PadDecimal(beta, kAngleWidth));
        Put(form, "Label47", PadEntry(judged, m.tanPhi ? d.TanPhi : d.FrictionAngle, kAngleWidth));
    }
    if (m.effect != Effect::Tightening) Put(form, "Label50", PadDecimal(beta, kAngleWidth));
    if (m.rockBolt) Put(form, "Label52", PadDecimal(WorkedValue(judged, d.RockS), kForceWidth));
    Put(form, "Label16", DesignLoadText(judged, kForceWidth));
}

}  // namespace

std::string BetaText(const Judgement& judged) {
    const DesignData& d = Design;
    // An angle not given or outside its box's range gives no β either: a
    // sum of it would be a number worked out of nothing.
    if (judged.RestsOnEntryNotGiven(d.SlipAngle) || judged.RestsOnEntryNotGiven(d.InstallAngle))
        return kNotWorkedOut;
    if (!HoldsNumber(d.SlipAngle) || !HoldsNumber(d.InstallAngle)) return {};
    return FormatPattern(NumVal(d.SlipAngle) + NumVal(d.InstallAngle), "0.00");
}

void inreport::SetInsHikiSimeAF(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {false, Effect::Both, false, false});
}
void inreport::SetInsHikiSimeAT(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {false, Effect::Both, true, false});
}
void inreport::SetInsHikiSimeAFP(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {false, Effect::Both, false, true});
}
void inreport::SetInsHikiSimeATP(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {false, Effect::Both, true, true});
}
void inreport::SetInsHikiAF(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {false, Effect::Tightening, false, false});
}
void inreport::SetInsHikiAT(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {false, Effect::Tightening, true, false});
}
void inreport::SetInsSimeA(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {false, Effect::Holding, false, false});
}
void inreport::SetInsSimeAP(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {false, Effect::Holding, false, true});
}

void inreport::SetInsHikiSimeRF(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {true, Effect::Both, false, false});
}
void inreport::SetInsHikiSimeRT(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {true, Effect::Both, true, false});
}
void inreport::SetInsHikiSimeRFP(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {true, Effect::Both, false, true});
}
void inreport::SetInsHikiSimeRTP(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {true, Effect::Both, true, true});
}
void inreport::SetInsHikiRF(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {true, Effect::Tightening, false, false});
}
void inreport::SetInsHikiRT(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {true, Effect::Tightening, true, false});
}
void inreport::SetInsSimeR(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {true, Effect::Holding, false, false});
}
void inreport::SetInsSimeRP(LayoutForm& f, const Judgement& judged) {
    Fill(judged, f, {true, Effect::Holding, false, true});
}

TensionBlock ChooseTensionBlock(bool rockBolt) {
    // Each choice names the anchor's form and the rock bolt's.
    struct Choice {
        TensionBlock anchor, rockBolt;
    };
    static const Choice kHikiF{{"InsHikiAF", SetInsHikiAF, inreport::SetInsHikiAF},
                               {"InsHikiRF", SetInsHikiRF, inreport::SetInsHikiRF}};
    static const Choice kHikiT{{"InsHikiAT", SetInsHikiAT, inreport::SetInsHikiAT},
                               {"InsHikiRT", SetInsHikiRT, inreport::SetInsHikiRT}};
    static const Choice kSime{{"InsSimeA", SetInsSimeA, inreport::SetInsSimeA},
                              {"InsSimeR", SetInsSimeR, inreport::SetInsSimeR}};
    static const Choice kSimeP{{"InsSimeAP", SetInsSimeAP, inreport::SetInsSimeAP},
                               {"InsSimeRP", SetInsSimeRP, inreport::SetInsSimeRP}};
    static const Choice kBothF{{"InsHikiSimeAF", SetInsHikiSimeAF, inreport::SetInsHikiSimeAF},
                               {"InsHikiSimeRF", SetInsHikiSimeRF, inreport::SetInsHikiSimeRF}};
    static const Choice kBothT{{"InsHikiSimeAT", SetInsHikiSimeAT, inreport::SetInsHikiSimeAT},
                               {"InsHikiSimeRT", SetInsHikiSimeRT, inreport::SetInsHikiSimeRT}};
    static const Choice kBothFP{{"InsHikiSimeAFP", SetInsHikiSimeAFP, inreport::SetInsHikiSimeAFP},
                                {"InsHikiSimeRFP", SetInsHikiSimeRFP, inreport::SetInsHikiSimeRFP}};
    static const Choice kBothTP{{"InsHikiSimeATP", SetInsHikiSimeATP, inreport::SetInsHikiSimeATP},
                                {"InsHikiSimeRTP", SetInsHikiSimeRTP, inreport::SetInsHikiSimeRTP}};

    const DesignData& d = Design;
    const bool planFs = d.UsePlanFs != 0;
    const bool angle = d.FrictionInputMode == 0;
    const bool tan = d.FrictionInputMode == 1;
    const Choice* choice = nullptr;
    switch (d.RestraintMode) {
        case 0:  // tightening: no ＰＦs, which multiplies the cosβ term only
            choice = angle ? &kHikiF : tan ? &kHikiT : nullptr;
            break;
        case 1:  // holding: no friction term, so no φ or tan φ variant
            choice = planFs ? &kSimeP : &kSime;
            break;
        case 2:
            if (angle) choice = planFs ? &kBothFP : &kBothF;
            if (tan) choice = planFs ? &kBothTP : &kBothT;
            break;
        default:
            break;
    }
    if (!choice) return {};
    return rockBolt ? choice->rockBolt : choice->anchor;
}

void SetInsHikiSimeAF(LayoutForm& form) {
    inreport::SetInsHikiSimeAF(form, JudgeDesign(Design));
}

void SetInsHikiSimeAT(LayoutForm& form) {
    inreport::SetInsHikiSimeAT(form, JudgeDesign(Design));
}

void SetInsHikiSimeAFP(LayoutForm& form) {
    inreport::SetInsHikiSimeAFP(form, JudgeDesign(Design));
}

void SetInsHikiSimeATP(LayoutForm& form) {
    inreport::SetInsHikiSimeATP(form, JudgeDesign(Design));
}

void SetInsHikiAF(LayoutForm& form) {
    inreport::SetInsHikiAF(form, JudgeDesign(Design));
}

void SetInsHikiAT(LayoutForm& form) {
    inreport::SetInsHikiAT(form, JudgeDesign(Design));
}

void SetInsSimeA(LayoutForm& form) {
    inreport::SetInsSimeA(form, JudgeDesign(Design));
}

void SetInsSimeAP(LayoutForm& form) {
    inreport::SetInsSimeAP(form, JudgeDesign(Design));
}

void SetInsHikiSimeRF(LayoutForm& form) {
    inreport::SetInsHikiSimeRF(form, JudgeDesign(Design));
}

void SetInsHikiSimeRT(LayoutForm& form) {
    inreport::SetInsHikiSimeRT(form, JudgeDesign(Design));
}

void SetInsHikiSimeRFP(LayoutForm& form) {
    inreport::SetInsHikiSimeRFP(form, JudgeDesign(Design));
}

void SetInsHikiSimeRTP(LayoutForm& form) {
    inreport::SetInsHikiSimeRTP(form, JudgeDesign(Design));
}

void SetInsHikiRF(LayoutForm& form) {
    inreport::SetInsHikiRF(form, JudgeDesign(Design));
}

void SetInsHikiRT(LayoutForm& form) {
    inreport::SetInsHikiRT(form, JudgeDesign(Design));
}

void SetInsSimeR(LayoutForm& form) {
    inreport::SetInsSimeR(form, JudgeDesign(Design));
}

void SetInsSimeRP(LayoutForm& form) {
    inreport::SetInsSimeRP(form, JudgeDesign(Design));
}

}  // namespace talvo::report
