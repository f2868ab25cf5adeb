/*
 * Keeps a standard unit's record of drop terms and chosen options up to date and returns it. The
 * terms come from the database and are read again only for another machine, while the options are
 * read on each call.
 */
#include "sections/filters/standard_unit_filters.h"

#include "core/database.h"
#include "model/wizard/unit_accessories.h"

#include <utility>

namespace {

/// The options after which a ducted unit's fan counts a part of the unit as its own, with the part's code.
constexpr std::pair<int, int> kFanOptions[] = {{unit_option::kShutOffDamper, 210},
                                               {unit_option::kSupplyGrille, 211},
                                               {unit_option::kReturnGrille, 212},
                                               {unit_option::kMixingSection, 213}};

} // namespace

const StandardUnitFilters& StandardFiltersOf(COffer& offer)
{
    // Must be a reference, since the record lives in the offer and the changes below have to stay
    // there.
    auto& standard = offer.UnitState<StandardUnitFilters>();
    // For another series the record is returned as it stands, without a query.
    if (offer.unit.SERIEMAC != StandardUnitFilters::kPolynomialSeries)
        return standard;
    // The record starts with machine -1, so the first call for a real machine loads its terms.
    if (standard.machine != offer.unit.NumeroMacchina) {
        standard.machine = offer.unit.NumeroMacchina;
        standard.terms.clear();
        for (const Row& row : CDBMacchine().OpenOptionalQuery(
                 "SELECT * FROM [PERDITE STANDARD] WHERE IDMACCHINA = ? ORDER BY CODICE, ID", {standard.machine}))
            standard.terms.push_back({row.Int("CODICE"), row.Double("COEFF"), row.Double("ESPONENTE")});
    }
    const auto has = [&offer](int option) { return offer.m_accessori[option].value != 0; };
    standard.coarseFilter = has(unit_option::kCoarseFilter);
    standard.fineFilter = has(unit_option::kFineFilter);
    standard.electrostaticFilter = has(unit_option::kElectrostaticFilter);
    // Without this, each call would add the same codes once more.
    standard.fanOptions.clear();
    for (const auto& [option, code] : kFanOptions)
        if (has(option))
            standard.fanOptions.push_back(code);
    return standard;
}
