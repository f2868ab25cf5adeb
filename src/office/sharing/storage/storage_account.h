#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

/// Where a storage account's services answer, and the key that signs every request to them.
struct StorageAccount {
    QString name;
    QByteArray key; ///< the decoded access key; it never leaves memory
    QUrl tableEndpoint;
    QUrl blobEndpoint;

    bool IsValid() const
    {
        return !name.isEmpty() && !key.isEmpty() && tableEndpoint.isValid() && blobEndpoint.isValid();
    }
};

/// The endpoints of the public service for an account, used where the settings name none.
QUrl PublicTableEndpoint(const QString& account);
QUrl PublicBlobEndpoint(const QString& account);

/// A failure of a storage call, in the words that callers look for: "404 Not Found", "Host not found",
/// "Connection timed out", "The specified blob does not exist".
struct StorageError {
    int code = 0; ///< the HTTP status, or a negative number for a failure of the network
    QString text;

    explicit operator bool() const { return code != 0 || !text.isEmpty(); }
};
