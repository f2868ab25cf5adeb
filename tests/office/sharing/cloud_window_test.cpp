/*
 * Drives the program's main window through sharing, taking and giving back an offer, first without
 * a store and then against a local server. Credentials and profile values are written before the
 * program starts, since it connects from them. Dialog handlers and expected messages are set up
 * before the command that brings them up. One process plays both offices: rewriting the user and
 * agency in the profile changes who is working, and the store's state is checked through
 * CloudManager() after each step.
 */
#include "azurite_server.h"

#include "core/database.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/thread_job.h"
#include "office/sharing/cloud_credentials.h"
#include "office/sharing/cloud_manager.h"
#include "support/ui/flow_test.h"
#include "ui/controls/result_table.h"
#include "ui/frame/strip_view.h"

#include <QAction>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

class CloudWindow : public FlowTest {
protected:
    /// An offer of one priced unit, saved.
    void SaveOffer()
    {
        NewUnit(10000);
        AddSection(SectionType::EmptySection);
        Price();
        Save("L'Aria & Figli", "AHU 1");
    }

    bool IsEnabled(const char* command) const
    {
        // findChild gives null when the frame has no action of that name, and such a command
        // counts as disabled.
        const auto* action = Frame().findChild<QAction*>(command);
        return action && action->isEnabled();
    }
};

/// The installation's account on the local server, as an office puts its own.
void UseStore(const AzuriteServer& server)
{
    const StorageAccount account = server.Account();
    // A failed assertion leaves only this helper, not the test that called it. The caller's own
    // check that the manager is connected stops the test in that case.
    ASSERT_TRUE(WriteCloudCredentials(InstallationFolder() + kCredentialsFile, account.name, kAzuriteKey));
    WriteProfileString("Cloud", "TableEndpoint", account.tableEndpoint.toString());
    WriteProfileString("Cloud", "BlobEndpoint", account.blobEndpoint.toString());
    // User 11 of agency 0010 is the pair under which the test later looks up the offers in the
    // store.
    WriteProfileInt("Options", "IDUTENTE", 11);
    WriteProfileString("Options", "AGENZIA", "0010");
    WriteProfileInt("Settings", "VersionValuta", 1);
}

} // namespace

TEST_F(CloudWindow, TheProgramWorksWholeWithoutAStore)
{
    StartAsUser();
    EXPECT_FALSE(CloudManager().IsConnected());
    SaveOffer();
    // Any job that the save started has to end before EXPORT is read; 0 then shows that no copy
    // went out.
    ApplicationJob().Wait();
    EXPECT_EQ(Offer().header.EXPORT, 0);
    for (const char* command : {"remoteProject", "remoteSend", "remoteRelease"})
        EXPECT_FALSE(IsEnabled(command)) << command;
    // The handler is in place before the command is triggered, so that it can check the dialog and
    // close it with "ok" when it opens.
    const ui::WhenDialogOpens about("about", [](QWidget& dialog) {
        EXPECT_THAT(ui::TextOf(dialog, "aboutText").toStdString(), testing::HasSubstr("Cloud store not connected"));
        EXPECT_FALSE(ui::Find(dialog, "updateRemoteOffers").isEnabled());
        ui::Screenshot(dialog, "about_without_cloud");
        ui::Click(dialog, "ok");
    });
    ui::Trigger(Frame(), "about");
    // Working without a store must not show the user any message, not even after a save.
    EXPECT_TRUE(messages.Take().isEmpty());
}

