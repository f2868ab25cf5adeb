#include "sections/filters/ui/filter_view.h"

#include "model/sections/base_sect.h"
#include "sections/filters/filter_selection.h"
#include "ui/controls/form.h"

#include <QPushButton>

namespace {

constexpr TextId kFilterBank{909001};
constexpr TextId kPressureDrop{14630};

} // namespace

CFiltriView::CFiltriView(CBaseSect& section) : CBaseGrid(section)
{
    const auto* selection = dynamic_cast<FilterSelection*>(&section.Selection());
    auto* bank = new Form(m_binder, kFilterBank);
    bank->Result(
        "pressureDrop", kPressureDrop, [&section] { return std::max(section.GetPressureDrop(), 0.0); }, "Pa", 1);
    bank->Add(m_binder.Show(MakeCalculateButton())).VisibleIf([selection] {
        return selection && selection->IsInFittedRow();
    });
    AddForm(bank);
}
