/*
 * Base of the reference-value dialogs: it keeps the conditions window it was opened from, builds
 * the OK, cancel and help row, and routes picking gestures to the subclass's OkClick. Subclasses
 * call AddButtons for their layout and register widgets with PickOnEnter or PickOnDoubleClick,
 * which this object then filters.
 */
#include "companion/ui/referenceDialog.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

#include "companion/study.h"
#include "companion/ui/dialogKit.h"
#include "platform/desktop.h"
#include "platform/formkit.h"

namespace talvo::companion {

ReferenceDialog::ReferenceDialog(FrmCondition* condition, QWidget* parent)
    : QDialog(parent), condition_(condition) {}

QHBoxLayout* ReferenceDialog::AddButtons() {
    cmdOK = DefaultingButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdCancel = DefaultingButton(QStringLiteral("キャンセル"), this);
    cmdHelp = DefaultingButton(QStringLiteral("ヘルプ(&H)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    // OK calls the subclass's OkClick, which decides for itself whether the dialog closes.
    connect(cmdOK, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { ShowHelpContents(HelpPath); });
    PressButtonsOnReturn(this);
    return ButtonRow({cmdOK, cmdCancel, cmdHelp});
}

void ReferenceDialog::PickOnEnter(QWidget* w) {
    enterPicks_.push_back(w);
    w->installEventFilter(this);
}

void ReferenceDialog::PickOnDoubleClick(QAbstractButton* choice) {
    doubleClickPicks_.push_back(choice);
    choice->installEventFilter(this);
}

bool ReferenceDialog::eventFilter(QObject* watched, QEvent* event) {
    auto among = [watched](const auto& list) {
        return std::find(list.begin(), list.end(), watched) != list.end();
    };
    if (event->type() == QEvent::KeyPress && among(enterPicks_)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // A held key picks only once, and the key is consumed either way, so it never reaches
            // the widget.
            if (!key->isAutoRepeat()) OkClick();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick && among(doubleClickPicks_)) {
        // Checking the button first lets OkClick read the choice that was double-clicked rather
        // than the one checked before.
        static_cast<QAbstractButton*>(watched)->setChecked(true);
        OkClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ReferenceDialog::keyPressEvent(QKeyEvent* event) {
    // Keys taken by DropEscape or DropHeldReturn go no further; all other keys get the dialog's
    // usual handling.
    if (!DropEscape(event) && !DropHeldReturn(event)) QDialog::keyPressEvent(event);
}

}  // namespace talvo::companion
