#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

/// What the printer's module is asked for: the system's printer dialog and then the printing, or a print preview from
/// which the user may print. `paint` paints the pages on the printer or the preview, and tells the user of a failure.
struct PrinterRequest {
    QWidget* parent = nullptr;
    std::function<void(QPagedPaintDevice& device)> paint;
    /// The printer that the user last chose, at its full resolution; a plain one otherwise.
    bool chosenPrinter = true;
    QString documentName;
    /// Set for a preview: its object name and its title.
    QString previewName;
    QString previewTitle;
    /// The preview of one landscape page.
    bool oneLandscapePage = false;
};

// The calls of the printer's module, which the program loads at the first print: Qt Print Support is not needed for
// a start.
extern "C" {
/// The system's printer dialog, for the printer that later prints and previews; false when the user cancels.
using ChoosePrinterEntry = bool (*)(QWidget* parent);
using PrintEntry = void (*)(const PrinterRequest* request);
}
