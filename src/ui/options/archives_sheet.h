#pragma once

#include "core/translation_archive.h"
#include "ui/controls/form_dialog.h"

class QTableWidget;
class QTableWidgetItem;

/// The translation archive: a row for each numbered text and an editable column for each language.
class CArchiviSheet : public FormDialog {
public:
    explicit CArchiviSheet(QWidget* parent);

protected:
    bool OnOK() override { return m_archive.Save(); }

private:
    void FillTable();
    void ShowWording(QTableWidgetItem& cell);
    void OnCellEdited(QTableWidgetItem* cell);
    void ApplySearch();
    int NumberOfRow(int row) const;

    TranslationArchive m_archive;
    QString m_search;
    QTableWidget* m_table;
};
