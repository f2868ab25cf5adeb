// The direct-expansion, condensing and steam coils with the maker FACO, which rates one coil a call, says in its own
// words why it has none and may remark on the one it has.

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "makers/coils/faco.h"
#include "makers/coils/refrigerant_places.h"
#include "model/offer/offer.h"
#include "sections/coils/faco_coil.h"
#include "sections/coils/maker_exchange.h"
#include "sections/coils/refrigerant_selection.h"

namespace {

namespace in = faco::gas_in;
namespace out = faco::gas_out;

// Input places start at zero, so a real 0 °C would look like a place not filled in; it is sent as
// 0.01 instead.
constexpr double kNotZero = 0.01;
// Negative because the sign is turned before the code is shown, so the user's error is number 13.
constexpr int kNoAnswer = -13;

/// Steam, and any fluid that FACO does not know, is 0.
int FluidCode(int fluid)
{
    // NH3, R12, R124, R134a, R22, R227, R402A, R404A, R407C, R410A, R502, R507, R718
    constexpr int kFluids[] = {26, 7, 28, 4, 5, 27, 29, 13, 12, 16, 8, 30, 31};
    // The position in the list is the maker's code, counted from 1: R134a is 4 here and also 4
    // there, but R410A is 16 here and 10 there. Reordering the list would ask for another fluid.
    const auto found = std::ranges::find(kFluids, fluid);
    return found == std::end(kFluids) ? 0 : static_cast<int>(found - std::begin(kFluids)) + 1;
}

void PutConstruction(const CBatteriaSect& coil, CoilExchangeInput& input)
{
    const CoilMaterial fin = CoilMaterial::FromId(coil.SELALETTA);
    const CoilMaterial tube = CoilMaterial::FromId(coil.SELTUBO);
    input[in::SmallTubes] = coil.TipoBatt == coil_geometry::P3012 ? 1 : 0;
    input[in::FinMaterial] = fin.material;
    input[in::FinPitch] = faco_coil::FinPitchCode(coil.PassoAlette);
    input[in::FinThickness] = faco_coil::FinThicknessCode(fin.Thickness());
    input[in::TubeWall] = faco_coil::TubeWallCode(tube.Thickness());
    input[in::TubeMaterial] = tube.material;
    input[in::Frame] = coil.TELAIO;
}

// Fills one place, the one that fits the kind of target; the others stay zero. A capacity is
// shared among the coils, so 100 kW over two is asked as 50, while an outlet temperature or a
// number of rows holds for each coil as it stands.
void PutDuty(const CBatteriaSect& coil, CoilExchangeInput& input)
{
    switch (coil.TargetKind()) {
    case coil_target::Kcal: input[in::Capacity] = coil.target / kKcalPerKw / coil.NBatt; break;
    case coil_target::Kilowatt: input[in::Capacity] = coil.target / coil.NBatt; break;
    case coil_target::OutletTemperature: input[in::AirOutlet] = coil.target == 0 ? kNotZero : coil.target; break;
    default: input[in::Rows] = coil.target; break;
    }
}

void PutFluid(const RefrigerantCoilSect& coil, CoilExchangeInput& input)
{
    const bool steam = coil.IsSteam();
    input[in::Kind] = steam ? faco::kind::Steam : faco::kind::Refrigerant;
    input[in::Fluid] = FluidCode(coil.TipoLiq);
    input[in::Refrigerant] = steam ? 0 : 1;
    input[in::SteamKind] = steam ? 4 : 0;
    if (coil.IsEvaporator()) {
        // A separator counts only when the coil is cooling; a value other than 41 or 42 is sent as
        // 0.
        input[in::Separator] = !coil.IsCooling() ? 0 : coil.Separatore == 41 ? 2 : coil.Separatore == 42 ? 5 : 0;
        input[in::Evaporating] = input[in::Evaporating + 1] = coil.Tlin;
        input[in::GasCircuits] = coil.NCGAS;
    } else if (steam) {
        input[in::SteamTemperature] = input[in::SteamTemperature + 1] = coil.Tlin;
    } else {
        input[in::Condensing] = input[in::Condensing + 1] = coil.Tlin;
    }
    // Steam runs in steel.
    if (steam)
        input[in::TubeMaterial] = 1;
}

} // namespace

