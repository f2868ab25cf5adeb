#pragma once

#include "ui/controls/base_view.h"

class CoilSelection;
class CoilVerification;
class Form;

/// The tab on which the chosen coil is checked at its winter conditions.
class CBatteriaVerificaPage : public CBaseView {
public:
    explicit CBatteriaVerificaPage(CoilSelection& selection);

    void OnEnter() override;

private:
    Form& MakeConditions();
    Form& MakeResults();

    CoilSelection& m_selection;
    CoilVerification& m_verification;
};
