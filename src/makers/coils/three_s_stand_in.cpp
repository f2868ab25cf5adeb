// Answers for the library of the maker 3S from the finned-coil model. 3S sizes the coil to the unit's passage itself,
// and builds P60, P40, P30 and P3012 coils of up to twelve rows for water, glycol, steam and four refrigerants.

#include "core/format.h"
#include "core/numbers.h"
#include "makers/coils/stand_in_rating.h"
#include "makers/coils/three_s.h"
#include "physics/gas.h"
#include "physics/refrigerant_coil.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <variant>

namespace three_s {
namespace {

using namespace physics;

constexpr int kMaxRows = 12;
constexpr double kManifoldRoom = 130;  // mm beside the fins, for bends and manifolds
constexpr double kFlanges = 50;        // mm above and below
constexpr double kUsualWaterDrop = 30; // kPa
constexpr TubePattern kPattern30x26{0.030, 0.026, 0.01245};

/// Why there is no coil, in the words of the answer's message.
const char* const kErrors[] = {
    "ERR 1: no coil of up to 12 rows meets the duty",
    "ERR 2: nothing asked: give an outlet temperature, a capacity or the rows",
    "ERR 3: the passage is too small for a coil",
    "ERR 4: the fluid cannot do this to the air",
    "ERR 5: no figures for this refrigerant",
    "ERR 6: the water would freeze",
    "ERR 7: give the water's outlet temperature or its flow",
};

struct Refusal {
    int error;
};

using coil_makers::AirOf;
using coil_makers::CoilOf;
using coil_makers::CopperSize;
using coil_makers::Rating;

class Selection {
public:
    explicit Selection(const Request& request);
    Rating Run() const;
    bool Heats() const { return m_heats; }
    const AirStream& Stream() const { return m_stream; }
    int Kind() const { return m_kind; }
    double Saturation() const { return m_kind == kind::Steam ? m_refrigerant.condensing : m_refrigerant.evaporating; }

private:
    FinnedCoil BaseCoil() const;
    std::optional<Rating> Rate(FinnedCoil coil) const;
    bool Meets(const Rating& rating) const;
    void ReadFluid();

