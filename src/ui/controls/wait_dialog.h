#pragma once

#include <QDialog>

class CLabel;
class QProgressBar;

/// The window that a long operation keeps on its stack while it runs: two lines of text, two bars and Cancel.
/// The other windows take no input meanwhile. The operation calls PumpMessages() between its steps, and stops when
/// that answers false or its continue flag has been cleared.
class CWaitDialog : public QDialog {
public:
    /// A null caption or text keeps the usual one.
    explicit CWaitDialog(bool* continueFlag, const QString& caption = {}, const QString& text = {});

    /// Lets the windows repaint and Cancel arrive. False when the program is quitting.
    bool PumpMessages();
    /// In percent. An upper value outside 0 to 100 leaves that bar as it is.
    void SetProgress(int upper, int lower);
    /// A null text leaves that line as it is.
    void SetMessageText(const QString& first, const QString& second = {});

    /// Cancel: clears the continue flag and closes the window.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool* m_continue;
    bool m_quitting = false;
    CLabel* m_firstLine;
    CLabel* m_secondLine;
    QProgressBar* m_upperBar;
    QProgressBar* m_lowerBar;
};
