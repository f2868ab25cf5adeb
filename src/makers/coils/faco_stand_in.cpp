// Answers for the coils of the maker FACO from the finned-coil model: P3012 and P4016 coils of up to ten rows, for
// water and glycol, steam and eleven refrigerants.

#include "core/format.h"
#include "core/numbers.h"
#include "makers/coils/coil_range.h"
#include "makers/coils/faco.h"
#include "makers/coils/refrigerant_places.h"
#include "makers/coils/stand_in_rating.h"

#include <optional>

namespace faco {
namespace {

using namespace physics;

/// Of its P3012 or its P4016 coils.
const coil_makers::CoilRange& RangeOf(const CoilExchangeInput& input)
{
    return coil_makers::RangeOf("FACO", input[in::SmallTubes] == 1 ? "P3012" : "P4016");
}
constexpr double kPitches[] = {0, 1.6, 2.0, 2.5, 3.0, 4.0, 5.0, 0, 6.0, 7.0, 8.0}; // by code
constexpr double kFins[] = {0.1, 0.13, 0.25, 0.4, 0.2, 0.11};                      // by code
constexpr double kTubes[] = {0.35, 0.4, 0.7, 1.0, 1.5};                            // by code
constexpr double kUsualFinPitch = 2.5;                                             // mm, for a code without a pitch
constexpr double kUsualLiquidDrop = 30;                                            // kPa, where the input sets no limit
constexpr double kMode2Losses = 1.15; // the second mode's drop with the distributor's or the headers' losses

FinnedCoil CoilOf(const CoilExchangeInput& input, int rows)
{
    FinnedCoil coil{.pattern = RangeOf(input).pattern, .length = input[in::Length] / 1000};
    coil.tubesPerRow = WholePart(input[in::Height] / 1000 / coil.pattern.tubePitch);
    coil.rows = rows;
    const int pitch = WholePart(input[in::FinPitch]);
    coil.finPitch = (pitch >= 1 && pitch <= 10 && kPitches[pitch] > 0 ? kPitches[pitch] : kUsualFinPitch) / 1000;
    coil.finThickness = kFins[std::clamp(WholePart(input[in::FinThickness]), 0, 5)] / 1000;
    const int material = WholePart(input[in::FinMaterial]);
    coil.fin = material == 1 || material == 3 ? kCopper : kAluminium;
    coil.tubeWall = kTubes[std::clamp(WholePart(input[in::TubeWall]), 0, 4)] / 1000;
    const double safety = input[in::Safety];
    coil.reserve = safety > 0 && safety < 1 ? 1 - safety : 0;
    return coil;
}

/// Of the fluid's code, from 1; nothing for R402A and R502, of which the library has no figures.
const Refrigerant* RefrigerantOf(double code)
{
    constexpr const char* kFluids[] = {"R717",  "R12",   "R124",  "R134a", "R22",   "R227", "",
                                       "R404A", "R407C", "R410A", "",      "R507A", "R718"};
    const int place = WholePart(code) - 1;
    return place >= 0 && place < std::ssize(kFluids) ? FindRefrigerant(kFluids[place]) : nullptr;
}

/// A condenser has its condensing temperature, an evaporator its evaporating one; both the superheat, the subcooling
/// and the condensing temperature of an evaporator's plant are the library's own.
RefrigerantSupply SupplyOf(const CoilExchangeInput& input)
{
    namespace in = gas_in;
    if (input[in::Kind] == kind::Steam)
        return RefrigerantSupply::SaturatedSteam(input[in::SteamTemperature]);
    RefrigerantSupply supply{
        .fluid = RefrigerantOf(input[in::Fluid]), .superheat = kSuperheat, .subcooling = kSubcooling};
    if (input[in::Condensing] != 0) {
        supply.change = RefrigerantSupply::Change::Condensing;
        supply.condensing = input[in::Condensing];
    } else {
        supply.evaporating = input[in::Evaporating];
    }
    return supply;
}

/// What an answer says of the coil itself, the same for water and for a refrigerant: mm, kg and m².
void PutCoilGeometry(COILMULTIRESULT& result, const FinnedCoil& coil, double length, double height)
{
    namespace out = shared_out;
    constexpr double kHeadersLength = 140; ///< the headers' and the frame's room beside the fins
    constexpr double kFrameHeight = 50;
    result[out::Circuits] = double(coil.circuits);
    result[out::FinnedLength] = length;
    result[out::FinnedHeight] = height;
    result[out::OverallLength] = length + kHeadersLength;
    result[out::OverallHeight] = height + kFrameHeight;
    result[out::Depth] = RoundDecimals(coil.Depth() * 1000, 0);
    result[out::SpacingInDepth] = (coil.rows - 1) * coil.pattern.rowPitch * 1000;
    result[out::Rows] = double(coil.rows);
    result[out::Weight] = RoundDecimals(coil.Weight(), 1);
    result[out::TubeWall] = coil.tubeWall * 1000;
    result[out::FinThickness] = coil.finThickness * 1000;
    result[out::Surface] = coil.Surface();
}

int Refuse(COILMULTIRESULT& result, const char* why)
{
    result[out::Failure] = QString(why);
    return 1000;
}

/// Rates a coil in which a fluid condenses or evaporates.
int RefrigerantCoils(const CoilExchangeInput& input, COILMULTIRESULT& result)
{
    namespace in = gas_in;
    namespace out = gas_out;
    const RefrigerantSupply supply = SupplyOf(input);
    const bool heats = supply.Heats();
    const double t = input[in::AirTemperature];
    if (!(input[in::AirFlow] > 0))
        return Refuse(result, "FACO: give the air flow");
    if (!supply.fluid)
        return Refuse(result, "FACO: no figures of this refrigerant");
    if (((heats ? supply.condensing : supply.evaporating) > t) != heats)
        return Refuse(result, heats ? "FACO: the fluid must be warmer than the air"
                                    : "FACO: the refrigerant must evaporate below the air's temperature");
    const Air air = input[in::AirHumidityRatio] > 0
                        ? Air{t, input[in::AirHumidityRatio] / 1000, Air::kSeaLevel}
                        : Air::FromRelHumidity(t, std::clamp(input[in::AirHumidity], 0.0, 100.0));
    const AirStream stream = AirStream::FromStandardVolume(air, input[in::AirFlow]);
    const CoilDuty duty = input[in::AirOutlet] != 0 ? CoilDuty{CoilDuty::Kind::AirOutlet, input[in::AirOutlet]}
                                                    : CoilDuty{CoilDuty::Kind::Capacity, input[in::Capacity] * 1000};
    // The gas circuits are the distributors' concern: the tubes' circuits are the library's choice.
    const auto rating = coil_makers::SelectRefrigerantCoil(CoilOf(input, 1), stream, supply, 0,
                                                           WholePart(input[in::Rows]), duty, RangeOf(input).maxRows);
    if (!rating) {
        result[0] = QString();
        return Refuse(result, "FACO: no coil of up to 10 rows meets the duty");
    }
    const FinnedCoil& coil = rating->coil;
    const Air leaving = coil_makers::BalancedOutlet(stream, rating->air, heats);
    const double length = RoundDecimals(coil.length * 1000, 0);
    const double height = RoundDecimals(coil.Height() * 1000, 0);
    // The vapour enters a condenser and leaves an evaporator.
    const double inlet = heats ? rating->vapourLine : rating->liquidLine;
    const double outlet = heats ? rating->liquidLine : rating->vapourLine;
    result[out::Code] = Format("FC%s%s-%dR-%dT-%.0fx%.0f-%.1f", input[in::SmallTubes] == 1 ? "3012" : "4016",
                               heats ? "C" : "E", coil.rows, coil.tubesPerRow, length, height, coil.finPitch * 1000);
    result[out::AirTemperature] = leaving.t;
    result[out::AirHumidity] = std::min(leaving.RelHumidity(), 100.0);
    result[out::SensibleRatio] = rating->air.sensibleRatio;
    result[out::Condensate] = rating->air.condensate;
    result[out::FaceVelocity] = input[in::AirFlow] / coil.FaceArea();
    result[out::SteamVelocity] = rating->vapourVelocity;
    result[out::AirDrop] = rating->air.pressureDrop;
    result[out::DryAirDrop] = rating->air.dryPressureDrop;
    result[out::Capacity] = rating->air.capacity / 1000;
    result[out::SaturationTemperature] = heats ? supply.condensing : supply.evaporating;
    result[out::Velocity] = rating->vapourVelocity;
    result[out::Drop] = rating->pressureDrop / 1000;
    result[out::DropOfMode2] = rating->pressureDrop / 1000 * kMode2Losses;
    PutCoilGeometry(result, coil, length, height);
    result[out::Volume] = coil.Volume() * 1000;
    result[out::InletConnection] = coil_makers::CopperSize(inlet);
    result[out::OutletConnection] = coil_makers::CopperSize(outlet);
    result[out::MassFlowPerHour] = rating->massFlow * 3600;
    result[out::MassFlow] = rating->massFlow;
    result[out::TemperatureDrop] = rating->temperatureDrop;
    result[out::Failure] = QString();
    result[out::Note] = rating->vapourVelocity > 15 ? QString("FACO: the vapour runs fast in the tubes") : QString();
    return 0;
}

} // namespace

int FACOCoils(const CoilExchangeInput& input, COILMULTIRESULT& result)
{
    if (input[gas_in::Kind] == kind::Refrigerant || input[gas_in::Kind] == kind::Steam)
        return RefrigerantCoils(input, result);
    const bool heats = input[in::LiquidIn] > input[in::AirTemperature];
    const double t = input[in::AirTemperature];
    const Air air = input[in::AirHumidityRatio] > 0
                        ? Air{t, input[in::AirHumidityRatio] / 1000, Air::kSeaLevel}
                        : Air::FromRelHumidity(t, std::clamp(input[in::AirHumidity], 0.0, 100.0));
    const AirStream stream = AirStream::FromStandardVolume(air, input[in::AirFlow]);
    const double share = input[in::HasGlycol] == 1 ? input[in::GlycolShare] / 100 : 0;
    const Liquid liquid = Liquid::ByVolume(input[in::Glycol] == 19 ? Glycol::Propylene : Glycol::Ethylene, share);
    LiquidSupply supply{liquid, input[in::LiquidIn], input[in::LiquidOut]};
    if (supply.outlet == 0)
        supply.massFlow = input[in::LiquidFlow] * liquid.At(supply.inlet).density / 1000;
    if (!(stream.massFlow > 0) || (supply.outlet == 0 && supply.massFlow <= 0)) {
        result[out::Failure] = QString("FACO: give the air flow and the water's outlet temperature or flow");
        return 1000;
    }
    const double limit = input[in::MaxLiquidDrop] > 0 ? input[in::MaxLiquidDrop] : kUsualLiquidDrop;
    const auto rate = [&](int rows) {
        return coil_makers::RateLiquidCoil(CoilOf(input, rows), stream, supply, WholePart(input[in::Circuits]),
                                           limit * 1000);
    };
    std::optional<LiquidCoilRating> rating;
    if (input[in::Rows] > 0) {
        rating = rate(std::min(WholePart(input[in::Rows]), RangeOf(input).maxRows));
    } else {
        const CoilDuty duty = input[in::AirOutlet] != 0
                                  ? CoilDuty{CoilDuty::Kind::AirOutlet, input[in::AirOutlet]}
                                  : CoilDuty{CoilDuty::Kind::Capacity, input[in::Capacity] * 1000};
        for (int rows = 1; rows <= RangeOf(input).maxRows && !rating; ++rows)
            if (const auto rated = rate(rows); rated && duty.IsMetBy(rated->air, heats))
                rating = rated;
    }
    if (!rating) {
        result[0] = QString();
        result[out::Failure] = QString("FACO: no coil of up to 10 rows meets the duty");
        return 1001;
    }
    const FinnedCoil& coil = rating->coil;
    const Air leaving = coil_makers::BalancedOutlet(stream, rating->air, heats);
    const double length = RoundDecimals(coil.length * 1000, 0);
    const double height = RoundDecimals(coil.Height() * 1000, 0);
    const QString connection = QString(rating->connection.inches) + '"';
    result[out::Code] = Format("FC%s-%dR-%dT-%.0fx%.0f-%.1f", input[in::SmallTubes] == 1 ? "3012" : "4016", coil.rows,
                               coil.tubesPerRow, length, height, coil.finPitch * 1000);
    result[out::AirTemperature] = leaving.t;
    result[out::AirHumidity] = std::min(leaving.RelHumidity(), 100.0);
    result[out::SensibleRatio] = rating->air.sensibleRatio;
    result[out::Condensate] = rating->air.condensate;
    result[out::FaceVelocity] = input[in::AirFlow] / coil.FaceArea();
    result[out::AirDrop] = rating->air.pressureDrop;
    result[out::ShownAirDrop] = rating->air.dryPressureDrop;
    result[out::Capacity] = rating->air.capacity / 1000;
    result[out::LiquidFlow] = rating->volumeFlow * 1000;
    result[out::LiquidOut] = rating->liquidOut;
    result[out::LiquidVelocity] = rating->velocity;
    result[out::LiquidDrop] = rating->pressureDrop / 1000;
    result[out::LiquidDropOfMode2] = rating->pressureDrop / 1000 * kMode2Losses;
    PutCoilGeometry(result, coil, length, height);
    result[out::Volume] = coil.Volume() * 1000;
    result[out::InletConnection] = connection;
    result[out::OutletConnection] = connection;
    result[out::FlowFactor] = rating->massFlow;
    result[out::LiquidMassFlow] = rating->massFlow * 3600;
    result[out::Failure] = QString();
    result[out::Note] = rating->velocity > 2 ? QString("FACO: the water runs fast in the tubes") : QString();
    return 0;
}

} // namespace faco
