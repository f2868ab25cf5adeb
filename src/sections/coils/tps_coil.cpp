/*
 * Selects and rates coils with the TPS library, whose input is an array of numbered places that
 * start as not given. `DesignInput` decides how many coils share the passage and fills the array,
 * `Select` calculates and fetches one candidate, and `Store` writes it to the section and to its
 * construction lists. `Verify` stands apart: it rates the stored coil from the same common input
 * and returns the result without changing the section. `NBatt` ties the steps together, since
 * inputs are divided by it and totals multiplied by it again.
 */
#include "sections/coils/tps_coil.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "sections/coils/coil_height_limit.h"
#include "sections/coils/coil_section.h"

using namespace tps;

namespace {

// `Select` does not choose a candidate with this many rows or more by itself, though it still
// lists it.
constexpr int kUnusableRows = 9999;

void PutGlycol(const CoilData& coil, int sharePlace, CoilExchangeInput& input)
{
    // Zeroed explicitly, as these places would otherwise stay not given. At most one of the two
    // share places is then filled: type 2 at 30 % sent by weight gives `Glycol` 2 and
    // `GlycolByWeight` 30.
    input[in::Glycol] = input[in::GlycolShare] = input[in::GlycolByWeight] = 0;
    if (coil.PercGlicole == 0)
        return;
    input[in::Glycol] = coil.TipoGlic < 2 ? 1 : 2;
    input[sharePlace] = coil.PercGlicole;
}

/// `value` is an outlet temperature, a flow in dm³/h or one in m³/h, as `kind` says.
void PutLiquid(double inlet, int kind, double value, int coils, CoilExchangeInput& input)
{
    input[in::LiquidIn] = inlet;
    if (kind == 0)
        input[in::LiquidOut] = value;
    else
        input[in::LiquidFlow] = value / 3600 * (kind == 2 ? 1000 : 1) / coils;
}

} // namespace

CoilExchangeInput TpsSiteInput(const CBatteriaSect& coil)
{
    constexpr double kPascalsPerDensity = 84134.05; // of air at 20 °C
    constexpr int kUnitSystem = 3;
    const UnitRow& unit = coil.Offer().unit;
    CoilExchangeInput input;
    // Must come before the places are set, as it overwrites the whole array.
    input.fill(kNotGiven);
    input[in::Altitude] = unit.ALTITUDINE;
    // The unit keeps pascals and the library gets hundreds of them: 101325 becomes 1013.25, and
    // the density below about 1.204 kg/m³.
    input[in::Pressure] = unit.ATMPRESSSTD / 100;
    input[in::AirDensity] = unit.ATMPRESSSTD / kPascalsPerDensity;
    input[kUnitSystem] = 3;
    return input;
}

int TpsErrorOf(int count)
{
    constexpr int kErrorFactor = 1000;
    // Errors come back in two forms, thousands or negative numbers: 5000 gives 5 and -7 gives 7.
    // Ask `IsTpsCount` first, for a valid count such as 12 would turn into -12.
    return count >= kErrorFactor ? count / kErrorFactor : -count;
}

bool IsTpsCount(int count)
{
    return count > 0 && count < 1000;
}

bool ShowsCoilAlternatives()
{
    return GetConfigInt("SHOWADVOPTION") == 2;
}

// The base of both the design and the verification input. It divides by `NBatt`, which must be set
// and not 0 beforehand.
CoilExchangeInput TpsCoil::CommonInput() const
{
    CoilExchangeInput input = TpsSiteInput(m_coil);
    // Options of the library that this program always leaves alike.
    for (const int place : {5, 27, 35, 52, 56, 57, 59, 60, 62, 63, 64, 65, 66, 67, 68})
        input[place] = 0;
    input[58] = 1;

    const TpsMaterials materials = TpsMaterials::Of(m_coil.SELTUBO, m_coil.SELALETTA, m_coil.TELAIO);
    input[in::Duty] = static_cast<int>(m_duty);
    // The air of one coil of a split pair, as the height sent is one coil's: the whole air would meet twice the face
    // velocity.
    input[in::AirFlow] = m_coil.PORT / m_coil.NBatt;
    input[in::FinMaterial] = materials.finMaterial;
    input[in::FinClass] = materials.finClass;
    input[in::TubeMaterial] = 1;
    input[in::TubeClass] = materials.tubeClass;
    input[in::FrameMaterial] = materials.frameMaterial;
    input[in::FrameClass] = materials.frameClass;
    // A default by fluid, which `DesignInput` replaces when the user has chosen a material; a
    // verification keeps it.
    input[in::ManifoldMaterial] = HasLiquid() ? manifold::Steel : manifold::Copper;
    // Any geometry other than `G6030V` is sent as `G3329S`.
    input[in::Geometry] = m_coil.TipoBatt == geometry::G6030V ? geometry::G6030V : geometry::G3329S;
    input[in::FinPitch] = m_coil.PassoAlette;
    input[in::Hand] = CoilHandOf(m_coil);
    input[in::InletSize] = input[in::OutletSize] = input[in::ManifoldDirection] = 0;
    return input;
}

