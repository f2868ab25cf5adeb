#include "ui/controls/base_grid.h"

#include "model/sections/base_sect.h"
#include "ui/controls/form.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"
#include "ui/controls/section_grid.h"

namespace {

constexpr TextId kSectionLength{90110};
constexpr TextId kDimensions{904010};

} // namespace

CBaseGrid::CBaseGrid(CBaseSect& section, Length length, QWidget* parent)
    : CBaseView(section, parent), m_grid(new CSectionGrid(m_binder, section)), m_forms(VBox({kStretch})),
      m_columns(HBox({m_grid, m_forms, kStretch}))
{
    MessageLabel().SetTextColor(look::kAlert).SetFontBold(true);
    SetContent(m_columns);
    if (length == Length::Shown) {
        auto* dimensions = new Form(m_binder, kDimensions);
        dimensions->Result(
            "sectionLength", kSectionLength, [&section] { return std::max(section.GetLength(), 0); }, "mm");
        AddForm(dimensions);
    }
}

void CBaseGrid::AddForm(QWidget* form)
{
    m_forms->insertWidget(m_forms->count() - 1, form);
}

void CBaseGrid::AddColumn(QLayout* column, int stretch)
{
    const int emptyRoom = m_columns->count() - 1;
    if (stretch > 0)
        m_columns->setStretch(emptyRoom, 0);
    m_columns->insertLayout(emptyRoom, column, stretch);
}
