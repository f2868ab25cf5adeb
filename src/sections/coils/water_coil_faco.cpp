// The water coil with the maker FACO.

#include "core/config.h"
#include "core/format.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "makers/coils/faco.h"
#include "model/offer/offer.h"
#include "sections/coils/faco_coil.h"
#include "sections/coils/maker_exchange.h"
#include "sections/coils/water_coil_selection.h"

#include <cmath>

namespace {

} // namespace

// Fills the form's lists with what this maker offers and moves a choice that they lack to a
// default. CalcolaFaco sends several of these choices on as numbers, so they have to fit the
// lists.
void WaterCoilSelection::ImpostaListeFaco()
{
    geometries = {{coil_geometry::P3012, "P3012"}, {coil_geometry::G3, "P4016"}};
    if (!IsOneOf(m_coil.TipoBatt, coil_geometry::P3012, coil_geometry::G3))
        m_coil.TipoBatt = coil_geometry::G3;
    constexpr double kPitches[] = {1.6, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0};
    // A cold water coil may not have the pitch 1.6, although the list holds it, and is moved to 2.
    const bool cold = m_coil.Is(SectionType::ColdWaterCoil) && m_coil.PassoAlette == 1.6;
    // The pitch is rounded only for the comparison: 2.04 matches 2.0 and stays 2.04 in the
    // section, while 2.2 matches nothing and becomes 2.
    if (cold || std::ranges::find(kPitches, RoundDecimals(m_coil.PassoAlette, 1)) == std::end(kPitches))
        m_coil.PassoAlette = 2;
    humidityKinds = ListOfTexts({47130, 47160});
    glycols = {{1, TextId{47311}}, {3, TextId{47331}}};
    if (!IsOneOf(m_coil.TipoGlic, 1, 3))
        m_coil.TipoGlic = 1;
    frames = ListOfTexts({48400, 48410, 48420, 48430, 48440});
    if (m_coil.TELAIO > 4)
        m_coil.TELAIO = 0;
    liquidInputs = ListOfTexts({18050, 18090});
    if (m_coil.TipoPortLiq > 1)
        m_coil.TipoPortLiq = 0;
    calculationModes = ListOfTexts({48650, 48660, 48670});
    // A mode outside 0 to 2 gives way to the configured one.
    if (m_coil.MODOCALCOLO > 2 || m_coil.MODOCALCOLO < 0)
        m_coil.MODOCALCOLO = GetConfigInt("MODALITAFACO");
}

