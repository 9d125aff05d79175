// What an entry the engineer typed or chose does beyond itself: the rules by
// which a value fills in the entries that follow from it and empties those it
// leaves without meaning. The steps store what was typed or chosen, call these
// functions and then show what the design holds; they apply no such rule of
// their own.
#pragma once

#include <cstdint>
#include <string>

#include "shell/design.h"

namespace talvo {

// The engineer typed `text` into the entry whose design field is `field`
// (a field of `d`, found by its place): the field holds `text` (it is left
// as it is when it already does), then what the value decides follows:
//   - a vertical span count of 0 leaves no span down the slope: ℓy is
//     emptied;
//   - a single anchor down the slope has no pitch: ℓpy is emptied;
//   - the friction of the surface layer is one value in two forms: a typed
//     φ gives tan φ (five decimals), a typed tan φ gives φ (two decimals),
//     each worked out of the typed text; a text that holds no number
//     (emptied, or blanks) empties the other form, as none is worked out of
//     nothing;
//   - with one section for both beam directions (SameSection), a typed
//     width, height or effective height is the other direction's too: its
//     field takes the same text.
// Any other entry changes nothing else.
void EntryTyped(DesignData& d, std::string& field, const std::string& text);

// The engineer chose `value` for the option or check box whose design field
// is `choice` (a field of `d`, found by its place): the field holds `value`,
// then what the choice decides follows:
//   - one section for both directions (SameSection 1) while the two
//     directions differ leaves no section standing: all six section values
//     (b, h and d of both) are emptied; separate sections (0) point the
//     results at the vertical beams (KekkaTab 0);
//   - a gradient input mode other than the one in force (SlopeInputMode: 1
//     the ratio n, 0 the angle θ0) makes the form it takes the entry, with
//     the value the form left behind gave it (WorkedSlopeRatio/Angle): the
//     entry keeps its text while it holds that value already. A mode other
//     than the ratio's takes the angle as the entry, as the calculation does
//     (SlopeByRatio).
// Any other choice changes nothing else.
void EntryTyped(DesignData& d, std::int16_t& choice, std::int16_t value);

// Whether choosing `value` for `choice` would empty entries the engineer has
// given (one section for both directions while they differ), so that the step
// asks before it does so.
bool ChoiceEmptiesEntries(const DesignData& d, const std::int16_t& choice, std::int16_t value);

}  // namespace talvo
