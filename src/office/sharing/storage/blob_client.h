#pragma once

#include "office/sharing/storage/storage_account.h"

/// The blob service of a storage account: whole blobs put, read and deleted. A blob is put in one request, which the
/// service takes whole or not at all. Keeps no state; any thread may call it.
class BlobClient {
public:
    explicit BlobClient(StorageAccount account) : m_account(std::move(account)) {}

    StorageError CreateContainer(const QString& container) const;
    StorageError Put(const QString& container, const QString& name, const QByteArray& content) const;
    /// Puts the blob only while it is the version of `etag`, or, for an empty one, while there is none: otherwise
    /// it fails with "412 Precondition Failed" (or "409 Conflict"), and the blob stays as another writer left it.
    StorageError PutIfUnchanged(const QString& container, const QString& name, const QByteArray& content,
                                const QByteArray& etag) const;
    /// The version tag of the blob: empty, without an error, when there is none.
    StorageError Tag(const QString& container, const QString& name, QByteArray& etag) const;
    /// A missing blob fails with "404 Not Found: The specified blob does not exist."
    StorageError Get(const QString& container, const QString& name, QByteArray& content) const;
    StorageError Delete(const QString& container, const QString& name) const;

private:
    StorageAccount m_account;
};
