/*
 * Two application-level key filters. AltKeyFilter, installed once on the application, drops each
 * Alt key press that would type a printable character, unless Ctrl is also held or the target is a
 * menu, menu bar or popup. MnemonicToBox watches one button for its shortcut event: it focuses the
 * button, clicks it only if the focus really arrived, then moves the focus on to the linked box.
 */
#include "platform/altkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcutEvent>
#include <QWidget>

namespace talvo {

namespace {

class AltKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        // With Ctrl also held the key passes through, as does any key without Alt.
        if (!(mods & Qt::AltModifier) || (mods & Qt::ControlModifier))
            return QObject::eventFilter(watched, event);
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint()) return QObject::eventFilter(watched, event);
        // A menu looks its items up by letter, with Alt held or not.
        const auto* w = static_cast<const QWidget*>(watched);
        if (qobject_cast<const QMenu*>(w) || qobject_cast<const QMenuBar*>(w) ||
            (w->window() && w->window()->windowType() == Qt::Popup))
            return QObject::eventFilter(watched, event);
        // Only KeyPress is consumed here, so Shortcut events still reach their targets.
        return true;
    }
};

QPointer<AltKeyFilter>& Installed() {
    // A QPointer clears itself if the filter is destroyed, so a later call can install a new one.
    static QPointer<AltKeyFilter> filter;
    return filter;
}

// Watches one choice for its mnemonic; it lives as long as the choice.
class MnemonicToBox : public QObject {
public:
    MnemonicToBox(QAbstractButton* choice, QWidget* box)
        : QObject(choice), choice_(choice), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != choice_ || event->type() != QEvent::Shortcut)
            return QObject::eventFilter(watched, event);
        // A letter shared by two controls only moves between them.
        if (static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return QObject::eventFilter(watched, event);
        // A disabled choice still consumes its mnemonic, so the key does nothing.
        if (!choice_->isEnabled()) return true;
        choice_->setFocus(Qt::ShortcutFocusReason);
        // The leave check of the box left may keep the focus, and may destroy the choice, so both
        // are tested before clicking.
        if (!choice_ || !choice_->hasFocus()) return true;
        choice_->click();
        if (box_ && box_->isEnabled() && box_->isVisible()) box_->setFocus(Qt::ShortcutFocusReason);
        return true;
    }

private:
    QPointer<QAbstractButton> choice_;
    QPointer<QWidget> box_;
};

}  // namespace

void MnemonicEntersBox(QAbstractButton* choice, QWidget* box) {
    if (!choice) return;
    // The filter is parented to the choice and is deleted with it.
    choice->installEventFilter(new MnemonicToBox(choice, box));
}

void KeepAltKeysFromTyping() {
    if (Installed() || !qApp) return;
    Installed() = new AltKeyFilter(qApp);
    qApp->installEventFilter(Installed());
}

}  // namespace talvo
