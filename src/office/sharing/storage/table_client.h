#pragma once

#include "office/sharing/storage/entity.h"
#include "office/sharing/storage/storage_account.h"

#include <QStringList>

/// The table service of a storage account, spoken in JSON. Each call is one exchange (or, for queries, as many as the
/// continuation tokens ask for) and keeps no state, so that any thread may call it.
class TableClient {
public:
    explicit TableClient(StorageAccount account) : m_account(std::move(account)) {}

    const StorageAccount& Account() const { return m_account; }

    StorageError ListTables(QStringList& names) const;
    StorageError CreateTable(const QString& table) const;

    /// `query` is what follows "?" in the address, percent-encoded ("$filter=PartitionKey%20eq%20'00001'"). Every
    /// page of the result is read.
    StorageError Query(const QString& table, const QByteArray& query, std::vector<Entity>& entities) const;

    StorageError Fetch(const QString& table, const QString& partitionKey, const QString& rowKey, Entity& entity) const;
    /// Fails with "409 Conflict" when the keys are taken. Gives the entity its ETag.
    StorageError Insert(const QString& table, Entity& entity) const;
    /// Replaces the stored entity. With an ETag it succeeds only while the stored one is unchanged ("412 Precondition
    /// Failed" else); the entity takes its new ETag.
    StorageError Update(const QString& table, Entity& entity) const;
    /// Changes only the properties that the entity carries, with its ETag as Update does; a missing entity fails
    /// with "404 Not Found".
    StorageError Merge(const QString& table, Entity& entity) const;
    StorageError Delete(const QString& table, const QString& partitionKey, const QString& rowKey,
                        const QString& etag = "*") const;

private:
    /// Replaces (PUT) or merges (MERGE) the stored entity.
    StorageError Write(const QByteArray& verb, const QString& table, Entity& entity) const;

    StorageAccount m_account;
};

/// A text put between the apostrophes of a key or a filter: apostrophes doubled, then percent-encoded throughout.
QByteArray QuotedLiteral(const QString& text);
