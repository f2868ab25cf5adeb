#pragma once

#include "sections/coils/coil_selection.h"
#include "sections/coils/run_around_section.h"

#include <QSizeF>

/// Selects a run-around pair. Of two sections the one in the supply air calculates both coils, whichever of them is
/// asked; a section on its own describes and calculates the other coil too.
class RunAroundSelection : public CoilSelection {
public:
    enum class Side { Own, Paired };

    explicit RunAroundSelection(CBatteriaRecuperoSect& section) : CoilSelection(section), m_pair(section) {}

    CBatteriaRecuperoSect& Pair() const { return m_pair; }
    PairCoil CoilAt(Side side) const { return side == Side::Own ? m_pair.Own() : m_pair.Paired(); }
    CoilConstruction& ListsOf(Side side) { return side == Side::Own ? construction : pairedConstruction; }

    ChoiceList roles;
    ChoiceList rows;
    ChoiceList liquids;
    ChoiceList glycols;
    ChoiceList calculationModes;
    ChoiceList models;    ///< The sizes of unit in which a coil without a section may stand.
    ChoiceList manifolds; ///< Of HCCOILS.
    CoilConstruction pairedConstruction;

    void OnInitialUpdate() override;
    void OnUpdate(const HintMessage& message) override;
    void OnShown() override;
    bool OnCalcola() override;

    void ImpostaListe() override;
    void OnInletFromUnit() override {}
    /// The exhaust coil takes the air that leaves the rooms, not what the sections before it give the supply.
    void OnUpstreamAirChanged() override
    {
        if (m_pair.TipoRecupero != pair_role::Exhaust)
            CoilSelection::OnUpstreamAirChanged();
    }
    void OnSelchangeCostruttore() override;
    void OnInputChanged() override;
    void ApplyResult(int number) override;
    std::optional<VerifiedCoil> RateAtVerification() override { return std::nullopt; }

    /// Starts both coils afresh, with the usual air for the role.
    void OnSelchangeRole();
    void OnSelchangeGeometry(Side side);
    void OnTubeFinOrPitchChanged(Side side);
    void OnRowsChanged();
    void OnModelChanged();
    void OnFixedSizeChanged();
    void OnPairSeparatorChanged();

    bool CanCalculate() const { return m_pair.IsRecupero(); }
    /// Otherwise it mirrors the partner's own coil.
    bool CanEditPairedCoil() const { return !m_pair.FindPartner() || !m_pair.IsRecupero(); }
    /// The partner chooses the maker and the liquid, and calculates.
    bool FollowsPartner() const { return m_pair.WorksInCooling() && m_pair.FindPartner(); }
    bool CanEditSizes() const;
    bool OffersPairSeparator() const;
    /// Why the two sections make no pair, and whether it misses the Ecodesign limit; mostly empty.
    QString PairNote() const;
    /// The currency's symbol and the price in whole units, for those who may see it; empty for others.
    QString PairPriceText() const;
    /// A coil's code as the form shows it, marked as that of the heating or the cooling coil; empty before a pair.
    QString ShownCode(Side side) const;

    bool CheckInputs();

private:
    RunAroundSelection* PartnerSelection() const;
    void ProposeRole();
    void TakeMaker(int maker);
    void ShowCoilLists();
    /// Selects the tube and fin that the coil is built of, where the maker built it otherwise than chosen.
    void TakeBuiltTubeAndFin();
    void MirrorPartner();
    bool SelectAhuModel();
    /// The room for the paired coil, when coils are chosen by their overall size.
    QSizeF PairedRoom() const;
    void OnReload();
    void FollowHand();

    // run_around_calculation.cpp
    bool CheckAirTemperatures();
    void ExchangeCoils();
    void CalcolaDBM();
    bool CalcolaTPS();

    // run_around_hccoils.cpp
    bool CalcolaHCCoils();
    CoilExchangeInput TwinInput(Side side);
    bool ReportCalcError(int code);
    void ApplyRunAroundResult(const PairCandidate& pair);
    void ShowResults();

    CBatteriaRecuperoSect& m_pair;
    bool m_roleProposed = false; ///< The user has not chosen it, so it follows the section's air line.
    bool m_refusedPair = false;
};
