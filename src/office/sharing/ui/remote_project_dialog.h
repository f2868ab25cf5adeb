#pragma once

#include "office/sharing/remote_project_list.h"
#include "ui/controls/form_dialog.h"

class CFlatComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class ResultTable;

/// Browses the offers of the company's cloud by year, agency, user, number, reference and customer, and lets the user
/// pick one; the frame takes, downloads and imports it.
class CDlgRemoteProject : public FormDialog {
public:
    CDlgRemoteProject(CCloudManager& manager, const QString& currencySymbol, QWidget* parent = nullptr);

    /// After OK.
    const PickedRemoteOffer& Picked() const { return m_picked; }

protected:
    bool OnOK() override;

private:
    QLayout* MakeFilters();
    void OnAgencyChanged();
    void OnUserChanged();
    void OnLoadProjects();
    void OnRowDoubleClicked(int row);
    void OnPrint();

    RemoteProjectList m_list;
    QString m_currencySymbol;
    PickedRemoteOffer m_picked;

    QSpinBox* m_year = nullptr;
    CFlatComboBox* m_agency = nullptr;
    QLabel* m_agencyLabel = nullptr;
    CFlatComboBox* m_user = nullptr;
    QSpinBox* m_number = nullptr;
    QLineEdit* m_reference = nullptr;
    QLineEdit* m_customer = nullptr;
    QCheckBox* m_sharedOnly = nullptr;
    QLabel* m_total = nullptr;
    ResultTable* m_grid = nullptr;
};
