// A value entered in either of two forms, the other form derived from the
// entered one: the friction as φ or tan φ. Each form has a label that shows
// it; the entered form's box lies over its label.
#pragma once

#include <string>

class QLabel;

namespace talvo {

// After the engineer typed one form, stored in `entered` (a field of
// Design): the core works the other form out of it (EntryTyped), and
// `derived` shows the other form, `derivedField`, as the design now holds it.
void ShowDerivedForm(std::string& entered, QLabel* derived, const std::string& derivedField);

}  // namespace talvo
