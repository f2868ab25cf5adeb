/*
 * Appends timed lines to one log file that all threads share. A single mutex guards the file and
 * the timer, and a null file means that the log is off.
 */
#include "core/log.h"

#include "core/paths.h"
#include "core/profile.h"

#include <QElapsedTimer>
#include <QFile>

#include <memory>
#include <mutex>

namespace {

std::mutex g_mutex;
std::unique_ptr<QFile> g_file;
QElapsedTimer g_sinceFirstLine;

} // namespace

bool IsLogOn()
{
    const std::lock_guard lock(g_mutex);
    return g_file != nullptr;
}

void OpenLog()
{
    // Called before this function takes the lock, because CloseLog locks the same mutex, which is
    // not recursive.
    CloseLog();
    const bool filterTest = GetProfileInt("Options", "TESTFILTRI") != 0;
    if (!filterTest && GetProfileInt("Options", "KEYLOGFILE") == 0)
        return;

    auto file =
        std::make_unique<QFile>(OutputPath(Folder::Work, filterTest ? "logZELNOR-TESTFILTRI.log" : "logZELNOR.log"));
    if (file->open(QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered)) {
        const std::lock_guard lock(g_mutex);
        g_file = std::move(file);
    }
}

void CloseLog()
{
    const std::lock_guard lock(g_mutex);
    g_file.reset();
    // The next line written starts the timer afresh, so times count from zero again after each
    // opening.
    g_sinceFirstLine.invalidate();
}

void WriteLog(const QString& text)
{
    const std::lock_guard lock(g_mutex);
    if (!g_file)
        return;
    if (!g_sinceFirstLine.isValid())
        g_sinceFirstLine.start();
    g_file->write(QByteArray::number(g_sinceFirstLine.elapsed()) + '\t' + text.toUtf8() +
                  (text.endsWith('\n') ? "" : "\n"));
}
