/*
 * Overrides the hooks of SectionSelection to apply accessory rules to one CPlenum, kept by
 * reference, which must outlive this object.
 */
#pragma once

#include "model/sections/section_selection.h"

class CPlenum;

/// The rules of the plenum's accessories.
class PlenumSelection : public SectionSelection {
public:
    explicit PlenumSelection(CPlenum& plenum);

    void OnInitialUpdate() override;
    void OnUpdate(const HintMessage& message) override;
    void OnGridChanged(int accessory, int value) override;

private:
    bool StandsOnUpwardFan() const;

    CPlenum& m_plenum;
};
