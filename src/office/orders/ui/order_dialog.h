#pragma once

#include <QDialog>

class COffer;
class QSpinBox;
class QTableWidget;

/// Asks whether to enter the offer as a job order: its year and number, proposed by the order database, and a tick
/// for each unit to transfer. OK sets each unit's `selectedForOrder`; the ticks start cleared.
class CDlgCommessa : public QDialog {
public:
    CDlgCommessa(COffer& offer, int proposedNumber, QWidget* parent = nullptr);

    int Year() const;
    int Number() const;

    void SelectAll(bool selected);

private:
    void OnTicked(int row);
    void Highlight(int row, bool selected);

    COffer& m_offer;
    QSpinBox* m_year;
    QSpinBox* m_number;
    QTableWidget* m_units;
};
