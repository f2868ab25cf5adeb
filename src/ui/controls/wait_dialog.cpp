/*
 * Shows the progress of a long operation that runs in the same thread as the windows, so Cancel
 * and repainting depend on its calls to PumpMessages(). The operation learns in two separate ways
 * that it has to stop: reject() clears the caller's flag, and a Quit event seen by eventFilter()
 * makes PumpMessages() answer false.
 */
#include "ui/controls/wait_dialog.h"

#include "ui/controls/form.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/progress_bar.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr TextId kWorking{904007};
constexpr TextId kClickCancel{904008};
constexpr TextId kCancel{40000};
constexpr int kFull = 100;

} // namespace

CWaitDialog::CWaitDialog(bool* continueFlag, const QString& caption, const QString& text)
    : m_continue(continueFlag), m_firstLine(new CLabel(text.isNull() ? UiText(kClickCancel) : text)),
      m_secondLine(new CLabel), m_upperBar(MakeProgressBar("upperBar", kFull)),
      m_lowerBar(MakeProgressBar("lowerBar", kFull))
{
    setObjectName("waitDialog");
    setWindowTitle(caption.isNull() ? UiText(kWorking) : caption);
    setWindowModality(Qt::ApplicationModal);
    // Closing this window must not end the program, even when no other window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumWidth(60 * fontMetrics().averageCharWidth());

    QPushButton* cancel = MakeButton("cancel", kCancel);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setLayout(VBox({m_firstLine, m_upperBar, m_secondLine, m_lowerBar, HBox({kStretch, cancel})}));
    // A filter on the application object sees the events of the other objects too, Quit among
    // them.
    qApp->installEventFilter(this);
    show();
}

bool CWaitDialog::PumpMessages()
{
    QApplication::processEvents();
    return !m_quitting;
}

void CWaitDialog::SetProgress(int upper, int lower)
{
    if (upper >= 0 && upper <= kFull)
        m_upperBar->setValue(upper);
    // SetProgress(-1, 150) leaves the upper bar alone and fills the lower one to 100.
    m_lowerBar->setValue(std::clamp(lower, 0, kFull));
}

void CWaitDialog::SetMessageText(const QString& first, const QString& second)
{
    if (!first.isNull())
        m_firstLine->setText(first);
    if (!second.isNull())
        m_secondLine->setText(second);
}

void CWaitDialog::reject()
{
    // The flag is optional; when given, it must outlive the dialog.
    if (m_continue)
        *m_continue = false;
    QDialog::reject();
}

bool CWaitDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Once true it stays true, so later pumps still report the Quit. The event itself is passed
    // on.
    m_quitting = m_quitting || event->type() == QEvent::Quit;
    return QDialog::eventFilter(watched, event);
}
