#pragma once

#include "ui/controls/result_table.h"

class SizeSelection;

/// The wizard's list of proposed sizes. Choosing a row checks it.
class SizeTable : public ResultTable {
public:
    SizeTable();

    void ShowSizes(const SizeSelection& selection);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};
