#pragma once

#include "makers/coils/dbm.h"
#include "sections/coils/coil_selection.h"
#include "sections/coils/refrigerant_section.h"

/// Selects a direct-expansion coil, a condenser or a steam coil. A condenser is calculated once, as the user describes
/// it; an evaporator is taken from the catalogue's coils for the unit's size.
class RefrigerantCoilSelection : public CoilSelection {
public:
    explicit RefrigerantCoilSelection(RefrigerantCoilSect& coil) : CoilSelection(coil), m_section(coil) {}

    RefrigerantCoilSect& Refrigerant() const { return m_section; }

    ChoiceList fluids;
    ChoiceList gasCircuits;
    ChoiceList calculationModes;
    ChoiceList
        connectionSizes; ///< HCCOILS's; the condensing form keeps the place + 1 in `DIMCOLL`, the other the place

    void OnInitialUpdate() override;
    void OnUpdate(const HintMessage& message) override;
    bool OnCalcola() override;

    void ImpostaListe() override;
    void ImpostaListeGeometria() override;
    void OnSelchangeCostruttore() override;
    void ApplyResult(int number) override;
    void OnGeometryChanged() override;
    std::optional<VerifiedCoil> RateAtVerification() override;

    void SetFluid(int fluid);
    /// Of a condenser's temperature and pressure, the one entered last decides the other.
    void OnTemperatureChanged();
    void OnPressureChanged();

    bool OffersConstruction() const override { return m_coil.TIPOSELEZIONE == 0; }
    bool OffersCalculationMode() const;
    /// HCCOILS sizes the connection as it is told when the rows are given.
    bool OffersConnectionSize() const;
    /// Of an evaporator.
    bool OffersCondensingTemperature() const;
    bool CanEnterPressure() const;
    /// A remark on the last calculation; mostly empty.
    QString Note() const { return m_note; }

    /// False, after a message, when the inputs allow no calculation. May change the tube for one that holds the fluid.
    bool CheckCalcInput();

private:
    enum class Outcome { Calculated, Failed, BadInput, NoCandidateFits, EndOfCandidates };

    bool IsTps() const { return m_coil.COSTRUTTORE == coil_maker::Tps; }
    /// Makers that calculate every catalogue coil, of which the last stays. HIDRIA, FACO and KFL are tried as the
    /// built-in calculation is, so that the first coil that meets the request stays rather than the largest.
    bool CalculatesEveryCandidate() const
    {
        return IsOneOf(m_coil.COSTRUTTORE, coil_maker::Tps, coil_maker::ThreeS, coil_maker::HcCoils);
    }
    void ApplyConstructionRules() override;
    bool HasOtherFace() const override;
    void SettleTpsValues();
    void ApplyFluidRules();

    void OnReload();
    void OnDesignPass();
    void OnCheckPass();
    void RecalcDbmSecondConditions();
    std::optional<VerifiedCoil> RateBuiltIn();
    void OnOptionsChanged();

    // refrigerant_calculation.cpp
    Outcome SelectEvaporator();
    Outcome TryCandidates(const Rows& candidates);
    void ApplyCandidate(const Row& candidate);
    Outcome CalculateWithMaker(const Row* candidate = nullptr, const struct CoilRequest* asked = nullptr);
    Outcome CalculateBuiltIn();
    Outcome CalculateCheapestGeometry();
    dbm::Input PrepareDbmInput();
    void TakeDbmResult(const dbm::Output& output);
    void ShowCalcError(int code) const;
    void AcceptCoil();
    void CheckOutlet();
    /// Drops a coil that is larger than the unit.
    void CheckFit();

    // refrigerant_hccoils.cpp
    Outcome CalcolaHCCoils();

    // refrigerant_3s.cpp
    Outcome Calcola3S();

    // refrigerant_hidria.cpp, refrigerant_faco.cpp, refrigerant_kfl.cpp
    Outcome CalcolaHidria();
    Outcome CalcolaFACO();
    Outcome CalcolaKFL();

    // refrigerant_roen_est.cpp
    /// With the catalogue's candidate and what the user asked for, while the catalogue's coils are tried.
    Outcome CalcolaRoenEst(const Row* candidate, const struct CoilRequest* asked);

    // refrigerant_tps.cpp
    Outcome CalcolaTPS();

    // refrigerant_checks.cpp
    bool CheckCondenser();
    bool CheckEvaporator();
    bool CheckDbmCondenserTube();
    bool CheckTpsTube();

    RefrigerantCoilSect& m_section;
    QString m_note;
    std::pair<int, int> m_sizedFor; ///< The inside of the unit at the last calculation.
};
