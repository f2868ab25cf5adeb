#include "makers/coils/tps_model.h"

#include "core/format.h"
#include "core/numbers.h"
#include "physics/gas.h"

#include <algorithm>
#include <span>

namespace tps::model {
namespace {

using namespace physics;

constexpr TubePattern kPattern33x29{0.1 / 3, 0.02887, 0.01245};
constexpr double kBends = 45;
constexpr double kManifoldClearance = 40;
constexpr double kFlanges = 60;

constexpr double kNominalSizes[] = {10, 15, 20, 25, 32, 40, 50, 65, 80, 100};
constexpr double kPipeDiameters[] = {17.2, 21.3, 26.9, 33.7, 42.4, 48.3, 60.3, 76.1, 88.9, 114.3};
constexpr double kCopperDiameters[] = {10, 12, 16, 18, 22, 28, 35, 42, 54, 64, 76, 89, 108};

struct Material {
    int code;
    const char* name;
    Metal metal;
    double pricePerKg;
};
constexpr Material kFins[] = {{1, "Al", kAluminium, 13}, {2, "AlPr", kAluminium, 16}, {3, "Cu", kCopper, 24}};
constexpr Material kFrames[] = {{7, "FeZn", kSteel, 5},          {1, "Cu", kCopper, 24},
                                {2, "Al", kAluminium, 13},       {8, "FeZnV", kSteel, 7},
                                {4, "304", kStainlessSteel, 14}, {5, "316", kStainlessSteel, 19}};

/// The first stands for any that is unknown.
const Material& MaterialOf(std::span<const Material> materials, double code)
{
    const auto found = std::ranges::find(materials, WholePart(code), &Material::code);
    return found == materials.end() ? materials.front() : *found;
}

int CodeOf(std::span<const double> sizes, double asked, double needed)
{
    const int count = static_cast<int>(sizes.size());
    const auto smaller = std::ranges::count_if(sizes, [needed](double size) { return size < needed - 0.5; });
    return std::min(asked >= 1 ? WholePart(asked) : static_cast<int>(smaller) + 1, count);
}

double Millimetres(double metres)
{
    return RoundDecimals(metres * 1000, 0);
}

} // namespace

std::vector<FinnedCoil> Order::Coils() const
{
    double length = finnedLength;
    double height = finnedHeight;
    if (!(length > 0 && height > 0)) {
        // Room for the largest manifold that a coil of this face is likely to get.
        const double face = overallLength * overallHeight / 1e6;
        const double manifold = face > 2.5 ? 115 : face > 1 ? 77 : 61;
        length = 10 * std::floor((overallLength - kBends - kManifoldClearance - manifold) / 10);
        height = overallHeight - kFlanges;
    }
    if (upright)
        std::swap(length, height);

    FinnedCoil coil{.pattern = geometry == +geometry::G6030V ? kPattern60x30 : kPattern33x29, .length = length / 1000};
    constexpr double kLargest = 12000;
    if (!(length >= 100 && length <= kLargest && height >= 2000 * coil.pattern.tubePitch && height <= kLargest))
        throw Refusal{error::Dimensions};
    coil.tubesPerRow = WholePart((height + 0.5) / 1000 / coil.pattern.tubePitch);
    coil.fin = MaterialOf(kFins, finMaterial).metal;
    coil.finThickness = finClass == 1 ? 0.11e-3 : finClass == 3 ? 0.12e-3 : 0.2e-3;
    coil.tubeWall = tubeClass == 1 ? 0.35e-3 : tubeClass == 2 ? 0.4e-3 : 0.7e-3;

    std::vector<FinnedCoil> coils;
    for (const double pitch : finPitch > 0 ? std::vector{finPitch} : std::vector{3.0, 2.5, 2.0}) {
        coil.finPitch = pitch / 1000;
        coils.push_back(coil);
    }
    return coils;
}

Product::Product(const Order& order, const FinnedCoil& coil, double manifold)
    : tubeLength(Millimetres(coil.length)), acrossTubes(Millimetres(coil.Height())), depth(Millimetres(coil.Depth()))
{
    overallLength = (order.upright ? acrossTubes : tubeLength) + std::floor(kBends + kManifoldClearance + manifold);
    overallHeight = (order.upright ? tubeLength : acrossTubes) + kFlanges;

    // A long coil would sag in a thin frame.
    constexpr double kSheets[] = {1.25, 1.5, 2, 3, 4};
    const double leastSheet = overallLength > 3000 ? 2 : overallLength > 2000 ? 1.5 : 0;
    frameThickness = std::max(kSheets[std::clamp(WholePart(order.frameClass), 1, 5) - 1], leastSheet);

    constexpr double kUsualSheet = 1.5;
    constexpr double kSetUpPrice = 140;
    constexpr double kPricePerTube = 2.2;
    constexpr double kPricePerCircuit = 3;
    constexpr double kManifoldPricePerMm = 1.5;
    constexpr double kTubePricePerKg = 24;
    const Material& fin = MaterialOf(kFins, order.finMaterial);
    const Material& frame = MaterialOf(kFrames, order.frameMaterial);
    const double frameWeight = coil.FrameWeight() * frameThickness / kUsualSheet * frame.metal.density / kSteel.density;
    weight = RoundDecimals(coil.FinWeight() + coil.TubeWeight() + frameWeight, 1);
    price =
        RoundDecimals(kSetUpPrice + kPricePerTube * coil.rows * coil.tubesPerRow + kPricePerCircuit * coil.circuits +
                          kManifoldPricePerMm * manifold + kTubePricePerKg * coil.TubeWeight() +
                          fin.pricePerKg * coil.FinWeight() + frame.pricePerKg * frameWeight,
                      0);
    code = Format("%s %dR-%dT-%.0fL-%.1fP Cu/%s/%s", order.geometry == +geometry::G6030V ? "6030V" : "3329S", coil.rows,
                  coil.tubesPerRow, tubeLength, coil.finPitch * 1000, fin.name, frame.name);
}

COILMULTIRESULT ResultOf(std::initializer_list<std::pair<int, double>> values)
{
    COILMULTIRESULT result;
    for (const auto& [place, value] : values)
        result[place] = value;
    return result;
}

AirStream StreamOf(double hectopascals, double density, double flow, double t, double humidity)
{
    if (!(flow > 0 && density > 0))
        throw Refusal{error::AirFlow};
    if (!(hectopascals > 0 && t >= -60 && t <= 150 && humidity >= 0 && humidity <= 100))
        throw Refusal{error::AirState};
    const Air air{t, CGas::GetHumidityRatio(t, humidity, hectopascals / 1000, true) / 1000, hectopascals * 100};
    return AirStream::FromStandardVolume(air, flow / 3600 * density / AirStream::kStandardDensity);
}

Liquid LiquidOf(double glycol, double share)
{
    constexpr double kMostGlycol = 60;
    if (share > kMostGlycol)
        throw Refusal{error::GlycolShare};
    return {glycol == 2 ? Glycol::Propylene : Glycol::Ethylene, glycol > 0 ? std::max(share, 0.0) / 100 : 0};
}

int PipeCode(double asked, int nominalSize)
{
    return CodeOf(kNominalSizes, asked, nominalSize);
}

double PipeDiameter(int code)
{
    return kPipeDiameters[code - 1];
}

int CopperCode(double asked, double diameter)
{
    return CodeOf(kCopperDiameters, asked, diameter);
}

double CopperDiameter(int code)
{
    return kCopperDiameters[code - 1];
}

} // namespace tps::model
