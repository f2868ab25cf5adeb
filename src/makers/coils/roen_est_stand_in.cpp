// Answers for the library of the maker ROEN EST from the finned-coil model: its S22-10 and S30.12 coils, up to ten
// rows, for water, glycol and the common refrigerants; its price list stops at coils 2.5 m long.

#include "core/format.h"
#include "core/numbers.h"
#include "makers/coils/roen_est.h"
#include "makers/coils/stand_in_rating.h"
#include "physics/refrigerant_coil.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace roen_est {
namespace {

using namespace physics;

constexpr int kMaxRows = 12;
constexpr double kLongestPriced = 2.5;     // m
constexpr double kUsualLiquidDrop = 30000; // Pa
constexpr double kCapacityLimit = 500e3;   // W, above which the library warns
constexpr TubePattern kPattern35x30{0.035, 0.03031, 0.0127};

enum Error { NoCoil = 1, NoRequest = 2, Dimensions = 3, FluidTemperatures = 4, UnknownFluid = 5 };

struct Quote {
    FinnedCoil coil;
    int fins = 1;
    int geometry = 2;
};
std::map<std::string, Quote> quoted; // by code: the coils that the library has described

/// The inputs that matter, read from the argument list.
struct Case {
    int kind, geometry, tubes, pitch, fins, fluid;
    double glycolShare;
    int circuitMode;
    double maxLiquidDrop, airFlow, airIn, humidityIn, airOut, liquidIn, liquidOut, superheated, subcooled, evaporating,
        liquidFlow, condensing, capacity, length, height, rows, circuits;

    bool Refrigerant() const { return kind == kind::DirectExpansion; }
    bool Heats() const { return kind == kind::Heating; }
};

using coil_makers::AirOf;
using coil_makers::CoilOf;
using coil_makers::CopperSize;
using coil_makers::Rating;

const char* RefrigerantName(int code)
{
    switch (code) {
    case fluid::R22: return "R22";
    case fluid::R134a: return "R134a";
    case fluid::R404A: return "R404A";
    case fluid::R407C: return "R407C";
    case fluid::R410A: return "R410A";
    case fluid::R507A: return "R507A";
    default: return nullptr;
    }
}

class Selection {
public:
    explicit Selection(const Case& c);
    /// The coil that meets the request, or the error.
    std::variant<Rating, Error> Run() const;

private:
    FinnedCoil BaseCoil() const;
    std::optional<Rating> Rate(FinnedCoil coil) const;
    bool Meets(const Rating& rating) const;

