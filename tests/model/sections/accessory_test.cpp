/*
 * Checks how a section's accessories are offered, chosen, disabled, reloaded, stored and priced.
 * The fixture writes four accessories with three values each into the sample catalogue; a test
 * alters these rows with Set and only then calls Put, which makes the section that uses them.
 * Choices then go through the section, its selection or its accessory list, and the tests read
 * back the value, the enabled state and the unit's price.
 */
#include "model/sections/accessory_list.h"
#include "model/sections/bare_unit.h"
#include "model/sections/section_selection.h"
#include "model/sections/section_storage.h"

using testing::ElementsAre;

namespace {

constexpr int kDamper = 7001, kServo = 7002, kSignal = 7003, kGuard = 7004;
// Each accessory n has the values 10n + 1 (its default), 10n + 2 and 10n + 3.
constexpr int Value(int accessory, int number)
{
    // Servo 7002 with number 3 gives 70023, so a value tells which accessory it belongs to.
    return 10 * accessory + number;
}

class Accessories : public BareUnitTest {
protected:
    Accessories()
    {
        for (const int id : {kDamper, kServo, kSignal, kGuard}) {
            // The 90 must stay equal to kSpareType, or the section that Put makes would find none
            // of these accessories.
            Catalogue(QString("INSERT INTO ACCESSORI_PER_SEZIONE VALUES (90, %1, %1, 0)").arg(id));
            // Without its local row an accessory is not offered at all.
            Catalogue(QString("INSERT INTO ACCESSORI_PER_SEZIONE_LOC (IDAccessorio) VALUES (%1)").arg(id));
            for (const int n : {1, 2, 3}) {
                // n == 1 is written as 1 or 0, so the first value is the default; description
                // 12030 is the same for all of them.
                const QString values = QString("VALUES (%1, %2, %3, 12030)").arg(Value(id, n)).arg(id).arg(n == 1);
                for (const QString table : {"ACCESSORI", "ACCESSORI_LOC"})
                    Catalogue("INSERT INTO " + table + " (IDValAccessorio, IDAccessorio, [Default], IDDescr) " +
                              values);
            }
        }
        Set("ACCESSORI", "Abilita = '7002;7003'", Value(kDamper, 1));
        // The 0 ends the list: the guard behind it must keep its value, 70043 in the test below,
        // while the servo falls back to 70021.
        Set("ACCESSORI", "Disabilita = '7002;7003;0;7004'", Value(kDamper, 2));
    }

    static void Set(const QString& table, const QString& assignment, int value)
    {
        Catalogue(QString("UPDATE %1 SET %2 WHERE IDValAccessorio = %3").arg(table, assignment).arg(value));
    }
};

} // namespace

TEST_F(Accessories, AChoiceDisablesAndResetsTheOthersUpToTheFirstZero)
{
    CBaseSect& section = Put();
    AccessoryList& list = section.Accessories();
    // Both are moved off their defaults first, or a reset would not show.
    for (const int id : {kServo, kGuard})
        section.Selection().ChooseAccessory(id, Value(id, 3));

    offer.totals.m_price = Money::FromUnits(100);
    section.Selection().ChooseAccessory(kDamper, Value(kDamper, 2));
    EXPECT_FALSE(offer.HasPrice());
    EXPECT_FALSE(list.IsAccessorioEnabled(kServo));
    EXPECT_FALSE(list.IsAccessorioEnabled(kSignal));
    EXPECT_EQ(section.GetValAccessorio(kServo), Value(kServo, 1));
    EXPECT_EQ(section.GetValAccessorio(kGuard), Value(kGuard, 3));

    section.Selection().ChooseAccessory(kDamper, Value(kDamper, 1));
    EXPECT_TRUE(list.IsAccessorioEnabled(kServo));
}

TEST_F(Accessories, DefaultsThatDisableEachOtherComeToRest)
{
    // Each default disables the other's accessory, so applying their effects in turn could go on
    // without end; Put has to return, with the guard disabled.
    Set("ACCESSORI", "Disabilita = '7004'", Value(kSignal, 1));
    Set("ACCESSORI", "Disabilita = '7003'", Value(kGuard, 1));
    EXPECT_FALSE(Put().Accessories().IsAccessorioEnabled(kGuard));
}

TEST_F(Accessories, LocalRowsDecideWhatIsOfferedAndOverrideTheCatalogue)
{
    // In these rows a result other than zero hides: '1' takes the signal away, and 1+1 the
    // damper's second value.
    Catalogue("UPDATE ACCESSORI_PER_SEZIONE_LOC SET visibile = '1' WHERE IDAccessorio = 7003");
    Catalogue("DELETE FROM ACCESSORI_PER_SEZIONE_LOC WHERE IDAccessorio = 7004");
    Set("ACCESSORI_LOC", "VISIBILE = '=1+1'", Value(kDamper, 2));
    Set("ACCESSORI", "VAL1 = 5, VAL2 = 6, CODPREZZO = 'OBLO'", Value(kServo, 2));
    // The local rows move the default to value 2; with TIPO 5 the [CHECK] column says which value
    // is the ticked one.
    Set("ACCESSORI_LOC", "[Default] = 0, TIPO = 5, [CHECK] = 0", Value(kServo, 1));
    Set("ACCESSORI_LOC", "[Default] = 1, TIPO = 5, [CHECK] = 1, VAL1 = 50, TEMPO = 12", Value(kServo, 2));

    CBaseSect& section = Put();
    AccessoryList& list = section.Accessories();
    EXPECT_FALSE(section.HasAccessorio(kSignal));
    EXPECT_FALSE(section.HasAccessorio(kGuard));
    EXPECT_EQ(section.GetValAccessorio(kGuard), Value(kGuard, 1));
    EXPECT_THAT(list.Find(kDamper)->choices, ElementsAre(Value(kDamper, 1), Value(kDamper, 3)));

    const AccessoryRow& servo = *list.Find(kServo);
    EXPECT_TRUE(servo.IsCheckBox());
    EXPECT_EQ(servo.uncheckedValue, Value(kServo, 1));
    EXPECT_EQ(servo.info.value, servo.checkedValue);
    EXPECT_EQ(servo.info.priceCode, "OBLO");
    EXPECT_EQ(servo.info.minutes, 12);
    // VAL1 is the local 50 in place of the catalogue's 5; VAL2 has no local entry and stays 6, so
    // the sum is 56. The price code comes from the catalogue in the same way.
    EXPECT_EQ(section.EvalFormula("@VAL1_7002@ + @VAL2_7002@"), 56);

    // A value that is not offered can be stored, but disables nothing.
    list.SelectValAccessorio(Value(kDamper, 2));
    EXPECT_EQ(section.GetValAccessorio(kDamper), Value(kDamper, 2));
    EXPECT_TRUE(list.IsAccessorioEnabled(kServo));
}

