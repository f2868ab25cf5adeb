#pragma once

#include "ui/controls/base_view.h"

class CBatteriaElettricaSect;
class ElectricHeaterSelection;
class Form;

/// The form of an electric heater: its duty, the heater found, and its accessories.
class CBatteriaElettricaView : public CBaseView {
public:
    explicit CBatteriaElettricaView(CBatteriaElettricaSect& heater);

private:
    Form* MakeDuty();
    Form* MakeResults();

    CBatteriaElettricaSect& m_heater;
    ElectricHeaterSelection& m_selection;
};
