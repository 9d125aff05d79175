/*
 * Fills the load-calculation pages of the report: the frame, infill and soil weights of the wedge
 * and arc failure pages, the horizontal frame's weights with and without snow, and the acting
 * loads. Every filler reads the global Design, takes the report's judgement as `judged`, and
 * writes captions into labels by name through Put, PutNum and PutWorked, so a label the form lacks
 * throws FormError. The anonymous-namespace helpers hold the text choices several pages share: the
 * infill pair, the vertical length a span carries, the headings and the three-weight total. The
 * snow texts form one chain: SnowPercentText reads the gradient, and SnowPercentShown and
 * SnowShareText turn its result into printed text.
 */
#include "report/pages/loads.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/conditions.h"
#include "calc/yoko.h"
#include "report/engine/headings.h"
#include "report/pages/fill.h"
#include "results/requiredentries.h"
#include "results/resulttable.h"
#include "shell/design.h"
#include "shell/numtext.h"
#include "shell/tables.h"

namespace talvo::report {

namespace {

// The two infill texts a page prints, with the thickness already in metres through MetreText,
// which makes a non-number empty.
struct Infill {
    std::string thick;  // h_e in metres
    std::string gamma;  // γ_e
};

// h_e and γ_e; an infill that is not considered prints zeros with the given
// unit-weight text (the stored weight is then "0.00" as well).
Infill InfillPair(const Judgement& judged, std::string_view zeroGamma) {
    const DesignData& d = Design;
    // Only a considered infill prints its own values. Otherwise the thickness reads "0.000" and
    // the weight reads the caller's zero text: the wedge pages pass "0.00" and the arc page passes
    // "0.0", matching each form.
    if (InfillConsidered(d)) return {MetreText(d.InfillThick), Form(judged, d.InfillGamma)};
    return {"0.000", std::string(zeroGamma)};
}

// The length of vertical frame that one horizontal span carries: the span
// y, or the upper overhang c when the vertical frame has no span.
struct VerticalLength {
    // Always points to a string literal, so the pointer stays valid after the struct is returned.
    const char* subscript;
    std::string value;
};

VerticalLength VerticalSpan(const Judgement& judged) {
    const DesignData& d = Design;
    // SpansDown picks the subscript and value together, so a page that prints both never pairs the
    // letter y with the overhang c.
    if (SpansDown(d)) return {"y", Form(judged, d.SpanY)};
    return {"c", Form(judged, d.OverhangUpper)};
}

// The wedge pages' lines from the infill weight to the total load.
void SetWedgeInfillAndSoil(const Judgement& judged, LayoutForm& form) {
    const DesignData& d = Design;
    const Infill infill = InfillPair(judged, "0.00");
    // Fills the infill and soil lines of both wedge weight pages. Label44 and Label65 both print
    // We, and Label55 and Label66 both print Wt, because each sum line repeats the values worked
    // out above it.
    Put(form, "Label39", PadDecimal(WedgeShapeText(judged, d.KusabiL1), 2));
    Put(form, "Label40", PadDecimal(MetreText(d.SectionBx), 1));
    PutWorked(form, judged, "Label41", d.HoukaiN, 2);
    PutNum(form, judged, "Label47", d.SpanX, 2);
    Put(form, "Label48", PadDecimal(MetreText(d.SectionBy), 1));
    Put(form, "Label52", PadDecimal(infill.thick, 1));
    Put(form, "Label53", PadDecimal(infill.gamma, 2));
    PutWorked(form, judged, "Label44", d.HoukaiWe, 4);
    Put(form, "Label58", PadDecimal(WedgeShapeText(judged, d.KusabiL2), 2));
    Put(form, "Label63", PadDecimal(WedgeShapeText(judged, d.KusabiH), 2));
    PutNum(form, judged, "Label57", d.SpanX, 2);
    PutNum(form, judged, "Label56", d.SoilGamma, 2);
    PutWorked(form, judged, "Label55", d.HoukaiWt, 4);
    PutWorked(form, judged, "Label64", d.HoukaiWc, 4);
    PutWorked(form, judged, "Label65", d.HoukaiWe, 4);
    PutWorked(form, judged, "Label66", d.HoukaiWt, 4);
    PutWorked(form, judged, "Label37", d.HoukaiW, 4);
}

void WeightHeadings(LayoutForm& form, std::string_view chapter, std::string_view chapterLabel,
                    std::string_view sectionLabel, int pictures) {
    // The pictures are loaded by count and any the form lacks are skipped, so one helper serves
    // forms with two, three or four script ℓ pictures.
    Put(form, chapterLabel, ChapterTitle(chapter));
    Put(form, sectionLabel, SectionTitle("枠にかかる重量"));
    LoadScriptLIfPresent(form, pictures);
}

// The three weights of a snow-free total: Wc, We and W.
void SetTotalWeight(const Judgement& judged, LayoutForm& form, DesignField wc, DesignField we,
                    DesignField w, int width) {
    // Label34, Label35 and Label37 are the total lines shared by the snow-free forms; the snow
    // page fills the same labels itself and adds Ws at Label36.
    PutNum(form, judged, "Label34", wc, width);
    PutNum(form, judged, "Label35", we, width);
    PutNum(form, judged, "Label37", w, width);
}

// The frame weights of the wedge pages of the vertical frame. The frame that
// runs through the crossings counts its full length, the other only the
// length between them: with the horizontal frame through, the vertical
// frame's length takes off N widths b_x (Label14 and Label26); with the
// vertical frame through, the horizontal frame's span takes off the width
// b_y (Label26), and Label14 keeps the form's own text.
void WedgeFrameWeight(const Judgement& judged, LayoutForm& form, bool horizontalThrough) {
    const DesignData& d = Design;
    // The wedge weight page loads three script ℓ pictures, where the arc page loads two.
    WeightHeadings(form, "作用荷重の算出（縦枠）", "Label1", "Label2", 3);
    const std::string by = MetreText(d.SectionBy);
    const std::string bx = MetreText(d.SectionBx);
    // Only the horizontal-through form gets the worked N here; in the other form Label14 keeps the
    // text the form already holds.
    if (horizontalThrough) PutWorked(form, judged, "Label14", d.HoukaiN, 2);
    Put(form, "Label15", PadDecimal(by, 1));
    Put(form, "Label16", PadDecimal(MetreText(d.SectionHy), 1));
    Put(form, "Label17", PadDecimal(WedgeShapeText(judged, d.KusabiL1), 2));
    PutNum(form, judged, "Label18", d.FrameGamma, 2);
    PutWorked(form, judged, "Label19", d.HoukaiWcy, 4);
    Put(form, "Label23", PadDecimal(bx, 1));
    Put(form, "Label24", PadDecimal(MetreText(d.SectionHx), 1));
    PutNum(form, judged, "Label25", d.SpanX, 2);
    // The member that does not run through loses the width of the crossing: b_x with the
    // horizontal frame through, b_y otherwise.
    Put(form, "Label26", PadDecimal(horizontalThrough ? bx : by, 1));
    PutWorked(form, judged, "Label27", d.HoukaiN, 2);
    PutNum(form, judged, "Label33", d.FrameGamma, 2);
    PutWorked(form, judged, "Label28", d.HoukaiWcx, 4);
    PutWorked(form, judged, "Label29", d.HoukaiWcy, 4);
    PutWorked(form, judged, "Label30", d.HoukaiWcx, 4);
    PutWorked(form, judged, "Label31", d.HoukaiWc, 4);
    // Ends by filling the infill and soil lines, so one call fills the whole wedge weight page.
    SetWedgeInfillAndSoil(judged, form);
}

// Integer places for the weights: four on the failure-load pages and three on the anchored design
// pages.
constexpr int kSpanWeightWidth = 4;    // weights per span of the failure-load reports
constexpr int kDesignWeightWidth = 3;  // design weights of the anchored reports

}  // namespace

std::string MetreText(std::string_view millimetres) {
    // A text that holds no number, such as a blank entry, gives the empty text rather than a zero.
    if (!HoldsNumber(millimetres)) return {};
    // Divides millimetres by 1000 and shows three decimals: "350" becomes 0.35, printed "0.350".
    return FormatPattern(NumVal(millimetres) / 1000, "0.000");
}

std::string SnowPercentText(const Judgement& judged) {
    // From the gradient itself, not from the class the weights' calculation
    // left behind: that calculation does not run while an entry it reads is
    // not given, and the report must take the same case whatever the snow's
    // own entries hold.
    if (!HoldsNumber(Design.SlopeN) || judged.NotWorkedOut(Design.SlopeN)) return {};
    // SnowDepthPercent returns the class through this out-parameter; the class is checked against
    // the table's size before it is used as an index.
    std::int16_t snowClass = 0;
    SnowDepthPercent(NumVal(Design.SlopeN), snowClass);
    // A negative class, or one past the end of DepthPercent, gives the empty text instead of
    // reading outside the table.
    if (snowClass < 0 || static_cast<std::size_t>(snowClass) >= SnowRule.DepthPercent.size())
        return {};
    return SnowRule.DepthPercent[static_cast<std::size_t>(snowClass)];
}

std::string SnowPercentShown(const Judgement& judged) {
    const std::string percent = SnowPercentText(judged);
    // An empty or non-number percent prints as kNotWorkedOut, so the percent line never shows a
    // blank.
    return HoldsNumber(percent) ? percent : std::string(kNotWorkedOut);
}

std::string SnowShareText(const Judgement& judged) {
    const std::string percent = SnowPercentText(judged);
    if (!HoldsNumber(percent)) return kNotWorkedOut;
    // Turns the percent into a share with two decimals: "50" becomes 0.5, printed "0.50".
    return FormatPattern(NumVal(percent) / 100, "0.00");
}

// ---- vertical frame, failure-load reports

void SetInsKusabiJyuuryo(LayoutForm& form, const Judgement& judged) {
    // The form where the vertical frame runs through the crossings.
    WedgeFrameWeight(judged, form, /*horizontalThrough=*/false);
}

void SetInsKusabiJyuuryoY(LayoutForm& form, const Judgement& judged) {
    // The form where the horizontal frame runs through, so N widths b_x come off the vertical
    // length.
    WedgeFrameWeight(judged, form, /*horizontalThrough=*/true);
}

void SetInsKusabiKajyuu(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    Put(form, "Label55", SectionTitle("作用重量"));
    // Label39 and Label52 both print the wedge angle α, and Label41 and Label49 both print P,
    // because each formula line repeats the value it uses.
    PutWorked(form, judged, "Label27", d.HoukaiW, 4);
    PutNum(form, judged, "Label37", d.DeltaFs, 1);
    Put(form, "Label39", PadDecimal(WedgeShapeText(judged, d.KusabiAlpha), 2));
    PutWorked(form, judged, "Label41", d.HoukaiP, 4);
    PutWorked(form, judged, "Label49", d.HoukaiP, 4);
    PutNum(form, judged, "Label51", d.SlopeAngle, 2);
    Put(form, "Label52", PadDecimal(WedgeShapeText(judged, d.KusabiAlpha), 2));
    PutWorked(form, judged, "Label53", d.HoukaiPr, 4);
}

void SetInsEnkoJyuuryo(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    WeightHeadings(form, "作用荷重の算出（縦枠）", "Label1", "Label2", 2);
    // The arc weight form shows a zero unit weight with one decimal, not two.
    const Infill infill = InfillPair(judged, "0.0");
    PutNum(form, judged, "Label39", d.EnkoL1, 2);
    Put(form, "Label40", PadDecimal(MetreText(d.SectionBx), 1));
    PutWorked(form, judged, "Label41", d.HoukaiN, 2);
    PutNum(form, judged, "Label47", d.SpanX, 2);
    Put(form, "Label48", PadDecimal(MetreText(d.SectionBy), 1));
    Put(form, "Label52", PadDecimal(infill.thick, 1));
    Put(form, "Label53", PadDecimal(infill.gamma, 2));
    PutWorked(form, judged, "Label44", d.HoukaiWe, 4);
    PutNum(form, judged, "Label27", d.EnkoL2, 2);
    PutNum(form, judged, "Label28", d.EnkoL1, 2);
    PutNum(form, judged, "Label29", d.EnkoL2, 2);
    PutWorked(form, judged, "Label30", d.EnkoRadius, 3);
    PutNum(form, judged, "Label33", d.EnkoL1, 2);
    PutWorked(form, judged, "Label32", d.EnkoRadius, 3);
    PutWorked(form, judged, "Label49", d.EnkoAngle, 3);
    // The numerator over "360" keeps its place: a two-digit angle one
    // leading space, a one-digit angle one as well.
    PutWorked(form, judged, "Label56", d.EnkoAngle, NumVal(d.EnkoAngle) >= 10 ? 3 : 2);
    PutWorked(form, judged, "Label57", d.EnkoRadius, 3);
    PutNum(form, judged, "Label58", d.EnkoL1, 2);
    PutWorked(form, judged, "Label59", d.EnkoRadius, 3);
    PutNum(form, judged, "Label60", d.EnkoL2, 2);
    PutNum(form, judged, "Label61", d.SpanX, 2);
    PutNum(form, judged, "Label62", d.SoilGamma, 2);
    PutWorked(form, judged, "Label63", d.HoukaiWt, 4);
    PutWorked(form, judged, "Label64", d.HoukaiWe, 4);
    PutWorked(form, judged, "Label65", d.HoukaiWt, 4);
    PutWorked(form, judged, "Label66", d.HoukaiW, 4);
}

void SetInsEnkoKajyuu(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    Put(form, "Label55", SectionTitle("作用重量"));
    // The arc's acting-load lines: total weight W, factor ΔFs, slope angle, P twice, the arc
    // angle, and P_r with three integer places.
    PutWorked(form, judged, "Label5", d.HoukaiW, 4);
    PutNum(form, judged, "Label8", d.DeltaFs, 1);
    PutNum(form, judged, "Label13", d.SlopeAngle, 2);
    PutWorked(form, judged, "Label14", d.HoukaiP, 4);
    PutWorked(form, judged, "Label15", d.HoukaiP, 4);
    PutWorked(form, judged, "Label17", d.EnkoAngle, 1);
    PutWorked(form, judged, "Label20", d.HoukaiPr, 3);
}

// ---- horizontal frame

void SetInsYokoJyuuryo(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    // The horizontal weight form loads four script ℓ pictures.
    WeightHeadings(form, "作用荷重の算出（横枠）", "Label1", "Label2", 4);
    const std::string bx = MetreText(d.SectionBx);
    const std::string hx = MetreText(d.SectionHx);
    const std::string by = MetreText(d.SectionBy);
    const std::string hy = MetreText(d.SectionHy);
    const Infill infill = InfillPair(judged, "0.00");
    const VerticalLength v = VerticalSpan(judged);

    // The member with the taller section runs through the crossing at full
    // length; the other counts only between the crossings.
    if (!VerticalBeamTaller(d)) {
        for (const char* name : {"Lab1(0)", "Lab1(1)", "Lab1(2)", "Lab1(3)"}) Put(form, name, "x");
        Put(form, "Lab2(1)", "y");
        Put(form, "Lab2(2)", "y");
        Put(form, "Lab2(0)", v.subscript);
        Put(form, "Label15", PadDecimal(v.value, 2));
        PutNum(form, judged, "Label12", d.SpanX, 2);
        Put(form, "Label13", PadDecimal(bx, 1));
        Put(form, "Label14", PadDecimal(hx, 1));
        Put(form, "Label16", PadDecimal(bx, 1));
        Put(form, "Label17", PadDecimal(by, 1));
        Put(form, "Label51", PadDecimal(hy, 1));
    } else {
        for (const char* name : {"Lab1(1)", "Lab1(2)", "Lab1(3)"}) Put(form, name, "y");
        for (const char* name : {"Lab2(0)", "Lab2(1)", "Lab2(2)"}) Put(form, name, "x");
        Put(form, "Lab1(0)", v.subscript);
        Put(form, "Label12", PadDecimal(v.value, 2));
        Put(form, "Label13", PadDecimal(by, 1));
        Put(form, "Label14", PadDecimal(hy, 1));
        PutNum(form, judged, "Label15", d.SpanX, 2);
        Put(form, "Label16", PadDecimal(by, 1));
        Put(form, "Label17", PadDecimal(bx, 1));
        Put(form, "Label51", PadDecimal(hx, 1));
    }
    // Whatever the branch chose, the unit weight and Wc are printed in the same labels.
    PutNum(form, judged, "Label52", d.FrameGamma, 2);
    PutNum(form, judged, "Label18", d.YokoWc, kSpanWeightWidth);
    PutNum(form, judged, "Label20", d.SpanX, 2);
    Put(form, "Label21", PadDecimal(by, 1));
    // The infill line always spans x by the vertical length, using b_y and b_x and the infill
    // pair.
    Put(form, "Lab2(3)", v.subscript);
    Put(form, "Label22", PadDecimal(v.value, 2));
    Put(form, "Label23", PadDecimal(bx, 1));
    Put(form, "Label24", PadDecimal(infill.thick, 1));
    Put(form, "Label25", PadDecimal(infill.gamma, 2));
    PutNum(form, judged, "Label26", d.YokoWe, kSpanWeightWidth);
}

void SetInsYokoSouJyuuryoHoukai(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    // The failure-load pages print the per-span Yoko weights with four integer places.
    SetTotalWeight(judged, form, d.YokoWc, d.YokoWe, d.YokoW, kSpanWeightWidth);
}

void SetInsYokoSouJyuuryo(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    // The anchored pages print the Sekkei design weights with three integer places.
    SetTotalWeight(judged, form, d.SekkeiWc, d.SekkeiWe, d.SekkeiW, kDesignWeightWidth);
}

void SetInsYokoYukiNasiHoukai(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    // The snow-free pages also print the slope gradient with one integer place.
    PutNum(form, judged, "Label39", d.SlopeN, 1);
    SetTotalWeight(judged, form, d.YokoWc, d.YokoWe, d.YokoW, kSpanWeightWidth);
}

void SetInsYokoYukiNasi(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    PutNum(form, judged, "Label39", d.SlopeN, 1);
    SetTotalWeight(judged, form, d.SekkeiWc, d.SekkeiWe, d.SekkeiW, kDesignWeightWidth);
}

void SetInsYokoYukiKouryo(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    LoadScriptLIfPresent(form, 2);
    // The share reads kNotWorkedOut where the gradient is not given or is not worked out, or where
    // no snow class is found.
    const std::string share = SnowShareText(judged);
    const VerticalLength v = VerticalSpan(judged);
    PutNum(form, judged, "Label39", d.SlopeN, 1);
    Put(form, "Label41", PadDecimal(SnowPercentShown(judged), 3));
    Put(form, "Label43", PadDecimal(share, 1));
    // The share appears twice on this form, so it is worked out once and put in both labels.
    Put(form, "Label46", PadDecimal(share, 1));
    PutNum(form, judged, "Label27", d.SpanX, 2);
    Put(form, "Label54(3)", v.subscript);
    Put(form, "Label28", PadDecimal(v.value, 2));
    PutNum(form, judged, "Label29", d.SnowDepth, 1);
    PutNum(form, judged, "Label30", d.SnowGamma, 2);
    // Ws is printed at Label31 and again at Label36. The totals use the labels SetTotalWeight
    // fills, plus Ws, so this filler writes them itself rather than calling that helper.
    PutNum(form, judged, "Label31", d.YokoWs, kSpanWeightWidth);
    PutNum(form, judged, "Label34", d.YokoWc, kSpanWeightWidth);
    PutNum(form, judged, "Label35", d.YokoWe, kSpanWeightWidth);
    PutNum(form, judged, "Label36", d.YokoWs, kSpanWeightWidth);
    PutNum(form, judged, "Label37", d.YokoW, kSpanWeightWidth);
}

void SetInsYokoKajyuu(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    Put(form, "Label1", SectionTitle("作用荷重"));
    LoadScriptLIfPresent(form, 1);
    // The horizontal acting-load lines: W, the slope angle, Q twice, span x and the load w, each
    // padded to the places its place in the formula needs.
    PutNum(form, judged, "Label8", d.YokoW, 4);
    PutNum(form, judged, "Label10", d.SlopeAngle, 2);
    PutNum(form, judged, "Label12", d.YokoQ, 4);
    PutNum(form, judged, "Label17", d.YokoQ, 4);
    PutNum(form, judged, "Label18", d.SpanX, 3);
    PutNum(form, judged, "Label19", d.YokoLoadW, 3);
}

}  // namespace talvo::report
