#pragma once

#include "ui/controls/base_view.h"

class Form;
class RotarySelection;

/// The form of a heat wheel: the two airs and the accessories on the left, the candidates and the chosen one's figures
/// on the right.
class CRecupRotativoView : public CBaseView {
public:
    explicit CRecupRotativoView(RotarySelection& selection, QWidget* parent = nullptr);

private:
    Form& MakeAirForm();
    Form& MakeLimitsForm();
    Form& MakeSummerForm();
    Form& MakeOptionsForm();
    QWidget* MakeResults();

    RotarySelection& m_selection;
};
