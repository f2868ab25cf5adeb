#pragma once

#include "core/installation/databases.h"

#include <memory>

class QSettings;

/// What the checks of earlier starts found each database to be, so that a start checks again only what has changed.
/// A finding is kept with a stamp of what it was made on, and stands only for as long as the stamp is the same.
class CheckRecord {
public:
    explicit CheckRecord(const DatabaseInfo& info) : m_info(info) {}

    /// While one lasts, every record is read and written through one handle on the file, which is read once and
    /// written when the batch ends, rather than at each finding.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        std::unique_ptr<QSettings> m_file;
    };

    bool Holds(const QString& finding, const QByteArray& stamp) const;
    /// An empty stamp is not kept.
    void Remember(const QString& finding, const QByteArray& stamp) const;

    /// The database's place, size and time of change; empty while the file is not settled.
    QByteArray FileStamp() const;
    /// A checksum of all the database's pages, which a damaged page changes though size and time stay. Empty when the
    /// file cannot be read.
    QByteArray ContentStamp() const;
    /// Has the checksum of the open database's pages taken on the read-ahead thread, where one runs, for
    /// ContentStamp() to take it from there. Only once the database is open: opening it has rolled back what a program
    /// killed in the middle of a write left.
    void SumAhead() const;

private:
    QString PagesKey() const;
    /// The file mapped, or read through a buffer: the sum is the same.
    static QByteArray PagesStamp(const QString& path, bool mapped);

    const DatabaseInfo& m_info;
};
