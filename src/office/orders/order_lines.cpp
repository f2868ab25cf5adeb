#include "office/orders/order_lines.h"

#include "core/format.h"
#include "core/texts.h"
#include "core/user.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "model/pricing/multipliers.h"
#include "model/pricing/price_run.h"
#include <map>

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

/// The unit's components in the quantities that its modules list and the price charges: the profiles with their
/// offcuts, the base frame's sheet with its loss. A component that the unit lists by its materials (the panels) stays.
std::vector<::infoCompStrut> BoughtComponents(const CasingState& casing)
{
    std::map<int, double> listed;
    for (const infoPannelliSezione& module : casing.m_moduli)
        for (const auto& [place, item] : module.ChargedComponents())
            listed[place] += item.quantita;
    std::vector<::infoCompStrut> components = casing.m_compStruttura;
    for (const auto& [place, quantity] : listed)
        if (place < std::ssize(components) && components[place].quantita > 0)
            components[place].quantita = quantity;
    return components;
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

    // The articles are those of the bill, by the text that it prints. A dealer who assembles the unit is charged the
    // materials at their cost.
    line.bomLines = run.m_bomLines;
    for (elemdistbase& bom : line.bomLines) {
        bom.description = WithQuantity(bom.description, bom.quantity);
        if (assembled && IsDealerMode())
            bom.price = bom.price * bom.factor;
    }

    for (const ::infoCompStrut& component : BoughtComponents(offer.Casing()))
        line.components.push_back(
            {.description = component.descrizione.isEmpty() ? component.nome : component.descrizione,
             .unit = component.unita,
             .code = component.codice,
             .category = component.gruppo,
             .quantity = component.quantita,
             .price = component.prezzo});
    if (offer.header.TRASPORTOC > Money())
        line.components.push_back(
            AddedLine(UiText(txt::Transport) + unitTag, "TRASPORTO", "TRP", offer.header.TRASPORTOC));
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
