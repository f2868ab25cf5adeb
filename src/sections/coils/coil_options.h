#pragma once

#include "model/choice_list.h"

#include <QVariantList>

class CBatteriaRecuperoSect;
class CBatteriaSect;
class CoilSelection;
struct COILMULTIRESULT;
struct PairCandidate;

/// The advanced options of a coil of the maker TPS, which act on its next calculation, and the choice among the
/// candidates of the last one. The values are the section's.
class CoilAdvancedOptions {
public:
    /// One candidate. Of a run-around pair, a text has a line for the heating and one for the cooling coil.
    struct Alternative {
        QString description;
        QString price;
        double capacity = 0; ///< kW
        QString airOutlet;
        QString fluidTemperature;
        QString airDrop;
        QString weight;
        double surface = 0;
        double fluidFlow = 0;
        double sensibleRatio = 0;
    };

    explicit CoilAdvancedOptions(CoilSelection& selection);

    ChoiceList materials;
    ChoiceList directions;
    ChoiceList sizes;

    /// Brings `sizes` to the coil's fluid.
    void Refresh();
    /// The options apply to this maker, and it is this section that calculates.
    bool IsEnabled() const;
    /// Null for a coil whose two manifolds have one size.
    int* OutletSize() const;
    CBatteriaRecuperoSect* Pair() const;

    void OnOptionChanged();
    void OnFinnedSizeToggled();
    void OnOverallSizeToggled();
    void OnManifoldSizeToggled();

    /// Up to the first that the maker has failed to give.
    std::vector<Alternative> FillResults() const;
    /// Takes a candidate, from 1, without calculating again.
    void OnResultChosen(int number);

private:
    bool HasRefrigerant() const;
    QString Describe(const COILMULTIRESULT& coil, int circuits, int inlet, int outlet) const;
    Alternative AlternativeOf(const COILMULTIRESULT& coil) const;
    Alternative AlternativeOf(const PairCandidate& pair) const;

    CoilSelection& m_selection;
    CBatteriaSect& m_coil;
};