CoilExchangeInput TpsCoil::DesignInput(int targetKind)
{
    const bool sizeGiven = m_coil.DIMFT || m_coil.customFinnedSize || m_coil.customOverallSize;
    // A size that is given or fitted to the room is one coil; only the plain section height may be
    // split. This stands before `CommonInput`, which already shares out the air by `NBatt`.
    m_coil.NBatt = sizeGiven ? 1 : LimitCoilHeight(m_coil.ALT).coils;

    CoilExchangeInput input = CommonInput();
    PutSize(input);
    input[in::AirTemperature] = m_coil.Tgin;
    input[in::AirHumidity] = m_coil.Umgin;
    // A capacity is shared among the coils, so 80 kW over two sends 40; an outlet temperature or a
    // number of rows holds for each coil and goes undivided.
    switch (targetKind) {
    case coil_target::Kcal: input[in::Capacity] = m_coil.target / kKcalPerKw / m_coil.NBatt; break;
    case coil_target::Kilowatt: input[in::Capacity] = m_coil.target / m_coil.NBatt; break;
    case coil_target::OutletTemperature: input[in::AirOutlet] = m_coil.target; break;
    case coil_target::Rows: input[in::Rows] = m_coil.target; break;
    default: break;
    }
    // With an automatic pitch the chosen one is withheld, and `Store` later selects the pitch that
    // the answer names.
    if (m_coil.AUTOPASSOALETTA)
        input[in::FinPitch] = 0;
    if (m_coil.COLLMATERIALE != -1)
        input[in::ManifoldMaterial] = m_coil.COLLMATERIALE;
    input[in::InletSize] = input[in::OutletSize] = m_coil.COLLDIMENSIONE;
    input[in::ManifoldDirection] = m_coil.COLLDIREZIONE;

    if (HasLiquid()) {
        PutGlycol(m_coil, in::GlycolShare, input);
        PutLiquid(m_coil.Tlin, m_coil.TipoPortLiq, m_coil.Tlout, m_coil.NBatt, input);
        // The same field holds a pressure drop limit or a number of circuits, and `TipoCircuiti`
        // picks the place that it goes to.
        input[m_coil.TipoCircuiti == 0 ? in::MaxLiquidDrop : in::Circuits] = m_coil.CIRCUITIDPMAX;
    }
    return input;
}

void TpsCoil::PutSize(CoilExchangeInput& input)
{
    // Writes all four sizes at once, so that each branch also settles the pair that it does not
    // use: 0 with a custom size, not given in the other cases.
    const auto put = [&input](double finnedLength, double finnedHeight, double overallLength, double overallHeight) {
        input[in::FinnedLength] = finnedLength;
        input[in::FinnedHeight] = finnedHeight;
        input[in::OverallLength] = overallLength;
        input[in::OverallHeight] = overallHeight;
    };
    // The order is a precedence: a custom overall size beats a custom finned one, and both beat
    // fitting to the room.
    if (m_coil.customOverallSize) {
        put(0, 0, m_coil.FUORITUTTOL, m_coil.FUORITUTTOH);
    } else if (m_coil.customFinnedSize) {
        put(m_coil.customFinnedLength, m_coil.customFinnedHeight, 0, 0);
    } else if (m_coil.DIMFT) {
        const QSizeF room = m_coil.GetMaxCoilSize();
        put(kNotGiven, kNotGiven, room.width(), room.height());
    } else {
        // The height of one coil, from the same limit that gave `NBatt` in `DesignInput`; the two
        // must stay in step, or the air share would not fit the face.
        put(m_coil.BASE, LimitCoilHeight(m_coil.ALT).height, kNotGiven, kNotGiven);
    }
    if (m_coil.DIMFT || m_coil.customOverallSize)
        input[in::ByOverallSize] = 1;
}

