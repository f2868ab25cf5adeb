#pragma once

#include "model/wizard/template_units.h"
#include "ui/controls/form_dialog.h"

class CDisegnoCtl;
class CTemplateTree;
class ResultTable;

/// A new unit from a stored template: the template in a tree, the air flows, and a size proposed for them. After OK
/// the open offer's unit is the template's copy in that size; Machine() is the size to apply.
class CDlgSelectTemplate : public FormDialog {
public:
    CDlgSelectTemplate(CZELDoc& document, QWidget* parent = nullptr);

    int Machine() const { return m_machine; }

protected:
    bool OnOK() override;

private:
    void OnTemplateChanged();
    void ShowSizes();

    TemplateUnitSelection m_selection;
    CTemplateTree* m_tree;
    CDisegnoCtl* m_picture;
    ResultTable* m_sizes;
    int m_machine = -1;
};
