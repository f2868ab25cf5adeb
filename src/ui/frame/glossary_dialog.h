#pragma once

#include "model/offer/glossary.h"
#include "ui/controls/form_dialog.h"

class CGenGridWnd;
class QTableWidgetItem;

/// Shows the glossary and lets the user pick an entry. In edit mode the entries are changed in place, each change being
/// saved at once, and the empty last row adds one.
class CDlgSelGlossario : public FormDialog {
public:
    enum class Mode { Pick, Edit };

    explicit CDlgSelGlossario(Mode mode, QWidget* parent = nullptr);

    /// Ends at once, cancelled, when the glossary could not be read.
    int exec() override;
    /// The row that was current on OK, with its price in whole units; empty values when there was none.
    const GlossaryEntry& Confirmed() const { return m_confirmed; }

protected:
    bool OnOK() override;

private:
    void SetUpGrid();
    QWidget* MakeTextEditor();
    void ShowRows();
    GlossaryEntry CurrentEntry() const;
    void OnCellEdited(const QTableWidgetItem& cell);
    void Store(int row, GlossaryEntry entry);
    void DeleteCurrentRow();
    int EntryCount() const { return static_cast<int>(m_entries.size()); }

    const bool m_editable;
    bool m_opened = false;
    std::vector<GlossaryEntry> m_entries;
    GlossaryEntry m_confirmed;
    CGenGridWnd* m_grid;
};
