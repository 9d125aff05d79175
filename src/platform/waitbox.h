// The small box a save shows while it waits for another save of the same
// file to end: the text, a moving bar and キャンセル. The window behind it
// keeps being drawn, and the engineer can stop waiting at any moment.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace talvo {

enum class WaitOutcome {
    Done,      // `ready` said yes
    Stopped,   // the engineer pressed キャンセル (or Esc, or closed the box)
    TimedOut,  // `timeoutMs` went by first
};

// How often the box asks `ready`, in milliseconds.
inline constexpr int kWaitPollMs = 50;

// Shows the box modally over `parent` and asks `ready` every kWaitPollMs
// until it says yes, the engineer stops waiting or, when `timeoutMs` is not
// negative, that many milliseconds have gone by. The box's object name is
// "WaitBox" and its button's "cmdStopWaiting".
WaitOutcome WaitWithBox(QWidget* parent, const QString& text, const std::function<bool()>& ready,
                        int timeoutMs);

}  // namespace talvo
