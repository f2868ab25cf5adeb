#pragma once

#include "office/sharing/storage/storage_account.h"

/// The blob service of a storage account: whole blobs put, read and deleted. Keeps no state; any thread may call it.
class BlobClient {
public:
    explicit BlobClient(StorageAccount account) : m_account(std::move(account)) {}

    StorageError CreateContainer(const QString& container) const;
    StorageError Put(const QString& container, const QString& name, const QByteArray& content) const;
    /// A missing blob fails with "404 Not Found: The specified blob does not exist."
    StorageError Get(const QString& container, const QString& name, QByteArray& content) const;
    StorageError Delete(const QString& container, const QString& name) const;

private:
    StorageAccount m_account;
};
