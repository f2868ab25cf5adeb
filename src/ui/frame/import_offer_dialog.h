#pragma once

#include "model/choice_list.h"
#include "ui/controls/form_dialog.h"

/// Asks for the transfer file to import and for the number that the offer will take. The agency that sent the file is
/// recognised from the file itself.
class CDlgImportOfferta : public FormDialog {
public:
    explicit CDlgImportOfferta(QWidget* parent = nullptr);

    const QString& Path() const { return m_path; }
    int Number() const { return m_number; }
    int AgencyId() const { return m_agencies.GetSelectedID(); }
    QString AgencyCode() const { return m_agencies.SelectedRow().Text("CODAGENZIA"); }
    /// The code written in the file, whether it is known here or not; empty when the file has none.
    const QString& FileAgencyCode() const { return m_fileAgencyCode; }

private:
    void LoadAgencies();
    QString StartFolder() const;
    void Browse();
    void RecogniseAgency();

    QString m_path;
    int m_number;
    ChoiceList m_agencies;
    QString m_fileAgencyCode;
};
