#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

/// While one lasts, the start's reading of files that it does not write meanwhile (the database driver's libraries,
/// the supplied data's stamps, the databases' pages once they are open) is done on a thread of its own, in the order
/// in which it was asked, while the main thread goes on with the rest: that one takes each result where it needs it,
/// and rather than wait, does queued work itself. The work touches no database connection, message or setting, which
/// all belong to the main thread.
class ReadAhead {
public:
    /// Bytes, or nothing where the files cannot stand for them.
    using Result = std::optional<QByteArray>;
    using Work = std::function<Result()>;

    ReadAhead();
    /// Work not yet begun is dropped.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    /// The one of this thread; none outside a start.
    static ReadAhead* Current();

    /// Queues the work under a key that tells what it reads, unless work under that key is already waiting.
    void Add(const QString& key, Work work);
    /// Waits for the work under the key and hands its result over, once: nothing where none was queued.
    std::optional<Result> Take(const QString& key);
    /// Waits until all the work queued so far is done, as before a step that writes what it may be reading.
    void Settle();

private:
    struct Queued {
        QString key;
        std::packaged_task<Result()> task;
    };

    /// Runs the work under the key if it has not begun, else the last queued; false where none is left.
    bool RunQueued(const QString& key);
    void Run();

    std::mutex m_lock;
    std::condition_variable m_queued;
    std::deque<Queued> m_queue;
    bool m_stopping = false;
    std::map<QString, std::future<Result>> m_results; ///< the main thread's alone
    ReadAhead* m_outer = nullptr;
    std::thread m_thread;
};
