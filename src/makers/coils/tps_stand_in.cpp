// Answers for the single coils of the maker TPS from the finned-coil model.

#include "core/numbers.h"
#include "makers/coils/tps_model.h"
#include "physics/refrigerant_coil.h"

#include <algorithm>

namespace tps {
namespace {

using namespace physics;
using namespace model;

// Selects single finned coils for one air stream and a liquid, steam or refrigerant, and keeps
// them for later fetching. TPSCalculateSC builds a Selection, whose constructor turns the raw
// input into an order, an air stream and one fluid supply, and whose Run tries a coil for each fin
// pitch. Rate has the physics model compute a coil, and the Describe overloads turn its rating
// into a numbered result. Input that allows no selection leaves as a Refusal and becomes the
// return value. TPSGetResultSC reads what the last calculation left in lastCandidates, so it must
// follow that calculation.
constexpr double kPascalsPerBar = 1e5;

struct Candidate {
    FinnedCoil coil;
    CoilAirSide air;
    COILMULTIRESULT result;
    bool withinLimit = true; ///< Of the liquid's pressure drop.
};

// Each calculation replaces the list, so a candidate's number holds only until the next one. There
// is no lock: calls must not overlap.
std::vector<Candidate> lastCandidates;

/// One call's inputs, and the search for the coils that answer them.
class Selection {
public:
    Selection(const CoilExchangeInput& input, Duty duty);
    std::vector<Candidate> Run() const;

private:
    bool HasLiquid() const { return m_duty == Duty::WaterHeating || m_duty == Duty::WaterCooling; }
    // Whatever is not one of the two cooling duties heats, steam included.
    bool Heats() const { return m_duty != Duty::WaterCooling && m_duty != Duty::Evaporating; }
    LiquidSupply ReadLiquid() const;
    RefrigerantSupply ReadRefrigerant() const;

    void OfferCircuits(FinnedCoil coil, std::vector<Candidate>& candidates) const;
    void OfferRows(FinnedCoil coil, const CoilDuty& duty, std::vector<Candidate>& candidates) const;
    /// With circuits not above 0 it chooses them.
    std::optional<Candidate> Rate(FinnedCoil coil, int circuits) const;
    Candidate Describe(const LiquidCoilRating& rating) const;
    Candidate Describe(const RefrigerantCoilRating& rating) const;
    Candidate Describe(const FinnedCoil& coil, const CoilAirSide& air, int inlet, int outlet) const;

