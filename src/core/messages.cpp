/*
 * Passes each message or question to the installed Messages object, or to an unattended one when
 * none is installed. The free functions build a Message and reduce the answer to what their caller
 * needs.
 */
#include "core/messages.h"

#include <cstdio>
#include <utility>

namespace {

class UnattendedMessages : public Messages {
public:
    Answer Show(const Message& message) override
    {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message.text));
        // Nobody can answer, so the caller gets the reply that changes nothing.
        return DecliningAnswer(message.buttons);
    }

    std::optional<QString> AskText(const QString& prompt, const QString&) override
    {
        Show({.text = prompt});
        return std::nullopt;
    }
};

Messages* g_messages = nullptr;

Answer Ask(const QString& text, const QString& caption, MessageButtons buttons)
{
    return CurrentMessages().Show({text, caption, MessageIcon::Question, buttons});
}

} // namespace

Messages& CurrentMessages()
{
    static UnattendedMessages unattended;
    return g_messages ? *g_messages : unattended;
}

// Takes no ownership: the object must outlive its use here, and the returned pointer lets a caller
// put the previous one back.
Messages* SetMessages(Messages* messages)
{
    return std::exchange(g_messages, messages);
}

Answer DecliningAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return Answer::Ok;
    case MessageButtons::YesNo: return Answer::No;
    // Covers every set of buttons that has Cancel, RetryCancel among them.
    default: return Answer::Cancel;
    }
}

void ShowInformation(const QString& text, const QString& caption)
{
    CurrentMessages().Show({text, caption, MessageIcon::Information});
}

void ShowWarning(const QString& text, const QString& caption)
{
    CurrentMessages().Show({text, caption, MessageIcon::Warning});
}

void ShowError(const QString& text, const QString& caption)
{
    CurrentMessages().Show({text, caption, MessageIcon::Error});
}

bool AskYesNo(const QString& text, const QString& caption)
{
    // Any answer but Yes counts as a no.
    return Ask(text, caption, MessageButtons::YesNo) == Answer::Yes;
}

bool AskBeforeDestroying(const QString& text, const QString& caption)
{
    // Built here because Ask has no way to set a default answer.
    const Message question{text, caption, MessageIcon::Question, MessageButtons::YesNo, Answer::No};
    return CurrentMessages().Show(question) == Answer::Yes;
}

bool AskOkCancel(const QString& text, const QString& caption)
{
    return Ask(text, caption, MessageButtons::OkCancel) == Answer::Ok;
}

Answer AskYesNoCancel(const QString& text, const QString& caption)
{
    return Ask(text, caption, MessageButtons::YesNoCancel);
}
