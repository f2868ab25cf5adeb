#pragma once

#include "ui/controls/base_view.h"

class CSectionGrid;
class FlowRow;
class QBoxLayout;

/// The view of a section that is described by its accessories: their grid, and beside it the section's length.
/// A derived view adds its own forms. Where the pane is too narrow for all the columns, the grid goes below the forms.
class CBaseGrid : public CBaseView {
public:
    enum class Length { Shown, Hidden };

    explicit CBaseGrid(CBaseSect& section, Length length = Length::Shown, QWidget* parent = nullptr);

protected:
    /// Adds to the column beside the grid, below what is there.
    void AddForm(QWidget* form);
    /// Adds a further column at the right; with a stretch it takes a share of the spare width.
    void AddColumn(QLayout* column, int stretch = 0);
    CSectionGrid& Grid() const { return *m_grid; }

private:
    CSectionGrid* m_grid;
    QBoxLayout* m_forms;
    FlowRow* m_columns;
};
