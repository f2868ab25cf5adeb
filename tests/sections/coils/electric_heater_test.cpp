/*
 * Checks the electric heater: its selection by power, its stages, the outlet temperature limits,
 * its price rules and its row in the archive. Most tests set a power through `Ask`, which runs the
 * same calculation as the form, and then read the result from the section. Limits and price rules
 * come from configuration values, so a test sets these before the call that they are meant to
 * influence.
 */
#include "core/config.h"
#include "core/database.h"
#include "sections/coils/electric_heater.h"
#include "sections/coils/electric_heater_selection.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

namespace {

using Heater = CBatteriaElettricaSect;

bool Ask(Heater& heater, double power)
{
    heater.potenza = power;
    // The temperature rise is cleared, so that only the power is given. The calculation fills it
    // in again: 10 kW at 3000 m³/h gives 9.95 K.
    heater.DELTA = 0;
    return heater.Selection().OnCalcola();
}

using ElectricHeater = SampleTest;

TEST_F(ElectricHeater, ANewOneIsFoundAndPricedInEverySize)
{
    for (int size = 1; size <= 16; ++size) {
        TestUnit unit(size, 0, {SectionType::ElectricHeater});
        auto& heater = unit.Find<Heater>();
        // No power is set here, so the heater has to start with a request of its own that every
        // size can meet.
        ASSERT_TRUE(heater.Selection().OnCalcola()) << size;
        EXPECT_NEAR(heater.Tgout, 10, 0.01);
        EXPECT_NEAR(heater.GetPressureDrop(), 14, 2);
        EXPECT_GT(heater.GetPrice().ToDouble(), 20 * heater.potenza);
    }
}

TEST_F(ElectricHeater, ComesBackAsItWasSavedCalculatedOrNot)
{
    TestUnit unit(3, 3000, {SectionType::ElectricHeater});
    unit.SaveAndReopen();
    // Saving a heater that was not calculated must not turn it into a calculated one.
    EXPECT_FALSE(unit.Find<Heater>().IsInitialized());

    unit.Find<Heater>().nstadi = 3;
    ASSERT_TRUE(Ask(unit.Find<Heater>(), 10));
    const Money price = unit.Find<Heater>().GetPrice();
    unit.SaveAndReopen();
    // Looked up again, because the sections are loaded anew when the unit is reopened.
    auto& heater = unit.Find<Heater>();
    EXPECT_EQ(heater.DELTA, 9.95);
    EXPECT_EQ(heater.GetLength(), 500);
    EXPECT_EQ(heater.GetPrice(), price);
}

TEST_F(ElectricHeater, AnOldRowThatCannotBeDeletedFailsTheSave)
{
    TestUnit unit(3, 3000, {SectionType::ElectricHeater});
    ASSERT_TRUE(Ask(unit.Find<Heater>(), 10));
    unit.Save();
    CDBCmdBase& archive = CDBOfferte();
    // The trigger makes each delete on the table fail, which is the step by which a save gets rid
    // of the old row.
    ASSERT_TRUE(archive.ExecuteSQL("CREATE TRIGGER refuse BEFORE DELETE ON SEZIONE_BATTELETTRICA "
                                   "BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    ASSERT_TRUE(Ask(unit.Find<Heater>(), 12));
    // Marks the offer as changed, so that the save has something to write.
    unit.offer.MarkEdited();
    EXPECT_FALSE(unit.offer.NuovaOfferta(SaveTarget::CurrentUnit));
    // After the failed save the old row is still there with its 10 kW, and no row with 12 has been
    // put beside it.
    EXPECT_EQ(archive.QueryRow("SELECT potenza FROM SEZIONE_BATTELETTRICA").Double("potenza"), 10);
    EXPECT_EQ(archive.OpenQuery("SELECT * FROM SEZIONE_BATTELETTRICA").size(), 1);
    EXPECT_FALSE(messages.Take().isEmpty());
    TakeDataFaults();
}

TEST_F(ElectricHeater, RaisesThePowerToWholeStagesWithinTheOutletLimit)
{
    SetConfigValue("TIPOCALCBATTELET", 2);
    SetConfigValue("MAXTEMPOUT", 30);
    Edit(CDBMacchine(), "DELETE FROM [BATTERIE ELETTRICHE]");
    Edit(CDBMacchine(), "INSERT INTO [BATTERIE ELETTRICHE] VALUES (1, 5, 3, 12, 400, 300, 'E03-030', -1)");
    TestUnit unit(3, 3000, {SectionType::ElectricHeater});
    auto& heater = unit.Find<Heater>();
    ASSERT_TRUE(Ask(heater, 22));
    // Here the power grows in steps of three elements of 5 kW, so 22 kW becomes six elements with
    // 30 kW. The air leaves at about 25 °C, below the limit of 30.
    EXPECT_EQ(std::pair(heater.nstadi, heater.potenza), std::pair(6, 30.0));

    messages.Expect("30 °C");
    // The limit applies to the raised power: 31 kW would become 45 kW, which warms the air by
    // nearly 45 K from -5 °C.
    EXPECT_FALSE(Ask(heater, 31)) << "26 °C as asked, but 40 °C with nine elements";
    EXPECT_LT(heater.GetPrice(), Money());
}

TEST_F(ElectricHeater, TooHotAirIsRefusedInARunWithoutMessagesToo)
{
    SetConfigValue("MAXTEMPOUT", 30);
    TestUnit unit(3, 3000, {SectionType::ElectricHeater});
    auto& heater = unit.Find<Heater>();
    // A quiet run suppresses messages, but the refusal itself has to stay: 40 kW would bring the
    // air to about 35 °C.
    unit.offer.session.quiet = unit.offer.session.regressionRun = true;
    EXPECT_FALSE(Ask(heater, 40)) << heater.Tgout;

    // The standard-unit table tries the series' sizes before their heaters are sized for them.
    unit.offer.session.selectingStandardUnit = true;
    EXPECT_TRUE(Ask(heater, 40)) << heater.Tgout;
}

TEST_F(ElectricHeater, SaysWhyItRefuses)
{
    TestUnit unit(3, 3000, {SectionType::ElectricHeater});
    auto& heater = unit.Find<Heater>();
    heater.nstadi = 9;
    EXPECT_FALSE(Ask(heater, 10));
    EXPECT_FALSE(heater.Selection().MessageText().isEmpty());

    heater.nstadi = 2;
    // This second setting is checked apart from `MAXTEMPOUT`: 30 kW gives about 25 °C, which is
    // above 20.
    SetConfigValue("MAXTEMPWARNING", 20);
    messages.Expect(UiText(TextId{30121}));
    EXPECT_FALSE(Ask(heater, 30));
}

TEST_F(ElectricHeater, IsPricedByEachRule)
{
    TestUnit unit(3, 3000, {SectionType::ElectricHeater});
    auto& heater = unit.Find<Heater>();
    heater.nstadi = 3;
    ASSERT_TRUE(Ask(heater, 10.4));
    // Sets the rule and prices the same heater again. Comparing two rules cancels the parts of the
    // price that they have in common.
    const auto price = [&](int rule) {
        SetConfigValue("TIPOPRICEBATTELET", rule);
        return heater.GetPrice().ToDouble();
    };
    EXPECT_NEAR(price(0) - price(-1), 260 + 10 * 22, 0.01);
    EXPECT_NEAR(price(1) - price(3), 2 * 38, 0.01);
    EXPECT_GT(price(2), price(-1));

    heater.regulation = 1;
    // The code names the upper end of a power band: 10 kW still belongs to 10, 50.5 goes up to 60,
    // and anything just above 60 falls into the band 900. The last digit is the regulation set
    // above.
    for (const auto& [power, code] :
         {std::pair(10.0, "REGTYPE_10_1"), {50.5, "REGTYPE_60_1"}, {60.5, "REGTYPE_900_1"}}) {
        heater.potenza = power;
        EXPECT_EQ(heater.ResolvePriceCode("regulationtype"), code);
    }
}

} // namespace
