#include "model/ratings/ecodesign.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "model/offer/offer.h"
#include "model/ratings/rated_sections.h"
#include "sections/filters/bag_filters.h"
#include "sections/filters/cell_filter.h"

#include <cmath>
#include <functional>
#include <map>

namespace {

/// What a tier asks of a heat recovery of one kind.
struct RecoveryRule {
    double minimumEfficiency; ///< %
    double smallUnitBase;     ///< W/(m³/s), below `kLargeUnitFlow`
    double largeUnitBase;
};

struct Tier {
    RecoveryRule exchanger;
    RecoveryRule runAround;
    double withoutSupplyFilter; ///< Taken off the limit.
    double withoutReturnFilter;
    double unidirectionalLimit;
};

constexpr Tier kTier2016{{67, 1200, 900}, {63, 1700, 1400}, 200, 160, 250};
constexpr Tier kTier2018{{73, 1100, 800}, {68, 1600, 1300}, 190, 150, 230};
/// The second tier applies to units placed on the market since 2018, and so to every unit sold today.
constexpr int kYearInForce = 2018;
constexpr const Tier& kTierInForce = kTier2018;

// Why a unit falls short of the tier in force.
constexpr TextId kRecoveryShortfall{941000};
constexpr TextId kSfpShortfall{941001};
constexpr TextId kFanShortfall{941002};
constexpr TextId kDriveShortfall{941004};
constexpr double kLargeUnitFlow = 2;    // m³/s
constexpr double kBonusPerPercent = 30; // W/(m³/s) for efficiency above the minimum
constexpr double kCutPerFlow = 150;     // W/(m³/s) for each m³/s of a small unit
constexpr double kWattsPerKilowatt = 1000;

double PowerOf(const CVentMandata& fan, SfpKind kind)
{
    return RoundDecimals(kind == SfpKind::AsSelected ? fan.electrics.absorbedPower : fan.electrics.thirdPower, 2);
}

bool IsAnyFilter(const CBaseSect* section)
{
    return COffer::IsFiltro(section) || section->Is(SectionType::AbsoluteFilter);
}

bool IsCoarsePanel(const CBaseSect& section)
{
    return section.Is(SectionType::CellFilter) &&
           IsOneOf(section.GetValAccessorio(acc::CellFilterClass), 1, 3, 437, 577);
}

/// Of a filter that is no part of the unit: the drop of the reference cells that the unit's face takes, at its air
/// flow. A standard unit's tested figures are those of its own filters, which the reference filter's class is not.
double CleanDrop(CFiltri& reference, int position, int grade)
{
    reference.SetPosition(position);
    reference.InitMachine(reference.Offer().GetIdMacchina(position));
    reference.Efficienza = grade;
    reference.CalcolaFiltri();
    if (reference.Gruppi[cell_group::Whole].NCelle + reference.Gruppi[cell_group::Half].NCelle <= 0)
        return 0;
    reference.CFiltri::ComputeInitialDrops();
    return reference.DpInizialeFiltro != 0 ? reference.DpInizialeFiltro : 1;
}

void TakeRecoveryDrops(const COffer& offer, InternalSfp& sfp)
{
    for (CBaseSect* section : offer.Sections(true)) {
        if (!section->IsInitialized())
            continue;
        if (const auto* recovery = dynamic_cast<CRecuperatoreSect*>(section)) {
            sfp.supply.recoveryDrop = recovery->GetPerditaCarico(RecoveryDrop::OutdoorReference);
            sfp.exhaust.recoveryDrop = recovery->GetPerditaCarico(RecoveryDrop::ExhaustReference);
            return;
        }
        if (section->Is(SectionType::RunAroundCoil) && IsUnitaBidirezionale(offer)) {
            if (const double drop = section->GetPairedCoilValue(AirLine::Supply); drop > 0)
                sfp.supply.recoveryDrop = drop;
            if (const double drop = section->GetPairedCoilValue(AirLine::Return); drop > 0)
                sfp.exhaust.recoveryDrop = drop;
        }
    }
}

/// `booster` is a fan before this one that moves the same air. The regulation wants every fan of the unit under speed
/// control, so a fan sold for the mains counts the losses of the inverter that it will run on. Its fan efficiency is
/// the static one, with motor and drive: the air leaving the fan at speed is not pressure that the unit can use.
void TakeFan(SfpSide& side, const CVentMandata& fan, double flow, double filterDrop, const SfpSide& booster = {})
{
    const double staticPressure = fan.m_RisVent.totalPressure - fan.m_RisVent.dynamicPressure;
    side.internalDrop = filterDrop + side.recoveryDrop;
    side.fanPower = fan.GetPotenzaAssorbita() + booster.fanPower;
    side.fanPressure = fan.request.pressAgg + fan.request.staUtile + booster.fanPressure;
    side.fanEfficiency = OverallEfficiency(staticPressure + booster.fanPressure, flow, side.fanPower);
    side.part = SafeDivide(side.internalDrop, side.fanEfficiency);
}

/// A three-way box that exhausts nothing sends all the return air on to the supply.
bool ReturnFeedsSupply(const COffer& offer)
{
    const auto* box = dynamic_cast<const CCamereMiscela*>(offer.GetReturnSection());
    return box && box->Is(SectionType::ThreeWayMixingBox) && box->m_portata == 0;
}

/// Each line's fan with the drops of the line's recovery and of its reference filter, which `filterDrop` gives for a
/// line that has a fan.
InternalSfp TakeFans(COffer& offer, const std::function<double(AirLine)>& filterDrop)
{
    InternalSfp sfp;
    TakeRecoveryDrops(offer, sfp);
    for (CVentMandata* fan : FansOf(offer)) {
        if (!fan->IsInitialized())
            continue;
        if (fan->duty.ripresa)
            TakeFan(sfp.exhaust, *fan, FlowPerSecond(offer, kReturnSide), filterDrop(AirLine::Return));
        else
            TakeFan(sfp.supply, *fan, FlowPerSecond(offer, kWholeUnit), filterDrop(AirLine::Supply),
                    ReturnFeedsSupply(offer) ? sfp.exhaust : SfpSide());
    }
    return sfp;
}

/// With the clean drop of the supply side's reference filter, which a tier's check has worked out already: each drop
/// selects a filter anew.
InternalSfp InternalSfpWith(COffer& offer, double supplyFilter)
{
    InternalSfp sfp = TakeFans(
        offer, [&](AirLine line) { return line == AirLine::Supply ? supplyFilter : GetPerditaFiltroRipresa(offer); });
    if (sfp.supply.fanPower > 0 && supplyFilter <= 0 && sfp.exhaust.fanPower <= 0)
        sfp.value = InternalSfp::kNotApplicable;
    // A compact unit's fan selection gives no figure of its own: its SFPint is its fans' parts, as any other unit's.
    else
        sfp.value = sfp.supply.part + sfp.exhaust.part;
    return sfp;
}

TierCheck CheckTier(COffer& offer, const Tier& tier)
{
    TierCheck check{.limit = tier.unidirectionalLimit};
    const RecoveryRule* rule = &tier.exchanger;
    for (CBaseSect* section : offer.Sections(true)) {
        if (const auto* recovery = dynamic_cast<CRecuperatoreSect*>(section)) {
            check.recoveryEfficiency = recovery->GetEfficienza();
            break;
        }
        if (CBatteriaSect* coil = AsRunAroundCoil(section)) {
            check.recoveryEfficiency = coil->GetRecoveryEfficiency();
            rule = &tier.runAround;
            break;
        }
    }

    if (IsUnitaBidirezionale(offer) && check.recoveryEfficiency < rule->minimumEfficiency)
        return {.recoveryEfficiency = check.recoveryEfficiency};
    const double supplyFilter = GetPerditaFiltroMandata(offer);
    if (IsUnitaBidirezionale(offer)) {
        const double flow = (FlowPerSecond(offer, kWholeUnit) + FlowPerSecond(offer, kReturnSide)) / 2;
        check.limit = flow < kLargeUnitFlow ? rule->smallUnitBase - kCutPerFlow * flow : rule->largeUnitBase;
        check.limit += kBonusPerPercent * (check.recoveryEfficiency - rule->minimumEfficiency);
        if (supplyFilter == 0)
            check.limit -= tier.withoutSupplyFilter;
        if (offer.HasReturnLine() && GetPerditaFiltroRipresa(offer) == 0)
            check.limit -= tier.withoutReturnFilter;
    }
    const double sfp = InternalSfpWith(offer, supplyFilter).value;
    check.passed = check.limit > sfp && (sfp > 0 || sfp == InternalSfp::kNotApplicable);
    return check;
}

} // namespace

