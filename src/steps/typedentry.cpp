#include "steps/typedentry.h"

#include "steps/framelayout.h"

namespace talvo {

void EntryTyped(DesignData& d, std::string& field, const std::string& text) {
    if (&field != &text && field != text) field = text;
    if (&field == &d.SpanCountY && NoVerticalSpan(d.SpanCountY)) d.SpanY.clear();
    if (&field == &d.AnchorCountY && SingleAnchor(d.AnchorCountY)) d.PitchY.clear();
}

}  // namespace talvo
