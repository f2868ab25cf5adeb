// The water coil with the maker KFL, which answers through two exchange files.

#include "core/config.h"
#include "core/format.h"
#include "core/log.h"
#include "core/numbers.h"
#include "makers/coils/exchange_places.h"
#include "model/offer/offer.h"
#include "sections/coils/kfl_coil.h"
#include "sections/coils/maker_exchange.h"
#include "sections/coils/water_coil_selection.h"

#include <cmath>

namespace {

} // namespace

// Choices that this maker does not offer are replaced by a default, so that CalcolaKFL finds a
// code for them.
void WaterCoilSelection::ImpostaListeKfl()
{
    geometries = {{coil_geometry::P3012, "25-08S"}, {coil_geometry::P60, "25-10S"}};
    if (!IsOneOf(m_coil.TipoBatt, coil_geometry::P3012, coil_geometry::P60))
        m_coil.TipoBatt = coil_geometry::P60;
    // A negative code marks a pitch that the maker does not have.
    if (kfl_coil::PitchCode(m_coil.PassoAlette) < 0)
        m_coil.PassoAlette = 2;
    glycols = {{1, TextId{47311}}, {3, TextId{47331}}};
    if (!IsOneOf(m_coil.TipoGlic, 1, 3))
        m_coil.TipoGlic = 1;
    liquidInputs = ListOfTexts({18050, 18090});
    if (m_coil.TipoPortLiq > 1)
        m_coil.TipoPortLiq = 0;
}

