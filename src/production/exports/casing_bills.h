#pragma once

#include "formats/pages/grid_document.h"

#include <QString>

#include <map>
#include <utility>
#include <vector>

class COffer;

/// The casing bills that the workshop receives as spreadsheets. Each filler writes its rows into a grid whose cells
/// go one to one into the bill's template (row r, column c; column 1 is A), page after page.
namespace bills {

enum class BillKind { Panels = 1, Profiles = 2, EconomicSummary = 3, SheetMetal = 4, BaseFrame = 5, Roof = 6 };

/// The rows and columns of one page of a template that is repeated for each page; 0 rows for a one-page sheet.
struct PageSize {
    int rows = 0;
    int columns = 0;
};
PageSize PageOf(BillKind kind);

/// The pictures of a part that go beside its row: file names separated by ";".
struct PartPictures {
    int row = 0;
    QString files;
};

/// What a bill writes beside its grid: the pictures of its parts, and the decimals that each figure is shown with, by
/// its row and column.
struct BillExtras {
    std::vector<PartPictures> pictures;
    std::map<std::pair<int, int>, int> decimals;
    int pages = 0; ///< of a bill laid out on pages of its template, as counting gives them
};

/// Writes the bill into `grid`, or with a null grid only counts. Gives the pages when counting; else the items
/// written (the rows of the grid for panels and profiles, 1 for a roof); below 1 there is nothing to export.
int FillBill(COffer& offer, BillKind kind, GridDocument* grid, BillExtras* extras = nullptr);

/// How much longer (lengthwise) or wider a panel skin of the first (0) or second (1) of the unit's own skin parts is
/// cut than its panel. 0 when there are no panels, no such part, or the part is not made.
double GetCorrezioneLamiera(COffer& offer, int part, bool lengthwise);

/// The material of a panel skin or a sheet-metal part as the workshop names it; empty for one without a name.
QString OuterSkinMaterial(int material);
QString InnerSkinMaterial(int material);
QString SheetMetalMaterial(int material);

} // namespace bills
