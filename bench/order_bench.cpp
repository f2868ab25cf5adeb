// The job order of an offer: zelnor_bench order TRANSFER CONNECTION imports the transfer file into a fresh
// installation and transfers all its units as a job order to the order database that CONNECTION (the value of the
// setting ORDERDATABASE) reaches, each time under the number that the transfer proposes. It prints `order_ms`, the
// median of five transfers after one.

#include "bench/bench_installation.h"
#include "core/config.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "model/offer/transfer/transfer_import.h"
#include "office/orders/order_transfer.h"

#include <QDate>

#include <cstdio>
#include <stdexcept>

int RunOrderBench(const QString& transferFile, const QString& connection)
{
    const BenchInstallation installation;
    const int offerId = ImportTransferFile(transferFile);
    SetConfigString("ORDERDATABASE", connection);
    CZELDoc document;
    if (!document.Editor().OpenOffer(offerId))
        throw std::runtime_error("the offer does not open");
    const auto transfer = [&] {
        const orders::TransferResult result = orders::TransferOrder(document, [](COffer& offer, int number) {
            for (RigheOffertaS& unit : offer.units)
                unit.selectedForOrder = true;
            return std::optional(orders::OrderRequest{QDate::currentDate().year(), number});
        });
        if (result != orders::TransferResult::Written)
            throw std::runtime_error("the job order was not written");
    };
    transfer();
    std::printf("order_ms %.1f\n", MedianMs(5, transfer));
    return 0;
}