double CalcolaSFP(const CVentMandata& fan, SfpKind kind)
{
    return SafeDivide(PowerOf(fan, kind), fan.duty.portata / kSecondsPerHour);
}

double CalcolaSFP(const COffer& offer, SfpKind kind)
{
    const std::vector<CVentMandata*> fans = FansOf(offer);
    double power = 0;
    for (CVentMandata* fan : fans) {
        if (fans.size() > 2 || !fan->IsInitialized() || PowerOf(*fan, kind) <= 0)
            return 0;
        power += PowerOf(*fan, kind);
    }
    return SafeDivide(power, FlowPerSecond(offer, kWholeUnit));
}

double OverallEfficiency(double totalPressure, double flowPerSecond, double electricPower)
{
    return SafeDivide(totalPressure * flowPerSecond, electricPower * kWattsPerKilowatt);
}

double OverallEfficiency(const CVentMandata& fan)
{
    return OverallEfficiency(fan.m_RisVent.totalPressure, fan.duty.portata / kSecondsPerHour,
                             fan.electrics.absorbedPower);
}

int GetClasseSFP(double wattsPerFlow)
{
    constexpr double kUpperBounds[] = {500, 750, 1250, 2000, 3000, 4500};
    return 1 + static_cast<int>(std::ranges::upper_bound(kUpperBounds, wattsPerFlow) - kUpperBounds);
}

