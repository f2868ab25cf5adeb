#pragma once

#include "core/progress.h"

#include <QPointer>

#include <memory>
#include <vector>

class CLabel;
class QProgressBar;
class QStatusBar;
class QWidget;

/// A caption and a bar that cover the message pane of a status bar for as long as the object lives; the pane's own
/// text comes back afterwards. Without a status bar every operation does nothing.
class CProgressBar {
public:
    /// `size` is the bar's share, in percent, of the room left by the caption.
    CProgressBar(QStatusBar* statusBar, const QString& caption, int size, int maximum);
    ~CProgressBar();
    CProgressBar(const CProgressBar&) = delete;
    CProgressBar& operator=(const CProgressBar&) = delete;

    bool SetRange(int lower, int upper, int step = 1);
    void SetText(const QString& caption);
    void SetStep(int step) { m_step = step; }
    void SetPosition(int position);
    /// 0 without a status bar.
    int Position() const;
    void StepIt();

private:
    QPointer<QWidget> m_pane;
    CLabel* m_caption = nullptr;
    QProgressBar* m_bar = nullptr;
    int m_step = 1;
};

/// While it lives, every ProgressTask of the program is shown in the given status bar.
class StatusBarProgress : public Progress {
public:
    explicit StatusBarProgress(QStatusBar* statusBar);
    ~StatusBarProgress() override;

    void Begin(const QString& text, int steps) override;
    void Update(const QString& text, int stepsDone) override;
    void End() override;

private:
    QPointer<QStatusBar> m_statusBar;
    Progress* m_previous;
    std::vector<std::unique_ptr<CProgressBar>> m_bars; ///< The innermost task is the last, and on top.
};

/// While it lives, one bar without a caption follows the steps of the outermost task of the program on a range of its
/// own, which may go on past that task's end. Tasks within that task are not shown.
class OuterTaskProgress : public Progress {
public:
    /// `size` as for CProgressBar.
    OuterTaskProgress(QStatusBar* statusBar, int size, int maximum);
    ~OuterTaskProgress() override;
    OuterTaskProgress(const OuterTaskProgress&) = delete;
    OuterTaskProgress& operator=(const OuterTaskProgress&) = delete;

    void Begin(const QString& text, int steps) override;
    void Update(const QString& text, int stepsDone) override;
    void End() override;

    /// Where the task's steps end; the owner moves it on from there.
    CProgressBar& Bar() { return m_bar; }

private:
    CProgressBar m_bar;
    Progress* m_previous;
    int m_depth = 0;
    int m_start = 0; ///< where the bar stood when the outermost task began
};

/// An empty bar from 0 to `maximum`, without figures.
QProgressBar* MakeProgressBar(const QString& name, int maximum);
