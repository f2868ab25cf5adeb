/*
 * Fills the built-in calculation's input table from a refrigerant coil section, and writes its
 * output table back into the section. The two directions are tied by `NBatt`: it is set while the
 * input is filled, divides a capacity target, and later multiplies the capacity, liquid flow and
 * condensate of the answer. An answer therefore belongs to the section whose input was filled
 * last. The check input starts as a design input and has its request, size and conditions
 * overwritten. Storing copies plain values first, then an evaporator or condenser step corrects
 * some of them.
 */
#include "sections/coils/refrigerant_builtin.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "sections/coils/builtin_coil.h"
#include "sections/coils/coil_height_limit.h"
#include "sections/coils/coil_lists.h"
#include "sections/coils/refrigerant_section.h"

#include <algorithm>

using namespace dbm;

namespace {

// Indexed by the clamped target kind, so the order has to follow the `coil_target` values from
// Kcal to Rows.
constexpr int kRequestPlaces[] = {table::KcalPerHour, table::Kilowatts, table::AirOutlet, table::Rows};

// May change the coil's frame, so it has to run before `FillDbmInput` reads `TELAIO`.
void PutTube(RefrigerantCoilSect& coil, Input& input)
{
    // Indexed by the section's tube material. The clamp keeps the index inside the table: a number
    // above tinned copper is sent as tinned copper.
    constexpr int kKindOfMaterial[] = {0, 0, 4, 2, 3, 1};
    const int place = coil.TipoTubo - 1;
    const bool small = coil.TipoBatt == geometry::P3012;
    const CoilMaterial tube = CoilMaterial::FromId(coil.SELTUBO);
    input[table::TubeWall] = place == 0 ? 0 : tube.Thickness();
    input[table::TubeKind] = kKindOfMaterial[std::clamp<int>(tube.material, 0, dbm_tube::TinnedCopper)];
    // The order of the tests matters: place 3 gives 6 on every geometry, while P3012 overrides
    // places 4 and 5. `TipoTubo` 5 is place 4, so it gives 3, but 1 on P3012.
    input[table::TubeFactor] = place == 3 ? 6 : small ? 1 : place == 4 ? 3 : place == 5 ? 17 : 1;
    if (IsOneOf(tube.material, dbm_tube::Stainless304, dbm_tube::Stainless316))
        coil.TELAIO = tube.material == dbm_tube::Stainless304 ? 1 : 2;
}

/// Sets `NBatt`, and gives the finned height of one coil.
int SplitCoilHeight(RefrigerantCoilSect& coil)
{
    const CoilHeightLimit limited = LimitCoilHeight(coil.ALT);
    coil.NBatt = limited.coils;
    return limited.height;
}

// Gives either the overall or the finned size; the other pair keeps the zeros of the new input.
void PutSize(RefrigerantCoilSect& coil, Input& input)
{
    if (coil.DIMFT) {
        coil.NBatt = 1;
        const QSizeF room = coil.GetMaxCoilSize();
        // Except for an evaporator, the width goes down to a multiple of 5: 1238 becomes 1235.
        input[table::OverallLength] = coil.IsEvaporator() ? room.width() : WholePart(room.width()) / 5 * 5;
        input[table::OverallHeight] = room.height();
        return;
    }
    constexpr int kP40TubePitch = 40;
    const int height = SplitCoilHeight(coil);
    input[table::FinnedLength] = coil.BASE;
    // Integer division keeps a whole number of tube pitches: with P40 a height of 630 holds 15
    // pitches and is sent as 600.
    input[table::FinnedHeight] = coil.TipoBatt == geometry::P40 ? height / kP40TubePitch * kP40TubePitch : height;
}

void PutFluid(RefrigerantCoilSect& coil, Input& input)
{
    input[table::Fluid] = coil.TipoLiq;
    input[table::Subcooling] = coil.Sottoraff;
    input[table::Superheat] = coil.Surrisc;
    input[table::GasCircuits] = coil.IsSteam() ? 0 : coil.NCGAS;
    input[table::Kind] = static_cast<int>(coil.IsEvaporator() ? Duty::Evaporating : Duty::Condensing);
    // `Tlin` and `Tlout` change meaning with the duty. Here they are the evaporating and
    // condensing temperatures; below, `Tlout` is the condensing pressure and `Tlin` the condensing
    // temperature.
    if (coil.IsEvaporator()) {
        input[table::CondensingTemperature] = coil.Tlout;
        input[table::EvaporatingTemperature] = coil.Tlin;
        input[table::Separator] = DbmSeparatorCode(coil.Separatore);
        return;
    }
    coil.NCimp = std::max(coil.NCimp, 0);
    input[table::Circuits] = coil.NCimp;
    input[table::KgPerSecond] = coil.requestedFlow;
    // Only one of the two is sent, and a pressure other than zero wins over the temperature.
    if (coil.Tlout != 0)
        input[table::CondensingPressure] = coil.Tlout;
    else
        input[table::CondensingTemperature] = coil.Tlin;
    if (coil.IsSteam())
        input[table::SteamExecution] = GetConfigValue("TIPOESECBATTVAPOREDBM");
}

// Needs the common values already stored, because it adjusts the capacity, depth and spacings in
// place.
void StoreEvaporator(const Output& output, RefrigerantCoilSect& coil)
{
    coil.Potenza = WholePart(coil.Potenza);
    coil.Condensa = output[out::Condensate] * coil.NBatt;
    coil.PresCond = output[out::CondensingPressure];
    coil.PresEvap = output[out::EvaporatingPressure];
    coil.DiametroDistr = output[out::DistributorSize];
    coil.Collin = output[out::Distributors] == 1
                      ? Format("%.0f mm", coil.DiametroDistr)
                      : Format("%.0f x %.0f mm", output[out::Distributors], coil.DiametroDistr);
    // The separator's depth comes off before the header spacing below is worked out from
    // `Spessore`.
    if (IsBuiltInSeparator(coil.Separatore)) {
        coil.Spessore -= kSeparatorDepth;
        coil.separatorPressureDrop = output[out::SeparatorDrop];
    }

    // The answer holds a margin for each side, so a depth of 120 with 20 leaves 80. With zero, the
    // spacing estimated from the rows stays.
    if (output[out::SpacingInDepth] != 0)
        coil.manifoldSpacingDepth = coil.Spessore - 2 * output[out::SpacingInDepth];
    // Stands for both margins together, unlike the answer's value, which is doubled. For one coil
    // 600 high, an answer of 30 leaves 540, and no answer leaves 585 on geometries other than
    // P3012.
    const double margins = coil.TipoBatt == geometry::P3012 ? coil.GetDiametroCollettore(true) / 2 + 8 : 15;
    coil.manifoldSpacingHeight =
        coil.ALT / coil.NBatt - (output[out::SpacingInHeight] > 0 ? 2 * output[out::SpacingInHeight] : margins);
}

void StoreCondenser(const Output& output, RefrigerantCoilSect& coil)
{
    coil.TempCond = output[out::CondensingTemperature];
    coil.Tlin = RoundDecimals(coil.TempCond, 2);
    // Has to be read before `Tlout` is overwritten. It marks the pressure as calculated, so that
    // the next calculation clears it instead of taking it as a request.
    coil.pressureIsResult = coil.Tlout == 0;
    coil.Tlout = RoundDecimals(output[out::CondensingPressure], 2);
    if (coil.IsSteam())
        coil.coilCode.replace("AC", "VAP");
}

} // namespace

