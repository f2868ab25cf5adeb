/*
 * Shows progress in a child pane laid over the message area of a status bar. Two Progress
 * receivers drive such panes: one stacks a new pane for each nested task, the other maps the
 * outermost task onto part of a single longer range. Both install themselves through SetProgress()
 * when built and put the previous receiver back when destroyed, so their lifetimes must nest.
 */
#include "ui/controls/progress_bar.h"

#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"

#include <QProgressBar>
#include <QStatusBar>

namespace {

constexpr int kTaskBarSize = 40;

// The message pane reaches up to the permanent panes, which are packed at the right.
QRect MessagePane(const QStatusBar& statusBar)
{
    QRect pane = statusBar.rect().adjusted(0, 1, 0, 0);
    // With a width of 800, a visible child at x = 600 ends the pane at 599. Children at 200 or
    // less are skipped, among them the panes of outer tasks, which start at 0.
    for (const QWidget* other : statusBar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other->isVisible() && other->x() > statusBar.width() / 4)
            pane.setRight(std::min(pane.right(), other->x() - 1));
    return pane;
}

} // namespace

QProgressBar* MakeProgressBar(const QString& name, int maximum)
{
    auto* bar = new QProgressBar;
    bar->setObjectName(name);
    // A range of 0 to 0 would turn the bar into Qt's busy indicator.
    bar->setRange(0, std::max(maximum, 1));
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

CProgressBar::CProgressBar(QStatusBar* statusBar, const QString& caption, int size, int maximum)
{
    if (!statusBar)
        return;
    m_caption = new CLabel(caption);
    m_bar = MakeProgressBar("progress", maximum);
    m_pane = new QWidget(statusBar);
    m_pane->setAutoFillBackground(true);
    m_pane->setLayout(HBox({m_caption, {m_bar, size}}));
    static_cast<QBoxLayout*>(m_pane->layout())->addStretch(100 - size);
    m_pane->layout()->setContentsMargins(look::kSpacing, 0, look::kSpacing, 0);
    m_pane->setGeometry(MessagePane(*statusBar));
    m_pane->show();
    // Painted at once and not by the event loop, which would let commands in while the work goes on.
    m_pane->repaint();
}

CProgressBar::~CProgressBar()
{
    // Null if the status bar went first and took the pane with it.
    delete m_pane;
}

bool CProgressBar::SetRange(int lower, int upper, int step)
{
    if (!m_pane)
        return false;
    m_bar->setRange(lower, upper);
    m_bar->setValue(lower);
    m_step = step;
    return true;
}

void CProgressBar::SetText(const QString& caption)
{
    if (!m_pane || caption == m_caption->text())
        return;
    m_caption->setText(caption);
    // The layout would otherwise wait for the event loop, and the repaint would use the old
    // caption's size.
    m_pane->layout()->activate();
    m_pane->repaint();
}

void CProgressBar::SetPosition(int position)
{
    // QProgressBar ignores a value beyond its range, so an overshoot is cut to the maximum.
    if (m_pane)
        m_bar->setValue(std::min(position, m_bar->maximum()));
}

int CProgressBar::Position() const
{
    return m_pane ? m_bar->value() : 0;
}

void CProgressBar::StepIt()
{
    if (m_pane)
        SetPosition(m_bar->value() + m_step);
}

StatusBarProgress::StatusBarProgress(QStatusBar* statusBar) : m_statusBar(statusBar), m_previous(SetProgress(this)) {}

StatusBarProgress::~StatusBarProgress()
{
    SetProgress(m_previous);
}

void StatusBarProgress::Begin(const QString& text, int steps)
{
    m_bars.push_back(std::make_unique<CProgressBar>(m_statusBar, text, kTaskBarSize, steps));
}

void StatusBarProgress::Update(const QString& text, int stepsDone)
{
    m_bars.back()->SetText(text);
    m_bars.back()->SetPosition(stepsDone);
}

void StatusBarProgress::End()
{
    m_bars.pop_back();
}

OuterTaskProgress::OuterTaskProgress(QStatusBar* statusBar, int size, int maximum)
    : m_bar(statusBar, {}, size, maximum), m_previous(SetProgress(this))
{
}

OuterTaskProgress::~OuterTaskProgress()
{
    SetProgress(m_previous);
}

void OuterTaskProgress::Begin(const QString&, int)
{
    if (m_depth++ == 0)
        m_start = m_bar.Position();
}

void OuterTaskProgress::Update(const QString&, int stepsDone)
{
    // If the bar stood at 30 when the outermost task began, its step 5 shows as 35; nested tasks
    // have a depth of 2 or more.
    if (m_depth == 1)
        m_bar.SetPosition(m_start + stepsDone);
}

void OuterTaskProgress::End()
{
    --m_depth;
}
