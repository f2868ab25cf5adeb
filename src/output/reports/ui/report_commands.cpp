/*
 * Builds price details and hands them on to a preview, a printer or a file that the desktop opens.
 * Two commands work on one offer; the third runs through all units of a document behind a wait
 * dialog. Without pages or files, a command ends without showing or opening anything.
 */
#include "output/reports/ui/report_commands.h"

#include "model/offer/document.h"
#include "output/printing/print_settings.h"
#include "output/printing/ui/print_commands.h"
#include "output/reports/detail_sheet.h"
#include "output/reports/structure_detail.h"
#include "ui/controls/wait_dialog.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace {
constexpr TextId kWritingDetails{132780};
}

void PrintPriceDetail(COffer& offer, DetailKind kind, QWidget* parent)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<PagedDocument> pages = MakePriceDetail(offer, kind);
    // Restored before the test, so that the wait cursor also ends when there are no pages.
    QGuiApplication::restoreOverrideCursor();
    if (!pages)
        return;

    using enum PrintDestination;
    // The Pdf kind overrides the destination stored with the offer; a preview ignores both.
    const PrintDestination destination = kind == DetailKind::Pdf ? Pdf : offer.OfferState<PrintSettings>().destination;
    if (IsPreview(kind))
        ShowPrintPreview(*pages, parent);
    else if (destination == Paper)
        PrintOnPaper(*pages, parent);
    else if (const QString path = WritePriceDetailFile(offer, *pages, destination == Rtf); !path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void OnPdfTutteUnita(CZELDoc& document)
{
    // The dialog is given this flag's address, so the flag is declared first and outlives it.
    bool goOn = true;
    CWaitDialog wait(&goOn, {}, UiText(kWritingDetails));
    const QStringList files = RunAllUnits(document, [&](int percent) {
        wait.SetProgress(-1, percent);
        return wait.PumpMessages() && goOn;
    });
    wait.hide();
    document.NotifyUnitChanged();
    if (!files.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(files.first()).path()));
}

void OnDumpDettaglioPrezzi(COffer& offer, QWidget* parent)
{
    DetailSheet sheet(offer);
    if (!sheet.Open("Dettaglio prezzi offerta - uso interno"))
        return;
    PrintDettaglioStruttura(offer, sheet.Lines(), false);
    sheet.Save();
    if (const std::optional<PagedDocument> pages = MakePriceDetail(offer, DetailKind::Pdf))
        ShowPrintPreview(*pages, parent);
}
