// The fields of the unit's air flows, face velocities and design conditions.

#include "core/numbers.h"
#include "core/units.h"
#include "model/wizard/design_conditions.h"
#include "output/printing/field_table.h"

namespace print_fields {
namespace {

using S = const Source&;

// A double, so that dividing by it keeps the fraction whatever type GetPortata returns.
constexpr double kSecondsPerHour = 3600;

QString FlowInUnitOfMeasure(S s, int position)
{
    return AirFlowFigure(s.offer.GetPortata(position), s.unit.UMPORTATA);
}

// GetPortata counts in m³/h, as field 997 prints it, so 7200 comes out here as 2 m³/s.
double FlowPerSecond(S s, int position)
{
    return s.offer.GetPortata(position) / kSecondsPerHour;
}

// In m/s: the factor 1e-6 turns the inner width times the inner height from mm² into m². With 3600
// m³/h through 1000 x 500 mm, this is 1 / 0.5 = 2 m/s.
double FaceVelocity(S s, int position)
{
    return SafeDivide(FlowPerSecond(s, position), s.offer.GetBaseInt(position) * 1e-6 * s.offer.GetAltInt(position));
}

/// Of dry air at 20 °C, in the standard atmosphere.
double AirDensity(S s)
{
    // The gas constant of dry air times the temperature, 287 x 293.15 = 84134.05, so the pressure
    // must be in pascals: 101325 gives a density of 1.204.
    constexpr double kPascalPerDensity = 84134.05;
    return s.unit.ATMPRESSSTD / kPascalPerDensity;
}

// Looks at the id of the return model, where -1 means none, while HasReturnPart looks at the
// position of the return section. They read different data, so one can't stand in for the other.
bool HasReturnModel(S s)
{
    return s.unit.IDAhuRip != -1;
}

// With INVERTIMANDATA set, the return figure is the one kept for the whole unit.
int PrintedReturnSide(S s)
{
    return s.unit.INVERTIMANDATA ? kWholeUnit : kReturnSideIfAny;
}

void AddFlows(FieldTable& t)
{
    t.Add(9, [](S s) {
        // The mirror of field 10: an inverted unit takes this figure from the return side, or
        // prints a dash where it has no return part.
        if (!s.unit.INVERTIMANDATA)
            return FlowInUnitOfMeasure(s, kWholeUnit);
        return s.HasReturnPart() ? FlowInUnitOfMeasure(s, kReturnSide) : "-";
    });
    t.Add({10, 103}, [](S s) {
        if (s.offer.HasReturnLine())
            return FlowInUnitOfMeasure(s, PrintedReturnSide(s));
        // An inverted unit without a return line still has a figure here, its whole-unit flow,
        // while field 9 shows the dash if there is no return part.
        return s.unit.INVERTIMANDATA ? FlowInUnitOfMeasure(s, kWholeUnit) : kNoFigure;
    });
    t.Add(99999, [](S s) {
        return HasReturnModel(s) ? "/ " + GroupedNumber(s.offer.GetPortata(PrintedReturnSide(s))) : QString();
    });
    t.Add(9110, [](S s) { return Format("%.2f", FlowPerSecond(s, kWholeUnit)); });
    t.Add(9111, [](S s) { return s.HasReturnPart() ? Format("%.2f", FlowPerSecond(s, kReturnSide)) : QString(); });
    t.Add(91880, [](S s) {
        // The mean of the two flows. Without a return part the first flow is counted twice, so the
        // mean stays equal to it: 2 and 1 m³/s give 1.50, and 2 alone gives 2.00.
        return Format("%.2f",
                      (FlowPerSecond(s, kWholeUnit) + FlowPerSecond(s, s.HasReturnPart() ? kReturnSide : kWholeUnit)) /
                          2);
    });
}

void AddVelocities(FieldTable& t)
{
    t.Add(990, [](S s) { return Format("%.1f", s.unit.Velgas); });
    t.Add(989, [](S s) {
        // The velocity stored with the return model goes first; the one worked out for the return
        // side serves units that have a return line but no such model.
        if (HasReturnModel(s))
            return Format("%.1f", s.unit.VelgasRip);
        return s.offer.HasReturnLine() ? Format("%.1f", s.offer.GetVelAria(kReturnSide)) : kNoFigure;
    });
    t.Add(1315, [](S s) {
        return Format("%.1f", FaceVelocity(s, kWholeUnit)) +
               (s.HasReturnPart() ? Format("/%.1f", FaceVelocity(s, kReturnSide)) : "");
    });
    t.Add(1664, [](S s) { return Format("%.2f", FaceVelocity(s, kWholeUnit)); });
    t.Add(1665, [](S s) { return s.HasReturnPart() ? Format("%.2f", FaceVelocity(s, kReturnSide)) : "N.A."; });
    t.Add(1666, [](S s) {
        return Format("%.2f %s", FaceVelocity(s, kWholeUnit),
                      s.HasReturnPart() ? Format("/ %.2f", FaceVelocity(s, kReturnSide)) : "");
    });
    t.Add(1668, [](S s) { return TextIf(s.HasReturnPart(), 90152); });
    t.Add(1669, [](S s) { return s.HasReturnPart() ? "m/s" : ""; });
}

void AddDesignConditions(FieldTable& t)
{
    const std::pair<int, double UnitRow::*> kConditions[] = {
        {987, &UnitRow::TEMPESTESTERNA}, {988, &UnitRow::TEMPINVESTERNA}, {1316, &UnitRow::TEMPINVESTERNA},
        {985, &UnitRow::TEMPESTRICIR},   {986, &UnitRow::TEMPINVRICIR},   {1987, &UnitRow::UMESTESTERNA},
        {1988, &UnitRow::UMINVESTERNA},  {1985, &UnitRow::UMESTRICIR},    {1986, &UnitRow::UMINVRICIR},
    };
    // The member pointer is copied into the rule, because the rule stays in the table after this
    // local array is gone.
    for (const auto& condition : kConditions)
        t.Add(condition.first, [member = condition.second](S s) { return Format("%.1f", s.unit.*member); });

    t.Add(1319, [](S s) {
        const auto [lowest, highest] = DesignTemperatureRange(s.offer);
        // Both ends must lie inside the limits that stand for "none"; with one end open the field
        // stays empty. A range of -20 to 40 prints as "-20/+40 °C".
        const bool isLimited = lowest > -kNoTemperatureLimit && highest < kNoTemperatureLimit;
        return isLimited ? Text(98087, {Format("%.0f/+%.0f °C", lowest, highest)}) : QString();
    });
    t.Add(55, [](S s) { return Format("%.0f", s.unit.ALTITUDINE); });
    t.Add(9876, [](S s) { return Format("%s: %.0f mslm", Text(14660), s.unit.ALTITUDINE); });
    t.Add(1318, [](S s) { return Format("%.3f", AirDensity(s)); });
    t.Add(9877, [](S s) { return Format("%s: %.2f", Text(90016), AirDensity(s)); });
}

} // namespace

void AddAirFields(FieldTable& table)
{
    // The groups share no field number, so their order is free. A number added twice would keep
    // its later rule, since FieldTable::Add assigns to the map entry.
    AddFlows(table);
    AddVelocities(table);
    AddDesignConditions(table);
}

} // namespace print_fields
