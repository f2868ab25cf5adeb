/*
 * Places a section's accessory grid beside a column of forms in a row that can wrap, and
 * optionally starts that column with the section's length. Derived views extend it through AddForm
 * and AddColumn after this constructor has built the layouts.
 */
#include "ui/controls/base_grid.h"

#include "model/sections/base_sect.h"
#include "ui/controls/flow_row.h"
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
      m_columns(new FlowRow(look::kSpacing, look::kSpacing))
{
    // The forms hold the inputs and the results; where the pane is too narrow, the accessories give way below them.
    m_columns->Add(m_grid);
    m_columns->Add(m_forms, FlowRow::Line::First);
    MessageLabel().SetTextColor(look::kAlert).SetFontBold(true);
    SetContent(m_columns);
    if (length == Length::Shown) {
        auto* dimensions = new Form(m_binder, kDimensions);
        // A negative length is shown as 0.
        dimensions->Result(
            "sectionLength", kSectionLength, [&section] { return std::max(section.GetLength(), 0); }, "mm");
        AddForm(dimensions);
    }
}

void CBaseGrid::AddForm(QWidget* form)
{
    // The column was created with a stretch as its last item. Inserting just before it keeps the
    // forms at the top in the order of the calls: the first goes to index 0, the next to 1.
    m_forms->insertWidget(m_forms->count() - 1, form);
}

void CBaseGrid::AddColumn(QLayout* column, int stretch)
{
    m_columns->Add({column, stretch}, FlowRow::Line::First);
}