SfpUnit::SfpUnit() : factor(std::max(GetConfigValue("UM_SFP"), 1.0)), label(factor < 1000 ? "kW/(m³/s)" : "W/(m³/s)") {}

InternalSfp CalcolaSFPint(COffer& offer)
{
    return InternalSfpWith(offer, GetPerditaFiltroMandata(offer));
}

namespace {

/// The drops of the units that the innermost live scope has met, by the offer that holds each.
thread_local std::map<const COffer*, double>* t_referenceDrops = nullptr;

double SupplyReferenceDrop(COffer& offer)
{
    const bool hasFilter = std::ranges::any_of(offer.Sections(true), [](const CBaseSect* section) {
        const auto* recovery = dynamic_cast<const CRecuperatoreSect*>(section);
        return recovery ? recovery->HasInnerFilter() : IsAnyFilter(section) && section->GetAirLine() == AirLine::Supply;
    });
    if (!hasFilter)
        return 0;
    CFiltriATasca reference(offer);
    return CleanDrop(reference, kWholeUnit, filter_grade::F7);
}

} // namespace

ReferenceDropScope::ReferenceDropScope() : m_outermost(t_referenceDrops == nullptr)
{
    if (m_outermost)
        t_referenceDrops = new std::map<const COffer*, double>;
}

ReferenceDropScope::~ReferenceDropScope()
{
    if (m_outermost) {
        delete t_referenceDrops;
        t_referenceDrops = nullptr;
    }
}

double GetPerditaFiltroMandata(COffer& offer)
{
    if (!t_referenceDrops)
        return SupplyReferenceDrop(offer);
    if (const auto found = t_referenceDrops->find(&offer); found != t_referenceDrops->end())
        return found->second;
    return t_referenceDrops->emplace(&offer, SupplyReferenceDrop(offer)).first->second;
}

double GetPerditaFiltroRipresa(COffer& offer)
{
    for (const CBaseSect* section : offer.Sections(true)) {
        if (IsAnyFilter(section) && section->GetAirLine() == AirLine::Return && !IsCoarsePanel(*section)) {
            CFiltriACella reference(offer);
            return CleanDrop(reference, section->GetPosition(), filter_grade::M5);
        }
    }
    return 0;
}

