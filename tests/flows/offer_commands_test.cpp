/*
 * Covers the commands that open, save, delete and import offers, with the questions that protect
 * unsaved work. The fixture starts the program, and its helpers store small offers that the tests
 * then look for in the chooser and the database. Expected messages are registered with their
 * answers before the action that raises them. Several tests change the database directly to reach
 * states that the window does not offer them.
 */
#include "core/database.h"
#include "model/catalogue/series.h"
#include "support/sample_offers.h"
#include "support/ui/flow_test.h"
#include "ui/controls/result_table.h"
#include "ui/frame/strip_view.h"

#include <QLineEdit>

namespace {

const char* const kSaveQuestion = "Save the changes?";
const char* const kDeleteOfferQuestion = "Permanently delete the offer";

class OfferCommands : public FlowTest {
protected:
    // googletest makes a new fixture for each test, so each one begins with a freshly started
    // program.
    OfferCommands() { StartAsUser(); }

    /// Answers the offer's key.
    int SaveNewUnit(const QString& customer, const QString& reference, const QString& command = "newOffer")
    {
        // With "newUnit" as the command the unit joins the open offer; with "newOffer" it starts
        // another one.
        NewUnit(10000, command);
        AddSection(SectionType::EmptySection);
        Price();
        Save(customer, reference);
        // Read after Save(), since the key returned is used to find the stored offer.
        return Offer().header.IDOffer;
    }

    void InChooser(const std::function<void(QWidget&)>& act)
    {
        // The watcher has to exist before the command runs, because act works on the chooser while
        // it is open.
        const ui::WhenDialogOpens user("offerChooser", act);
        ui::Trigger(Frame(), "openOffer");
    }

