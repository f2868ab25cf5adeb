/*
 * Selects fans from formulas and stored curves and delivers them as RISVENT records.
 * CalcolaFerrari walks through the sizes of a family and appends those that can run at the duty,
 * while SelectFromCoefficients finds one control voltage for the fan built into a unit. The latter
 * first sets the design pressure in the fan's duty, which both of its searches read: by speed
 * steps when the unit has curve terms, otherwise by the voltage curves in the database. Both
 * searches also leave results in the offer's StandardUnitFans, which the unit's fans share.
 */
#include "sections/fans/selection/built_in_selection.h"

#include "core/database.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "physics/fan_family.h"
#include "sections/fans/fan_section.h"

#include <cmath>

namespace {

constexpr TextId kPressureOutOfReach{2005632};
constexpr int kStandardUnitSeries = 9;
// The index is the speed step, matched with VEL in the curve terms and with VELOCITA in
// RUMOROSITA: step 3 means 3.5 V. Inserting a voltage would shift the steps after it away from
// their stored data.
constexpr double kStepVoltages[] = {1, 2, 3, 3.5, 4, 4.5, 5, 5.5, 6, 6.5, 7, 7.5, 8, 8.5, 9, 9.5, 10};

// The common result of both searches, in the units that SelectFromCoefficients converts from. It
// is filled by position, so the order of the fields matters.
struct WorkingPoint {
    double voltage = 0;
    double power = 0; ///< W
    double inletLevel = 0;
    double overallLevel = 0;
};

// The values are those of TIPODATO in RUMOROSITA and go into the query as they are.
enum class SoundKind { Inlet = 1, Overall = 2 };

// Takes the nearest tabulated pressure at or above the duty, without interpolating: with rows at
// 100, 150 and 200, a duty of 143 reads the one at 150.
double GetRumorosita(const COffer& offer, SoundKind kind, int step, double pressure)
{
    return CDBMacchine()
        .QueryRow("SELECT VAL FROM RUMOROSITA WHERE IDMODELLO = ? AND VELOCITA = ? AND TIPODATO = ? AND PRESS >= ? "
                  "ORDER BY PRESS",
                  {offer.unit.IDMacchina, step, kind, RoundDecimals(pressure, 0)})
        .Double("VAL");
}

// Steps are tried from the lowest voltage up, and the first whose pressure at the duty's flow is
// enough wins. The pressure delivered may therefore exceed the one asked for. If no step reaches
// it, unitFans stays as it was.
std::optional<WorkingPoint> FindSpeedStep(CVentMandata& fan, StandardUnitFans& unitFans)
{
    using enum FanCurveTerm::Quantity;
    const double flow = fan.duty.portata;
    const double pressure = fan.duty.designPressure;
    // Sums COEFF * flow^GRADO over the terms of one quantity and step: 300 with exponent 0 and
    // -0.01 with exponent 1 give 250 at a flow of 5000. A step without terms gives 0.
    const auto curve = [&](FanCurveTerm::Quantity quantity, int step) {
        double sum = 0;
        for (const FanCurveTerm& term : unitFans.curveTerms) {
            // The limit concerns pressure terms; power terms count at every flow. The comparison
            // is strict, so a term with a limit of 2000 counts at 1999 but no longer at 2000.
            const bool holds = quantity == Power || term.LIMITEMAX == 0 || term.LIMITEMAX > flow;
            if (term.TIPODATO == quantity && term.VEL == step && holds)
                sum += term.COEFF * std::pow(flow, term.GRADO);
        }
        return sum;
    };
    for (int step = 0; step < std::ssize(kStepVoltages); ++step) {
        if (curve(Pressure, step) < pressure)
            continue;
        const WorkingPoint point{kStepVoltages[step], curve(Power, step),
                                 GetRumorosita(fan.Offer(), SoundKind::Inlet, step, pressure),
                                 GetRumorosita(fan.Offer(), SoundKind::Overall, step, pressure)};
        unitFans.supplyVoltage = point.voltage;
        unitFans.sound = fan.duty.ripresa ? point.overallLevel : point.inletLevel;
        return point;
    }
    return std::nullopt;
}

/// Between the two tabulated flows around the duty.
double SoundLevel(const CVentMandata& fan)
{
    const double flow = fan.duty.portata;
    // The same rounded flow serves both queries, so a flow that is tabulated finds its row from
    // both sides.
    const SqlValues key{fan.Offer().unit.IDMacchina, RoundDecimals(flow, 0)};
    const Row upper =
        CDBMacchine().QueryRow("SELECT * FROM DATIACUSTICI WHERE IDAHU = ? AND PORTATA >= ? ORDER BY PORTATA", key);
    const Row lower = CDBMacchine().QueryRow(
        "SELECT * FROM DATIACUSTICI WHERE IDAHU = ? AND PORTATA <= ? ORDER BY PORTATA DESC", key);
    // The level is linear in the pressure, then held within LMIN and LMAX, where zero means no
    // bound: A = 40 and B = 0.05 give 50 at a pressure of 200, or 48 if LMAX is 48.
    const auto levelOf = [&](const Row& row) {
        double level = row.Double("B") * fan.duty.designPressure + row.Double("A");
        if (row.Double("LMAX") > 0)
            level = std::min(level, row.Double("LMAX"));
        return row.Double("LMIN") > 0 ? std::max(level, row.Double("LMIN")) : level;
    };
    // Above the last tabulated flow its level holds: leaning towards a row of zeros would make more air quieter.
    if (!upper)
        return levelOf(lower);
    const double span = upper.Double("PORTATA") - lower.Double("PORTATA");
    // A flow of 1250 between rows at 1000 and 2000 lies a quarter of the way, so levels of 50 and
    // 54 give 51. When both queries return the same flow the span is 0, and the share of 1 avoids
    // dividing by it.
    return std::lerp(levelOf(lower), levelOf(upper), span > 0 ? (flow - lower.Double("PORTATA")) / span : 1);
}

// Goes through the curves by rising voltage until one reaches the pressure, then interpolates
// between it and the one before.
std::optional<WorkingPoint> FindVoltage(CVentMandata& fan, StandardUnitFans& unitFans)
{
    const double flow = fan.duty.portata;
    const double pressure = fan.duty.designPressure;
    // Evaluates a cubic by Horner's scheme from the columns name3 down to name0, as in ((A3 * flow
    // + A2) * flow + A1) * flow + A0. The A columns give pressure and the B columns power.
    const auto cubic = [flow](const Row& row, const QString& name) {
        double sum = 0;
        for (int power = 3; power >= 0; --power)
            sum = sum * flow + row.Double(name + QString::number(power));
        return sum;
    };
    Row below;
    for (const Row& row : CDBMacchine().OpenQuery("SELECT * FROM COEFFVOLT WHERE IDMACCHINA = ? ORDER BY VOLTAGGIO "
                                                  "LIMIT 10",
                                                  {fan.Offer().GetIdMacchina(kWholeUnit)})) {
        if (row.Double("VOLTAGGIO") <= 0)
            break;
        if (cubic(row, "A") < pressure) {
            below = row;
            continue;
        }
        // If 4 V gives 150 and 6 V gives 250, a duty of 200 has a share of 0.5 and runs at 5 V.
        // The divisor is positive, since the lower curve falls short and this one does not. When
        // the first curve is already enough there is nothing below it, and a share of 1 takes its
        // values unchanged.
        const double share = below ? (pressure - cubic(below, "A")) / (cubic(row, "A") - cubic(below, "A")) : 1;
        const double level = SoundLevel(fan);
        // Both levels come from the one tabulated level by fixed additions: 50 gives 61 at the
        // inlet and 55 overall.
        const WorkingPoint point{std::lerp(below.Double("VOLTAGGIO"), row.Double("VOLTAGGIO"), share),
                                 std::lerp(cubic(below, "B"), cubic(row, "B"), share), level + 11, level + 5};
        (fan.duty.ripresa ? unitFans.returnVoltage : unitFans.supplyVoltage) = RoundDecimals(point.voltage, 2);
        // Supply and return fan have separate voltages in the shared state, but the third value
        // and the sound belong to the supply fan, so a return fan must not overwrite them.
        if (!fan.duty.ripresa) {
            unitFans.supplyThirdValue = cubic(row, "C");
            unitFans.sound = point.inletLevel;
        }
        return point;
    }
    // Reached when no curve is high enough, and also when the model has no curves at all.
    ShowWarning(UiText(kPressureOutOfReach));
    return std::nullopt;
}

} // namespace

