#pragma once

#include "ui/controls/field.h"
#include "ui/controls/form_dialog.h"

class CBaseSect;

/// Shows the chart of a calculated fan, as its section draws it.
class CDlgVentGraph : public FormDialog {
public:
    /// `logarithmic` is the scale of the section's chart. Some makers supply the chart as a finished picture: then
    /// there is no scale to switch.
    CDlgVentGraph(CBaseSect& fan, Field<bool> logarithmic, bool showScaleSwitch, QWidget* parent = nullptr);

    /// Also deletes the pictures that a maker's library has left.
    void done(int result) override;
};
