/*
 * Fills the number arrays that the two coil calculations take, with one set of places for the
 * library and another for the performance table. LibraryInput and TableInput write what designing
 * and rating have in common, from the section and an operating point; their callers add the
 * request or the coil already chosen. The library side only reads the section. The table side also
 * changes it: the number of coils, the frame and, for some heating coils, the target.
 */
#include "sections/coils/builtin_coil.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "sections/coils/coil_height_limit.h"
#include "sections/coils/coil_lists.h"
#include "sections/coils/coil_section.h"

#include <algorithm>

using namespace dbm;

namespace {

int GlycolCode(const CoilData& coil)
{
    return coil.TipoGlic < 2 ? 1 : 2;
}

// Types 0 and 2 give the share by weight, the others by volume. Type 1 is thus code 1 by volume,
// and type 3 code 2 by volume.
bool IsGlycolByVolume(const CoilData& coil)
{
    return coil.TipoGlic != 0 && coil.TipoGlic != 2;
}

// Drops the fraction, then goes down to a multiple of the step: 1237.8 with a step of 10 gives
// 1230.
int CutDownTo(double length, int step)
{
    return WholePart(length) / step * step;
}

/// The element, or the last one for an index outside the table.
template <class T, size_t Count>
const T& EntryOf(const T (&table)[Count], int index)
{
    // A negative index turns into a huge unsigned one, so it gets the last element too.
    return table[std::min(static_cast<size_t>(index), Count - 1)];
}

struct TableTube {
    double wall = 0;
    double kind = 0;
    double factor = 1;
    int frame = 0; ///< The frame that the tube needs; 0 for any.
};
// By place in the tube list.
constexpr TableTube kSmallTubes[] = {{}, {0.4}, {0.6}, {0.35, 1}, {0.4, 1}, {0.6, 1}, {0.4, 1}, {0.75, 1}};
// The values are wall, kind, factor and frame: {1, 2, 3, 1} has wall 1, kind 2 and factor 3, and
// needs frame 1. Places left out keep the defaults above.
constexpr TableTube kLargeTubes[] = {{}, {0.75}, {1}, {1.5, 4, 6}, {1, 2, 3, 1}, {1, 3, 17, 2}, {0.4, 1}, {0.75, 1}};

} // namespace

int DbmFrameCode(int frame)
{
    constexpr int kFrameCodes[] = {11, 16, 25, 15};
    return EntryOf(kFrameCodes, frame);
}

int DbmSeparatorCode(int separator)
{
    // The check has to come before the subtraction, as it keeps the index within the three codes:
    // 41 gives 53, and 43 gives 0.
    return IsBuiltInSeparator(separator) ? std::array{50, 53, 54}[separator - 40] : 0;
}

void PutDbmAirFlow(const CBatteriaSect& coil, Input& input)
{
    constexpr double kSeaLevel = 84134.05 * 1.20433; // Pa: R T of air at 20 °C times its standard density
    const double pressure = coil.Offer().unit.ATMPRESSSTD;
    const double flow = coil.PORT / coil.NBatt;
    // The table takes either the actual flow with its pressure in bar, or the flow brought to sea
    // level and no pressure. At 90000 Pa, a flow of 10000 goes in as about 8882.
    if (GetConfigInt("USAPORTATAEFFETTIVA") == 1) {
        input[table::ActualAirFlow] = flow;
        input[table::Pressure] = pressure / 1e5;
    } else {
        input[table::AirFlow] = flow * pressure / kSeaLevel;
    }
}

CoilOperatingPoint DesignPoint(const CBatteriaSect& coil)
{
    // TipoUmgin counts from 1 and Humidity from 0. The clamp matters because TableInput uses the
    // kind as an offset between places: 0 becomes the first kind, and anything above 3 the third.
    return {coil.Tgin,
            coil.Umgin,
            coil.Tlin,
            coil.Tlout,
            static_cast<LiquidInput>(coil.TipoPortLiq),
            static_cast<Humidity>(std::clamp(coil.TipoUmgin - 1, 0, 2))};
}

