/*
 * Runs a function on a worker thread, records its outcome in an atomic state and posts the
 * completion to the main thread's event loop. Wait() joins the worker but does not run that
 * completion, which comes with a later turn of the loop.
 */
#include "core/thread_job.h"

#include "core/log.h"

#include <QCoreApplication>
#include <QPointer>

bool CThreadJob::Start(QObject* owner, Work work, Completion completion)
{
    if (m_state == State::Running)
        return false;
    // A finished thread stays joinable until joined, and assigning over a joinable std::thread
    // ends the program.
    Wait();

    // Set before the thread starts, or it could overwrite the result of very short work.
    m_state = State::Running;
    m_thread = std::thread([this, owner = QPointer(owner), work = std::move(work), completion = std::move(completion)] {
        const State result = Run(work);
        m_state = result;
        // Only the main thread can tell safely whether the owner still exists.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [owner, completion, result] {
                if (owner && completion)
                    completion(result);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void CThreadJob::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

CThreadJob::State CThreadJob::Run(const Work& work)
{
    try {
        return work() ? State::Succeeded : State::Failed;
    } catch (const std::exception& error) {
        // An exception that left the thread function would end the program, so it becomes a failed
        // result.
        WriteLog(QString("Background job failed: ") + error.what());
        return State::Failed;
    }
}

CThreadJob& ApplicationJob()
{
    static CThreadJob job;
    return job;
}
