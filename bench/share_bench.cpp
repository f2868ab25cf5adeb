// Sharing an offer: zelnor_bench share TRANSFER BLOB TABLE imports the transfer file into a fresh installation and
// shares the offer through the storage account whose blob and table endpoints are given, its name the last part of
// their path and its key in ZELNOR_CLOUD_KEY (base 64). It prints `share_ms`, the median of five shares after one:
// exporting the offer, uploading it and recording it, as the share command does.

#include "bench/bench_installation.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "office/sharing/cloud_manager.h"
#include "office/sharing/remote_copies.h"

#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

int RunShareBench(const QString& transferFile, const QString& blob, const QString& table)
{
    const BenchInstallation installation;
    const int offerId = ImportTransferFile(transferFile);
    CZELDoc document;
    if (!document.Editor().OpenOffer(offerId))
        throw std::runtime_error("the offer does not open");
    const char* key = std::getenv("ZELNOR_CLOUD_KEY");
    if (!key)
        throw std::runtime_error("ZELNOR_CLOUD_KEY is not set");
    const QUrl blobEndpoint(blob);
    const StorageAccount account{blobEndpoint.path().section('/', -1), QByteArray::fromBase64(key), QUrl(table),
                                 blobEndpoint};
    CCloudManager manager;
    manager.Initialize(account);
    if (!manager.SetCompany(1))
        throw std::runtime_error(qPrintable("the store does not answer: " + manager.LastError()));
    COffer& offer = document.Offer();
    const auto share = [&] {
        // A shared offer is not sent again until it changes: each round shares it as changed.
        offer.header.EXPORT = 0;
        QString error;
        if (!RunCloudJobNow(manager, offer, CloudJob::Share, &error))
            throw std::runtime_error(qPrintable("the offer was not shared: " + error));
    };
    share();
    std::printf("share_ms %.1f\n", MedianMs(5, share));
    return 0;
}
