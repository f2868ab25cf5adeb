#pragma once

#include "ui/controls/base_view.h"
#include "ui/controls/form.h"

/// The advanced tab of a section, on which the manufacturer's own staff may fix its length.
class CAdvancedOptionView : public CBaseView {
public:
    static constexpr TextId kTitle{60200};

    explicit CAdvancedOptionView(CBaseSect& section);

    /// Whether the section's view gets this tab.
    static bool IsOfferedFor(const CBaseSect& section);

protected:
    /// For a view that adds options of its own, and lays all of them out.
    struct NoContent {};
    CAdvancedOptionView(CBaseSect& section, NoContent);

    Form& MakeLengthForm();
};
