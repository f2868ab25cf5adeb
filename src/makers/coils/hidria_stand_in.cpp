// Answers for the coils of the maker HIDRIA from the finned-coil model: its 12I and 16I coils of up to ten rows, for
// water and glycol, steam and eight refrigerants.

#include "core/format.h"
#include "core/numbers.h"
#include "makers/coils/coil_range.h"
#include "makers/coils/hidria.h"
#include "makers/coils/refrigerant_places.h"
#include "makers/coils/stand_in_rating.h"

#include <optional>

namespace hidria {
namespace {

using namespace physics;

/// Of its 12I or its 16I coils.
const coil_makers::CoilRange& RangeOf(const CoilExchangeInput& input)
{
    // Any value other than 1 selects the smaller tubes.
    return coil_makers::RangeOf("HIDRIA", input[in::LargeTubes] == 1 ? "16I" : "12I");
}
constexpr double kBendPlate = 45; // mm
constexpr double kHeaderPlate = 35;
constexpr double kTopPlate = 25;
// The thinnest fin, the closest fins and the thinnest tube wall that the library builds, mm.
constexpr double kThinnestFin = 0.1;
// A lower bound on the pitch, so it limits how many fins fit into a length.
constexpr double kClosestFinPitch = 1.6;
constexpr double kThinnestTubeWall = 0.35;
constexpr double kUsualLiquidDrop = 30; // kPa, where the input sets no limit

// Sizes go from mm to metres. Fin thickness, fin pitch and tube wall below the library's least are
// raised to it and not refused, so a 0 gives the least value: a fin thickness of 0 becomes 0.1 mm,
// or 0.0001 m.
FinnedCoil CoilOf(const CoilExchangeInput& input, int rows)
{
    FinnedCoil coil{.pattern = RangeOf(input).pattern, .length = input[in::Length] / 1000};
    // Only whole tubes count, so the finned height that is answered can be less than the height
    // asked for.
    coil.tubesPerRow = WholePart(input[in::Height] / 1000 / coil.pattern.tubePitch);
    coil.rows = rows;
    coil.finThickness = std::max(input[in::FinThickness], kThinnestFin) / 1000;
    coil.fin = input[in::FinMaterial] == 1 ? kCopper : kAluminium;
    coil.finPitch = std::max(input[in::FinPitch], kClosestFinPitch) / 1000;
    coil.tubeWall = std::max(input[in::TubeWall], kThinnestTubeWall) / 1000;
    return coil;
}

// Rates the given rows, or searches for the fewest that meet the duty. Empty means that no row
// count gave a usable coil.
std::optional<LiquidCoilRating> Select(const CoilExchangeInput& input, const AirStream& stream,
                                       const LiquidSupply& supply, bool heats)
{
    const double limit = input[in::MaxLiquidDrop] > 0 ? input[in::MaxLiquidDrop] : kUsualLiquidDrop;
    // Builds a fresh coil for each row count, so one trial leaves nothing behind for the next. The
    // limit goes from kPa to Pa, 30 becoming 30000.
    const auto rate = [&](int rows) {
        return coil_makers::RateLiquidCoil(CoilOf(input, rows), stream, supply, WholePart(input[in::Circuits]),
                                           limit * 1000);
    };
    // 0 rates the given rows, 1 seeks an outlet temperature, and any other value seeks a capacity.
    const int target = WholePart(input[in::Target]);
    // Rows outside the range are moved to its nearest end and not refused, so 0 rows are rated as
    // 1.
    if (target == 0)
        return rate(std::clamp(WholePart(input[in::Rows]), 1, RangeOf(input).maxRows));
    const CoilDuty duty = target == 1 ? CoilDuty{CoilDuty::Kind::AirOutlet, input[in::AirOutlet]}
                                      : CoilDuty{CoilDuty::Kind::Capacity, input[in::Capacity] * 1000};
    // Counting up returns the coil with the fewest rows; one that cannot be rated is passed over.
    for (int rows = 1; rows <= RangeOf(input).maxRows; ++rows)
        if (const auto rating = rate(rows); rating && duty.IsMetBy(rating->air, heats))
            return rating;
    return std::nullopt;
}

// Both searches below take the first header that fits, so the order must stay ascending. The last
// one also serves everything larger.
constexpr double kHeaders[] = {18, 22, 28, 35, 42, 48, 54, 76, 90, 108}; // outside diameters, mm
constexpr double kHeaderWalls = 2;     // mm, of both walls: a header's bore is its diameter less these
constexpr double kLineTolerance = 0.5; // mm by which a refrigerant's line may exceed its header

/// Outside diameter, mm, of the header for this flow of water.
double HeaderOf(double volumeFlow)
{
    // Compares bores, with the walls taken off each header: a bore of 27 mm does not fit the 28 mm
    // header, whose own is 26, and gets the 35 mm one.
    const double bore = ConnectionFor(volumeFlow).bore * 1000;
    for (const double header : kHeaders)
        if (header - kHeaderWalls >= bore)
            return header;
    return kHeaders[std::size(kHeaders) - 1];
}

/// The same for a refrigerant's line of this outside diameter, m.
double HeaderFor(double line)
{
    // Compares outside diameters with a small tolerance, since a line and its header may differ
    // slightly in nominal size. A line of 22.2 mm counts as 21.7 and takes the 22 mm header; one
    // of 28.6 mm counts as 28.1 and needs 35.
    const auto header = std::ranges::find_if(kHeaders, [&](double mm) { return mm >= line * 1000 - kLineTolerance; });
    return header == std::end(kHeaders) ? kHeaders[std::size(kHeaders) - 1] : *header;
}

constexpr double kConnectionMargin =
    15;                                 // mm: the connections' spacing is the finned height less half a header and this
constexpr double kFrameThickness = 1.5; // mm

/// The answers that a water coil and a refrigerant coil give alike; `inlet` and `outlet` are the outside diameters,
/// mm, of their headers.
void WriteSharedAnswers(const CoilExchangeInput& input, const FinnedCoil& coil, const CoilAirSide& air,
                        const Air& leaving, double inlet, double outlet, COILMULTIRESULT& result)
{
    namespace in = shared_in;
    namespace out = shared_out;
    // Rounded to whole millimetres before the frame's sizes are added, so the overall sizes agree
    // with the finned ones in the answer.
    const double length = RoundDecimals(coil.length * 1000, 0);
    const double height = RoundDecimals(coil.Height() * 1000, 0);
    result[out::Capacity] = air.capacity / 1000;
    // The part of the capacity that changes the air's temperature; the rest goes into condensing
    // its moisture.
    result[out::SensibleCapacity] = air.capacity * air.sensibleRatio / 1000;
    // The flow is in m³/h: 3600 m³/h through 0.5 m² is 2 m/s.
    result[out::FaceVelocity] = input[in::AirFlow] / 3600 / coil.FaceArea();
    result[out::AirDrop] = air.pressureDrop;
    result[out::AirTemperature] = leaving.t;
    // Capped, as the balance may leave the air slightly above saturation in the figures.
    result[out::AirHumidity] = std::min(leaving.RelHumidity(), 100.0);
    result[out::Weight] = RoundDecimals(coil.Weight(), 1);
    result[out::Price] = RangeOf(input).PriceOf(coil, WholePart(input[in::Frame]));
    result[out::Rows] = double(coil.rows);
    result[out::Circuits] = double(coil.circuits);
    result[out::InletSize] = inlet;
    result[out::OutletSize] = outlet;
    // The larger header decides the length: 1200 mm finned with headers of 28 and 22 mm gives 1200
    // + 45 + 35 + 28 = 1308 mm.
    result[out::OverallLength] = length + kBendPlate + kHeaderPlate + std::max(inlet, outlet);
    result[out::OverallHeight] = height + 2 * kTopPlate;
    result[out::Depth] = RoundDecimals(coil.Depth() * 1000, 0);
    result[out::TopPlate] = kTopPlate;
    result[out::FourthPlate] = kBendPlate;
    result[out::BottomPlate] = kHeaderPlate;
    result[out::BendPlate] = kBendPlate;
    // For a finned height of 600 mm and an inlet header of 28 mm this is 600 - 14 - 15 = 571 mm.
    result[out::SpacingInHeight] = height - inlet / 2 - kConnectionMargin;
    result[out::FrameThickness] = kFrameThickness;
    result[out::Surface] = coil.Surface();
    result[out::FromTopPlate] = height + kTopPlate;
    result[out::FromFourthPlate] = length + kBendPlate;
    result[out::FinnedLength] = length;
    result[out::FinnedHeight] = height;
}

/// The codes of the library's failures.
namespace failure {
// Stored as positive numbers and negated where they are returned, because the caller takes a
// negative value as no coil.
inline constexpr int AirFlow = 2;
inline constexpr int InletAir = 3;
inline constexpr int Size = 4;
inline constexpr int FluidTemperature = 5;
inline constexpr int Fluid = 6;
inline constexpr int Duty = 12;
} // namespace failure

/// Of the condensing form's codes, which count from 1; the direct-expansion form counts from 0.
const Refrigerant* RefrigerantOf(const CoilExchangeInput& input)
{
    // The position in this list is the code, so entries must not be reordered. Code 4 of the
    // condensing form and code 3 of the direct-expansion form both give R404A.
    constexpr const char* kFluids[] = {"R134a", "R22", "R290", "R404A", "R407C", "R410A", "R507A", "R717"};
    const int code = WholePart(input[gas_in::Fluid]) - (input[gas_in::Kind] == kind::DirectExpansion ? 0 : 1);
    // A code outside the list gives null, which `RefrigerantCoils` reports as a failure of the
    // fluid.
    return code >= 0 && code < std::ssize(kFluids) ? FindRefrigerant(kFluids[code]) : nullptr;
}

RefrigerantSupply SupplyOf(const CoilExchangeInput& input)
{
    namespace in = gas_in;
    const int coilKind = WholePart(input[in::Kind]);
    // A pressure in bar takes precedence; without one, the place of the condensing temperature
    // gives the steam's.
    if (coilKind == kind::Steam)
        return RefrigerantSupply::SaturatedSteam(input[in::SteamPressure] > 0
                                                     ? Steam().DewTemperature(input[in::SteamPressure] * 1e5)
                                                     : input[in::Condensing]);
    if (coilKind == kind::Condensing)
        return {.fluid = RefrigerantOf(input),
                .change = RefrigerantSupply::Change::Condensing,
                .condensing = input[in::Condensing],
                .superheat = std::max(input[in::VapourIn] - input[in::Condensing], 0.0),
                .subcooling = input[in::Subcooling]};
    // The kind of change is left at its default here, unlike in the condensing branch, and the
    // superheat is read directly instead of being worked out from a vapour temperature.
    return {.fluid = RefrigerantOf(input),
            .evaporating = input[in::Evaporating],
            .condensing = input[in::Condensing],
            .superheat = input[in::Superheat],
            .subcooling = input[in::Subcooling]};
}

/// Rates a coil in which a fluid condenses or evaporates; a negative failure code without one.
int RefrigerantCoils(const CoilExchangeInput& input, COILMULTIRESULT& result)
{
    namespace in = gas_in;
    namespace out = gas_out;
    // Built ahead of the checks because the direction of the heat, on which they depend, comes
    // from the supply.
    const RefrigerantSupply supply = SupplyOf(input);
    const bool heats = supply.Heats();
    const double t = input[in::AirTemperature];
    // The checks return at the first failure, and the answer is not touched until a rating exists,
    // so a failed call leaves it as it was.
    if (!(input[in::AirFlow] > 0))
        return -failure::AirFlow;
    if (!(input[in::AirHumidity] >= 0 && input[in::AirHumidity] <= 100))
        return -failure::InletAir;
    // Has to precede the rating and the pressures at the end, which go through this pointer.
    if (!supply.fluid)
        return -failure::Fluid;
    const double saturation = heats ? supply.condensing : supply.evaporating;
    // A condensing fluid must be warmer than the entering air, and an evaporating one must not be.
    if ((saturation > t) != heats)
        return -failure::FluidTemperature;
    const Air air = Air::FromRelHumidity(t, input[in::AirHumidity]);
    const AirStream stream = AirStream::FromStandardVolume(air, input[in::AirFlow] / 3600);
    const int target = WholePart(input[in::Target]);
    const CoilDuty duty = target == 1 ? CoilDuty{CoilDuty::Kind::AirOutlet, input[in::AirOutlet]}
                                      : CoilDuty{CoilDuty::Kind::Capacity, input[in::Capacity] * 1000};
    // Stays 0 when a duty is sought, and is a count of at least 1 only when the rows are given.
    const int rows = target == 0 ? std::clamp(WholePart(input[in::Rows]), 1, RangeOf(input).maxRows) : 0;
    // One row is enough to test the sizes, since the row count is handed to the selection
    // separately.
    const FinnedCoil base = CoilOf(input, 1);
    if (!base.IsBuildable())
        return -failure::Size;
    // The gas circuits are the distributors' concern: the tubes' circuits are the library's choice.
    const auto rating = coil_makers::SelectRefrigerantCoil(base, stream, supply, 0, rows, duty, RangeOf(input).maxRows);
    if (!rating)
        return -failure::Duty;

    const FinnedCoil& coil = rating->coil;
    const Air leaving = coil_makers::BalancedOutlet(stream, rating->air, heats);
    // The vapour enters a condenser and leaves an evaporator.
    const double inlet = HeaderFor(heats ? rating->vapourLine : rating->liquidLine);
    // The mirror of the inlet: liquid leaves a condenser, vapour leaves an evaporator.
    const double outlet = HeaderFor(heats ? rating->liquidLine : rating->vapourLine);
    const double length = RoundDecimals(coil.length * 1000, 0);
    const double height = RoundDecimals(coil.Height() * 1000, 0);
    const char* dutyName = input[in::Kind] == kind::DirectExpansion ? "DX"
                           : input[in::Kind] == kind::Steam         ? "ST"
                                                                    : "CD";
    result[out::Code] = Format("H%s%s-%dR-%dT-%.0fx%.0f-%.1f", input[in::LargeTubes] == 1 ? "16I" : "12I", dutyName,
                               coil.rows, coil.tubesPerRow, length, height, coil.finPitch * 1000);
    result[out::Volume] = coil.Volume() * 1000;
    // From kg/s to kg/h.
    result[out::Condensate] = rating->air.condensate * 3600;
    result[out::MassFlow] = rating->massFlow;
    result[out::Velocity] = rating->vapourVelocity;
    // The factor 3.6 turns kg/s into tonnes per hour: 0.05 kg/s is 0.18 t/h.
    result[out::Flow] = rating->massFlow * 3.6;
    result[out::Drop] = rating->pressureDrop / 1000;
    WriteSharedAnswers(input, coil, rating->air, leaving, inlet, outlet, result);
    result[out::DryAirDrop] = rating->air.dryPressureDrop;
    result[out::TemperatureDrop] = rating->temperatureDrop;
    // In bar, and written for evaporators too, from the condensing temperature of their input; the
    // evaporating pressure below is added only for them.
    result[out::Pressure] = supply.fluid->DewPressure(supply.condensing) / 1e5;
    if (!heats)
        result[out::EvaporatingPressure] = supply.fluid->DewPressure(supply.evaporating) / 1e5;
    result[out::SaturationTemperature] = saturation;
    return 0;
}

} // namespace

// Sends refrigerant and steam coils to `RefrigerantCoils` and rates water and glycol coils itself.
// Both paths write the answer only once a coil has been found.
int HidriaCoils(const CoilExchangeInput& input, COILMULTIRESULT& result)
{
    // Relies on direct expansion having the lowest number among the refrigerant kinds; a new water
    // kind must be numbered below it.
    if (input[gas_in::Kind] >= kind::DirectExpansion)
        return RefrigerantCoils(input, result);
    const bool heats = input[in::HotWater] == 1;
    // A humidity out of range is moved to the nearest end here, whereas the refrigerant path
    // refuses it.
    const Air air = Air::FromRelHumidity(input[in::AirTemperature], std::clamp(input[in::AirHumidity], 0.0, 100.0));
    const AirStream stream = AirStream::FromStandardVolume(air, input[in::AirFlow] / 3600);
    const bool glycol = input[in::GlycolShare] > 0;
    const Liquid liquid =
        glycol ? Liquid{input[in::Glycol] == 2 ? Glycol::Propylene : Glycol::Ethylene, input[in::GlycolShare] / 100}
               : Liquid{};
    LiquidSupply supply{liquid, input[in::LiquidIn], input[in::LiquidOut]};
    // An outlet of 0 means that the flow is given. It is in m³/h: 3.6 m³/h at 1000 kg/m³ is 1
    // kg/s.
    if (input[in::LiquidOut] == 0)
        supply.massFlow = input[in::LiquidFlow] / 3600 * liquid.At(supply.inlet).density;
    // Three cases share this code: no air flow, a liquid on the wrong side of the air's
    // temperature for the duty asked, and neither an outlet temperature nor a flow to rate with.
    if (!(stream.massFlow > 0) || (supply.inlet > air.t) != heats || (supply.outlet == 0 && supply.massFlow <= 0))
        return -2;
    const std::optional<LiquidCoilRating> rating = Select(input, stream, supply, heats);
    // The inputs were usable, but no coil of the range meets them.
    if (!rating)
        return -1;

    const FinnedCoil& coil = rating->coil;
    const Air leaving = coil_makers::BalancedOutlet(stream, rating->air, heats);
    // The liquid keeps its phase, so one header size serves both inlet and outlet and is passed
    // twice below.
    const double header = HeaderOf(rating->volumeFlow);
    const double length = RoundDecimals(coil.length * 1000, 0);
    const double height = RoundDecimals(coil.Height() * 1000, 0);
    // For example H12I-4R-20T-1200x600-2.0: tubes, rows, tubes per row, finned length and height
    // in mm, and fin pitch in mm.
    result[out::Code] = Format("H%s-%dR-%dT-%.0fx%.0f-%.1f", input[in::LargeTubes] == 1 ? "16I" : "12I", coil.rows,
                               coil.tubesPerRow, length, height, coil.finPitch * 1000);
    result[out::Volume] = coil.Volume() * 1000;
    result[out::Condensate] = rating->air.condensate * 3600;
    result[out::LiquidMassFlow] = rating->massFlow;
    result[out::LiquidVelocity] = rating->velocity;
    result[out::LiquidFlow] = rating->volumeFlow * 3600;
    result[out::LiquidDrop] = rating->pressureDrop / 1000;
    WriteSharedAnswers(input, coil, rating->air, leaving, header, header, result);
    result[out::ShownAirDrop] = rating->air.dryPressureDrop;
    result[out::LiquidOut] = rating->liquidOut;
    return 0;
}

} // namespace hidria
