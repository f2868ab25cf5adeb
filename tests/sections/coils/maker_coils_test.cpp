// The water coils of the makers that answer through a library of their own, over one table of cases.

#include "model/offer/offer.h"
#include "physics/air.h"
#include "physics/liquid.h"
#include "sections/coils/water_coil_selection.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <QRegularExpression>

using enum SectionType;

namespace {

struct Maker {
    int code;
    const char* name;
    /// What a code text of the sample unit's heating and cooling coil looks like.
    const char* heatingCode;
    const char* coolingCode;
    bool glycol = true;
    bool quotes = true; ///< A price of its own; else the price structure prices the coil.
};

const Maker kMakers[] = {
    {coil_maker::Intersam, "INTERSAM", R"(^5/8 AC \d+R-\d+T-\d+A-2\.5pa \d+C \S.*"$)",
     R"(^5/8 AR \d+R-\d+T-\d+A-2\.5pa \d+C \S.*"$)", false, false},
};

WaterCoilSelection& Switch(CBatteriaSect& coil, int maker)
{
    auto& selection = dynamic_cast<WaterCoilSelection&>(coil.Selection());
    coil.COSTRUTTORE = maker;
    selection.OnSelchangeCostruttore();
    return selection;
}

/// kW that the air takes up, at the outlet humidity that its absolute humidity gives.
double AirHeat(const CBatteriaSect& coil)
{
    using namespace physics;
    const Air in = Air::FromRelHumidity(coil.Tgin, coil.Umgin);
    const AirStream stream = AirStream::FromStandardVolume(in, coil.PORT / 3600);
    const Air out{coil.Tgout, in.x, in.pressure};
    return stream.massFlow * (out.Enthalpy() - in.Enthalpy()) / 1000;
}

double LiquidHeat(const CBatteriaSect& coil)
{
    const physics::Liquid liquid =
        coil.PercGlicole > 0 ? physics::Liquid{physics::Glycol::Ethylene, coil.PercGlicole / 100} : physics::Liquid{};
    const physics::LiquidProperties properties = liquid.At((coil.Tlin + coil.TLOUT1) / 2);
    return coil.PortataLiq / 3.6e9 * properties.density * properties.specificHeat * std::abs(coil.Tlin - coil.TLOUT1);
}

class MakerCoilTest : public SampleTest, public testing::WithParamInterface<Maker> {
protected:
    TestUnit unit{6, 0, {HotWaterCoil, ColdWaterCoil}};
    CBatteriaSect& heater = unit.Find<CBatteriaSect>(0);
    CBatteriaSect& cooler = unit.Find<CBatteriaSect>(1);
};

std::string NameOf(const testing::TestParamInfo<Maker>& info)
{
    return QString(info.param.name).remove(' ').toStdString();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Makers, MakerCoilTest, testing::ValuesIn(kMakers), NameOf);

TEST_P(MakerCoilTest, HeatsAndCoolsWithTheHeatOfTheWater)
{
    const Maker& maker = GetParam();
    for (CBatteriaSect* coil : {&heater, &cooler}) {
        Switch(*coil, maker.code);
        ASSERT_TRUE(coil->IsInitialized()) << coil->Ranghi;
        SCOPED_TRACE(coil->coilCode.toStdString());
        const double capacity = coil->Potenza / kKcalPerKw;
        EXPECT_NEAR(LiquidHeat(*coil) / capacity, 1, 0.01);
        if (coil->IsHeating())
            EXPECT_NEAR(AirHeat(*coil) / capacity, 1, 0.01);
        else
            EXPECT_LT(-AirHeat(*coil), capacity) << "the rest of the capacity dries the air";
        const QRegularExpression form(coil->IsHeating() ? maker.heatingCode : maker.coolingCode);
        EXPECT_TRUE(form.match(coil->coilCode).hasMatch());
        EXPECT_EQ(coil->HasMakersPrice(), maker.quotes) << coil->coilPrice;
        EXPECT_GT(coil->DpLiq, 0);
        EXPECT_LE(coil->DpLiq, coil->CIRCUITIDPMAX);
    }
}

TEST_P(MakerCoilTest, MoreRowsGiveMoreCapacityAndMoreDrop)
{
    Switch(heater, GetParam().code);
    heater.TipoPotenza = coil_target::OutletTemperature;
    std::vector<CoilData> found;
    for (const double outlet : {12.0, 20.0, 28.0, 35.0}) {
        heater.target = outlet;
        if (heater.Selection().OnCalcola())
            found.push_back(heater);
    }
    ASSERT_GE(found.size(), 2u);
    for (size_t n = 1; n < found.size(); ++n) {
        SCOPED_TRACE(found[n].coilCode.toStdString());
        EXPECT_GE(found[n].Ranghi, found[n - 1].Ranghi);
        EXPECT_GT(found[n].Potenza, found[n - 1].Potenza);
        if (found[n].Ranghi > found[n - 1].Ranghi) {
            EXPECT_GT(found[n].DpAir, found[n - 1].DpAir);
        }
    }
    EXPECT_GT(found.back().Ranghi, found.front().Ranghi);
}

TEST_P(MakerCoilTest, ReopensWithTheSameCoil)
{
    Switch(heater, coil_maker::Tps);
    ASSERT_GT(heater.coilPrice, 100) << "a maker's quote, which the next maker must not keep";
    Switch(heater, GetParam().code);
    Switch(cooler, GetParam().code);
    ASSERT_TRUE(heater.IsInitialized() && cooler.IsInitialized());
    const CoilData saved[] = {heater, cooler};
    unit.SaveAndReopen();
    for (const int n : {0, 1}) {
        CBatteriaSect& loaded = unit.Find<CBatteriaSect>(n);
        EXPECT_TRUE(loaded.IsInitialized());
        EXPECT_EQ(loaded.Ranghi, saved[n].Ranghi);
        EXPECT_EQ(loaded.coilCode, saved[n].coilCode);
        EXPECT_EQ(loaded.coilPrice, saved[n].coilPrice);
    }
}
