// The direct-expansion, condensing and steam coils with the maker HIDRIA, which rates one coil a call.

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "makers/coils/hidria.h"
#include "makers/coils/refrigerant_places.h"
#include "model/offer/offer.h"
#include "sections/coils/hidria_coil.h"
#include "sections/coils/maker_exchange.h"
#include "sections/coils/refrigerant_selection.h"

namespace {

namespace in = hidria::gas_in;
namespace out = hidria::gas_out;

constexpr double kPascalsPerDensity = 84134.05; // of air at 20 °C
constexpr double kSubcooling = 5;               // K, of the condensers that HIDRIA rates
constexpr double kVapourAboveCondensing = 25;   // K, of the vapour that enters them
constexpr int kNoAnswer = 13;

/// Of the condensing form from 1; the direct-expansion form counts from 0. Steam, and any other fluid, is 0.
int FluidCode(int fluid, bool evaporator)
{
    constexpr int kFluids[] = {4, 5, 25, 13, 12, 16, 15, 6}; // R134a, R22, R290, R404a, R407c, R410A, R507A, R717
    const auto found = std::ranges::find(kFluids, fluid);
    if (found == std::end(kFluids))
        return 0;
    return static_cast<int>(found - std::begin(kFluids)) + (evaporator ? 0 : 1);
}

void PutDuty(const CBatteriaSect& coil, CoilExchangeInput& input)
{
    const int target = coil.TargetKind();
    const int mode = target == coil_target::Rows ? 0 : target == coil_target::OutletTemperature ? 1 : 2;
    input[in::Target] = mode;
    if (mode == 0)
        input[in::Rows] = coil.target;
    else if (mode == 1)
        input[in::AirOutlet] = coil.target;
    else
        input[in::Capacity] =
            (target == coil_target::Kcal ? RoundDecimals(coil.target / kKcalPerKw, 2) : coil.target) / coil.NBatt;
}

void PutFluid(const RefrigerantCoilSect& coil, CoilExchangeInput& input)
{
    const bool evaporator = coil.IsEvaporator();
    input[in::Fluid] = FluidCode(coil.TipoLiq, evaporator);
    if (evaporator) {
        input[in::GasCircuits] = coil.NCGAS;
        input[in::Superheat] = coil.Surrisc;
        input[in::Subcooling] = coil.Sottoraff;
        input[in::Condensing] = coil.Tlout;
        input[in::Evaporating] = coil.Tlin;
        return;
    }
    const bool steam = coil.IsSteam();
    const bool pressureGiven = steam && coil.Tlout != 0;
    input[in::Subcooling] = steam ? 0 : kSubcooling;
    input[in::Condensing] = pressureGiven ? 0 : coil.Tlin;
    input[in::VapourIn] = steam ? coil.Tlin : coil.Tlin + kVapourAboveCondensing;
    if (pressureGiven)
        input[in::SteamPressure] = coil.Tlout;
}

/// What the answer says of the fluid; the capacity and flows are of all the section's coils.
void StoreFluid(const COILMULTIRESULT& result, const CoilExchangeInput& input, RefrigerantCoilSect& coil)
{
    const auto r2 = [&](int place) { return RoundDecimals(result.Number(place), 2); };
    const int coils = coil.NBatt;
    coil.PORTATALIQKG = RoundDecimals(3600 * result.Number(out::MassFlow), 2) * coils;
    coil.PortataLiq = 1000 * result.Number(out::Flow) * coils;
    coil.Velliq = r2(out::Velocity);
    coil.DpLiq = r2(out::Drop);
    // An evaporator too takes the saturation temperature that its pressure drop costs, as the other makers give
    // it: superheat plus evaporating temperature is the suction gas's temperature, not a loss in K.
    coil.DPLIQC = r2(out::TemperatureDrop);
    if (coil.IsEvaporator()) {
        coil.PresCond = r2(out::Pressure);
        coil.PresEvap = r2(out::EvaporatingPressure);
        coil.DiametroDistr = result.Number(out::InletSize);
        return;
    }
    const bool pressureGiven = coil.IsSteam() && coil.Tlout != 0;
    coil.TempCond = result.Number(out::SaturationTemperature);
    coil.Tlout = r2(out::Pressure);
    coil.pressureIsResult = !pressureGiven;
    if (pressureGiven)
        coil.Tlin = RoundDecimals(coil.TempCond, 1);
    // As rated: the vapour enters above its condensing temperature by what the request says.
    coil.Surrisc = coil.IsSteam() ? 0 : input[in::VapourIn] - input[in::Condensing];
    coil.Sottoraff = input[in::Subcooling];
}

} // namespace