    const Case& m_case;
    AirStream m_stream;
    LiquidSupply m_liquid;
    RefrigerantSupply m_refrigerant;
};

Selection::Selection(const Case& c)
    : m_case(c), m_stream(AirStream::FromStandardVolume(
                     Air::FromRelHumidity(c.airIn, std::clamp(c.humidityIn * 100, 0.0, 100.0)), c.airFlow))
{
    if (c.Refrigerant()) {
        m_refrigerant = {.fluid = nullptr,
                         .evaporating = c.evaporating,
                         .condensing = c.condensing,
                         .superheat = std::max(c.superheated + c.evaporating, 0.0),
                         .subcooling = std::max(c.condensing - c.subcooled, 0.0)};
        if (const char* name = RefrigerantName(c.fluid))
            m_refrigerant.fluid = FindRefrigerant(name);
        return;
    }
    const Glycol glycol = c.fluid == fluid::PropyleneGlycol ? Glycol::Propylene : Glycol::Ethylene;
    m_liquid.liquid = c.fluid == fluid::Water ? Liquid{} : Liquid::ByVolume(glycol, c.glycolShare / 100);
    m_liquid.inlet = c.liquidIn;
    m_liquid.outlet = c.liquidOut;
    if (c.liquidOut == 0 && c.liquidFlow > 0)
        m_liquid.massFlow = c.liquidFlow / 3600;
}

FinnedCoil Selection::BaseCoil() const
{
    constexpr double kWalls[] = {0.30e-3, 0.35e-3, 0.50e-3}; // numbered from 2
    FinnedCoil coil{.pattern = m_case.geometry == 3 ? kPattern35x30 : kPattern25x22, .length = m_case.length / 1000};
    coil.tubesPerRow = WholePart(m_case.height / 1000 / coil.pattern.tubePitch + 1e-6);
    coil.tubeWall = kWalls[std::clamp(m_case.tubes, 2, 4) - 2];
    coil.fin = m_case.fins == 4 ? kCopper : kAluminium;
    coil.finThickness = 0.10e-3;
    const double pitch = kFinPitches[std::clamp(m_case.pitch, 1, 16) - 1];
    coil.finPitch = (pitch > 0 ? pitch : 2.5) / 1000;
    return coil;
}

std::optional<Rating> Selection::Rate(FinnedCoil coil) const
{
    const bool given = m_case.circuitMode == circuits::Given && m_case.circuits > 0;
    coil.circuits = std::clamp(WholePart(m_case.circuits), 1, coil.tubesPerRow * coil.rows);
    if (m_case.Refrigerant()) {
        const auto rating =
            given ? RateCoil(coil, m_stream, m_refrigerant) : SelectCircuits(coil, m_stream, m_refrigerant);
        return rating ? std::optional<Rating>(*rating) : std::nullopt;
    }
    const double limit = m_case.maxLiquidDrop > 0 ? m_case.maxLiquidDrop : kUsualLiquidDrop;
    const auto rating = given ? RateCoil(coil, m_stream, m_liquid) : SelectCircuits(coil, m_stream, m_liquid, limit);
    if (!rating || rating->liquidOut < m_liquid.liquid.FreezingPoint())
        return std::nullopt;
    return Rating(*rating);
}

bool Selection::Meets(const Rating& rating) const
{
    const CoilDuty duty = m_case.capacity > 0 ? CoilDuty{CoilDuty::Kind::Capacity, m_case.capacity}
                                              : CoilDuty{CoilDuty::Kind::AirOutlet, m_case.airOut};
    return duty.IsMetBy(AirOf(rating), m_case.Heats());
}

std::variant<Rating, Error> Selection::Run() const
{
    if (m_case.Refrigerant() ? !m_refrigerant.fluid : m_case.liquidOut == 0 && m_case.liquidFlow <= 0)
        return m_case.Refrigerant() ? UnknownFluid : FluidTemperatures;
    const double fluid = m_case.Refrigerant() ? m_case.evaporating : m_case.liquidIn;
    if ((fluid > m_case.airIn) != m_case.Heats())
        return FluidTemperatures;
    FinnedCoil coil = BaseCoil();
    if (!(coil.length >= 0.2 && coil.tubesPerRow >= 2 && m_case.airFlow > 0))
        return Dimensions;
    if (m_case.rows > 0) {
        coil.rows = std::min(WholePart(m_case.rows), kMaxRows);
        const std::optional<Rating> rating = Rate(coil);
        return rating ? std::variant<Rating, Error>(*rating) : NoCoil;
    }
    if (!(m_case.capacity > 0 || m_case.airOut != 0))
        return NoRequest;
    for (coil.rows = 1; coil.rows <= kMaxRows; ++coil.rows) {
        const std::optional<Rating> rating = Rate(coil);
        if (rating && Meets(*rating))
            return *rating;
    }
    return NoCoil;
}

QString CodeOf(const Case& c, const Rating& rating)
{
    const FinnedCoil& coil = CoilOf(rating);
    const QString connection = std::holds_alternative<LiquidCoilRating>(rating)
                                   ? QString(std::get<LiquidCoilRating>(rating).connection.inches) + '"'
                                   : CopperSize(std::get<RefrigerantCoilRating>(rating).vapourLine);
    const char* fins = c.fins == 4 ? "CU" : c.fins == 2 ? "AP" : "AL";
    return Format("%s %dR %dT %.0fx%.0f P%.1f %dC.R %s%s", c.geometry == 3 ? "S30.12" : "S22-10", coil.rows,
                  coil.tubesPerRow, coil.length * 1000, coil.Height() * 1000, coil.finPitch * 1000, coil.circuits,
                  connection, fins);
}

void Describe(const Case& c, const Rating& rating, const AirStream& stream, double* const* out)
{
    const CoilAirSide& air = AirOf(rating);
    const FinnedCoil& coil = CoilOf(rating);
    enum Place {
        Flow,
        Velocity,
        AirIn,
        HumidityIn,
        AirOut,
        HumidityOut,
        AirDrop,
        SensibleRatio,
        Condensate,
        LiquidIn,
        LiquidOut,
        LiquidVolumeFlow,
        LiquidVelocity,
        LiquidDrop,
        Capacity,
        MaxCapacity,
        Length,
        Height,
        Rows,
        Circuits,
        FinSurface,
        TubeSurface,
        Volume,
        Weight,
        Atmosphere,
        HeaderDrop,
        AirMass,
        LiquidMass,
        WaterIn,
        WaterOut,
        Quality,
        Places
    };
    double values[Places] = {};
    values[Flow] = c.airFlow;
    values[Velocity] = c.airFlow / coil.FaceArea();
    values[AirIn] = c.airIn;
    values[HumidityIn] = c.humidityIn;
    const Air leaving = coil_makers::BalancedOutlet(stream, air, c.Heats());
    values[AirOut] = leaving.t;
    values[HumidityOut] = std::min(leaving.RelHumidity(), 100.0) / 100;
    values[WaterOut] = leaving.x;
    values[AirDrop] = air.pressureDrop;
    values[SensibleRatio] = air.sensibleRatio;
    values[Condensate] = air.condensate;
    values[Capacity] = values[MaxCapacity] = air.capacity;
    values[Length] = coil.length;
    values[Height] = coil.Height();
    values[Rows] = coil.rows;
    values[Circuits] = coil.circuits;
    values[FinSurface] = coil.FinSurface();
    values[TubeSurface] = coil.Surface() - coil.FinSurface();
    values[Volume] = coil.Volume();
    values[Weight] = RoundDecimals(coil.Weight(), 1);
    values[Atmosphere] = stream.air.pressure;
    values[AirMass] = stream.massFlow;
    values[WaterIn] = stream.air.x;
    if (const auto* liquid = std::get_if<LiquidCoilRating>(&rating)) {
        values[LiquidIn] = c.liquidIn;
        values[LiquidOut] = liquid->liquidOut;
        values[LiquidVolumeFlow] = liquid->volumeFlow;
        values[LiquidVelocity] = liquid->velocity;
        values[LiquidDrop] = liquid->pressureDrop;
        values[LiquidMass] = liquid->massFlow;
    } else {
        const auto& gas = std::get<RefrigerantCoilRating>(rating);
        values[LiquidIn] = values[LiquidOut] = c.evaporating;
        values[LiquidVelocity] = gas.vapourVelocity;
        values[LiquidDrop] = gas.pressureDrop;
        values[LiquidMass] = gas.massFlow;
        values[Quality] = 1;
    }
    for (int place = 0; place < Places; ++place)
        *out[place] = values[place];
}

/// Euros, from what the coil is made of and the work of its tubes and circuits.
double PriceOf(const Quote& quote)
{
    constexpr double kSetUp = 180;
    constexpr double kPerTube = 2.6;
    constexpr double kPerCircuit = 3.5;
    constexpr double kCopperPerKg = 11;
    const double finPerKg = quote.fins == 4 ? 14 : quote.fins == 2 ? 9 : 7;
    const FinnedCoil& coil = quote.coil;
    return RoundDecimals(kSetUp + kPerTube * coil.rows * coil.tubesPerRow + kPerCircuit * coil.circuits +
                             kCopperPerKg * coil.TubeWeight() + finPerKg * coil.FinWeight() + 6 * coil.FrameWeight(),
                         0);
}

void CopyText(const QString& text, char** to)
{
    if (!to || !*to)
        return;
    const QByteArray bytes = text.toLocal8Bit().left(kTextSize - 1);
    std::memcpy(*to, bytes.constData(), static_cast<size_t>(bytes.size()) + 1);
}

} // namespace

