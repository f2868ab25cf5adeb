/*
 * Rates a coil already designed under the conditions of a second, heating case, with a function
 * for each of four makers. They follow one path: the section's materials, size, rows, circuits and
 * entering air and liquid are put into the maker's input array in that maker's units and codes,
 * the library is called, and its answer is brought back to the section's units as a VerifiedCoil.
 * An empty result means that the library gave no usable coil. The section is read and left alone,
 * except that Kfl may raise its glycol share.
 */
#include "sections/coils/maker_verification.h"

#include "core/format.h"
#include "core/log.h"
#include "core/numbers.h"
#include "makers/coils/exchange_places.h"
#include "makers/coils/faco.h"
#include "makers/coils/hidria.h"
#include "model/offer/offer.h"
#include "physics/gas.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/faco_coil.h"
#include "sections/coils/hccoils_coil.h"
#include "sections/coils/kfl_coil.h"
#include "sections/coils/maker_exchange.h"

namespace maker_verification {
namespace {

// With this liquidInputKind, PORTATALIQVER holds the liquid's outlet temperature; with another it
// holds a flow. It must be tested before the value is divided among coils or converted.
constexpr int kByOutletTemperature = 0;
constexpr double kPascalsPerDensity = 84134.05; // of air at 20 °C
// Sent to FACO in place of an inlet air temperature of exactly 0.
constexpr double kNotZero = 0.01;

double R2(double value)
{
    return RoundDecimals(value, 2);
}

// A coil that the design split in two is rated as one of its two, with half the air and the liquid, and its figures
// doubled: the whole air through one coil of that size would meet twice the face velocity that the unit has.

/// The given liquid flow, dm³/h, through one of the coils.
double FlowOfOne(const CBatteriaSect& coil)
{
    // Valid when PORTATALIQVER is a flow, and needs NBatt of at least 1: 7200 dm³/h in two coils
    // gives 3600.
    return coil.PORTATALIQVER / coil.NBatt;
}

/// The heated air keeps its water.
double HeatedHumidity(const CBatteriaSect& coil, double outlet)
{
    constexpr double kBar = 1.013;
    // The humidity ratio at the inlet is carried over to the outlet temperature, so the relative
    // humidity falls as the air warms.
    const double x = CGas::GetHumidityRatio(coil.TGINVER, coil.UMGINVER, kBar, true);
    return RoundDecimals(CGas::GetRelHumidityFromRatio(outlet, x, kBar), 1);
}

} // namespace

std::optional<VerifiedCoil> Hidria(CBatteriaSect& coil)
{
    namespace in = hidria::in;
    namespace out = hidria::out;
    const CoilMaterial fin = CoilMaterial::FromId(coil.SELALETTA);
    const CoilMaterial tube = CoilMaterial::FromId(coil.SELTUBO);
    // Places not set below stay 0.
    CoilExchangeInput input{};
    input[in::HotWater] = input[in::Heating] = 1;
    input[in::LargeTubes] = coil.TipoBatt == coil_geometry::P60 ? 1 : 0;
    input[in::Target] = 0;
    input[4] = 1;
    input[in::FinThickness] = R2(fin.Thickness());
    input[in::FinMaterial] = fin.material;
    input[in::FinPitch] = coil.PassoAlette;
    input[in::TubeWall] = R2(tube.Thickness());
    input[in::TubeMaterial] = tube.material;
    input[in::Frame] = coil.TELAIO;
    // ALTBATT is the height of one coil, which is why the air and the liquid are also those of
    // one.
    input[in::Height] = coil.ALTBATT;
    input[in::Length] = coil.BASEBATT;
    input[in::Rows] = coil.Ranghi;
    input[in::Circuits] = coil.NCircuiti;
    input[in::Altitude] = coil.Offer().unit.ALTITUDINE;
    // Turns the site's pressure into a density: 101325 Pa gives about 1.204 kg/m³.
    input[in::AirDensity] = coil.Offer().unit.ATMPRESSSTD / kPascalsPerDensity;
    // HIDRIA takes the air in m³/h, where the other makers here take m³/s.
    input[in::AirFlow] = coil.PORT / coil.NBatt;
    input[in::AirTemperature] = coil.TGINVER;
    input[in::AirHumidity] = coil.UMGINVER;
    input[in::LiquidIn] = coil.TLINVER;
    // Either the outlet or the flow is given and the other stays 0. The flow goes out in m³/h,
    // hence the 1000.
    if (coil.liquidInputKind == kByOutletTemperature)
        input[in::LiquidOut] = coil.PORTATALIQVER;
    else
        input[in::LiquidFlow] = FlowOfOne(coil) / 1000;
    input[in::GlycolShare] = coil.PercGlicole;
    if (coil.PercGlicole > 0)
        input[in::Glycol] = coil.TipoGlic == 0 ? 1 : coil.TipoGlic == 2 ? 2 : 0;
    input[in::ByOverallSize] = coil.DIMFT ? 1 : 0;

    COILMULTIRESULT result;
    if (hidria::HidriaCoils(input, result) < 0 || !result.HasCoil())
        return std::nullopt;
    // In dm³/h, as the design's flow with which the evaluation compares it.
    const double flow = R2(result.Number(out::LiquidFlow) * 1000) * coil.NBatt;
    return VerifiedCoil{.air = {R2(result.Number(out::AirTemperature)), R2(result.Number(out::AirHumidity))},
                        .capacity = result.Number(out::Capacity) * kKcalPerKw * coil.NBatt,
                        .airPressureDrop = R2(result.Number(out::AirDrop)),
                        .liquidOut = result.Number(out::LiquidOut),
                        .liquidFlow = flow,
                        .liquidVelocity = R2(result.Number(out::LiquidVelocity)),
                        .liquidPressureDrop = R2(result.Number(out::LiquidDrop))};
}

std::optional<VerifiedCoil> Faco(CBatteriaSect& coil)
{
    namespace in = faco::in;
    namespace out = faco::out;
    const CoilMaterial fin = CoilMaterial::FromId(coil.SELALETTA);
    const CoilMaterial tube = CoilMaterial::FromId(coil.SELTUBO);
    const bool glycol = coil.PercGlicole > 0;
    CoilExchangeInput input{};
    input[in::Mode] = coil.MODOCALCOLO;
    input[in::SmallTubes] = coil.TipoBatt == coil_geometry::P3012 ? 1 : 0;
    input[in::HasGlycol] = glycol ? 1 : 0;
    input[5] = input[15] = 1;
    input[in::FinMaterial] = fin.material;
    // FACO wants codes for pitch and thicknesses where HIDRIA takes the values themselves. A pitch
    // that it does not build goes out as -1.
    input[in::FinPitch] = faco_coil::FinPitchCode(coil.PassoAlette);
    input[in::FinThickness] = faco_coil::FinThicknessCode(fin.Thickness());
    // With glycol, types 1 and 3 have a code; another type goes out as 0, like water.
    input[in::Glycol] = !glycol ? 0 : coil.TipoGlic == 1 ? 11 : coil.TipoGlic == 3 ? 19 : 0;
    input[in::Frame] = coil.TELAIO;
    input[in::ByOverallSize] = coil.DIMFT ? 1 : 0;
    input[in::Thermostat] = coil.TERMOSTATO ? 1 : 0;
    input[in::TubeWall] = faco_coil::TubeWallCode(tube.Thickness());
    input[in::TubeMaterial] = tube.material;
    // In m³/s to two decimals: 9000 m³/h in two coils is 1.25 each.
    input[in::AirFlow] = R2(coil.PORT / coil.NBatt / 3600);
    input[in::AirDensity] = coil.Offer().unit.ATMPRESSSTD / kPascalsPerDensity;
    input[in::AirTemperature] = coil.TGINVER == 0 ? kNotZero : coil.TGINVER;
    input[in::AirHumidity] = coil.UMGINVER;
    input[in::Height] = coil.ALTBATT;
    input[in::Length] = coil.BASEBATT;
    input[in::LiquidIn] = coil.TLINVER;
    if (coil.liquidInputKind == kByOutletTemperature)
        input[in::LiquidOut] = coil.PORTATALIQVER;
    else
        input[in::LiquidFlow] = FlowOfOne(coil) / 3600;
    // The liquid flow above is in dm³/s, so 7200 dm³/h in two coils goes out as 1 for each.
    input[in::Circuits] = coil.NCircuiti;
    input[in::Rows] = coil.Ranghi;
    input[in::Safety] = coil.safety;
    input[in::GlycolShare] = coil.PercGlicole;

    COILMULTIRESULT result;
    const int answer = faco::FACOCoils(input, result);
    // Stricter than for HIDRIA: a text in the failure or the note discards the answer, even when
    // the library's number is good and there is a coil.
    if (answer < 0 || answer >= 1000 || !result.HasCoil() || !result.Text(out::Failure).trimmed().isEmpty() ||
        !result.Text(out::Note).trimmed().isEmpty())
        return std::nullopt;
    maker_exchange::LogResult(result);
    // From dm³/s to dm³/h by 3.6 × 1000, then for all the coils: 1 in each of two gives 7200.
    const double flow = R2(result.Number(out::LiquidFlow) * 3.6 * 1000) * coil.NBatt;
    // The outlet humidity has a place of its own, apart from the water's velocity.
    return VerifiedCoil{.air = {R2(result.Number(out::AirTemperature)), R2(result.Number(out::AirHumidity))},
                        .capacity = result.Number(out::Capacity) * kKcalPerKw * coil.NBatt,
                        .airPressureDrop = std::max(R2(result.Number(out::AirDrop)), 0.0),
                        .liquidOut = result.Number(out::LiquidOut),
                        .liquidFlow = flow,
                        .liquidVelocity = R2(result.Number(out::LiquidVelocity)),
                        .liquidPressureDrop =
                            R2(result.Number(coil.MODOCALCOLO == 2 ? out::LiquidDropOfMode2 : out::LiquidDrop))};
}

std::optional<VerifiedCoil> Kfl(CBatteriaSect& coil)
{
    namespace in = kfl::in;
    namespace out = kfl::out;
    const bool evaporator = coil.IsEvaporator();
    // Fields in the KFL exchange refuses a share below 10 for the glycols, so 5 is sent as 10. The
    // section itself is changed and keeps the 10 after the call.
    if (coil.PercGlicole > 0 && coil.PercGlicole < 10)
        coil.PercGlicole = 10;
    // The liquid, the tube and the fin as the design sent them, with the coil's own circuits and finned size. A
    // direct-expansion coil heats as a heat pump's condenser, at the liquid inlet's temperature, its vapour entering
    // 35 K warmer.
    constexpr int kCondensing = 3;
    constexpr double kVapourAbove = 35; // K
    constexpr double kHottestVapour = 100;
    CoilExchangeInput input{};
    input[in::Duty] = evaporator ? kCondensing : 1;
    input[in::Geometry] = coil.TipoBatt == coil_geometry::P3012 ? 21 : coil.TipoBatt == coil_geometry::P60 ? 22 : 0;
    // A tube, fin or pitch that KFL does not build gets -1 here; CallKFLCoils then refuses the
    // request and the result is empty.
    input[in::Tube] = kfl_coil::TubeCode(CoilMaterial::FromId(coil.SELTUBO));
    input[in::FinPitch] = kfl_coil::PitchCode(coil.PassoAlette);
    input[in::Fin] = kfl_coil::FinCode(CoilMaterial::FromId(coil.SELALETTA));
    input[in::OtherGeometry] = input[in::Geometry] == 0 ? 1 : 0;
    if (evaporator) {
        input[in::Fluid] = kfl_coil::FluidCode(coil.TipoLiq);
        input[in::GlycolShare] = coil.TLINVER; // the saturation temperature's place
        input[in::ManifoldMaterial] = input[in::Manifold] = 10;
        // At 45 °C the vapour enters at 80; from 65 °C upwards it is held at 100.
        input[in::LiquidIn] = std::min(coil.TLINVER + kVapourAbove, kHottestVapour);
    } else {
        // Type 3 has a fluid of its own, the other glycols share 2, and without glycol it is 1.
        input[in::Fluid] = coil.PercGlicole > 0 ? (coil.TipoGlic == 3 ? 3 : 2) : 1;
        input[in::GlycolShare] = coil.PercGlicole;
        input[in::ManifoldMaterial] = 1;
        input[in::Manifold] = -1; // the header of the design's candidate row is not kept with the section
        input[in::LiquidIn] = coil.TLINVER;
        // For the liquid alone; a direct-expansion coil sends neither an outlet nor a flow. The
        // flow is in m³/s: 3600 dm³/h goes out as 0.001.
        if (coil.liquidInputKind == kByOutletTemperature)
            input[in::LiquidOut] = coil.PORTATALIQVER;
        else
            input[in::LiquidFlow] = FlowOfOne(coil) / 3600 / 1000;
    }
    input[in::Target] = 3;
    input[in::Altitude] = coil.Offer().unit.ALTITUDINE;
    input[in::Safety] = coil.safety;
    input[in::AirFlow] = R2(coil.PORT / coil.NBatt / 3600);
    input[in::AirTemperature] = coil.TGINVER;
    // KFL takes a fraction, where the other makers take per cent: 55 goes out as 0.55.
    input[in::AirHumidity] = R2(coil.UMGINVER / 100);
    input[in::Length] = coil.BASEBATT;
    input[in::Height] = coil.ALTBATT;
    input[in::Rows] = coil.Ranghi;
    input[in::Circuits] = coil.NCircuiti;
    // Written before the call, so that a refused request is in the log too.
    for (int place = 0; place < std::ssize(input); ++place)
        WriteLog("vInp[%d] = %.2f\n", place, input[place]);

    COILMULTIRESULT result;
    const int answer = CallKFLCoils(input, result);
    // The negative answers are those of CallKFLCoils. A coil without a positive weight is
    // discarded as well; the comparison is negated so that a weight that is not a number fails
    // too.
    if (answer < 0 || answer >= 1000 || !result.HasCoil() || !(result.Number(out::Weight) > 0))
        return std::nullopt;
    maker_exchange::LogResult(result);
    return VerifiedCoil{.air = {R2(result.Number(out::AirTemperature)), R2(result.Number(out::AirHumidity))},
                        .capacity = result.Number(out::SensibleCapacity) * kKcalPerKw * coil.NBatt,
                        .airPressureDrop = std::max(R2(result.Number(out::AirDrop)), 0.0),
                        .liquidOut = R2(result.Number(out::LiquidOut)),
                        .liquidFlow = result.Number(out::LiquidFlow) * 3600 * coil.NBatt,
                        .liquidVelocity = R2(result.Number(out::LiquidVelocity)),
                        .liquidPressureDrop = R2(result.Number(out::LiquidDrop))};
}

std::optional<VerifiedCoil> HcCoils(CBatteriaSect& coil)
{
    using namespace hccoils;
    constexpr int kThickTube = 360;  // µm
    constexpr double kRowsDrop = 75; // kPa
    CoilExchangeInput input{};
    input[in::Kind] = kind::Heating;
    // A 350 µm tube is class 1, a 400 µm one class 2.
    input[in::TubeClass] = CoilMaterial::FromId(coil.SELTUBO).microns >= kThickTube ? 2 : 1;
    // Unlike the other makers' flows, this one is the volume at the inlet's own density, as the
    // design sent it.
    input[in::AirFlow] = hccoils_coil::InletAirFlow(coil, coil.TGINVER);
    input[3] = 2;
    input[in::AirTemperature] = coil.TGINVER;
    input[in::AirOutlet] = coil.TEMPUSCITAFREDDAVER;
    input[in::Altitude] = coil.Offer().unit.ALTITUDINE;
    input[in::FinPitch] = coil.PassoAlette;
    // The glycols as the design's list holds them.
    input[in::Liquid] = coil.PercGlicole <= 0 ? liquid::Water
                        : coil.TipoGlic == 1  ? liquid::EthyleneGlycol
                        : coil.TipoGlic == 3  ? liquid::PropyleneGlycol
                                              : liquid::Water;
    input[in::FinMaterial] = CoilMaterial::FromId(coil.SELALETTA).material;
    input[in::GlycolShare] = coil.PercGlicole;
    // Frames count from 1 here, from 0 in the section.
    input[in::Frame] = coil.TELAIO + 1;
    input[in::LiquidIn] = coil.TLINVER;
    input[15] = input[17] = input[19] = input[29] = 1;
    // The flow is that of the whole unit, in dm³/s, and is not divided by NBatt: HCCOILS is told
    // the number of coils below.
    if (coil.liquidInputKind == kByOutletTemperature)
        input[in::LiquidOut] = coil.PORTATALIQVER;
    else
        input[in::LiquidFlow] = coil.PORTATALIQVER / 3600;
    input[in::Height] = coil.ALTBATT;
    input[in::Circuits] = coil.NCircuiti;
    input[in::Length] = coil.BASEBATT;
    input[in::Coils] = coil.NBatt;
    input[in::MaxLiquidDrop] = kRowsDrop;
    input[in::Calculation] = calculation::HeatingRows;
    input[in::Rows] = coil.Ranghi;
    // Connection sizes count from 1, so a section with 0 sends the first.
    input[in::ConnectionSize] = std::max(coil.COLLDIMENSIONE, 1);
    input[32] = 2;

    COILMULTIRESULT result;
    const int answer = hccoils::HCCoils(input, result);
    // Logged before the answer is judged, so that a refusal leaves its trace too.
    maker_exchange::LogResult(result);
    // An answer with remarks, which the design's Call accepts, is refused here.
    if (answer != kAnswer)
        return std::nullopt;
    // The humidity is worked out from this rounded outlet temperature rather than read from the
    // answer. Capacity and liquid flow are then taken as the unit's total, without the
    // multiplication by NBatt that the other three makers need.
    const double outlet = R2(result.Number(out::AirOutlet));
    return VerifiedCoil{.air = {outlet, HeatedHumidity(coil, outlet)},
                        .capacity = result.Number(out::Capacity) * kKcalPerKw,
                        .airPressureDrop = std::max(R2(result.Number(out::AirDrop)), 0.0),
                        .liquidOut = R2(result.Number(out::LiquidOut)),
                        .liquidFlow = result.Number(out::LiquidFlow) * 3600,
                        .liquidVelocity = R2(result.Number(out::LiquidVelocity)),
                        .liquidPressureDrop = result.Number(out::LiquidDrop)};
}

} // namespace maker_verification
