// Answers for the built-in maker's direct-expansion, condenser and steam coils.

#include "core/format.h"
#include "core/numbers.h"
#include "makers/coils/dbm_stand_in.h"
#include "physics/refrigerant_coil.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace dbm {
namespace {

using namespace physics;

constexpr double kBar = 1e5;

// The numbers are those that the caller puts in `table::Fluid`, the names those that
// `FindRefrigerant` looks up.
constexpr std::pair<int, const char*> kFluids[] = {{4, "R134a"},  {5, "R22"},    {9, "R718"},  {12, "R407C"},
                                                   {13, "R404A"}, {15, "R507A"}, {16, "R410A"}};

// Both lists below must run from small to large, since `PipeFor` takes the first pipe that is wide
// enough.
struct Pipe {
    double diameter; ///< mm, outside
    const char* name;
};
constexpr Pipe kCopperPipes[] = {{12, "12 mm"}, {16, "16 mm"}, {18, "18 mm"}, {22, "22 mm"},
                                 {28, "28 mm"}, {35, "35 mm"}, {42, "42 mm"}, {54, "54 mm"},
                                 {64, "64 mm"}, {76, "76 mm"}, {90, "90 mm"}, {108, "108 mm"}};
constexpr Pipe kSteelPipes[] = {{27, "3/4\""}, {34, "1\""},     {42, "1 1/4\""}, {48, "1 1/2\""},
                                {60, "2\""},   {76, "2 1/2\""}, {89, "3\""},     {114, "4\""}};

const Refrigerant* FluidOf(const Input& input)
{
    for (const auto& [code, name] : kFluids)
        if (code == input[table::Fluid])
            return FindRefrigerant(name);
    // The caller answers a number that is not in the list with `UnknownFluid`.
    return nullptr;
}

int GasCircuits(const Input& input)
{
    // An input left at 0 means one circuit, which also keeps the division in `PipeFor` valid.
    return std::max(WholePart(input[table::GasCircuits]), 1);
}

/// The air and the construction, as a liquid coil's input has them.
Input CommonInput(const Input& input)
{
    constexpr int kMaterialOfTubeKind[] = {1, 5, 3, 4, 2};
    constexpr double kSmallTubeWall = 0.35;
    Input common{};
    common[in::Geometry] = input[table::Geometry];
    common[in::FinnedLength] = input[table::FinnedLength];
    // An overall height takes precedence over a finned one and loses the flanges first.
    common[in::FinnedHeight] =
        input[table::OverallHeight] > 0 ? input[table::OverallHeight] - kFlanges : input[table::FinnedHeight];
    common[in::FinPitch] = input[table::FinPitch];
    common[in::FinMaterial] = input[table::FinMaterial];
    common[in::FinThickness] = input[table::FinThickness];
    // Kinds outside the table are clamped to its ends; kind 1, for example, becomes material 5.
    common[in::TubeMaterial] = kMaterialOfTubeKind[std::clamp(WholePart(input[table::TubeKind]), 0, 4)];
    // Only this geometry gets a wall of its own when none is given; for the others the 0 is passed
    // on.
    const bool smallTube = input[table::TubeWall] == 0 && input[table::Geometry] == +geometry::P3012;
    common[in::TubeWall] = smallTube ? kSmallTubeWall : input[table::TubeWall];
    common[in::Reserve] = input[table::Safety];
    common[in::Separator] = input[table::Separator] != 0;

    common[in::AirTemperature] = input[table::AirTemperature];
    // The three places follow the order of `Humidity`, so the offset of the filled one is its
    // kind: a value in the third is `GramsPerKg`. If several are filled the last counts, and if
    // none is, the humidity stays relative and 0.
    for (const int kind : {0, 1, 2}) {
        if (input[table::AirHumidity + kind] != 0) {
            common[in::HumidityKind] = kind;
            common[in::AirHumidity] = input[table::AirHumidity + kind];
        }
    }
    // A flow of standard air tells nothing of the site's pressure.
    common[in::AirFlow] = input[table::AirFlow] + input[table::ActualAirFlow];
    common[in::Pressure] = input[table::Pressure] * kBar;
    return common;
}

RefrigerantSupply SupplyOf(const Input& input, const Refrigerant& fluid)
{
    // Every other kind counts as condensing, steam included.
    const bool evaporates = input[table::Kind] == static_cast<int>(Duty::Evaporating);
    // A condensing pressure above 0 takes precedence over the condensing temperature.
    const double pressure = input[table::CondensingPressure] * kBar;
    return {.fluid = &fluid,
            .change = evaporates ? RefrigerantSupply::Change::Evaporating : RefrigerantSupply::Change::Condensing,
            .evaporating = input[table::EvaporatingTemperature],
            .condensing = pressure > 0 ? fluid.DewTemperature(pressure) : input[table::CondensingTemperature],
            .superheat = input[table::Superheat],
            .subcooling = input[table::Subcooling]};
}

std::optional<RefrigerantCoilRating> Rate(const Input& input, FinnedCoil coil, const AirStream& stream,
                                          const RefrigerantSupply& supply)
{
    // Given rows mean that a known coil is rated, with its circuits chosen only if they are left
    // at 0. Without rows, the rows are selected for a duty. `coil` is a copy, so what is set here
    // reaches the caller only through the rating.
    if (input[table::Rows] > 0) {
        if (input[table::Rows] > kMaxRows)
            return std::nullopt;
        coil.rows = WholePart(input[table::Rows]);
        coil.circuits = WholePart(input[table::Circuits]);
        return coil.circuits > 0 ? RateCoil(coil, stream, supply) : SelectCircuits(coil, stream, supply);
    }
    // The two units are added, so the caller fills just one: 10 in `Kilowatts` gives 10000 W. With
    // both at 0 the air outlet is the duty.
    const double watts = input[table::KcalPerHour] * kWattsPerKcalHour + input[table::Kilowatts] * 1000;
    const CoilDuty duty = watts > 0 ? CoilDuty{CoilDuty::Kind::Capacity, watts}
                                    : CoilDuty{CoilDuty::Kind::AirOutlet, input[table::AirOutlet]};
    return SelectRows(coil, stream, supply, duty, kMaxRows);
}

/// For each of the gas circuits that share a line of `diameter` m.
const Pipe& PipeFor(double diameter, int gasCircuits, bool steam)
{
    const std::span<const Pipe> pipes = steam ? std::span<const Pipe>(kSteelPipes) : kCopperPipes;
    // Dividing by the root of the count keeps the total cross-section of the line, and half a
    // millimetre is tolerated. A line of 0.035 m over two circuits needs 35 / 1.414 - 0.5 = 24.2
    // mm, which gives the copper pipe of 28 mm.
    const double needed = diameter * 1000 / std::sqrt(gasCircuits) - 0.5;
    // The search ends before the last pipe, so the largest one serves whatever is wider still.
    return *std::find_if(pipes.begin(), pipes.end() - 1, [&](const Pipe& pipe) { return pipe.diameter >= needed; });
}

void WriteFluidSide(const RefrigerantCoilRating& rating, const RefrigerantSupply& supply, Output& output)
{
    // From kg/s to kg/h; the pressure drop below goes from Pa to kPa.
    output[out::LiquidMassFlow] = rating.massFlow * 3600;
    output[out::LiquidDrop] = rating.pressureDrop / 1000;
    output[out::LiquidVelocity] = rating.vapourVelocity;
    output[out::TemperatureDrop] = rating.temperatureDrop;
    output[out::Superheat] = supply.superheat;
    output[out::Subcooling] = supply.subcooling;
    output[out::CondensingTemperature] = supply.condensing;
    output[out::CondensingPressure] = supply.fluid->DewPressure(supply.condensing) / kBar;
    // For a heating coil the place keeps the 0 it was cleared to.
    if (!supply.Heats())
        output[out::EvaporatingPressure] = supply.fluid->DewPressure(supply.evaporating) / kBar;
}

void WriteConnections(const Pipe& vapour, const Pipe& liquid, int count, bool condenses, Output& output)
{
    // Two circuits on a pipe of 28 mm read "2x28 mm"; a single one has no count in front.
    const auto name = [count](const Pipe& pipe) { return (count > 1 ? Format("%dx", count) : "") + pipe.name; };
    output[out::GasCircuits] = count;
    // Vapour enters a condenser and liquid leaves it; in an evaporator it is the other way round.
    output.inletConnection = name(condenses ? vapour : liquid);
    output.outletConnection = name(condenses ? liquid : vapour);
    if (condenses)
        return;

    constexpr double kDistributorPrice = 28;
    constexpr double kCapillaryPrice = 2.2;
    output[out::Distributors] = count;
    output[out::DistributorSize] = liquid.diameter;
    // Adds to the price already in the output, so this function must run after
    // `WriteConstruction`. Two distributors and ten circuits add 56 + 22 = 78.
    output[out::Price] += kDistributorPrice * count + kCapillaryPrice * output[out::Circuits];
    // Turns the spacing of the connections into their distance from the edges, leaving out the
    // depth of a separator: a depth of 480 with a separator and a spacing of 100 gives (480 - 180
    // - 100) / 2 = 100.
    output[out::SpacingInDepth] =
        (output[out::Depth] - (output[out::SeparatorDrop] > 0 ? kSeparatorDepth : 0) - output[out::SpacingInDepth]) / 2;
    output[out::SpacingInHeight] = (output[out::FinnedHeight] - output[out::SpacingInHeight]) / 2;
}

} // namespace

