#pragma once

#include "model/sections/section_selection.h"
#include "sections/coils/coil_lists.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/coil_verification.h"

/// What the forms of all finned coils decide alike, whatever flows in the tubes: the construction lists, the droplet
/// separator, the size, the status message and the verification. The values themselves are the section's.
class CoilSelection : public SectionSelection {
public:
    explicit CoilSelection(CBatteriaSect& coil) : SectionSelection(coil), m_coil(coil) {}

    CBatteriaSect& Coil() const { return m_coil; }

    ChoiceList makers;
    ChoiceList geometries;
    CoilConstruction construction;
    ChoiceList frames;
    ChoiceList separators;
    ChoiceList humidityKinds;
    ChoiceList requirements;
    ChoiceList circuitModes;
    CoilVerification verification{*this};

    void OnInitialUpdate() override;
    void OnUpdate(const HintMessage& message) override;
    void OnShown() override;
    void OnUpstreamAirChanged() override;
    /// The user has calculated the coil with the form's button: a later change of its role is told of.
    void MarkCalculatedByUser()
    {
        m_userCalculatedRole = m_coil.IsInitialized() ? std::optional(m_coil.reheater != 0) : std::nullopt;
    }

    /// Fills the lists for the section's maker.
    virtual void ImpostaListe() = 0;
    /// Fills the construction lists for the section's geometry.
    virtual void ImpostaListeGeometria();
    /// "&C° / %": takes the inlet air from the unit again.
    virtual void OnInletFromUnit();
    void RefreshInletConditions();
    virtual void OnSelchangeCostruttore() = 0;
    /// Rates the chosen coil with its maker's library, for the verification.
    virtual std::optional<VerifiedCoil> RateAtVerification() = 0;

    /// The chosen coil no longer fits what is asked.
    virtual void OnInputChanged();
    /// Takes a candidate of the last calculation, from 1, which `SELPOS` already names.
    virtual void ApplyResult(int number) = 0;
    /// The kind of the third figure of the duty: a capacity, an outlet temperature or rows. A calculated coil takes its
    /// own figure of the new kind as the target, and keeps its result.
    void ChangeTargetKind(int kind);
    virtual void OnGeometryChanged();
    /// The user chose a tube, a fin or a pitch.
    void OnConstructionChanged();
    void OnSeparatorChanged();
    void OnPredispChanged();
    void OnOverallSizeChanged();

    bool OffersSeparator() const;
    bool OffersPredisp() const;
    bool OffersOverallSize() const;
    /// Geometry, tube, fin and pitch.
    virtual bool OffersConstruction() const { return true; }
    bool CanChangeOverallSize() const { return m_overallEnabled; }
    /// In the unit of measure in which the unit shows its flows.
    double AirFlow() const;
    void SetAirFlow(double flow);
    QString AirFlowUnit() const;
    /// The maker's price, for those who may see it; else empty.
    QString PriceText() const;
    QString PriceTextOf(double price) const;
    /// The title of the coil's tab.
    QString Title() const;

    /// Warns when the air is fast enough to carry the condensate away, and may drop the coil.
    void ControllaSeparatore();

protected:
    /// Makes the construction's choices agree with each other, by the maker's rules.
    virtual void ApplyConstructionRules() {}
    void ApplyHidriaFinRule();
    void ApplyFacoPitchRule();
    /// Checks the size and the face velocity of a coil just calculated, and sets the status message.
    void MostraRisultati();
    /// A template whose coils are not calculated: a model of the standard series as it is read, which is calculated in
    /// the units made from it, or a template of one's own that has no air flow yet.
    bool IsBareTemplate() const;
    /// The unit no longer has the room for which a coil was chosen by its overall size.
    virtual bool HasOtherFace() const;
    bool IsInletWithinLimits() const;
    bool RefuseInletTemperature();
    bool RefuseHotOutlet() const;
    /// Drops a coil whose outlet air is too warm for the casing, after a message.
    bool RefuseWarmOutlet();
    /// Follows the unit when the coil has moved to its other air line.
    void FollowAirFlow();
    /// A heater becomes the re-heater when a cooler comes before it, and stops being one when a humidifier comes
    /// after it: it then serves the other season, with the unit's target for that.
    void FollowRole();
    /// A new coil has air of its own to start from, and not the outdoor air.
    bool TakesAirOfSectionsBefore() const;
    /// kW of the summer re-heat that a calculated re-heater gives, where it gives one.
    std::optional<double> SummerReheat();
    void TellSummerReheatGone(std::optional<double> summerReheat);
    void TellWinterDutyGone(double winterDuty);
    /// Calculates the coil again where the air before it or its role has changed.
    void RecalculateInItsRole();
    void SetStatus(TextId message);
    void ResetStatus();
    /// Brings the construction lists to the section's values.
    void ShowConstruction();
    void SetTube(int place);
    /// Gives a HIDRIA coil the tube that its fluid's temperature needs; false, after a message, above what any holds.
    bool CheckHidriaTube();
    /// From 1; 0 when the list has none.
    int FirstTubeThickerThan(double wall) const;
    /// A message box, unless the offer calculates quietly. Always false.
    bool Refuse(const QString& message) const;
    /// Tells the unit and its fans that the coil has changed.
    void PublishChange();
    void EnableOverallSize(bool unitAllows);

    CBatteriaSect& m_coil;
    int m_warningCode = 0;         ///< The maker's, about the last coil calculated.
    bool m_makersWarning = false;  ///< ROEN EST's, about a capacity above its limit.
    int m_calculatedSeparator = 0; ///< The one with which it was calculated.

private:
    void OnDimensionsChanged();

    bool m_overallEnabled = false;
    bool m_wasOverall = false; ///< `DIMFT` when the unit was last recalculated.
    /// Whether the coil was a re-heater when the user last calculated it with the form's button; nothing when the
    /// program has chosen it since in another role.
    std::optional<bool> m_userCalculatedRole;
};
