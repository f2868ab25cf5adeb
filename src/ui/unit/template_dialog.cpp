/*
 * Lets the user pick a stored template, enter air flows and choose a size for the copy. The
 * widgets edit m_selection directly through the binder, and the size table is a view of
 * m_selection.Sizes(), redrawn by ShowSizes() after a new template or a search. A new tree item
 * goes through OnTemplateChanged(), which hands the template to the selection before anything is
 * redrawn. OnOK() applies the template and keeps the resulting size in m_machine.
 */
#include "ui/unit/template_dialog.h"

#include "model/offer/template_picture.h"
#include "ui/controls/drawing_control.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"
#include "ui/controls/result_table.h"
#include "ui/controls/template_tree.h"

namespace {

constexpr TextId kTitle{400100};
constexpr TextId kSupplyFlow{26000};
constexpr TextId kMaxVelocity{26010};
constexpr TextId kReturnFlow{26270};
constexpr TextId kSelect{26020};
constexpr TextId kModel{26180};
constexpr TextId kVelocity{26170};

} // namespace

CDlgSelectTemplate::CDlgSelectTemplate(CZELDoc& document, QWidget* parent)
    : FormDialog("templateDialog", kTitle, parent), m_selection(document)
{
    m_tree = new CTemplateTree;
    m_tree->setObjectName("templates");
    m_tree->FillTree();
    // Connected after FillTree(), so a current item set during filling cannot reach
    // OnTemplateChanged() while m_picture and m_sizes are still unset pointers.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CDlgSelectTemplate::OnTemplateChanged);
    m_picture = new CDisegnoCtl;
    m_picture->setObjectName("templatePicture");

    auto* form = new Form(m_binder);
    // The return flow follows the supply flow at every keystroke.
    form->Number("supplyFlow", kSupplyFlow, m_selection.supplyFlow, "m³/h").Live().OnChange([this] {
        m_selection.OnSupplyFlowEdited();
    });
    form->Number("maxVelocity", kMaxVelocity, m_selection.maxVelocity, "m/s", 2);
    form->Number("returnFlow", kReturnFlow, m_selection.returnFlow, "m³/h").EnabledIf([this] {
        return m_selection.chosen && m_selection.chosen->hasReturnLine;
    });
    form->Button("select", kSelect, "search", [this] {
        m_selection.FillSizes();
        ShowSizes();
    });
    m_sizes = new ResultTable("sizes", {{kModel}, {kVelocity, "m/s", 2}});
    // A clicked row number goes straight to OnRowClicked(), so the rows must stay in the order of
    // Sizes(). Sorting the table would make a click choose another size.
    m_sizes->SetSortable(false);
    connect(m_sizes, &ResultTable::RowChosen, this, [this](int row) { m_selection.OnRowClicked(row); });
    SetContent(HBox({{VBox({{m_tree, 1}, m_picture}), 1}, VBox({form, {m_sizes, 1}})}));
    resize(80 * fontMetrics().averageCharWidth(), 30 * fontMetrics().height());
    // A unit that comes back to its series has its size listed.
    ShowSizes();
}

void CDlgSelectTemplate::OnTemplateChanged()
{
    const auto unit = m_tree->CurrentUnit();
    // Without a current unit the selection gets nullopt, which also disables the return flow
    // field, since its condition needs a chosen template.
    m_selection.ChooseTemplate(unit ? std::optional(TemplateUnitSelection::Template{
                                          unit->IDOFFER, unit->IDOFFERRIGHE, unit->HasReturnLine(), unit->SERIEMAC})
                                    : std::nullopt);
    m_picture->Load(unit ? FindTemplatePicture(unit->IDOFFERRIGHE) : QString());
    // The refresh comes after ChooseTemplate(), because the return flow's EnabledIf reads the
    // template just chosen.
    m_binder.Refresh();
    ShowSizes();
}

void CDlgSelectTemplate::ShowSizes()
{
    std::vector<ResultTable::Line> lines;
    for (const TemplateUnitSelection::Size& size : m_selection.Sizes())
        lines.push_back({{size.description, size.faceVelocity}});
    m_sizes->SetRows(std::move(lines), m_selection.ChosenRow());
}

bool CDlgSelectTemplate::OnOK()
{
    const std::optional<int> machine = m_selection.ApplyTemplate();
    // When nothing was applied, the -1 replaces any earlier size and the false result tells the
    // base dialog that OK did not succeed.
    m_machine = machine.value_or(-1);
    return machine.has_value();
}
