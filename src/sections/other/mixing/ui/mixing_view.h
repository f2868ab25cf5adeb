#pragma once

#include "ui/controls/base_grid.h"
#include "ui/controls/tab_form_view.h"

class CCamereMiscela;
class Form;
class MixingSelection;

/// The form of one damper of a mixing box: its accessories, its size and the air that passes it.
class CBaseGridRT : public CBaseGrid {
public:
    explicit CBaseGridRT(CCamereMiscela& part);

private:
    Form* MakeSizing();
    QLayout* MakeCommands();
    Form* MakeMixing();
    /// A flow in m³/h, shown in the unit's measure.
    Field<double> FlowField(const double& flow, std::function<void(double)> store);
    Caption FlowUnit() const;

    CCamereMiscela& m_part;
    MixingSelection& m_selection;
};

/// The view of a mixing box: a tab for each of its dampers.
class CCameraMiscelaView : public CTabFormView {
public:
    explicit CCameraMiscelaView(CCamereMiscela& box, QWidget* parent = nullptr);

    void OnUnitChanged() override;

private:
    CCamereMiscela& m_box;
};