TEST_F(Accessories, AReloadKeepsOnlyWhatIsStillOffered)
{
    // Nonzero once the section is on top, so the reload after SetOnTop withdraws the value.
    Set("ACCESSORI_LOC", "VISIBILE = '=@ONTOP@'", Value(kServo, 2));
    CBaseSect& section = Put();
    section.SetValAccessorio(kServo, Value(kServo, 2));
    section.SetValAccessorio(kSignal, Value(kSignal, 3));
    // A value of another accessory, which the guard cannot keep.
    section.SetValAccessorio(kGuard, Value(kDamper, 3));

    section.SetOnTop(true);
    section.Selection().OnUpdate(Hint::ReloadAccessories);
    EXPECT_EQ(section.GetValAccessorio(kServo), Value(kServo, 1));
    EXPECT_EQ(section.GetValAccessorio(kSignal), Value(kSignal, 3));
    EXPECT_EQ(section.GetValAccessorio(kGuard), Value(kGuard, 1));
}

// What a section's rules or a reload change in a row changes the price as the grid's choice does; a reload that
// changes nothing, or a section that is no part of the unit, leaves the price standing.
TEST_F(Accessories, WhatChangesARowTakesTheUnitsPriceAway)
{
    Set("ACCESSORI_LOC", "VISIBILE = '=@ONTOP@'", Value(kServo, 2));
    CBaseSect& section = Put();
    const auto priced = [&] {
        // Puts a price in place again, since the step before may have taken it away.
        offer.totals.m_price = Money::FromUnits(100);
        return offer.HasPrice();
    };

    ASSERT_TRUE(priced());
    section.Accessories().SetAccessorioValue(kServo, Value(kServo, 2));
    EXPECT_FALSE(offer.HasPrice()) << "a rule's choice";
    ASSERT_TRUE(priced());
    section.Selection().OnUpdate(Hint::ReloadAccessories);
    EXPECT_TRUE(offer.HasPrice()) << "a reload that keeps every row";
    section.SetOnTop(true);
    section.Selection().OnUpdate(Hint::ReloadAccessories);
    EXPECT_EQ(section.GetValAccessorio(kServo), Value(kServo, 1));
    EXPECT_FALSE(offer.HasPrice()) << "a reload that puts a row back to its default";

    ASSERT_TRUE(priced());
    CBaseSect reference(offer, kSpareType);
    reference.Accessories().SetAccessorioValue(kServo, Value(kServo, 3));
    EXPECT_TRUE(offer.HasPrice()) << "a section of no unit";
}

TEST_F(Accessories, AStoredSectionComesBackWithItsChoicesAndTheirEffects)
{
    constexpr int kUnitId = 77;
    CBaseSect& saved = Put(kSpareType, 730);
    // The apostrophe, the accent and the line break must survive being saved and loaded.
    saved.NOTE = "dell'unità\nseconda riga";
    saved.IDACCHRH = 204;
    saved.Accessories().Choose(kDamper, Value(kDamper, 2));
    saved.Accessories().Choose(kGuard, Value(kGuard, 3));
    ASSERT_TRUE(SaveSection(saved, CDBOfferte(), kUnitId));

    CBaseSect loaded(offer, kSpareType);
    ASSERT_TRUE(LoadSection(loaded, CDBOfferte(), ReadSectionRows(CDBOfferte(), kUnitId).value().at(0)));
    EXPECT_EQ(std::tie(loaded.NOTE, loaded.IDACCHRH, loaded.LENCUSTOM),
              std::tie(saved.NOTE, saved.IDACCHRH, saved.LENCUSTOM));
    EXPECT_EQ(loaded.GetValAccessorio(kGuard), Value(kGuard, 3));
    // Disabled through the damper's 70012, whose effect must be there after loading too.
    EXPECT_FALSE(loaded.Accessories().IsAccessorioEnabled(kServo));

    Edit(CDBOfferte(), "DROP TABLE SEZIONE_ACCESSORI");
    EXPECT_FALSE(SaveSection(saved, CDBOfferte(), kUnitId));
    messages.Take();
    TakeDataFaults();
}

TEST_F(Accessories, AnOptionalLabelPrintsOnlyWhatDiffersFromTheDefault)
{
    CBaseSect& section = Put();
    EXPECT_EQ(section.GetAccessorioText({kGuard, true}), "");
    EXPECT_EQ(section.GetAccessorioText({kGuard, false}), "Oblò d'ispezione");
    // The values share one description, so the text appears because the value differs from the
    // default, not because the text does.
    section.SetValAccessorio(kGuard, Value(kGuard, 2));
    EXPECT_EQ(section.GetAccessorioText({kGuard, true}), "Oblò d'ispezione");
}
