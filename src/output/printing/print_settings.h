#pragma once

#include <QString>

#include <limits>

enum class PrintDestination { Paper, Pdf, Rtf };

/// The profile value (Options) that keeps the last choice of the psychrometric chart for the next print.
inline constexpr char kDiagramProfileName[] = "PrintDiagram";

/// What the user has chosen to print. The offer keeps it, as `offer.OfferState<PrintSettings>()`; the offer
/// information sheet and the print-all dialog fill it in.
struct PrintSettings {
    QString language; ///< empty: the print language as it is
    PrintDestination destination = PrintDestination::Pdf;

    bool drawing = true;
    bool prices = true;
    bool technicalSheet = true;
    bool diagram = false; ///< the psychrometric chart
    bool fanChart = true;
    bool cadSheet = false;
    bool saveCadFile = false;
    bool commercial = false; ///< the sections' short commercial pages in place of their data sheets
    int variant = 0;         ///< id of a row of TIPOSTAMPA; above 0 it selects the layouts "name_<variant>.ogl"

    // For the complete offer only.
    int firstUnit = 0; ///< indexes into the offer's units
    int lastUnit = std::numeric_limits<int>::max();
    bool summary = true;
    bool onlySummary = false;
    double discount = 0; ///< %; above 0 it takes the place of every unit's own
    double agreedPrice = 0;
    int firstPageNumber = 1;
    bool append = false;
    QString suffix; ///< follows the offer number in the footer
};
