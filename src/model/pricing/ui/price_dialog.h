#pragma once

#include "model/choice_list.h"
#include "model/offer/offer_header.h"
#include "ui/controls/form_dialog.h"

class CGenGridWnd;
class CLabel;
class COffer;
class CZELDoc;
class Form;

/// Prices the current unit on the terms that the user gives: currency, discount, margin and extra lines. The terms
/// reach the unit at each calculation and with OK; the extra lines also on Cancel.
class CDlgPrezziSheet : public FormDialog {
public:
    CDlgPrezziSheet(CZELDoc& document, QWidget* parent);

    void reject() override;

protected:
    bool OnOK() override;

private:
    Form* MakeTerms();
    Form* MakeResults();
    QWidget* MakeExtraLines();
    void AddLine(const przextra& line);
    void DeleteCurrentLine();

    void StoreTerms();
    void StoreExtraLines();
    void OnCalcola();

    /// What the last calculation gave, for as long as the terms shown are those that it used.
    bool IsPriceCurrent() const;
    std::vector<przextra> ExtraLines() const;
    QString PriceText() const;
    QString ListPriceText() const;

    CZELDoc& m_document;
    COffer& m_offer;
    ChoiceList m_currencies;
    double m_rate;
    double m_discount;
    double m_margin;
    CGenGridWnd* m_grid;
    CLabel* m_progress;
};
