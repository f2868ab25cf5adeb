// The water coil with the maker HIDRIA.

#include "core/config.h"
#include "core/format.h"
#include "core/log.h"
#include "core/numbers.h"
#include "makers/coils/hidria.h"
#include "model/offer/offer.h"
#include "sections/coils/hidria_coil.h"
#include "sections/coils/maker_exchange.h"
#include "sections/coils/water_coil_selection.h"

#include <cmath>

namespace {

// The gas constant of air, 287 J/(kg K), times 293.15 K. A pressure of 101325 Pa divided by it
// gives about 1.204 kg/m³.
constexpr double kPascalsPerDensity = 84134.05; // of air at 20 °C

} // namespace

// Fills the form's lists for this maker and moves choices beyond their ends to a default, so that
// CalcolaHidria can send the frame as it stands.
void WaterCoilSelection::ImpostaListeHidria()
{
    geometries = {{coil_geometry::P3012, "12I"}, {coil_geometry::P60, "16I"}};
    if (!IsOneOf(m_coil.TipoBatt, coil_geometry::P3012, coil_geometry::P60))
        m_coil.TipoBatt = coil_geometry::P60;
    glycols = {{0, TextId{47300}}, {2, TextId{47320}}};
    if (m_coil.TipoGlic > 2)
        m_coil.TipoGlic = 0;
    frames = ListOfTexts({48080, 48090, 48100, 48110});
    if (m_coil.TELAIO > 3)
        m_coil.TELAIO = 0;
    liquidInputs = ListOfTexts({18050, 18090});
    if (m_coil.TipoPortLiq > 1)
        m_coil.TipoPortLiq = 0;
}

