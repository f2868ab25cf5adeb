#pragma once

#include "core/rows.h"
#include "model/offer/offer_search.h"
#include "ui/controls/form_dialog.h"

class CZELDoc;
class ResultTable;

/// Lists the user's saved offers, narrowed as the filters are typed, with the units of the current one. It chooses an
/// offer to open, and deletes offers; the open offer is touched only when it is the one deleted. While a template is
/// edited it lists the groups of the template archive with the names of their templates, and only chooses.
class CSelOfferDlg : public FormDialog {
public:
    explicit CSelOfferDlg(CZELDoc& document, QWidget* parent = nullptr);

    /// Ends at once, cancelled, when the archive could not be read.
    int exec() override;
    /// Those of the current rows; `kNotSaved` when there is none.
    int OfferId() const;
    int UnitId() const;

protected:
    bool OnOK() override;
    /// Return in the lists opens the chosen offer; in the filters it walks on, as in every form.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* MakeFilters();
    void SetUpTables();
    void ShowOffers();
    void ShowUnits();
    Row CurrentOffer() const;
    /// False without a current offer, and after a message for one that is shared.
    bool MayUseCurrentOffer() const;
    void OnCopyUnit();
    void OnDelete();

    CZELDoc& m_document;
    const bool m_templates;
    OfferFilter m_filter;
    Rows m_offerRows;
    Rows m_unitRows;
    ResultTable* m_offers;
    ResultTable* m_units;
};
