// What every coil maker that the sample switches on prints must add up: the air's heat between the printed inlet and
// outlet states is the printed capacity, and the printed condensate is the water that the air loses between them.

#include "core/database.h"
#include "physics/air.h"
#include "sections/coils/coil_selection.h"
#include "sections/coils/refrigerant_selection.h"
#include "sections/coils/run_around_section.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <QString>

#include <cmath>
#include <limits>
#include <map>

using enum SectionType;

namespace {

constexpr int kR410A = 16;

/// A cooler is asked for an outlet from this inlet; the others take their usual duty.
struct CoolerAir {
    double inlet = 28, humidity = 60;
    double target = 14; ///< °C, or kW by capacity
    bool byCapacity = false;
};

struct Case {
    const char* name;
    SectionType type;
    int fluid = 0;             ///< of a refrigerant coil
    int makerWithoutCoils = 0; ///< one that the list offers, but that selects none of this kind
    CoolerAir air{};
    int coil = 0; ///< of a unit of two such sections: the second is a run-around pair's exhaust coil
};

const Case kCases[] = {
    {"Heating", HotWaterCoil},
    {"Cooling", ColdWaterCoil},
    {"CoolingJustWet", ColdWaterCoil, 0, 0, {24, 45, 15}}, // a few kilograms an hour
    {"CoolingByCapacity", ColdWaterCoil, 0, 0, {28, 60, 40, true}},
    {"DirectExpansion", DirectExpansionCoil, kR410A},
    {"DirectExpansionJustWet", DirectExpansionCoil, kR410A, 0, {24, 45, 15}},
    {"Condenser", CondenserCoil, kR410A},
    {"Steam", CondenserCoil, kSteam},
    {"RunAround", RunAroundCoil, 0, coil_maker::Dbm},
    {"RunAroundExhaust", RunAroundCoil, 0, coil_maker::Dbm, {}, 1},
};

/// Of the printed states: kg/s of dry air at the density of standard air, as the makers take the air flow.
struct Balance {
    double airHeat = 0;      ///< kW, from the enthalpies
    double sensibleHeat = 0; ///< kW, of the temperatures alone
    double condensate = 0;   ///< kg/h, from the humidity ratios
};

Balance FromPrintedStates(const CBatteriaSect& coil)
{
    using physics::Air;
    const Air in = Air::FromRelHumidity(coil.Tgin, coil.UMGIN1 != 0 ? coil.UMGIN1 : coil.Umgin);
    const Air out = Air::FromRelHumidity(coil.Tgout, coil.Umgout);
    const double massFlow = coil.PORT / 3600 * physics::AirStream::kStandardDensity;
    return {massFlow * std::abs(out.Enthalpy() - in.Enthalpy()) / 1000,
            massFlow * in.SpecificHeat() * std::abs(in.t - out.t) / 1000, massFlow * (in.x - out.x) * 3600};
}

class PrintedBalanceTest : public SampleTest, public testing::WithParamInterface<Case> {
protected:
    // Every maker of the sample's list, those that a later series or a column of 9 offers too.
    PrintedBalanceTest() { Edit(CDBMacchine(), "UPDATE COSTRUTTORI SET KFL = 1, HCCOILS = 9"); }
};

std::string NameOf(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Kinds, PrintedBalanceTest, testing::ValuesIn(kCases), NameOf);

TEST_P(PrintedBalanceTest, PrintedStatesGiveThePrintedCapacityAndCondensate)
{
    const Case& kind = GetParam();
    std::vector<int> makers;
    {
        TestUnit unit{6, 0, {kind.type}};
        for (const auto& choice : dynamic_cast<CoilSelection&>(unit.Find<CBatteriaSect>().Selection()).makers)
            if (choice.id != kind.makerWithoutCoils)
                makers.push_back(choice.id);
    }
    ASSERT_FALSE(makers.empty());
    double worstHeat = 0, worstWater = 0;
    for (const int maker : makers) {
        TestUnit unit{6, 0, {kind.type}};
        if (kind.coil > 0)
            unit.Add(kind.type);
        auto& coil = unit.Find<CBatteriaSect>(kind.coil);
        // A pair takes its maker from its supply coil, which calculates both.
        auto& first = unit.Find<CBatteriaSect>();
        auto& selection = dynamic_cast<CoilSelection&>(first.Selection());
        first.COSTRUTTORE = maker;
        selection.OnSelchangeCostruttore();
        if (kind.fluid != 0) {
            auto& refrigerant = dynamic_cast<RefrigerantCoilSelection&>(selection);
            if (refrigerant.fluids.IndexOf(kind.fluid) < 0)
                continue; // such as a maker of steam coils only
            refrigerant.SetFluid(kind.fluid);
        }
        if (coil.IsCooling() && kind.type != RunAroundCoil) {
            // Wet, down to an outlet near saturation.
            coil.Tgin = kind.air.inlet;
            coil.Umgin = kind.air.humidity;
            coil.TipoPotenza =
                (kind.air.byCapacity ? coil_target::Kilowatt : coil_target::OutletTemperature) + coil.FirstTargetKind();
            coil.target = kind.air.target;
            coil.Umgout = 90;
        }
        if (coil.IsCooling())
            coil.Condensa = std::numeric_limits<double>::quiet_NaN(); // an adapter that writes none fails
        const bool calculated = selection.OnCalcola();
        SCOPED_TRACE(testing::Message() << "maker " << maker << " " << coil.coilCode.toStdString());
        ASSERT_TRUE(calculated) << selection.MessageText().toStdString();
        const Balance printed = FromPrintedStates(coil);
        const double capacity = coil.Potenza / kKcalPerKw;
        const double heatError = printed.airHeat / capacity - 1;
        EXPECT_NEAR(heatError, 0, 0.01) << coil.Tgin << " °C " << coil.UMGIN1 << " % to " << coil.Tgout << " °C "
                                        << coil.Umgout << " %, " << capacity << " kW";
        worstHeat = std::max(worstHeat, std::abs(heatError));
        if (!coil.IsCooling()) {
            EXPECT_EQ(coil.Condensa, 0);
            continue;
        }
        EXPECT_NEAR(coil.RappST, printed.sensibleHeat / printed.airHeat, 0.02) << "the sensible share";
        // A printed humidity's last decimal is worth some 0.1 kg/h.
        constexpr double kDry = 0.5;
        if (printed.condensate < kDry) {
            EXPECT_LT(coil.Condensa, kDry) << "a dry coil, as the maker has it";
            continue;
        }
        const double waterError = coil.Condensa / printed.condensate - 1;
        EXPECT_NEAR(waterError, 0, 0.02) << coil.Condensa << " kg/h printed, " << printed.condensate
                                         << " kg/h from the states";
        worstWater = std::max(worstWater, std::abs(waterError));
    }
    RecordProperty("worst_heat", std::to_string(worstHeat));
    RecordProperty("worst_condensate", std::to_string(worstWater));
}
