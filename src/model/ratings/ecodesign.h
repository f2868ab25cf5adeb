#pragma once

// The indicators of Regulation (EU) 1253/2014 for ventilation units, and specific fan power after EN 13779. All are
// worked out afresh from the unit's sections. Pressures in Pa, powers in kW.

#include <QString>

class COffer;
class CLanguage;
class CVentMandata;

/// Which of a fan's electric powers counts.
enum class SfpKind { AsSelected, Current };

/// kW/(m³/s) of one fan, or of the unit's first two over the supply flow; 0 while one is not chosen.
double CalcolaSFP(const CVentMandata& fan, SfpKind kind = SfpKind::AsSelected);
double CalcolaSFP(const COffer& offer, SfpKind kind = SfpKind::AsSelected);

/// The share of the electric input that reaches the air as total pressure: Pa, m³/s and kW in, a fraction out.
double OverallEfficiency(double totalPressure, double flowPerSecond, double electricPower);
/// Of one fan as it is built and as its sheet gives its electric input and SFP: on the mains without an inverter.
double OverallEfficiency(const CVentMandata& fan);
/// The category, 1 to 7, of a specific fan power in W/(m³/s).
int GetClasseSFP(double wattsPerFlow);

/// How the brand shows a specific fan power, by the setting UM_SFP.
struct SfpUnit {
    SfpUnit();

    double factor; ///< From kW/(m³/s).
    QString label;
};

/// What one air line adds to the internal specific fan power.
struct SfpSide {
    double recoveryDrop = 0;
    double internalDrop = 0;  ///< With that of the reference filter.
    double fanEfficiency = 0; ///< Static, with motor and drive.
    double fanPower = 0;
    double fanPressure = 0; ///< External and additional.
    double part = 0;        ///< W/(m³/s)
};

struct InternalSfp {
    /// Of a unit that only supplies air and has no filter.
    static constexpr double kNotApplicable = -1;

    SfpSide supply;
    SfpSide exhaust;
    double value = 0; ///< W/(m³/s)
};

InternalSfp CalcolaSFPint(COffer& offer);

/// The pressure drop of a clean filter of the reference class, F7 or M5, where the line has a filter; else 0.
double GetPerditaFiltroMandata(COffer& offer);
double GetPerditaFiltroRipresa(COffer& offer);

/// While one lives, the supply side's reference drop of a unit is worked out once: each drop selects a filter anew, and
/// a unit's printed pages ask for it field after field while laying them out changes nothing that it depends on.
class ReferenceDropScope {
public:
    ReferenceDropScope();
    ~ReferenceDropScope();
    ReferenceDropScope(const ReferenceDropScope&) = delete;
    ReferenceDropScope& operator=(const ReferenceDropScope&) = delete;

private:
    bool m_outermost = false;
};

/// The unit recovers heat from one air line to the other.
bool IsUnitaBidirezionale(const COffer& offer);

struct TierCheck {
    bool passed = false;
    double limit = 0;              ///< Of the internal specific fan power; 0 when the recovery is too poor.
    double recoveryEfficiency = 0; ///< %
};

TierCheck VerificaEcodesign2016(COffer& offer);
TierCheck VerificaEcodesign2018(COffer& offer);

/// The latest tier that is met.
enum class ErpTier { None, Of2016, Of2018 };

struct FanEfficiencyCheck {
    ErpTier grade = ErpTier::None;
    double efficiency = 0; ///< %, like the two minimums
    double minimum2016 = 0;
    double minimum2018 = 0;
};

/// The supply fan's efficiency against what a unidirectional unit must reach.
FanEfficiencyCheck VerificaEfficienzaVentilatore(const SfpSide& supply);
/// Of the unit's supply fan as it is chosen.
FanEfficiencyCheck VerificaEfficienzaVentilatore(COffer& offer);

/// A fan for the mains, to which the offer gives neither an inverter nor an EC motor. The regulation asks every unit
/// for a variable speed drive from its first tier, so a unit with such a fan meets none, whatever its figures.
bool LacksSpeedDrive(const CVentMandata& fan);
bool LacksSpeedDrive(const COffer& offer);

/// The verdict that screen and pages give. A unit to which the rules are not applied meets none.
ErpTier ErpTierMet(COffer& offer);

/// The tier in force, whose rules a unit sold today must meet, and its least heat-recovery efficiency, %.
struct TierInForce {
    int year = 0;
    double exchangerMinimum = 0;
    double runAroundMinimum = 0;
};
TierInForce CurrentErpTier();

/// Why a unit does not meet the tier in force, naming it: its recovery, its internal SFP, its supply fan or its drive.
/// Empty when it meets it, or when the rules are not applied to it. In the words of the screen or of the page, its
/// figures in the C locale, grouped by thousands, for the window or the page to put into its language.
QString ErpShortfall(COffer& offer, const CLanguage& language);
