#pragma once

#include "ui/controls/base_grid.h"

class AdiabaticHumidifier;
class AdiabaticSelection;

/// The form of a pack or a spray humidifier: its accessories, the air that enters it and the air that leaves.
class CUmidificatoriView : public CBaseGrid {
public:
    explicit CUmidificatoriView(AdiabaticHumidifier& section, QWidget* parent = nullptr);

private:
    QWidget* MakeInletForm(AdiabaticHumidifier& section, AdiabaticSelection& selection);
    QWidget* MakeOutletForm(AdiabaticHumidifier& section, AdiabaticSelection& selection);
    void AddButtons(AdiabaticSelection& selection);
};