bool WaterCoilSelection::CalcolaFaco()
{
    namespace in = faco::in;
    namespace out = faco::out;
    CBatteriaSect& coil = m_coil;
    const auto [length, height] = maker_exchange::SplitCoilSize(coil);
    const CoilMaterial fin = CoilMaterial::FromId(coil.SELALETTA);
    const CoilMaterial tube = CoilMaterial::FromId(coil.SELTUBO);
    const bool glycol = coil.PercGlicole > 0;
    // Starts as zeros, because many places below are filled for only one kind of request and the
    // others have to stay empty.
    CoilExchangeInput input{};
    input[in::Mode] = coil.MODOCALCOLO;
    input[in::SmallTubes] = coil.TipoBatt == coil_geometry::P3012 ? 1 : 0;
    input[in::HasGlycol] = glycol ? 1 : 0;
    input[5] = 1;
    // A separator is sent for cooling only: 41 goes as 2, 42 as 5 and anything else as 0.
    input[in::Separator] = !coil.IsCooling() ? 0 : coil.Separatore == 41 ? 2 : coil.Separatore == 42 ? 5 : 0;
    input[in::FinMaterial] = fin.material;
    input[in::FinPitch] = faco_coil::FinPitchCode(coil.PassoAlette);
    input[in::FinThickness] = faco_coil::FinThicknessCode(fin.Thickness());
    // The kind counts only when there is a share of glycol; plain water sends 0 even though
    // TipoGlic is always set by the lists.
    input[in::Glycol] = !glycol ? 0 : coil.TipoGlic == 1 ? 11 : coil.TipoGlic == 3 ? 19 : 0;
    input[in::Frame] = coil.TELAIO;
    input[15] = 1;
    input[in::ByOverallSize] = coil.DIMFT ? 1 : 0;
    input[in::Thermostat] = coil.TERMOSTATO ? 1 : 0;
    input[in::TubeWall] = faco_coil::TubeWallCode(tube.Thickness());
    input[in::TubeMaterial] = tube.material;
    // The library rates one coil and takes the flow per second: 7200 an hour through two coils
    // goes as 1.00.
    input[in::AirFlow] = RoundDecimals(coil.PORT / coil.NBatt / 3600, 2);
    input[in::AirDensity] = Offer().unit.ATMPRESSSTD / 84134.05;
    if (coil.TipoPotenza == coil_target::Kcal)
        input[in::Capacity] = coil.target / kKcalPerKw / coil.NBatt;
    else if (coil.TipoPotenza == coil_target::Kilowatt)
        input[in::Capacity] = coil.target / coil.NBatt;
    // An air temperature of exactly 0 would look like a place left empty, so 0.01 is sent. The
    // outlet below is treated alike.
    input[in::AirTemperature] = coil.Tgin == 0 ? 0.01 : coil.Tgin;
    // The same field holds either kind of humidity, and TipoUmgin decides which place it goes to.
    input[coil.TipoUmgin == kRelativeHumidity ? in::AirHumidity : in::AirHumidityRatio] = coil.Umgin;
    input[in::Height] = height;
    input[in::Length] = length;
    if (coil.TipoPotenza == coil_target::OutletTemperature)
        input[in::AirOutlet] = coil.target == 0 ? 0.01 : coil.target;
    input[in::LiquidIn] = coil.Tlin;
    // Tlout is a temperature when TipoPortLiq is 0, otherwise an hourly flow for the whole
    // section: 3600 for two coils goes as 0.5 each.
    if (coil.TipoPortLiq == 0)
        input[in::LiquidOut] = coil.Tlout;
    else
        input[in::LiquidFlow] = coil.Tlout / 3600 / coil.NBatt;
    // One field again serves two meanings: the highest drop when TipoCircuiti is 0, otherwise the
    // number of circuits.
    input[coil.TipoCircuiti == 0 ? in::MaxLiquidDrop : in::Circuits] = coil.CIRCUITIDPMAX;
    if (coil.TipoPotenza == coil_target::Rows)
        input[in::Rows] = coil.target;
    input[in::Safety] = coil.safety;
    input[in::GlycolShare] = coil.PercGlicole;
    maker_exchange::LogInput(input);

    COILMULTIRESULT result;
    const int answer = faco::FACOCoils(input, result);
    const QString message = result.Text(out::Failure).trimmed();
    // The answer code alone is not enough: a coil also needs rows of results, no failure text and
    // a weight above 0. The user gets a message here only if the maker gave one.
    if (!(answer >= 0 && answer <= 999 && result.HasCoil() && message.isEmpty() && result.Number(out::Weight) > 0)) {
        if (!message.isEmpty())
            Refuse(message);
        return false;
    }
    maker_exchange::LogResult(result);
    const auto r2 = [&](int place) { return RoundDecimals(result.Number(place), 2); };
    // Used to bring condensate, capacity and liquid flows back to the whole section. Temperatures,
    // velocities and pressure drops are taken as they come.
    const int coils = coil.NBatt; // the library rates one of them
    coil.Collin = result.Text(out::InletConnection);
    coil.Collout = result.Text(out::OutletConnection);
    coil.coilCode = result.Text(out::Code) + " - " + coil.Collin;
    coil.Tgout = r2(out::AirTemperature);
    coil.Umgout = r2(out::AirHumidity);
    coil.RappST = result.Number(out::SensibleRatio);
    coil.Condensa = RoundDecimals(result.Number(out::Condensate) * 3600, 2) * coils;
    coil.Velgas = r2(out::FaceVelocity);
    // A negative drop is stored as 0.
    coil.DpAir = coil.dryDpAir = std::max(r2(out::AirDrop), 0.0);
    coil.shownDpAir = std::max(r2(out::ShownAirDrop), 0.0);
    coil.Potenza = result.Number(out::Capacity) * kKcalPerKw * coils;
    // From a flow per second to one per hour: 0.5 for each of two coils gives 3600.
    coil.PortataLiq = result.Number(out::LiquidFlow) * 3.6 * 1000 * coils;
    coil.TLOUT1 = result.Number(out::LiquidOut);
    coil.Velliq = r2(out::LiquidVelocity);
    // Mode 2 has its liquid drop in a place of its own.
    coil.DpLiq = r2(coil.MODOCALCOLO == 2 ? out::LiquidDropOfMode2 : out::LiquidDrop);
    coil.NCircuiti = WholePart(result.Number(out::Circuits));
    coil.BASEBATT = result.Number(out::FinnedLength);
    coil.ALTBATT = result.Number(out::FinnedHeight); // of one coil already
    coil.COILLENTOT = result.Number(out::OverallLength);
    coil.ALTFUORITUTTO = result.Number(out::OverallHeight);
    coil.Spessore = WholePart(result.Number(out::Depth));
    coil.Ranghi = WholePart(result.Number(out::Rows));
    coil.coilWeight = result.Number(out::Weight);
    coil.liquidVolume = r2(out::Volume) / 1000;
    coil.Superficie = result.Number(out::Surface);
    coil.PORTATALIQKG = r2(out::LiquidMassFlow) * coils;
    coil.coilPrice = CBatteriaSect::kChosenWithoutQuote; // the maker quotes nothing
    const bool small = coil.TipoBatt == coil_geometry::P3012;
    // The spacing is never less than the distance from the first to the last row: 4 rows give 3 ×
    // 26 = 78 with the small tubes and 3 × 30 = 90 with the large.
    coil.manifoldSpacingDepth = std::max(result.Number(out::SpacingInDepth), (coil.Ranghi - 1) * (small ? 26.0 : 30.0));
    // Example with large tubes: a height of 600 and a header of 42 give 600 - (15 + 21) = 564. It
    // reads ALTBATT, so the height must be stored before.
    coil.manifoldSpacingHeight = coil.ALTBATT - ((small ? 8 : 15) + coil.GetDiametroCollettore(false) * 0.5);
    coil.frameThickness = 0;
    // What the overall length leaves after the plate and the fins; both lengths must already hold
    // the new results.
    coil.QUOTAD = coil.QUOTADMAX = coil.COILLENTOT - coil.GetSpalla(3) - coil.BASEBATT;
    // When the size was given as the overall one, the finned size is the maker's to find, and it
    // replaces the section's own, as whole numbers.
    if (coil.DIMFT) {
        coil.ALT = WholePart(coil.ALTBATT);
        coil.BASE = WholePart(coil.BASEBATT);
    }
    coil.UMGIN1 = coil.Umgin;
    // A remark of the maker's on the coil.
    m_warningCode = 0;
    coil.SetMessage({});
    // A note does not reject the coil. It is shown with a warning code, and the method still
    // returns true with the results stored.
    if (const QString note = result.Text(out::Note).trimmed(); !note.isEmpty()) {
        m_warningCode = kRefusedByMaker;
        coil.SetMessage(note);
        UpdateMessage(MessageSource::Text, true);
    }
    return true;
}
