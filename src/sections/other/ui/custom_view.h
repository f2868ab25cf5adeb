#pragma once

#include "ui/controls/base_view.h"

class CCustomSect;
class CustomSelection;
class Form;

/// The form of a user-defined section: its figures, its lines for the offer and its fittings.
class CCustomView : public CBaseView {
public:
    explicit CCustomView(CCustomSect& section);

private:
    Form* MakeFigures();
    Form* MakeLines();
    QPushButton* MakeCommand(QPushButton* button, std::function<void()> command);

    CCustomSect& m_custom;
    CustomSelection& m_selection;
};
