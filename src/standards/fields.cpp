/*
 * Builds the validation specs for numeric entry boxes and applies them. CheckEntry trims what is
 * typed and refuses it according to the spec's check kind. When it accepts the entry, it produces
 * the display text through DisplayText, which formats the leading number with the spec's integer
 * places and with fixed or value-dependent decimals. FirstEmpty and WarnIfIncomplete support
 * commit routines that need every box filled; the latter shows the shared incomplete message.
 */
#include "standards/fields.h"

#include "shell/message.h"
#include "shell/numtext.h"

namespace talvo::standards {

FieldSpec ValueSpec(double min, double max, int decimals, int places) {
    FieldSpec spec;
    spec.check = FieldCheck::Value;
    spec.min = min;
    spec.max = max;
    spec.decimals = decimals;
    spec.places = places;
    return spec;
}

// When decimalsFor is set it takes precedence over decimals, so a range spec can widen its
// decimals as the value shrinks.
static int DecimalsOf(const FieldSpec& spec, double value) {
    return spec.decimalsFor ? spec.decimalsFor(value) : spec.decimals;
}

std::string DisplayText(std::string_view stored, const FieldSpec& spec) {
    if (stored.empty()) return "";
    // The cells take the leading number of what is typed; the display shows
    // that number.
    const double value = ReadNumberWithExponent(stored);
    return FormatNum(NumStr(value), spec.places, DecimalsOf(spec, value));
}

EntryOutcome CheckEntry(std::string_view typed, const FieldSpec& spec, std::string* shown) {
    std::string text = TrimBlanks(typed);
    // A Value spec is judged as a whole by CheckValue, decimals included. A Range spec is judged
    // only by the number read after full-width digits are made half-width, and an empty text is
    // let through so that it reaches the Emptied branch.
    if (spec.check == FieldCheck::Value) {
        if (!CheckValue(text, spec.min, spec.max, spec.decimals)) return EntryOutcome::Refused;
    } else {
        text = HalfWidthDigits(text);
        const double value = ReadNumberWithExponent(text);
        if (!text.empty() && !(spec.min <= value && value <= spec.max)) {
            MsgBox(spec.rangeMessage, MsgButtons::Ok, MsgIcon::Exclamation);
            return EntryOutcome::Refused;
        }
    }
    if (text.empty()) {
        if (shown) shown->clear();
        return EntryOutcome::Emptied;
    }
    if (shown) *shown = DisplayText(text, spec);
    return EntryOutcome::Accepted;
}

// Returns -1 when every text is filled; callers compare the result with >= 0 to learn whether any
// box is empty.
int FirstEmpty(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].empty()) return static_cast<int>(i);
    return -1;
}

// Returns true when nothing is missing, so a commit can go on; otherwise it warns once and returns
// false.
bool WarnIfIncomplete(bool incomplete) {
    if (!incomplete) return true;
    MsgBox(kIncompleteMessage, MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

}  // namespace talvo::standards
