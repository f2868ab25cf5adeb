#pragma once

#include "core/messages.h"

#include <QStringList>

#include <vector>

/// Stands in for the user. A test announces the messages that it expects, with their answers, or takes them afterwards;
/// any other message, and any announced one that never came, fails the test.
class RecordingMessages : public Messages {
public:
    /// One message that contains `fragment` must come, and gets this answer.
    void Expect(const QString& fragment, Answer answer = Answer::Ok);
    /// Messages that contain `fragment` may come any number of times.
    void Allow(const QString& fragment, Answer answer = Answer::Ok);
    /// One request for a text or a file to save must come, and gets this reply; nothing stands for Cancel.
    void ExpectTextRequest(const std::optional<QString>& reply);

    /// The texts of the unannounced messages since the last call, which then no longer fail the test.
    QStringList Take();
    /// Every message so far.
    const std::vector<Message>& All() const { return m_all; }
    /// The files that the user was asked to name, in order.
    const std::vector<FileToSave>& FileRequests() const { return m_files; }
    /// What would fail the test now.
    QStringList Complaints() const;

    Answer Show(const Message& message) override;
    std::optional<QString> AskText(const QString& prompt, const QString& proposal) override;
    std::optional<QString> AskFileToSave(const FileToSave& request) override;

private:
    struct Rule {
        QString fragment;
        Answer answer;
    };

    std::vector<Rule> m_expected;
    std::vector<Rule> m_allowed;
    std::vector<std::optional<QString>> m_replies;
    std::vector<Message> m_all;
    std::vector<FileToSave> m_files;
    QStringList m_unexpected;
};