    // A reference: the caller's input must outlive the selection.
    const CoilExchangeInput& m_input;
    Duty m_duty;
    Order m_order;
    AirStream m_stream;
    // Only one of the two supplies is read, as HasLiquid tells; the other keeps its defaults.
    LiquidSupply m_liquid;
    RefrigerantSupply m_refrigerant;
};

Selection::Selection(const CoilExchangeInput& input, Duty duty)
    : m_input(input),
      m_duty(duty), m_order{input[in::Geometry],      input[in::FinMaterial],   input[in::FinClass],
                            input[in::TubeClass],     input[in::FrameMaterial], input[in::FrameClass],
                            input[in::FinnedLength],  input[in::FinnedHeight],  input[in::OverallLength],
                            input[in::OverallHeight], input[in::FinPitch],      duty == Duty::Steam},
      m_stream(StreamOf(input[in::Pressure], input[in::AirDensity], input[in::AirFlow], input[in::AirTemperature],
                        input[in::AirHumidity]))
{
    if (HasLiquid())
        m_liquid = ReadLiquid();
    else
        m_refrigerant = ReadRefrigerant();
    // The temperature that drives the exchange must lie on the right side of the entering air: a
    // heating fluid at 20 °C is refused for air at 20 °C or warmer, a cooling fluid for air that
    // is colder than itself.
    const double fluid = HasLiquid() ? m_liquid.inlet : Heats() ? m_refrigerant.condensing : m_refrigerant.evaporating;
    if (!IsGiven(fluid) || (fluid > m_stream.air.t) != Heats())
        throw Refusal{error::FluidTemperatures};
}

LiquidSupply Selection::ReadLiquid() const
{
    LiquidSupply supply{LiquidOf(m_input[in::Glycol], std::max(m_input[in::GlycolShare], m_input[in::GlycolByWeight])),
                        m_input[in::LiquidIn], m_input[in::LiquidOut]};
    if (supply.inlet < supply.liquid.FreezingPoint())
        throw Refusal{error::Frozen};
    // A flow above 0 is enough and takes precedence; without one the outlet temperature must be
    // given. The flow is by volume, so a flow of 2 at a density of 1000 becomes a mass flow of 2.
    if (m_input[in::LiquidFlow] > 0)
        supply.massFlow = m_input[in::LiquidFlow] * supply.liquid.At(supply.inlet).density / 1000;
    else if (!IsGiven(supply.outlet))
        throw Refusal{error::FluidTemperatures};
    return supply;
}

RefrigerantSupply Selection::ReadRefrigerant() const
{
    RefrigerantSupply supply;
    if (m_duty == Duty::Steam) {
        // A pressure above 0 decides, and the steam temperature counts only without one.
        const double pressure = m_input[in::SteamPressure] * kPascalsPerBar;
        supply = RefrigerantSupply::SaturatedSteam(pressure > 0 ? Steam().DewTemperature(pressure)
                                                                : m_input[in::SteamTemperature]);
    } else {
        constexpr const char* kNames[] = {"R404A", "R407C", "R134a", "R410A", "R507A", "R22", "R12"};
        const int code = WholePart(m_input[in::Refrigerant]);
        // Codes start at 1: 1 is R404A and 7 is R12. Any other code leaves a null fluid, which is
        // refused below before it is used.
        supply.fluid = code >= 1 && code <= std::ssize(kNames) ? FindRefrigerant(kNames[code - 1]) : nullptr;
        supply.change = Heats() ? RefrigerantSupply::Change::Condensing : RefrigerantSupply::Change::Evaporating;
        supply.evaporating = m_input[in::Evaporating];
        supply.condensing = m_input[in::Condensing];
    }
    if (!supply.fluid)
        throw Refusal{error::Refrigerant};
    // A heating coil needs only its condensing temperature within the fluid's range. An evaporator
    // needs both temperatures there, with the condensing one the higher.
    if (!supply.fluid->Covers(supply.condensing) ||
        (!Heats() && (!supply.fluid->Covers(supply.evaporating) || supply.condensing <= supply.evaporating)))
        throw Refusal{error::FluidTemperatures};
    return supply;
}

std::vector<Candidate> Selection::Run() const
{
    const double rows = m_input[in::Rows];
    const bool byOutlet = IsGiven(m_input[in::AirOutlet]);
    // Given rows must lie within 1 to kMaxRows and need no duty. Without rows there must be an air
    // outlet temperature or a capacity above 0.
    if (IsGiven(rows) ? rows < 1 || rows > kMaxRows : !byOutlet && !(m_input[in::Capacity] > 0))
        throw Refusal{error::NoRequest};
    // The outlet temperature wins when both are given. With given rows the duty is not consulted.
    const CoilDuty duty = byOutlet ? CoilDuty{CoilDuty::Kind::AirOutlet, m_input[in::AirOutlet]}
                                   : CoilDuty{CoilDuty::Kind::Capacity, m_input[in::Capacity] * 1000};

    std::vector<Candidate> candidates;
    for (FinnedCoil coil : m_order.Coils()) {
        if (IsGiven(rows)) {
            coil.rows = WholePart(rows);
            OfferCircuits(coil, candidates);
        } else {
            OfferRows(coil, duty, candidates);
        }
    }
    // The best comes last: the strongest of given rows, the cheapest for a given duty.
    std::ranges::stable_sort(candidates, {}, [&](const Candidate& candidate) {
        // The sort ascends, so the price is negated: 900, 700 and 800 end up as 900, 800, 700.
        // Being stable, it leaves equal candidates in the order in which they were offered.
        return IsGiven(rows) ? candidate.air.capacity : -candidate.result.Number(out::Price);
    });
    return candidates;
}

/// The best circuits, and the next two that lose less pressure.
void Selection::OfferCircuits(FinnedCoil coil, std::vector<Candidate>& candidates) const
{
    // Circuits above 0 are the caller's choice: that coil is rated alone and gets no variants.
    const int given = WholePart(m_input[in::Circuits]);
    const std::optional<Candidate> best = Rate(coil, given);
    if (!best)
        return;
    candidates.push_back(*best);
    const int tubes = coil.tubesPerRow * coil.rows;
    int circuits = best->coil.circuits;
    // More circuits mean fewer passes and a shorter way for the fluid. Passes step down in even
    // numbers, which keep both connections at one end. With 80 tubes and 10 circuits they start at
    // 8, which gives the same 10 again and is skipped; 6 gives 13 and 4 gives 20, and both are
    // offered. A best coil with one tube per circuit starts at 0 passes and gets no variants.
    for (int others = 0, passes = tubes / circuits / 2 * 2; given <= 0 && others < 2 && passes >= 2; passes -= 2) {
        if (tubes / passes <= circuits)
            continue;
        // Kept even if the rating fails, so the next variant must have still more circuits.
        circuits = tubes / passes;
        if (const std::optional<Candidate> other = Rate(coil, circuits)) {
            candidates.push_back(*other);
            ++others;
        }
    }
}

/// The fewest rows that meet the duty, and two deeper coils with some reserve.
void Selection::OfferRows(FinnedCoil coil, const CoilDuty& duty, std::vector<Candidate>& candidates) const
{
    int found = 0;
    // The loop counts in its own copy of the coil. Rows that fail are passed over and do not end
    // the search: if 3 rows are the first to suffice and 4 and 5 do too, those three are offered.
    for (coil.rows = 1; coil.rows <= kMaxRows && found < 3; ++coil.rows) {
        const std::optional<Candidate> candidate = Rate(coil, WholePart(m_input[in::Circuits]));
        if (candidate && candidate->withinLimit && duty.IsMetBy(candidate->air, Heats())) {
            candidates.push_back(*candidate);
            ++found;
        }
    }
}

std::optional<Candidate> Selection::Rate(FinnedCoil coil, int circuits) const
{
    // A coil can't have more circuits than tubes, so a large given number is cut down, which
    // matters most at few rows.
    coil.circuits = std::clamp(circuits, 1, coil.tubesPerRow * coil.rows);
    if (!HasLiquid()) {
        // The liquid's limit has no part here, so withinLimit stays true for steam and
        // refrigerants.
        const auto rating =
            circuits > 0 ? RateCoil(coil, m_stream, m_refrigerant) : SelectCircuits(coil, m_stream, m_refrigerant);
        return rating ? std::optional(Describe(*rating)) : std::nullopt;
    }
    constexpr double kUsualLimit = 30; // kPa
    const double limit = (m_input[in::MaxLiquidDrop] > 0 ? m_input[in::MaxLiquidDrop] : kUsualLimit) * 1000;
    auto rating = circuits > 0 ? RateCoil(coil, m_stream, m_liquid) : SelectCircuits(coil, m_stream, m_liquid, limit);
    // If even the chosen circuits lose too much, every tube becomes a circuit of its own, the
    // shortest way the coil allows. The new rating may still exceed the limit, which is judged
    // again below.
    if (rating && circuits <= 0 && rating->pressureDrop > limit) {
        coil.circuits = coil.tubesPerRow * coil.rows; // one pass, with a connection at each end
        rating = RateCoil(coil, m_stream, m_liquid);
    }
    // The inlet was tested when the supply was read, but a liquid that is cooled in the coil can
    // still fall below its freezing point on the way out.
    if (!rating || rating->liquidOut < m_liquid.liquid.FreezingPoint())
        return std::nullopt;
    Candidate candidate = Describe(*rating);
    // Given circuits pass whatever they lose, so OfferRows does not reject a coil for a choice of
    // the caller.
    candidate.withinLimit = circuits > 0 || rating->pressureDrop <= limit;
    return candidate;
}

Candidate Selection::Describe(const LiquidCoilRating& rating) const
{
    const int size = rating.connection.nominalSize;
    Candidate candidate = Describe(rating.coil, rating.air, PipeCode(m_input[in::InletSize], size),
                                   PipeCode(m_input[in::OutletSize], size));
    COILMULTIRESULT& result = candidate.result;
    result[out::LiquidFlow] = rating.volumeFlow * 1000;
    result[out::FluidVelocity] = rating.velocity;
    result[out::LiquidOut] = rating.liquidOut;
    result[out::FluidDrop] = rating.pressureDrop / 1000;
    // The factor 1.0 turns the code into a double, like the other numbers stored here. Velocities
    // of exactly 0.25 and 2.5 give no warning.
    result[out::Warning] = 1.0 * (rating.velocity > 2.5    ? warning::FastLiquid
                                  : rating.velocity < 0.25 ? warning::SlowLiquid
                                                           : 0);
    return candidate;
}

Candidate Selection::Describe(const RefrigerantCoilRating& rating) const
{
    const bool steam = m_duty == Duty::Steam;
    // Steam lines take pipe codes and refrigerant lines copper codes. Copper is looked up in mm,
    // so a line of 0.022 m asks for 22.
    const auto code = [&](int place, double line) {
        return steam ? PipeCode(m_input[place], WholePart(line * 900)) : CopperCode(m_input[place], line * 1000);
    };
    // In a heating coil vapour enters and liquid leaves; in an evaporator it is the other way
    // round, so the line sizes swap ends.
    Candidate candidate =
        Describe(rating.coil, rating.air, code(in::InletSize, Heats() ? rating.vapourLine : rating.liquidLine),
                 code(in::OutletSize, Heats() ? rating.liquidLine : rating.vapourLine));
    COILMULTIRESULT& result = candidate.result;
    // The fluid changes phase at this temperature, which also stands in for the liquid's outlet
    // temperature.
    const double saturation = Heats() ? m_refrigerant.condensing : m_refrigerant.evaporating;
    const auto bar = [this](double t) { return m_refrigerant.fluid->DewPressure(t) / kPascalsPerBar; };
    result[out::FluidVelocity] = rating.vapourVelocity;
    result[out::FluidDrop] = rating.pressureDrop / 1000;
    result[out::LiquidOut] = saturation;
    result[out::CondensingTemperature] = m_refrigerant.condensing;
    result[out::Superheat] = m_refrigerant.superheat;
    result[out::Subcooling] = m_refrigerant.subcooling;
    if (steam) {
        result[out::SteamPressure] = bar(saturation);
        result[out::SteamFlow] = rating.massFlow * 3600;
    } else {
        result[out::RefrigerantPressure] = bar(saturation);
        result[out::CondensingPressure] = bar(m_refrigerant.condensing);
        result[out::TemperatureDrop] = rating.temperatureDrop;
        result[out::RefrigerantFlow] = rating.massFlow * 3.6;
    }
    return candidate;
}

Candidate Selection::Describe(const FinnedCoil& coil, const CoilAirSide& air, int inlet, int outlet) const
{
    // Taking the larger code for the larger connection relies on codes that rise with the
    // diameter.
    const int larger = std::max(inlet, outlet);
    const Product product(m_order, coil,
                          HasLiquid() || m_duty == Duty::Steam ? PipeDiameter(larger) : CopperDiameter(larger));
    // Here the model's units become those of the results. The air flow is per hour, so 7200 m³/h
    // through 1 m² of face gives 2 m/s. The humidity is capped at 100 %.
    COILMULTIRESULT result = ResultOf({
        {0, m_input[in::AirFlow]},
        {out::DryAirDrop, air.dryPressureDrop},
        {out::WetAirDrop, air.pressureDrop},
        {out::FaceVelocity, m_input[in::AirFlow] / 3600 / coil.FaceArea()},
        {out::AirTemperature, air.airOut.t},
        {out::AirHumidity, std::min(air.airOut.RelHumidity(), 100.0)},
        {out::Capacity, air.capacity / 1000},
        {out::SensibleRatio, air.sensibleRatio},
        {out::Condensate, air.condensate * 60},
        {out::TubeLength, product.tubeLength},
        {out::AcrossTubes, product.acrossTubes},
        {out::OverallLength, product.overallLength},
        {out::OverallHeight, product.overallHeight},
        {out::Depth, product.depth},
        {out::FinThickness, coil.finThickness * 1000},
        {out::TubeWall, coil.tubeWall * 1000},
        {out::FrameThickness, product.frameThickness},
        {out::Rows, coil.rows},
        {out::Circuits, coil.circuits},
        {out::FinPitch, coil.finPitch * 1000},
        {out::InletSize, inlet},
        {out::OutletSize, outlet},
        {out::Volume, coil.Volume() * 1000},
        {out::Surface, coil.Surface()},
        {out::Price, product.price},
        {out::Weight, product.weight},
    });
    // Set apart from the others because ResultOf takes only numbers.
    result[out::Code] = product.code;
    return {coil, air, result};
}

} // namespace

int TPSCalculateSC(const CoilExchangeInput& input, const QString&, const QString&, Duty duty)
{
    // Cleared first, so that after a refusal no earlier candidate can be fetched.
    lastCandidates.clear();
    try {
        lastCandidates = Selection(input, duty).Run();
    } catch (const Refusal& refusal) {
        return -refusal.code;
    }
    // An empty selection is reported as an error, not as a count of 0.
    return lastCandidates.empty() ? -error::NoCoil : static_cast<int>(lastCandidates.size());
}

int TPSGetResultSC(COILMULTIRESULT& result, int candidate)
{
    // Candidates are numbered from 1, and the last number is the best one. For a wrong number only
    // the error place is written; the rest of the result stays as it was.
    if (candidate < 1 || candidate > std::ssize(lastCandidates)) {
        result[out::Error] = double{error::NoSuchCandidate};
        return -error::NoSuchCandidate;
    }
    result = lastCandidates[candidate - 1].result;
    return 0;
}

} // namespace tps
