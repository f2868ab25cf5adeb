#include "office/orders/order_lines.h"

#include "core/format.h"
#include "core/texts.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/pricing/multipliers.h"
#include "model/pricing/price_run.h"
#include "output/reports/bill_of_materials.h"

namespace orders {

namespace {

namespace txt {
constexpr TextId Transport{102726};
constexpr TextId OrderOverhead{367029};
constexpr TextId OtherComponents{367041};
} // namespace txt

/// One of them, by the piece: "NR", a unit of measure that the job order's register knows.
infoCompStrut AddedLine(const QString& description, const QString& code, const QString& category, Money price)
{
    return {
        .description = description, .unit = "NR", .code = code, .category = category, .quantity = 1, .price = price};
}

/// What a bill's row costs the job order a unit of measure. A dealer who assembles the unit is charged the materials
/// at their cost.
Money OrderedPrice(const BillRow& row, bool atCost)
{
    return atCost ? row.cost / row.quantity : row.unitPrice;
}

/// The bill's rows as the job order's articles, each with the bill's quantity, unit and price: the structure's as the
/// casing's components, the parts and the sections' lines as the bill's lines. The offer's transport is a line that
/// the job order adds of its own.
void AddBillRows(COffer& offer, bool atCost, ord& line)
{
    for (const BillRow& row : MakeBillOfMaterials(offer)) {
        const Money price = OrderedPrice(row, atCost);
        switch (row.source) {
        case BillRow::Source::Transport: break;
        case BillRow::Source::Structure:
            line.components.push_back({.description = row.description.join(';'),
                                       .unit = row.unit,
                                       .code = row.orderCode,
                                       .category = row.category,
                                       .quantity = row.quantity,
                                       .price = price});
            break;
        case BillRow::Source::Part:
        case BillRow::Source::Section: {
            elemdistbase& bom = line.bomLines.emplace_back();
            bom.articleCode = row.orderCode;
            bom.description = row.description.join(';');
            bom.family = row.category;
            bom.unit = row.unit;
            bom.quantity = row.quantity;
            bom.price = price;
            bom.stock = row.stock;
            break;
        }
        }
    }
}

} // namespace

ord MakeOrderLine(COffer& offer)
{
    const PriceRun& run = offer.UnitState<PriceRun>();
    const int rowId = offer.unit.IDOfferRighe;
    const QString unitTag = Format(" UNIT %d", rowId);
    const bool assembled = offer.unit.ASSEMBLEDUNIT;

    ord line{.unitRowId = rowId,
             .quantity = offer.unit.NMACCHINE,
             .reference = offer.unit.RIFERIMENTO,
             .revision = offer.header.REVISIONE,
             .offerDate = offer.header.DataOfferta,
             .price = offer.totals.m_price,
             .model = offer.unit.sigla,
             .lineText = offer.header.COMMESSAS,
             .internalUse = offer.unit.USOINTERNO && IsInternalUser()};

    AddBillRows(offer, assembled && IsDealerMode(), line);
    if (offer.header.TRASPORTOC > Money())
        line.components.push_back(
            AddedLine(UiText(txt::Transport) + unitTag, kTransportCode, kTransportCategory, offer.header.TRASPORTOC));
    if (run.reducedCost > Money() && assembled && IsDealerMode())
        line.components.push_back(
            AddedLine(UiText(txt::OtherComponents) + unitTag, "TOTALEALTRICOMP", "CMPCV", run.reducedCost));
    if (assembled && !IsDealerMode())
        line.components.push_back(AddedLine(UiText(txt::OrderOverhead) + unitTag, "COSTOGESTIONE", "CSTGE",
                                            run.m_costoOrario2 * run.productionHours));
    const double multiplier = pricing::GetMoltiplicatore(offer, pricing::Multiplier::List);
    for (int j = 0; j < std::ssize(offer.extraPrices); ++j) {
        const przextra& extra = offer.extraPrices[j];
        line.components.push_back({.description = extra.description + unitTag + Format(" - %d", j + 1),
                                   .unit = "NR",
                                   .quantity = extra.quantity,
                                   .price = multiplier > 0 ? extra.price * (1 / multiplier) : extra.price});
    }
    return line;
}

} // namespace orders
