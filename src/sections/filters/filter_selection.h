#pragma once

#include "model/sections/section_selection.h"

/// The rules of a filter section's accessories, and its notes to the user.
class FilterSelection : public SectionSelection {
public:
    using SectionSelection::SectionSelection;

    void OnUpdate(const HintMessage& message) override;
    void OnGridChanged(int accessory, int value) override;
    bool OnCalcola() override;

    /// The filter stands in an upper row that is made no higher than its sections need.
    bool IsInFittedRow() const;

private:
    void ChooseCellWithdrawal(int filterClass);
    void UpdateNote();
};
