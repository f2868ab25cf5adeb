#pragma once

#include <QWidget>

class Binder;
class UnitAccessories;

/// The wizard's last page: a check box for each option of the unit's series.
class CSelAccessori : public QWidget {
public:
    CSelAccessori(Binder& binder, UnitAccessories& accessories);
};

/// Explains the electric anti-frost heater, unless the user has asked not to be told again.
void ShowAntifrostNotice(QWidget* parent);
