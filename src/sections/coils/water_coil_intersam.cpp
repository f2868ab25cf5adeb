// The water coil with the maker INTERSAM, whose calculators are fed one value at a time in a fixed order.

#include "core/format.h"
#include "core/numbers.h"
#include "makers/coils/intersam.h"
#include "model/offer/offer.h"
#include "physics/gas.h"
#include "sections/coils/coil_humidity.h"
#include "sections/coils/water_coil_selection.h"

#include <cmath>

using namespace intersam;

namespace {

// TipoBatt holds these shared geometry codes, never a position in the list of geometries, so every
// test of the tube size below compares against them.
constexpr int kFiveEighths = coil_geometry::P60;
constexpr int kHalfInch = coil_geometry::P30;
constexpr double kMetresOfWater = 9.8; ///< kPa, and Pa a millimetre

/// Talks to the calculator for the coil's kind.
class Calculator {
public:
    // The library is fixed here from the coil's kind, so one Calculator serves one calculation and
    // must not outlive a change between heating and cooling.
    explicit Calculator(const CBatteriaSect& coil) : m_library(coil.IsHeating() ? Library::Heating : Library::Cooling)
    {
    }

    // The function is looked up for the library in use at each call, which lets the code below
    // name a function once for both kinds of coil.
    template <typename... Args>
    auto operator()(Ordinal function, Args... args) const
    {
        return Call(m_library, function.Of(m_library), args...);
    }
    double Read(Ordinal function) const
    {
        double value = 0;
        Call(m_library, function.Of(m_library), &value);
        return value;
    }
    // What the extra argument selects depends on the function: a unit for the capacity and the
    // water flow, a zero-based index for the row figures.
    double Read(Ordinal function, int which) const
    {
        double value = 0;
        Call(m_library, function.Of(m_library), which, &value);
        return value;
    }

private:
    Library m_library;
};

/// 0 for a pitch that the calculator does not know.
int FinPitchIndex(double pitch)
{
    // The pitch is rounded to one decimal before the exact comparison, so 2.46 matches a table
    // entry of 2.5. The result counts from 1, which leaves 0 free for an unknown pitch.
    for (int index = 0; index < std::ssize(kFinPitches); ++index)
        if (RoundDecimals(pitch, 1) == kFinPitches[index])
            return index + 1;
    return 0;
}

/// m³/h for 1 m/s in one circuit, as the calculator counts its circuit options and as the tubes are.
double FlowPerVelocity(int geometry, bool fromOptions)
{
    // The flow divided by circuits times this figure gives the velocity. SearchCircuits passes
    // litres per second: 0.77 through 4 single 5/8 tubes is 0.77 / (4 * 0.1924), about 1 m/s. A
    // circuit from the calculator's options counts as four tubes, so the same flow and count give
    // a quarter of that velocity.
    const double perTube = geometry == kFiveEighths ? 0.1923621315 : geometry == kHalfInch ? 0.107513406 : 0;
    return fromOptions ? 4 * perTube : perTube;
}

QString ConnectionText(double inches)
{
    static const char* const kTexts[] = {"½", "¾", "1", "1 ¼", "1 ½", "2", "2 ½", "3", "4", "2x4"};
    const int index = inches < 2 ? WholePart(4 * inches) : inches == 2 ? 7 : inches == 2.5 ? 8 : WholePart(inches + 6);
    if (index <= 1 || index > 11)
        return {};
    return QString::fromUtf8(kTexts[index - 2]) + '"';
}

/// The circuits whose water drop the section allows, or 0.
int SearchCircuits(const Calculator& calculator, const CBatteriaSect& coil, int tubesPerRow, double waterFlow)
{
    // Each trial leaves its circuits and velocity set in the calculator. ReadResults later reads
    // the drop and the velocity from that state, so the last trial must be the one that is
    // returned.
    const auto dropOf = [&](int circuits, bool fromOptions) {
        const double area = FlowPerVelocity(coil.TipoBatt, fromOptions);
        calculator(fn::SetCircuits, circuits);
        calculator(fn::SetWaterVelocity, area > 0 ? waterFlow / (circuits * area) : 0.0);
        return calculator.Read(fn::GetWaterDrop) * kMetresOfWater;
    };
    int circuits = 0;
    // The options count from 1 and end at the first call that does not answer 0. The first one
    // with a drop strictly below the limit wins, and it is also the last one set.
    for (int option = 1; calculator(fn::CircuitOption, option, &circuits) == 0; ++option)
        if (coil.CIRCUITIDPMAX > dropOf(circuits, true))
            return circuits;

    // Then by halving the passes, from a quarter of the tubes on.
    const int tubes = tubesPerRow * coil.Ranghi;
    // Fewer circuits mean faster water and a higher drop. With 80 tubes the trials are 20, 13 and
    // 10 circuits; if 10 reaches the limit, the previous divisor gives 80 / 6 = 13, which is set
    // again in the calculator before it is returned. If the first trial already reaches the limit,
    // half of the tubes are taken.
    for (int divisor = 4; (circuits = tubes / divisor) >= 1; divisor += 2) {
        if (dropOf(circuits, false) >= coil.CIRCUITIDPMAX) {
            circuits = tubes / (divisor - 2);
            dropOf(circuits, false);
            return circuits;
        }
    }
    // The count fell below one without the drop reaching the limit; CalcolaIntersam takes 0 as no
    // coil found.
    return 0;
}

/// The outlet's humidity, the sensible share and the water that a cooler takes out of the air: the calculator gives
/// none of them.
void ReadOutletHumidity(CBatteriaSect& coil, double airMassFlow)
{
    constexpr double kBar = 1.013;
    if (coil.IsHeating()) {
        // Heating neither adds nor removes water: the humidity ratio of the inlet is kept and only
        // expressed again as relative humidity at the warmer outlet.
        const double x = CGas::GetHumidityRatio(coil.Tgin, coil.Umgin, kBar, true);
        coil.Umgout = RoundDecimals(CGas::GetRelHumidityFromRatio(coil.Tgout, x, kBar), 1);
        coil.RappST = 1;
        coil.Condensa = 0;
        return;
    }
    // The air leaves with the capacity at the outlet temperature: its enthalpy tells how much water it kept.
    constexpr double kWattsPerKcalPerHour = 1000.0 / kKcalPerKw;
    // Potenza is in kcal/h and must already be set when this runs; CalcolaIntersam reads it before
    // the water is entered.
    const double heat = coil.Potenza * kWattsPerKcalPerHour;
    const double enthalpy = CGas::GetEnthalpyFromRH(coil.Tgin, coil.Umgin, kBar) - SafeDivide(heat, airMassFlow);
    // Capacity and outlet temperature are two separate answers of the calculator, so the humidity
    // that follows from both can fall outside 0 to 100 and is clamped.
    coil.Umgout = RoundDecimals(std::clamp(CGas::GetRelHumidity(enthalpy, coil.Tgout, kBar), 0.0, 100.0), 1);
    const double sensible = airMassFlow * CGas::GetSpecificHeat(coil.Tgin, coil.Umgin, kBar) * (coil.Tgin - coil.Tgout);
    coil.RappST = std::clamp(SafeDivide(sensible, heat), 0.0, 1.0);
    // This comes last because it is handed the whole coil, whose outlet temperature and humidity
    // are complete only now.
    coil.Condensa = CondensateFromAirStates(coil);
}

void ReadResults(const Calculator& calculator, CBatteriaSect& coil, double airMassFlow)
{
    // The outlet temperature must be read before ReadOutletHumidity, which works from it.
    coil.Tgout = calculator.Read(fn::GetAirOutlet);
    ReadOutletHumidity(coil, airMassFlow);
    coil.Superficie = calculator.Read(fn::GetTubeSurface);
    coil.Velliq = calculator.Read(fn::GetWaterVelocity);
    coil.Superficie = calculator.Read(fn::GetSurface);
    // The calculator has one air drop, so the three fields get the same value. It is converted
    // from millimetres of water to Pa: 10 mm become 98 Pa.
    coil.DpAir = coil.shownDpAir = coil.dryDpAir = calculator.Read(fn::GetAirDrop) * kMetresOfWater;
    coil.DpLiq = calculator.Read(fn::GetWaterDrop) * kMetresOfWater;
    for (int k = 0; k < 3; ++k)
        calculator.Read(fn::GetRowCapacity, k);
}

/// The code, the connections and the sizes, which the calculator leaves to its caller.
void FinishCoil(CBatteriaSect& coil, const QString& geometry, double manifoldInches)
{
    // Each row takes 30 of depth: 4 rows give 90 between the first and the last, and a thickness
    // of 30 * 4 + 40 = 160.
    coil.manifoldSpacingDepth = 30.0 * coil.Ranghi - 30;
    coil.manifoldSpacingHeight = coil.ALT - 100;
    coil.Spessore = 30 * coil.Ranghi + 40;
    // The connections must be set before the code, which ends with the inlet's text. A cooler may
    // read: 5/8 AR 4R-10T-1200A-2.5pa 10C 1 ½".
    coil.Collin = coil.Collout = ConnectionText(manifoldInches);
    coil.coilCode = geometry + (coil.IsHeating() ? " AC" : " AR") +
                    Format(" %dR-%dT-%dA-%.1fpa %dC %s", coil.Ranghi, coil.tubesPerRow, coil.BASE, coil.PassoAlette,
                           coil.NCircuiti, coil.Collin);
    coil.ALTBATT = coil.ALT;
    coil.BASEBATT = coil.BASE;
    // Only the larger geometry takes account of the frame, which adds 30 to both the length and
    // QUOTAD.
    const bool framed = IsOneOf(coil.TELAIO, 1, 2);
    if (coil.TipoBatt == kFiveEighths) {
        coil.COILLENTOT = coil.BASE + (framed ? 180 : 150);
        coil.QUOTAD = framed ? 120 : 90;
        coil.ALTFUORITUTTO = coil.ALT + 60;
    } else {
        coil.COILLENTOT = coil.BASE + 100;
        coil.ALTFUORITUTTO = coil.ALT + 40;
        coil.QUOTAD = 60;
    }
    // The thicker of the two manifolds lengthens the coil. A framed 5/8 coil with a BASE of 1000
    // and a manifold of 40 has a length of 1000 + 180 + 40 = 1220 and a QUOTAD of 120 + 40 = 160.
    const double manifold = std::max(coil.GetDiametroCollettore(true), coil.GetDiametroCollettore(false));
    if (manifold > 0) {
        coil.COILLENTOT += manifold;
        coil.QUOTAD += manifold;
    }
    coil.QUOTADMAX = coil.QUOTAD;
}

} // namespace