bool WaterCoilSelection::CalcolaHidria()
{
    namespace in = hidria::in;
    namespace out = hidria::out;
    CBatteriaSect& coil = m_coil;
    // The library rates a single coil. What is sent for flows and capacity is therefore divided by
    // the number of coils, and what comes back is multiplied by it.
    const auto [length, height] = maker_exchange::SplitCoilSize(coil);
    const CoilMaterial fin = CoilMaterial::FromId(coil.SELALETTA);
    const CoilMaterial tube = CoilMaterial::FromId(coil.SELTUBO);
    // Reduces the kinds of target to the library's three: 0 for rows, 1 for an outlet temperature,
    // 2 for a capacity. An unknown kind goes as 1. The code also decides below which single place
    // receives the target.
    const int target = coil.TipoPotenza == coil_target::Rows                                 ? 0
                       : coil.TipoPotenza == coil_target::OutletTemperature                  ? 1
                       : IsOneOf(coil.TipoPotenza, coil_target::Kcal, coil_target::Kilowatt) ? 2
                                                                                             : 1;
    // Zeroed, because the places for targets, circuits and liquid that do not apply are skipped
    // below.
    CoilExchangeInput input{};
    input[in::HotWater] = input[in::Heating] = coil.Is(SectionType::HotWaterCoil) ? 1 : 0;
    input[in::LargeTubes] = coil.TipoBatt == coil_geometry::P60 ? 1 : 0;
    input[in::Target] = target;
    input[4] = 1;
    input[in::FinThickness] = RoundDecimals(fin.Thickness(), 2);
    input[in::FinMaterial] = fin.material;
    input[in::FinPitch] = coil.PassoAlette;
    input[in::TubeWall] = RoundDecimals(tube.Thickness(), 2);
    input[in::TubeMaterial] = tube.material;
    input[in::Frame] = coil.TELAIO;
    input[in::Height] = height;
    input[in::Length] = length;
    if (target == 0)
        input[in::Rows] = coil.target;
    // CIRCUITIDPMAX is the number of circuits here and the highest pressure drop further down,
    // where TipoCircuiti is 0; only one of the two places is filled.
    if (coil.TipoCircuiti == 1)
        input[in::Circuits] = coil.CIRCUITIDPMAX;
    input[in::Altitude] = Offer().unit.ALTITUDINE;
    input[in::AirDensity] = Offer().unit.ATMPRESSSTD / kPascalsPerDensity;
    // Unlike the FACO library, this one takes the hourly flow: 7200 through two coils goes as
    // 3600.
    input[in::AirFlow] = coil.PORT / coil.NBatt;
    input[in::AirTemperature] = coil.Tgin;
    input[in::AirHumidity] = coil.Umgin;
    if (target == 1)
        input[in::AirOutlet] = coil.target;
    // A capacity in kilowatts goes as it is, one in kilocalories is converted first; either is the
    // share of one coil.
    if (target == 2)
        input[in::Capacity] =
            (coil.TipoPotenza == coil_target::Kcal ? RoundDecimals(coil.target / kKcalPerKw, 2) : coil.target) /
            coil.NBatt;
    input[in::LiquidIn] = coil.Tlin;
    // As a flow, Tlout is in litres per hour for all coils and goes in thousands: 3600 for two
    // coils is sent as 1.8.
    if (coil.TipoPortLiq == 0)
        input[in::LiquidOut] = coil.Tlout;
    else
        input[in::LiquidFlow] = coil.Tlout / 1000 / coil.NBatt;
    if (coil.TipoCircuiti == 0)
        input[in::MaxLiquidDrop] = coil.CIRCUITIDPMAX;
    input[in::GlycolShare] = coil.PercGlicole;
    // Without glycol the place stays 0. With it, TipoGlic 0 goes as 1 and 2 stays 2.
    if (coil.PercGlicole > 0)
        input[in::Glycol] = coil.TipoGlic == 0 ? 1 : coil.TipoGlic == 2 ? 2 : 0;
    input[in::ByOverallSize] = coil.DIMFT ? 1 : 0;
    maker_exchange::LogInput(input);

    COILMULTIRESULT result;
    // On a failure the section keeps its rows at 0, as CalculateWithMaker set them, and no text is
    // given here.
    if (hidria::HidriaCoils(input, result) < 0 || !result.HasCoil())
        return false;
    maker_exchange::LogResult(result);
    const auto r2 = [&](int place) { return RoundDecimals(result.Number(place), 2); };
    const int coils = coil.NBatt; // the library rates one of them
    // The sizes come as numbers and are kept as text without decimals, so 42.4 becomes "42".
    coil.Collin = Format("%.0f", result.Number(out::InletSize));
    coil.Collout = Format("%.0f", result.Number(out::OutletSize));
    coil.coilCode = result.Text(out::Code) + " - " + coil.Collin;
    coil.liquidVolume = r2(out::Volume) / 1000;
    coil.Condensa = r2(out::Condensate) * coils;
    // Per second in the library, per hour in the section; the volume flow two lines down is hourly
    // already and only goes from thousands to units.
    coil.PORTATALIQKG = RoundDecimals(result.Number(out::LiquidMassFlow) * 3600, 2) * coils;
    coil.Velliq = r2(out::LiquidVelocity);
    coil.PortataLiq = result.Number(out::LiquidFlow) * 1000 * coils;
    coil.DpLiq = r2(out::LiquidDrop);
    coil.Potenza = result.Number(out::Capacity) * kKcalPerKw * coils;
    const double capacity = result.Number(out::Capacity);
    // The test avoids a division by zero. A sensible capacity of 15 out of 20 gives 0.75, and a
    // negative ratio is stored as 0.
    coil.RappST = capacity > 0 ? std::max(RoundDecimals(result.Number(out::SensibleCapacity) / capacity, 2), 0.0) : 0;
    coil.Velgas = r2(out::FaceVelocity);
    coil.DpAir = coil.dryDpAir = std::max(r2(out::AirDrop), 0.0);
    coil.Tgout = r2(out::AirTemperature);
    coil.Umgout = r2(out::AirHumidity);
    coil.coilWeight = result.Number(out::Weight);
    // The maker's price is multiplied by a factor from the configuration, so a change there alters
    // the price of each coil calculated afterwards.
    coil.coilPrice = result.Number(out::Price) * GetConfigValue("MOLTBATTHIDRIA");
    coil.Ranghi = WholePart(result.Number(out::Rows));
    coil.NCircuiti = WholePart(result.Number(out::Circuits));
    // Needs the rows stored just above.
    coil.manifoldSpacingDepth = hidria_coil::BundleDepth(coil.TipoBatt, result.Number(out::OutletSize),
                                                         result.Number(out::InletSize), coil.Ranghi);
    coil.manifoldSpacingHeight = result.Number(out::SpacingInHeight);
    coil.frameThickness = result.Number(out::FrameThickness);
    coil.COILLENTOT = result.Number(out::OverallLength);
    // The length left beside the bend plate and the fins: 1200 - (40 + 1000) = 160.
    coil.QUOTAD = coil.QUOTADMAX = coil.COILLENTOT - (result.Number(out::BendPlate) + result.Number(out::FinnedLength));
    coil.ALTFUORITUTTO = result.Number(out::OverallHeight);
    coil.Spessore = WholePart(result.Number(out::Depth));
    coil.spallaTop = result.Number(out::TopPlate);
    coil.spallaB = result.Number(out::BottomPlate);
    coil.spallaCurve = result.Number(out::BendPlate);
    // The fourth plate (29) and the headers' places past the plates (38, 39) are not kept: nothing reads them.
    coil.Superficie = result.Number(out::Surface);
    coil.shownDpAir = std::max(r2(out::ShownAirDrop), 0.0);
    coil.TLOUT1 = result.Number(out::LiquidOut);
    coil.BASEBATT = result.Number(out::FinnedLength);
    coil.ALTBATT = result.Number(out::FinnedHeight); // of one coil already
    // When the overall size was given, the finned size that the maker found becomes the section's
    // own, as whole numbers.
    if (coil.DIMFT) {
        coil.ALT = WholePart(coil.ALTBATT);
        coil.BASE = WholePart(coil.BASEBATT);
    }
    coil.MatchTubeFinCombos(coil_maker::Hidria, construction.tubes, construction.fins, coil.tubeThickness,
                            coil.finThickness);
    // Set after the match above, so that the section ends with the thicknesses of the chosen
    // materials, rounded as they were sent to the library.
    coil.finThickness = RoundDecimals(fin.Thickness(), 2);
    coil.tubeThickness = RoundDecimals(tube.Thickness(), 2);
    coil.UMGIN1 = coil.Umgin;
    m_warningCode = 0;
    return true;
}