bool CalculateRefrigerant(const Input& input, Output& output)
{
    // Clears the answers of an earlier call, so that a place not written below reads 0.
    output = {};
    const auto refuse = [&](int code) {
        output[out::Error] = code;
        return false;
    };

    const Input common = CommonInput(input);
    std::optional<FinnedCoil> coil = CoilOf(common);
    const std::optional<AirStream> stream = StreamOf(common);
    if (!coil || !stream)
        return refuse(error::BadInput);
    const Refrigerant* fluid = FluidOf(input);
    if (!fluid)
        return refuse(error::UnknownFluid);
    const RefrigerantSupply supply = SupplyOf(input, *fluid);
    // The condensing temperature must be within the fluid's figures even for an evaporator, whose
    // evaporating temperature is checked as well.
    if (!fluid->Covers(supply.condensing) || (!supply.Heats() && !fluid->Covers(supply.evaporating)))
        return refuse(error::UnknownFluid);

    // Within an overall length, the fins get what the manifold leaves: shorten them until it has its room.
    const bool steam = fluid == &Steam();
    const int gasCircuits = GasCircuits(input);
    const bool overall = input[table::OverallLength] > 0;
    std::optional<RefrigerantCoilRating> rating;
    double manifold = 0;
    // The start of -1 ensures a first pass, which is the only one when no overall length is given.
    // Otherwise it repeats while the manifold needs more room than was left: 0 left and 28 needed,
    // then 28 and 35, then 35 and 35, which ends it. The room grows with each repeat and the pipe
    // list is finite, so the loop ends.
    for (double room = -1; room < manifold && (overall || !rating);) {
        room = manifold;
        if (overall)
            coil->length = (input[table::OverallLength] - kBends - kManifoldClearance - room) / 1000;
        rating = Rate(input, *coil, *stream, supply);
        if (!rating)
            return refuse(error::NoSolution);
        manifold = PipeFor(rating->vapourLine, gasCircuits, steam).diameter;
    }

    output[out::InletHumidity] = stream->air.RelHumidity();
    WriteAirSide(rating->air, output);
    WriteFluidSide(*rating, supply, output);
    // Takes the coil from the rating, since that one holds the rows and circuits chosen, while
    // `coil` here only had its length changed.
    WriteConstruction(common, rating->coil, manifold, rating->air.faceVelocity, output);
    WriteConnections(PipeFor(rating->vapourLine, gasCircuits, steam), PipeFor(rating->liquidLine, gasCircuits, steam),
                     gasCircuits, supply.Heats(), output);
    // The suffix goes before the first space of the code, so it extends the first word.
    output.code.insert(output.code.indexOf(' '), supply.Heats() ? "-AC" : "-ED");
    // Applied last, so that the factor also covers the distributors and capillaries; at 0 the
    // price stays as it is.
    if (input[table::PriceFactor] > 0)
        output[out::Price] *= input[table::PriceFactor];
    return true;
}

} // namespace dbm
