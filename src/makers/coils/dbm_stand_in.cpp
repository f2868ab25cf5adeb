#include "makers/coils/dbm_stand_in.h"

#include "core/format.h"
#include "core/numbers.h"
#include "physics/gas.h"
#include "physics/liquid_coil.h"

#include <algorithm>

// Answers for the maker's library from the finned-coil model, which has no use for the correction coefficients.
namespace dbm {
namespace {

using namespace physics;

struct Pattern {
    int code;
    const char* name;
    TubePattern tubes;
};
constexpr Pattern kPatterns[] = {{geometry::P60, "P60", kPattern60x30},
                                 {geometry::P3012, "P3012", kPattern30x26},
                                 {geometry::P40, "P40", kPattern40x35},
                                 {geometry::Quilmar, "Q25", kPattern25x22}};

struct Material {
    const char* name;
    Metal metal;
    double pricePerKg;
};
// By material code, from 1.
constexpr Material kTubeMaterials[] = {{"Cu", kCopper, 14},
                                       {"Fe", kSteel, 4},
                                       {"304", kStainlessSteel, 12},
                                       {"316", kStainlessSteel, 16},
                                       {"CuSn", kCopper, 17}};
constexpr Material kFinMaterials[] = {
    {"Al", kAluminium, 7}, {"AlPr", kAluminium, 9}, {"Cu", kCopper, 14}, {"CuSn", kCopper, 17}};

template <size_t Count>
const Material& MaterialOf(const Material (&materials)[Count], double code)
{
    return materials[std::clamp<int>(WholePart(code), 1, Count) - 1];
}

const Pattern* PatternOf(const Input& input)
{
    const Pattern* pattern = std::ranges::find(kPatterns, WholePart(input[in::Geometry]), &Pattern::code);
    return pattern == std::end(kPatterns) ? nullptr : pattern;
}

template <class Kind>
Kind KindOf(double value)
{
    return static_cast<Kind>(WholePart(value));
}

LiquidSupply SupplyOf(const Input& input)
{
    const Glycol glycol = input[in::Glycol] == 2 ? Glycol::Propylene : Glycol::Ethylene;
    const double share = input[in::GlycolShare] / 100;
    LiquidSupply supply{.liquid = input[in::GlycolByVolume] ? Liquid::ByVolume(glycol, share) : Liquid{glycol, share},
                        .inlet = input[in::LiquidIn],
                        .outlet = input[in::LiquidIn]};
    const double value = input[in::LiquidOut];
    const double kgPerLitre = supply.liquid.At(supply.inlet).density / 1000;
    switch (KindOf<LiquidInput>(input[in::LiquidKind])) {
    case LiquidInput::Outlet: supply.outlet = value; break;
    case LiquidInput::KgPerHour: supply.massFlow = value / 3600; break;
    case LiquidInput::KgPerSecond: supply.massFlow = value; break;
    case LiquidInput::LitresPerSecond: supply.massFlow = value * kgPerLitre; break;
    case LiquidInput::LitresPerHour: supply.massFlow = value * kgPerLitre / 3600; break;
    }
    return supply;
}

std::optional<LiquidCoilRating> Rate(const Input& input, FinnedCoil coil, const AirStream& stream,
                                     const LiquidSupply& supply)
{
    const auto rate = [&](int rows) {
        coil.rows = rows;
        if (input[in::AutoCircuits])
            return SelectCircuits(coil, stream, supply, input[in::Circuits] * 1000);
        coil.circuits = std::min(WholePart(input[in::Circuits]), coil.tubesPerRow * rows);
        return RateCoil(coil, stream, supply);
    };

    const double request = input[in::Request];
    CoilDuty duty{CoilDuty::Kind::Capacity, request * 1000};
    switch (KindOf<Request>(input[in::RequestKind])) {
    case Request::Rows: return request <= kMaxRows ? rate(WholePart(request)) : std::nullopt;
    case Request::KcalPerHour: duty.value = request * kWattsPerKcalHour; break;
    case Request::Kilowatts: break;
    case Request::AirOutlet: duty = {CoilDuty::Kind::AirOutlet, request}; break;
    }
    if (input[in::AutoCircuits])
        return SelectRows(coil, stream, supply, duty, input[in::Circuits] * 1000, kMaxRows);
    for (int rows = 1; rows <= kMaxRows; ++rows) {
        if (const auto rating = rate(rows); rating && duty.IsMetBy(rating->air, supply.inlet > stream.air.t))
            return rating;
    }
    return std::nullopt;
}

void WritePerformance(const LiquidCoilRating& rating, Output& output)
{
    WriteAirSide(rating.air, output);
    output[out::LiquidOut] = rating.liquidOut;
    output[out::LiquidFlow] = rating.volumeFlow * 3.6e6;
    output[out::LiquidMassFlow] = rating.massFlow * 3600;
    output[out::LiquidDrop] = rating.pressureDrop / 1000;
    output[out::LiquidVelocity] = rating.velocity;

    constexpr double kErosionVelocity = 2.5;
    constexpr double kVentingVelocity = 0.25;
    if (rating.velocity > kErosionVelocity)
        output[out::Warning] = warning::FastLiquid;
    else if (rating.velocity < kVentingVelocity)
        output[out::Warning] = warning::SlowLiquid;
}

} // namespace

std::optional<FinnedCoil> CoilOf(const Input& input)
{
    const Pattern* pattern = PatternOf(input);
    if (!pattern)
        return std::nullopt;
    const double height = input[in::FinnedHeight] > 0 ? input[in::FinnedHeight] : input[in::HeightSteps] * kHeightStep;
    FinnedCoil coil{.pattern = pattern->tubes, .length = input[in::FinnedLength] / 1000};
    coil.tubesPerRow = WholePart((height + 0.5) / 1000 / pattern->tubes.tubePitch);
    coil.finPitch = input[in::FinPitch] / 1000;
    coil.fin = MaterialOf(kFinMaterials, input[in::FinMaterial]).metal;
    coil.tube = MaterialOf(kTubeMaterials, input[in::TubeMaterial]).metal;
    if (input[in::FinThickness] > 0)
        coil.finThickness = input[in::FinThickness] / 1000;
    if (input[in::TubeWall] > 0)
        coil.tubeWall = input[in::TubeWall] / 1000;
    coil.reserve = std::clamp(input[in::Reserve] / 100, -0.5, 0.9);
    return coil;
}

std::optional<AirStream> StreamOf(const Input& input)
{
    const double pressure = input[in::Pressure] > 0 ? input[in::Pressure] : Air::kSeaLevel;
    const double t = input[in::AirTemperature];
    const double humidity = input[in::AirHumidity];
    Air air{t, humidity / 1000, pressure};
    switch (KindOf<Humidity>(input[in::HumidityKind])) {
    case Humidity::Relative: air.x = CGas::GetHumidityRatio(t, humidity, pressure / 1e5, true) / 1000; break;
    case Humidity::WetBulb: air.x = CGas::GetHumidityRatioFromWetBulb(humidity, t, pressure / 1e5) / 1000; break;
    case Humidity::GramsPerKg: break;
    }
    if (!(air.x >= 0 && air.RelHumidity() < 100.1))
        return std::nullopt;
    // The flow is that of air at 20 °C at the site.
    return AirStream::FromStandardVolume(air, input[in::AirFlow] / 3600 * pressure / Air::kSeaLevel);
}

void WriteAirSide(const CoilAirSide& air, Output& output)
{
    output[out::Kilowatts] = air.capacity / 1000;
    output[out::Capacity] = air.capacity / kWattsPerKcalHour;
    output[out::AirTemperature] = air.airOut.t;
    output[out::AirHumidity] = std::min(air.airOut.RelHumidity(), 100.0);
    output[out::AirDrop] = output[out::ShownAirDrop] = air.pressureDrop;
    output[out::DryAirDrop] = air.dryPressureDrop;
    output[out::SensibleRatio] = air.sensibleRatio;
    output[out::Condensate] = air.condensate * 3600;
}

void WriteConstruction(const Input& input, const FinnedCoil& coil, double manifold, double faceVelocity, Output& output)
{
    constexpr double kFrameSheet = 1.5;
    const auto mm = [](double metres) { return RoundDecimals(metres * 1000, 0); };
    output[out::Rows] = coil.rows;
    output[out::Circuits] = coil.circuits;
    output[out::FinnedHeight] = mm(coil.Height());
    output[out::FinnedLength] = mm(coil.length);
    output[out::OverallHeight] = mm(coil.Height()) + kFlanges;
    output[out::ManifoldRoom] = kManifoldClearance + manifold;
    output[out::OverallLength] = mm(coil.length) + output[out::ManifoldRoom] + kBends;
    output[out::Depth] = mm(coil.Depth());
    output[out::SpacingInDepth] = mm((coil.rows - 1) * coil.pattern.rowPitch);
    output[out::SpacingInHeight] = mm(coil.Height() - coil.pattern.tubePitch);
    output[out::FrameThickness] = kFrameSheet;
    output[out::TubeWall] = coil.tubeWall * 1000;
    output[out::FinThickness] = coil.finThickness * 1000;
    output[out::Weight] = coil.Weight();
    output[out::Surface] = coil.Surface();
    output[out::Volume] = coil.Volume();
    if (input[in::Separator]) {
        constexpr double kBladeLoss = 3.5; // Pa at 1 m/s
        output[out::Depth] += kSeparatorDepth;
        output[out::SeparatorDrop] = kBladeLoss * faceVelocity * faceVelocity;
    }

    constexpr double kSetUpPrice = 90;
    constexpr double kPricePerTube = 1.6;
    constexpr double kFramePricePerKg = 3;
    const Material& tube = MaterialOf(kTubeMaterials, input[in::TubeMaterial]);
    const Material& fin = MaterialOf(kFinMaterials, input[in::FinMaterial]);
    output[out::Price] = kSetUpPrice + kPricePerTube * coil.rows * coil.tubesPerRow +
                         coil.TubeWeight() * tube.pricePerKg + coil.FinWeight() * fin.pricePerKg +
                         coil.FrameWeight() * kFramePricePerKg;
    output.code = Format("%s %s-%s %dR-%dT-%.0fA-%.1fpa %dC", PatternOf(input)->name, tube.name, fin.name, coil.rows,
                         coil.tubesPerRow, mm(coil.length), coil.finPitch * 1000, coil.circuits);
}

bool InitCoilPROK()
{
    return true;
}

bool Calculate(const Input& input, Output& output)
{
    output = {};
    const auto refuse = [&](int code) {
        output[out::Error] = code;
        return false;
    };

    constexpr double kMaxGlycol = 60;
    const std::optional<FinnedCoil> coil = CoilOf(input);
    const std::optional<AirStream> stream = StreamOf(input);
    if (!coil || !stream || input[in::GlycolShare] < 0 || input[in::GlycolShare] > kMaxGlycol)
        return refuse(error::BadInput);
    const LiquidSupply supply = SupplyOf(input);
    if (supply.inlet < supply.liquid.FreezingPoint())
        return refuse(error::Frozen);
    const std::optional<LiquidCoilRating> rating = Rate(input, *coil, *stream, supply);
    if (!rating)
        return refuse(error::NoSolution);
    if (rating->liquidOut < supply.liquid.FreezingPoint())
        return refuse(error::Frozen);

    output[out::InletHumidity] = stream->air.RelHumidity();
    WritePerformance(*rating, output);
    WriteConstruction(input, rating->coil, rating->connection.nominalSize, rating->air.faceVelocity, output);
    output.inletConnection = output.outletConnection = QString(rating->connection.inches) + '"';
    return true;
}

} // namespace dbm
