/*
 * Runs each transfer as a short dialogue: it asks for what is needed, stops if the user declines,
 * and hands the work to the transfer model. An export writes a file under a wait dialog that can
 * stop it, and the finished file may then be mailed. An import is given only the archive of the
 * open offer, while the revisions are given the document itself.
 */
#include "ui/frame/transfer_commands.h"

#include "core/config.h"
#include "core/format.h"
#include "core/mail_sender.h"
#include "core/messages.h"
#include "core/product.h"
#include "core/profile.h"
#include "model/offer/document.h"
#include "model/offer/transfer/imported_velocities.h"
#include "model/offer/transfer/offer_copies.h"
#include "model/offer/transfer/transfer_export.h"
#include "model/offer/transfer/transfer_import.h"
#include "ui/controls/wait_dialog.h"
#include "ui/frame/import_offer_dialog.h"
#include "ui/frame/revision_dialog.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

constexpr TextId kExported{60020};
constexpr TextId kSendByMail{920020};
constexpr TextId kImported{920021};

ExportOutcome ExportWhileWaiting(const COffer& offer, const QString& path)
{
    // Declared ahead of the dialog, which keeps its address and so must be destroyed first.
    bool goOn = true;
    CWaitDialog wait(&goOn, {}, "Exporting OFFERTE...");
    const auto watcher = [&](const QString& unit, const QString& table, int unitsDone, int tablesDone) {
        wait.SetMessageText(unit, table);
        wait.SetProgress(unitsDone, tablesDone);
        // The flag is read after the messages are pumped, because a click on the dialog is handled
        // during the pumping. The other order would notice it one step late.
        return wait.PumpMessages() && goOn;
    };
    return ExportOffer(offer.Archive(), {.offerId = offer.header.IDOffer, .watcher = watcher}, path);
}

QString ExportedText(const QString& path)
{
    QString text = UiText(kExported);
    // Some wordings mark the path with a bare percent sign: "File % written" becomes "File %s
    // written". One that already has %s is left alone, as it would turn into %ss.
    if (!text.contains("%s"))
        text.replace('%', "%s");
    return Format(text, path);
}

bool Mail(const QFileInfo& file)
{
    MapiMailSender mail;
    mail.AddRecipient(GetProfileString("Options", "DefMail"));
    mail.SetSubject(Format("Send Offer %s TXP n° %s - See attachment", ProductTitle(), file.fileName()));
    mail.AddAttachment(file.filePath());
    return mail.Send();
}

std::optional<QString> AskRevision(const COffer& offer, QWidget* parent)
{
    CDlgNumeroRevisione dialog(offer.header.REVISIONE, CDlgNumeroRevisione::Cancel::Offered, parent);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.Revision()) : std::nullopt;
}

} // namespace

void OnEsportaOfferta(CZELDoc& document)
{
    const QFileInfo file(ExportFilePath(document.Offer()));
    if (ExportWhileWaiting(document.Offer(), file.filePath()) != ExportOutcome::Done)
        return;

    // With SENDTXP at 1 the message also offers to mail the file. A refusal or a failed mail opens
    // the file's folder instead, so that the user can send it by other means; Mail runs only after
    // a yes.
    if (GetConfigInt("SENDTXP") != 1)
        ShowInformation(ExportedText(file.filePath()));
    else if (!AskYesNo(ExportedText(file.filePath()) + "\n\n" + UiText(kSendByMail)) || !Mail(file))
        QDesktopServices::openUrl(QUrl::fromLocalFile(file.path()));
}

void OnImportaOfferta(CZELDoc& document, QWidget* parent)
{
    CDlgImportOfferta dialog(parent);
    // Taken once, before the dialog runs, so that the import and its message name the same year
    // even if the dialog stays open past New Year's Eve.
    const int year = QDate::currentDate().year();
    if (dialog.exec() != QDialog::Accepted)
        return;
    CDBCmdBase& archive = document.Offer().Archive();
    if (const auto imported = ImportOfferta(archive, dialog.Path(), {.year = year, .number = dialog.Number()})) {
        ShowInformation(Format(UiText(kImported), year, dialog.Number()));
        WarnOfOddVelocities(archive, imported->offerId);
    }
}

void OnNuovaRevisione(CZELDoc& document, QWidget* parent)
{
    // The revision is copied from the archive and then opened in place of the offer: unsaved edits would be lost.
    if (!document.QuerySaveOffer())
        return;
    if (const auto revision = AskRevision(document.Offer(), parent))
        MakeRevision(document, *revision);
}

void OnNuovaRevisioneUnita(CZELDoc& document, QWidget* parent)
{
    // The number the dialog starts from is the offer's REVISIONE here too, not one of the unit's
    // own.
    if (const auto revision = AskRevision(document.Offer(), parent))
        MakeUnitRevision(document, *revision);
}
