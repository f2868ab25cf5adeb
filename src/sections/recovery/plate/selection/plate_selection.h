#pragma once

#include "model/choice_list.h"
#include "sections/recovery/plate/plate_section.h"
#include "sections/recovery/recovery_selection.h"

/// Selects the packs of a plate exchanger: asks the chosen supplier, lists the candidates by price, gives the section
/// one of them with its summer verification, and keeps accessories and dampers in step with supplier and layout.
///
/// The section stores only the index of its candidate, so the selection runs again whenever something that it
/// depends on has changed: a unit that is opened later must find the same list.
class PlateSelection : public RecoverySelection {
public:
    /// What the "+" button puts ahead of the exchanger.
    enum IntakePreset { kBoxes, kBoxesAndFilter };

    explicit PlateSelection(CRecupStaticoSect& section);

    CRecupStaticoSect& Plate() const { return m_plate; }

    // The form and the hints (plate_selection.cpp)

    void OnInitialUpdate() override;
    void OnUpdate(const HintMessage& message) override;
    /// The design case has changed, and the candidates no longer answer it.
    void OnInputEdited();
    void OnSummerEdited();
    void OnSelchangeMarca();
    /// The user has fixed or freed the pack's width, or the side of its plates.
    void OnLatoEffettivo();
    void OnAltezzaEffettiva();
    void OnBypassDampers();
    /// Takes the unit's design conditions, and calculates.
    void OnTrattamento();
    bool CanAddSections() const;
    void OnAddSections();
    bool MayEditPack() const;
    /// The brand's pack sizing fixes these sizes: their boxes stay checked.
    static bool BrandFixesWidth();
    static bool BrandFixesSide();
    /// The room in the unit, not the user, gives the pack's width.
    static bool RoomGivesWidth();

    // Accessories and dampers (plate_rules.cpp)

    void ChooseAccessory(int accessory, int value) override;
    void OnGridChanged(int accessory, int value) override;

    // The calculation (plate_calculation.cpp)

    bool OnCalcola() override;
    /// In the supplier's order, which the section's stored index refers to.
    const std::vector<SRecuResult>& Candidates() const { return m_candidates; }
    /// The candidates' indexes from the cheapest up; those without a price come last.
    std::vector<int> Rows() const;
    /// The row of the section's candidate, or -1.
    int ChosenRow() const;
    void OnSelectResult(int candidate);

    // What is said about the result (plate_checks.cpp)

    /// False when the fans press the two streams further apart than the plates can bear.
    bool CheckPressioneDifferenziale();
    bool FailsEcodesign(const SRecuResult& candidate) const;
    /// In the unit's currency; nothing for a candidate without a price.
    std::optional<double> ShownPrice(const SRecuResult& candidate) const;
    /// What the user should know of the last run and the chosen candidate, a line each.
    QStringList Warnings() const;
    QString FilterLabel() const;

    ChoiceList suppliers;
    ChoiceList intakePresets;

protected:
    QStringList CaptionNotes() const override;

private:
    /// `Commanded` takes the cheapest candidate and reports a failure in a box; `Following` keeps the user's choice
    /// and `Reloading` the stored one.
    enum class Run { Commanded, Following, Reloading };

    void FillSuppliers();
    void OnRecalculated(const HintMessage& message);
    void OnDesignConditions();
    void TakeDesignConditions();
    void HandOnOutletAir();

    void EnableSupplierAccessories();
    void OnMountingChanged();
    void FollowUnitLayout();
    void WarnOfMissingBypass() const;
    bool IsFaceTaken(const CSerrandeSect& damper) const;
    void FitDamperToLayout(CSerrandeSect& damper);

    bool Calculate(Run run);
    /// The text to show for a design case that cannot be calculated, which may be empty; nothing when it can.
    std::optional<QString> CheckInput() const;
    bool AreTemperaturesAllowed() const;
    bool Refuse(Run run, const QString& reason);
    void ClearResults();
    void SelectRecuperatore(int candidate);
    void OnVerifica();
    void ShareDesignCase();
    void UpdateFans();

    CRecupStaticoSect& m_plate;
    std::vector<SRecuResult> m_candidates;
    PackRoom m_room; ///< At the last run.
    QString m_refusal;
    TextId m_remark{};
    bool m_reloadMode = false;
    bool m_handingOn = false;
    bool m_followingUnit = false; ///< The section hears of the mounting before it takes it.
};