// Fills the request, calls the maker and, only if the answer is accepted, stores the results in
// the coil. The request is for one coil: air, liquid and capacity are divided by NBatt on the way
// in, and the totals are multiplied by it on the way out, so NBatt must not be 0. A catalogue
// candidate contributes nothing but its manifold diameter.
bool WaterCoilSelection::CalcolaKFL(const Row* candidate)
{
    CBatteriaSect& coil = m_coil;
    // A share below 10 is raised to 10, and the coil keeps the raised value: 5 becomes 10, while 0
    // stays plain water.
    if (coil.PercGlicole > 0 && coil.PercGlicole < 10)
        coil.PercGlicole = 10;
    // The size, by the rule of the split coils.
    const auto [length, height] = maker_exchange::SplitCoilSize(coil);
    // CIRCUITIDPMAX has two meanings: with TipoCircuiti 0 it is the highest liquid drop, otherwise
    // the number of circuits. Only one of the two inputs is filled and the other stays 0.
    const bool byDrop = coil.TipoCircuiti == 0;
    const bool rows = coil.TipoPotenza == coil_target::Rows;
    CoilExchangeInput input{};
    namespace in = kfl::in;
    input[in::Duty] = coil.IsHeating() ? 1 : 2;
    input[in::Geometry] = coil.TipoBatt == coil_geometry::P3012 ? 21 : coil.TipoBatt == coil_geometry::P60 ? 22 : 0;
    input[in::Tube] = kfl_coil::TubeCode(CoilMaterial::FromId(coil.SELTUBO));
    input[in::FinPitch] = kfl_coil::PitchCode(coil.PassoAlette);
    input[in::Fin] = kfl_coil::FinCode(CoilMaterial::FromId(coil.SELALETTA));
    input[in::OtherGeometry] = 0;
    input[in::Fluid] = coil.PercGlicole > 0 ? (coil.TipoGlic == 3 ? 3 : 2) : 1;
    input[in::GlycolShare] = coil.PercGlicole;
    // This reads the tube code back from the request, so it must come after the tube has been set.
    input[in::ManifoldMaterial] = input[in::Tube] > 27 ? 2 : 1;
    input[in::Manifold] = candidate ? candidate->Int("HEADERDIAM", -1) : -1;
    // An outlet temperature and a capacity share target 1; they differ by which of AirOutlet and
    // Capacity is not 0.
    input[in::Target] = rows ? 3 : 1;
    input[in::MaxLiquidDrop] = byDrop ? coil.CIRCUITIDPMAX * 1000 : 0;
    input[in::Altitude] = Offer().unit.ALTITUDINE;
    input[in::Safety] = coil.safety;
    // From m³/h for the whole section to m³/s for one coil: 7200 over two coils is 1.
    input[in::AirFlow] = RoundDecimals(coil.PORT / coil.NBatt / 3600, 2);
    input[in::AirTemperature] = coil.Tgin;
    input[in::AirHumidity] = RoundDecimals(coil.Umgin / 100, 2);
    input[in::AirOutlet] = coil.TipoPotenza == coil_target::OutletTemperature ? coil.target : 0;
    input[in::LiquidIn] = coil.Tlin;
    // Tlout holds the outlet temperature when TipoPortLiq is 0 and a flow otherwise, so it goes to
    // one of two places. A flow of 3600 over two coils becomes 3600 / 1000 / 3600 / 2 = 0.0005.
    input[in::LiquidOut] = coil.TipoPortLiq == 0 ? coil.Tlout : 0;
    // Each of a split coil's two takes half of the liquid and of the duty.
    input[in::LiquidFlow] = coil.TipoPortLiq == 0 ? 0 : coil.Tlout / 1000 / 3600 / coil.NBatt;
    // The duty goes out in watts: 12 kW over two coils are 6000 each. For the other requirements
    // it stays 0.
    input[in::Capacity] =
        coil.TipoPotenza == coil_target::Kcal       ? RoundDecimals(coil.target / kKcalPerKw * 1000 / coil.NBatt, 2)
        : coil.TipoPotenza == coil_target::Kilowatt ? RoundDecimals(coil.target * 1000 / coil.NBatt, 2)
                                                    : 0;
    input[in::Length] = length;
    input[in::Height] = height;
    input[in::Rows] = rows ? coil.target : 0;
    input[in::Circuits] = byDrop ? 0 : coil.CIRCUITIDPMAX;
    maker_exchange::LogInput(input);

    COILMULTIRESULT result;
    const int answer = CallKFLCoils(input, result);
    // An answer counts only with a status from 0 to 999, a coil in it and a weight above 0.
    // Otherwise the results of an earlier calculation stay in the coil.
    if (!(answer >= 0 && answer <= 999 && result.HasCoil() && result.Number(kfl::out::Weight) > 0))
        return false;
    maker_exchange::LogResult(result);

    namespace out = kfl::out;
    const auto r2 = [&](int place) { return RoundDecimals(result.Number(place), 2); };
    coil.coilCode = result.Text(out::Code);
    coil.Velgas = r2(out::FaceVelocity);
    coil.Tgout = r2(out::AirTemperature);
    coil.Umgout = r2(out::AirHumidity);
    coil.DpAir = coil.dryDpAir = std::max(r2(out::AirDrop), 0.0);
    coil.shownDpAir = 0;
    coil.RappST = result.Number(out::SensibleRatio);
    // Totals such as this are multiplied by the number of coils: 0.002 kg/s is 7.2 kg/h, or 14.4
    // for two. Velocities, drops, surface, volume and weight remain those of one coil.
    coil.Condensa = RoundDecimals(result.Number(out::Condensate) * 3600, 2) * coil.NBatt; // kg/s to kg/h
    coil.TLOUT1 = r2(out::LiquidOut);
    coil.PortataLiq = result.Number(out::LiquidFlow) * 3600 * coil.NBatt;
    coil.Velliq = r2(out::LiquidVelocity);
    coil.DpLiq = r2(out::LiquidDrop);
    // The request gives the capacity in watts, but the answer gives it in kW, converted here to
    // kcal/h.
    coil.Potenza = result.Number(out::Capacity) * kKcalPerKw * coil.NBatt;
    coil.Ranghi = WholePart(result.Number(out::Rows));
    coil.NCircuiti = WholePart(result.Number(out::Circuits));
    coil.Superficie = result.Number(out::Surface);
    coil.liquidVolume = r2(out::Volume) / 1000;
    coil.coilWeight = result.Number(out::Weight);
    coil.PORTATALIQKG = r2(out::LiquidMassFlow) * coil.NBatt;
    coil.coilPrice = CBatteriaSect::kChosenWithoutQuote; // the maker quotes nothing
    // The connection is derived from the coil's code, so the code must be stored first.
    coil.Collin = coil.Collout = kfl_coil::ConnectionText(coil.coilCode);
    // The answer is of one coil.
    coil.ALTBATT = result.Number(out::FinnedHeight);
    coil.BASEBATT = result.Number(out::FinnedLength);
    coil.COILLENTOT = coil.BASEBATT;
    coil.ALTFUORITUTTO = coil.ALTBATT;
    const bool small = coil.TipoBatt == coil_geometry::P3012;
    coil.manifoldSpacingDepth = std::max(result.Number(out::Circuits), (coil.Ranghi - 1) * (small ? 26.0 : 30.0));
    // The edge allowance and half the manifold are taken off the height: 600 with the larger
    // geometry and a manifold of 40 gives 600 - (15 + 20) = 565.
    coil.manifoldSpacingHeight = coil.ALTBATT - ((small ? 8 : 15) + coil.GetDiametroCollettore(false) * 0.5);
    coil.frameThickness = 0;
    coil.finThickness = RoundDecimals(CoilMaterial::FromId(coil.SELALETTA).Thickness(), 2);
    coil.tubeThickness = RoundDecimals(CoilMaterial::FromId(coil.SELTUBO).Thickness(), 2);
    coil.Spessore = 0;
    coil.QUOTADMAX = coil.QUOTAD;
    // With DIMFT set the section takes over the size that the maker answered, in whole numbers;
    // otherwise ALT and BASE stay as they were and only ALTBATT and BASEBATT hold the built size.
    if (coil.DIMFT) {
        coil.ALT = WholePart(coil.ALTBATT);
        coil.BASE = WholePart(coil.BASEBATT);
    }
    coil.UMGIN1 = coil.Umgin;
    return true;
}
