#pragma once

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

/// Empty when the file cannot be read.
inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Creates the folders on the way.
inline void WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("Cannot write " + path.toStdString());
}

/// While one lives, no file of this process can grow beyond `bytes`: a write past it fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the program
        const rlimit limit{bytes, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

/// The names of the files of a folder that met one of the events (inotify's IN_DELETE, IN_ATTRIB) while one lives.
/// A file replaced in one rename is never deleted, and one created with its final permissions never has them changed:
/// that is how a writer that removes the old file first, or opens a secret to others for a moment, is told apart.
class FolderEvents {
public:
    FolderEvents(const QString& folder, uint32_t events)
        : m_fd(inotify_init1(IN_NONBLOCK)), m_watch(inotify_add_watch(m_fd, QFile::encodeName(folder), events))
    {
        if (m_fd < 0 || m_watch < 0)
            throw std::runtime_error("Cannot watch " + folder.toStdString());
    }
    ~FolderEvents() { close(m_fd); }
    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    /// Those met since the last call.
    QStringList Names() const
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0)
                    names << QFile::decodeName(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int m_fd;
    int m_watch;
};

/// While one lives, files are created as under most desktops' umask: readable by all unless the writer says otherwise.
class UsualUmask {
public:
    UsualUmask() : m_before(umask(022)) {}
    ~UsualUmask() { umask(m_before); }
    UsualUmask(const UsualUmask&) = delete;
    UsualUmask& operator=(const UsualUmask&) = delete;

private:
    mode_t m_before;
};
