#pragma once

#include "ui/controls/base_view.h"
#include "ui/controls/form.h"

#include <functional>

class CBatteriaSect;
class CoilSelection;

/// The parts that the forms of all finned coils are made of. A form adds the group of its fluid and lays them out.
class CoilView : public CBaseView {
protected:
    explicit CoilView(CoilSelection& selection);

    /// Inlet air and requirement.
    Form& MakeAirForm();
    /// Maker, geometry, tube, fin, frame and separator.
    Form& MakeConstructionForm();
    /// Air flow and size, where the user may change them, and the check boxes.
    Form& MakeOptionsForm();
    /// Capacity and air side; the form appends the results of its fluid.
    Form& MakeResultsForm();
    /// Puts the inputs, with the commands under them, on the left and the results on the right.
    void Arrange(Form& air, Form& fluid, Form& construction, Form& options, Form& results);

    /// An input on which the chosen coil depends.
    Binding& Input(Binding& binding);
    /// A number beside the choice that says what it means.
    Binding& NumberOfKind(Form& form, const QString& name, ChoiceList& kinds, Field<int> kind, Field<double> value,
                          int decimals);
    /// A figure of the chosen coil, or a dash while there is none.
    Binding& Result(Form& form, const QString& name, Caption caption, std::function<double()> value, Caption unit,
                    int decimals);
    Binding& Result(Form& form, const QString& name, Caption caption, const double& value, Caption unit, int decimals);

    CoilSelection& m_selection;
    CBatteriaSect& m_coil;
};

/// Adds the line that names the chosen coil, by its code or as `shown` gives it.
void AddCoilCode(Form& form, CBatteriaSect& coil, const std::function<QString()>& shown = {});
/// Adds a result as plain text, which takes less room than a field; its widget is a CLabel.
Binding& AddFigure(Binder& binder, Form& form, const QString& name, Caption caption, Caption text, Caption unit = {});
/// The line that says that the figures are estimates.
QWidget* MakeEstimateNote();