int DLLv5(int HCEC, int GEOMETRIA__RE, int TUBI__RE, int PASSO__RE, double, int ALETTE__RE, int, int FLUIDO__RE,
          double FLUIDO_bis__RE, int, int, int CIRCUITI__RE, int, double MAX_dp1_UNO__RE, double, double, double,
          double PORTATA2, double, double T2IN, double UMIDITA2IN, double T2OUT, double T1IN, double T1OU, double TSURR,
          double TSOTT, double TEVAP, double PORTATA1, double TCOND, double POTENZA, double LUNGHEZZA, double SALTEZZA1,
          double RANGHI, double CIRCUITI, int, double, double* _PORTATA2, double* _VELOCITA2, double* _T2IN,
          double* _UMIDITA2IN, double* _T2OUT, double* _UMIDITA2OUT, double* _CADUTA_PRESS2, double* _SHF,
          double* _CONT_H2O, double* _T1IN, double* _T1OUT, double*, double*, double*, double* _PORTATA1,
          double* _VELOCITA1, double* _CADUTA_PRESS1, double* _RESA_NOM, double* _RESA_MAX, double* _LUNGHEZZA,
          double* _ALTEZZA, double* _RANGHI, double* _CIRCUITI, double* _SUPERFICIE1, double* _SUPERFICIE2,
          double* _VOLUME, double* _PESO, double* _PRESSIONE_ATM, double* _CADUTA_PRESS1_COL, double* _PORTATA2_kg_s,
          double* _PORTATA1_kg_s, double* _CONT_H2O_IN, double* _CONT_H2O_OUT, double* _TITOLO1, char** code, char**,
          double* PRESSIONE1_Tec, const char*, double, char*, double, double, double, double, int, int, double*,
          int* warning, double*, double*, double*, double*, int)
{
    const Case c{HCEC,         GEOMETRIA__RE,   TUBI__RE, PASSO__RE, ALETTE__RE, FLUIDO__RE, FLUIDO_bis__RE,
                 CIRCUITI__RE, MAX_dp1_UNO__RE, PORTATA2, T2IN,      UMIDITA2IN, T2OUT,      T1IN,
                 T1OU,         TSURR,           TSOTT,    TEVAP,     PORTATA1,   TCOND,      POTENZA,
                 LUNGHEZZA,    SALTEZZA1,       RANGHI,   CIRCUITI};
    const Selection selection(c);
    const std::variant<Rating, Error> outcome = selection.Run();
    if (const Error* error = std::get_if<Error>(&outcome))
        return *error;

    const Rating& rating = std::get<Rating>(outcome);
    double* const outputs[] = {_PORTATA2,      _VELOCITA2,
                               _T2IN,          _UMIDITA2IN,
                               _T2OUT,         _UMIDITA2OUT,
                               _CADUTA_PRESS2, _SHF,
                               _CONT_H2O,      _T1IN,
                               _T1OUT,         _PORTATA1,
                               _VELOCITA1,     _CADUTA_PRESS1,
                               _RESA_NOM,      _RESA_MAX,
                               _LUNGHEZZA,     _ALTEZZA,
                               _RANGHI,        _CIRCUITI,
                               _SUPERFICIE1,   _SUPERFICIE2,
                               _VOLUME,        _PESO,
                               _PRESSIONE_ATM, _CADUTA_PRESS1_COL,
                               _PORTATA2_kg_s, _PORTATA1_kg_s,
                               _CONT_H2O_IN,   _CONT_H2O_OUT,
                               _TITOLO1};
    const AirStream stream =
        AirStream::FromStandardVolume(Air::FromRelHumidity(T2IN, std::clamp(UMIDITA2IN * 100, 0.0, 100.0)), PORTATA2);
    Describe(c, rating, stream, outputs);
    if (c.Refrigerant()) {
        const Refrigerant* fluid = FindRefrigerant(RefrigerantName(FLUIDO__RE));
        *PRESSIONE1_Tec = fluid->DewPressure(TEVAP);
    }
    *warning = AirOf(rating).capacity > kCapacityLimit ? 1 : 0;

    const QString text = CodeOf(c, rating);
    quoted[text.toStdString()] = {CoilOf(rating), ALETTE__RE, GEOMETRIA__RE};
    CopyText(text, code);
    return 0;
}

double Price(int, const char* code, int, const char*, int, int, int, const char*, char** description, double* net)
{
    const auto found = code ? quoted.find(code) : quoted.end();
    if (found == quoted.end() || found->second.coil.length > kLongestPriced)
        return kNoPrice;
    if (found->second.fins == 4 && found->second.geometry == 2) {
        CopyText("The ALMG150 frame is not made for copper fins on S22-10 coils", description);
        return -5;
    }
    const double price = PriceOf(found->second);
    *net = price;
    return price;
}

} // namespace roen_est