    static bool IsStored(int offerId)
    {
        // The row converts to true when the query has found one.
        return bool(CDBOfferte().QueryRow("SELECT IDOFFER FROM OFFERTE WHERE IDOFFER = ?", {offerId}));
    }
};

TEST_F(OfferCommands, LeavingUnsavedWorkAsksFirst)
{
    NewUnit();
    AddSection(SectionType::EmptySection);
    Price();
    {
        // The sheet is opened but nothing in it is confirmed, so the unit stays unsaved and the
        // questions below still come.
        const ui::WhenDialogOpens cancelled("offerSheet", [](QWidget&) {});
        ui::Trigger(Frame(), "save");
    }

    // Each of the three commands would drop the unit. After Cancel the window is still there and
    // the unit has kept its price.
    for (const char* command : {"newOffer", "openOffer", "exit"}) {
        messages.Expect(kSaveQuestion, Answer::Cancel);
        ui::Trigger(Frame(), command);
        EXPECT_TRUE(Frame().isVisible() && Offer().HasPrice()) << command;
    }
    messages.Expect(kSaveQuestion, Answer::No);
    EXPECT_TRUE(Frame().close());
}

TEST_F(OfferCommands, ANewOfferIsOfThePresetSeries)
{
    // Without the start dialog the preset is the ducted series, and the wizard offers no other.
    bool listShown = true;
    {
        // listShown begins as true, so the test also fails if the wizard never opens.
        const ui::WhenDialogOpens size("unitWizard", [&](QWidget& wizard) {
            listShown = ui::IsShown(wizard, "series");
            wizard.close();
        });
        ui::Trigger(Frame(), "newOffer");
    }
    EXPECT_EQ(Offer().unit.SERIEMAC, catalogue::kDuctedSeries);
    EXPECT_FALSE(listShown);

    // A series picked in the start dialog stays preset for the next new offer.
    NewUnit();
    EXPECT_EQ(Offer().unit.SERIEMAC, catalogue::kModularSeries);
    // A unit only sized holds nothing to save: the new offer is started without a question.
    {
        const ui::WhenDialogOpens size("unitWizard", [](QWidget& wizard) { wizard.close(); });
        ui::Trigger(Frame(), "newOffer");
    }
    EXPECT_EQ(Offer().unit.SERIEMAC, catalogue::kModularSeries);
}

TEST_F(OfferCommands, TheUnitListAlwaysNamesTheCurrentUnit)
{
    EXPECT_TRUE(Frame().Strip().Invitation().startsWith("Start a new offer"));
    SaveNewUnit("Aria Nova", "First");
    SaveNewUnit("Aria Nova", "Second", "newUnit");
    // The added section leaves the second unit with unsaved changes, which is what brings the
    // question up on a change of unit.
    AddSection(SectionType::Separator);

    messages.Expect(kSaveQuestion, Answer::Cancel);
    ui::Choose(Frame(), "units", "First");
    // The user picked "First" but cancelled, so the list has to go back to the unit that is still
    // open.
    EXPECT_TRUE(ui::TextOf(Frame(), "units").endsWith("/B - Second"));

    // Two questions come in this order: one about the changes, then one that names the unit
    // picked.
    messages.Expect(kSaveQuestion, Answer::No);
    messages.Expect("First ?", Answer::Yes);
    ui::Choose(Frame(), "units", "First");
    EXPECT_EQ(Offer().unit.RIFERIMENTO, "First");

    // No wizard follows the deletion of a unit.
    messages.Expect("First ?", Answer::Yes);
    ui::Trigger(Frame(), "deleteUnit");
    // An assertion, because units[0] below needs the remaining unit.
    ASSERT_EQ(Offer().units.size(), 1);
    EXPECT_EQ(Offer().units[0].RIFERIMENTO, "Second");
    // The offer stays open, so the empty unit does not invite the user to start one.
    EXPECT_EQ(Frame().Strip().Invitation(),
              "Choose a unit in the offer's list of units, or add one with Unit › New unit in the offer.");
}

TEST_F(OfferCommands, AUnitWithProductionDataIsSavedOnlyAfterAQuestion)
{
    SaveNewUnit("Aria Nova", "First");
    const int unitId = Offer().unit.IDOfferRighe;
    Edit(CDBOfferte(), "CREATE TABLE IF NOT EXISTS OFFERTE_ESECUTIVO (IDOFFERRIGHE INTEGER)");
    // Ties a production record to the unit just saved, so that the next save has to ask.
    Edit(CDBOfferte(), "INSERT INTO OFFERTE_ESECUTIVO (IDOFFERRIGHE) VALUES (" + QString::number(unitId) + ")");

    messages.Expect("production data", Answer::No);
    ui::Trigger(Frame(), "save");
    // After the refusal the unit is still the stored one, under the same key.
    EXPECT_EQ(Offer().unit.IDOfferRighe, unitId);
}

TEST_F(OfferCommands, TheChooserDeletesTheOfferThatItShowsAndLeavesTheOpenOneAlone)
{
    // Saved first, so that the offer to be deleted is not the one left open.
    const int filtered = SaveNewUnit("D'Amico Impianti", "Offices");
    const int open = SaveNewUnit("Aria Nova", "Pool");
    const int unitId = Offer().unit.IDOfferRighe;

    for (const Answer answer : {Answer::No, Answer::Yes}) {
        InChooser([&](QWidget& chooser) {
            ui::Screenshot(chooser, "offer_chooser");
            // The apostrophe is part of the test: the search text has to find "D'Amico Impianti"
            // in spite of it.
            ui::Type(chooser, "customer", "d'a");
            messages.Expect(kDeleteOfferQuestion, answer);
            ui::Click(chooser, "delete");
            // The filter is emptied once the offer is deleted, and stays as typed when the user
            // says no.
            EXPECT_EQ(ui::TextOf(chooser, "customer").isEmpty(), answer == Answer::Yes);
        });
        // The first round refuses and the offer stays stored; the second agrees and it is gone.
        // The open offer is the same after both.
        EXPECT_EQ(IsStored(filtered), answer == Answer::No);
        EXPECT_EQ(Offer().header.IDOffer, open);
        EXPECT_EQ(Offer().unit.IDOfferRighe, unitId);
        EXPECT_EQ(Offer().units.at(0).RIFERIMENTO, "Pool");
    }

    // Nothing is typed this time, so the deletion falls on the offer that is open, which then no
    // longer counts as saved.
    InChooser([&](QWidget& chooser) {
        messages.Expect(kDeleteOfferQuestion, Answer::Yes);
        ui::Click(chooser, "delete");
    });
    EXPECT_FALSE(IsStored(open) || Offer().IsSaved());
}

TEST_F(OfferCommands, TheChooserListsOnlyTheUsersOffersAndRefusesASharedOne)
{
    const int shared = SaveNewUnit("Client A", "One");
    // Taken now, because the header describes another offer after the next save.
    const QString number = QString::number(Offer().header.PROGR);
    SaveNewUnit("Client B", "Two");
    SaveNewUnit("Client C", "Three");
    // Hands the second of three offers to another user, so the list below holds two.
    Edit(CDBOfferte(), "UPDATE OFFERTE SET OPER = 'Neri' WHERE CLIENTE = 'Client B'");
    // Marks the first offer as shared. The chooser then refuses both to delete it and to open it.
    Edit(CDBOfferte(), "UPDATE OFFERTE SET EXPORT = 2 WHERE IDOFFER = " + QString::number(shared));

    InChooser([&](QWidget& chooser) {
        const auto& offers = ui::Find<ResultTable>(chooser, "offers");
        EXPECT_EQ(ui::Find<QLineEdit>(chooser, "number").text(), "") << "no number is any number";
        ui::Enter(chooser, "customer", "Client");
        EXPECT_EQ(offers.rowCount(), 2);
        ui::Enter(chooser, "number", number);
        EXPECT_EQ(ui::Find<ResultTable>(chooser, "units").item(0, 0)->text(), "One");
        for (const char* button : {"delete", "ok"}) {
            messages.Expect("is shared");
            ui::Click(chooser, button);
        }
        ui::Enter(chooser, "number", "");
        EXPECT_EQ(offers.rowCount(), 2);
        // No offer is of that year, so the list is empty, and ok has nothing to open and leaves
        // the chooser up.
        ui::Enter(chooser, "year", "1999");
        ui::Click(chooser, "ok");
        EXPECT_TRUE(offers.rowCount() == 0 && chooser.isVisible());
    });
}

} // namespace

TEST_F(OfferCommands, ANewcomerImportsTheReferenceOfferAndOpensItPriced)
{
    // Registered before the import, which reports its success in a message.
    messages.Expect("imported");
    const ui::WhenDialogOpens import("importOffer", [](QWidget& dialog) {
        ui::Enter(dialog, "path", SampleOfferPath(kReferenceUnitOffer));
        ui::Click(dialog, "ok");
    });
    ui::Trigger(Frame(), "importOffer");

    // The imported offer is opened from the chooser like any other, and it has a price although
    // the test never calls Price().
    InChooser([](QWidget& chooser) {
        ui::ClickRow(chooser, "offers", 0);
        ui::Click(chooser, "ok");
    });
    EXPECT_EQ(Offer().header.Cliente, "Ospedale San Marco");
    EXPECT_TRUE(Offer().HasPrice());
    ui::Screenshot(Frame(), "reference_offer");
}
