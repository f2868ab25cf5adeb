#include "output/printing/ui/print_commands.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/texts.h"
#include "formats/pages/page_painter.h"
#include "model/offer/document.h"
#include "output/printing/offer_printer.h"
#include "output/printing/ui/print_all_dialog.h"
#include "ui/controls/wait_dialog.h"
#include "ui/frame/info_offer_sheet.h"

#include <QDesktopServices>
#include <QDir>
#include <QMainWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QUrl>

namespace {

namespace txt {
constexpr TextId PrintingOffer{25020};
constexpr TextId PreparingPrintout{25050};
constexpr TextId PrintPreview{920005};
constexpr TextId SavedAs{966000};
} // namespace txt

enum class Scope { Unit, Offer };
enum class Output { Print, Preview };

constexpr char kCannotPrint[] = "Unable to print. Check for existence of default printer";

/// The printer last chosen; empty for the system's default.
QString g_printerName;

std::unique_ptr<QPrinter> MakePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!g_printerName.isEmpty())
        printer->setPrinterName(g_printerName);
    return printer;
}

bool ChoosePrinter(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    g_printerName = printer.printerName();
    return true;
}

bool AskSettings(COffer& offer, Scope scope, Output output, QWidget* parent)
{
    if (offer.session.unattended)
        return true;
    if (scope == Scope::Offer)
        return CDlgStampaTutti(offer, output == Output::Preview, parent).exec() == QDialog::Accepted;
    using Mode = CInfoOfferSheet::Mode;
    return CInfoOfferSheet(offer, output == Output::Preview ? Mode::Preview : Mode::Print, parent).exec() ==
           QDialog::Accepted;
}

/// The main window's status line names the file, which stays there until the next message: the viewer that opens it
/// may show only its name, or none may open.
void SayWhereItWent(const QString& path, QWidget* parent)
{
    if (auto* window = qobject_cast<QMainWindow*>(parent ? parent->window() : nullptr))
        window->statusBar()->showMessage(Format(UiText(txt::SavedAs), QDir::toNativeSeparators(path)));
}

void Print(CZELDoc& document, Scope scope, Output output, QWidget* parent)
{
    COffer& offer = document.Offer();
    if (!AskSettings(offer, scope, output, parent))
        return;

    bool goOn = true;
    CWaitDialog wait(&goOn, {}, UiText(scope == Scope::Offer ? txt::PrintingOffer : txt::PreparingPrintout));
    OfferPrinter printer(document, [&](const QString& step, int percent) {
        wait.SetMessageText({}, step);
        wait.SetProgress(-1, percent);
        return wait.PumpMessages() && goOn;
    });
    const auto pages = scope == Scope::Offer ? printer.PrintOffer() : printer.PrintUnit();
    const bool toFile =
        output == Output::Print && offer.OfferState<PrintSettings>().destination != PrintDestination::Paper;
    const QString path = pages && toFile ? printer.WriteFile(*pages) : QString();
    wait.hide();
    document.NotifyUnitChanged();

    if (!path.isEmpty()) {
        SayWhereItWent(path, parent);
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    } else if (pages && output == Output::Preview)
        ShowPrintPreview(*pages, parent);
    else if (pages && !toFile)
        PrintOnPaper(*pages, parent);
}

} // namespace

void OnStampa(CZELDoc& document, QWidget* parent)
{
    Print(document, Scope::Unit, Output::Print, parent);
}

void OnAnteprima(CZELDoc& document, QWidget* parent)
{
    Print(document, Scope::Unit, Output::Preview, parent);
}

void OnStampaOffertaCompleta(CZELDoc& document, QWidget* parent)
{
    Print(document, Scope::Offer, Output::Print, parent);
}

void OnAnteprimaOffertaCompleta(CZELDoc& document, QWidget* parent)
{
    Print(document, Scope::Offer, Output::Preview, parent);
}

void OnPrinterSetup(QWidget* parent)
{
    ChoosePrinter(*MakePrinter(), parent);
}

void PrintOnPaper(const PagedDocument& pages, QWidget* parent)
{
    const auto printer = MakePrinter();
    if (ChoosePrinter(*printer, parent) && PrintPages(*printer, pages) == PrintOutcome::Failed)
        ShowError(kCannotPrint);
}

namespace {

/// The preview's name, its title, and nine tenths of the screen's height.
void PreparePreview(QPrintPreviewDialog& preview, const char* name)
{
    preview.setObjectName(name);
    preview.setWindowTitle(UiText(txt::PrintPreview));
    const int height = preview.screen()->availableSize().height() * 9 / 10;
    preview.resize(height * 6 / 5, height);
}

} // namespace

void ShowPrintPreview(const PagedDocument& pages, QWidget* parent)
{
    const auto printer = MakePrinter();
    QPrintPreviewDialog preview(printer.get(), parent);
    PreparePreview(preview, "printPreview");
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&pages](QPrinter* device) {
        if (PrintPages(*device, pages) == PrintOutcome::Failed)
            ShowError(kCannotPrint);
    });
    preview.exec();
}

void ShowLandscapePagePreview(const PagePainting& paint, QWidget* parent)
{
    const auto printer = MakePrinter();
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setFromTo(1, 1);
    QPrintPreviewDialog preview(printer.get(), parent);
    PreparePreview(preview, "drawingPreview");
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&paint](QPrinter* device) {
        device->setPageOrientation(QPageLayout::Landscape);
        QPainter painter(device);
        paint(painter, QRectF(QPointF(), device->pageLayout().paintRectPixels(device->resolution()).size()));
    });
    preview.exec();
}
