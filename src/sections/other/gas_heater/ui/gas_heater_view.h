#pragma once

#include "ui/controls/base_grid.h"

class CGasHeater;
class GasHeaterSelection;

/// The gas heater's accessories, what is asked of it, and the burner that answers.
class CGasHeaterView : public CBaseGrid {
public:
    explicit CGasHeaterView(CGasHeater& section, QWidget* parent = nullptr);

private:
    QWidget* MakeRequestForm(CGasHeater& section, GasHeaterSelection& selection);
    QWidget* MakeResultForm(CGasHeater& section);
};