// Besides filling the lists, this forces the coil's own choices into what they offer, since
// CalcolaIntersam takes those choices as they are.
void WaterCoilSelection::ImpostaListeIntersam()
{
    geometries = {{kHalfInch, "1/2"}, {kFiveEighths, "5/8"}};
    if (!IsOneOf(m_coil.TipoBatt, kHalfInch, kFiveEighths))
        m_coil.TipoBatt = kFiveEighths;
    // While an offer is loading the stored pitch is kept; otherwise the coil returns to 2.5.
    if (!Offer().modes.m_bLoading)
        m_coil.PassoAlette = 2.5;
    circuitModes = ListOfTexts({47270});
    requirements = {{coil_target::Kilowatt, TextId{47240}}, {coil_target::OutletTemperature, TextId{47250}}};
    // A coil saved by its capacity keeps it, so that reopening it selects the same coil.
    if (m_coil.TipoPotenza != coil_target::Kilowatt)
        m_coil.TipoPotenza = coil_target::OutletTemperature;
    m_coil.TipoCircuiti = 0;
    humidityKinds = ListOfTexts({47130});
    liquidInputs = ListOfTexts({18050});
    m_coil.TipoUmgin = kRelativeHumidity;
    m_coil.TipoPortLiq = m_coil.PercGlicole = 0;
    // The calculator cools to an outlet state: air that leaves a wet coil is near saturation.
    constexpr double kUsualOutletHumidity = 90;
    // Umgout is an input as well as a result: CalcolaIntersam feeds it in as the wanted outlet
    // state and ReadOutletHumidity later overwrites it. A value that is already valid is left
    // alone.
    if (m_coil.IsCooling() && !(m_coil.Umgout > 0 && m_coil.Umgout <= 100))
        m_coil.Umgout = kUsualOutletHumidity;
}

