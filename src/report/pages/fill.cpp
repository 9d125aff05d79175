/*
 * Holds the helpers shared by the report fillers. They cover label lookup that throws on a missing
 * name, and caption texts built from design fields with the not-worked-out marker. They also set
 * check-line colours, clear form rows, and widen labels that hold the marker while shifting what
 * follows. Picture loading and small table lookups are here too. All of them work on `form.items`,
 * a sequence of label, line and picture variants, and keep pointers into it. Nothing here adds or
 * removes items, only edits them in place.
 */
#include "report/pages/fill.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "calc/conditions.h"
#include "report/pages/results.h"
#include "results/requiredentries.h"
#include "results/resulttable.h"
#include "shell/codec.h"
#include "shell/design.h"
#include "shell/numtext.h"
#include "steps/entrytable.h"
#include "steps/wedgeshape.h"

namespace talvo::report {

// Every `Put`, `SetColor` and `ClearRowOf` goes through here, so a wrong label name stops the
// report with `FormError` naming the form and label. The `IfPresent` variants skip instead.
FormLabel& Need(LayoutForm& form, std::string_view name) {
    FormLabel* label = form.Label(name);
    if (!label) throw FormError(form.name + ": no label " + std::string(name));
    return *label;
}

const std::string& Caption(LayoutForm& form, std::string_view name) {
    return Need(form, name).caption;
}

void Put(LayoutForm& form, std::string_view name, std::string caption) {
    Need(form, name).caption = std::move(caption);
}

// A field the judgement marks as not worked out prints the marker. Any other field prints in its
// entry form.
std::string Form(const Judgement& judged, DesignField field) {
    if (judged.NotWorkedOut(field)) return kNotWorkedOut;
    return EntryForm(*judged.design, field);
}

// Reads the field's "Worked" companion. A field without one prints the marker, as does a companion
// the judgement marks as not worked out.
std::string Worked(const Judgement& judged, DesignField field) {
    const std::string* f = field.Of(judged.design, "Worked");
    return !f || judged.NotWorkedOut(*f) ? std::string(kNotWorkedOut) : *f;
}

// Any text that holds no number becomes the marker, including a blank entry.
std::string WorkedValue(const Judgement& judged, DesignField field) {
    std::string text = Form(judged, field);
    if (!HoldsNumber(text)) text = kNotWorkedOut;
    return text;
}

void PutWorked(LayoutForm& form, const Judgement& judged, std::string_view name, DesignField field,
               int width) {
    Put(form, name, PadDecimal(WorkedValue(judged, field), width));
}

// An entered design load prints as entered. Otherwise its worked value prints, which is the marker
// when there is no number.
std::string DesignLoadText(const Judgement& judged, int width) {
    const DesignData& d = Design;
    return PtEntered(d) ? PadEntry(judged, d.Pt, width)
                        : PadDecimal(WorkedValue(judged, d.Pt), width);
}

void PutDesignLoad(LayoutForm& form, const Judgement& judged, std::string_view name, int width) {
    Put(form, name, DesignLoadText(judged, width));
}

// The fields are matched by address, so only these four `Design` members count as wedge values.
// Which of them is derived depends on the input mode's pattern. A derived one prints its worked
// value; any other field prints as entered.
std::string WedgeShapeText(const Judgement& judged, DesignField field) {
    const std::string* shown = field.Of(judged.design, "WedgeShapeText");
    if (!shown) return kNotWorkedOut;
    const DesignData& d = *judged.design;
    const std::pair<const std::string*, WedgeValue> values[] = {
        {&d.KusabiL1, WedgeValue::L1},
        {&d.KusabiL2, WedgeValue::L2},
        {&d.KusabiH, WedgeValue::H},
        {&d.KusabiAlpha, WedgeValue::Alpha}};
    for (const auto& [stored, value] : values)
        if (stored == shown && WedgeDerived(WedgePattern(d.KusabiInputMode), value))
            return WorkedValue(judged, field);
    return Form(judged, field);
}

// Only a line that ends in "ＯＵＴ" and whose value was not given gets that verdict replaced by the
// marker. Every other line is returned unchanged.
std::string UncheckedLine(std::string_view line, bool notGiven) {
    static constexpr std::string_view kOut = "ＯＵＴ";
    std::string text(line);
    if (notGiven && text.ends_with(kOut))
        text.replace(text.size() - kOut.size(), kOut.size(), kNotWorkedOut);
    return text;
}

std::string PadEntry(const Judgement& judged, DesignField field, int width) {
    return PadDecimal(Form(judged, field), width);
}

void PutNum(LayoutForm& form, const Judgement& judged, std::string_view name, DesignField field,
            int width) {
    Put(form, name, PadEntry(judged, field, width));
}

void SetColor(LayoutForm& form, std::string_view name, bool red) {
    Need(form, name).foreColor = red ? kVerdictRed : kVerdictBlack;
}

void SetColorIfPresent(LayoutForm& form, std::string_view name, bool red) {
    if (FormLabel* label = form.Label(name)) label->foreColor = red ? kVerdictRed : kVerdictBlack;
}

// Fills `LabOut(0)`, `LabOut(1)` and so on in order, all red. It throws if the form has fewer such
// labels than there are texts.
void PutOutLine(LayoutForm& form, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string name = "LabOut(" + std::to_string(i) + ")";
        Put(form, name, texts[i]);
        SetColor(form, name, true);
    }
}

