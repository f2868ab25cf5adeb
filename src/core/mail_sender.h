#pragma once

#include <QStringList>

/// Opens a prepared message in the user's mail program, for the user to send.
class MapiMailSender {
public:
    void AddRecipient(const QString& address);
    void SetSubject(const QString& subject) { m_subject = subject; }
    void AddAttachment(const QString& path);

    /// Does not wait for the mail program. False when there is none; a later failure is told to the user when it comes.
    bool Send() const;

private:
    QStringList m_recipients;
    QString m_subject;
    QStringList m_attachments;
};
