#pragma once

#include "sections/coils/ui/coil_view.h"

class WaterCoilSelection;

/// The form of a hot or a cold water coil.
class CBatteriaBaseView : public CoilView {
public:
    explicit CBatteriaBaseView(WaterCoilSelection& selection);

private:
    Form& MakeLiquidForm(WaterCoilSelection& selection);
};
