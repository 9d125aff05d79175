// What every page filler uses: setting captions and colours by label name,
// the script ℓ pictures, bar lookup, per-work-type values and short number
// texts.
//
// A page prints each value by the judgement of the design's entries that the
// report made when it began (ChapterReport::DrawReport) and hands to every
// page (PageContext::Judged), and from there to every filler and every
// helper below as `judged`. No filler judges the design for itself.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "report/engine/layoutform.h"
#include "results/requiredentries.h"
#include "shell/tables.h"

namespace talvo::report {

// The label of that name; a missing label throws FormError.
FormLabel& Need(LayoutForm& form, std::string_view name);

// The caption of the label of that name; a missing label throws FormError.
const std::string& Caption(LayoutForm& form, std::string_view name);

// Sets the caption of the label of that name; a missing label throws
// FormError.
void Put(LayoutForm& form, std::string_view name, std::string caption);

// The text a stored value of the design is printed in (EntryForm): a number
// in the form its box or its calculation writes, whatever form the file
// held. `field` is a field of the design judged, never a copy (DesignField
// refuses one); a worked value not worked out gives kNotWorkedOut.
std::string Form(const Judgement& judged, DesignField field);

// A worked value that rests on an entry not given (NotWorkedOut) is not
// worked out: Form gives kNotWorkedOut for it. Worked(field) gives the same,
// and otherwise the field's text as it stands.
std::string Worked(const Judgement& judged, DesignField field);

// A value the design works out, as every page prints it: Form(field), and
// kNotWorkedOut wherever it holds no number, whatever kept the calculation
// from it (an entry not given, or a design it cannot work out: a failure
// longer than its frame, an arc that no circle of its chord makes). A blank
// in its place would read as a value left out of the arithmetic. Not for an
// entry, which prints as it stands.
std::string WorkedValue(const Judgement& judged, DesignField field);

// Sets the caption to WorkedValue(field) through PadDecimal with `width`
// integer places; a missing label throws FormError.
void PutWorked(LayoutForm& form, const Judgement& judged, std::string_view name, DesignField field,
               int width);

// The design load Pt as every page prints it, through PadDecimal with
// `width` integer places: typed in (PtDirect), an entry as it stands;
// worked out by the chain, a worked value (WorkedValue), which reads
// kNotWorkedOut too where the chain could not work it out with every entry
// given (a slip plane the anchor neither holds nor tightens).
std::string DesignLoadText(const Judgement& judged, int width);

// Sets the caption to DesignLoadText(width); a missing label throws
// FormError.
void PutDesignLoad(LayoutForm& form, const Judgement& judged, std::string_view name, int width);

// One of the wedge's four shape values (Design.KusabiL1, KusabiL2, KusabiH,
// KusabiAlpha) as the pages print it: the pair its input pattern enters as
// entries (Form), the two it derives as worked values (WorkedValue), which
// it cannot derive from every pair (no slip plane as steep as the slope).
std::string WedgeShapeText(const Judgement& judged, DesignField field);

// A red line that a check could not be made, ending in its verdict "ＯＵＴ":
// where the check rests on an entry not given it was never made, and the
// verdict reads kNotWorkedOut instead.
std::string UncheckedLine(std::string_view line, bool notGiven);

// Form(field) through PadDecimal with `width` integer places.
std::string PadEntry(const Judgement& judged, DesignField field, int width);

// Sets the caption to Form(field) through PadDecimal with `width` integer
// places; a missing label throws FormError.
void PutNum(LayoutForm& form, const Judgement& judged, std::string_view name, DesignField field,
            int width);

// Colours the label as a verdict: red when it failed, black otherwise. A
// missing label throws FormError.
void SetColor(LayoutForm& form, std::string_view name, bool red);

// As SetColor, but a missing label is left alone.
void SetColorIfPresent(LayoutForm& form, std::string_view name, bool red);

// The red line a form keeps for a check that failed: its labels LabOut(0),
// LabOut(1), … are empty in the form; they take `texts` in order and print
// red. A missing label throws FormError.
void PutOutLine(LayoutForm& form, const std::vector<std::string>& texts);

// Raises or lowers the labels LabOut(0), LabOut(1), … together, so that
// LabOut(0) stands at `top` and the others keep their places beside it: the
// red line takes the row of a sentence it replaces. A missing LabOut(0)
// throws FormError.
void MoveOutLineTo(LayoutForm& form, int top);

// A row of a form: its labels stand from kSuperscriptRise above its top (the
// superscripts) to kRowHeight below it.
inline constexpr int kSuperscriptRise = 60;
inline constexpr int kRowHeight = 195;

// Leaves out the rows of a form from `top` down to, not including,
// `bottom`, from `fromLeft` rightwards: the captions of the labels whose top
// lies there are emptied and the lines lying there wholly are hidden.
void ClearRows(LayoutForm& form, int top, int bottom, int fromLeft = 0);

// Leaves out the row of the label of that name, its superscripts included; a
// missing label throws FormError.
void ClearRowOf(LayoutForm& form, std::string_view name);

// Leaves of the row of the label `value` the value and the label after it
// (its unit): what follows the unit is emptied. A value not worked out has
// no second unit or rounded form to show.
void KeepUnitOnly(LayoutForm& form, std::string_view value);

// Gives every label that prints kNotWorkedOut the room of its text: where
// the mark runs over the labels after it on its row (its unit, the rest of a
// formula), they move right together, so it stands in its own place. Run on
// a form once it is filled.
void MakeRoomForNotWorkedOut(LayoutForm& form);

// A value in a table cell whose check failed or could not be made: the
// value red and, in the label `verdict` after it, a red "ＯＵＴ". A missing
// label throws FormError.
void MarkOut(LayoutForm& form, std::string_view value, std::string_view verdict);

// Loads the script ℓ into Pic_l(0) … Pic_l(count - 1); a missing picture
// throws FormError.
void LoadScriptL(LayoutForm& form, int count);

// As LoadScriptL, but a missing picture is skipped.
void LoadScriptLIfPresent(LayoutForm& form, int count);

// The bar of RebarSpecTable at that index; an index outside the table (99:
// no stirrup) names no bar and gives null.
const RebarSpec* Bar(int index);

// The field of a per-work-type array for the design's work type; a work type
// outside 0 to 4 (none chosen yet) has none, so a design without a work type
// never reads past the array.
const std::string* WorkTypeField(const std::array<std::string, 5>& values);
// Its text; the empty text where there is no field.
const std::string& ByWorkType(const std::array<std::string, 5>& values);

// A number as "0.##": at most two decimals, trailing zeros and a bare point
// dropped.
std::string UpToTwoDecimals(double value);

}  // namespace talvo::report
