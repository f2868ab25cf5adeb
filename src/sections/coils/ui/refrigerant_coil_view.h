#pragma once

#include "sections/coils/ui/coil_view.h"

class RefrigerantCoilSect;
class RefrigerantCoilSelection;

/// The form of a direct-expansion coil, and that of a condenser or a steam coil: they differ in the fluid's state.
class RefrigerantCoilView : public CoilView {
public:
    explicit RefrigerantCoilView(RefrigerantCoilSelection& selection);

private:
    Form& MakeFluidForm();
    void AddEvaporatorState(Form& form);
    void AddCondenserState(Form& form);
    void AddFluidResults(Form& form);

    RefrigerantCoilSelection& m_refrigerant;
    RefrigerantCoilSect& m_section;
};
