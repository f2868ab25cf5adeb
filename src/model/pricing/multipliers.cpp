/*
 * Finds the factor or share that applies to a unit, from fixed rules first and then from the table
 * MOLTIPLICATORI, read by size or by machine as the configuration says. GetMoltiplicatore turns a
 * failed read into 1.
 */
#include "model/pricing/multipliers.h"

#include "core/config.h"
#include "core/database.h"
#include "core/numbers.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/pricing/price_steps.h"

namespace pricing {
namespace {

// Values of TIPOMOLTIPLICATORE.
constexpr int kBySize = 1;
constexpr int kByMachine = 2;

double Percent(const char* setting)
{
    const double value = GetConfigValue(setting);
    return value == -1 ? 0 : value / 100; // -1: absent
}

// The shares multiply rather than add: 2 % expenses, a margin of 30 % and 5 % fixed profit give
// 1.02 * 1.3 * 1.05 = 1.3923.
double MarginFactor(const UnitRow& unit)
{
    const double fixedProfit = IsOptionEnabled(UserOption::MarginWithoutFixedProfit) ? 0 : Percent("FIXED_PROFIT");
    return (1 + Percent("FINANCIAL_EXPENSES")) * (1 + unit.MOLTSELL / 100) * (1 + fixedProfit);
}

} // namespace

std::optional<double> FindMultiplier(const COffer& offer, Multiplier kind)
{
    const UnitRow& unit = offer.unit;
    if (unit.IDMacchina < 0)
        return 1;
    if (IsDealerMode() && unit.TIPODEALER == pricing::kKitDealer && unit.ASSEMBLEDUNIT &&
        kind != Multiplier::Materials && unit.KPRICE > 0)
        return unit.KPRICE;

    const int table = GetConfigInt("TIPOMOLTIPLICATORE");
    Rows rows;
    if (table == kBySize)
        rows = CDBPrezzi().OpenQuery("SELECT * FROM MOLTIPLICATORI WHERE BASEESTERNA > ? AND ALTESTERNA > ? AND "
                                     "(SERIE = ? OR SERIE = -1) ORDER BY BASEESTERNA DESC, ALTESTERNA DESC, ID",
                                     {RoundDecimals(offer.GetBaseEsterna(kWholeUnit), 1),
                                      RoundDecimals(offer.GetAltEsterna(kWholeUnit), 1), unit.SERIEMAC});
    else if (table == kByMachine)
        rows =
            CDBPrezzi().OpenQuery("SELECT * FROM MOLTIPLICATORI WHERE IDMACCHINA = ? ORDER BY ID", {unit.IDMacchina});
    if (!rows.Ok())
        return std::nullopt;
    // Keeps a table that was read but has no row for the unit apart from one that could not be
    // read.
    if (rows.empty())
        return kNoMultiplierRow;

    // Reached only with a row found, so the margin replaces the row's factor but never
    // kNoMultiplierRow.
    if (table == kBySize && kind == Multiplier::List && GetConfigValue("SET_MARGINE_GUADAGNO") != 0)
        return MarginFactor(unit);
    // In the order of the Multiplier values, which serve as the index.
    constexpr const char* columns[] = {"LISTINO", "MATERIALI", "SPESEGENERALI"};
    return rows[0].Double(columns[static_cast<int>(kind)]);
}

double GetMoltiplicatore(const COffer& offer, Multiplier kind)
{
    return FindMultiplier(offer, kind).value_or(1);
}

} // namespace pricing
