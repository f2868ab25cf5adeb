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

/// An empty bar from 0 to `maximum`, without figures.
QProgressBar* MakeProgressBar(const QString& name, int maximum);
