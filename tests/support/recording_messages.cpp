/*
 * Answers messages and requests from lists that the test fills beforehand, and keeps what matched
 * none of them. Show() looks through the expected rules first and then the allowed ones, while
 * AskText() hands out replies in the order of their announcement, and AskFileToSave() goes through
 * it. Complaints() reports what is left over on both sides and clears nothing.
 */
#include "support/recording_messages.h"

void RecordingMessages::Expect(const QString& fragment, Answer answer)
{
    m_expected.push_back({fragment, answer});
}

void RecordingMessages::Allow(const QString& fragment, Answer answer)
{
    m_allowed.push_back({fragment, answer});
}

void RecordingMessages::ExpectTextRequest(const std::optional<QString>& reply)
{
    m_replies.push_back(reply);
}

QStringList RecordingMessages::Take()
{
    return std::exchange(m_unexpected, {});
}

QStringList RecordingMessages::Complaints() const
{
    QStringList complaints;
    for (const QString& text : m_unexpected)
        complaints << "unexpected message: " + text;
    for (const Rule& rule : m_expected)
        complaints << "no message came with: " + rule.fragment;
    if (!m_replies.empty())
        complaints << "an expected request for a text did not come";
    return complaints;
}

Answer RecordingMessages::Show(const Message& message)
{
    m_all.push_back(message);
    const auto matches = [&](const Rule& rule) { return message.text.contains(rule.fragment); };
    if (const auto rule = std::ranges::find_if(m_expected, matches); rule != m_expected.end()) {
        const Answer answer = rule->answer;
        // One message spends one rule, so two Expect() calls with the same fragment need two
        // messages. The answer is copied before the rule goes.
        m_expected.erase(rule);
        return answer;
    }
    if (const auto rule = std::ranges::find_if(m_allowed, matches); rule != m_allowed.end())
        return rule->answer;
    m_unexpected << message.text;
    // The message is noted and then declined, so that the code under test can run on.
    return DecliningAnswer(message.buttons);
}

std::optional<QString> RecordingMessages::AskText(const QString& prompt, const QString&)
{
    m_all.push_back({.text = prompt, .icon = MessageIcon::Question, .buttons = MessageButtons::OkCancel});
    if (m_replies.empty()) {
        m_unexpected << prompt;
        return std::nullopt;
    }
    const std::optional<QString> reply = m_replies.front();
    m_replies.erase(m_replies.begin());
    return reply;
}

std::optional<QString> RecordingMessages::AskFileToSave(const FileToSave& request)
{
    m_files.push_back(request);
    // A request without a caption is known by its proposed name, which ExpectTextRequest() replies
    // to like any text.
    return AskText(request.caption.isEmpty() ? request.proposedName : request.caption, request.proposedName);
}
