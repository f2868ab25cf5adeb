/*
 * Reads the table of units through a cache and converts values by way of their quantity's
 * reference unit. ConvertiUnita looks up both ids and checks the input before ConvertUnit does the
 * sum, and AirFlowFigure turns its result into text.
 */
#include "core/units.h"

#include "core/cached.h"
#include "core/database.h"
#include "core/format.h"
#include "core/numbers.h"

namespace {

std::vector<UnitOfMeasure> LoadUnits()
{
    std::vector<UnitOfMeasure> units;
    for (const Row& row : CDBCommonInfo().OpenQuery("SELECT * FROM [UNITA DI MISURA - DETAIL] ORDER BY ID")) {
        units.push_back({.id = row.Int("ID"),
                         .label = row.Text("UNIT"),
                         .factor = row.Double("EquivalentValue", 1),
                         .offset = row.Double("OFFSET"),
                         .decimals = row.Int("DECIMAL"),
                         .quantity = row.Int("TYPE"),
                         .imperial = row.Bool("UK")});
    }
    return units;
}

const std::vector<UnitOfMeasure>& Units()
{
    static Cached<std::vector<UnitOfMeasure>> units(LoadUnits);
    return units.Get();
}

} // namespace

const UnitOfMeasure* FindUnitOfMeasure(int id)
{
    // The pointer returned leads into the shared table and is not a copy.
    const auto found = std::ranges::find(Units(), id == -1 ? kCubicMetresPerHour : id, &UnitOfMeasure::id);
    return found == Units().end() ? nullptr : &*found;
}

std::vector<UnitOfMeasure> UnitsOfQuantity(int quantity)
{
    // Works on a copy, as erasing from the cached table would lose the other quantities for later
    // callers.
    std::vector<UnitOfMeasure> units = Units();
    std::erase_if(units, [quantity](const UnitOfMeasure& unit) { return unit.quantity != quantity; });
    return units;
}

double ConvertUnit(double value, const UnitOfMeasure& from, const UnitOfMeasure& to)
{
    // From a factor of 1 to a factor of 3.6 with one decimal, 1000 becomes 1000 / 3.6 = 277.78,
    // rounded to 277.8.
    return RoundDecimals(SafeDivide(value * from.factor, to.factor), to.decimals);
}

QString AirFlowFigure(double cubicMetresPerHour, int toId)
{
    const std::optional<ConvertedValue> shown = ConvertiUnita(kCubicMetresPerHour, toId, cubicMetresPerHour);
    // A flow of zero gets no conversion either and is written by the second branch as it stands.
    return shown ? GroupedNumber(shown->value, shown->decimals) : GroupedNumber(cubicMetresPerHour);
}

std::optional<ConvertedValue> ConvertiUnita(int fromId, int toId, double value)
{
    const UnitOfMeasure* from = FindUnitOfMeasure(fromId);
    const UnitOfMeasure* to = FindUnitOfMeasure(toId);
    // Beyond this check both pointers are valid and the divisor is above zero.
    if (!from || !to || value <= 0 || to->factor <= 0)
        return std::nullopt;
    return ConvertedValue{ConvertUnit(value, *from, *to), to->decimals, to->label};
}
