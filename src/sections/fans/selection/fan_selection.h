#pragma once

#include "core/money.h"
#include "makers/fans/fan_record.h"
#include "model/choice_list.h"
#include "model/sections/section_selection.h"
#include "sections/fans/fan_data.h"

#include <optional>

class CVentMandata;

/// The Ecodesign tier that a fan has to meet.
inline constexpr int kCurrentErpTier = 2015;

/// The sizes on a maker's drawing of a fan, mm.
struct FanDrawing {
    int height = 0; ///< With the feet.
    int feet = 0;
    int length = 0;
    int neck = 0;
    int outlet = 0;
    int width = 0;
    int widthOverShaft = 0;
    int shaftFromFront = 0;
    int shaftFromTop = 0;
    int inletRoom = 0;
};

/// One line of the result list: a candidate, with what the section comes to when it is chosen.
struct FanRow {
    RISVENT fan;
    QString name;
    double efficiency = 0; ///< %, the kind that counts for this fan.
    FanDrawing drawing;
    bool widensUnit = false;
    bool heightensUnit = false;
    int missingWidth = 0;       ///< mm that a casing of fixed size lacks for it.
    double motorPower = 0;      ///< kW; 0 when no motor suits it.
    double velocity = 0;        ///< At the outlet, m/s.
    double sfp = 0;             ///< Of the section with this fan, in the brand's unit.
    std::optional<Money> price; ///< Of fan and motor; -1 when one is not priced, nothing when the user may not see it.
};

/// Finds the fans that meet a section's duty, and gives the section the chosen one with its motor, drive and frame.
///
/// The choices are edited in the section's `request`; the matching `OnSelchange...` then keeps the other choices and
/// the accessories consistent, and selects again.
class FanSelection : public SectionSelection {
public:
    explicit FanSelection(CVentMandata& fan);

    ChoiceList makers;
    ChoiceList series;
    ChoiceList fanTypes; ///< 0 single, 1 double.
    ChoiceList motorTypes;
    ChoiceList fanWalls; ///< Empty when the brand builds none.

    void OnInitialUpdate() override;
    void OnUpdate(const HintMessage& message) override;
    bool OnCalcola() override;
    void OnGridChanged(int accessory, int value) override;

    /// Best efficiency first.
    const std::vector<FanRow>& Rows() const { return m_rows; }
    /// Both count from 0; -1 is none.
    int ChosenRow() const;
    void ChooseRow(int index);

    /// For the price list's keepers: the price codes of every fan that the maker offers over a sweep of air flows, or
    /// of every motor of the motor maker, looked up in the price list. False when both are declined.
    bool TestPrezzi();

    /// A pressure, the margin or the share of the flow has changed: the results no longer hold.
    void OnInputChanged();
    void OnSelchangeMaker();
    void OnSelchangeSeries();
    void OnSelchangeFanType();
    void OnSelchangeFanWall();
    void OnSelchangeMotorType();
    void OnInvertiVentilatore();

    bool IsSelectedFanEC() const;
    bool CanChooseSeries() const;
    bool CanChooseMotorType() const;
    bool CanEditMargin() const;
    bool CanEditPercentage() const;

    QString MotorText() const;
    /// The outlet velocity and the Ecodesign tier of the chosen fan.
    QString InfoText() const;
    QString AtexText() const;
    /// Says where the figures come from.
    TextId SourceNote() const;

private:
    // Choice lists and hints (fan_selection.cpp)
    void InitControls();
    void FillMakerCombo();
    void FillSerie();
    void OnUnitLoaded();
    void RestoreLocks();
    void OnUnitRecalculated();
    void OnAirDataChanged(const HintMessage& message);
    void TakeRegressionDefaults();
    void RecalculateByItself(bool verifyUnit);
    void ShowMessage(const QString& text);

