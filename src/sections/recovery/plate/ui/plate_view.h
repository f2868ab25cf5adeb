#pragma once

#include "ui/controls/base_view.h"

class CRecupStaticoSect;
class Form;
class PlateSelection;

/// The form of a plate exchanger: the two air streams and the limits, the supplier's candidates with what there is to
/// say about the chosen one, and the accessories. A template unit shows its design case without letting it be changed.
class CRecupStaticoView : public CBaseView {
public:
    explicit CRecupStaticoView(PlateSelection& selection);

private:
    Form* MakeDesignCase();
    void AddFlows(Form& form);
    void AddPackSizes(Form& form);
    QLayout* MakeCommands();
    QWidget* MakeCandidates();
    QLayout* MakeNotes();
    Form* MakeOptions();
    QString SummerText() const;

    PlateSelection& m_selection;
    CRecupStaticoSect& m_plate;
    const bool m_template;
};
