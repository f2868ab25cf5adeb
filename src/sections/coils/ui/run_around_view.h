#pragma once

#include "sections/coils/run_around_selection.h"
#include "sections/coils/ui/coil_view.h"

/// The form of a run-around coil: the loop, then the section's own coil and the paired one side by side.
class CBatteriaRecuperoView : public CoilView {
public:
    explicit CBatteriaRecuperoView(RunAroundSelection& selection);

private:
    using Side = RunAroundSelection::Side;

    Form& MakeLoopForm();
    Form& MakeCoilsForm();
    Form& MakeMaterialsForm();
    Form& MakePairOptionsForm();
    Form& MakePairResultsForm();

    /// A form whose two columns are headed by the air in which each coil stands.
    Form& MakeTwoCoilForm(Caption title);
    /// Adds a row with a control for each coil; `add` gets the form, the name and the caption for it.
    void AddForBoth(Form& form, const QString& name, Caption caption,
                    const std::function<Binding&(Form&, const QString&, Caption, Side)>& add,
                    const std::function<bool()>& enabled = {});

    RunAroundSelection& m_pairSelection;
    CBatteriaRecuperoSect& m_pair;
};
