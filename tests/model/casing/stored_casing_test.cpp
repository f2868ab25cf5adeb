/*
 * Checks that a casing's panels and base-frame pieces survive being saved to the offers database
 * and loaded back. The fixture fills two modules in memory under unit id 41; tests then save,
 * alter that state, load and compare. SQL triggers provoke failures, to show that a save that
 * breaks off leaves the earlier rows. The last test drives a whole offer, whose panel rows must
 * follow its unit when that is saved, copied or deleted.
 */
#include "model/casing/stored_casing.h"

#include "block_unit.h"
#include "core/database.h"
#include "support/stand_in_sections.h"

using testing::ElementsAre;
using testing::Field;

namespace {

svilPann Panel(double x, int door = door_kind::None)
{
    svilPann panel;
    panel.posx = x;
    // The value comes back rounded to two decimals, 550.126 as 550.13, so a saved panel and a
    // loaded one are not equal as a whole.
    panel.lucex = 550.126;
    panel.lucey = 900;
    panel.bDoor = door;
    // The apostrophe would end an SQL literal if the text were pasted into the statement; it must
    // come back unchanged.
    panel.codice = "l'anta";
    return panel;
}

/// Two modules, the first of two sections, with a few panels and base-frame pieces.
class StoredCasing : public BlockUnitTest {
protected:
    StoredCasing()
    {
        offer.unit.IDOfferRighe = 41;
        AddPlain(600);
        AddPlain(1200);
        AddJunction();
        AddPlain(800);
        Split();
        // The removable panel starts at 600, where the 1200 section begins, so its door belongs to
        // unit.At(1).
        Side() = {Panel(0), Panel(600, door_kind::Removable), Panel(1200)};
        Side()[2].lavorazioni.push_back({.tipo = machining::CutOut, .x = 12.5, .sx = 300, .sy = 200});
        Module(1).pareti[wall::Bottom].pannelli = {Panel(0)};
        Module(0).basamento = {{.btelaio = 1900, .subase = true}, {.btelaio = 1300}};
        Module(1).basamento = {{.btelaio = 900}};
    }

