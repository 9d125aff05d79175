// What an entry the engineer typed does beyond itself: the rules by which a
// typed value empties another entry that it leaves without meaning. The
// steps store what was typed and call this one function; they apply no such
// rule of their own.
#pragma once

#include <string>

#include "shell/design.h"

namespace talvo {

// The engineer typed `text` into the entry whose design field is `field`
// (a field of `d`, found by its place): the field holds `text` (it is left
// as it is when it already does), then what the value rules out goes:
//   - a vertical span count of 0 leaves no span down the slope: ℓy is
//     emptied;
//   - a single anchor down the slope has no pitch: ℓpy is emptied.
// Any other entry changes nothing else.
void EntryTyped(DesignData& d, std::string& field, const std::string& text);

}  // namespace talvo
