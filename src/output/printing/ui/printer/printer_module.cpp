// The printer's module: Qt Print Support, and the system's print dialogs, are loaded at the first print rather than
// at every start.

#include "output/printing/ui/printer/printer_entry.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <memory>

namespace {

/// The printer last chosen; empty for the system's default.
QString g_printerName;

std::unique_ptr<QPrinter> MakePrinter(const PrinterRequest& request)
{
    auto printer =
        std::make_unique<QPrinter>(request.chosenPrinter ? QPrinter::HighResolution : QPrinter::ScreenResolution);
    if (request.chosenPrinter && !g_printerName.isEmpty())
        printer->setPrinterName(g_printerName);
    printer->setDocName(request.documentName);
    if (request.oneLandscapePage) {
        printer->setPageOrientation(QPageLayout::Landscape);
        printer->setFromTo(1, 1);
    }
    return printer;
}

bool ChoosePrinter(QPrinter& printer, QWidget* parent, bool remembered)
{
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (remembered)
        g_printerName = printer.printerName();
    return true;
}

/// The preview's name, its title, and nine tenths of the screen's height.
void ShowPreview(QPrinter& printer, const PrinterRequest& request)
{
    QPrintPreviewDialog preview(&printer, request.parent);
    preview.setObjectName(request.previewName);
    preview.setWindowTitle(request.previewTitle);
    const int height = preview.screen()->availableSize().height() * 9 / 10;
    preview.resize(height * 6 / 5, height);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&request](QPrinter* device) {
        if (request.oneLandscapePage)
            device->setPageOrientation(QPageLayout::Landscape);
        request.paint(*device);
    });
    preview.exec();
}

} // namespace

extern "C" {

Q_DECL_EXPORT bool zelnor_choose_printer(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!g_printerName.isEmpty())
        printer.setPrinterName(g_printerName);
    return ChoosePrinter(printer, parent, true);
}

Q_DECL_EXPORT void zelnor_print(const PrinterRequest* request)
{
    const auto printer = MakePrinter(*request);
    if (!request->previewName.isEmpty())
        ShowPreview(*printer, *request);
    else if (ChoosePrinter(*printer, request->parent, request->chosenPrinter))
        request->paint(*printer);
}
}
