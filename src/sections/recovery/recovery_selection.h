#pragma once

#include "model/sections/section_selection.h"

class CRecuperatoreSect;

/// What the selections of both exchangers share: they keep the section's dampers in step with the unit. An override
/// calls these.
class RecoverySelection : public SectionSelection {
public:
    explicit RecoverySelection(CRecuperatoreSect& section);

    void OnInitialUpdate() override;
    void OnUpdate(const HintMessage& message) override;

private:
    CRecuperatoreSect& m_recovery;
};
