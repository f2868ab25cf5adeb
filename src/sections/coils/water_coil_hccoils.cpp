// The water coil with the maker HCCOILS.

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "physics/gas.h"
#include "sections/coils/coil_humidity.h"
#include "sections/coils/hccoils_coil.h"
#include "sections/coils/water_coil_selection.h"

using namespace hccoils;

namespace {

/// Of the form's connection-size list, from 1.
constexpr const char* kConnections[] = {"1/2", "3/4", "1", "1¼", "1½", "2", "2½", "3", "4"};
// Sent for an outlet temperature of exactly 0, which could not be told from an empty place in the
// zeroed input.
constexpr double kNotZero = 0.01;

// Writes what the coil has to reach and the limits on its circuits. Only the place that belongs to
// the kind of target is filled, and the calculation code at the end tells the library which kind
// it is.
void PutDuty(const CBatteriaSect& coil, CoilExchangeInput& input)
{
    const bool rows = coil.TipoPotenza == coil_target::Rows;
    switch (coil.TipoPotenza) {
    case coil_target::Kcal: input[in::Capacity] = RoundDecimals(coil.target / kKcalPerKw, 2); break;
    case coil_target::Kilowatt: input[in::Capacity] = coil.target; break;
    case coil_target::OutletTemperature: input[in::AirOutlet] = coil.target == 0 ? kNotZero : coil.target; break;
    case coil_target::Rows:
        input[in::Rows] = coil.target;
        // The sizes count from 1, so a section without a choice sends the first.
        input[in::ConnectionSize] = std::max(coil.COLLDIMENSIONE, 1);
        break;
    default: break;
    }
    constexpr double kRowsDrop = 75; // kPa
    if (coil.TipoCircuiti == 1)
        input[in::Circuits] = coil.CIRCUITIDPMAX;
    else
        input[in::MaxLiquidDrop] = coil.CIRCUITIDPMAX;
    // Has to follow the choice above: for given rows this fixed limit replaces the user's drop,
    // and it is sent even beside a number of circuits.
    if (rows)
        input[in::MaxLiquidDrop] = kRowsDrop;
    // A capacity or an outlet temperature is the same kind of calculation for both seasons; given
    // rows need one code for cooling and another for heating.
    input[in::Calculation] = !rows              ? calculation::Duty
                             : coil.IsCooling() ? calculation::CoolingRows
                                                : calculation::HeatingRows;
}

// Writes the size, and for cooling also the separator and the humidity. Heating and cooling have
// separate places for the size, and each is filled only when DIMFT asks for the overall size.
void PutAir(const CBatteriaSect& coil, CoilExchangeInput& input)
{
    const bool overall = coil.DIMFT != 0;
    const COffer& offer = coil.Offer();
    // Rounded down to a step of 10, so the coil never exceeds the space: 1234 less a reduction of
    // 60 is 1174 and goes as 1170. The height below uses a step of 5, so 578 goes as 575.
    const double length =
        10 * std::floor((offer.GetBaseEsterna(coil.GetPosition()) - offer.GetRiduzioneBaseBatteria(&coil)) / 10);
    const double height =
        5 * std::floor((offer.GetAltEsterna(coil.GetPosition()) - offer.GetRiduzioneAltBatteria(&coil)) / 5);
    if (!coil.IsCooling()) {
        if (overall) {
            input[in::HeatingSizeGiven] = 1;
            input[in::HeatingHeight] = height;
            input[in::HeatingLength] = length;
        }
        // Heating ends here; the places for separator and humidity stay 0.
        return;
    }
    // No separator goes as 1 and kind 40 as 3; any other kind sends 0.
    input[in::Separator] = coil.Separatore == 0 ? 1 : coil.Separatore == 40 ? 3 : 0;
    const bool relative = coil.TipoUmgin == kRelativeHumidity;
    input[in::HumidityKind] = relative ? 1 : 2;
    input[relative ? in::RelativeHumidity : in::HumidityRatio] = coil.Umgin;
    if (overall) {
        input[in::CoolingSizeGiven] = 1;
        input[in::CoolingHeight] = height;
        input[in::CoolingLength] = length;
    }
}

} // namespace

// Fills the form's lists for this maker and replaces choices that they lack. The geometry has to
// be settled first, because the list of fin pitches depends on it.
void WaterCoilSelection::ImpostaListeHcCoils()
{
    geometries = {{coil_geometry::P3012, "1/2inch"}, {coil_geometry::G3, "5/8inch"}};
    if (!IsOneOf(m_coil.TipoBatt, coil_geometry::P3012, coil_geometry::G3))
        m_coil.TipoBatt = coil_geometry::G3;
    // Pitches in fins per inch.
    const std::vector<int> pitches = hccoils_coil::FinsPerInch(m_coil.TipoBatt);
    // The list holds whole fins per inch, so a pitch such as 2.1 left from a maker that counts in
    // millimetres is not found and becomes the first of the list.
    if (std::ranges::find(pitches, m_coil.PassoAlette) == pitches.end())
        m_coil.PassoAlette = pitches.front();
    humidityKinds = ListOfTexts({47130, 47160});
    glycols = {{1, TextId{47311}}, {3, TextId{47331}}};
    if (!IsOneOf(m_coil.TipoGlic, 1, 3))
        m_coil.TipoGlic = 1;
    frames = ListOfTexts({49130, 49140, 49150});
    if (m_coil.TELAIO > 2)
        m_coil.TELAIO = 0;
    liquidInputs = ListOfTexts({18050, 18090});
    if (m_coil.TipoPortLiq > 1)
        m_coil.TipoPortLiq = 0;
    connectionSizes = ListOfTexts({});
    for (const char* size : {"1/2 in", "3/4 in", "1 in", "1 in 1/4", "1 in 1/2", "2 in", "2 in 1/2", "3 in", "4 in"})
        connectionSizes.Add(connectionSizes.Count(), size);
    // While an offer is loading, its stored mode is kept; otherwise the configured one is taken.
    if (!Offer().modes.m_bLoading)
        m_coil.MODOCALCOLO = GetConfigInt("MODALITAFACO");
}

