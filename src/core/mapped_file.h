#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

/// A whole file mapped for reading, all its pages at once. A start reads a few megabytes of databases for their
/// checksum, and its texts: read through a buffer, each page was copied out of the system's cache first, where a
/// mapping reads them in place. Only for a file that no program cuts short in place, since that takes the mapped pages
/// away from under the reader.
class MappedFile {
public:
    explicit MappedFile(const QString& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /// False where the file cannot be read. An empty file is open, and holds no bytes.
    bool IsOpen() const { return m_open; }
    const char* Bytes() const { return m_bytes; }
    std::size_t Size() const { return m_size; }
    /// The bytes, not copied: valid while the file stays mapped.
    QByteArray Content() const { return QByteArray::fromRawData(m_bytes, qsizetype(m_size)); }

private:
    bool m_open = false;
    char* m_bytes = nullptr;
    std::size_t m_size = 0;
};