    const Request& m_request;
    int m_kind;
    bool m_heats = true;
    AirStream m_stream;
    LiquidSupply m_liquid;
    RefrigerantSupply m_refrigerant;
};

AirStream StreamOf(const Request& r)
{
    const double t = r.Float(in::AirTemperature);
    const double wetBulb = r.Float(in::WetBulb);
    const double pressure = r.Float(in::AirDensity) > 0 ? r.Float(in::AirDensity) * 84134.05 : Air::kSeaLevel;
    Air air = Air::FromRelHumidity(t, std::clamp(r.Float(in::AirHumidity), 0.0, 100.0), pressure);
    if (wetBulb != 0)
        air.x = CGas::GetHumidityRatioFromWetBulb(wetBulb, t, pressure / 1e5) / 1000;
    return AirStream::FromStandardVolume(air, r.Float(in::AirFlow));
}

Selection::Selection(const Request& request)
    : m_request(request), m_kind(request.Int(in::Kind)), m_stream(StreamOf(request))
{
    if (!(m_stream.massFlow > 0))
        throw Refusal{2};
    ReadFluid();
}

void Selection::ReadFluid()
{
    const Request& r = m_request;
    const double fluidIn = r.Float(in::FluidIn);
    if (m_kind == kind::Water || m_kind == kind::Glycol) {
        const double share = m_kind == kind::Glycol ? r.Float(in::GlycolShare) / 100 : 0;
        m_liquid = {Liquid::ByVolume(Glycol::Ethylene, share), fluidIn, r.Float(in::FluidOut)};
        if (m_liquid.outlet == 0 && r.Float(in::WaterFlow) > 0)
            m_liquid.massFlow = r.Float(in::WaterFlow) * m_liquid.liquid.At(fluidIn).density / 1000;
        else if (m_liquid.outlet == 0)
            throw Refusal{7};
        if (fluidIn < m_liquid.liquid.FreezingPoint())
            throw Refusal{6};
        m_heats = fluidIn > m_stream.air.t;
        return;
    }
    if (m_kind == kind::Steam) {
        const double pressure = r.Float(in::SteamPressure);
        m_refrigerant =
            RefrigerantSupply::SaturatedSteam(pressure > 0 ? Steam().DewTemperature(pressure * 1e5) : fluidIn);
        if (m_refrigerant.condensing <= m_stream.air.t)
            throw Refusal{4};
        return;
    }
    const char* name = nullptr;
    switch (r.Int(in::Refrigerant)) {
    case refrigerant::R134a: name = "R134a"; break;
    case refrigerant::R407C: name = "R407C"; break;
    case refrigerant::R404A: name = "R404A"; break;
    case refrigerant::R410A: name = "R410A"; break;
    default: throw Refusal{5};
    }
    m_refrigerant = {.fluid = FindRefrigerant(name), .evaporating = fluidIn, .condensing = r.Float(in::FluidOut)};
    if (!m_refrigerant.fluid)
        throw Refusal{5};
    // A coil of a reversible plant condenses when its refrigerant is warmer than the air.
    m_heats = fluidIn > m_stream.air.t;
    if (m_heats) {
        m_refrigerant.change = RefrigerantSupply::Change::Condensing;
        m_refrigerant.condensing = fluidIn;
    } else if (m_refrigerant.condensing <= fluidIn) {
        throw Refusal{4};
    }
}

FinnedCoil Selection::BaseCoil() const
{
    const int geometry = m_request.Int(in::Geometry);
    const TubePattern pattern = geometry == geometry::P60   ? kPattern60x30
                                : geometry == geometry::P40 ? kPattern40x35
                                                            : kPattern30x26;
    const double length = 10 * std::floor((m_request.Int(in::Width) - kManifoldRoom) / 10) / 1000;
    const double height = (m_request.Int(in::Height) - kFlanges) / 1000;
    FinnedCoil coil{.pattern = pattern, .length = length, .tubesPerRow = WholePart(height / pattern.tubePitch)};
    const int fin = m_request.Int(in::FinType);
    coil.fin = fin == 2 || fin == 3 ? kCopper : kAluminium;
    coil.finThickness = fin == 2 || fin == 3 ? 0.12e-3 : 0.11e-3;
    coil.finPitch = std::max(m_request.Float(in::FinPitch), 1.6) / 1000;
    coil.tubeWall = geometry == geometry::P3012 ? 1.0e-3 : m_request.Float(in::TubeFactor) == 1 ? 0.5e-3 : 0.4e-3;
    if (geometry == geometry::P3012)
        coil.tube = kStainlessSteel;
    if (!(coil.length >= 0.2 && coil.tubesPerRow >= 2))
        throw Refusal{3};
    return coil;
}

std::optional<Rating> Selection::Rate(FinnedCoil coil) const
{
    const int circuits = m_request.Int(in::Circuits);
    coil.circuits = std::clamp(circuits, 1, coil.tubesPerRow * coil.rows);
    if (m_kind == kind::Water || m_kind == kind::Glycol) {
        const double limit =
            m_request.Float(in::MaxFluidDrop) > 0 ? m_request.Float(in::MaxFluidDrop) : kUsualWaterDrop;
        const auto rating =
            circuits > 0 ? RateCoil(coil, m_stream, m_liquid) : SelectCircuits(coil, m_stream, m_liquid, limit * 1000);
        if (!rating || rating->liquidOut < m_liquid.liquid.FreezingPoint())
            return std::nullopt;
        return Rating(*rating);
    }
    const auto rating =
        circuits > 0 ? RateCoil(coil, m_stream, m_refrigerant) : SelectCircuits(coil, m_stream, m_refrigerant);
    return rating ? std::optional<Rating>(*rating) : std::nullopt;
}

bool Selection::Meets(const Rating& rating) const
{
    const double outlet = m_request.Float(in::AirOutlet);
    const CoilDuty duty = outlet != 0 ? CoilDuty{CoilDuty::Kind::AirOutlet, outlet}
                                      : CoilDuty{CoilDuty::Kind::Capacity, m_request.Float(in::Capacity) * 1000};
    return duty.IsMetBy(AirOf(rating), m_heats);
}

Rating Selection::Run() const
{
    FinnedCoil coil = BaseCoil();
    if (m_request.Int(in::Rows) > 0) {
        coil.rows = std::min(m_request.Int(in::Rows), kMaxRows);
        if (const std::optional<Rating> rating = Rate(coil))
            return *rating;
        throw Refusal{1};
    }
    if (m_request.Float(in::AirOutlet) == 0 && !(m_request.Float(in::Capacity) > 0))
        throw Refusal{2};
    for (coil.rows = 1; coil.rows <= kMaxRows; ++coil.rows)
        if (const std::optional<Rating> rating = Rate(coil); rating && Meets(*rating))
            return *rating;
    throw Refusal{1};
}

QString SteelSize(double diameter)
{
    constexpr int kSizes[] = {15, 20, 25, 32, 40, 50, 65, 80, 100};
    const auto size = std::ranges::find_if(kSizes, [&](int dn) { return dn >= diameter * 1000 * 0.8; });
    return Format("DN%d", size == std::end(kSizes) ? kSizes[std::size(kSizes) - 1] : *size);
}

/// Euros.
double PriceOf(const FinnedCoil& coil, int fin)
{
    constexpr double kSetUp = 160;
    constexpr double kPerTube = 2.4;
    constexpr double kPerCircuit = 3;
    const double tubePerKg = coil.tube.density == kCopper.density ? 12 : 9;
    const double finPerKg = fin == 2 ? 15 : fin == 3 ? 17 : fin == 4 ? 10 : 8;
    return RoundDecimals(kSetUp + kPerTube * coil.rows * coil.tubesPerRow + kPerCircuit * coil.circuits +
                             tubePerKg * coil.TubeWeight() + finPerKg * coil.FinWeight() + 5 * coil.FrameWeight(),
                         0);
}

void Describe(const Request& request, const Selection& selection, const Rating& rating, Answer& answer)
{
    const FinnedCoil& coil = CoilOf(rating);
    const CoilAirSide& air = AirOf(rating);
    const Air out = coil_makers::BalancedOutlet(selection.Stream(), air, selection.Heats());
    const int geometry = request.Int(in::Geometry);
    const char* names[] = {"P60", "P30", "P40", "P3012"};
    const char* fins[] = {"AL", "CU", "CS", "AP"};
    const QString code =
        Format("%s %dR %dT L%.0f P%.1f %s", names[std::clamp(geometry, 1, 4) - 1], coil.rows, coil.tubesPerRow,
               coil.length * 1000, coil.finPitch * 1000, fins[std::clamp(request.Int(in::FinType), 1, 4) - 1]);
    answer.PutText(out::Message, 72, "OK");
    answer.PutText(out::Code, 80, code.leftJustified(79, ' '));
    answer.PutFloat(out::Price, PriceOf(coil, request.Int(in::FinType)));
    answer.PutShort(out::Rows, coil.rows);
    answer.PutShort(out::Circuits, coil.circuits);
    answer.PutFloat(out::Capacity, air.capacity / 1000);
    answer.PutFloat(out::AirOutlet, out.t);
    answer.PutFloat(out::OutletHumidity, std::min(out.RelHumidity(), 100.0));
    answer.PutFloat(out::SensibleRatio, air.sensibleRatio);
    answer.PutInt(out::FinnedLength, WholePart(RoundDecimals(coil.length * 1000, 0)));
    answer.PutInt(out::FinnedHeight, WholePart(RoundDecimals(coil.Height() * 1000, 0)));
    answer.PutFloat(out::FaceVelocity, request.Float(in::AirFlow) / coil.FaceArea());
    answer.PutFloat(out::AirDrop, air.pressureDrop);
    answer.PutFloat(out::OverallLength, RoundDecimals(coil.length * 1000 + kManifoldRoom, 0));
    answer.PutFloat(out::OverallHeight, RoundDecimals(coil.Height() * 1000 + kFlanges, 0));
    answer.PutFloat(out::Depth, RoundDecimals(coil.Depth() * 1000, 0));
    answer.PutFloat(out::Weight, RoundDecimals(coil.Weight(), 1));
    answer.PutFloat(out::Volume, coil.Volume() * 1000);
    answer.PutFloat(out::Surface, coil.Surface());
    answer.PutFloat(out::Condensate, air.condensate * 3600);
    if (const auto* liquid = std::get_if<LiquidCoilRating>(&rating)) {
        answer.PutFloat(out::FluidFlow, liquid->volumeFlow * 1000);
        answer.PutFloat(out::FluidOut, liquid->liquidOut);
        answer.PutFloat(out::FluidVelocity, liquid->velocity);
        answer.PutFloat(out::FluidDrop, liquid->pressureDrop / 1000);
        const QString size = QString(liquid->connection.inches) + '"';
        answer.PutText(out::InletSize, 8, size);
        answer.PutText(out::OutletSize, 8, size);
        return;
    }
    const auto& gas = std::get<RefrigerantCoilRating>(rating);
    const bool steam = selection.Kind() == kind::Steam;
    answer.PutFloat(out::FluidFlow, gas.massFlow);
    answer.PutFloat(out::FluidOut, selection.Saturation());
    answer.PutFloat(out::FluidVelocity, gas.vapourVelocity);
    answer.PutFloat(out::FluidDrop, gas.pressureDrop / 1000);
    answer.PutText(out::InletSize, 8, steam ? SteelSize(gas.vapourLine) : CopperSize(gas.liquidLine));
    answer.PutText(out::OutletSize, 8, steam ? SteelSize(gas.liquidLine) : CopperSize(gas.vapourLine));
    if (!steam)
        answer.PutShort(out::GasCircuits, std::max(1, WholePart(request.Float(in::GasCircuits))));
}

} // namespace

void Calculate(const std::uint8_t* requestBytes, std::uint8_t* answerBytes)
{
    Request request;
    std::memcpy(request.Bytes(), requestBytes, 200);
    for (const int place : {in::AirFlow, in::AirTemperature, in::FluidIn})
        if (!std::isfinite(request.Float(place)))
            throw std::domain_error("3S: a request without numbers");
    Answer answer;
    try {
        const Selection selection(request);
        Describe(request, selection, selection.Run(), answer);
    } catch (const Refusal& refusal) {
        answer.PutText(out::Message, 72, kErrors[refusal.error - 1]);
    }
    std::memcpy(answerBytes, answer.Bytes(), 380);
}

} // namespace three_s
