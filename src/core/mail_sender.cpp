#include "core/mail_sender.h"

#include "core/messages.h"
#include "core/paths.h"
#include "core/texts.h"

#include <QProcess>
#include <QUrl>

namespace {
constexpr TextId kNoMailProgram{900090};
constexpr TextId kMailFailed{900091};
} // namespace

void MapiMailSender::AddRecipient(const QString& address)
{
    // As an encoded link, an address can pass neither for an option nor for more headers.
    if (!address.isEmpty())
        m_recipients << "mailto:" + QUrl::toPercentEncoding(address, "@");
}

void MapiMailSender::AddAttachment(const QString& path)
{
    m_attachments << ResolvePath(path);
}

bool MapiMailSender::Send() const
{
    QStringList arguments{"--utf8", "--subject", m_subject};
    for (const QString& path : m_attachments)
        arguments << "--attach" << path;

    // Without a parent: destroying it when we stop would end the mail program too.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process, [process](int exitCode) {
        process->deleteLater();
        if (exitCode != 0)
            ShowError(UiText(kMailFailed));
    });
    process->start("xdg-email", arguments + m_recipients);
    if (process->waitForStarted())
        return true;

    delete process;
    ShowError(UiText(kNoMailProgram));
    return false;
}