RefrigerantCoilSelection::Outcome RefrigerantCoilSelection::CalcolaHidria()
{
    RefrigerantCoilSect& coil = m_section;
    const auto [length, height] = maker_exchange::SplitCoilSize(coil);
    const CoilMaterial fin = CoilMaterial::FromId(coil.SELALETTA);
    const CoilMaterial tube = CoilMaterial::FromId(coil.SELTUBO);
    const bool evaporator = coil.IsEvaporator();
    CoilExchangeInput input{};
    input[in::Kind] = evaporator       ? hidria::kind::DirectExpansion
                      : coil.IsSteam() ? hidria::kind::Steam
                                       : hidria::kind::Condensing;
    input[in::LargeTubes] = coil.TipoBatt == coil_geometry::P60 ? 1 : 0;
    input[4] = 1;
    input[in::FinThickness] = RoundDecimals(fin.Thickness(), 2);
    input[in::FinMaterial] = fin.material;
    input[in::FinPitch] = coil.PassoAlette;
    input[in::TubeWall] = RoundDecimals(tube.Thickness(), 2);
    input[in::TubeMaterial] = tube.material;
    input[11] = evaporator ? 0 : 1;
    input[in::Frame] = coil.TELAIO;
    input[in::Height] = height;
    input[in::Length] = length;
    input[in::Altitude] = Offer().unit.ALTITUDINE;
    input[in::AirDensity] = Offer().unit.ATMPRESSSTD / kPascalsPerDensity;
    input[in::AirFlow] = coil.PORT / coil.NBatt;
    input[in::AirTemperature] = coil.Tgin;
    input[in::AirHumidity] = coil.Umgin;
    input[in::ByOverallSize] = coil.DIMFT ? 1 : 0;
    PutDuty(coil, input);
    PutFluid(coil, input);

    COILMULTIRESULT result;
    const int answer = hidria::HidriaCoils(input, result);
    if (answer < 0 || !result.HasCoil()) {
        ShowCalcError(answer < 0 ? -answer : answer == 0 ? kNoAnswer : -answer);
        return Outcome::Failed;
    }
    const auto r2 = [&](int place) { return RoundDecimals(result.Number(place), 2); };
    const int coils = coil.NBatt; // the library rates one of them
    coil.coilCode = result.Text(out::Code);
    coil.liquidVolume = r2(out::Volume) / 1000;
    coil.Condensa = r2(out::Condensate) * coils;
    coil.Potenza = result.Number(out::Capacity) * kKcalPerKw * coils;
    const double capacity = result.Number(out::Capacity);
    coil.RappST = capacity > 0 ? std::max(RoundDecimals(result.Number(out::SensibleCapacity) / capacity, 2), 0.0) : 0;
    coil.Velgas = r2(out::FaceVelocity);
    coil.DpAir = std::max(r2(out::AirDrop), 0.0);
    coil.dryDpAir = std::max(r2(out::DryAirDrop), 0.0);
    coil.Tgout = r2(out::AirTemperature);
    coil.Umgout = r2(out::AirHumidity);
    coil.coilWeight = result.Number(out::Weight);
    coil.coilPrice = result.Number(out::Price) * GetConfigValue("MOLTBATTHIDRIA");
    coil.Ranghi = WholePart(result.Number(out::Rows));
    coil.NCircuiti = WholePart(result.Number(out::Circuits));
    coil.Collin = Format("%.0f", result.Number(out::InletSize));
    coil.Collout = Format("%.0f", result.Number(out::OutletSize));
    coil.Superficie = result.Number(out::Surface);
    coil.manifoldSpacingHeight = result.Number(out::SpacingInHeight);
    coil.frameThickness = result.Number(out::FrameThickness);
    coil.Spessore = WholePart(result.Number(out::Depth));
    coil.COILLENTOT = result.Number(out::OverallLength);
    coil.ALTFUORITUTTO = result.Number(out::OverallHeight);
    coil.BASEBATT = result.Number(out::FinnedLength);
    coil.ALTBATT = result.Number(out::FinnedHeight); // of one coil already
    coil.spallaTop = result.Number(out::TopPlate);
    coil.spallaB = result.Number(out::BottomPlate);
    coil.spallaCurve = result.Number(out::BendPlate);
    // The fourth plate (29) and the headers' places past the plates (38, 39) are not kept: nothing reads them.
    coil.QUOTAD = coil.QUOTADMAX = coil.COILLENTOT - (coil.BASEBATT + coil.spallaCurve);
    coil.manifoldSpacingDepth = hidria_coil::BundleDepth(coil.TipoBatt, result.Number(out::OutletSize),
                                                         result.Number(out::InletSize), coil.Ranghi);
    StoreFluid(result, input, coil);
    coil.finThickness = RoundDecimals(fin.Thickness(), 2);
    coil.tubeThickness = RoundDecimals(tube.Thickness(), 2);
    coil.UMGIN1 = coil.Umgin;
    if (coil.DIMFT) {
        coil.ALT = WholePart(coil.ALTBATT);
        coil.BASE = WholePart(coil.BASEBATT);
    }
    return coil.Ranghi > 0 ? Outcome::Calculated : Outcome::Failed;
}
