/*
 * Fills the design-weight pages of the anchored reports from `Design`; nothing is computed here.
 * The two frame-weight fillers differ only in which frame runs through the crossings. Each sets
 * its own lines first, then calls `SetCommonLines` for the lines both share. The snow filler
 * stands alone and sets no headings. Every `Put` and `PutNum` goes through `Need`, so a label
 * missing from the form throws `FormError`.
 */
#include "report/pages/designloads.h"

#include <string>
#include <string_view>

#include "calc/conditions.h"
#include "report/engine/headings.h"
#include "report/pages/fill.h"
#include "report/pages/loads.h"
#include "shell/design.h"
#include "shell/numtext.h"

namespace talvo::report {

namespace {

// The frame and infill weights take four integer places on the weight block. The same `Sekkei`
// weights take only three on the snow block below.
constexpr int kWeightWidth = 4;     // design weights on the weight block
constexpr int kSnowBlockWidth = 3;  // the same weights on the snow block

// Both frame-weight pages open with the same chapter and section titles. Each loads up to two
// script-ℓ pictures, skipping any the form lacks.
void Headings(LayoutForm& form) {
    Put(form, "Label74", ChapterTitle("設計荷重の算出"));
    Put(form, "Label1", SectionTitle("枠にかかる重量"));
    LoadScriptLIfPresent(form, 2);
}

// From the horizontal frame's weight to the infill weight: the lines both
// weight blocks share.
void SetCommonLines(const Judgement& judged, LayoutForm& form) {
    // `SekkeiWcx` is printed twice: in `Label41` on the frame line and in `Label47` on the sum
    // line.
    const DesignData& d = Design;
    const std::string bx = MetreText(d.SectionBx);
    PutNum(form, judged, "Label41", d.SekkeiWcx, kWeightWidth);
    PutNum(form, judged, "Label46", d.SekkeiWcy, kWeightWidth);
    PutNum(form, judged, "Label47", d.SekkeiWcx, kWeightWidth);
    PutNum(form, judged, "Label48", d.SekkeiWc, kWeightWidth);
    // An infill that is not considered prints zeros; its stored weight is
    // "0.00" then.
    const bool infill = InfillConsidered(d);
    // These lines give the infill weight over one horizontal span and the frame length, less the
    // frames' widths.
    PutNum(form, judged, "Label65", d.TotalLengthY, 2);
    Put(form, "Label64", PadDecimal(bx, 1));
    PutNum(form, judged, "Label62", d.YokoCount, 2);
    PutNum(form, judged, "Label59", d.SpanX, 2);
    Put(form, "Label58", PadDecimal(MetreText(d.SectionBy), 1));
    // With no infill, literal zero texts print instead of the stored thickness and unit weight.
    // This keeps the line consistent with the stored weight "0.00".
    Put(form, "Label44", PadDecimal(infill ? MetreText(d.InfillThick) : "0.000", 1));
    Put(form, "Label56", PadDecimal(infill ? Form(judged, d.InfillGamma) : "0.0", 2));
    PutNum(form, judged, "Label55", d.SekkeiWe, kWeightWidth);
}

}  // namespace

// The vertical frame runs through the crossings. So its width `SectionBy` is taken once and
// printed both on its own line (`Label12`) and on the horizontal frame's line (`Label37`).
void SetInsSekkeiJyuuryo(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    Headings(form);
    const std::string by = MetreText(d.SectionBy);
    Put(form, "Label12", PadDecimal(by, 1));
    Put(form, "Label13", PadDecimal(MetreText(d.SectionHy), 1));
    PutNum(form, judged, "Label14", d.TotalLengthY, 2);
    PutNum(form, judged, "Label16", d.FrameGamma, 2);
    PutNum(form, judged, "Label18", d.SekkeiWcy, kWeightWidth);
    Put(form, "Label32", PadDecimal(MetreText(d.SectionBx), 1));
    Put(form, "Label33", PadDecimal(MetreText(d.SectionHx), 1));
    PutNum(form, judged, "Label36", d.SpanX, 2);
    Put(form, "Label37", PadDecimal(by, 1));
    PutNum(form, judged, "Label39", d.YokoCount, 2);
    PutNum(form, judged, "Label40", d.FrameGamma, 2);
    SetCommonLines(judged, form);
}

// The horizontal frame runs through the crossings. So its width `SectionBx` appears in `Label8`
// and `Label32`, and the count `YokoCount` appears in `Label27` and `Label39`.
void SetInsSekkeiJyuuryoY(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    Headings(form);
    const std::string bx = MetreText(d.SectionBx);
    Put(form, "Label8", PadDecimal(bx, 1));
    PutNum(form, judged, "Label27", d.YokoCount, 2);
    Put(form, "Label12", PadDecimal(MetreText(d.SectionBy), 1));
    Put(form, "Label13", PadDecimal(MetreText(d.SectionHy), 1));
    PutNum(form, judged, "Label14", d.TotalLengthY, 2);
    PutNum(form, judged, "Label16", d.FrameGamma, 2);
    PutNum(form, judged, "Label18", d.SekkeiWcy, kWeightWidth);
    Put(form, "Label32", PadDecimal(bx, 1));
    Put(form, "Label33", PadDecimal(MetreText(d.SectionHx), 1));
    PutNum(form, judged, "Label36", d.SpanX, 2);
    PutNum(form, judged, "Label39", d.YokoCount, 2);
    PutNum(form, judged, "Label40", d.FrameGamma, 2);
    SetCommonLines(judged, form);
}

// One script-ℓ picture is loaded, with no headings. The snow share text is fetched once and shown
// twice (`Label43`, `Label46`). `SekkeiWs` appears both in its own line and in the sum that gives
// `SekkeiW`.
void SetInsSekkeiYukiKouryo(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    LoadScriptLIfPresent(form, 1);
    const std::string share = SnowShareText(judged);
    PutNum(form, judged, "Label39", d.SlopeN, 1);
    Put(form, "Label41", PadDecimal(SnowPercentShown(judged), 3));
    Put(form, "Label43", PadDecimal(share, 1));
    Put(form, "Label46", PadDecimal(share, 1));
    PutNum(form, judged, "Label27", d.TotalLengthY, 2);
    PutNum(form, judged, "Label28", d.SpanX, 2);
    PutNum(form, judged, "Label29", d.SnowDepth, 1);
    PutNum(form, judged, "Label30", d.SnowGamma, 1);
    PutNum(form, judged, "Label31", d.SekkeiWs, kSnowBlockWidth);
    PutNum(form, judged, "Label34", d.SekkeiWc, kSnowBlockWidth);
    PutNum(form, judged, "Label35", d.SekkeiWe, kSnowBlockWidth);
    PutNum(form, judged, "Label36", d.SekkeiWs, kSnowBlockWidth);
    PutNum(form, judged, "Label37", d.SekkeiW, kSnowBlockWidth);
}

}  // namespace talvo::report
