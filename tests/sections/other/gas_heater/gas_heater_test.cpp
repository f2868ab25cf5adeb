/*
 * Checks how a gas heater's burner is selected: the power and outlet temperature reached, the
 * messages given on refusal, what survives saving, and a model picked by hand. The tests write the
 * request straight into the heater's fields, then run OnCalcola, reopen the unit or send a hint,
 * and read the result. They share a fixture unit of size 7 with 10000 m³/h, except for the
 * refusals, which build a new unit for each case.
 */
#include "sections/other/gas_heater/gas_heater_selection.h"

#include "core/config.h"
#include "core/database.h"
#include "model/sections/accessory_list.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <gmock/gmock.h>

namespace {

class GasHeater : public SampleTest {
protected:
    CGasHeater& Heater() { return unit.Find<CGasHeater>(); }
    bool Calculate() { return Heater().Selection().OnCalcola(); }

    TestUnit unit{7, 10000, {SectionType::GasHeater}};
};

TEST_F(GasHeater, PowerAgreesWithTheTemperatureRiseAtEverySize)
{
    ASSERT_TRUE(Calculate());
    EXPECT_EQ(Heater().m_tgin, -5);
    // 10000 m³/h is 2.778 m³/s; times 1.204 and 1.005 that makes 3.361 kW/K, and the 35 K from -5
    // to 30 °C need 117.6 kW.
    EXPECT_NEAR(Heater().result.m_potenzaRichiesta, 10000 / 3600.0 * 1.204 * 1.005 * 35, 0.2);

    for (int size = 1; size <= 16; ++size) {
        unit.SetSize(size);
        // A new size drops the earlier result, so the selection must run again before the result
        // is read.
        EXPECT_FALSE(Heater().IsInitialized());
        ASSERT_TRUE(Calculate()) << size;
        EXPECT_NEAR(Heater().result.m_tgout, 30, 0.02);
        EXPECT_GT(Heater().GetLength(), Heater().result.burner.LUNGHEZZA);
        EXPECT_GT(Heater().GetWeight(), 40);
        EXPECT_GT(unit.offer.GetPrice(), Money());
    }
}

TEST_F(GasHeater, EachRefusalSaysWhy)
{
    struct Case {
        std::function<void(CGasHeater&)> change;
        const char* message;
    };
    // m_potenza is the wanted outlet temperature unless m_tipoPotenza is Request::Power, so the -5
    // of the first case asks for no rise above the inlet's -5 °C.
    const Case cases[] = {
        {[](CGasHeater& h) { h.m_potenza = -5; }, "non sono compatibili"},
        {[](CGasHeater& h) { h.m_tipoPotenza = CGasHeater::Request::Power, h.m_potenza = 0; }, "potenza deve"},
        {[](CGasHeater& h) { h.m_tipoPotenza = CGasHeater::Request::Power, h.m_potenza = 9000; }, "Nessun bruciatore"},
        {[](CGasHeater& h) { h.Offer().unit.ECO_TIPOUTA = 1; }, "applicazione"},
        {[](CGasHeater& h) { h.SetValAccessorio(acc::BurnerExchanger, val::PlainExchanger); }, "sotto 5 °C"},
        {[](CGasHeater& h) { h.m_tgin = 60, h.m_potenza = 81; }, "supera 80 °C"},
        {[](CGasHeater& h) { h.m_potenza = 75; }, "Diff. X"},
        {[](CGasHeater& h) { h.m_potenza = 75, h.SetValAccessorio(acc::BurnerStage, 991); }, "regolazione"},
        {[](CGasHeater& h) { h.Offer().SetPortata(0, kWholeUnit), h.NoteUnit(); }, "maggiore di zero"},
        {[](CGasHeater& h) {
             h.m_potenza = 50;
             h.Offer().Document()->Editor().OnAddSection(SectionType::Fan, {.index = 1});
         },
         "troppo calda"},
        // The catalogue's edits stay for the cases after them.
        {[](CGasHeater&) { Edit(CDBMacchine(), "DELETE FROM [MODULI BRUCIATORI RIELLO]"); }, "moduli"},
        {[](CGasHeater&) { Edit(CDBMacchine(), "UPDATE [BRUCIATORI RIELLO] SET PDNOM = 0"); }, "fuori dai limiti"},
    };
    for (const Case& test : cases) {
        TestUnit other(7, 10000, {SectionType::GasHeater});
        auto& heater = other.Find<CGasHeater>();
        test.change(heater);
        EXPECT_FALSE(heater.Selection().OnCalcola());
        // The reason may come through the messages or through the selection's own text, so the two
        // are joined before the search.
        EXPECT_THAT((messages.Take().join(' ') + heater.Selection().MessageText()).toStdString(),
                    testing::HasSubstr(test.message));
    }
}

TEST_F(GasHeater, IsSelectedAgainWhenReopenedAndKeepsItsRequestWithoutAResult)
{
    Heater().m_tgin = 12;
    Heater().Selection().ChooseAccessory(acc::BurnerFlue, val::WithFlue);
    const auto sheet = [&] {
        QStringList fields;
        for (int field = 1; field <= 40; ++field)
            fields << Heater().GetReportField(field);
        return fields.join('|');
    };
    const QString before = sheet();
    const Money price = unit.offer.GetPrice();
    unit.SaveAndReopen();
    EXPECT_EQ(sheet(), before);
    EXPECT_EQ(unit.offer.GetPrice(), price);

    Heater().m_potenza = 24;
    // Writing the field bypasses the form, so the change is announced by hand. OnCalcola is not
    // called here: the outlet of 24 °C below comes from the saved request, selected again on
    // reopening.
    dynamic_cast<GasHeaterSelection&>(Heater().Selection()).OnInputChanged();
    unit.SaveAndReopen();
    EXPECT_NEAR(Heater().result.m_tgout, 24, 0.02);
}

TEST_F(GasHeater, APickedModelGivesTheOutletTemperature)
{
    SetConfigValue("TIPOCALCOLOGASHEATER", 2);
    const Burner& burner = Burners().at(5);
    Heater().m_models = {burner.MODELLO};
    unit.offer.SendHint(Hint::UnitLoaded);
    EXPECT_TRUE(Heater().IsInitialized());
    // With the same 3.36 kW/K as above, a burner of 100 kW, for example, would give -5 + 100 /
    // 3.36 = 24.8 °C.
    EXPECT_NEAR(Heater().result.m_tgout, -5 + burner.POTENZA / 3.36, 0.05);
}

} // namespace