Input BuiltInCoil::LibraryInput(const CoilOperatingPoint& point) const
{
    Input input{};
    // The library wants these whatever the coil.
    for (const auto& [place, value] : {std::pair{8, 2.0}, {9, 0.1}, {16, 1}, {37, 1}, {38, 2}, {40, 2}, {41, 4}})
        input[place] = value;

    input[in::HeightSteps] = m_coil.ALT / kHeightStep;
    input[in::FinnedHeight] = m_coil.ALT;
    input[in::FinnedLength] = m_coil.BASE;
    input[in::FinPitch] = m_coil.PassoAlette;
    input[in::Geometry] = m_coil.TipoBatt;
    const CoilMaterial tube = CoilMaterial::FromId(m_coil.SELTUBO);
    const CoilMaterial fin = CoilMaterial::FromId(m_coil.SELALETTA);
    input[in::TubeMaterial] = tube.material;
    input[in::TubeWall] = tube.Thickness();
    input[in::FinMaterial] = fin.material;
    input[in::FinThickness] = fin.Thickness();
    input[in::Separator] = IsBuiltInSeparator(m_coil.Separatore);

    input[in::AirTemperature] = point.airTemperature;
    input[in::AirHumidity] = point.airHumidity;
    input[in::HumidityKind] = static_cast<int>(point.humidityKind);
    input[in::AirFlow] = m_coil.PORT;
    input[in::Pressure] = m_coil.Offer().unit.ATMPRESSSTD;
    input[in::LiquidIn] = point.liquidIn;
    input[in::LiquidOut] = point.liquidOut;
    input[in::LiquidKind] = static_cast<int>(point.liquidKind);
    if (m_coil.PercGlicole != 0) {
        input[in::Glycol] = GlycolCode(m_coil);
        input[in::GlycolShare] = m_coil.PercGlicole;
        input[in::GlycolByVolume] = IsGlycolByVolume(m_coil);
    }

    // Equal temperatures count as heating.
    const bool cooling = point.airTemperature > point.liquidIn;
    input[in::F2] = m_coefficients.F2;
    input[in::F1] = m_coefficients.F1;
    input[in::Coeff5] = m_coefficients.COEFF5;
    // The dry places carry the heating set when the coil heats. The wet set is added only for a
    // design.
    std::ranges::copy(cooling ? m_coefficients.dry : m_coefficients.heating, &input[in::DryCoefficients]);
    return input;
}

Input BuiltInCoil::PreparaDatiDBM() const
{
    Input input = LibraryInput(DesignPoint(m_coil));
    const double request = m_coil.target;
    input[in::Design] = 1;
    input[in::Request] = request;
    // Rows go in as 0, so the other kinds move up by one.
    input[in::RequestKind] = m_coil.TipoPotenza == coil_target::Rows ? 0 : m_coil.TipoPotenza + 1;
    input[in::Circuits] = m_coil.CIRCUITIDPMAX;
    // Tells the library how to read CIRCUITIDPMAX: as a pressure drop limit when it may choose the
    // circuits, else as their number.
    input[in::AutoCircuits] = m_coil.TipoCircuiti == 0;
    std::ranges::copy(m_coefficients.wet, &input[in::WetCoefficients]);

    const double counted = m_coil.Tgin > m_coil.Tlin ? m_coefficients.COEFF1 : m_coefficients.COEFF2;
    // A share of 0.9 asks for a reserve of 10 %. 0 stands for the whole surface, so it must not
    // turn into 100 %.
    input[in::Reserve] = counted == 0 ? 0 : (1 - counted) * 100;
    if (m_coil.TipoPotenza == coil_target::Rows) {
        const double steps = input[in::HeightSteps];
        // Part of a row becomes reserve on the whole rows: 4.5 rows add 0.5 / 4 = 12.5 %.
        input[in::Reserve] += SafeDivide(request - WholePart(request), WholePart(request)) * 100;
        if (m_coefficients.TUBISALTATI > 0)
            input[in::Reserve] += (100 - SafeDivide(request * steps - m_coefficients.TUBISALTATI, request) * steps) / 2;
    }
    return input;
}

Input BuiltInCoil::TableInput(const CoilOperatingPoint& point) const
{
    // The kind of liquid value is the index here, so the order must stay that of LiquidInput. A
    // kind past the end is taken as litres per hour.
    constexpr int kLiquidPlaces[] = {table::LiquidOut, table::KgPerHour, table::KgPerSecond, table::LitresPerSecond,
                                     table::LitresPerHour};
    Input input{};
    input[45] = input[59] = input[60] = 1;
    input[table::Geometry] = m_coil.TipoBatt;
    input[table::FinPitch] = m_coil.PassoAlette;
    input[table::Frame] = DbmFrameCode(m_coil.TELAIO);
    input[table::PriceFactor] = GetConfigValue("MOLTBATTDBM");
    input[table::AirTemperature] = point.airTemperature;
    // The places for the kinds of humidity follow one another, starting at AirHumidity.
    input[table::AirHumidity + static_cast<int>(point.humidityKind)] = point.airHumidity;
    input[table::LiquidIn] = point.liquidIn;
    input[EntryOf(kLiquidPlaces, static_cast<int>(point.liquidKind))] = point.liquidOut;
    if (m_coil.PercGlicole != 0) {
        input[table::Glycol] = GlycolCode(m_coil);
        input[IsGlycolByVolume(m_coil) ? table::GlycolByVolume : table::GlycolByWeight] = m_coil.PercGlicole;
    }
    return input;
}