// The calculator keeps its state between calls, so the steps run in order: duty, water, geometry,
// rows, circuits, then results. False means that no number of circuits was found; by then the
// capacity, the water flow and the rows have already been written to the coil.
bool WaterCoilSelection::CalcolaIntersam()
{
    CBatteriaSect& coil = m_coil;
    const Calculator calculator(coil);
    const bool heating = coil.IsHeating();
    const bool byCapacity = coil.TipoPotenza == coil_target::Kilowatt;
    coil.QUOTADMAX = 0;

    // The duty.
    calculator(fn::Start);
    calculator(fn::Mode, !byCapacity ? mode::ByOutlet : heating ? mode::HeatingByCapacity : mode::CoolingByCapacity);
    if (byCapacity)
        calculator(fn::SetCapacity, coil.target, heating ? unit::kW : unit::kWCooling);
    else
        calculator(fn::SetAirOutlet, coil.target);
    // A wanted humidity of 100 is passed as 99, which keeps the outlet just short of saturation.
    if (!heating && !byCapacity)
        calculator(fn::SetOutletHumidity, std::min(coil.Umgout, 99.0));
    calculator(fn::SetAirFlow, coil.PORT, unit::CubicMetresPerHour);
    calculator(fn::SetAirTemperature, coil.Tgin);
    if (!heating) {
        calculator(fn::SetAirHumidity, coil.Umgin);
        coil.UMGIN1 = coil.Umgin;
    }
    coil.Potenza = calculator.Read(fn::GetCapacity, unit::KcalPerHour);
    calculator.Read(fn::GetSensible, 2);
    if (!byCapacity)
        calculator.Read(fn::GetCapacity, 2);
    else
        coil.Tgout = calculator.Read(fn::GetAirOutlet);

    // The water.
    calculator(fn::SetWaterIn, coil.Tlin);
    calculator(fn::SetWaterOut, coil.Tlout);
    coil.TLOUT1 = coil.Tlout;
    // One figure serves as litres and as kilograms per hour, since a litre of water weighs about a
    // kilogram and ImpostaListeIntersam has set the glycol to 0.
    coil.PortataLiq = coil.PORTATALIQKG = calculator.Read(fn::GetWaterFlow, unit::LitresPerHour);
    const double litresPerSecond = calculator.Read(fn::GetWaterFlow, unit::LitresPerSecond);
    calculator.Read(fn::GetWaterRise);

    // The geometry, and the rows that the fin pitch needs.
    calculator(fn::SetTubeMaterial, 1);
    if (IsOneOf(coil.TipoBatt, kFiveEighths, kHalfInch))
        calculator(fn::SetGeometry, coil.TipoBatt == kFiveEighths ? +geometry::FiveEighths : +geometry::HalfInch);
    const int pitch = FinPitchIndex(coil.PassoAlette);
    if (pitch > 0)
        calculator(fn::SetFinPitch, pitch);
    const double tubePitch = coil.TipoBatt == kFiveEighths ? 60 : 31.75;
    // The height divided by the tube pitch: 600 / 60 gives 10 tubes in a row.
    coil.tubesPerRow = WholePart(Offer().GetAlt1(coil.GetPosition()) / tubePitch);
    calculator(fn::SetTubesPerRow, coil.tubesPerRow);
    calculator(fn::SetFinnedLength, coil.BASE);
    coil.Velgas = calculator.Read(fn::GetFaceVelocity);
    int tubes = 0;
    calculator(fn::GetTubeCount, &tubes);
    calculator.Read(fn::GetFaceArea);
    const double airMassFlow = calculator.Read(fn::GetAirMassFlow);
    // There is one figure for each fin pitch, so the index from FinPitchIndex, less one, picks the
    // right one and must not go beyond 3.
    double rowFigures[3] = {};
    for (int k = 0; k < 3; ++k)
        rowFigures[k] = calculator.Read(fn::GetRowFigure, k);
    calculator.Read(fn::GetAirDensity);
    calculator.Read(fn::GetManifold);
    if (pitch > 0) {
        calculator(fn::SetFinPitch, pitch);
        // A margin of 5 %, then one row more than the whole part: a figure of 3.2 becomes 3.36 and
        // gives 4 rows. With an unknown pitch the coil keeps the rows it had.
        coil.Ranghi = 1 + WholePart(1.05 * rowFigures[pitch - 1]);
    }
    calculator(fn::SetRows, coil.Ranghi);

    const int circuits = SearchCircuits(calculator, coil, coil.tubesPerRow, litresPerSecond);
    if (circuits < 1)
        return false;
    coil.NCircuiti = circuits;
    ReadResults(calculator, coil, airMassFlow);
    const int geometry = geometries.IndexOf(coil.TipoBatt);
    FinishCoil(coil, geometry < 0 ? QString() : geometries[geometry].text, calculator.Read(fn::GetManifold));
    coil.coilPrice = CBatteriaSect::kChosenWithoutQuote; // the maker quotes nothing
    return true;
}
