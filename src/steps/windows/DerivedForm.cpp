#include "steps/windows/DerivedForm.h"

#include <QFrame>
#include <QLabel>

#include "platform/formkit.h"
#include "shell/numtext.h"

namespace talvo {

bool ShowDerivedForm(const QLabel* entered, QLabel* derived, std::string& field,
                     DeriveForm derive) {
    // A text that holds no number (a file's "abc" as much as an emptied
    // box) gives no other form: none is worked out of nothing.
    if (!HoldsNumber(StdStr(entered->text()))) {
        derived->setText(QString());
        field.clear();
        return false;
    }
    derived->setText(QStr(derive(StdStr(entered->text()))));
    field = StdStr(derived->text());
    return true;
}

}  // namespace talvo
