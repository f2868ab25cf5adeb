#pragma once

#include "core/money.h"
#include "core/texts.h"
#include "formats/pages/grid_document.h"

#include <QString>

#include <optional>
#include <vector>

class COffer;
struct PannelliDim;
struct ProfiliDim;

/// The cost of the unit's structure in detail, for a price-detail report: a breakdown of its code summary written
/// into a grid, and each panel priced from its skins and its insulation. Nothing here changes a price.
namespace panel {

/// Where a report's rows go: `row` is the last one written, and each operation moves it on.
struct DetailGrid {
    GridDocument* grid = nullptr; ///< none: the rows are only counted
    int row = 0;
};

/// One skin of a priced panel.
struct SkinCost {
    int material = 0;
    double thickness = 0; ///< mm
    double area = 0;      ///< m² of flat sheet, all the panels of the row
    double weight = 0;    ///< kg, offcuts included
    Money pricePerKg;
    Money amount;
};

/// What one row of the panel list costs.
struct PanelCostDetail {
    SkinCost outer;
    SkinCost inner;
    QString insulationLabel;
    double insulationThickness = 0; ///< mm
    double insulationArea = 0;      ///< m²
    double insulationWeight = 0;    ///< kg
    Money insulationPrice;          ///< per kg for polyurethane, per m² otherwise
    Money insulationAmount;
    Money total;
};

/// The language text, or false when it is missing or a single blank; `text` then keeps what the caller put there.
bool GetTestoStruttura(TextId id, QString& text);
/// "€ 12,50": the symbol of the price lists' currency and the amount.
QString FormatPrezzo(const COffer& offer, Money amount);

/// Writes a row for each component of the code summary, with the skins and insulation under each panel row, and gives
/// the summary's rows as a profile list: the label as `codice`, quantity, unit price and amount.
std::vector<ProfiliDim> DettaglioCostiStruttura(COffer& offer, DetailGrid& out);

/// A shorter breakdown: one row for each profile, joint, gasket, corner and panel component.
void DettaglioProfili(COffer& offer, DetailGrid& out);

/// What one row of the panel list costs; nothing, after a message, when its insulation has no price.
std::optional<PanelCostDetail> CostoPannello(COffer& offer, const PannelliDim& panel);

/// The cost of all the unit's panels, and their area and production times into the price run; -1 after a message
/// when a panel's insulation cannot be priced. The unit's own make-up is as it was afterwards.
Money CalcolaCostoPannelli(COffer& offer);

} // namespace panel
