#pragma once

#include <QDialog>

namespace catalogue {
struct Series;
}

/// The dialog that greets the user: a new offer, in a series chosen by its picture or in the usual one, a saved offer,
/// or leaving the program. It only answers; the main window acts once it has closed.
class CDlgStart : public QDialog {
public:
    enum class Start { Nothing, NewOffer, Series, OpenOffer, Exit };

    explicit CDlgStart(QWidget* parent = nullptr);

    Start Choice() const { return m_choice; }
    int Series() const { return m_series; }

    /// Gives every section type the range of air temperatures that the series is built for.
    static void ApplyTemperatureLimits(int series);

private:
    QWidget* MakeSeriesButton(const catalogue::Series& series);
    void Choose(Start choice);

    Start m_choice = Start::Nothing;
    int m_series = 0;
};
