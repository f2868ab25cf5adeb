#pragma once

#include "sections/coils/coil_options.h"
#include "ui/controls/advanced_option_view.h"

/// The advanced tab of a coil: its length, the options of the maker TPS, and the coils that the maker has offered.
class CCoilAdvancedOptionView : public CAdvancedOptionView {
public:
    explicit CCoilAdvancedOptionView(CoilSelection& selection);

private:
    Form& MakeSizeForm();
    Form& MakeManifoldForm();
    QWidget* MakeResultsGrid();
    /// An option, which drops the chosen coil.
    Binding& Option(Binding& binding, const std::function<bool()>& applies = {});

    CoilAdvancedOptions m_options;
    CBatteriaSect& m_coil;
};