TpsCoil::Answer TpsCoil::Select(const CoilExchangeInput& input)
{
    // `candidateCount` keeps the raw answer, which may be an error code and not a count. The old
    // candidates are cleared before the check, so a failed selection leaves an empty list.
    const int count = m_coil.candidateCount = TPSCalculateSC(input, {}, {}, m_duty);
    m_coil.candidates.clear();
    if (!IsTpsCount(count))
        return {.error = TpsErrorOf(count)};

    int chosen = 1;
    // The last usable candidate wins: rows of 4, 6 and 9999 choose number 2, and with none usable
    // number 1 stays. Failed fetches keep their entry too, so entry 0 is always number 1. A single
    // candidate is listed only when alternatives are shown.
    for (int number = 1; number <= count && (count > 1 || ShowsCoilAlternatives()); ++number) {
        COILMULTIRESULT& candidate = m_coil.candidates.emplace_back();
        if (TPSGetResultSC(candidate, number) == 0 && candidate.Number(out::Rows) < kUnusableRows)
            chosen = number;
    }
    // The user's pick overrides the automatic one, but only where there is a choice.
    if (count > 1 && m_coil.SELPOS != -1)
        chosen = m_coil.SELPOS;
    m_coil.chosenCandidate = chosen;

    COILMULTIRESULT result;
    // Only a clean 0 is accepted here, whereas `Verify` also takes an approximate result.
    if (TPSGetResultSC(result, chosen) == 0 && result.HasCoil())
        return {result};
    m_coil.SELPOS = -1; // With no coil there is no list from which to pick another.
    return {.error = WholePart(result.Number(out::Error))};
}

void TpsCoil::Store(const COILMULTIRESULT& result, CoilConstruction& construction)
{
    const auto rounded = [&](int place) { return RoundDecimals(result.Number(place), 2); };
    // Negative answers become 0, for values where a negative number would make no sense to show.
    const auto positive = [&](int place) { return std::max(rounded(place), 0.0); };
    CBatteriaSect& coil = m_coil;
    coil.shownDpAir = coil.dryDpAir = positive(out::DryAirDrop);
    // The shown drop is the dry one; `DpAir` takes the wet one when cooling.
    coil.DpAir = coil.IsCooling() ? positive(out::WetAirDrop) : coil.dryDpAir;
    coil.Velgas = rounded(out::FaceVelocity);
    coil.UMGIN1 = coil.Umgin;
    coil.Tgout = rounded(out::AirTemperature);
    coil.Umgout = rounded(out::AirHumidity);
    coil.Potenza = result.Number(out::Capacity) * kKcalPerKw * coil.NBatt;
    coil.RappST = positive(out::SensibleRatio);
    // From per minute to per hour and for all coils: 0.05 with two coils gives 6.
    coil.Condensa = RoundDecimals(result.Number(out::Condensate) * 60 * coil.NBatt, 2);
    coil.Velliq = rounded(out::FluidVelocity);
    coil.DpLiq = rounded(out::FluidDrop);
    coil.TLOUT1 = result.Number(out::LiquidOut);
    // For refrigerant and steam the flow fields stay untouched, since the caller reads that side
    // of the answer.
    if (HasLiquid()) {
        coil.PortataLiq = result.Number(out::LiquidFlow) * 3600 * coil.NBatt;
        coil.PORTATALIQKG = RoundDecimals(coil.PortataLiq, 2);
    }

    coil.coilCode = result.Text(out::Code);
    coil.coilPrice = result.Number(out::Price) * coil.GetPriceMultiplier();
    coil.coilWeight = result.Number(out::Weight);
    coil.Ranghi = WholePart(result.Number(out::Rows));
    coil.NCircuiti = WholePart(result.Number(out::Circuits));
    coil.Collin = TpsConnectionText(result.Number(out::InletSize), HasRefrigerant());
    coil.Collout = TpsConnectionText(result.Number(out::OutletSize), HasRefrigerant());
    coil.liquidVolume = rounded(out::Volume) / 1000;
    coil.Superficie = result.Number(out::Surface);
    coil.finThickness = rounded(out::FinThickness);
    coil.tubeThickness = rounded(out::TubeWall);
    coil.frameThickness = rounded(out::FrameThickness);
    StoreSize(result);
    // Runs after the rows, connections and frame thickness are stored, because it derives further
    // values from them.
    CompleteTpsCoil(coil);

    if (coil.AUTOPASSOALETTA && rounded(out::FinPitch) > 0)
        construction.pitches.SelectNumber(rounded(out::FinPitch));
    // Finds the tube and fin choices by the thicknesses stored above. `StoreInto` comes last so
    // that the section receives the pitch and the combination selected here.
    coil.MatchTubeFinCombos(coil_maker::Tps, construction.tubes, construction.fins, coil.tubeThickness,
                            coil.finThickness);
    construction.StoreInto(coil);
}

