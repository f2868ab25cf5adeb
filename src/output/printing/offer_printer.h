#pragma once

#include "formats/pages/paginator.h"
#include "output/printing/print_settings.h"

class CPrnGridView;
class CZELDoc;
class COffer;

/// Loads a saved unit of the open offer into another document, under the header as it is on the screen, and prices
/// it: a print or a run over every unit then prices it once more with its own choices.
bool OpenUnitBeside(const COffer& open, int unitId, CZELDoc& other);

/// The sequences of printing, with the choices that the offer holds as its PrintSettings. It needs no window; a
/// failure is shown to the user, and then nothing is printed.
///
/// The open unit is printed as it is on the screen. The others are opened beside it, so unsaved work is never lost.
class OfferPrinter {
public:
    /// Told how far the work is; false cancels it.
    using Watcher = std::function<bool(const QString& step, int percent)>;

    explicit OfferPrinter(CZELDoc& document, Watcher watcher = {});

    /// The pages of the open unit.
    std::optional<PagedDocument> PrintUnit();
    /// The pages of the chosen range of units, and the price summary.
    std::optional<PagedDocument> PrintOffer();

    /// Writes the pages last made into the PDF or RTF folder. The answer is the file's path, or empty.
    QString WriteFile(const PagedDocument& pages);
    QString OutputFilePath() const;

private:
    PrintSettings StartRun(bool wholeOffer);
    bool AppendPricedUnit(CPrnGridView& view, COffer& offer, int index);
    bool AppendSavedUnit(CPrnGridView& view, int index);
    std::optional<PagedDocument> Finish(CPrnGridView& view);
    bool GoOn(const QString& step, int done, int count) const;

    CZELDoc& m_document;
    Watcher m_watcher;
    bool m_wholeOffer = false;
};
