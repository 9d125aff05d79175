/*
 * Builds a modal box on the stack with the text, an endless bar and a stop button, then runs the
 * box's own event loop with exec while a timer calls ready every kWaitPollMs. The timer's handler
 * records Done or TimedOut before it accepts the box. Any rejection, whether from the button, Esc
 * or closing the box, leaves Stopped. Because ready runs only on timer ticks, the first check
 * comes kWaitPollMs after the box opens, not at once.
 */
#include "platform/waitbox.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/qtmessagebox.h"
#include "shell/message.h"

namespace talvo {

WaitOutcome WaitWithBox(QWidget* parent, const QString& text, const std::function<bool()>& ready,
                        int timeoutMs) {
    QDialog box(parent);
    box.setObjectName(QStringLiteral("WaitBox"));
    box.setWindowTitle(QString::fromUtf8(kAppTitle));
    box.setWindowFlags(box.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    box.setModal(true);
    auto* label = new QLabel(MessageText(text.toStdString()), &box);
    label->setTextFormat(Qt::PlainText);
    // A bar without an end: how long the other save takes is not known.
    auto* bar = new QProgressBar(&box);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    auto* stop = new QPushButton(QStringLiteral("キャンセル"), &box);
    stop->setObjectName(QStringLiteral("cmdStopWaiting"));
    stop->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(stop);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(label);
    layout->addWidget(bar);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    WaitOutcome outcome = WaitOutcome::Stopped;
    QObject::connect(stop, &QPushButton::clicked, &box, &QDialog::reject);
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(kWaitPollMs);
    QObject::connect(&poll, &QTimer::timeout, &box, [&] {
        if (ready()) {
            outcome = WaitOutcome::Done;
            box.accept();
        } else if (timeoutMs >= 0 && clock.elapsed() >= timeoutMs) {
            outcome = WaitOutcome::TimedOut;
            box.accept();
        }
    });
    poll.start();
    // Only an accept from the timer handler keeps the outcome it set; any other way out of exec
    // gives Stopped.
    if (box.exec() != QDialog::Accepted) outcome = WaitOutcome::Stopped;
    poll.stop();
    return outcome;
}

}  // namespace talvo
