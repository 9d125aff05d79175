// The companion's message boxes: the program's box, set clear of the cell
// or box it speaks of, with a ヘルプ that always answers.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "shell/message.h"

class QWidget;

namespace talvo::companion {

// While one lives, every message box of the companion stands clear of the
// area given (on the screen), so that the cell it names stays in sight; an
// inner one replaces an outer one while it lives.
class MessageBeside {
public:
    // An area of a widget, in the widget's own coordinates.
    MessageBeside(const QWidget* widget, const QRect& area);
    ~MessageBeside();
    MessageBeside(const MessageBeside&) = delete;
    MessageBeside& operator=(const MessageBeside&) = delete;

private:
    QRect previous_;
};

// The area the boxes keep clear of now (null when none).
QRect MessageArea();

// Where the top-left corner of a box of `size` goes on `screen` to keep
// clear of `area`: below it, from its left edge, else above it, else to its
// right, else to its left; moved back inside the screen along the side
// chosen.
QPoint PlaceClearOf(const QRect& area, const QSize& size, const QRect& screen);

// The companion's sink of messages, installed while it lives: each message
// a modal box over the active window, placed clear of MessageArea(). Its
// ヘルプ opens the help file, or says that help cannot be shown, and then
// the message stands again until it is answered.
class CompanionMessages : public MessageSink {
public:
    CompanionMessages();
    ~CompanionMessages() override;
    CompanionMessages(const CompanionMessages&) = delete;
    CompanionMessages& operator=(const CompanionMessages&) = delete;

    MsgResult Show(const MessageRequest& request) override;

private:
    MessageSink* previous_ = nullptr;
};

// What ヘルプ of a message says when the help file cannot be opened.
inline constexpr const char* kHelpUnavailable =
    "ヘルプファイルを開けないため、ヘルプ機能は利用できません。";

}  // namespace talvo::companion
