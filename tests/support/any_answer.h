// A message sink for the tests that walk whole designs through the program:
// the steps warn as they would for the engineer and nothing said is looked
// at. Every message is answered OK; a question No, or Yes while `yes` is set
// (printing results marked OUT, for one). The texts are kept.
#pragma once

#include <string>
#include <vector>

#include "shell/message.h"

namespace talvo::test {

class AnyAnswer : public MessageSink {
public:
    explicit AnyAnswer(bool yesToQuestions = false)
        : yes(yesToQuestions), previous_(SetMessageSink(this)) {}
    ~AnyAnswer() override { SetMessageSink(previous_); }
    AnyAnswer(const AnyAnswer&) = delete;
    AnyAnswer& operator=(const AnyAnswer&) = delete;

    MsgResult Show(const MessageRequest& request) override {
        texts.push_back(request.text);
        switch (request.buttons) {
            case MsgButtons::Ok:
            case MsgButtons::OkCancel:
                return MsgResult::Ok;
            default:
                return yes ? MsgResult::Yes : MsgResult::No;
        }
    }

    bool yes;
    std::vector<std::string> texts;

private:
    MessageSink* previous_;
};

}  // namespace talvo::test