// One shift for all labels keeps their spacing. For example, `LabOut(0)` at 5000 moved to 4200
// lifts every `LabOut` label by 800.
void MoveOutLineTo(LayoutForm& form, int top) {
    const int shift = top - Need(form, "LabOut(0)").top;
    for (FormItem& item : form.items) {
        auto* label = std::get_if<FormLabel>(&item);
        if (label && label->name.starts_with("LabOut(")) label->top += shift;
    }
}

// The band is half-open, from `top` up to but not including `bottom`. A line is hidden only if
// both of its ends lie in the band and its leftmost end is at or right of `fromLeft`.
void ClearRows(LayoutForm& form, int top, int bottom, int fromLeft) {
    const auto inside = [&](int y) { return y >= top && y < bottom; };
    for (FormItem& item : form.items) {
        if (auto* label = std::get_if<FormLabel>(&item)) {
            if (inside(label->top) && label->left >= fromLeft) label->caption.clear();
        } else if (auto* line = std::get_if<FormLine>(&item)) {
            if (inside(line->y1) && inside(line->y2) && std::min(line->x1, line->x2) >= fromLeft)
                line->visible = false;
        }
    }
}

// The band runs from a superscript's rise above the label to one row height below its top, so the
// row's super- and subscripts go with it.
void ClearRowOf(LayoutForm& form, std::string_view name) {
    const int top = Need(form, name).top;
    ClearRows(form, top - kSuperscriptRise, top + kRowHeight);
}

// Clears from one twip right of the unit's left edge. This clears only what comes after the unit;
// the unit, the value and everything left of them stay. With no label after the value, nothing is
// cleared.
void KeepUnitOnly(LayoutForm& form, std::string_view value) {
    const FormLabel& v = Need(form, value);
    const int top = v.top;
    const int after = v.left + v.width;
    // The unit is the first label on the row after the value.
    const FormLabel* unit = nullptr;
    for (const FormItem& item : form.items) {
        const auto* label = std::get_if<FormLabel>(&item);
        if (!label || label->top != top || label->left < after) continue;
        if (!unit || label->left < unit->left) unit = label;
    }
    if (!unit) return;
    ClearRows(form, top - kSuperscriptRise, top + kRowHeight, unit->left + 1);
}

