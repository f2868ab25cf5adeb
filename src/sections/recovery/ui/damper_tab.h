#pragma once

#include "ui/controls/base_view.h"

class CSerrandeSect;
class DamperSet;

/// The three dampers of a heat recovery or a multizone, side by side: each one's accessories, size and face velocity.
/// The columns are named "damper1" to "damper3".
class CRecupSerrandeTab : public CBaseView {
public:
    CRecupSerrandeTab(CBaseSect& section, DamperSet& dampers, QWidget* parent = nullptr);

private:
    QWidget* MakeColumn(DamperSet& dampers, CSerrandeSect& damper, const QString& name);
};
