// The direct-expansion coil with the maker KFL, which answers through two exchange files.

#include "core/numbers.h"
#include "makers/coils/refrigerant_places.h"
#include "model/offer/offer.h"
#include "sections/coils/kfl_coil.h"
#include "sections/coils/maker_exchange.h"
#include "sections/coils/refrigerant_selection.h"

namespace {

namespace in = kfl::gas_in;
namespace out = kfl::gas_out;

// The value of the kind field that CalcolaKFL sends with each request; the form's own kinds of
// coil are not used for it.
constexpr int kDirectExpansion = 4;
constexpr double kTubePitch = 25; // mm, of both its geometries
constexpr int kTubesPerCircuit = 8;

/// KFL rates given rows only with given circuits: those of the last coil, or else one for every eight tubes, the
/// usual length of a direct-expansion circuit.
int CircuitsFor(const CBatteriaSect& coil, double height)
{
    // The circuits here may be those that CalcolaKFL stored from the last answer, so a repeated
    // rating of given rows keeps them.
    if (coil.NCircuiti > 0)
        return coil.NCircuiti;
    // A face 600 mm high has 600 / 25 = 24 tubes in a row; four rows make 96 tubes, and 96 / 8
    // gives 12 circuits. A row target below 1 counts as one row, and a coil of fewer than eight
    // tubes still gets one circuit.
    const int tubes = WholePart(height / kTubePitch) * std::max(WholePart(coil.target), 1);
    return std::max(1, tubes / kTubesPerCircuit);
}

// Fills only the fields that belong to the coil's kind of target. Capacities go in watts and for
// one coil: 50 kW over two coils is sent as 50 * 1000 / 2 = 25000.
void PutDuty(const CBatteriaSect& coil, double height, CoilExchangeInput& input)
{
    const int target = coil.TargetKind();
    // An outlet temperature and a capacity share the value 1, so only the field filled below tells
    // them apart.
    input[in::Target] = target == coil_target::Rows ? 3 : 1;
    if (target == coil_target::OutletTemperature)
        input[in::AirOutlet] = coil.target;
    else if (target == coil_target::Kilowatt)
        input[in::Capacity] = RoundDecimals(coil.target * 1000 / coil.NBatt, 2);
    else if (target == coil_target::Kcal)
        input[in::Capacity] = RoundDecimals(coil.target / kKcalPerKw * 1000 / coil.NBatt, 2);
    else {
        // Rows never go alone: KFL needs the circuits with them, counted over the same height that
        // is sent as the coil's.
        input[in::Rows] = coil.target;
        input[in::Circuits] = CircuitsFor(coil, height);
    }
}

} // namespace

