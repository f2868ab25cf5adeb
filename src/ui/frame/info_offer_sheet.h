#pragma once

#include "model/choice_list.h"
#include "model/offer/offer.h"
#include "output/printing/print_settings.h"
#include "ui/controls/form_dialog.h"

class Form;

/// The sheet in which the user fills in the offer's header and the unit's reference before saving or printing, and
/// chooses where to save or what to print. It writes to no database: the values go into the open offer, and the print
/// options into its PrintSettings, when a page is left and on OK.
class CInfoOfferSheet : public FormDialog {
public:
    enum class Mode { Print = 1, Save = 2, Preview = 3, FromTemplate = 4 };

    CInfoOfferSheet(COffer& offer, Mode mode, QWidget* parent = nullptr);

    SaveTarget Target() const { return m_target; }

    /// The document's save prompt: runs the sheet in save mode. Nothing when the user cancels.
    static std::optional<SaveTarget> AskSaveTarget(COffer& offer, QWidget* parent);

protected:
    bool OnOK() override;

private:
    bool IsPrinting() const { return m_mode == Mode::Print || m_mode == Mode::Preview; }
    void PrepareValues();

    QWidget* MakeOfferPage();
    QWidget* MakeTermsPage();
    QWidget* MakeTemplatePage();
    Form* MakeHeaderForm();
    Form* MakeUnitForm();
    Form* MakeTargetForm();
    Form* MakePrintForm();

    bool MayEditHeader() const;
    bool MayEditCustomer() const { return MayEditHeader() || m_target == SaveTarget::NewOffer; }
    bool HasMandatoryFields() const;
    void StoreValues();

    /// What the sheet edits of the current unit.
    struct UnitFields {
        QString RIFERIMENTO;
        QString NUMEROSERIE;
        int NMACCHINE = 1;
        bool operator==(const UnitFields&) const = default;
    };

    COffer& m_offer;
    const Mode m_mode;
    OfferHeader m_header;
    UnitFields m_unit;
    PrintSettings m_print;
    QDate m_date;
    SaveTarget m_target;
    ChoiceList m_languages;
    ChoiceList m_printTypes;
};
