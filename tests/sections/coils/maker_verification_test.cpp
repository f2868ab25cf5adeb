// The verification of the water coils of the makers that answer through a library of their own.

#include "core/config.h"
#include "sections/coils/water_coil_selection.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

using enum SectionType;

namespace {

// The name becomes the suffix of each test's name, so it must be unique and made of letters and
// digits.
struct Maker {
    int code;
    const char* name;
    int glycol; ///< The propylene glycol of the maker's list.
};

const Maker kMakers[] = {
    {coil_maker::Hidria, "HIDRIA", 2},
    {coil_maker::Faco, "FACO", 3},
    {coil_maker::Kfl, "KFL", 3},
    {coil_maker::HcCoils, "HCCOILS", 3},
};

class MakerVerificationTest : public SampleTest, public testing::WithParamInterface<Maker> {
protected:
    /// Designs the heater for 40 kW with 30 % propylene glycol.
    WaterCoilSelection& Design()
    {
        // The maker is set and its handler run before the request is filled in. The same glycol
        // has the number 2 in one maker's list and 3 in the others, so it comes from the
        // parameter.
        auto& selection = dynamic_cast<WaterCoilSelection&>(heater.Selection());
        heater.COSTRUTTORE = GetParam().code;
        selection.OnSelchangeCostruttore();
        heater.PercGlicole = 30;
        heater.TipoGlic = GetParam().glycol;
        heater.TipoPotenza = coil_target::Kilowatt;
        heater.target = 40;
        // An EXPECT, because an ASSERT cannot stand in a function that returns a value. After a
        // failure the test goes on with an uncalculated coil.
        EXPECT_TRUE(selection.OnCalcola()) << selection.MessageText().toStdString();
        return selection;
    }

    /// At the design's own air and liquid.
    void AtDesignConditions()
    {
        // These are copies of calculated results, so this must follow a successful calculation and
        // be called again after each new one.
        heater.TGINVER = heater.Tgin;
        heater.UMGINVER = heater.Umgin;
        heater.TLINVER = heater.Tlin;
        // With 1, PORTATALIQVER holds the liquid's flow; with 0, the same field holds its outlet
        // temperature.
        heater.liquidInputKind = 1;
        heater.PORTATALIQVER = heater.PortataLiq;
    }

    TestUnit unit{6, 0, {HotWaterCoil}};
    CBatteriaSect& heater = unit.Find<CBatteriaSect>();
};

std::string NameOf(const testing::TestParamInfo<Maker>& info)
{
    return info.param.name;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Makers, MakerVerificationTest, testing::ValuesIn(kMakers), NameOf);

TEST_P(MakerVerificationTest, AtItsDesignConditionsTheCoilGivesItsDesignFigures)
{
    WaterCoilSelection& selection = Design();
    AtDesignConditions();
    const std::optional<VerifiedCoil> check = selection.RateAtVerification();
    ASSERT_TRUE(check);
    EXPECT_NEAR(check->capacity / heater.Potenza, 1, 0.02) << "the same glycol, circuits and rows";
    EXPECT_NEAR(check->air.temperature, heater.Tgout, 0.3);
    EXPECT_NEAR(check->liquidOut, heater.TLOUT1, 0.3);
    EXPECT_NEAR(check->liquidFlow / heater.PortataLiq, 1, 0.02) << "in dm³/h";

    // Given the design's water outlet, the maker finds the design's flow again, to the litre.
    heater.liquidInputKind = 0;
    heater.PORTATALIQVER = heater.TLOUT1;
    const std::optional<VerifiedCoil> byOutlet = selection.RateAtVerification();
    ASSERT_TRUE(byOutlet);
    EXPECT_NEAR(byOutlet->liquidFlow, heater.PortataLiq, 1) << "l/h";
}

TEST_P(MakerVerificationTest, ASplitCoilIsVerifiedAsItWasDesigned)
{
    WaterCoilSelection& selection = Design();
    AtDesignConditions();
    // Taken before the height limit changes, as the next calculation replaces the design.
    const double whole = selection.RateAtVerification()->capacity;
    // One less than the present height is just too low for a single coil, so the next calculation
    // must make two.
    SetConfigValue("MAXHALETTATO", heater.ALT - 1);
    ASSERT_TRUE(selection.OnCalcola());
    ASSERT_EQ(heater.NBatt, 2);
    AtDesignConditions();
    const std::optional<VerifiedCoil> check = selection.RateAtVerification();
    ASSERT_TRUE(check);
    EXPECT_EQ(heater.NBatt, 2) << "priced, weighed and saved as two coils";
    // The split coil is a selection of its own, hence the wide 12 %. A rating of one half alone
    // would give about 0.5 and fail.
    EXPECT_NEAR(check->capacity / whole, 1, 0.12) << "both coils";
    EXPECT_NEAR(check->capacity / heater.Potenza, 1, 0.02);
}

TEST_P(MakerVerificationTest, MoreLiquidThanDesignedIsNotVerified)
{
    WaterCoilSelection& selection = Design();
    AtDesignConditions();
    heater.TIPOPOTENZAVER = coil_target::Kcal;
    heater.TEMPUSCITAFREDDAVER = 1000;
    heater.liquidInputKind = 0;
    // Water that leaves 1 K colder gives up more heat per litre, so the same duty needs less flow
    // than the design.
    heater.PORTATALIQVER = heater.TLOUT1 - 1;
    selection.verification.OnCalcola();
    EXPECT_TRUE(heater.VERIFICA) << "a little less than the design's flow";

    // Leaving 2 K warmer, each litre gives less heat. The flow then rises by more than a fifth,
    // and the verification must refuse it.
    heater.PORTATALIQVER = heater.TLOUT1 + 2;
    selection.verification.OnCalcola();
    EXPECT_GT(heater.verification.liquidFlow, 1.2 * heater.PortataLiq) << "dm³/h, as the design's flow";
    EXPECT_FALSE(heater.VERIFICA);
}
