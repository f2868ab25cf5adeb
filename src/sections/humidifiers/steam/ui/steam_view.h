#pragma once

#include "ui/controls/base_grid.h"

class SteamSelection;

/// The form of a steam humidifier: its accessories, the inlet air and the duty, and what was selected for them.
class CUmidifVaporeView : public CBaseGrid {
public:
    explicit CUmidifVaporeView(SteamSelection& selection, QWidget* parent = nullptr);

private:
    QWidget* MakeInletForm();
    QWidget* MakeDutyForm();
    QWidget* MakeOutletForm();
    QWidget* MakePartsForm();

    SteamSelection& m_selection;
};