Input BuiltInCoil::PreparaDatiTabella()
{
    // A heating coil ahead of the fan may not ask for air warmer than the setting. The lowered
    // target stays in the section.
    if (m_coil.TipoPotenza == coil_target::OutletTemperature && m_coil.IsHeating() && m_coil.IsUpstreamOfFan())
        m_coil.target = std::min(m_coil.target, GetConfigValue("MAXTEMPOUT"));

    Input input = TableInput(DesignPoint(m_coil));
    // Indexed by TipoPotenza, so the order matters; a value past the end is taken as rows.
    constexpr int kRequestPlaces[] = {table::KcalPerHour, table::Kilowatts, table::AirOutlet, table::Rows};
    input[EntryOf(kRequestPlaces, m_coil.TipoPotenza)] = m_coil.target;
    input[m_coil.TipoCircuiti != 0 ? table::Circuits : table::MaxLiquidDrop] = m_coil.CIRCUITIDPMAX;
    input[table::Safety] = m_coil.safety;
    std::fill_n(&input[table::Mode], 3, 2);
    input[table::Separator] = DbmSeparatorCode(m_coil.Separatore);
    PutTableTube(input);
    PutTableSize(input);
    // Comes after PutTableSize, which sets the number of coils that the air flow is divided by.
    PutDbmAirFlow(m_coil, input);
    return input;
}

void BuiltInCoil::PutTableTube(Input& input)
{
    // TipoTubo counts from 1; a 0 gives index -1 and so the last tube.
    const TableTube& tube =
        EntryOf(m_coil.TipoBatt == geometry::P3012 ? kSmallTubes : kLargeTubes, m_coil.TipoTubo - 1);
    input[table::TubeWall] = tube.wall;
    input[table::TubeKind] = tube.kind;
    input[table::TubeFactor] = tube.factor;
    // The tube's need overrides the frame chosen in the section.
    if (tube.frame > 0)
        m_coil.TELAIO = tube.frame;
}

void BuiltInCoil::PutTableSize(Input& input)
{
    // Undoes the split of an earlier design, since the two cases with overall sizes return without
    // setting it.
    m_coil.NBatt = 1;
    if (m_coil.DIMFT && m_coil.customOverallSize) {
        input[table::OverallLength] = m_coil.FUORITUTTOL;
        input[table::OverallHeight] = m_coil.FUORITUTTOH;
        return;
    }
    if (m_coil.DIMFT) {
        const COffer& offer = m_coil.Offer();
        const int position = m_coil.GetPosition();
        input[table::OverallLength] =
            CutDownTo(offer.GetBaseEsterna(position) - offer.GetRiduzioneBaseBatteria(&m_coil), 10);
        // An outside height of 1200 less a reduction of 83 leaves 1117, cut down to 1115.
        input[table::OverallHeight] =
            CutDownTo(offer.GetAltEsterna(position) - offer.GetRiduzioneAltBatteria(&m_coil), 5);
        return;
    }

    constexpr int kP40TubePitch = 40;
    const CoilHeightLimit limited = LimitCoilHeight(m_coil.ALT);
    m_coil.NBatt = limited.coils;
    input[table::FinnedLength] = m_coil.BASE;
    // This is the height of one coil after the split. For P40 it has to hold whole tube pitches,
    // so 1010 becomes 1000.
    input[table::FinnedHeight] = CutDownTo(limited.height, m_coil.TipoBatt == geometry::P40 ? kP40TubePitch : 1);
}

Input BuiltInCoil::TableCheckInput(const CoilOperatingPoint& point)
{
    const UnitRow& unit = m_coil.Offer().unit;
    Input input = TableInput(point);
    // One coil's flow, not brought to sea level as PutDbmAirFlow may do; the pressure goes in
    // beside it in bar.
    input[table::AirFlow] = m_coil.PORT / m_coil.NBatt;
    input[table::Pressure] = unit.ATMPRESSSTD / 1e5;
    input[table::Rows] = m_coil.Ranghi;
    input[table::Circuits] = m_coil.NCircuiti;
    input[table::FinnedLength] = m_coil.BASEBATT;
    input[table::FinnedHeight] = m_coil.ALTBATT;
    input[table::Mode] = m_coil.MODOCALCOLO;
    // By machine number, from 1: machine 3 takes 20, and from the fifth on it is 0.
    constexpr double kSafetyBySize[] = {-25, 4, 20, 7, 0};
    input[table::Safety] = EntryOf(kSafetyBySize, unit.IDMacchina - 1);

    // From the fourth on, tubes are taken as steel ones, with their heavy fin.
    const int place = m_coil.TipoTubo - 1;
    constexpr int kFirstSteel = 3;
    constexpr int kLastSteel = 5;
    // A P3012 coil uses the small list for its first three tubes only; from the fourth on it
    // shares the large list.
    const bool small = m_coil.TipoBatt == geometry::P3012 && place < kFirstSteel;
    const TableTube& tube = EntryOf(small ? kSmallTubes : kLargeTubes, std::min(place, kLastSteel));
    input[table::TubeFactor] = tube.factor;
    // Past the sixth tube only the factor goes in, that of the sixth; wall, kind and fin thickness
    // stay 0 and the frame is left alone.
    if (place <= kLastSteel) {
        input[table::TubeWall] = tube.wall;
        input[table::TubeKind] = tube.kind;
        input[table::FinThickness] = place >= kFirstSteel ? 0.2 : 0;
        if (tube.frame > 0)
            m_coil.TELAIO = tube.frame;
    }
    return input;
}