namespace {

// The width in twips of a caption in its label's fixed-pitch face: a
// character of one byte in code page 932 half the font size, one of two the
// whole size, as the printing control draws them.
int CaptionWidth(const FormLabel& label) {
    // 10 twips per byte per point of font size: half of the 20 twips in a point. For example, four
    // two-byte characters at 9 points give 8 × 9 × 10 = 720 twips; the 0.5 rounds.
    return static_cast<int>(
        static_cast<double>(cp932::ByteCount(label.caption)) * label.fontSize * 10.0 + 0.5);
}

// The fraction bar a label stands on or under (a numerator or a
// denominator), or null.
FormLine* BarOf(LayoutForm& form, const FormLabel& label) {
    // The first visible horizontal line in item order that starts no more than 30 twips right of
    // the label's left and reaches at least its middle. It must also lie between 60 twips into and
    // 120 twips away from the label's bottom (a numerator) or top (a denominator).
    for (FormItem& item : form.items) {
        auto* line = std::get_if<FormLine>(&item);
        if (!line || !line->visible || line->y1 != line->y2) continue;
        const int left = std::min(line->x1, line->x2), right = std::max(line->x1, line->x2);
        if (left > label.left + 30 || right < label.left + label.width / 2) continue;
        const int under = line->y1 - (label.top + label.height);
        const int over = label.top - line->y1;
        if ((under >= -60 && under <= 120) || (over >= -60 && over <= 120)) return line;
    }
    return nullptr;
}

}  // namespace

// Marks are widened left to right, so a later mark is measured after the earlier ones have shifted
// it. For example, a mark at left 2000, width 600, needing 900 ends at 2900. With the nearest
// non-empty follower at 2700, everything after it moves right by 2900 − 2700 + 30 = 230.
void MakeRoomForNotWorkedOut(LayoutForm& form) {
    std::vector<FormLabel*> marked;
    for (FormItem& item : form.items) {
        auto* label = std::get_if<FormLabel>(&item);
        if (label && label->caption.find(kNotWorkedOut) != std::string::npos)
            marked.push_back(label);
    }
    std::sort(marked.begin(), marked.end(),
              [](const FormLabel* a, const FormLabel* b) { return a->left < b->left; });
    for (FormLabel* m : marked) {
        const int need = CaptionWidth(*m);
        if (need <= m->width) continue;
        const int end = m->left + need;
        // What follows it: on its row, with the super- and subscripts; in a
        // fraction, on the rows of the whole fraction and the bar under it.
        FormLine* bar = BarOf(form, *m);
        // In a fraction, the band spans the numerator and the denominator around the bar.
        // Otherwise it spans the mark's row with its scripts.
        const int from = bar ? bar->y1 - 300 : m->top - kSuperscriptRise;
        const int to = bar ? bar->y1 + 260 : m->top + 90;
        const int after = m->left + m->width;
        // In a fraction, of the rows above and below its own only what
        // stands after the bar: the other part of the fraction stays.
        const int barEnd = bar ? std::max(bar->x1, bar->x2) : after;
        // A fraction after the mark on its own row moves with the row: its
        // bar lies below the row's top, its numerator above and its
        // denominator below, out of the row's own band.
        // A rule of a table is no such bar: only one that a label stands on
        // or under is.
        std::vector<const FormLine*> laterBars;
        // Only a mark outside a fraction looks for fractions after it. Their bars lie within 300
        // twips below its top and start right of it.
        if (!bar) {
            for (const FormItem& item : form.items) {
                const auto* l = std::get_if<FormLabel>(&item);
                const FormLine* line = l ? BarOf(form, *l) : nullptr;
                if (line && std::min(line->x1, line->x2) >= after && line->y1 > m->top &&
                    line->y1 <= m->top + 300 &&
                    std::find(laterBars.begin(), laterBars.end(), line) == laterBars.end())
                    laterBars.push_back(line);
            }
        }
        const auto inLaterFraction = [&form, &laterBars](const FormLabel& l) {
            if (laterBars.empty()) return false;
            const FormLine* under = BarOf(form, l);
            return under && std::find(laterBars.begin(), laterBars.end(), under) != laterBars.end();
        };
        const auto follows = [m, after, from, to, barEnd, &inLaterFraction](const FormLabel& l) {
            if (&l == m) return false;
            // A label outside the band moves only if it stands right of the mark on or under one
            // of those later bars.
            if (l.top < from || l.top > to) return l.left >= after && inLaterFraction(l);
            const bool ownRow = l.top >= m->top - kSuperscriptRise && l.top <= m->top + 90;
            // On the fraction's other rows, only labels from 30 twips before the bar's end move.
            // The other part of the fraction stays over or under the bar.
            return l.left >= (ownRow ? after : std::max(after, barEnd - 30));
        };
        // Known before anything moves: a label finds its bar by its place.
        std::vector<FormLabel*> movers;
        for (FormItem& item : form.items)
            if (auto* l = std::get_if<FormLabel>(&item); l && follows(*l)) movers.push_back(l);
        // Empty followers move but do not limit the shift. If nothing non-empty starts before the
        // mark's new end, nothing moves.
        int next = end;
        for (const FormLabel* l : movers)
            if (!l->caption.empty()) next = std::min(next, l->left);
        for (const FormLine* line : laterBars) next = std::min(next, std::min(line->x1, line->x2));
        m->width = need;
        if (next < end) {
            // What follows moves right as far as the mark runs over it.
            const int shift = end - next + 30;
            for (FormLabel* l : movers) l->left += shift;
            // Lines in the band right of the mark shift along with the later fractions' bars. The
            // mark's own bar is left out; it is stretched instead.
            for (FormItem& item : form.items) {
                if (auto* line = std::get_if<FormLine>(&item);
                    line && line != bar &&
                    ((std::min(line->y1, line->y2) >= from && std::max(line->y1, line->y2) <= to &&
                      std::min(line->x1, line->x2) >= after) ||
                     std::find(laterBars.begin(), laterBars.end(), line) != laterBars.end())) {
                    line->x1 += shift;
                    line->x2 += shift;
                }
            }
        }
        // The bar spans the mark.
        if (bar)
            (bar->x1 > bar->x2 ? bar->x1 : bar->x2) = std::max(std::max(bar->x1, bar->x2), end);
    }
}

