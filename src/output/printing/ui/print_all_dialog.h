#pragma once

#include "model/choice_list.h"
#include "model/offer/offer_header.h"
#include "output/printing/print_settings.h"
#include "ui/controls/form_dialog.h"

class COffer;
class Form;

/// Asks which units of the offer to print, and how. OK puts the choices into the offer's PrintSettings.
class CDlgStampaTutti : public FormDialog {
public:
    CDlgStampaTutti(COffer& offer, bool preview, QWidget* parent = nullptr);

protected:
    bool OnOK() override;

private:
    Form* MakeContentForm();
    Form* MakePriceForm();
    Form* MakePagesForm(bool preview);
    void OnSummaryChanged();

    COffer& m_offer;
    PrintSettings m_print;
    ChoiceList m_languages;
    ChoiceList m_printTypes;
    ChoiceList m_firstUnit;
    ChoiceList m_lastUnit;
};
