// A program killed while it transfers a job order leaves the order database with that job order whole, or without it.
// The transferring program is this test program again, started with the variables below.

#include "core/config.h"
#include "core/profile.h"
#include "model/offer/offer.h"
#include "office/orders/order_transfer.h"
#include "order_server.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/started_program.h"

#include <QDate>
#include <QElapsedTimer>

#include <random>

namespace {

// Read by the transferring program.
constexpr char kHomeVariable[] = "ZELNOR_ORDER_HOME";             ///< the installation of the test that started it
constexpr char kConnectionVariable[] = "ZELNOR_ORDER_CONNECTION"; ///< the order database
constexpr char kOfferVariable[] = "ZELNOR_ORDER_OFFER";           ///< the offer it transfers

/// A transferring program that is never killed gives up after this long, so that a fault cannot hang the test.
constexpr int kLongestRunMs = 60'000;
constexpr int kRounds = 6;

orders::TransferResult TransferAll(CZELDoc& document)
{
    return orders::TransferOrder(document, [](COffer& offer, int number) {
        for (RigheOffertaS& unit : offer.units)
            unit.selectedForOrder = true;
        return std::optional(orders::OrderRequest{QDate::currentDate().year(), number});
    });
}

/// The rows of each job order: its lines and its materials, "lines/materials", one a job order.
QStringList RowsOfEachOrder(const OrderServer& server)
{
    return server
        .Sql("SELECT string_agg(lines || '/' || materials, ',' ORDER BY idcommessa) FROM (SELECT t.idcommessa, "
             "(SELECT count(*) FROM dbo_COMRIGHE r WHERE r.idcommessa = t.idcommessa) AS lines, "
             "(SELECT count(*) FROM dbo_DBASE d WHERE d.idcommessa = t.idcommessa) AS materials "
             "FROM dbo_COMTESTA t) AS orders")
        .split(',', Qt::SkipEmptyParts);
}

class OrderSafety : public SampleTest {
protected:
    OrderSafety() : offerId(ImportSampleOffer(document, kWheelUnitsOffer))
    {
        messages.Allow({});
        SetConfigString("ORDERDATABASE", server.Connection());
    }

    OrderServer server;
    CZELDoc document;
    const int offerId;
};

/// The transferring program: transfers the offer's units over and over, each time under a new number.
class OrderWriter : public SampleTest {
protected:
    OrderWriter()
    {
        messages.Allow({});
        if (OpenStartingTestsInstallation(kHomeVariable))
            SetConfigString("ORDERDATABASE", qEnvironmentVariable(kConnectionVariable));
    }
};

} // namespace

TEST_F(OrderWriter, TransfersUntilKilled)
{
    if (qEnvironmentVariableIsEmpty(kHomeVariable))
        GTEST_SKIP() << "run by the order safety test";
    CZELDoc document;
    ASSERT_TRUE(document.Editor().OpenOffer(qEnvironmentVariableIntValue(kOfferVariable)));
    QElapsedTimer timer;
    timer.start();
    for (int done = 0; timer.elapsed() < kLongestRunMs; ++done) {
        ASSERT_EQ(TransferAll(document), orders::TransferResult::Written);
        if (done == 0)
            TellWrote();
    }
}

TEST_F(OrderSafety, AProgramKilledWhileTransferringLeavesTheJobOrderWholeOrAbsent)
{
    ASSERT_EQ(TransferAll(document), orders::TransferResult::Written);
    const QStringList first = RowsOfEachOrder(server);
    ASSERT_EQ(first.size(), 1);
    const QString whole = first.front();
    ASSERT_NE(whole.section('/', 1).toInt(), 0) << "a job order has materials";

    std::mt19937 random(37);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(KillWhileWriting({{kHomeVariable, qEnvironmentVariable("ZELNOR_HOME")},
                                      {kConnectionVariable, server.Connection()},
                                      {kOfferVariable, QString::number(offerId)}},
                                     "OrderWriter.*", random, 1500, kLongestRunMs));

        const QStringList orders = RowsOfEachOrder(server);
        EXPECT_GE(orders.size(), 2 + round);
        for (const QString& rows : orders)
            EXPECT_EQ(rows, whole) << "lines/materials of a job order";
    }
}
