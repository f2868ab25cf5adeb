#pragma once

#include <QString>

class COffer;

/// The sheets that cover an outdoor unit whose roof is not laid in sheets of its own, and the stock sheet they are
/// cut from. Millimetres.
namespace panel {

/// The catalogue family of the stock sheets.
inline constexpr int kUnitSheetFamily = 20000;

struct UnitCoverSheets {
    /// The drip edges at the two ends, together.
    static constexpr double kEdges = 40;

    double length = 0; ///< along the unit, with its drip edges; 0 for a unit that has no cover sheets
    double height = 0; ///< across it
    double maxLength = 0;
    double maxHeight = 0;
    int kind = 0;     ///< 1 for a galvanised cover
    int material = 0; ///< the unit's outer sheet

    static UnitCoverSheets Of(COffer& offer);
    /// The code of the stock sheet of the kind.
    QString StockCode() const;
};

/// Whether the unit has a roof and the brand lays its roofs in sheets.
bool IsTettoInLamiera(const COffer& offer);

} // namespace panel
