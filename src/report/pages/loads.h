// The load pages of the frames: the weights on one vertical frame and the
// loads P and Pr of the wedge and arc reports, the weights of one horizontal
// span with the snow blocks, and the load Q with its uniform load w.
#pragma once

#include <string>
#include <string_view>

#include "report/engine/layoutform.h"
#include "results/requiredentries.h"
#include "shell/design.h"

namespace talvo::report {

// A length entered in millimetres as metres, "0.000"; an empty text stays
// empty.
std::string MetreText(std::string_view millimetres);
// The snow percentage of the design's gradient class, taken from its slope
// gradient n; empty without a gradient, or a class outside the table.
std::string SnowPercentText(const Judgement& judged);
// That percentage as it prints: kNotWorkedOut while the gradient is not
// known (SnowPercentText empty), as the snow weight resting on it is not
// worked out either.
std::string SnowPercentShown(const Judgement& judged);
// That percentage as a share, "0.00" (50 gives "0.50"); kNotWorkedOut while
// the percentage is not known.
std::string SnowShareText(const Judgement& judged);

// Vertical frame, wedge failure: the frame, infill and moving-soil weights
// with the vertical frame running through the crossings (InsKusabiJyuuryo)
// or the horizontal one (InsKusabiJyuuryoY).
void SetInsKusabiJyuuryo(LayoutForm& form, const Judgement& judged);
void SetInsKusabiJyuuryoY(LayoutForm& form, const Judgement& judged);
// Wedge failure: P = ΔFs·W·sin α and Pr = P·sin(θ0 − α) (InsKusabiKajyuu).
void SetInsKusabiKajyuu(LayoutForm& form, const Judgement& judged);
// Vertical frame, circular failure: infill and the soil of the circular
// sector (InsEnkoJyuuryo).
void SetInsEnkoJyuuryo(LayoutForm& form, const Judgement& judged);
// Circular failure: P = ΔFs·W·sin θ0 and Pr = P·cos((180 − α)/2)
// (InsEnkoKajyuu).
void SetInsEnkoKajyuu(LayoutForm& form, const Judgement& judged);

// Horizontal frame: frame and infill weights of one span (InsYokoJyuuryo).
void SetInsYokoJyuuryo(LayoutForm& form, const Judgement& judged);
// The total weight without snow (InsYokoSouJyuuryo): per span in the
// failure-load reports, the design weights in the anchored ones.
void SetInsYokoSouJyuuryoHoukai(LayoutForm& form, const Judgement& judged);
void SetInsYokoSouJyuuryo(LayoutForm& form, const Judgement& judged);
// Snow considered but not at this gradient (InsYokoYukiNasi), per span or
// with the design weights.
void SetInsYokoYukiNasiHoukai(LayoutForm& form, const Judgement& judged);
void SetInsYokoYukiNasi(LayoutForm& form, const Judgement& judged);
// The snow weight of one span at the gradient's share (InsYokoYukiKouryo).
void SetInsYokoYukiKouryo(LayoutForm& form, const Judgement& judged);
// Q = W·sin θ0 and w = Q / ℓx (InsYokoKajyuu).
void SetInsYokoKajyuu(LayoutForm& form, const Judgement& judged);

}  // namespace talvo::report
