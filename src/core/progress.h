#pragma once

#include <QString>

/// Where long work shows how far it is. Tasks nest: each Begin() has its End(). Work uses it through ProgressTask.
class Progress {
public:
    virtual ~Progress() = default;

    virtual void Begin(const QString& text, int steps) = 0;
    virtual void Update(const QString& text, int stepsDone) = 0;
    virtual void End() = 0;
};

/// Returns the previous one. With null, progress is not shown.
Progress* SetProgress(Progress* progress);

/// One piece of long work, shown for as long as the object lives.
class ProgressTask {
public:
    ProgressTask(const QString& text, int steps);
    ~ProgressTask();
    ProgressTask(const ProgressTask&) = delete;
    ProgressTask& operator=(const ProgressTask&) = delete;

    void Step() { SetPosition(m_done + 1); }
    void SetPosition(int stepsDone);
    void SetText(const QString& text);

private:
    Progress* m_progress;
    QString m_text;
    int m_done = 0;
};
