#pragma once

#include "ui/controls/base_grid.h"

class CSilenziatore;
class SilencerSelection;

/// The silencer's accessories and attenuation, and its candidate layouts where the user chooses among them.
class CSilenziatoreView : public CBaseGrid {
public:
    explicit CSilenziatoreView(CSilenziatore& section, QWidget* parent = nullptr);

private:
    QWidget* MakeLayoutForm(CSilenziatore& section);
    QWidget* MakeAttenuationForm(CSilenziatore& section);
    QLayout* MakeCandidateList(CSilenziatore& section, SilencerSelection& selection);
};