// Rates one coil in one call, with no list of candidates to go through: the section is turned into
// input fields, the answer is checked, and only then is anything written back to the section.
RefrigerantCoilSelection::Outcome RefrigerantCoilSelection::CalcolaKFL()
{
    RefrigerantCoilSect& coil = m_section;
    const auto [length, height] = maker_exchange::SplitCoilSize(coil);
    const CoilMaterial fin = CoilMaterial::FromId(coil.SELALETTA);
    const CoilMaterial tube = CoilMaterial::FromId(coil.SELTUBO);
    CoilExchangeInput input{};
    input[in::Kind] = kDirectExpansion;
    // Two geometries have a code of their own; another one goes as 0 and is flagged in the field
    // for other geometries, which is why that field is set after this one.
    input[in::Geometry] = coil.TipoBatt == coil_geometry::P3012 ? 21 : coil.TipoBatt == coil_geometry::P60 ? 22 : 0;
    input[in::Tube] = kfl_coil::TubeCode(tube);
    input[in::FinPitch] = kfl_coil::PitchCode(coil.PassoAlette);
    input[in::Fin] = kfl_coil::FinCode(fin);
    input[in::OtherGeometry] = input[in::Geometry] == 0 ? 1 : 0;
    input[in::Fluid] = kfl_coil::FluidCode(coil.TipoLiq);
    input[in::Evaporating] = coil.Tlin;
    input[9] = input[10] = 10;
    // The limit is held in kPa and sent in Pa, so the default of 20 goes as 20000. With given rows
    // it is sent as 0.
    input[in::MaxRefrigerantDrop] = coil.TargetKind() == coil_target::Rows ? 0 : coil.DPMAX * 1000;
    input[in::Altitude] = Offer().unit.ALTITUDINE;
    input[in::Safety] = coil.safety;
    // From an hourly flow of all coils to one coil's flow per second: 18000 over two coils gives
    // 18000 / 2 / 3600 = 2.5.
    input[in::AirFlow] = RoundDecimals(coil.PORT / coil.NBatt / 3600, 2);
    input[in::AirTemperature] = coil.Tgin;
    // KFL takes a fraction where the section holds a percentage: 45.6 is sent as 0.46.
    input[in::AirHumidity] = RoundDecimals(coil.Umgin / 100, 2);
    input[23] = 5;
    input[in::Length] = length;
    input[in::Height] = height;
    PutDuty(coil, height, input);
    maker_exchange::LogInput(input);

    COILMULTIRESULT result;
    const int answer = CallKFLCoils(input, result);
    // Answers from 0 to 999 count as success, but only with a coil of positive weight. The negated
    // comparison also turns away a weight that is not a number. Nothing has been stored yet, so
    // the section keeps its former values on failure.
    if (answer < 0 || answer >= 1000 || !result.HasCoil() || !(result.Number(out::Weight) > 0)) {
        ShowCalcError(-answer);
        return Outcome::Failed;
    }
    maker_exchange::LogResult(result);
    const auto r2 = [&](int place) { return RoundDecimals(result.Number(place), 2); };
    const int coils = coil.NBatt; // the library rates one of them
    coil.coilCode = result.Text(out::Code);
    // Reads the code stored on the line before, so the two must stay in this order.
    std::tie(coil.Collin, coil.Collout) = kfl_coil::SplitConnections(coil.coilCode);
    coil.liquidVolume = r2(out::Volume) / 1000;
    coil.Condensa = RoundDecimals(3600 * result.Number(out::Condensate), 2) * coils;
    coil.PORTATALIQKG = r2(out::MassFlowPerHour) * coils;
    coil.Velliq = r2(out::Velocity);
    // From kg/s of one coil to kg/h of all: 0.05 with two coils gives 3600 * 0.05 * 2 = 360.
    coil.PortataLiq = 3600 * result.Number(out::MassFlow) * coils;
    coil.DpLiq = r2(out::Drop);
    // The capacity is answered in kW, though it was asked for in watts.
    coil.Potenza = result.Number(out::Capacity) * kKcalPerKw * coils;
    coil.Velgas = r2(out::FaceVelocity);
    coil.DpAir = std::max(r2(out::AirDrop), 0.0);
    coil.dryDpAir = 0;
    coil.Tgout = r2(out::AirTemperature);
    coil.DPLIQC = r2(out::TemperatureDrop);
    // The evaporating temperature that KFL answers (13) is not kept: the one asked for stands, and nothing reads it.
    coil.Umgout = r2(out::AirHumidity);
    coil.coilWeight = result.Number(out::Weight);
    coil.Ranghi = WholePart(result.Number(out::Rows));
    // Replaces the count that was asked for, and is what CircuitsFor starts from at the next
    // rating.
    coil.NCircuiti = WholePart(result.Number(out::Circuits));
    coil.Superficie = result.Number(out::Surface);
    coil.RappST = result.Number(out::SensibleRatio);
    coil.BASEBATT = result.Number(out::FinnedLength);
    coil.ALTBATT = result.Number(out::FinnedHeight);     // of one coil already
    coil.coilPrice = CBatteriaSect::kChosenWithoutQuote; // the maker quotes nothing
    coil.UMGIN1 = coil.Umgin;
    coil.frameThickness = 0;
    coil.Spessore = 0;
    coil.finThickness = RoundDecimals(fin.Thickness(), 2);
    coil.tubeThickness = RoundDecimals(tube.Thickness(), 2);
    const bool small = coil.TipoBatt == coil_geometry::P3012;
    // The header that leaves the coil sets the depth of its connections, as with the other makers.
    coil.manifoldSpacingDepth = std::max(coil.GetDiametroCollettore(false), (coil.Ranghi - 1) * (small ? 26.0 : 30.0));
    // With a finned height of 600, a header of 35 and the small geometry this gives 600 - (17.5 +
    // 8) = 574.5.
    coil.manifoldSpacingHeight = coil.ALTBATT - (coil.GetDiametroCollettore(true) / 2 + (small ? 8 : 15));
    coil.QUOTADMAX = coil.QUOTAD;
    coil.COILLENTOT = coil.BASEBATT;
    coil.ALTFUORITUTTO = coil.ALTBATT;
    // The overall size follows the coil found only when the section is set to overall dimensions;
    // otherwise the size that was entered stays.
    if (coil.DIMFT) {
        coil.ALT = WholePart(coil.ALTBATT);
        coil.BASE = WholePart(coil.BASEBATT);
    }
    // An answer without rows is a failure too, although its other values are in the section by
    // now.
    return coil.Ranghi > 0 ? Outcome::Calculated : Outcome::Failed;
}