TEST_F(CloudWindow, AnOfficeSavesAndSharesAnOfferThatTheListShows)
{
    AzuriteServer server;
    UseStore(server);
    StartAsUser();
    ASSERT_TRUE(CloudManager().IsConnected());

    SaveOffer();
    ApplicationJob().Wait();
    // The job runs apart from this thread, so after waiting for it the pending events are handled
    // as well, and whatever it queued for this thread has arrived before the header is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Offer().header.EXPORT, 1) << "a private copy goes after each save";
    // Year -1, number 0 and empty texts leave those fields out of the filter, and false also lists
    // private copies, so this finds whatever user 11 has in the store.
    ASSERT_EQ(CloudManager().QueryRemoteOffers("0010", 11, -1, false, 0, {}, {}), 1);
    infoRemoteOffer copy;
    ASSERT_TRUE(CloudManager().GetRemoteOffer(0, copy));
    EXPECT_EQ(copy.shared, kPrivateCopy);
    EXPECT_EQ(copy.customer, "L'Aria & Figli");

    // The number is kept now because sharing closes the offer, and the database row can then be
    // reached only by its id.
    const int offerId = Offer().header.IDOffer;
    messages.Expect("Share the offer", Answer::Yes);
    messages.Expect("The offer is shared: the other offices find it under Unit › Remote project");
    ui::Trigger(Frame(), "remoteSend");
    EXPECT_FALSE(Offer().IsSaved()) << "a shared offer leaves this workstation";
    // The column is read from the database, as the offer is no longer open. The value moves from 1
    // for a private copy to 2 for a shared offer.
    EXPECT_EQ(CDBOfferte().QueryRow("SELECT EXPORT FROM OFFERTE WHERE IDOFFER = ?", {offerId}).Int("EXPORT"), 2);
    {
        const ui::WhenDialogOpens chooser("offerChooser", [](QWidget& dialog) {
            // The chosen row is the shared offer, so "ok" is answered by the message expected
            // below instead of opening it. The chooser is then closed with "cancel".
            ui::ClickRow(dialog, "offers", 0);
            ui::Click(dialog, "ok");
            ui::Click(dialog, "cancel");
        });
        messages.Expect("take it back through Unit › Remote project");
        ui::Trigger(Frame(), "openOffer");
        EXPECT_FALSE(Offer().IsSaved());
    }

    // From here on the program works as user 21 of agency 0020, in the same process and on the
    // same local database.
    WriteProfileInt("Options", "IDUTENTE", 21);
    WriteProfileString("Options", "AGENZIA", "0020");
    const ui::WhenDialogOpens list("remoteProject", [](QWidget& dialog) {
        ui::Choose(dialog, "agency", 1);
        auto& grid = ui::Find<ResultTable>(dialog, "remoteProjects");
        EXPECT_EQ(grid.model()->rowCount(), 1);
        ui::Screenshot(dialog, "remote_projects");
        EXPECT_THAT(ui::TextOf(dialog, "remoteTotal").toStdString(), testing::StartsWith("€"));
    });
    ui::Trigger(Frame(), "remoteProject");
    EXPECT_FALSE(Offer().IsSaved()) << "nothing was picked";

    {
        const ui::WhenDialogOpens options("options", [](QWidget& sheet) {
            auto* pages = sheet.findChild<QTabWidget*>();
            // The branches are on the last page and the rates on the page at index 3, so a change
            // in the order of the pages has to be followed here.
            pages->setCurrentIndex(pages->count() - 1);
            EXPECT_TRUE(ui::Find(sheet, "loadBranches").isEnabled());
            ui::Screenshot(sheet, "cloud_branches");
            pages->setCurrentIndex(3);
            EXPECT_TRUE(ui::Find(sheet, "sendRates").isEnabled());
            ui::Screenshot(sheet, "cloud_rates");
            ui::Click(sheet, "cancel");
        });
        ui::Trigger(Frame(), "options");
    }

    // Another office takes it and gives it back; the first sees it free again.
    const ui::WhenDialogOpens pick("remoteProject", [](QWidget& dialog) {
        ui::Choose(dialog, "agency", 1);
        ui::ClickRow(dialog, "remoteProjects", 0);
        ui::Click(dialog, "ok");
    });
    messages.Expect("Open the chosen project", Answer::Yes);
    ui::Trigger(Frame(), "remoteProject");
    ASSERT_TRUE(Offer().IsSaved());
    // The offer taken is a new local row with its own id. Locally LOCKED names user 11, who shared
    // it, while the store's shared field names user 21, who took it.
    EXPECT_NE(Offer().header.IDOffer, offerId);
    EXPECT_EQ(Offer().header.LOCKED, 11);
    ASSERT_EQ(CloudManager().QueryRemoteOffers("0010", 11, -1, false, 0, {}, {}), 1);
    ASSERT_TRUE(CloudManager().GetRemoteOffer(0, copy));
    EXPECT_EQ(copy.shared, 21);

    // Given back from the production views: the window shows the strip again, without the unit's panel.
    ui::Trigger(Frame(), "switchProduction");
    ASSERT_TRUE(ui::IsShown(Frame(), "productionPanel"));
    messages.Expect("Give the offer back", Answer::Yes);
    ui::Trigger(Frame(), "remoteRelease");
    EXPECT_FALSE(Offer().IsSaved());
    EXPECT_FALSE(Offer().modes.production);
    EXPECT_FALSE(ui::IsShown(Frame(), "productionPanel"));
    EXPECT_FALSE(ui::IsShown(Frame(), "sheetMetalPane"));
    EXPECT_TRUE(Frame().Strip().isVisible());
    ui::Screenshot(Frame(), "given_back");
    ASSERT_EQ(CloudManager().QueryRemoteOffers("0010", 11, -1, false, 0, {}, {}), 1);
    ASSERT_TRUE(CloudManager().GetRemoteOffer(0, copy));
    EXPECT_EQ(copy.shared, kSharedFree);

    // The store stops while an offer is shared: the user is told why, and the timer reconnects once it is back.
    SaveOffer();
    // The private copy of this save has to be through before the server stops; otherwise the stop
    // could strike that upload and not the share that is being tested.
    ApplicationJob().Wait();
    server.Stop();
    messages.Expect("Share the offer", Answer::Yes);
    messages.Expect("Host not found");
    ui::Trigger(Frame(), "remoteSend");
    // A failed share leaves the offer open, with EXPORT at -1, and marks the manager as
    // disconnected, which gives the timer something to do.
    EXPECT_TRUE(Offer().IsSaved());
    EXPECT_EQ(Offer().header.EXPORT, -1);
    EXPECT_FALSE(CloudManager().IsConnected());
    server.Restart();
    auto* timer = Frame().findChild<QTimer*>("cloudTimer");
    ASSERT_TRUE(timer);
    timer->start(50); // its tick, sooner than every 20 seconds
    // qWaitFor keeps handling events while it waits, which the timer needs in order to tick. It
    // gives up after 10 seconds.
    EXPECT_TRUE(QTest::qWaitFor([] { return CloudManager().IsConnected(); }, 10000));
    // The server is a local variable, so a job that followed the reconnection must end before the
    // test returns and the server goes.
    ApplicationJob().Wait();
}
