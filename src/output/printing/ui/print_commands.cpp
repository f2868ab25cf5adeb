/*
 * Turns each print command into one run: the settings are asked for, OfferPrinter makes the pages
 * under a wait dialog, and the pages then go to a file, the preview or the printer. Whatever
 * touches a printer is packed into a PrinterRequest and passed to an entry of the separate printer
 * module, which is looked up by name when it is needed. The paint callbacks capture their pages or
 * painting function by reference, which works because the module shows its dialogs and paints
 * before its call returns.
 */
#include "output/printing/ui/print_commands.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/program_module.h"
#include "core/texts.h"
#include "formats/pages/page_painter.h"
#include "model/offer/document.h"
#include "output/printing/offer_printer.h"
#include "output/printing/ui/print_all_dialog.h"
#include "output/printing/ui/printer/printer_entry.h"
#include "ui/controls/wait_dialog.h"
#include "ui/frame/info_offer_sheet.h"

#include <QDesktopServices>
#include <QDir>
#include <QMainWindow>
#include <QPagedPaintDevice>
#include <QPainter>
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

// The module object is made at the first call and never deleted. Being a static of a template, it
// exists once per entry type. When the entry isn't found, the user is told here, so callers just
// test the result and do nothing.
template <typename Entry>
Entry Printer(const char* entry)
{
    static auto* const printer = new ProgramModule("zelnor_printer");
    const auto found = printer->Find<Entry>(entry);
    if (!found)
        ShowError(QString(kCannotPrint) + "\n" + printer->ErrorString());
    return found;
}

void Run(const PrinterRequest& request)
{
    if (const auto print = Printer<PrintEntry>("zelnor_print"))
        print(&request);
}

bool AskSettings(COffer& offer, Scope scope, Output output, QWidget* parent)
{
    // An unattended session can't answer a dialog, so the run goes on with the settings that the
    // offer already holds.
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
    // Without a parent, or in a window that is not a QMainWindow, the cast gives null and the
    // message is left out.
    if (auto* window = qobject_cast<QMainWindow*>(parent ? parent->window() : nullptr))
        window->statusBar()->showMessage(Format(UiText(txt::SavedAs), QDir::toNativeSeparators(path)));
}

void Print(CZELDoc& document, Scope scope, Output output, QWidget* parent)
{
    COffer& offer = document.Offer();
    if (!AskSettings(offer, scope, output, parent))
        return;

    // The wait dialog keeps the address of this flag, so it is declared first and outlives the
    // dialog.
    bool goOn = true;
    CWaitDialog wait(&goOn, {}, UiText(scope == Scope::Offer ? txt::PrintingOffer : txt::PreparingPrintout));
    // Called by OfferPrinter at its steps; a result of false asks it to stop.
    OfferPrinter printer(document, [&](const QString& step, int percent) {
        wait.SetMessageText({}, step);
        wait.SetProgress(-1, percent);
        return wait.PumpMessages() && goOn;
    });
    const auto pages = scope == Scope::Offer ? printer.PrintOffer() : printer.PrintUnit();
    // Read after the dialog, whose OK stores the destination in the offer. A preview ignores the
    // destination and writes no file.
    const bool toFile =
        output == Output::Print && offer.OfferState<PrintSettings>().destination != PrintDestination::Paper;
    const QString path = pages && toFile ? printer.WriteFile(*pages) : QString();
    // Hidden before the preview or the printer dialog opens, since the object itself lives to the
    // end of the method.
    wait.hide();
    document.NotifyUnitChanged();

    // If a file was wanted but no path came back, none of the branches runs: `toFile` keeps the
    // pages from going to paper instead.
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
    if (const auto choose = Printer<ChoosePrinterEntry>("zelnor_choose_printer"))
        choose(parent);
}

void PrintOnPaper(const PagedDocument& pages, QWidget* parent)
{
    // With no preview name the module shows the printer dialog, at high resolution and with the
    // printer last chosen.
    Run({.parent = parent, .paint = [&pages](QPagedPaintDevice& device) {
             if (PrintPages(device, pages) == PrintOutcome::Failed)
                 ShowError(kCannotPrint);
         }});
}

void PrintOnPlainPaper(const QString& documentName, const PagePainting& paint, QWidget* parent)
{
    // Without `chosenPrinter` the module takes the screen's resolution, and the printer picked in
    // the dialog is not remembered for later prints.
    Run({.parent = parent,
         .paint =
             [&paint](QPagedPaintDevice& device) {
                 QPainter painter(&device);
                 paint(painter, painter.viewport());
             },
         .chosenPrinter = false,
         .documentName = documentName});
}

void ShowPrintPreview(const PagedDocument& pages, QWidget* parent)
{
    // The preview name is what makes the module open a preview. Its paint callback can run
    // repeatedly, as the preview asks for the pages again when its settings change.
    Run({.parent = parent,
         .paint =
             [&pages](QPagedPaintDevice& device) {
                 if (PrintPages(device, pages) == PrintOutcome::Failed)
                     ShowError(kCannotPrint);
             },
         .previewName = "printPreview",
         .previewTitle = UiText(txt::PrintPreview)});
}

void ShowLandscapePagePreview(const PagePainting& paint, QWidget* parent)
{
    Run({.parent = parent,
         .paint =
             [&paint](QPagedPaintDevice& device) {
                 QPainter painter(&device);
                 // The painter's origin is already the corner of the printable area, so just the
                 // size is passed on: an area of 1080 x 750 at (20, 20) becomes (0, 0, 1080, 750).
                 paint(painter, QRectF(QPointF(), device.pageLayout().paintRectPixels(device.logicalDpiX()).size()));
             },
         .previewName = "drawingPreview",
         .previewTitle = UiText(txt::PrintPreview),
         .oneLandscapePage = true});
}
