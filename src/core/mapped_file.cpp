/*
 * Maps a regular file into memory for as long as the object lives; a failure at any step leaves it
 * not open. The descriptor is closed at once, since a mapping outlives it.
 */
#include "core/mapped_file.h"

#include <QFile>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

MappedFile::MappedFile(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        m_size = static_cast<std::size_t>(status.st_size);
        // mmap refuses a length of zero, so an empty file counts as open without a mapping.
        if (m_size == 0) {
            m_open = true;
        } else {
            // Every page is read, so all are mapped at once rather than one fault at a time.
            void* bytes = ::mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
            m_open = bytes != MAP_FAILED;
            m_bytes = m_open ? static_cast<char*>(bytes) : nullptr;
        }
    }
    ::close(descriptor);
}

MappedFile::~MappedFile()
{
    if (m_bytes)
        ::munmap(m_bytes, m_size);
}
