#pragma once

#include "production/panel/panel_model.h"
#include "ui/controls/form_dialog.h"

class COffer;

/// The outside width and height of the unit's supply part and, for a unit with a return part, of its return part,
/// which takes the supply width. OK first asks every section whether it fits those sizes.
class CDlgSetDimZEL : public FormDialog {
public:
    CDlgSetDimZEL(COffer& offer, QWidget* parent);

    const panel::ExternalSizes& Sizes() const { return m_sizes; }

protected:
    bool OnOK() override;

private:
    COffer& m_offer;
    panel::ExternalSizes m_sizes;
    bool m_hasReturn;
};