void TpsCoil::StoreSize(const COILMULTIRESULT& result)
{
    // A steam coil stands with its tubes upright, so length and height change places: tubes of
    // 1200 and 600 across them give a base of 600 and a height of 1200, and the reverse for other
    // duties.
    const bool upright = m_duty == Duty::Steam;
    m_coil.BASEBATT = result.Number(upright ? out::AcrossTubes : out::TubeLength);
    m_coil.ALTBATT = result.Number(upright ? out::TubeLength : out::AcrossTubes);
    m_coil.COILLENTOT = result.Number(out::OverallLength);
    m_coil.ALTFUORITUTTO = result.Number(out::OverallHeight);
    m_coil.Spessore = WholePart(result.Number(out::Depth));
    // A coil fitted to the room hands its finned size back to the section as whole numbers. That
    // is the full height, as such a coil is never split.
    if (m_coil.DIMFT) {
        m_coil.BASE = WholePart(m_coil.BASEBATT);
        m_coil.ALT = WholePart(m_coil.ALTBATT);
    }
}

std::optional<VerifiedCoil> TpsCoil::Verify(CBatteriaSect& coil)
{
    const Duty duty = coil.IsEvaporator() ? Duty::Condensing : Duty::WaterHeating;
    // A temporary `TpsCoil` with the verification duty supplies the common input, so that
    // materials and the air share match the design's rules.
    CoilExchangeInput input = TpsCoil(coil, duty).CommonInput();
    input[in::AirTemperature] = coil.TGINVER;
    input[in::AirHumidity] = coil.UMGINVER;
    input[in::FinnedLength] = coil.BASEBATT;
    input[in::FinnedHeight] = coil.ALTBATT;
    input[in::Rows] = coil.Ranghi;
    input[in::Circuits] = coil.NCircuiti;
    // Types 0 and 2 state the glycol by weight; the design input always uses the other place.
    PutGlycol(coil, IsOneOf(coil.TipoGlic, 0, 2) ? in::GlycolByWeight : in::GlycolShare, input);
    if (coil.IsEvaporator()) {
        input[in::LiquidFlow] = coil.PORTATALIQVER / 3600 / coil.NBatt;
        input[in::Refrigerant] = TpsRefrigerantCode(coil.TipoLiq);
        // For an evaporator run as a condenser, `TLINVER` is the condensing temperature and
        // `PORTATALIQVER` a flow per hour.
        input[in::Condensing] = coil.TLINVER;
    } else {
        PutLiquid(coil.TLINVER, coil.liquidInputKind, coil.PORTATALIQVER, coil.NBatt, input);
    }

    COILMULTIRESULT result;
    // The checks run in this order because a result can be fetched only after a valid count. With
    // size, rows and circuits all given, the first candidate is taken.
    if (!IsTpsCount(TPSCalculateSC(input, {}, {}, duty)) ||
        !IsOneOf(TPSGetResultSC(result, 1), 0, -error::Approximate) || !result.HasCoil())
        return std::nullopt;
    const auto rounded = [&](int place) { return RoundDecimals(result.Number(place), 2); };
    // A refrigerant's flow comes in t/h and is shown in kg/h.
    const double flow =
        coil.IsEvaporator() ? result.Number(out::RefrigerantFlow) * 1000 : result.Number(out::LiquidFlow) * 3600;
    return VerifiedCoil{
        .air = {rounded(out::AirTemperature), rounded(out::AirHumidity)},
        .capacity = result.Number(out::Capacity) * kKcalPerKw * coil.NBatt,
        .airPressureDrop = rounded(out::DryAirDrop),
        .liquidOut = result.Number(out::LiquidOut),
        .liquidFlow = RoundDecimals(flow * coil.NBatt, 2),
        .liquidVelocity = rounded(out::FluidVelocity),
        .liquidPressureDrop = rounded(out::FluidDrop),
        .refrigerantPressure = coil.IsEvaporator() ? rounded(out::RefrigerantPressure) : 0,
    };
}