Input FillDbmInput(RefrigerantCoilSect& coil)
{
    Input input{};
    PutTube(coil, input);
    PutSize(coil, input);
    PutFluid(coil, input);
    PutDbmAirFlow(coil, input);

    const CoilMaterial fin = CoilMaterial::FromId(coil.SELALETTA);
    input[table::Geometry] = coil.TipoBatt;
    input[table::FinPitch] = coil.PassoAlette;
    input[table::FinMaterial] = fin.material;
    input[table::FinThickness] = fin.Thickness();
    input[table::Frame] = DbmFrameCode(coil.TELAIO);
    input[table::Safety] = coil.safety;
    input[table::PriceFactor] = GetConfigValue("MOLTBATTDBM");
    input[table::Mode] = coil.MODOCALCOLO;
    input[table::AirTemperature] = coil.Tgin;
    // `TipoUmgin` counts from 1 and picks one of three neighbouring places; the other two stay
    // zero.
    input[table::AirHumidity + std::clamp(coil.TipoUmgin - 1, 0, 2)] = coil.Umgin;

    const int kind = std::clamp(coil.TargetKind(), coil_target::Kcal, coil_target::Rows);
    // A capacity target is for the whole section, so 60 kW over two coils asks 30 of each. An
    // outlet temperature or a number of rows holds for each coil and is not divided.
    input[kRequestPlaces[kind]] = kind <= coil_target::Kilowatt ? coil.target / coil.NBatt : coil.target;
    return input;
}

