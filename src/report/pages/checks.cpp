#include "report/pages/checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "calc/conditions.h"
#include "report/engine/headings.h"
#include "report/pages/fill.h"
#include "report/pages/moments.h"
#include "report/pages/results.h"
#include "results/designchecks.h"
#include "results/requiredentries.h"
#include "results/resulttable.h"
#include "results/rowchecks.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/tables.h"

namespace talvo::report {

namespace {

constexpr int kForceWidth = 3;
constexpr const char* kNoValue = "　―　";
constexpr const char* kModularRatio = "15";
constexpr const char* kNoStirrups = "スターラップを配置できない。・・・ ＯＵＴ";
constexpr const char* kUnmadeForces = "の最大曲げモーメント・最大せん断力を算出できないため、";
constexpr const char* kUnmadeStresses = "鉄筋量と応力度を照査できない。・・・ ＯＵＴ";
// The same where the set's values rest on an entry not given: the check was
// never made, and the line of page 1 names the entry.
constexpr const char* kEntriesNotGiven = "の照査に用いる入力値が未入力または範囲外のため、";
constexpr const char* kStressesNotWorkedOut = "鉄筋量と応力度を照査できない。・・・ 算出不可";
constexpr int kUnmadeWidth = 7800;

// A number as "0.0#": one decimal always, the second only when not zero.
std::string OneOrTwoDecimals(double value) {
    std::string text = FormatPattern(value, "0.00");
    if (text.size() > 1 && text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
    return text;
}

// What a direction prints: the result row, the section, the design forces
// and the heading of its stress-check chapter. A frame shares the section
// of the other one when both have one section (never in work type 2, which
// has horizontal frames only); the shared section prints without subscript.
struct CheckCase {
    int set = 0;  // result set: 0 vertical, 1 horizontal or shared
    int row = 0;  // result row 0 to 11; outside the set: no row chosen
    std::string b, d, subscript, moment, shear;
    double requiredAs = 0;
    const char* title = "";

    bool HasRow() const { return row >= 6 * set && row < 6 * set + 6; }
    std::size_t R() const { return static_cast<std::size_t>(row); }
    std::string Text(const std::array<std::string, 12>& values) const {
        return HasRow() ? values[R()] : std::string();
    }
    std::string SetText(const std::array<std::array<std::string, 12>, 2>& values) const {
        return HasRow() ? values[static_cast<std::size_t>(set)][R()] : std::string();
    }
    int Index(const std::array<std::int16_t, 12>& values) const {
        return HasRow() ? values[R()] : -1;
    }
    // A result of the print row as it prints: the stored text, or
    // kNotWorkedOut where the results hold no number for it (no bar of the
    // row's size fits across the frame, so nothing of the row was checked).
    std::string Result(const std::array<std::string, 12>& values) const {
        return Shown(Text(values));
    }
    std::string SetResult(const std::array<std::array<std::string, 12>, 2>& values) const {
        return Shown(SetText(values));
    }

private:
    std::string Shown(const std::string& text) const {
        return HasRow() && !HoldsNumber(text) ? std::string(kNotWorkedOut) : text;
    }
};

CheckCase CaseOf(const Judgement& judged, int direction) {
    const DesignData& x = Design;
    CheckCase c;
    if (direction == 0) {
        c.set = 0;
        c.row = PrintCaseTate;
        c.b = Form(judged, x.SectionBy);
        c.d = Form(judged, x.SectionDy);
        c.subscript = "y";
        c.moment = ByWorkType(x.TateMmax);
        c.shear = ByWorkType(x.TateSmax);
        c.requiredAs = x.RequiredAs[0];
        c.title = "応力の検討（縦枠）";
        return c;
    }
    c.set = 1;
    c.row = PrintCaseYoko;
    c.b = Form(judged, x.SectionBx);
    c.d = Form(judged, x.SectionDx);
    if (FramesShareSection(x)) {
        c.subscript = "";
        c.moment = x.DesignMmax;
        c.shear = x.DesignSmax;
        c.requiredAs = x.DesignAsReq;
        c.title = "応力の検討（縦横）";
    } else {
        c.subscript = "x";
        c.moment = ByWorkType(x.YokoMmax);
        c.shear = ByWorkType(x.YokoSmax);
        c.requiredAs = x.RequiredAs[1];
        c.title = "応力の検討（横枠）";
    }
    return c;
}

// A stress check line by the row's check `check` (results/rowchecks.h),
// never by the printed captions (a value too wide for its place prints as
// "*"s). A check that could not be made (the section check stopped before
// the stress) was not shown to hold: no sign, and kNotWorkedOut for the
// verdict, in red as the stress is.
void StressVerdict(LayoutForm& form, const CheckCase& c, RowCheck check,
                   std::string_view stressLabel, std::string_view sign, std::string_view verdict) {
    const Verdict v = JudgeRowCheck(check, c.set, c.row).verdict;
    const bool holds = v == Verdict::Holds;
    const bool made = v != Verdict::NotMade;
    Put(form, sign, holds ? "≦" : made ? "＞" : "");
    Put(form, verdict, holds ? "ＯＫ" : made ? "ＯＵＴ" : kNotWorkedOut);
    SetColor(form, verdict, !holds);
    SetColor(form, stressLabel, !holds);
}

// Hides the line of that name; a missing line throws FormError.
void HideLine(LayoutForm& form, std::string_view name) {
    for (FormItem& item : form.items) {
        if (auto* line = std::get_if<FormLine>(&item); line && line->name == name) {
            line->visible = false;
            return;
        }
    }
    throw FormError(form.name + ": no line " + std::string(name));
}

// Moves the labels of `from`'s row (its superscripts included) that stand at
// or right of it to the left, so that `from` takes the place of `to`.
void MoveRowTo(LayoutForm& form, std::string_view from, std::string_view to) {
    const FormLabel& first = Need(form, from);
    const int row = first.top, left = first.left;
    const int shift = left - Need(form, to).left;
    for (FormItem& item : form.items) {
        auto* label = std::get_if<FormLabel>(&item);
        if (label && label->left >= left && label->top <= row && label->top >= row - 60)
            label->left -= shift;
    }
}

// Empties every label and hides every line from `top` down.
void ClearFrom(LayoutForm& form, int top) {
    for (FormItem& item : form.items) {
        if (auto* label = std::get_if<FormLabel>(&item); label && label->top >= top) {
            label->caption.clear();
        } else if (auto* line = std::get_if<FormLine>(&item);
                   line && std::min(line->y1, line->y2) >= top) {
            line->visible = false;
        }
    }
}

std::string Cell(const std::string& text) {
    if (!HoldsNumber(text)) return kNoValue;
    return PadDecimal(FormatPattern(std::fabs(NumVal(text)), "0.00"), kForceWidth);
}

// Row caption of a frame's first part: the span centre for one span, the
// first inner support otherwise.
const char* SpanPart(const std::string& count, double oneSpan) {
    return NumVal(count) == oneSpan ? "スパン中央部" : "第一内部支点";
}

// The bond check shared by both bond blocks; `perimeter` is one bar's
// perimeter in mm as the block prints it.
void FillBond(const Judgement& judged, LayoutForm& form, int direction,
              const std::string& perimeter) {
    const CheckCase c = CaseOf(judged, direction);
    Put(form, "Lab1", c.subscript);
    Put(form, "Label14", PadDecimal(c.d, 4));
    Put(form, "Label15", PadDecimal(c.shear, 3));
    Put(form, "Label11", PadDecimal(perimeter, 3));
    Put(form, "Label12", PadDecimal(c.Text(Design.KekkaBarCount), 2));
    Put(form, "Label13", PadDecimal(c.SetResult(Design.KekkaJ), 1));
    Put(form, "Label19", PadDecimal(c.Result(Design.KekkaTauO), 1));
    Put(form, "Label21", PadEntry(judged, Design.TauOa, 1));
    StressVerdict(form, c, RowCheck::TauO, "Label19", "Label20", "Label22");
}

void FillShear(const Judgement& judged, LayoutForm& form, const CheckCase& c) {
    Put(form, "Lab1(0)", c.subscript);
    Put(form, "Lab1(1)", c.subscript);
    Put(form, "Label18", PadDecimal(c.b, 4));
    Put(form, "Label19", PadDecimal(c.d, 4));
    Put(form, "Label20", PadDecimal(c.shear, 3));
    Put(form, "Label21", PadDecimal(c.Result(Design.KekkaTauC), 1));
    Put(form, "Label23", PadEntry(judged, Design.TauCa, 1));
}

// The provided area of the print row as the results stored it (0.0 for a
// row where no bar of its size fits across the frame).
std::string ProvidedArea(const CheckCase& c) {
    return c.Text(Design.KekkaAs);
}

// The set's checks could not be made: in place of arithmetic with blank
// forces and verdicts nobody reached, the page says why and that nothing of
// the set is shown to hold. Only the chapter title stays, and the required
// area where it was worked out (`keptRequiredAs`): the lines then take the
// rows of the bars chosen against it.
void UnmadeStressChecks(const Judgement& judged, LayoutForm& form, int set,
                        bool keptRequiredAs = false) {
    ClearFrom(form, keptRequiredAs ? Need(form, "Label63").top - kSuperscriptRise
                                   : Need(form, "Label3").top);
    const char* frame = set == 0 ? "縦枠" : FramesShareSection(Design) ? "枠" : "横枠";
    const bool notGiven = judged.SetValueNotWorkedOut(set, SetValue::Rows);
    const std::array<std::pair<const char*, std::string>, 2> lines = {{
        {keptRequiredAs ? "Label63" : "Label40",
         std::string(frame) + (notGiven ? kEntriesNotGiven : kUnmadeForces)},
        {keptRequiredAs ? "Label74" : "Label43",
         notGiven ? kStressesNotWorkedOut : kUnmadeStresses},
    }};
    for (const auto& [name, text] : lines) {
        Need(form, name).width = kUnmadeWidth;
        Put(form, name, text);
        SetColor(form, name, true);
    }
}

// The design forces of a set that could not be worked out: each value not
// worked out (SetValueShownNotWorkedOut) reads kNotWorkedOut in red, over
// the room of its unit, which it has not. The pairs are the moment's and
// the shear's.
void UnmadeForces(const Judgement& judged, LayoutForm& form, int set,
                  std::initializer_list<std::pair<const char*, const char*>> valueAndUnit) {
    const SetValue values[] = {SetValue::Mmax, SetValue::Smax};
    std::size_t i = 0;
    for (const auto& [value, unit] : valueAndUnit) {
        if (!SetValueShownNotWorkedOut(judged, set, values[i++])) continue;
        FormLabel& label = Need(form, value);
        label.width += Need(form, unit).width;
        Put(form, value, kNotWorkedOut);
        SetColor(form, value, true);
        Put(form, unit, "");
    }
}

}  // namespace

bool PrintRowNeedsStirrups(int direction) {
    const std::size_t set = direction == 0 ? 0 : 1;
    const int row = Design.KekkaPrintRow[set];
    return row >= 1 && row <= 6 && StirrupNeeded[set][static_cast<std::size_t>(row - 1)];
}

void SetInsMmtSdrHyou(LayoutForm& form) {
    const DesignData& x = Design;
    Put(form, "Label1", ChapterTitle("最大曲げモーメント・最大せん断力の決定"));
    if (calcfield::ValidWorkType(x.WorkType) && !AnchoredFrame(x)) {
        Put(form, "Label3(0)", "　 崩壊部");
        Put(form, "Label3(2)", SpanPart(x.SpanCountX, 1));
    } else {
        // Anchored frames: n anchors make n - 1 spans.
        Put(form, "Label3(0)", SpanPart(x.AnchorCountY, 2));
        Put(form, "Label3(2)", SpanPart(x.AnchorCountX, 2));
    }
    // A part the frame has (its moment and shear have a block of their own
    // in the chapter) whose forces hold no number was not worked out; "―"
    // stands for a part the frame has not.
    const struct {
        const char* moment;
        const char* shear;
        int direction, part;
    } cells[] = {{"Label4", "Label5", 0, 0},
                 {"Label6", "Label7", 1, 0},
                 {"Label11", "Label12", 0, 1},
                 {"Label13", "Label14", 1, 1}};
    for (const auto& c : cells) {
        const auto d = static_cast<std::size_t>(c.direction);
        const auto p = static_cast<std::size_t>(c.part);
        const bool shown = FramePartShown(c.direction, c.part);
        for (const auto& [label, value] :
             {std::pair{c.moment, &x.Mmax[d][p]}, std::pair{c.shear, &x.Smax[d][p]}}) {
            Put(form, label,
                shown && !HoldsNumber(*value) ? std::string(kNotWorkedOut) : Cell(*value));
        }
    }
}

void SetInsMmaxSmax(LayoutForm& form, const Judgement& judged) {
    const DesignData& x = Design;
    const bool frameSide = HorizontalBeamsOnly(x);
    Put(form, "Label17",
        PadDecimal(frameSide ? ByWorkType(x.YokoMmax) : x.DesignMmax, kForceWidth));
    Put(form, "Label25",
        PadDecimal(frameSide ? ByWorkType(x.YokoSmax) : x.DesignSmax, kForceWidth));
    UnmadeForces(judged, form, 1, {{"Label17", "Label5"}, {"Label25", "Label10"}});
}

void SetInsMmaxSmax2(LayoutForm& form, const Judgement& judged) {
    const DesignData& x = Design;
    Put(form, "Label17", PadDecimal(ByWorkType(x.TateMmax), kForceWidth));
    Put(form, "Label25", PadDecimal(ByWorkType(x.TateSmax), kForceWidth));
    Put(form, "Label7", PadDecimal(ByWorkType(x.YokoMmax), kForceWidth));
    Put(form, "Label5", PadDecimal(ByWorkType(x.YokoSmax), kForceWidth));
    UnmadeForces(judged, form, 0, {{"Label17", "Label8"}, {"Label25", "Label12"}});
    UnmadeForces(judged, form, 1, {{"Label7", "Label18"}, {"Label5", "Label22"}});
}

void SetInsTekkinRyo(LayoutForm& form, int direction, const Judgement& judged) {
    const CheckCase c = CaseOf(judged, direction);
    const RebarSpec* bar = Bar(c.Index(Design.KekkaBar));
    const std::string area = bar ? UpToTwoDecimals(bar->Area * 100) : std::string();
    const std::string count = c.Text(Design.KekkaBarCount);

    Put(form, "Lab1", c.subscript);
    Put(form, "Label2", ChapterTitle(c.title));
    // The required area reads the moment, the depth and σsa alone: worked
    // out, it prints as with the rest given, though the bars are not chosen.
    // Not worked out, for whatever reason (a moment resting on an entry not
    // given, or one the design could not work out), it prints no number.
    const bool requiredAs = !SetValueShownNotWorkedOut(judged, c.set, SetValue::RequiredAs);
    if (ResultSetNotWorkedOut(judged, c.set) && !requiredAs) {
        UnmadeStressChecks(judged, form, c.set);
        return;
    }
    Put(form, "Label15", PadDecimal(c.d, 3));
    Put(form, "Label9", PadDecimal(c.moment, 3));
    Put(form, "Label16", PadDecimal(FormatPattern(c.requiredAs, "0.0"), 4));
    Put(form, "Label3", SectionTitle("鉄筋量の算出"));
    Put(form, "Label12", PadEntry(judged, Design.SigmaSa, 3));
    if (ResultSetNotWorkedOut(judged, c.set)) {
        UnmadeStressChecks(judged, form, c.set, true);
        return;
    }
    Put(form, "Label32", Caption(form, "Label16"));
    Put(form, "Label21", PadDecimal(bar ? bar->Name : std::string(), 3));
    Put(form, "Label24", PadDecimal(area, 4));
    Put(form, "Label28", PadDecimal(area, 4));
    Put(form, "Label26", PadDecimal(count, 2));
    Put(form, "Label29", PadDecimal(count, 2));
    const std::string provided = ProvidedArea(c);
    Put(form, "Label30", PadDecimal(provided, 4));
    // A count that does not hold (no bar fits, or more than fit) reads red
    // wherever it prints, as the results show it.
    if (JudgeRowCheck(RowCheck::BarCount, c.set, c.row).verdict != Verdict::Holds) {
        SetColor(form, "Label26", true);
        SetColor(form, "Label29", true);
    }

    // The provided area against the required one by the row's check, as the
    // results grid shows it, whatever the captions (a required area too wide
    // for its place prints as "*"s). Short of it, or without a provided
    // area, the sentence no longer claims the bars satisfy it, and the line
    // ends in a red verdict.
    const RowVerdict enough = JudgeRowCheck(RowCheck::Area, c.set, c.row);
    if (enough.verdict == Verdict::Holds) {
        Put(form, "Label31", enough.atLimit ? "≦" : "＞");
        return;
    }
    const bool made = enough.verdict != Verdict::NotMade;
    if (!made) Put(form, "Label30", kNotWorkedOut);
    Put(form, "Label31", made ? "＜" : "");
    SetColor(form, "Label30", true);
    SetColor(form, "Label31", true);
    PutOutLine(form, {"・・・", made ? "ＯＵＴ" : kNotWorkedOut});
    Put(form, "Label63", "");
    Put(form, "Label64", "");
    HideLine(form, "Line5");
    MoveRowTo(form, "Label21", "Label63");
}

void SetInsTekkinHi(LayoutForm& form, int direction, const Judgement& judged) {
    const CheckCase c = CaseOf(judged, direction);
    const std::string p = PadDecimal(c.SetResult(Design.KekkaP), 1);
    const std::string k = PadDecimal(c.SetResult(Design.KekkaK), 1);
    const std::string n = PadDecimal(kModularRatio, 2);

    Put(form, "Label1", SectionTitle("応力度の検討"));
    Put(form, "Label9", PadDecimal(c.b, 4));
    Put(form, "Label10", PadDecimal(c.d, 4));
    Put(form, "Lab1(0)", c.subscript);
    Put(form, "Lab1(1)", c.subscript);
    Put(form, "Label11", PadDecimal(ProvidedArea(c), 4));
    for (const char* label : {"Label12", "Label25", "Label27", "Label29", "Label36"}) {
        Put(form, label, p);
    }
    for (const char* label : {"Label23", "Label24", "Label26", "Label28"}) Put(form, label, n);
    for (const char* label : {"Label30", "Label33", "Label35"}) Put(form, label, k);
    Put(form, "Label34", PadDecimal(c.SetResult(Design.KekkaJ), 1));
    Put(form, "Label37", PadDecimal(c.SetResult(Design.KekkaM), 2));
}

void SetInsOrkHippari(LayoutForm& form, int direction, const Judgement& judged) {
    const CheckCase c = CaseOf(judged, direction);
    Put(form, "Lab1", c.subscript);
    Put(form, "Label41", PadDecimal(c.d, 4));
    Put(form, "Label42", PadDecimal(c.moment, 3));
    Put(form, "Label39", PadDecimal(ProvidedArea(c), 4));
    Put(form, "Label40", PadDecimal(c.SetResult(Design.KekkaJ), 1));
    Put(form, "Label44", PadDecimal(c.Result(Design.KekkaSigmaS), 3));
    Put(form, "Label47", PadEntry(judged, Design.SigmaSa, 3));
    StressVerdict(form, c, RowCheck::SigmaS, "Label44", "Label46", "Label49");
}

void SetInsOrkAssyuku(LayoutForm& form, int direction, const Judgement& judged) {
    const CheckCase c = CaseOf(judged, direction);
    Put(form, "Label6", PadDecimal(c.Result(Design.KekkaSigmaS), 3));
    Put(form, "Label8", PadDecimal(c.SetResult(Design.KekkaM), 2));
    Put(form, "Label9", PadDecimal(c.Result(Design.KekkaSigmaC), 2));
    Put(form, "Label11", PadEntry(judged, Design.SigmaCa, 2));
    StressVerdict(form, c, RowCheck::SigmaC, "Label9", "Label10", "Label12");
}

void SetInsOrkSendan(LayoutForm& form, int direction, const Judgement& judged) {
    const CheckCase c = CaseOf(judged, direction);
    FillShear(judged, form, c);
    StressVerdict(form, c, RowCheck::TauC, "Label21", "Label22", "Label24");
}

void SetInsOrkSendanX(LayoutForm& form, int direction, const Judgement& judged) {
    const CheckCase c = CaseOf(judged, direction);
    FillShear(judged, form, c);
    Put(form, "Label1", PadDecimal(c.SetResult(Design.KekkaJ), 1));
    StressVerdict(form, c, RowCheck::TauC, "Label21", "Label22", "Label24");
}

void SetInsOrkFutyaku(LayoutForm& form, int direction, const Judgement& judged) {
    const RebarSpec* bar = Bar(CaseOf(judged, direction).Index(Design.KekkaBar));
    FillBond(judged, form, direction,
             bar ? FormatPattern(bar->Perimeter * 10, "0") : std::string());
}

void SetInsOrkFutyakuStar(LayoutForm& form, int direction, const Judgement& judged) {
    const RebarSpec* bar = Bar(CaseOf(judged, direction).Index(Design.KekkaBar));
    FillBond(judged, form, direction, bar ? NumStr(bar->Perimeter * 10) : std::string());
}

void SetInsOrkStarLap(LayoutForm& form, int direction, const Judgement& judged) {
    const CheckCase c = CaseOf(judged, direction);
    const DesignData& x = Design;
    const RebarSpec* bar = Bar(c.Index(x.KekkaStirrupBar));
    const std::string j = PadDecimal(c.SetText(x.KekkaJ), 1);
    const std::string sc = PadDecimal(c.Text(x.KekkaSc), 5);
    const std::string sv = PadDecimal(c.Text(x.KekkaSs), 5);
    const std::string pitch = c.Text(x.KekkaStirrupPitch);
    const std::string legs = c.Text(x.KekkaStirrupCount);

    Put(form, "Label1", SectionTitle("スターラップの検討"));
    for (const char* label : {"Lab1(0)", "Lab1(1)", "Lab1(2)"}) Put(form, label, c.subscript);
    Put(form, "Label10", PadDecimal(c.b, 4));
    Put(form, "Label11", PadDecimal(c.d, 4));
    Put(form, "Label31", PadDecimal(c.d, 4));
    Put(form, "Label19", PadDecimal(c.shear, 3));
    Put(form, "Label9", PadEntry(judged, x.TauCa, 1));
    Put(form, "Label12", sc);
    Put(form, "Label20", sc);
    Put(form, "Label21", sv);
    Put(form, "Label30", sv);
    Put(form, "Label23", PadDecimal(pitch, 3));
    Put(form, "Label29", PadDecimal(pitch, 3));
    Put(form, "Label28", PadEntry(judged, x.SigmaSa, 3));
    Put(form, "Label32", j);
    Put(form, "Label36", PadDecimal(bar ? bar->Name : std::string(), 2));
    Put(form, "Label41", PadDecimal(legs, 2));
    Put(form, "Label43", PadDecimal(legs, 2));
    // One leg's area to two decimals, as printed, times the legs.
    const double legArea = bar ? NumVal(FormatPattern(bar->Area * 100, "0.00")) : 0;
    const double provided = legArea * NumVal(legs);
    Put(form, "Label38", PadDecimal(bar ? OneOrTwoDecimals(bar->Area * 100) : std::string(), 4));
    Put(form, "Label44",
        PadDecimal(bar ? FormatPattern(bar->Area * 100, "0.00") : std::string(), 4));
    Put(form, "Label45", PadDecimal(FormatPattern(provided, "0.00"), 4));

    // Sc with or without the factor j.
    const bool withJ = StirrupDefaults.ScFormula != 1;
    Put(form, "Labx(0)", withJ ? "・" : "");
    Put(form, "Labx(1)", withJ ? "×" : "");
    Put(form, "Labx(2)", withJ ? "j" : "");
    Put(form, "Label52", withJ ? j : "");

    // Required area at the adopted spacing; none from a zero denominator or
    // from a spacing that is no spacing (no number, or none above 0: the
    // area "needed" at a spacing of 0 mm is 0 and proves nothing).
    const double denominator = NumVal(x.SigmaSa) * NumVal(c.d) * NumVal(c.SetText(x.KekkaJ));
    const bool spaced = HoldsNumber(pitch) && NumVal(pitch) > 0;
    double required = 0;
    bool worked = false;
    if (denominator != 0 && spaced && HoldsNumber(c.Text(x.KekkaSs))) {
        const std::string rounded =
            RoundValue(NumVal(pitch) * NumVal(c.Text(x.KekkaSs)) / denominator, 2, 1);
        required = NumVal(rounded);
        worked = true;
        Put(form, "Label33", PadDecimal(rounded, 4));
    } else {
        Put(form, "Label33", spaced ? "" : kNoValue);
    }
    Put(form, "Label47", Caption(form, "Label33"));

    // Provided against required, on the values; without a required area or
    // a stirrup bar nothing has been shown to suffice.
    const bool ok = worked && bar && required <= provided;
    Put(form, "Label46", ok ? "≧" : "＜");
    Put(form, "Label50", ok ? "ＯＫ" : "ＯＵＴ");
    SetColor(form, "Label50", !ok);
    SetColor(form, "Label45", !ok);

    // An adopted spacing that fails as the results grid marks it: below the
    // minimum spacing, in a red line of its own; or "Err" (the stirrups do
    // not fit the section), when nothing from the spacing on can be worked
    // out: one red line stands in its place.
    if (JudgeRowCheck(RowCheck::Pitch, c.set, c.row).verdict == Verdict::Holds) return;
    if (!HoldsNumber(pitch)) {
        ClearFrom(form, Need(form, "Label92").top - 60);
        Put(form, "LabOutText", kNoStirrups);
        SetColor(form, "LabOutText", true);
        return;
    }
    PutOutLine(form,
               {"Ｓp", "＝", PadDecimal(pitch, 3), "(mm)", "＜",
                PadDecimal(NumStr(StirrupDefaults.MinSpacing), 3), "(mm)", "・・・", "ＯＵＴ"});
}

}  // namespace talvo::report