void MarkOut(LayoutForm& form, std::string_view value, std::string_view verdict) {
    SetColor(form, value, true);
    Put(form, verdict, "ＯＵＴ");
    SetColor(form, verdict, true);
}

namespace {

std::string ScriptLName(int index) {
    return "Pic_l(" + std::to_string(index) + ")";
}

}  // namespace

// Throws at the first missing picture. The pictures before it keep the script-ℓ image already set.
void LoadScriptL(LayoutForm& form, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string name = ScriptLName(i);
        FormPicture* pic = form.Picture(name);
        if (!pic) throw FormError(form.name + ": no picture " + name);
        pic->picture = kScriptLPicture;
    }
}

void LoadScriptLIfPresent(LayoutForm& form, int count) {
    for (int i = 0; i < count; ++i) {
        if (FormPicture* pic = form.Picture(ScriptLName(i))) pic->picture = kScriptLPicture;
    }
}

// An index outside the table gives null rather than a spec.
const RebarSpec* Bar(int index) {
    if (index < 0 || index >= static_cast<int>(RebarSpecTable.size())) return nullptr;
    return &RebarSpecTable[static_cast<std::size_t>(index)];
}

const std::string* WorkTypeField(const std::array<std::string, 5>& values) {
    const int w = Design.WorkType;
    return w >= 0 && w < static_cast<int>(values.size()) ? &values[static_cast<std::size_t>(w)]
                                                         : nullptr;
}

// For a work type outside 0 to 4, this returns a reference to one static empty string, which stays
// valid for any caller.
const std::string& ByWorkType(const std::array<std::string, 5>& values) {
    static const std::string none;
    const std::string* field = WorkTypeField(values);
    return field ? *field : none;
}

// Trailing zeros are dropped, then a bare point. For example, "1.50" becomes "1.5" and "2.00"
// becomes "2".
std::string UpToTwoDecimals(double value) {
    std::string text = FormatPattern(value, "0.00");
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace talvo::report
