#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <thread>

/// Runs one piece of work at a time on a worker thread. The work must keep away from widgets, messages and the
/// program's databases, which belong to the main thread.
class CThreadJob {
public:
    enum class State { Idle, Running, Succeeded, Failed };
    using Work = std::function<bool()>;
    using Completion = std::function<void(State)>;

    ~CThreadJob() { Wait(); }

    /// Returns at once; false while earlier work is still running. `completion` is called later on the main thread,
    /// unless `owner` is gone by then.
    bool Start(QObject* owner, Work work, Completion completion = {});
    void Wait();
    State GetState() const { return m_state; }

private:
    static State Run(const Work& work);

    std::thread m_thread;
    std::atomic<State> m_state = State::Idle;
};

/// The application's own job, which it waits for before it stops.
CThreadJob& ApplicationJob();