bool IsUnitaBidirezionale(const COffer& offer)
{
    return offer.FindSection(SectionType::PlateExchanger) || offer.FindSection(SectionType::RotaryExchanger) ||
           offer.CheckTrattamento(Treatment::RunAroundCoil) == 2;
}

TierCheck VerificaEcodesign2016(COffer& offer)
{
    return CheckTier(offer, kTier2016);
}

TierCheck VerificaEcodesign2018(COffer& offer)
{
    return CheckTier(offer, kTier2018);
}

FanEfficiencyCheck VerificaEfficienzaVentilatore(COffer& offer)
{
    // A fan's power and efficiency are its own: the reference filters, each selected anew, would change neither.
    return VerificaEfficienzaVentilatore(TakeFans(offer, [](AirLine) { return 0.0; }).supply);
}

FanEfficiencyCheck VerificaEfficienzaVentilatore(const SfpSide& supply)
{
    constexpr double kLargeFanPower = 30;
    if (supply.fanPower <= 0)
        return {};
    FanEfficiencyCheck check{.efficiency = 100 * supply.fanEfficiency};
    check.minimum2016 = supply.fanPower <= kLargeFanPower ? 6.2 * std::log(supply.fanPower) + 35 : 56.1;
    check.minimum2018 = check.minimum2016 + 7;
    if (check.efficiency >= check.minimum2016)
        check.grade = check.efficiency >= check.minimum2018 ? ErpTier::Of2018 : ErpTier::Of2016;
    return check;
}

bool LacksSpeedDrive(const CVentMandata& fan)
{
    return !fan.IsECFan() && !fan.IsPlugFan() && fan.Has(acc::FanInverter, val::NoInverter);
}

bool LacksSpeedDrive(const COffer& offer)
{
    return std::ranges::any_of(FansOf(offer), [](const CVentMandata* fan) { return LacksSpeedDrive(*fan); });
}

ErpTier ErpTierMet(COffer& offer)
{
    if (offer.GetLivelloErp() == 0 || LacksSpeedDrive(offer))
        return ErpTier::None;
    const ErpTier tier = VerificaEcodesign2018(offer).passed   ? ErpTier::Of2018
                         : VerificaEcodesign2016(offer).passed ? ErpTier::Of2016
                                                               : ErpTier::None;
    if (IsUnitaBidirezionale(offer))
        return tier;
    return std::min(tier, VerificaEfficienzaVentilatore(offer).grade);
}

TierInForce CurrentErpTier()
{
    return {kYearInForce, kTierInForce.exchanger.minimumEfficiency, kTierInForce.runAround.minimumEfficiency};
}

namespace {

QString DriveShortfall(const COffer& offer, const CLanguage& language)
{
    return LacksSpeedDrive(offer) ? language.GetText(kDriveShortfall).arg(kYearInForce) : QString();
}

} // namespace

QString ErpShortfall(COffer& offer, const CLanguage& language)
{
    // In the form that the window and the page turn into their language, as they do every figure.
    const auto number = [](double value, int decimals) { return GroupedNumber(value, decimals); };
    if (offer.GetLivelloErp() == 0)
        return {};
    const QString year = QString::number(kYearInForce);
    if (IsUnitaBidirezionale(offer)) {
        const TierCheck check = CheckTier(offer, kTierInForce);
        if (check.passed)
            return DriveShortfall(offer, language);
        const bool runAround =
            !offer.FindSection(SectionType::PlateExchanger) && !offer.FindSection(SectionType::RotaryExchanger);
        const double minimum = (runAround ? kTierInForce.runAround : kTierInForce.exchanger).minimumEfficiency;
        if (check.limit <= 0)
            return language.GetText(kRecoveryShortfall)
                .arg(year, number(check.recoveryEfficiency, 1), number(minimum, 0));
        return language.GetText(kSfpShortfall).arg(year, number(CalcolaSFPint(offer).value, 0), number(check.limit, 0));
    }
    const FanEfficiencyCheck fan = VerificaEfficienzaVentilatore(offer);
    if (fan.grade == ErpTier::Of2018 || fan.efficiency <= 0)
        return DriveShortfall(offer, language);
    return language.GetText(kFanShortfall).arg(year, number(fan.efficiency, 1), number(fan.minimum2018, 1));
}
