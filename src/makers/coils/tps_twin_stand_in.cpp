// Answers for the run-around pairs of the maker TPS from the finned-coil model.

#include "core/numbers.h"
#include "makers/coils/tps_model.h"
#include "makers/coils/tps_twin.h"
#include "physics/run_around.h"

#include <algorithm>

namespace tps {
namespace {

using namespace physics;
using namespace model;

// Selects pairs of coils that pass heat from one air stream to another through a shared liquid
// loop. TPSCalculateTW wraps each coil's input in a Side, which holds its order, its air stream
// and a coil for each fin pitch. SelectPairs then fixes one loop flow, rates pairs at that flow
// and keeps those that reach the efficiency asked for. TPSGetResultTW copies a kept pair into
// lastFetched, from which the two code calls answer, so a fetch must come before them.
constexpr int kFewestRows = 4;
/// m/s. The circuits of so deep a coil are long, and would lose too much pressure at the usual 1 m/s.
constexpr double kVelocity = 0.8;

struct DescribedCoil {
    COILMULTIRESULT result;
    QString code;
};

struct Candidate {
    COILMULTIRESULT general;
    DescribedCoil heating;
    DescribedCoil cooling;
};

std::vector<Candidate> lastCandidates;
// A copy, so the codes stay those of the fetched pair even after a new calculation, until the next
// fetch.
Candidate lastFetched;

/// One of the two coils, as it was asked for.
struct Side {
    // The coils are built from the order, so order must stay declared before coils: members are
    // initialised in the order of their declaration.
    Side(const CoilExchangeInput& general, const CoilExchangeInput& asked)
        : input(asked), order{asked[twin_in::Geometry],      asked[twin_in::FinMaterial],
                              asked[twin_in::FinClass],      asked[twin_in::TubeClass],
                              asked[twin_in::FrameMaterial], asked[twin_in::FrameClass],
                              asked[twin_in::FinnedLength],  asked[twin_in::FinnedHeight],
                              asked[twin_in::OverallLength], asked[twin_in::OverallHeight],
                              asked[twin_in::FinPitch]},
          stream(StreamOf(general[in::Pressure], general[in::AirDensity], asked[twin_in::AirFlow],
                          asked[twin_in::AirTemperature], asked[twin_in::AirHumidity])),
          coils(order.Coils())
    {
    }

    // The two sides may have different numbers of fin pitches. The shorter list repeats its last
    // coil: with three pitches against one, the single coil meets all three.
    FinnedCoil Coil(size_t pitch, int rows, double liquidFlow) const
    {
        // This refusal ends the whole selection, not just this pair.
        if (rows < 1 || rows > kMaxRows)
            throw Refusal{error::NoRequest};
        FinnedCoil coil = coils[std::min(pitch, coils.size() - 1)];
        coil.rows = rows;
        const int given = WholePart(input[twin_in::Circuits]);
        // Given circuits are limited to the number of tubes. Otherwise the flow is divided by 0.8,
        // so that a flow of 2 is spread as 2.5 would be at 1 m/s, which gives more circuits and a
        // slower liquid; there are at least 2.
        coil.circuits = given > 0 ? std::min(given, rows * coil.tubesPerRow)
                                  : std::max(CircuitsForFlow(coil, liquidFlow / kVelocity), 2);
        return coil;
    }

    DescribedCoil Describe(const LiquidCoilRating& rating, double liquidIn) const;

