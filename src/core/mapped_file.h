#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

/// A whole file mapped for reading, its pages in place from the start. A start reads a few megabytes of databases for
/// their checksum, and its texts: read through a buffer, each page was copied out of the system's cache first. Only
/// for files that the program never makes shorter in place (it replaces them whole, or only adds pages), since a file
/// cut short under the mapping takes its pages away from the reader.
class MappedFile {
public:
    explicit MappedFile(const QString& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /// False where the file cannot be read. An empty file is open, and holds no bytes.
    bool IsOpen() const { return m_open; }
    const void* Bytes() const { return m_bytes; }
    std::size_t Size() const { return m_size; }
    /// The bytes, not copied: valid while the file stays mapped.
    QByteArray Content() const { return QByteArray::fromRawData(static_cast<const char*>(m_bytes), qsizetype(m_size)); }

private:
    bool m_open = false;
    void* m_bytes = nullptr;
    std::size_t m_size = 0;
};
