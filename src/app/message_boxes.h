#pragma once

#include "core/messages.h"

/// While it lives, the program's messages and questions are boxes over the active window.
class MessageBoxes : public Messages {
public:
    MessageBoxes() : m_previous(SetMessages(this)) {}
    ~MessageBoxes() override { SetMessages(m_previous); }
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    Answer Show(const Message& message) override;
    std::optional<QString> AskText(const QString& prompt, const QString& proposal) override;
    std::optional<QString> AskFileToSave(const FileToSave& request) override;

private:
    Messages* m_previous;
};