    // A reference: the caller's input must outlive the side.
    const CoilExchangeInput& input;
    Order order;
    AirStream stream;
    std::vector<FinnedCoil> coils;
};

// The liquid's inlet temperature is passed in because it is the outlet temperature of the other
// coil.
DescribedCoil Side::Describe(const LiquidCoilRating& rating, double liquidIn) const
{
    // The threads are counted from the second pipe size.
    const auto size = [&](int place) {
        // Thread 1 becomes pipe code 2 and thread 9 becomes 10. Anything below 1 is passed as 0,
        // which leaves the choice to the nominal size of the rated connection.
        return PipeCode(input[place] >= 1 ? input[place] + 1 : 0, rating.connection.nominalSize);
    };
    const int inlet = size(twin_in::InletSize);
    const int outlet = size(twin_in::OutletSize);
    const FinnedCoil& coil = rating.coil;
    const Product product(order, coil, PipeDiameter(std::max(inlet, outlet)));

    using namespace twin_out;
    return {ResultOf({
                {0, input[twin_in::Duty]},
                {DryAirDrop, rating.air.dryPressureDrop},
                {WetAirDrop, rating.air.pressureDrop},
                {FaceVelocity, input[twin_in::AirFlow] / 3600 / coil.FaceArea()},
                {InletTemperature, input[twin_in::AirTemperature]},
                {InletHumidity, input[twin_in::AirHumidity]},
                {AirTemperature, rating.air.airOut.t},
                {AirHumidity, std::min(rating.air.airOut.RelHumidity(), 100.0)},
                {Condensate, rating.air.condensate * 60},
                {LiquidVelocity, rating.velocity},
                {LiquidIn, liquidIn},
                {LiquidOut, rating.liquidOut},
                {LiquidDrop, rating.pressureDrop / 1000},
                {FinnedLength, product.tubeLength},
                {FinnedHeight, product.acrossTubes},
                {OverallLength, product.overallLength},
                {OverallHeight, product.overallHeight},
                {Depth, product.depth},
                {FinPitch, coil.finPitch * 1000},
                {FinThickness, coil.finThickness * 1000},
                {TubeWall, coil.tubeWall * 1000},
                {FrameThickness, product.frameThickness},
                {Rows, coil.rows},
                {Circuits, coil.circuits},
                {InletSize, inlet},
                {OutletSize, outlet},
                {Volume, coil.Volume() * 1000},
                {Surface, coil.Surface()},
                {Price, product.price},
                {Weight, product.weight},
            }),
            product.code};
}

/// For an efficiency, the pair with the fewest rows that reaches it and two deeper ones; the cheapest comes last.
std::vector<Candidate> SelectPairs(const CoilExchangeInput& general, const Side& heating, const Side& cooling)
{
    constexpr double kBalancedCoefficient = 3;
    const Liquid liquid = LiquidOf(general[pair_in::Glycol], general[pair_in::GlycolShare]);
    // The heating coil's coefficient scales the best flow for both coils: 3 keeps it, 4.5 gives
    // 1.5 times as much, and lower values count as 3.
    const double flow = BestLoopFlow(heating.stream, cooling.stream, liquid) *
                        std::max(heating.input[twin_in::FluidCoefficient] / kBalancedCoefficient, 1.0);
    // From here on 0 means that the rows are given; negative input is taken the same way.
    const double least = std::max(general[pair_in::LeastEfficiency], 0.0);

    std::vector<Candidate> candidates;
    bool frozen = false;
    // Rates one pair and keeps it if it is good enough. The return value tells whether it was
    // kept, and the search by rows counts with it.
    const auto offer = [&](size_t pitch, int heatingRows, int coolingRows) {
        const auto pair = RateRunAround(heating.Coil(pitch, heatingRows, flow), heating.stream,
                                        cooling.Coil(pitch, coolingRows, flow), cooling.stream, liquid, flow);
        // A pair without a rating is taken as frozen. The flag stays set, but matters only if no
        // pair is kept at all.
        frozen |= !pair;
        if (!pair || 100 * pair->temperatureEfficiency < least)
            return false;
        const double capacity = pair->supply.air.capacity / 1000;
        // The loop is closed here: the liquid enters the heating coil as it leaves the cooling
        // coil, and the reverse. The sensible share is the cooling coil's, as moisture can
        // condense there.
        candidates.push_back({ResultOf({{pair_out::Efficiency, 100 * pair->temperatureEfficiency},
                                        {pair_out::Reserve, 100 * pair->temperatureEfficiency - least},
                                        {pair_out::LiquidFlow, pair->supply.volumeFlow * 1000},
                                        {pair_out::SensibleCapacity, capacity * pair->exhaust.air.sensibleRatio},
                                        {pair_out::Capacity, capacity}}),
                              heating.Describe(pair->supply, pair->exhaust.liquidOut),
                              cooling.Describe(pair->exhaust, pair->supply.liquidOut)});
        return true;
    };
    for (size_t pitch = 0; pitch < std::max(heating.coils.size(), cooling.coils.size()); ++pitch) {
        // Given rows make one pair for each fin pitch, and the two coils may differ in depth.
        if (least == 0)
            offer(pitch, WholePart(heating.input[twin_in::Rows]), WholePart(cooling.input[twin_in::Rows]));
        // Both coils get the same rows, and the count starts afresh for each pitch. If 6 rows are
        // the first to reach the efficiency, and 7 and 8 reach it too, these three pairs are kept.
        for (int rows = kFewestRows, found = 0; least > 0 && rows <= kMaxRows && found < 3; ++rows)
            found += offer(pitch, rows, rows);
    }
    if (candidates.empty())
        throw Refusal{frozen ? error::Frozen : error::NoCoil};
    // Sorted by the price of both coils together, falling. Pairs with given rows stay in the order
    // of the fin pitches.
    if (least > 0)
        std::ranges::stable_sort(candidates, std::greater(), [](const Candidate& pair) {
            return pair.heating.result.Number(twin_out::Price) + pair.cooling.result.Number(twin_out::Price);
        });
    return candidates;
}

} // namespace

int TPSCalculateTW(const CoilExchangeInput& general, const CoilExchangeInput& heating, const CoilExchangeInput& cooling,
                   const QString&, int)
{
    lastCandidates.clear();
    try {
        // The sides are temporaries that last until SelectPairs returns, and the candidates hold
        // no reference to them.
        lastCandidates = SelectPairs(general, {general, heating}, {general, cooling});
    } catch (const Refusal& refusal) {
        return -refusal.code;
    }
    // Not 0, because SelectPairs refuses when it has kept no pair.
    return static_cast<int>(lastCandidates.size());
}

int TPSGetResultTW(COILMULTIRESULT& general, COILMULTIRESULT& heating, COILMULTIRESULT& cooling, int candidate)
{
    // Numbers start at 1. A wrong one sets only the error place of the general result; both coils'
    // results and the last fetched pair stay as they were.
    if (candidate < 1 || candidate > std::ssize(lastCandidates)) {
        general[pair_out::Error] = double{error::NoSuchCandidate};
        return -error::NoSuchCandidate;
    }
    lastFetched = lastCandidates[candidate - 1];
    general = lastFetched.general;
    heating = lastFetched.heating.result;
    cooling = lastFetched.cooling.result;
    return 0;
}

QString TPSGetCodeHeating()
{
    // Empty before the first successful fetch.
    return lastFetched.heating.code;
}

QString TPSGetCodeCooling()
{
    return lastFetched.cooling.code;
}

} // namespace tps
