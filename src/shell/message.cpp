/*
 * Shows each message through the installed sink, or answers it with its default button when no
 * sink is installed, and counts every message. A living MessageSubject puts its subject in front
 * of each text. It keeps the outer subject and gives it back when it ends, so subjects nest in the
 * order they are made.
 */
#include "shell/message.h"

#include <string>
#include <utility>

namespace talvo {

namespace {
MessageSink* g_sink = nullptr;
unsigned long g_shown = 0;
std::string g_subject;
}  // namespace

MsgResult DefaultAnswer(const MessageRequest& r) {
    switch (r.buttons) {
        case MsgButtons::Ok:
            return MsgResult::Ok;
        case MsgButtons::OkCancel:
            // defaultButton 1 picks the second button; any other value picks the first.
            return r.defaultButton == 1 ? MsgResult::Cancel : MsgResult::Ok;
        case MsgButtons::YesNo:
            return r.defaultButton == 1 ? MsgResult::No : MsgResult::Yes;
        case MsgButtons::YesNoCancel:
            // With three buttons, 2 picks Cancel, 1 picks No and any other value picks Yes.
            return r.defaultButton == 2   ? MsgResult::Cancel
                   : r.defaultButton == 1 ? MsgResult::No
                                          : MsgResult::Yes;
    }
    // Reached only for a buttons value outside the enum.
    return MsgResult::Ok;
}

MessageSink* SetMessageSink(MessageSink* sink) {
    MessageSink* old = g_sink;
    g_sink = sink;
    return old;
}

MessageSink* CurrentMessageSink() {
    return g_sink;
}

unsigned long ShownMessageCount() {
    return g_shown;
}

MsgResult ShowMessage(const MessageRequest& request) {
    // Counted whether a sink shows it or the default button answers it.
    ++g_shown;
    if (!g_subject.empty()) {
        MessageRequest told = request;
        told.text = g_subject + "\r" + request.text;
        return g_sink ? g_sink->Show(told) : DefaultAnswer(told);
    }
    if (g_sink) return g_sink->Show(request);
    return DefaultAnswer(request);
}

MessageSubject::MessageSubject(std::string subject) : previous_(std::move(g_subject)) {
    g_subject = std::move(subject);
}

MessageSubject::~MessageSubject() {
    g_subject = std::move(previous_);
}

MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, int defaultButton,
                 const std::string& title) {
    MessageRequest r;
    r.text = text;
    r.buttons = buttons;
    r.icon = icon;
    r.defaultButton = defaultButton;
    r.title = title;
    return ShowMessage(r);
}

}  // namespace talvo
