#include "report/pages/results.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/conditions.h"
#include "report/pages/fill.h"
#include "results/designchecks.h"
#include "results/resulttable.h"
#include "results/rowchecks.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/tables.h"

namespace talvo::report {

namespace {

constexpr int kForceWidth = 4;
constexpr const char* kDash = "―";
constexpr int kNoStirrup = 99;

void SetForce(LayoutForm& form, std::string_view label, const std::string& text) {
    form.SetCaption(label, PadDecimal(text, kForceWidth));
}

void SetArea(LayoutForm& form, std::string_view label, double area) {
    form.SetCaption(label, PadDecimal(FormatPattern(area, "0.0"), kForceWidth));
}

// The bar's name, empty for an index outside the table.
std::string BarName(int index) {
    const RebarSpec* bar = Bar(index);
    return bar ? bar->Name : std::string();
}

// Lab(first) to Lab(first + 9) of one result row: row r of the results,
// checked against frame d (0 vertical, 1 horizontal).
void SetResultRow(const Judgement& judged, LayoutForm& form, int first, int r, int d) {
    auto lab = [first](int column) { return "Lab" + std::to_string(first + column); };
    const DesignData& x = Design;
    if (r < 6 * d || r >= 6 * d + 6 || ResultSetNotWorkedOut(judged, d)) {
        // No chosen row: the cells stay empty rather than show a stale row;
        // nor does a set not worked out show bars it never chose.
        for (int c = 0; c < 10; ++c) {
            form.SetCaption(lab(c), "");
        }
        return;
    }
    const int bar = x.KekkaBar[r];
    // The row's checks (rowchecks.h) colour its values: red when one fails
    // or could not be made, and where it could not be made kNotWorkedOut
    // stands for the value, as the results grid shows it.
    const RowVerdicts verdicts = JudgeRow(d, r);
    const auto judgedCell = [&](int column, RowCheck check, const std::string& text, int width) {
        const Verdict v = VerdictOf(verdicts, check);
        form.SetCaption(lab(column), v == Verdict::NotMade
                                         ? std::string(kNotWorkedOut)
                                         : PadDecimal(Worked(judged, text), width));
        SetColorIfPresent(form, lab(column), v != Verdict::Holds);
    };

    form.SetCaption(lab(0), PadDecimal(BarName(bar), 5));
    judgedCell(1, RowCheck::BarCount, x.KekkaBarCount[r], 3);
    judgedCell(2, RowCheck::Area, x.KekkaAs[r], 4);
    judgedCell(3, RowCheck::SigmaS, x.KekkaSigmaS[r], 4);
    judgedCell(4, RowCheck::SigmaC, x.KekkaSigmaC[r], 3);
    judgedCell(5, RowCheck::TauC, x.KekkaTauC[r], 2);
    judgedCell(6, RowCheck::TauO, x.KekkaTauO[r], 3);

    const int stirrup = x.KekkaStirrupBar[r];
    if (stirrup == kNoStirrup) {
        form.SetCaption(lab(7), PadDecimal(kDash, 3));
        form.SetCaption(lab(8), PadDecimal(kDash, 2));
        form.SetCaption(lab(9), PadDecimal(kDash, 2));
        return;
    }
    form.SetCaption(lab(7), PadDecimal(BarName(stirrup), 5));
    form.SetCaption(lab(8), PadDecimal(Worked(judged, x.KekkaStirrupCount[r]), 3));
    // Red as the results grid shows it.
    judgedCell(9, RowCheck::Pitch, x.KekkaStirrupPitch[r], 4);
}

// A value of a set that could not be worked out prints, as the results
// window shows it (SetValueShownNotWorkedOut), kNotWorkedOut in red: a blank
// moment and an area of 0.0 would read as a set with nothing to carry. The
// labels show the set's moment, shear and required area.
void MarkForcesUnmade(const Judgement& judged, LayoutForm& form, int set,
                      std::initializer_list<const char*> labels) {
    const SetValue values[] = {SetValue::Mmax, SetValue::Smax, SetValue::RequiredAs};
    std::size_t i = 0;
    for (const char* label : labels) {
        if (SetValueShownNotWorkedOut(judged, set, values[i++])) {
            form.SetCaption(label, kNotWorkedOut);
            SetColor(form, label, true);
        }
    }
}

}  // namespace

void SetInsOryuokuIkei(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    SetForce(form, "Lab1", ByWorkType(d.TateMmax));
    SetForce(form, "Lab2", ByWorkType(d.TateSmax));
    SetArea(form, "Lab3", d.RequiredAs[0]);
    SetForce(form, "Lab4", ByWorkType(d.YokoMmax));
    SetForce(form, "Lab5", ByWorkType(d.YokoSmax));
    SetArea(form, "Lab6", d.RequiredAs[1]);
    MarkForcesUnmade(judged, form, 0, {"Lab1", "Lab2", "Lab3"});
    MarkForcesUnmade(judged, form, 1, {"Lab4", "Lab5", "Lab6"});
}

void SetInsOryuokuDokei(LayoutForm& form, const Judgement& judged) {
    const DesignData& d = Design;
    if (HorizontalBeamsOnly(d)) {
        SetForce(form, "Lab1", d.YokoMmax[2]);
        SetForce(form, "Lab2", d.YokoSmax[2]);
        SetArea(form, "Lab3", d.RequiredAs[1]);
    } else {
        SetForce(form, "Lab1", d.DesignMmax);
        SetForce(form, "Lab2", d.DesignSmax);
        SetArea(form, "Lab3", d.DesignAsReq);
    }
    MarkForcesUnmade(judged, form, 1, {"Lab1", "Lab2", "Lab3"});
}

void SetInsKekkaHyouIkei(LayoutForm& form, const Judgement& judged) {
    SetResultRow(judged, form, 1, PrintCaseTate, 0);
    SetResultRow(judged, form, 11, PrintCaseYoko, 1);
}

void SetInsKekkaHyouDokei(LayoutForm& form, const Judgement& judged) {
    form.SetCaption("Label3", HorizontalBeamsOnly(Design) ? " 横" : "縦横");
    SetResultRow(judged, form, 1, PrintCaseYoko, 1);
}

namespace {

constexpr const char* kRedLine = "LabFailed";
// The red line's lines stand this far apart, in form twips: its 8.25-point
// letters and a little air.
constexpr int kRedLinePitch = 240;
constexpr double kTwipsPerPoint = 20;

// The line in the label LabFailed, and where the label's width cannot hold
// it whole, broken between names over labels LabFailed(1), LabFailed(2), …
// under it, all red. The label prints in a fixed-pitch face, a full-width
// letter as wide as its point size, so the width in columns is exact.
void PutRedLine(LayoutForm& form, const std::string& line, double scale) {
    if (line.empty()) return;
    FormLabel& first = Need(form, kRedLine);
    first.fontSize *= scale;
    first.height = static_cast<int>(std::ceil(first.height * scale));
    const int columns = static_cast<int>(2 * first.width / (first.fontSize * kTwipsPerPoint));
    const std::vector<std::string> pieces = BreakChecksLine(line, columns);
    Put(form, kRedLine, pieces.front());
    SetColor(form, kRedLine, true);
    const FormLabel shape = Need(form, kRedLine);
    auto at = std::find_if(form.items.begin(), form.items.end(), [](const FormItem& item) {
        const auto* label = std::get_if<FormLabel>(&item);
        return label && label->name == kRedLine;
    });
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        FormLabel next = shape;
        next.name = std::string(kRedLine) + "(" + std::to_string(i) + ")";
        next.caption = pieces[i];
        next.top = shape.top +
                   static_cast<int>(std::lround(static_cast<double>(i) * kRedLinePitch * scale));
        at = form.items.insert(std::next(at), next);
    }
}

}  // namespace

void PutFailedChecksLine(const Judgement& judged, LayoutForm& form, double scale) {
    PutRedLine(form, FailedChecksLine(judged), scale);
}

void PutFullReportChecksLine(const Judgement& judged, LayoutForm& form, double scale) {
    PutRedLine(form, FullReportChecksLine(judged), scale);
}

int RedLineBottom(const LayoutForm& form) {
    int bottom = 0;
    for (const FormItem& item : form.items) {
        const auto* label = std::get_if<FormLabel>(&item);
        if (!label || !label->name.starts_with(kRedLine) || label->caption.empty()) continue;
        bottom = std::max(bottom, label->top + label->height);
    }
    return bottom;
}

}  // namespace talvo::report
