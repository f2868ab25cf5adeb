#include "makers/coils/exchange_places.h"
#include "makers/coils/hccoils.h"
#include "makers/coils/refrigerant_places.h"
#include "makers/coils/tps.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

/// The places that appear more than once.
std::vector<int> Repeated(std::initializer_list<int> places)
{
    std::set<int> seen;
    std::vector<int> repeated;
    for (const int place : places)
        if (!seen.insert(place).second)
            repeated.push_back(place);
    return repeated;
}

} // namespace

// An answer read from a place that holds another value puts that value into the section under a wrong name.
TEST(ExchangePlaces, EachAnswerHasAPlaceOfItsOwn)
{
    using testing::IsEmpty;
    {
        using namespace faco::out;
        EXPECT_THAT(Repeated({Code,
                              AirTemperature,
                              AirHumidity,
                              SensibleRatio,
                              Condensate,
                              FaceVelocity,
                              AirDrop,
                              ShownAirDrop,
                              Capacity,
                              LiquidFlow,
                              LiquidOut,
                              LiquidVelocity,
                              LiquidDrop,
                              LiquidDropOfMode2,
                              Circuits,
                              FinnedLength,
                              FinnedHeight,
                              OverallLength,
                              OverallHeight,
                              Depth,
                              SpacingInDepth,
                              Rows,
                              Weight,
                              Volume,
                              TubeWall,
                              FinThickness,
                              Surface,
                              InletConnection,
                              OutletConnection,
                              FlowFactor,
                              LiquidMassFlow,
                              Failure,
                              Note}),
                    IsEmpty());
    }
    {
        using namespace hccoils::out;
        EXPECT_THAT(Repeated({Name,           Least,         Largest,        AirOutlet, Rows,     Capacity,
                              AirDrop,        FaceVelocity,  Weight,         Height,    Length,   LiquidFlow,
                              LiquidVelocity, LiquidOut,     LiquidDrop,     Volume,    Circuits, Depth,
                              FrameSheet,     OverallHeight, OverallLength,  Price,     Coils,    CondensingTemperature,
                              FluidDrop,      SensibleRatio, RefrigerantFlow}),
                    IsEmpty());
    }
    {
        using namespace hidria::out;
        EXPECT_THAT(Repeated({Code,
                              Volume,
                              LiquidMassFlow,
                              LiquidVelocity,
                              LiquidFlow,
                              LiquidDrop,
                              Capacity,
                              SensibleCapacity,
                              FaceVelocity,
                              AirDrop,
                              AirTemperature,
                              AirHumidity,
                              Weight,
                              Price,
                              Rows,
                              Circuits,
                              InletSize,
                              OutletSize,
                              OverallLength,
                              OverallHeight,
                              Depth,
                              TopPlate,
                              FourthPlate,
                              BottomPlate,
                              BendPlate,
                              SpacingInHeight,
                              FrameThickness,
                              Surface,
                              ShownAirDrop,
                              FromTopPlate,
                              FromFourthPlate,
                              LiquidOut,
                              FinnedLength,
                              FinnedHeight}),
                    IsEmpty());
    }
    {
        using namespace kfl::out;
        EXPECT_THAT(Repeated({Code,          FaceVelocity, AirTemperature,   AirHumidity,  AirDrop,
                              SensibleRatio, Condensate,   LiquidOut,        LiquidFlow,   LiquidVelocity,
                              LiquidDrop,    Capacity,     SensibleCapacity, FinnedLength, FinnedHeight,
                              Rows,          Circuits,     Surface,          Volume,       Weight,
                              LiquidMassFlow}),
                    IsEmpty());
    }
    {
        using namespace tps::out;
        EXPECT_THAT(Repeated({DryAirDrop,
                              WetAirDrop,
                              FaceVelocity,
                              AirTemperature,
                              AirHumidity,
                              Capacity,
                              SensibleRatio,
                              LiquidFlow,
                              FluidVelocity,
                              LiquidOut,
                              FluidDrop,
                              TubeLength,
                              AcrossTubes,
                              OverallLength,
                              OverallHeight,
                              FinThickness,
                              TubeWall,
                              Rows,
                              Circuits,
                              FinPitch,
                              InletSize,
                              OutletSize,
                              Depth,
                              Volume,
                              Surface,
                              FrameThickness,
                              Code,
                              Price,
                              Weight,
                              Condensate,
                              CondensingTemperature,
                              SteamPressure,
                              SteamFlow,
                              RefrigerantPressure,
                              TemperatureDrop,
                              RefrigerantFlow,
                              CondensingPressure,
                              Superheat,
                              Subcooling,
                              Warning,
                              Error}),
                    IsEmpty());
    }
    {
        using namespace hidria::gas_out;
        EXPECT_THAT(Repeated({Code,
                              Volume,
                              Condensate,
                              MassFlow,
                              Velocity,
                              Flow,
                              Capacity,
                              SensibleCapacity,
                              FaceVelocity,
                              AirDrop,
                              AirTemperature,
                              AirHumidity,
                              Weight,
                              Price,
                              Rows,
                              Circuits,
                              InletSize,
                              OutletSize,
                              OverallLength,
                              OverallHeight,
                              Depth,
                              TopPlate,
                              FourthPlate,
                              BottomPlate,
                              BendPlate,
                              SpacingInHeight,
                              FrameThickness,
                              Surface,
                              DryAirDrop,
                              FromTopPlate,
                              FromFourthPlate,
                              TemperatureDrop,
                              Pressure,
                              EvaporatingPressure,
                              SaturationTemperature,
                              Drop,
                              FinnedLength,
                              FinnedHeight}),
                    IsEmpty());
    }
    {
        using namespace faco::gas_out;
        EXPECT_THAT(Repeated({Code,
                              AirTemperature,
                              AirHumidity,
                              SensibleRatio,
                              Condensate,
                              FaceVelocity,
                              SteamVelocity,
                              AirDrop,
                              DryAirDrop,
                              Capacity,
                              SaturationTemperature,
                              Velocity,
                              Drop,
                              DropOfMode2,
                              Circuits,
                              FinnedLength,
                              FinnedHeight,
                              OverallLength,
                              OverallHeight,
                              Depth,
                              SpacingInDepth,
                              Rows,
                              Weight,
                              Volume,
                              TubeWall,
                              FinThickness,
                              Surface,
                              InletConnection,
                              OutletConnection,
                              MassFlowPerHour,
                              MassFlow,
                              TemperatureDrop,
                              Failure,
                              Note}),
                    IsEmpty());
    }
    {
        using namespace kfl::gas_out;
        EXPECT_THAT(Repeated({Code,         FaceVelocity,    AirTemperature, AirHumidity, AirDrop, SensibleRatio,
                              Condensate,   Evaporating,     MassFlow,       Velocity,    Drop,    Capacity,
                              FinnedLength, FinnedHeight,    Rows,           Circuits,    Surface, Volume,
                              Weight,       TemperatureDrop, MassFlowPerHour}),
                    IsEmpty());
    }
    {
        using namespace hccoils;
        const auto places = [](const PairAnswerBlock& b) {
            return std::vector{b.airOutlet,    b.rows,           b.airDrop,  b.connection,    b.weight,
                               b.faceVelocity, b.height,         b.length,   b.liquidIn,      b.liquidOut,
                               b.liquidDrop,   b.volume,         b.circuits, b.overallHeight, b.overallLength,
                               b.price,        b.liquidVelocity, b.surface};
        };
        std::vector<int> all{
            pair_out::Name,       pair_out::Least,        pair_out::Largest,         pair_out::Capacity,
            pair_out::LiquidFlow, pair_out::ExhaustInlet, pair_out::ExhaustHumidity, pair_out::SensibleRatio};
        for (const PairAnswerBlock& block : {kSupplyAnswer, kExhaustAnswer})
            std::ranges::copy(places(block), std::back_inserter(all));
        std::set<int> seen;
        for (const int place : all)
            EXPECT_TRUE(seen.insert(place).second) << place;
    }
}
