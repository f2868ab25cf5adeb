#pragma once

#include <QWidget>

#include <functional>

class Binder;
class UnitAccessories;

/// The wizard's last page: a check box for each option of the unit's series.
class CSelAccessori : public QWidget {
public:
    /// Runs when the user has ticked or cleared an option.
    using OptionClicked = std::function<void(int option, bool checked)>;

    /// Without `clicked`, a click on the anti-frost heater explains it. The groups of options stand side by side, or
    /// are dealt in turn into that many `columns`.
    CSelAccessori(Binder& binder, UnitAccessories& accessories, OptionClicked clicked = {}, int columns = 0);
};

/// Explains the electric anti-frost heater, unless the user has asked not to be told again.
void ShowAntifrostNotice(QWidget* parent);
