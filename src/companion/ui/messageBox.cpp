#include "companion/ui/messageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "companion/study.h"
#include "platform/desktop.h"
#include "platform/qtmessagebox.h"

namespace talvo::companion {

namespace {

QRect g_area;

// Room left between the area and the box, and kept for the caption the
// window manager puts above a box whose frame the toolkit does not know yet.
constexpr int kGap = 4;
constexpr int kFrameAllowance = 32;

// Moves the box clear of the area once it has taken its size: as it shows,
// before the window appears, so that it never stands over the area.
class PlaceOnShow : public QObject {
public:
    PlaceOnShow(QWidget* box, const QRect& area) : QObject(box), box_(box), area_(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_ || event->type() != QEvent::Show) return false;
        box_->removeEventFilter(this);
        // The box sizes (and centres) itself in its own show handling.
        QCoreApplication::sendEvent(box_, event);
        const QScreen* screen = box_->screen() ? box_->screen() : QGuiApplication::primaryScreen();
        const QRect room = screen ? screen->availableGeometry() : QRect();
        // Before the box first shows, its frame is not known: a move places
        // its inside, and the window manager's caption goes above that.
        const QRect frame = box_->frameGeometry();
        const int caption = frame.top() < box_->geometry().top() ? 0 : kFrameAllowance;
        const QPoint at = PlaceClearOf(area_, frame.size() + QSize(0, caption), room);
        box_->move(at + QPoint(0, caption));
        return true;
    }

private:
    QWidget* box_;
    QRect area_;
};

}  // namespace

MessageBeside::MessageBeside(const QWidget* widget, const QRect& area) : previous_(g_area) {
    g_area = widget ? QRect(widget->mapToGlobal(area.topLeft()), area.size()) : QRect();
}

MessageBeside::~MessageBeside() {
    g_area = previous_;
}

QRect MessageArea() {
    return g_area;
}

QPoint PlaceClearOf(const QRect& area, const QSize& size, const QRect& screen) {
    if (area.isNull() || screen.isNull()) return screen.topLeft();
    const auto along = [](int at, int length, int from, int room) {
        return std::clamp(at, from, std::max(from, from + room - length));
    };
    const int x = along(area.left(), size.width(), screen.left(), screen.width());
    const int y = along(area.top(), size.height(), screen.top(), screen.height());
    if (area.bottom() + kGap + size.height() <= screen.bottom())
        return {x, area.bottom() + 1 + kGap};
    if (area.top() - kGap - size.height() >= screen.top())
        return {x, area.top() - kGap - size.height()};
    if (area.right() + kGap + size.width() <= screen.right()) return {area.right() + 1 + kGap, y};
    return {std::max(screen.left(), area.left() - kGap - size.width()), y};
}

CompanionMessages::CompanionMessages() : previous_(SetMessageSink(this)) {}

CompanionMessages::~CompanionMessages() {
    SetMessageSink(previous_);
}

MsgResult CompanionMessages::Show(const MessageRequest& request) {
    for (;;) {
        const std::unique_ptr<QMessageBox> box(
            QtMessageSink::Build(request, QApplication::activeWindow()));
        if (!MessageArea().isNull())
            box->installEventFilter(new PlaceOnShow(box.get(), MessageArea()));
        box->exec();
        const auto pressed = box->standardButton(box->clickedButton());
        if (pressed != QMessageBox::Help) return QtMessageSink::ResultOf(pressed, request.buttons);
        // ヘルプ is no answer: the help opens beside the message, which is
        // asked again.
        if (!ShowHelpContents(HelpPath))
            MsgBox(kHelpUnavailable, MsgButtons::Ok, MsgIcon::Exclamation, 0, kTitle);
    }
}

}  // namespace talvo::companion
