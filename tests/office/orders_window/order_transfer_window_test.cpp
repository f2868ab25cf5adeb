/*
 * Checks that the question about replacing an existing job order is put before a progress window
 * appears. A first transfer writes the order without a dialog; a second, through OnTransferOrder,
 * meets the same number. A recording layer around the test's messages notes what was on screen
 * when the question came.
 */
#include "core/config.h"
#include "model/offer/offer.h"
#include "office/orders/order_server.h"
#include "office/orders/order_transfer.h"
#include "office/orders/ui/order_commands.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/ui/driver.h"

#include <QApplication>
#include <QDate>
#include <QProgressDialog>
#include <QSpinBox>

namespace {

/// Answers as the test's messages do, and notes whether a wait window was in sight when each question came.
class WatchedMessages : public Messages {
public:
    explicit WatchedMessages(Messages& answering) : m_answering(answering) {}

    Answer Show(const Message& message) override
    {
        // Other messages are passed on without a note, so waitInSight holds one entry per
        // question.
        if (message.icon == MessageIcon::Question)
            waitInSight.push_back(std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
                return qobject_cast<const QProgressDialog*>(window) && window->isVisible();
            }));
        return m_answering.Show(message);
    }
    std::optional<QString> AskText(const QString& prompt, const QString& proposal) override
    {
        return m_answering.AskText(prompt, proposal);
    }

    std::vector<bool> waitInSight;

private:
    Messages& m_answering;
};

class OrderTransferWindow : public SampleTest {
protected:
    OrderTransferWindow() : offerId(ImportSampleOffer(document, kWheelUnitsOffer))
    {
        // The transfer finds its database through this setting, so it must be set before a test
        // body runs.
        SetConfigString("ORDERDATABASE", server.Connection());
    }

    OrderServer server;
    CZELDoc document;
    COffer& offer = document.Offer();
    const int offerId;
};

TEST_F(OrderTransferWindow, TheQuestionWhetherToReplaceAJobOrderComesBeforeTheWait)
{
    constexpr int kJobOrder = 41;
    // Takes the place of the dialog: it marks one unit and returns this year with number 41, which
    // the second transfer then collides with.
    const auto first = [](COffer& offer, int) {
        offer.units.front().selectedForOrder = true;
        return std::optional(orders::OrderRequest{QDate::currentDate().year(), kJobOrder});
    };
    messages.Allow("Articoli");
    messages.Expect("Inserimento completato");
    ASSERT_EQ(orders::TransferOrder(document, first), orders::TransferResult::Written);

    messages.Expect("Inserimento completato");
    messages.Expect("Si desidera sostituire l'ordine esistente?", Answer::Yes);
    WatchedMessages watched(messages);
    SetMessages(&watched);
    {
        // Set up before OnTransferOrder, since the dialog is answered while that call is still
        // running.
        const ui::WhenDialogOpens request("orderRequest", [](QWidget& dialog) {
            ui::Find<QSpinBox>(dialog, "jobOrder").setValue(kJobOrder);
            ui::Click(dialog, "selectAll");
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        OnTransferOrder(document, nullptr);
    }
    // The wrapper is a local object, so the fixture's messages must be back in place before it is
    // destroyed.
    SetMessages(&messages);
    // One entry, false: a single question came, and no progress window was visible then.
    EXPECT_EQ(watched.waitInSight, std::vector{false});
    // Still one heading row after two transfers: the order was replaced, not added a second time.
    EXPECT_EQ(server.Sql("SELECT count(*) FROM dbo_COMTESTA WHERE commessa = 41").toInt(), 1);
}

} // namespace
