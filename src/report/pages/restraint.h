// The tension blocks of the anchored reports: how the design load Ｐt of one
// ground anchor or rock bolt follows from the force it carries and the
// restraint effect expected of it.
//
// The force is (Ｐr＋ΔＰr)・＠/ｎ for a ground anchor and the shear force Ｓ
// for a rock bolt; it is divided by sinβ・tanφ (tightening), cosβ (holding,
// times ＰＦs when the planned safety factor is used) or their sum. Sixteen
// forms, one filler each: anchor (A) or rock bolt (R); tightening (Hiki),
// holding (Sime) or both (HikiSime); φ as an angle (F) or tan φ as a value
// (T); the planned safety factor on the cosβ term (P). Each filler prints the
// stored values of the design only: nothing is recomputed, and no heading is
// numbered.
#pragma once

#include <string>

#include "report/engine/layoutform.h"
#include "results/requiredentries.h"
#include "shell/design.h"

namespace talvo::report {

// β = θ＋α with two decimals; kNotWorkedOut while the slip angle or the
// installation angle is not given or outside its box's range, as the
// judgement of the entries finds them; the empty text for an angle holding
// no number that was not judged (no required entry).
std::string BetaText(const Judgement& judged);

void SetInsHikiSimeAF(LayoutForm& form, const Judgement& judged);
void SetInsHikiSimeAT(LayoutForm& form, const Judgement& judged);
void SetInsHikiSimeAFP(LayoutForm& form, const Judgement& judged);
void SetInsHikiSimeATP(LayoutForm& form, const Judgement& judged);
void SetInsHikiAF(LayoutForm& form, const Judgement& judged);
void SetInsHikiAT(LayoutForm& form, const Judgement& judged);
void SetInsSimeA(LayoutForm& form, const Judgement& judged);
void SetInsSimeAP(LayoutForm& form, const Judgement& judged);

void SetInsHikiSimeRF(LayoutForm& form, const Judgement& judged);
void SetInsHikiSimeRT(LayoutForm& form, const Judgement& judged);
void SetInsHikiSimeRFP(LayoutForm& form, const Judgement& judged);
void SetInsHikiSimeRTP(LayoutForm& form, const Judgement& judged);
void SetInsHikiRF(LayoutForm& form, const Judgement& judged);
void SetInsHikiRT(LayoutForm& form, const Judgement& judged);
void SetInsSimeR(LayoutForm& form, const Judgement& judged);
void SetInsSimeRP(LayoutForm& form, const Judgement& judged);

// The tension block of the open design: its form and filler, chosen by the
// restraint (tightening, holding, or both), the friction's form (φ or tan φ;
// not consulted for holding) and the planned safety factor (not consulted
// for tightening), each as the design load takes it (calc/conditions.h). A
// restraint that neither tightens nor holds gives no block (null form, null
// filler).
struct TensionBlock {
    const char* form = nullptr;
    void (*fill)(LayoutForm&, const Judgement&) = nullptr;
    explicit operator bool() const { return form != nullptr; }
};
TensionBlock ChooseTensionBlock(bool rockBolt);

}  // namespace talvo::report
