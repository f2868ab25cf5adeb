#pragma once

#include "sections/coils/builtin_coil.h"
#include "sections/coils/coil_selection.h"

/// Selects a hot or a cold water coil: tries the catalogue's coils for the unit's size, from the fewest rows on, and
/// keeps the first that meets the requirement. Without catalogue coils the maker chooses the rows itself.
class WaterCoilSelection : public CoilSelection {
public:
    using CoilSelection::CoilSelection;

    ChoiceList liquids;
    ChoiceList glycols;
    ChoiceList liquidInputs;
    ChoiceList calculationModes;
    ChoiceList connectionSizes; ///< HCCOILS's, when the rows are given; the place is `COLLDIMENSIONE` - 1

    /// The maker names the size of the connection only with the rows.
    bool OffersConnectionSize() const
    {
        return m_coil.COSTRUTTORE == coil_maker::HcCoils && m_coil.TipoPotenza == coil_target::Rows;
    }

    void OnInitialUpdate() override;
    void OnUpdate(const HintMessage& message) override;
    bool OnCalcola() override;

    void ImpostaListe() override;
    void OnSelchangeCostruttore() override;
    void OnInputChanged() override;
    void ApplyResult(int number) override;
    std::optional<VerifiedCoil> RateAtVerification() override;

    /// The maker is asked for an outlet humidity too, and may be given glycol.
    bool TakesOutletHumidity() const { return m_coil.COSTRUTTORE == coil_maker::Intersam; }
    bool TakesGlycol() const { return m_coil.COSTRUTTORE != coil_maker::Intersam; }

    void OnAutoCoilChanged();
    /// A hot water heater asked for an outlet temperature, whose valve gives the coil no more water than that needs.
    static bool HoldsWaterBack(const CBatteriaSect& coil);
    /// Such a heater is shown at the flow that its valve lets through, which is less than the circuit's: the water
    /// leaves it cooler than the outlet asked.
    static bool ShowsWaterHeldBack(const CBatteriaSect& coil);
    bool OffersAutoCoil() const;
    bool OffersCalculationMode() const;

    /// False, mostly after a message, when the inputs allow no calculation.
    bool ControllaDati();
    /// Rates the chosen coil at its present inlet and keeps that as its verification, for the first or the second
    /// re-heater to start from.
    void UpdateCheckConditions(bool first);

private:
    /// Refused: the maker has said why, in the section's message.
    enum class Outcome { Calculated, NoCoil, BadInput, EndOfCandidates, Refused };

    void ApplyConstructionRules() override;

    // water_coil_calculation.cpp
    Outcome SelectCoil();
    Outcome TryCandidates(const Rows& candidates);
    void ScambiaCandidato(const Row& candidate);
    /// Has the section's maker calculate the coil that the section describes.
    Outcome CalculateWithMaker(const Row* candidate = nullptr, const struct CoilRequest* asked = nullptr);
    Outcome CalculateBuiltIn();
    std::optional<dbm::Output> DesignCheapestGeometry();
    void AcceptCoil();
    void HeatJustToTarget();

    // water_coil_seasons.cpp
    struct ReachingFlow {
        double litresPerHour = 0;
        dbm::Output output;
    };
    /// The least flow of water, up to the point's, at which the chosen coil heats the air to the target; nothing when
    /// even that flow falls short.
    std::optional<ReachingFlow> LeastFlowReaching(CoilOperatingPoint point, double target);
    /// A hot water re-heater sized for the summer, which heats the unit's air in winter, or sized for the winter in a
    /// unit that checks its re-heat in summer.
    bool RatesOtherSeason() const;
    /// Rates such a re-heater in its other season, on the winter air for the unit's heating target or on the summer
    /// air for the re-heat's, and keeps that as its verification, printed and drawn on the chart.
    void RateOtherSeason();
    /// l/h that the coil takes at the design's liquid temperatures with this air.
    double NominalFlowAt(const CoilOperatingPoint& air);

    // water_coil_3s.cpp
    void ImpostaListe3S();
    /// False when the library failed or found no coil.
    bool Calcola3S();

    // water_coil_hccoils.cpp
    /// Of a coil whose maker has said, in the section's message, which input is out of its range.
    static constexpr int kRefusedByMaker = 9999;
    void ImpostaListeHcCoils();
    bool CalcolaHCCoils();

    // water_coil_faco.cpp
    void ImpostaListeFaco();
    bool CalcolaFaco();

    // water_coil_hidria.cpp
    void ImpostaListeHidria();
    bool CalcolaHidria();

    // water_coil_kfl.cpp
    void ImpostaListeKfl();
    bool CalcolaKFL(const Row* candidate);

    // water_coil_intersam.cpp
    void ImpostaListeIntersam();
    /// False when no count of circuits keeps the water drop within the section's limit.
    bool CalcolaIntersam();

    // water_coil_roen_est.cpp
    enum RoenEstResult { kRoenEstCalculated, kRoenEstNotCalculated, kRoenEstGlycolOutOfRange, kRoenEstNoPrice };
    void ImpostaListeRoenEst();
    /// With the catalogue's candidate and what the user asked for, while the catalogue's coils are tried.
    int CalcolaRoenEst(const Row* candidate, const struct CoilRequest* asked);

    // water_coil_tps.cpp
    void ImpostaListeTps();
    Outcome CalcolaTPS();
    void ApplyWaterResult(const COILMULTIRESULT& result);

    // water_coil_checks.cpp
    bool CheckHeating();
    bool CheckCooling();

    // water_coil_hints.cpp
    void OnReload();
    void KeepDesignConditions();
    void OnFirstReheatPass();
    void OnSecondReheatPass();
    void UseTestValues();

    CoilCoefficients m_coefficients;
};
