// A coil's performance, read from the catalogue's table BEA in place of a calculation.

#include "core/database.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "physics/gas.h"
#include "sections/coils/coil_section.h"

#include <cmath>

namespace {

constexpr TextId kNoCoolingData{3000933};
constexpr TextId kOutsideTable{3000934};
constexpr TextId kNoHeatingData{3000937};
// Humidity is converted at this one pressure both on the way in and on the way out, so the two
// steps agree.
constexpr double kTablePressure = CGas::kRoundedPressure;

// These are places in the arrays of CalcCoilBEA, so the caller's input needs at least 28 numbers
// and its output at least 48.
enum Input { kAirIn = 1, kHumidityIn = 2, kAirFlow = 5, kLiquidIn = 26, kLiquidOutWanted = 27 };
enum Output {
    kCapacity = 3,
    kAirOut = 5,
    kHumidityOut = 7,
    kLiquidOut = 11,
    kLiquidFlow = 13,
    kAirPressureDrop = 21,
    kLiquidPressureDrop = 23,
    kSensibleRatio = 45,
    kCondensate = 47,
};

enum class Side { Below, Above };

/// The nearest row on those sides of an air temperature and an air flow; the temperature counts first.
Row Corner(const std::vector<Row>& rows, double temperature, Side temperatureSide, double flow, Side flowSide)
{
    // The gap is negative when a row lies on the wrong side of the wanted value, which rules the
    // row out below.
    const auto distance = [](double listed, double wanted, Side side) {
        return side == Side::Above ? listed - wanted : wanted - listed;
    };
    Row nearest;
    std::pair<double, double> least;
    for (const Row& row : rows) {
        // The wanted values are rounded to two decimals, so a row listed at just that value has
        // gap 0 and can serve as both the lower and the upper corner.
        const std::pair gap(distance(row.Double("TAIRING"), RoundDecimals(temperature, 2), temperatureSide),
                            distance(row.Double("PORTATA"), RoundDecimals(flow, 2), flowSide));
        // Pairs compare by their first part and then by the second: a gap of (1, 500) beats (2,
        // 0). Among equal gaps the first row stays.
        if (gap.first >= 0 && gap.second >= 0 && (!nearest || gap < least)) {
            nearest = row;
            least = gap;
        }
    }
    // The row is empty when none lies on the wanted sides, and the callers test for that.
    return nearest;
}

double Share(double value, double from, double to)
{
    // A flow of 3000 between 2000 and 4000 gives 0.5. Equal ends give 1 instead of a division by
    // zero.
    return to > from ? (value - from) / (to - from) : 1;
}

double AirPressureDrop(CBatteriaSect& coil, double flow, bool heating)
{
    const UnitCoilOptions& options = coil.Offer().UnitState<UnitCoilOptions>();
    const auto [a, b, c] = heating ? options.heating : options.cooling;
    if (a == 0 && b == 0 && c == 0) // the unit has no curve of its own
        return coil.GetTablePressureDrop(Code(heating ? SectionType::HotWaterCoil : SectionType::ColdWaterCoil));
    // A second-degree curve of the air flow: with a = 2, b = 3, c = 1 and a flow of 2 it gives (4
    // + 3) * 2 + 1 = 15.
    return (a * flow + b) * flow + c;
}

} // namespace

// Finds four rows around the air temperature and the air flow and interpolates between them. On
// false no output has been written.
bool CBatteriaSect::CalcCoilBEA(std::span<const double> input, std::span<double> output, bool heating)
{
    // The two liquid temperatures must match a listed pair after rounding; nothing is interpolated
    // between them.
    Rows table = CDBMacchine().OpenQuery(
        "SELECT * FROM BEA WHERE IDAHU = ? AND TINLIQ = ? AND TOUTLIQ = ?",
        {Offer().unit.IDMacchina, RoundDecimals(input[kLiquidIn], 2), RoundDecimals(input[kLiquidOutWanted], 2)});
    if (!table.Ok())
        return false;
    if (table.empty()) {
        ShowWarning(UiText(heating ? kNoHeatingData : kNoCoolingData));
        return false;
    }
    std::erase_if(table.rows, [heating](const Row& row) { return row.Bool("CALDA") != heating; });

    const double airIn = input[kAirIn];
    const double flow = input[kAirFlow];
    const Row coldSlow = Corner(table.rows, airIn, Side::Below, flow, Side::Below);
    const Row coldFast = Corner(table.rows, airIn, Side::Below, flow, Side::Above);
    // A cold corner has no substitute, so a point below the coldest rows or outside their flows
    // ends here with a warning.
    if (!coldSlow || !coldFast) {
        ShowWarning(UiText(kOutsideTable));
        return false;
    }
    // Above the table, its warmest rows hold.
    const auto warmer = [&](Side flowSide, const Row& otherwise) {
        const Row row = Corner(table.rows, airIn, Side::Above, flow, flowSide);
        return row ? row : otherwise;
    };
    // When a warm corner falls back to its cold one the temperatures are equal, Share gives 1 and
    // the cold value results.
    const Row warmSlow = warmer(Side::Below, coldSlow);
    const Row warmFast = warmer(Side::Above, coldFast);

    const double byFlow = Share(flow, coldSlow.Double("PORTATA"), coldFast.Double("PORTATA"));
    const double byTemperature = Share(airIn, coldSlow.Double("TAIRING"), warmSlow.Double("TAIRING"));
    const auto value = [&](const char* column) {
        // First along the flow, then along the temperature: cold values 10 and 20 at half the flow
        // give 15, warm ones 20 and 30 give 25, and a temperature share of 0.2 gives 17.
        return std::lerp(std::lerp(coldSlow.Double(column), coldFast.Double(column), byFlow),
                         std::lerp(warmSlow.Double(column), warmFast.Double(column), byFlow), byTemperature);
    };

    const double moisture = CGas::GetHumidityRatio(airIn, input[kHumidityIn], kTablePressure);
    output[kCapacity] = value("POTTOTALE") * kKcalPerKw;
    output[kSensibleRatio] = SafeDivide(value("POTSENSIBILE"), value("POTTOTALE"));
    output[kAirOut] = value("TAIROUT");
    // The outlet humidity is worked out from the moisture of the entering air. Air cooled below
    // its dew point would come out above 100, hence the limit.
    output[kHumidityOut] = std::min(CGas::GetRelHumidityFromRatio(output[kAirOut], moisture, kTablePressure), 100.0);
    output[kCondensate] = value("CONDENSA");
    output[kAirPressureDrop] = AirPressureDrop(*this, flow, heating);
    // The wanted outlet temperature is also the result, since the rows were selected by it.
    output[kLiquidOut] = input[kLiquidOutWanted];
    output[kLiquidFlow] = value("PORTATALIQ");
    output[kLiquidPressureDrop] = value("DPLIQ");
    return true;
}
