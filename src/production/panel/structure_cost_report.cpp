/*
 * Writes two breakdowns of the structure's cost one below the other into a single grid, then has
 * that grid paginated. One DetailGrid carries the last written row from call to call, so the order
 * of the calls is the order on the page.
 */
#include "production/panel/structure_cost_report.h"

#include "core/texts.h"
#include "model/casing/structure_items.h"
#include "output/reports/detail_sheet.h"
#include "production/panel/panel_texts.h"
#include "production/panel/structure_cost_detail.h"

namespace panel {
namespace {

constexpr TextId kTitle{963009};
constexpr TextId kShortTitle{963010};
constexpr int kTitleColumn = 3;

/// A bold heading, with an empty row before it unless it is the first.
void Heading(GridDocument& grid, DetailGrid& out, const QString& text)
{
    // After row 12 the heading goes to row 14.
    if (out.row > 0)
        ++out.row;
    ++out.row;
    grid.SetText(out.row, kTitleColumn, text);
    grid.SetBold(out.row, kTitleColumn);
}

} // namespace

PagedDocument StructureCostReport(COffer& offer)
{
    GridDocument grid;
    DetailGrid out{&grid, 0};
    Heading(grid, out, UiTextOr(kTitle, "Dettaglio costi struttura"));
    DettaglioCostiStruttura(offer, out);
    Heading(grid, out, UiTextOr(kShortTitle, "Dettaglio profili"));
    DettaglioProfili(offer, out);
    return PaginateReport(offer, std::move(grid));
}

} // namespace panel