    std::vector<svilPann>& Side() { return Module(0).pareti[wall::SideD].pannelli; }
    static int Count(const QString& table) { return CDBOfferte().QueryRow("SELECT COUNT(*) FROM " + table).Int(1); }
};

void FailOn(const QString& event, const QString& table)
{
    // RAISE(ABORT) undoes only the statement that fires the trigger; undoing earlier statements is
    // left to the code under test. The trigger has a fixed name, so a second call on the same
    // database would fail.
    ASSERT_TRUE(CDBOfferte().ExecuteSQL("CREATE TRIGGER fail BEFORE " + event + " ON " + table +
                                        " BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
}

} // namespace

TEST_F(StoredCasing, PanelsMachiningsAndDoorsComeBackOnceHoweverOftenSaved)
{
    SectionDoor& door = unit.At(1).Door();
    door = {.offset = 600, .width = 550, .height = 900};
    const std::vector<lavPann> cutOuts = Side()[2].lavorazioni;
    ASSERT_TRUE(casing::SalvaPannelliEsecutivo(offer));
    ASSERT_TRUE(casing::SalvaPannelliEsecutivo(offer));

    Split();
    // With the door emptied, the values checked below can only come from the load.
    door = {};
    ASSERT_TRUE(casing::CaricaPannelliEsecutivo(offer));
    // Two saves that added up would give six panels here.
    ASSERT_THAT(Side(),
                ElementsAre(Field(&svilPann::posx, 0), Field(&svilPann::posx, 600), Field(&svilPann::posx, 1200)));
    EXPECT_EQ(Side()[0].lucex, 550.13);
    EXPECT_EQ(Side()[0].codice, "l'anta");
    EXPECT_EQ(Side()[2].lavorazioni, cutOuts);
    EXPECT_EQ(Module(1).pareti[wall::Bottom].pannelli.size(), 1u);

    EXPECT_TRUE(door.stored && door.removable && !door.automatic);
    EXPECT_EQ(door.offset, 600);
    EXPECT_EQ(door.width, 550);
    EXPECT_FALSE(unit.At(0).Door().stored);
}

TEST_F(StoredCasing, AFailedSaveKeepsTheEarlierPanels)
{
    ASSERT_TRUE(casing::SalvaPannelliEsecutivo(offer));
    FailOn("INSERT", "offerta_lavorazioni_pannelli");
    messages.Expect("disk full");
    EXPECT_FALSE(casing::SalvaPannelliEsecutivo(offer));
    // Three side panels and one on the bottom, with the one machining, as the first save left
    // them.
    EXPECT_EQ(Count("offerta_pannelli"), 4);
    EXPECT_EQ(Count("offerta_lavorazioni_pannelli"), 1);
    TakeDataFaults();
}

TEST_F(StoredCasing, RowsOfAModuleThatIsGoneLoadNothing)
{
    ASSERT_TRUE(casing::SalvaPannelliEsecutivo(offer) && casing::SalvaBasamentoEsecutivo(offer, 1));
    offer.Casing().m_moduli.pop_back();
    // Leaves two of the three saved panels, so a load that filled module 0 before it met the
    // missing module would show as three.
    Side().pop_back();
    EXPECT_FALSE(casing::CaricaPannelliEsecutivo(offer));
    EXPECT_FALSE(casing::CaricaBasamentoEsecutivo(offer));
    EXPECT_EQ(Side().size(), 2u);
    EXPECT_EQ(Module(0).basamento.size(), 2u);
}

TEST_F(StoredCasing, PanelsBeyondThePresentLimitsLoadWithAWarning)
{
    Side()[0].lucex = 1200;
    Side()[1].lucey = 2500;
    offer.build.maxPanelLength = 2400;
    ASSERT_TRUE(casing::SalvaPannelliEsecutivo(offer));
    // The text joins the 2500 of one panel with the 1200 of another; no single panel has both.
    messages.Expect("2500 X 1200");
    EXPECT_TRUE(casing::CaricaPannelliEsecutivo(offer));
}

TEST_F(StoredCasing, ABaseFrameReplacesOnlyThatOfItsModule)
{
    ASSERT_TRUE(casing::SalvaBasamentoEsecutivo(offer, 0) && casing::SalvaBasamentoEsecutivo(offer, 1));
    Module(0).basamento.pop_back();
    const auto first = Module(0).basamento;
    const auto second = Module(1).basamento;
    ASSERT_TRUE(casing::SalvaBasamentoEsecutivo(offer, 0));
    EXPECT_FALSE(casing::SalvaBasamentoEsecutivo(offer, 2));

    Split();
    ASSERT_TRUE(casing::CaricaBasamentoEsecutivo(offer));
    EXPECT_EQ(Module(0).basamento, first);
    EXPECT_EQ(Module(1).basamento, second);
}

TEST_F(StoredCasing, AUnitThatWasNeverSavedStoresNothing)
{
    offer.unit.IDOfferRighe = kNotSaved;
    EXPECT_FALSE(casing::SalvaPannelliEsecutivo(offer));
    EXPECT_FALSE(casing::SalvaBasamentoEsecutivo(offer, 0));
    // Counts cannot be negative, so a sum of 0 means that both tables are empty.
    EXPECT_EQ(Count("offerta_pannelli") + Count("[BASAMENTO ESECUTIVO]"), 0);
}

using SavedUnit = SampleTest;

TEST_F(SavedUnit, TakesItsProductionDataAlongOrIsNotSavedAtAll)
{
    const StandInSections standIns;
    TestUnit unit(6, 8000, {SectionType::Silencer});
    COffer& offer = unit.offer;
    const auto owners = [] {
        std::vector<int> ids;
        for (const Row& row : CDBOfferte().OpenQuery("SELECT IDOFFERRIGHE FROM offerta_pannelli ORDER BY ID"))
            ids.push_back(row.Int(1));
        return ids;
    };
    unit.Save();
    ASSERT_TRUE(offer.CalcolaProfili());
    offer.Casing().m_moduli.at(0).pareti[wall::Top].pannelli = {Panel(0)};
    ASSERT_TRUE(casing::SalvaPannelliEsecutivo(offer));

    ASSERT_TRUE(offer.SaveOfferta(SaveTarget::CurrentUnit));
    const int original = offer.unit.IDOfferRighe;
    ASSERT_TRUE(offer.SaveOfferta(SaveTarget::NewUnit));
    const int revision = offer.unit.IDOfferRighe;
    EXPECT_THAT(owners(), ElementsAre(original, revision));

    // The save below has to update panel rows, so it fails there and must leave both the unit's id
    // and the rows as they were.
    FailOn("UPDATE", "offerta_pannelli");
    EXPECT_FALSE(offer.SaveOfferta(SaveTarget::CurrentUnit));
    EXPECT_FALSE(messages.Take().empty());
    TakeDataFaults();
    EXPECT_EQ(offer.unit.IDOfferRighe, revision);
    EXPECT_THAT(owners(), ElementsAre(original, revision));

    ASSERT_TRUE(offer.DeleteUnit());
    EXPECT_THAT(owners(), ElementsAre(original));
}
