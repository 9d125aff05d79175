// Messages shown by the program's real message box (QtMessageSink, with its
// own nested event loop) and answered as a person answers them: a key sent
// from a timer to the modal box standing on top. What each box said is kept
// for the test to check. Unlike the scripted sink, this one lets every event
// the toolkit queued before the box run inside the box's loop, which is where
// a window that checks an entry at the wrong moment comes apart.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/qtmessagebox.h"
#include "shell/message.h"

namespace talvo::test {

class KeyAnsweredMessages : public MessageSink {
public:
    // Installs itself; every box is answered by `key` (Return or Escape).
    explicit KeyAnsweredMessages(Qt::Key key = Qt::Key_Return)
        : key_(key), previous_(SetMessageSink(this)) {}
    ~KeyAnsweredMessages() override { SetMessageSink(previous_); }
    KeyAnsweredMessages(const KeyAnsweredMessages&) = delete;
    KeyAnsweredMessages& operator=(const KeyAnsweredMessages&) = delete;

    void SetKey(Qt::Key key) { key_ = key; }
    // Runs with each box while it stands, before the key answers it.
    void OnShow(std::function<void(QMessageBox*)> seen) { onShow_ = std::move(seen); }

    MsgResult Show(const MessageRequest& request) override {
        shown_.push_back(request);
        // The box opens inside Show; the timer finds it on top of the modal
        // stack once its loop runs, and stops once it has answered it.
        auto* timer = new QTimer;
        QPointer<QMessageBox> answered;
        int waited = 0;
        QObject::connect(timer, &QTimer::timeout, timer, [this, &answered, &waited, &request] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            if (box == answered) {
                // A box the key did not close fails the test instead of
                // hanging it.
                if (++waited == 400) {
                    ADD_FAILURE() << "the key did not answer: " << request.text;
                    box->done(0);
                }
                return;
            }
            answered = box;
            if (onShow_) onShow_(box);
            QWidget* to = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(to, key_);
        });
        timer->start(5);
        QtMessageSink real;
        const MsgResult result = real.Show(request);
        delete timer;
        return result;
    }

    const std::vector<MessageRequest>& Shown() const { return shown_; }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const MessageRequest& r : shown_) texts.push_back(r.text);
        return texts;
    }
    void Clear() { shown_.clear(); }

private:
    Qt::Key key_;
    MessageSink* previous_;
    std::vector<MessageRequest> shown_;
    std::function<void(QMessageBox*)> onShow_;
};

}  // namespace talvo::test