// The result tells whether the family applies, not whether a size was found: true may come with no
// candidate added. Records already in the list are kept.
bool CalcolaFerrari(const CVentMandata& fan, std::vector<RISVENT>& candidates)
{
    if (!fan.Has(acc::FanType, val::ForwardFan))
        return false;
    const CVentFerrari family;
    const double flow = fan.duty.portata;
    // A ratio to air of 1.204 kg/m³ rather than a density in itself, from the gas law with 287
    // J/(kg K): 101325 Pa at 20 °C gives 1.0003. The pressure must be in Pa and the temperature in
    // °C.
    const double density = fan.Offer().unit.ATMPRESSSTD / ((fan.duty.tempAria + 273.15) * 287) / 1.204;
    for (int row = 0; row < family.GetNumModels(); ++row) {
        const double diameter = family.GetDiameter(row);
        const double speed = family.FindDutySpeed(diameter, flow, fan.duty.designPressure, density, row);
        // No positive speed means that this size cannot meet the duty; it is left out and the next
        // one is tried.
        if (speed <= 0)
            continue;
        const double efficiency = family.GetEfficiency(flow, speed, diameter);
        // Outside its efficiency curve the size has no power to work out: not a point it can run at.
        if (efficiency <= 0)
            continue;
        // The reference holds until the vector grows again, which happens at the earliest in the
        // next round. The record is added after both checks, so that no half-filled one stays
        // behind.
        RISVENT& found = candidates.emplace_back();
        found.fanCode = found.modelName = found.description = QString::fromStdString(family.GetModelName(row));
        found.fanSize = WholePart(diameter);
        found.fanCount = fan.nVentTot;
        found.speed = WholePart(speed);
        found.maxSpeed = WholePart(family.GetMaxSpeed(diameter));
        found.staticPressure = family.GetPressure(flow, density, diameter, speed);
        found.dynamicPressure = family.GetDynamicPressure(flow, density, row);
        found.totalPressure = found.staticPressure + found.dynamicPressure;
        found.soundPowerA = found.soundPowerInletA = family.GetSoundPower(diameter, speed);
        // The family's curve is of the total efficiency.
        found.systemEfficiency = found.totalEfficiency = efficiency;
        // The total efficiency is scaled by the static share of the pressure: 0.70 with 400 of 500
        // Pa static gives 0.56. Both pressures must be set before this.
        found.staticEfficiency = efficiency * found.staticPressure / found.totalPressure;
        found.absorbedPower = family.GetAbsorbedPower(flow, found.totalPressure, efficiency);
        // The scroll's velocity, that of the dynamic pressure: a fixed 1 m/s would fail every MINVELFAN above it.
        found.outletVelocity = family.GetOutletVelocity(flow, row);
    }
    return true;
}

