#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

/// A whole file's bytes, to be read once. A start reads a few megabytes of databases for their checksum, and its texts:
/// read through a buffer, each page was copied out of the system's cache first, where a mapping reads them in place.
/// Only a file that no program cuts short in place may be mapped, as that takes the mapped pages away from under the
/// reader; any other is copied.
class WholeFile {
public:
    enum class Access {
        Mapped, ///< a file replaced whole or never written
        Copied, ///< one that another program may be writing
    };
    WholeFile(const QString& path, Access access);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    /// False where the file cannot be read. An empty file is open, and holds no bytes.
    bool IsOpen() const { return m_open; }
    const char* Bytes() const { return m_mapped ? m_mapped : m_copy.constData(); }
    std::size_t Size() const { return m_size; }
    /// The bytes, not copied again: valid while this lasts.
    QByteArray Content() const { return QByteArray::fromRawData(Bytes(), qsizetype(m_size)); }

private:
    bool m_open = false;
    char* m_mapped = nullptr;
    QByteArray m_copy;
    std::size_t m_size = 0;
};
