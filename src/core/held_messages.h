#pragma once

#include <QStringList>

/// A quiet run, such as a regression run, shows no message while it calculates. While one of these lives, what its
/// calculations would have told the user is kept here, so that the run can show it at its end and keep it in its
/// result. Runs nest: the innermost keeps what is held.
class HeldMessages {
public:
    HeldMessages();
    ~HeldMessages();
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    /// In the order they came, each once.
    const QStringList& Texts() const { return m_texts; }

    /// Keeps the text for the innermost run; false when no run keeps messages, and the text would be lost.
    static bool Hold(const QString& text);

private:
    QStringList m_texts;
    HeldMessages* m_outer;
};
