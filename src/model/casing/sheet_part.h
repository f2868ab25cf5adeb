#pragma once

#include "core/money.h"

#include <QString>

#include <array>
#include <vector>

/// Values of `CQuotaLamiera::tipo`; any other is a plain flat part.
namespace part_kind {
inline constexpr int Counted = 1; ///< bought by the piece: not developed
inline constexpr int Numbered = 2;
inline constexpr int Unnumbered = 6;
} // namespace part_kind

/// Values of `CQuotaLamiera::idSezione` that are not section types.
namespace part_family {
inline constexpr int EverySection = 99;
inline constexpr int PanelSkins = 10000;
inline constexpr int BaseFrame = 10500;
inline constexpr int Roof = 15000;
inline constexpr int TableBlocks = 12000; ///< the unit's parts that name the drawing's table blocks
inline constexpr int Dampers = 30000;     ///< these three: plus 1 and 2 for the second and third opening
inline constexpr int Joints = 35000;
inline constexpr int Grilles = 36000;
} // namespace part_family

/// Indexes into `CQuotaLamiera::quote`. The catalogue counts these dimensions from 1.
namespace part_dim {
inline constexpr int Length = 0;
inline constexpr int Height = 1;
inline constexpr int FlangeA = 2; ///< each edge has two flanges, one after the other
inline constexpr int FlangeB = 4;
inline constexpr int FlangeC = 6;
inline constexpr int FlangeD = 8;
inline constexpr int Pieces = 14;
inline constexpr int OffsetC = 15; ///< shift the references of the holes
inline constexpr int OffsetD = 16;
inline constexpr int ThirdFlangeD = 19;
inline constexpr int Count = 20;
} // namespace part_dim

/// A hole, or a row of holes, in a sheet-metal part. Millimetres.
struct lavlamiera {
    double x = 0;
    double y = 0;
    int rifX = 0; ///< what x and y are measured from, see `casing::GetPuntoSviluppo`
    int rifY = 0;
    double xFine = 0; ///< end of a row
    double yFine = 0;
    int forma = 0; ///< 1 round, 2 rectangular
    int ripetizioni = 0;
    double dimensione = 0; ///< diameter, or width of a cut-out
    double passo = 0;      ///< 0 for a single hole
    double altezza = 0;    ///< of a cut-out
    int angolo = 0;        ///< direction of a row, degrees
    int id = 0;

    bool operator==(const lavlamiera&) const = default;
};

/// A sheet-metal part of a section, a module or the unit: the formulas of its catalogue definition, and the sizes
/// that they gave when last evaluated.
struct CQuotaLamiera {
    // The definition.
    int id = -1;
    int idSezione = -1; ///< a section type or a `part_family`
    int tipo = 0;
    int gruppo = -1; ///< base frame: 1 the lengthwise alternatives, 2 the crosswise ones
    QString testo;   ///< the part's code
    QString testo2;
    QString testo3;
    QString etichetta = QStringLiteral("N.");
    int interoA = -1;
    std::array<QString, 12> testi; ///< texts 1 to 12 of the definition
    /// Those at indexes 10 to 18 may go on after ";" with the profile that the flange is folded to, for the drawing.
    std::vector<QString> formuleQuote;
    QString formulaMateriale;
    QString formulaSpessore;
    QString formulaCondizione; ///< empty holds
    QString codeDefinition;    ///< of a roof part: the pass in which it is tried
    QString formulaCodice;     ///< the same, replaced by its value when evaluated
    /// The part's ready-made detail, which the production drawing shows in place of its flat pattern: a library
    /// drawing of the drawings folder and its block there (empty: the whole drawing). Empty for none.
    QString detailFile;
    QString detailBlock;
    /// The profile that the section draws above the part's flat pattern, numbered by the section's kind; 0 for none.
    int profile = 0;

    // The last evaluation.
    bool attivo = false;
    int numero = -1;
    int quantita = 0;
    int materiale = -1;
    double spessore = 0;
    std::vector<double> quote; ///< see `part_dim`
    std::vector<double> quote2;
    double llam = 0; ///< the flat sheet, mm
    double hlam = 0;
    double area = 0; ///< m² of all the pieces; their number for a counted part
    /// How many pieces each piece of the design was cut into, along its length and along its height, where it was
    /// longer or higher than the longest sheet: the pieces count them all, each of the sizes is that of one cut piece.
    std::array<int, 2> cuts{1, 1};
    std::vector<lavlamiera> lavorazioni;

    // The last pricing.
    Money prezzo;
    double peso = 0;
    double fattore = 1;
    int esclusione = 0;

    /// The other kinds are bought, and `testo` is their price code.
    bool IsCutFromSheet() const { return tipo == part_kind::Numbered || tipo == part_kind::Unnumbered; }
    /// Any other code that begins with '=' is a placeholder for a price code.
    bool IsPricedByFormula() const { return testo.startsWith(u'=') && testo.contains(u'@') && testo.contains(u'('); }

    /// The pieces that each placed copy of the design stands for: the pieces it was cut into.
    int PiecesPerCopy() const { return cuts[0] * cuts[1]; }

    /// A dimension by its `part_dim` index; 0 when the part does not have it.
    double Dimension(int index) const { return index >= 0 && index < std::ssize(quote) ? quote[index] : 0; }
};
