#include "report/pages/conditions.h"

#include <string>
#include <string_view>

#include "calc/conditions.h"
#include "report/pages/fill.h"
#include "shell/design.h"
#include "shell/numtext.h"

namespace talvo::report {

namespace {

// Every number and every dash of the table stands in six integer places.
constexpr int kValueWidth = 6;
constexpr const char* kDash = "―";

void SetValue(const Judgement& judged, LayoutForm& form, std::string_view label,
              DesignField field) {
    form.SetCaption(label, PadEntry(judged, field, kValueWidth));
}

void SetDash(LayoutForm& form, std::string_view label) {
    form.SetCaption(label, PadDecimal(kDash, kValueWidth));
}

// The value when it applies, the dash when it does not.
void SetValueOrDash(const Judgement& judged, LayoutForm& form, std::string_view label,
                    DesignField field, bool applies) {
    if (applies) {
        SetValue(judged, form, label, field);
    } else {
        SetDash(form, label);
    }
}

// An overhang: the dash only where there is none (an empty text). A text
// without a number prints as it stands, so that "0,600" or "+" on the page is
// what the design holds, never taken for no overhang.
void SetPresentOrDash(const Judgement& judged, LayoutForm& form, std::string_view label,
                      const std::string& text) {
    SetValueOrDash(judged, form, label, text, !TrimBlanks(text).empty());
}

// A name in parentheses when it is shown and not empty, else nothing.
void SetName(LayoutForm& form, std::string_view label, const std::string& name, bool shown,
             std::string_view open, std::string_view close) {
    std::string caption;
    if (shown && !name.empty()) {
        caption.append(open).append(name).append(close);
    }
    form.SetCaption(label, std::move(caption));
}

// What both tables share: the site texts, the frame outline, the sections,
// the unit weights with their names and the allowable stresses. The moving
// soil is left to the caller.
void SetCommonRows(const Judgement& judged, LayoutForm& form, std::string_view open,
                   std::string_view close) {
    const DesignData& d = Design;
    form.SetCaption("Lab0(0)", d.DistrictName);
    form.SetCaption("Lab0(1)", d.LineName);
    form.SetCaption("Lab0(2)", d.Remarks);

    SetValue(judged, form, "Lab1", d.SpanCountY);
    SetValueOrDash(judged, form, "Lab2", d.SpanY, SpansDown(d));
    SetPresentOrDash(judged, form, "Lab3", d.OverhangUpper);
    SetPresentOrDash(judged, form, "Lab4", d.OverhangLower);
    SetValue(judged, form, "Lab5", d.TotalLengthY);
    SetValue(judged, form, "Lab6", d.SpanCountX);
    SetValue(judged, form, "Lab7", d.SpanX);
    SetPresentOrDash(judged, form, "Lab8", d.OverhangLeft);
    SetPresentOrDash(judged, form, "Lab9", d.OverhangRight);
    SetValue(judged, form, "Lab10", d.TotalLengthX);

    SetValue(judged, form, "Lab11", d.SectionHy);
    SetValue(judged, form, "Lab12", d.SectionBy);
    SetValue(judged, form, "Lab13", d.SectionDy);
    SetValue(judged, form, "Lab14", d.SectionHx);
    SetValue(judged, form, "Lab15", d.SectionBx);
    SetValue(judged, form, "Lab16", d.SectionDx);

    SetValue(judged, form, "Lab17", d.FrameGamma);
    SetValueOrDash(judged, form, "Lab18", d.InfillGamma, InfillConsidered(d));
    SetValueOrDash(judged, form, "Lab19", d.SnowGamma, SnowConsidered(d));
    SetName(form, "Lab26", d.FrameMaterial, true, open, close);
    SetName(form, "Lab27", d.InfillName, InfillConsidered(d), open, close);
    SetName(form, "Lab28", d.SnowRemarks, SnowConsidered(d), open, close);

    SetValue(judged, form, "Lab21", d.SigmaCk);
    SetValue(judged, form, "Lab22", d.SigmaCa);
    SetValue(judged, form, "Lab23", d.TauCa);
    SetValue(judged, form, "Lab24", d.TauOa);
    SetValue(judged, form, "Lab25", d.SigmaSa);
}

}  // namespace

void SetInsHoukaiHyou(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    LoadScriptLIfPresent(form, 6);
    SetCommonRows(judged, form, "（", "）");
    // Greening foundation work (2) has no failing soil mass.
    const bool soil = !HorizontalBeamsOnly(d);
    SetValueOrDash(judged, form, "Lab20", d.SoilGamma, soil);
    SetName(form, "Lab29", d.SoilName, soil, "（", "）");
}

void SetInsHeiyouHyou(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    LoadScriptLIfPresent(form, 12);
    SetCommonRows(judged, form, "(", ")");
    SetDash(form, "Lab20");
    form.SetCaption("Lab29", "");

    SetValue(judged, form, "lab31", d.AnchorCountY);
    SetValueOrDash(judged, form, "Lab32", d.PitchY,
                   !HoldsNumber(d.AnchorCountY) || NumVal(d.AnchorCountY) > 1);
    SetPresentOrDash(judged, form, "Lab33", d.AnchorOverhangUpper);
    SetPresentOrDash(judged, form, "Lab34", d.AnchorOverhangLower);
    SetValue(judged, form, "Lab36", d.AnchorCountX);
    SetValue(judged, form, "Lab37", d.PitchX);
    SetPresentOrDash(judged, form, "Lab38", d.AnchorOverhangLeft);
    SetPresentOrDash(judged, form, "Lab39", d.AnchorOverhangRight);

    const char* countCaption = RockBolts(d)       ? "ﾛｯｸﾎﾞﾙﾄ数"
                               : GroundAnchors(d) ? "アンカー数"
                                                  : nullptr;
    if (countCaption != nullptr) {
        form.SetCaption("Lab35(0)", countCaption);
        form.SetCaption("Lab40(0)", countCaption);
    }
}

}  // namespace talvo::report
