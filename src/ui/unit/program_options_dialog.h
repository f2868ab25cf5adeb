#pragma once

#include "model/choice_list.h"
#include "ui/controls/form_dialog.h"

class COffer;

/// Two options of the current unit: how its filter cells are chosen, and how long a piece of its base frame may be.
/// After OK the caller has the fans of both lines updated.
class CDlgProgOptions : public FormDialog {
public:
    explicit CDlgProgOptions(COffer& offer, QWidget* parent = nullptr);

protected:
    bool OnOK() override;

private:
    COffer& m_offer;
    ChoiceList m_criteria;
    double m_maxBaseLength;
};
