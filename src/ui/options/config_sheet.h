#pragma once

#include "core/currencies.h"
#include "core/paths.h"
#include "model/choice_list.h"
#include "ui/controls/form_dialog.h"

#include <map>

class Form;

/// The options sheet: user, languages, air-flow unit, folders, printed pages, currencies and a dealer's rates. Nothing
/// is stored until OK, and then only when all of it is acceptable.
class CConfigSheet : public FormDialog {
public:
    CConfigSheet(const Caption& title, QWidget* parent);

protected:
    bool OnOK() override;

private:
    QWidget* MakeGeneralPage();
    QWidget* MakeFoldersPage();
    QWidget* MakePrintingPage();
    QWidget* MakeCurrenciesPage();
    QWidget* MakeBranchesPage();
    QWidget* MakeDealerPage();
    void AddFolder(Form& form, const QString& name, TextId caption, Folder folder);
    void AddCurrency();

    /// Why the entries cannot be stored; empty when they can.
    QString Objection() const;
    void StoreProfile() const;

    QString m_userName;
    ChoiceList m_interfaceLanguage;
    ChoiceList m_printLanguage;
    ChoiceList m_airFlowUnits;
    int m_airFlowUnit;
    std::map<Folder, QString> m_folders;
    std::map<QString, QString> m_footer; ///< these two by their names in the profile
    std::map<QString, int> m_margins;
    std::vector<Currency> m_currencies;
    int m_chosenCurrency = 0;
    bool m_currenciesEdited = false;
    double m_hourlyRate;
    double m_listPriceFactor;
};
