/*
 * Passes the progress of long work to one program-wide receiver, which may be null. A task takes
 * the receiver at its construction and keeps it to its End(), even if SetProgress() changes it
 * meanwhile, so the receiver must outlive the task.
 */
#include "core/progress.h"

#include <utility>

namespace {
Progress* g_progress = nullptr;
}

Progress* SetProgress(Progress* progress)
{
    return std::exchange(g_progress, progress);
}

ProgressTask::ProgressTask(const QString& text, int steps) : m_progress(g_progress), m_text(text)
{
    if (m_progress)
        m_progress->Begin(text, steps);
}

ProgressTask::~ProgressTask()
{
    if (m_progress)
        m_progress->End();
}

void ProgressTask::SetPosition(int stepsDone)
{
    m_done = stepsDone;
    if (m_progress)
        m_progress->Update(m_text, m_done);
}

void ProgressTask::SetText(const QString& text)
{
    m_text = text;
    SetPosition(m_done);
}
