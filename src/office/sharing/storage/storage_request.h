#pragma once

#include "office/sharing/storage/storage_account.h"

#include <QList>
#include <QPair>

/// One request to a storage service and its answer. Requests run on the calling thread, any thread, and wait for the
/// answer: each makes its own connection, so that no two threads share state.
struct StorageRequest {
    enum class Service { Table, Blob };

    Service service = Service::Table;
    QByteArray verb = "GET";
    QString path;     ///< below the endpoint, already percent-encoded: "Tables", "REMOTEOFFERZEL()"
    QByteArray query; ///< percent-encoded, without "?"
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QByteArray contentType; ///< empty without a body
};

struct StorageReply {
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    StorageError error; ///< set for a network failure and for every status from 300 on

    QByteArray Header(const QByteArray& name) const;
};

/// How long a request may wait for the service before it fails with "Connection timed out".
inline constexpr int kStorageTimeoutMs = 15000;

StorageReply Send(const StorageAccount& account, const StorageRequest& request);

/// The Shared Key signature of a request: exposed for the tests, which check it against a known vector.
QByteArray SharedKeyAuthorization(const StorageAccount& account, const StorageRequest& request, const QUrl& url,
                                  const QByteArray& date);
