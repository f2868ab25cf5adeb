#pragma once

#include <functional>

class CZELDoc;
class QPainter;
class QRectF;
class QString;
class QWidget;
struct PagedDocument;

// The window's print commands: each asks its questions, has OfferPrinter make the pages, and hands them to the
// preview, a printer or a file, which it then opens.

void OnStampa(CZELDoc& document, QWidget* parent);
void OnAnteprima(CZELDoc& document, QWidget* parent);
void OnStampaOffertaCompleta(CZELDoc& document, QWidget* parent);
void OnAnteprimaOffertaCompleta(CZELDoc& document, QWidget* parent);
/// The system's dialog for the printer that paper output and the preview use.
void OnPrinterSetup(QWidget* parent);

/// Asks for the printer, then prints.
void PrintOnPaper(const PagedDocument& pages, QWidget* parent);
/// Shows the pages in the print preview, from which they can be printed.
void ShowPrintPreview(const PagedDocument& pages, QWidget* parent);

/// Paints one page, given the painter and the page's printable area in the painter's units.
using PagePainting = std::function<void(QPainter& painter, const QRectF& printable)>;
/// The print preview of a single landscape page, from which it can be printed.
void ShowLandscapePagePreview(const PagePainting& paint, QWidget* parent);
/// Asks for a printer, in its own resolution, and paints one page on it; the area is the whole page.
void PrintOnPlainPaper(const QString& documentName, const PagePainting& paint, QWidget* parent);
