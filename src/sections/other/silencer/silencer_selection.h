#pragma once

#include "model/sections/section_selection.h"
#include "sections/other/silencer/silencer.h"

/// What the silencer's form decides: the candidate layouts and the choice among them, where the user chooses.
class SilencerSelection : public SectionSelection {
public:
    explicit SilencerSelection(CSilenziatore& section) : SectionSelection(section), m_silencer(section) {}

    const std::vector<infoSilenziatore>& Candidates() const { return m_candidati; }
    /// Lists the candidates again and keeps the chosen row, or takes the first.
    void OnSeleziona();
    /// By its index.
    void OnCandidatoScelto(int index);

    bool OnCalcola() override;
    void OnUpdate(const HintMessage& message) override;
    void OnGridChanged(int accessory, int value) override;

private:
    void ShowState();

    CSilenziatore& m_silencer;
    std::vector<infoSilenziatore> m_candidati;
};