Input FillDbmCheckInput(RefrigerantCoilSect& coil, double airTemperature, double airHumidity, double temperature)
{
    Input input = FillDbmInput(coil);
    // Rows are among these places, so the clearing has to come before the chosen rows are written.
    for (const int place : kRequestPlaces)
        input[place] = 0;
    input[table::OverallLength] = input[table::OverallHeight] = input[table::CondensingPressure] = 0;
    input[table::FinnedLength] = coil.BASEBATT;
    input[table::FinnedHeight] = coil.ALTBATT;
    input[table::Rows] = coil.Ranghi;
    input[table::Circuits] = coil.NCircuiti;
    // Set for an evaporator too, since the check is of the coil as a heater.
    input[table::Kind] = static_cast<int>(Duty::Condensing);
    input[table::CondensingTemperature] = temperature;
    input[table::AirTemperature] = airTemperature;
    // The design humidity may be in any of the three places. The new one goes in the first, so it
    // must be of the kind that `TipoUmgin` 1 selects.
    std::fill_n(&input[table::AirHumidity], 3, 0);
    input[table::AirHumidity] = airHumidity;
    return input;
}

void StoreDbmResult(const Output& output, RefrigerantCoilSect& coil)
{
    constexpr std::pair<double RefrigerantCoilSect::*, int> kCopied[] = {
        {&CoilData::Tgout, out::AirTemperature},
        {&CoilData::Umgout, out::AirHumidity},
        {&CoilData::UMGIN1, out::InletHumidity},
        {&CoilData::RappST, out::SensibleRatio},
        {&CoilData::DpAir, out::AirDrop},
        {&CoilData::dryDpAir, out::DryAirDrop},
        {&CoilData::shownDpAir, out::ShownAirDrop},
        {&CoilData::DpLiq, out::LiquidDrop},
        {&CoilData::Velliq, out::LiquidVelocity},
        {&RefrigerantCoilSect::DPLIQC, out::TemperatureDrop},
        {&RefrigerantCoilSect::Surrisc, out::Superheat},
        {&RefrigerantCoilSect::Sottoraff, out::Subcooling},
        {&CoilData::ALTBATT, out::FinnedHeight},
        {&CoilData::BASEBATT, out::FinnedLength},
        {&CoilData::COILLENTOT, out::OverallLength},
        {&CoilData::ALTFUORITUTTO, out::OverallHeight},
        {&CoilData::QUOTAD, out::ManifoldRoom},
        {&CoilData::QUOTADMAX, out::ManifoldRoom},
        {&CoilData::manifoldSpacingDepth, out::SpacingInDepth},
        {&CoilData::manifoldSpacingHeight, out::SpacingInHeight},
        {&CoilData::frameThickness, out::FrameThickness},
        {&CoilData::finThickness, out::FinThickness},
        {&CoilData::tubeThickness, out::TubeWall},
        {&CoilData::Superficie, out::Surface},
        {&CoilData::liquidVolume, out::Volume},
        {&CoilData::coilWeight, out::Weight},
        {&CoilData::coilPrice, out::Price},
    };
    for (const auto& [member, place] : kCopied)
        coil.*member = output[place];
    coil.Ranghi = WholePart(output[out::Rows]);
    coil.NCircuiti = WholePart(output[out::Circuits]);
    coil.Spessore = WholePart(output[out::Depth]);
    coil.Potenza = output[out::Capacity] * coil.NBatt;
    coil.PortataLiq = coil.PORTATALIQKG = output[out::LiquidMassFlow] * coil.NBatt;
    coil.coilCode = output.code;
    coil.Collin = output.inletConnection;
    coil.Collout = output.outletConnection;
    coil.Velgas = coil.FaceVelocity();
    // An estimate from the pitch between rows, which needs `Ranghi` stored first: four rows give
    // 78 on P3012 and 90 on the others.
    if (coil.manifoldSpacingDepth == 0)
        coil.manifoldSpacingDepth = (coil.Ranghi - 1) * (coil.TipoBatt == geometry::P3012 ? 26 : 30);

    if (coil.IsEvaporator())
        StoreEvaporator(output, coil);
    else
        StoreCondenser(output, coil);
}