    // The calculation (fan_calculation.cpp)
    bool Calculate(bool verifyUnit);
    bool UpdateDuty(bool verifyUnit);
    void InitDoppioVentilatore();
    bool AskMaker(std::vector<RISVENT>& candidates);
    void ClearCandidati();

    // The price test (fan_price_test.cpp)
    std::vector<RISVENT> SweepForPriceTest();
    void TestFanPrices();
    void TestMotorPrices();

    // The result list (fan_result_list.cpp)
    void FillResultList(const std::vector<RISVENT>& candidates);
    void KeepSettledChoice();
    /// Chooses the settled fan again, where the fan is unsettled and back on that fan's duty.
    bool ReturnsToSettledChoice();
    bool IsWithinLimits(const RISVENT& candidate) const;
    bool FitsInCasing(const RISVENT& candidate) const;
    /// False for an impeller outside those that the catalogue allows in the unit's size, where that is checked.
    bool CheckCandidateSize(const RISVENT& candidate) const;
    std::optional<FanRow> MakeRow(const RISVENT& candidate) const;
    bool TryOut(FanRow& row);
    void CheckErpComefri();

    // Applying a fan (fan_apply.cpp)
    void OnApplicaVentilatore(const FanRow& row);
    void ApplyRow(int index);
    void SelezionaMotore();
    void TakeMotorOfType();
    bool MountMotor();
    void UpdateInverter();
    void CheckPesoAmmortizzatori();
    enum class FanLock { None, Shown, Refused };
    FanLock CheckFanLock(const FanRow& row);
    void CheckMotorFound();
    void CheckBaseFrame(bool hasFrame);
    void ClearError(TextId error);
    void ShowEcodesignNote(bool keepLockNote);
    void RefuseFan();

    // Choice and accessory rules (fan_choice_rules.cpp, fan_accessory_rules.cpp)
    void Set(int accessory, int value);
    void Fix(int accessory, int value);
    /// Fixes the accessory at the value, or else lets the user choose it.
    void FixIf(bool fixed, int accessory, int value);
    bool MakesOnlyPlugFans() const;
    bool MakesNoPlugFans() const;
    double MakerMargin() const;
    void TakeMakerMargin();
    void TakeStandardMotor();
    void ApplyMakerRules();
    void ApplyMakerLocks();
    void ApplyEcLocks();
    void ApplyChosenFanEcLock();
    void ApplyCalculationLocks();
    void ApplyMotorVariantLock();
    void ApplyFanWallRule();
    void AggiornaAccessorio280();
    void AggiornaAccessoriPosizione();
    void LockOutletParts();
    void OnFanTypeAccessory();
    void OnMotorAccessory(int accessory, int value);
    void OnOutletAccessory();
    void UpdateDrive();
    bool AcceptMotorType();
    void RefuseMotor(TextId reason);

    CVentMandata& m_fan;
    std::vector<FanRow> m_rows;
    std::vector<DATIMOTORE> m_Motori; ///< For the chosen fan, one for each number of poles.
    bool m_calculating = false;
    bool m_bCalculated = false;       ///< At least once.
    bool m_bRefreshing = false;       ///< The unit has been loaded, and its fan not yet found again.
    bool m_bFilling = false;          ///< The candidates are being applied in turn.
    bool m_keepMotorType = false;     ///< The user did not ask for this calculation.
    bool m_fromCoefficients = false;  ///< The one result comes from the unit's stored curves.
    bool m_chosenOnEstimates = false; ///< On drops that the catalogue lists for sections not yet calculated.
    /// The last fan chosen on known drops, with the duty that it was chosen for. A choice made on estimated drops, or
    /// none made while a drop was unknown, leaves the fan unsettled: back on that duty it is that fan again, whatever
    /// was estimated in between, so that the same unit gives the same fan.
    struct SettledChoice {
        QString name;
        int pressure = 0;
        double flow = 0;
    };
    std::optional<SettledChoice> m_settled;
    bool m_unsettled = false;
};

/// Of air at 20 °C, m/s.
double VelocityOf(double dynamicPressure);
