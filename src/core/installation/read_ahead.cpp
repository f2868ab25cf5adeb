/*
 * Runs queued reads on a worker thread while the owning thread collects their results by key. The
 * worker takes tasks from the front of m_queue; the owner, when it would otherwise wait, takes the
 * one it needs or the last. Both take a task out under m_lock and run it after letting go, so no
 * task runs twice. The futures in m_results need no lock, as the worker never touches them.
 */
#include "core/installation/read_ahead.h"

#include <algorithm>

#include <pthread.h>
#include <sched.h>

namespace {

thread_local ReadAhead* t_current = nullptr;

/// A new thread starts on the processor of the one that made it, which it would only take turns with.
void LeaveProcessorOf(std::thread& thread, int processor)
{
    cpu_set_t allowed;
    if (processor < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2)
        return;
    // On processors 0 to 3 with the maker on 2, the new thread may run on 0, 1 and 3. With a
    // single one allowed, the set would end up empty, hence the count above.
    CPU_CLR(processor, &allowed);
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

} // namespace

// m_thread is declared last, so the lock, the queue and the flag that Run() uses exist before it
// starts.
ReadAhead::ReadAhead() : m_outer(t_current), m_thread([this] { Run(); })
{
    LeaveProcessorOf(m_thread, sched_getcpu());
    t_current = this;
}

ReadAhead::~ReadAhead()
{
    t_current = m_outer;
    {
        const std::scoped_lock guard(m_lock);
        m_stopping = true;
        // With the queue emptied, the worker finishes the work in hand, wakes to an empty queue
        // and returns, which lets the join end.
        m_queue.clear();
    }
    m_queued.notify_one();
    m_thread.join();
}

ReadAhead* ReadAhead::Current()
{
    return t_current;
}

void ReadAhead::Add(const QString& key, Work work)
{
    if (m_results.contains(key))
        return;
    Queued queued{key, std::packaged_task<Result()>(std::move(work))};
    m_results[key] = queued.task.get_future();
    {
        const std::scoped_lock guard(m_lock);
        m_queue.push_back(std::move(queued));
    }
    m_queued.notify_one();
}

std::optional<ReadAhead::Result> ReadAhead::Take(const QString& key)
{
    const auto found = m_results.find(key);
    if (found == m_results.end())
        return std::nullopt;
    std::future<Result> result = std::move(found->second);
    // The entry goes before the wait, so the key is free to be queued again.
    m_results.erase(found);
    // Work not yet begun is done here and now. Rather than wait for work under way, this thread takes on what was
    // queued last, which is needed last.
    while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready && RunQueued(key)) {
    }
    return result.get();
}

void ReadAhead::Settle()
{
    while (RunQueued({})) {
    }
    // The queue is empty by now, but the worker may still be busy with its last task. The results
    // stay for Take().
    for (auto& [key, result] : m_results)
        result.wait();
}

bool ReadAhead::RunQueued(const QString& key)
{
    std::packaged_task<Result()> task;
    {
        const std::scoped_lock guard(m_lock);
        if (m_queue.empty())
            return false;
        const auto wanted = std::ranges::find(m_queue, key, &Queued::key);
        const auto chosen = wanted != m_queue.end() ? wanted : std::prev(m_queue.end());
        task = std::move(chosen->task);
        m_queue.erase(chosen);
    }
    task();
    return true;
}

void ReadAhead::Run()
{
    for (;;) {
        std::packaged_task<Result()> task;
        {
            std::unique_lock guard(m_lock);
            m_queued.wait(guard, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                return;
            task = std::move(m_queue.front().task);
            m_queue.pop_front();
        }
        task();
    }
}
