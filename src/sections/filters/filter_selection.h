#pragma once

#include "model/sections/section_selection.h"

class CFiltri;

/// The rules of a filter section's accessories, and its notes to the user.
class FilterSelection : public SectionSelection {
public:
    using SectionSelection::SectionSelection;

    void OnUpdate(const HintMessage& message) override;
    void OnGridChanged(int accessory, int value) override;
    bool OnCalcola() override;

    CFiltri& Filter() const;

private:
    void UpdateNote();
    void CheckBankHeight();
};