// The first test is the one by which SelectFromCoefficients chooses the speed steps, so the two
// must change together. Otherwise a single row in COEFFVOLT is enough.
bool HasUnitFanCurves(CVentMandata& fan)
{
    const auto& unitFans = fan.Offer().UnitState<StandardUnitFans>();
    if (fan.Offer().unit.SERIEMAC == kStandardUnitSeries && !unitFans.curveTerms.empty())
        return true;
    return static_cast<bool>(CDBMacchine().QueryRow("SELECT VOLTAGGIO FROM COEFFVOLT WHERE IDMACCHINA = ? LIMIT 1",
                                                    {fan.Offer().GetIdMacchina(kWholeUnit)}));
}

// The design pressure it sets in fan.duty stays there after the call, even when nothing is found.
std::optional<RISVENT> SelectFromCoefficients(CVentMandata& fan)
{
    // The stored curves allow for the unit's own additional pressure.
    fan.duty.designPressure = fan.duty.perditeInterne + fan.request.staUtile;
    auto& unitFans = fan.Offer().UnitState<StandardUnitFans>();
    const bool bySteps = fan.Offer().unit.SERIEMAC == kStandardUnitSeries && !unitFans.curveTerms.empty();
    const std::optional<WorkingPoint> point = bySteps ? FindSpeedStep(fan, unitFans) : FindVoltage(fan, unitFans);
    if (!point)
        return std::nullopt;

    RISVENT found;
    found.controlVoltage = RoundDecimals(point->voltage, 1);
    // From W to kW: 437.6 W becomes 0.438.
    found.absorbedPower = RoundDecimals(point->power / 1000, 3);
    found.soundPowerInletA = point->inletLevel;
    found.soundPowerA = point->overallLevel;
    // Air power over absorbed power, both in W: 3600 m³/h is 1 m³/s, which at 300 Pa makes 300 W,
    // and with 500 W absorbed the efficiency is 0.6.
    found.totalEfficiency = SafeDivide(fan.duty.portata / 3600 * fan.duty.designPressure, point->power);
    // The curves tell neither; these pass the list's limits.
    found.maxSpeed = 1000;
    found.outletVelocity = 10;
    return found;
}
