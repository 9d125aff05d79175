#include "platform/altkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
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
        if (!(mods & Qt::AltModifier) || (mods & Qt::ControlModifier))
            return QObject::eventFilter(watched, event);
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint()) return QObject::eventFilter(watched, event);
        // A menu looks its items up by letter, with Alt held or not.
        const auto* w = static_cast<const QWidget*>(watched);
        if (qobject_cast<const QMenu*>(w) || qobject_cast<const QMenuBar*>(w) ||
            (w->window() && w->window()->windowType() == Qt::Popup))
            return QObject::eventFilter(watched, event);
        return true;
    }
};

QPointer<AltKeyFilter>& Installed() {
    static QPointer<AltKeyFilter> filter;
    return filter;
}

}  // namespace

void KeepAltKeysFromTyping() {
    if (Installed() || !qApp) return;
    Installed() = new AltKeyFilter(qApp);
    qApp->installEventFilter(Installed());
}

}  // namespace talvo