bool WaterCoilSelection::CalcolaHCCoils()
{
    namespace coil = hccoils_coil;
    // Starts as zeros, so that a place not filled below reads as not given.
    CoilExchangeInput input{};
    coil::PutSizeAndAir(m_coil, input);
    input[in::Kind] = m_coil.IsCooling() ? kind::Cooling : kind::Heating;
    constexpr int kThickTube = 360; // µm
    // The wall decides the class, with the limit itself in the upper one: 350 µm gives 1, 360 and
    // 400 give 2.
    input[in::TubeClass] = CoilMaterial::FromId(m_coil.SELTUBO).microns >= kThickTube ? 2 : 1;
    input[3] = 2;
    PutDuty(m_coil, input);
    input[in::FinPitch] = m_coil.PassoAlette;
    const bool glycol = m_coil.PercGlicole > 0;
    // TipoGlic always holds a kind after the lists are set, so the share decides whether there is
    // glycol at all.
    input[in::Liquid] = !glycol                ? liquid::Water
                        : m_coil.TipoGlic == 1 ? liquid::EthyleneGlycol
                        : m_coil.TipoGlic == 3 ? liquid::PropyleneGlycol
                                               : liquid::Water;
    input[in::FinMaterial] = CoilMaterial::FromId(m_coil.SELALETTA).material;
    input[in::GlycolShare] = m_coil.PercGlicole;
    // The form counts the frames from 0, the library from 1.
    input[in::Frame] = m_coil.TELAIO + 1;
    input[in::LiquidIn] = m_coil.Tlin;
    input[15] = 5;
    // A flow is hourly in the section and per second in the library: 1800 goes as 0.5.
    if (m_coil.TipoPortLiq == 0)
        input[in::LiquidOut] = m_coil.Tlout;
    else
        input[in::LiquidFlow] = m_coil.Tlout / 3600;
    input[17] = input[19] = input[29] = 1;
    input[32] = 2;
    input[in::Hand] = Offer().unit.latoattacchi == 1 ? 0 : 1;
    PutAir(m_coil, input);

    COILMULTIRESULT result;
    QString refusal;
    // Cleared before the call, because CalculateWithMaker reads the code after a false return to
    // tell a refusal with a text from a plain lack of a coil.
    m_warningCode = 0;
    m_coil.SetMessage({});
    if (!coil::Call(input, result, refusal, false)) {
        if (!refusal.isEmpty()) {
            m_warningCode = kRefusedByMaker;
            m_coil.SetMessage(refusal);
            UpdateMessage(MessageSource::Text, true);
        }
        return false;
    }
    // Comes before the rest: the lines below read the connection, the outlet temperature and the
    // rows back from the section.
    coil::Store(result, m_coil);
    const auto r2 = [&](int place) { return RoundDecimals(result.Number(place), 2); };
    m_coil.PortataLiq = m_coil.PORTATALIQKG = RoundDecimals(result.Number(out::LiquidFlow) * 3600, 2); // dm³/s to l/h
    m_coil.Velliq = r2(out::LiquidVelocity);
    m_coil.TLOUT1 = r2(out::LiquidOut);
    m_coil.DpLiq = result.Number(out::LiquidDrop);
    m_coil.COLLDIMENSIONE = coil::ConnectionIndex(m_coil.Collin, kConnections, 1);
    if (m_coil.IsCooling()) {
        m_coil.Umgout = r2(out::FluidDrop);
        m_coil.UMGIN1 = m_coil.Umgin;
        m_coil.RappST = result.Number(out::SensibleRatio);
        m_coil.Condensa = CondensateFromAirStates(m_coil);
    } else {
        // The same water, warmer.
        constexpr double kBar = 1.013;
        // Heating adds no water, so the inlet's humidity ratio also holds at the outlet and only
        // the relative humidity falls: air at 20 °C and 50 % leaves at 35 °C with about 21 %.
        const double x = CGas::GetHumidityRatio(m_coil.Tgin, m_coil.Umgin, kBar, true);
        m_coil.Umgout = RoundDecimals(CGas::GetRelHumidityFromRatio(m_coil.Tgout, x, kBar), 1);
        // Without condensate all the heat goes into the temperature.
        m_coil.RappST = 1;
        m_coil.Condensa = 0;
    }
    const bool small = m_coil.TipoBatt == coil_geometry::P3012;
    // The larger of the header and the distance between the outer rows: 3 rows of small tubes span
    // 52, so a header of 60 decides.
    m_coil.manifoldSpacingDepth =
        std::max(m_coil.GetDiametroCollettore(true), (m_coil.Ranghi - 1) * (small ? 26.0 : 30.0));
    m_coil.manifoldSpacingHeight = m_coil.ALT - ((small ? 13 : 15) + m_coil.GetDiametroCollettore(false) * 0.5);
    // The maker has chosen the finned size within the overall one, and the section takes it over.
    // This stays last, since the spacing above is worked out from the height before the change.
    if (m_coil.DIMFT) {
        m_coil.ALT = WholePart(m_coil.ALTBATT);
        m_coil.BASE = WholePart(m_coil.BASEBATT);
    }
    return true;
}