// Fills the request for one coil, calls the library, and stores the answer for the whole section:
// flows, condensate and capacity are multiplied by the number of coils, while velocities, pressure
// drops and temperatures are kept as given. Results are stored only after the answer has been
// accepted, so a failed call returns before that point.
RefrigerantCoilSelection::Outcome RefrigerantCoilSelection::CalcolaFACO()
{
    RefrigerantCoilSect& coil = m_section;
    const auto [length, height] = maker_exchange::SplitCoilSize(coil);
    CoilExchangeInput input{};
    input[in::Mode] = coil.MODOCALCOLO;
    input[5] = input[15] = 1;
    input[in::ByOverallSize] = coil.DIMFT ? 1 : 0;
    input[in::Thermostat] = coil.TERMOSTATO ? 1 : 0;
    // From flow per hour for the section to flow per second for one coil: 14400 over two coils is
    // sent as 2.
    input[in::AirFlow] = RoundDecimals(coil.PORT / coil.NBatt / 3600, 2);
    // The divisor is the pressure in Pa that goes with a density of 1 kg/m³ for air at 20 °C, so
    // 101325 Pa gives about 1.204.
    input[in::AirDensity] = Offer().unit.ATMPRESSSTD / 84134.05;
    input[in::AirTemperature] = coil.Tgin == 0 ? kNotZero : coil.Tgin;
    // The kind of humidity chooses the place; the other place stays zero.
    input[coil.TipoUmgin == kRelativeHumidity ? in::AirHumidity : in::AirHumidityRatio] = coil.Umgin;
    input[in::Height] = height;
    input[in::Length] = length;
    input[in::Safety] = coil.safety;
    // Has to run before PutFluid, which replaces the tube material set here when the coil runs on
    // steam.
    PutConstruction(coil, input);
    PutDuty(coil, input);
    PutFluid(coil, input);
    maker_exchange::LogInput(input);

    COILMULTIRESULT result;
    int answer = faco::FACOCoils(input, result);
    const QString failure = result.Text(out::Failure).trimmed();
    // All of these must hold. A good return code is not enough: a failure text, a missing coil or
    // a weight of zero also rejects the answer.
    if (!(answer >= 0 && answer <= 999 && result.HasCoil() && failure.isEmpty() && result.Number(out::Weight) > 0)) {
        // Without a coil the library's own code gives way to kNoAnswer, but the maker's text, when
        // there is one, is shown in place of any number.
        if (!result.HasCoil())
            answer = kNoAnswer;
        if (!failure.isEmpty())
            Refuse(failure);
        else
            ShowCalcError(-answer);
        return Outcome::Failed;
    }
    maker_exchange::LogResult(result);
    const auto r2 = [&](int place) { return RoundDecimals(result.Number(place), 2); };
    const int coils = coil.NBatt; // the library rates one of them
    const bool steam = coil.IsSteam();
    coil.Collin = result.Text(out::InletConnection);
    coil.Collout = result.Text(out::OutletConnection);
    coil.coilCode = result.Text(out::Code) + " - " + coil.Collin;
    coil.liquidVolume = r2(out::Volume) / 1000;
    // Rounded for one coil and then multiplied: 0.002 per second in each of two coils gives 7.2,
    // then 14.4 per hour.
    coil.Condensa = RoundDecimals(3600 * result.Number(out::Condensate), 2) * coils;
    coil.PORTATALIQKG = r2(out::MassFlowPerHour) * coils;
    coil.Velliq = r2(steam ? out::SteamVelocity : out::Velocity);
    coil.Umgout = r2(out::AirHumidity);
    coil.PortataLiq = 3600 * result.Number(out::MassFlow) * coils;
    // Calculation mode 2 has a place of its own for the drop; when that holds nothing above zero,
    // the ordinary place is used.
    coil.DpLiq = r2(coil.MODOCALCOLO == 2 && result.Number(out::DropOfMode2) > 0 ? out::DropOfMode2 : out::Drop);
    coil.Potenza = result.Number(out::Capacity) * kKcalPerKw * coils;
    coil.Velgas = r2(out::FaceVelocity);
    // A negative pressure drop is stored as zero.
    coil.DpAir = std::max(r2(out::AirDrop), 0.0);
    coil.dryDpAir = std::max(r2(out::DryAirDrop), 0.0);
    coil.Tgout = r2(out::AirTemperature);
    coil.DPLIQC = r2(out::TemperatureDrop);
    if (!coil.IsEvaporator()) {
        // The library rates a condenser with its own; steam condenses saturated.
        coil.Surrisc = steam ? 0 : faco::kSuperheat;
        coil.Sottoraff = steam ? 0 : faco::kSubcooling;
    }
    coil.coilWeight = result.Number(out::Weight);
    coil.Ranghi = WholePart(result.Number(out::Rows));
    coil.NCircuiti = WholePart(result.Number(out::Circuits));
    coil.Superficie = result.Number(out::Surface);
    coil.RappST = result.Number(out::SensibleRatio);
    coil.finThickness = result.Number(out::FinThickness);
    coil.tubeThickness = result.Number(out::TubeWall);
    coil.Spessore = WholePart(result.Number(out::Depth));
    coil.BASEBATT = result.Number(out::FinnedLength);
    coil.ALTBATT = result.Number(out::FinnedHeight); // of one coil already
    coil.COILLENTOT = result.Number(out::OverallLength);
    coil.ALTFUORITUTTO = result.Number(out::OverallHeight);
    if (coil.IsEvaporator()) {
        coil.PresCond = coil.PresEvap = 0;
    } else {
        coil.TempCond = result.Number(out::SaturationTemperature);
        // Zero marks the fluid as given by temperature, which is how CheckCondenser will read it.
        coil.Tlout = 0;
    }
    coil.coilPrice = CBatteriaSect::kChosenWithoutQuote; // the maker quotes nothing
    coil.UMGIN1 = coil.Umgin;
    coil.frameThickness = 0;
    const bool small = coil.TipoBatt == coil_geometry::P3012;
    // At least the depth between the first and last rows: four rows at 30 make 90, so a reported
    // 75 is raised to 90. Ranghi must already be stored.
    coil.manifoldSpacingDepth = std::max(result.Number(out::SpacingInDepth), (coil.Ranghi - 1) * (small ? 26.0 : 30.0));
    // What is left of the overall length after the end plate and the fins: 1200 - 50 - 1000 gives
    // 150.
    coil.QUOTAD = coil.QUOTADMAX = coil.COILLENTOT - coil.GetSpalla(3) - coil.BASEBATT;
    coil.manifoldSpacingHeight = coil.ALTBATT - (coil.GetDiametroCollettore(true) / 2 + (small ? 8 : 15));
    // When the overall size was imposed, the finned size follows from the answer, so the coil's
    // own dimensions are replaced by it.
    if (coil.DIMFT) {
        coil.ALT = WholePart(coil.ALTBATT);
        coil.BASE = WholePart(coil.BASEBATT);
    }
    // A remark of the maker's on the coil.
    coil.SetMessage({});
    if (const QString note = result.Text(out::Note).trimmed(); !note.isEmpty()) {
        coil.SetMessage(note);
        UpdateMessage(MessageSource::Text, true);
    }
    // An answer without rows counts as failed, even though its figures are already stored.
    return coil.Ranghi > 0 ? Outcome::Calculated : Outcome::Failed;
}
