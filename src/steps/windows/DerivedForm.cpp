/*
 * Reruns the entry rules with the field as its own text, so nothing is stored anew, then shows the
 * derived form.
 */
#include "steps/windows/DerivedForm.h"

#include <QLabel>

#include "platform/formkit.h"
#include "shell/design.h"
#include "steps/typedentry.h"

namespace talvo {

void ShowDerivedForm(std::string& entered, QLabel* derived, const std::string& derivedField) {
    EntryTyped(Design, entered, entered);
    derived->setText(QStr(derivedField));
}

}  // namespace talvo
