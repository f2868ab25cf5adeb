// The air that a coil gets from its unit, and what the coil does to it.

#include "core/numbers.h"
#include "model/offer/air_treatment.h"
#include "model/offer/offer.h"
#include "model/sections/air_state.h"
#include "model/sections/attenuation.h"
#include "model/sections/section_tables.h"
#include "sections/coils/coil_section.h"

namespace {

using enum SectionType;

AirCondition Rounded(const AirCondition& air)
{
    return {RoundDecimals(air.temperature, 2), RoundDecimals(air.humidity, 2)};
}

AirCondition Outlet(const CBatteriaSect& coil)
{
    return Rounded({coil.Tgout, coil.Umgout});
}

AirCondition VerifiedOutlet(const CBatteriaSect& coil)
{
    return Rounded({coil.TGOUTVER, coil.UMGOUTVER});
}

/// A cooler gives its outlet once it is calculated; until then it passes on the air that it gets.
AirCondition SummerAirAfter(CBatteriaSect& cooler)
{
    return cooler.IsInitialized() ? Outlet(cooler) : Rounded({cooler.Tgin, cooler.Umgin});
}

bool IsCooler(const CBaseSect& section)
{
    return IsOneOf(section.GetSectType(), ColdWaterCoil, DirectExpansionCoil);
}

bool IsHeater(const CBaseSect& section)
{
    return IsOneOf(section.GetSectType(), CondenserCoil, HotWaterCoil, ElectricHeater);
}

/// A calculated heater, or the calculated coil of a run-around pair that gives its heat to the air.
bool Heats(CBatteriaSect& coil)
{
    const bool recovers = coil.Is(RunAroundCoil) && coil.IsRecupero() && !coil.WorksInCooling();
    return (IsHeater(coil) || recovers) && coil.IsInitialized();
}

bool IsChosenWaterCooler(CBatteriaSect& coil)
{
    return coil.Is(ColdWaterCoil) && coil.IsInitialized();
}

/// A checked coil gives the air of its check, also where it falls short of what was asked: it still heats that far.
bool GivesCheckedAir(const CBatteriaSect& coil)
{
    return coil.Is(ColdWaterCoil) && (coil.VERIFICA || coil.verification.shortOfTarget);
}

bool IsVerifiedCooler(CBatteriaSect& coil)
{
    return IsChosenWaterCooler(coil) && GivesCheckedAir(coil);
}

/// Where a coil's air comes from, by the sections before it on its line and the unit's treatment data.
class InletSearch {
public:
    explicit InletSearch(const CBatteriaSect& coil) : m_offer(coil.Offer()), m_unit(m_offer.unit)
    {
        for (int distance = 1; CBaseSect* section = coil.Prev(distance); ++distance) {
            if (distance > 1 && section == m_offer.GetReturnSection())
                break;
            std::ranges::copy(LastPartsFirst(section), std::back_inserter(m_before));
        }
    }

    /// The nearest first, back to the return section.
    const std::vector<CBaseSect*>& Before() const { return m_before; }

    /// The outlet of the heater before a heating coil, in a unit without heat recovery.
    std::optional<AirCondition> Preheated() const
    {
        const CBatteriaSect* heater = HasRecoveryLine() ? nullptr : Nearest(Heats);
        return heater ? std::optional(Outlet(*heater)) : std::nullopt;
    }

    AirCondition ForHeating(bool summer) const
    {
        if (const auto preheated = Preheated())
            return *preheated;
        // A return joint that recovers no heat gives the coil the unit's winter air, not whatever inlet it last had.
        return (HasRecoveryLine() && !summer ? Recovered(false) : std::nullopt).value_or(m_offer.air.winterInlet);
    }

    AirCondition ForCooling(bool summer) const
    {
        if (const auto recovered = Recovered(summer))
            return *recovered;
        const CBatteriaSect* precooler =
            Nearest([summer](CBatteriaSect& c) { return summer && c.Is(RunAroundCoil) && c.WorksInCooling(); });
        return precooler ? Outlet(*precooler) : m_offer.air.summerInlet;
    }

    /// Nothing when the re-heater keeps the inlet that it has.
    std::optional<AirCondition> ForReheating(bool summer, bool verifying) const
    {
        CBatteriaSect* cooler = Nearest(IsCooler);
        if (const auto humidifier = std::ranges::find_if(m_before, COffer::IsUmidificatore);
            humidifier != m_before.end()) {
            if (summer)
                return cooler ? SummerAirAfter(*cooler) : m_offer.air.summerInlet;
            const auto* source = dynamic_cast<const AirOutletRole*>(*humidifier);
            return source ? source->OutletAir(false) : std::nullopt;
        }
        if (!summer && (verifying || m_unit.CALCOLOPOST))
            return ForWinterReheating(verifying);
        if (!cooler || (summer && m_unit.CALCOLOPOST && !m_unit.VERIFICAPOST))
            return std::nullopt;
        return !summer && cooler->STAMPAVERIFICA && cooler->IsInitialized() ? VerifiedOutlet(*cooler)
                                                                            : SummerAirAfter(*cooler);
    }

private:
    AirCondition ForWinterReheating(bool verifying) const
    {
        const bool afterRecovery = m_unit.PosRipresa != kNoSection && m_unit.CALCOLOREC;
        // A cooler's own outlet is its summer's: in winter it gives the air of its check, or passes the air on.
        const CBatteriaSect* source = Nearest([&](CBatteriaSect& coil) {
            return IsVerifiedCooler(coil) || (!verifying && !afterRecovery && Heats(coil));
        });
        if (!source)
            return m_offer.air.winterInlet;
        return source->Is(ColdWaterCoil) ? VerifiedOutlet(*source) : Outlet(*source);
    }

    template <class Predicate>
    CBatteriaSect* Nearest(Predicate wanted) const
    {
        for (CBaseSect* section : m_before)
            if (auto* coil = dynamic_cast<CBatteriaSect*>(section); coil && wanted(*coil))
                return coil;
        return nullptr;
    }

    bool HasRecoveryLine() const
    {
        const CBaseSect* joint = m_offer.GetReturnSection();
        return joint && !joint->Is(ThreeWayMixingBox);
    }

    /// The supply air that leaves the heat recovery, where nothing is mixed into it.
    std::optional<AirCondition> Recovered(bool summer) const
    {
        const auto* recovery = dynamic_cast<const AirOutletRole*>(m_offer.GetReturnSection());
        if (!recovery || !m_unit.CALCOLOREC || m_unit.PORTINVRICIR != 0)
            return std::nullopt;
        const std::optional<AirCondition> air = recovery->OutletAir(summer);
        return air ? std::optional(Rounded(*air)) : std::nullopt;
    }

    const COffer& m_offer;
    const UnitRow& m_unit;
    std::vector<CBaseSect*> m_before;
};

template <class Predicate>
bool IsFollowedBy(const CBaseSect& section, Predicate wanted)
{
    for (int distance = 1; const CBaseSect* next = section.Next(distance); ++distance)
        if (wanted(next))
            return true;
    return false;
}

TreatmentTarget UnitTarget(const CBatteriaSect& coil)
{
    const COffer& offer = coil.Offer();
    if (coil.reheater)
        return {offer.unit.TEMPPOST, offer.unit.POTPOST};
    if (coil.IsCooling())
        return offer.air.cooling;
    return coil.Prev() && IsHeater(*coil.Prev()) ? offer.air.secondHeating : offer.air.heating;
}

int SeparatorCurveOf(int separator)
{
    switch (separator) {
    case 1: return 99;
    case 5: return 98;
    case 2:
    case 4:
    case 6: return 97;
    default: return 0;
    }
}

} // namespace

bool CBatteriaSect::IsUpstreamOfFan() const
{
    for (int index = GetPosition() - 2; index >= 0; --index) {
        if (Offer().GetSection(index)->Is(Fan))
            return false;
        if (index == Offer().unit.PosRipresa)
            break;
    }
    return true;
}

CBaseSect* CBatteriaSect::CheckPostRiscaldamento()
{
    const auto driesOrWets = [](const CBaseSect* s) { return IsCooler(*s) || COffer::IsUmidificatore(s); };
    reheater = IsHeating() && std::ranges::any_of(InletSearch(*this).Before(), driesOrWets) &&
               !IsFollowedBy(*this, COffer::IsUmidificatore);

    CBaseSect* before = GetPosition() > 1 ? Offer().GetSection(GetPosition() - 2) : nullptr;
    if (m_owner && m_owner->Is(Multizone))
        before = m_owner;
    if (IsHeating() && before && before->Is(Multizone))
        reheater = Offer().unit.CALCOLOPOST = true;
    return before;
}

void CBatteriaSect::ProposeTarget()
{
    if (target != 0)
        return;
    CheckPostRiscaldamento();
    const TreatmentTarget wanted = UnitTarget(*this);
    const bool byCapacity = wanted.capacity != 0;
    target = byCapacity ? wanted.capacity : wanted.temperature;
    TipoPotenza = FirstTargetKind() + (byCapacity ? coil_target::Kilowatt : coil_target::OutletTemperature);
}

void CBatteriaSect::SetInletAirConditions(bool summer, bool verifying)
{
    const COffer& offer = Offer();
    if (!offer.unit.CALCOLATRATTAMENTI)
        return;
    CheckPostRiscaldamento();
    const bool takesTarget = !verifying && target == 0;
    if (!verifying) {
        TipoUmgin = kRelativeHumidity;
        ProposeTarget();
    }

    const InletSearch search(*this);
    const bool intoVerification = verifying && (reheater || IsCooling());
    double& temperature = intoVerification ? TGINVER : Tgin;
    double& humidity = intoVerification ? UMGINVER : Umgin;
    AirCondition inlet{temperature, humidity};
    if (reheater) {
        inlet = Rounded(search.ForReheating(summer, verifying).value_or(inlet));
    } else if (IsHeating()) {
        inlet = search.ForHeating(summer);
        // Behind a heater that already passes the target, the coil is sized as if that one were off.
        if (takesTarget && UnitTarget(*this).capacity == 0 && search.Preheated() && inlet.temperature > target)
            inlet = offer.air.winterInlet;
    } else if (!verifying) {
        inlet = search.ForCooling(summer);
    } else if (!summer) {
        inlet = offer.air.winterInlet;
        if (offer.unit.TLINFREDDAVER != 0)
            TLINVER = offer.unit.TLINFREDDAVER;
    }
    temperature = inlet.temperature;
    humidity = inlet.humidity;
}

std::optional<double> CBatteriaSect::MissedOutletTarget()
{
    constexpr double kTolerance = 0.05; // K, as the calculation rounds
    if (!IsInitialized() || TargetKind() != coil_target::OutletTemperature || target == 0)
        return std::nullopt;
    const bool missed = IsHeating() ? Tgout < target - kTolerance : Tgout > target + kTolerance;
    return missed ? std::optional(target) : std::nullopt;
}

bool CBatteriaSect::GetCoilOutletConditions(AirState& air)
{
    CheckPostRiscaldamento();
    if (air.line == GetAirLine()) {
        (IsHeating() ? air.winterTemperature : air.summerTemperature) = Tgout;
        (IsHeating() ? air.winterHumidity : air.summerHumidity) = Umgout;
    }
    return true;
}

std::optional<AirCondition> CBatteriaSect::HeatedAir() const
{
    if (IsHeating())
        return Outlet(*this);
    return GivesCheckedAir(*this) ? std::optional(VerifiedOutlet(*this)) : std::nullopt;
}

void CBatteriaSect::PropagateAirConditions()
{
    const bool last = !IsFollowedBy(*this, [this](const CBaseSect* section) {
        const auto* coil = dynamic_cast<const CBatteriaSect*>(section);
        return coil && COffer::IsBatteria(coil) && coil->kind == kind;
    });
    const QString supply = last ? QStringLiteral("S") : QString();
    const bool winter = TRATINVERNO != 0;

    std::vector<infoPuntoAria>& points = Offer().air.chartPoints;
    points.push_back({Tgin, UMGIN1, winter, false, {}});
    points.push_back({Tgout, Umgout, winter, false, supply});
    if (STAMPAVERIFICA && VERIFICA) {
        points.push_back({TGINVER, UMGINVER, !winter, false, supply});
        points.push_back({TGOUTVER, UMGOUTVER, !winter, false, supply});
    }
}

void CBatteriaSect::UpdateSeparatorPressureDrop()
{
    if (separatorCurve > 0) {
        separatorPressureDrop = GetTablePressureDrop(separatorCurve, Velgas);
    } else if (separatorCurve == 0) {
        const int curve = SeparatorCurveOf(Separatore);
        separatorPressureDrop = curve > 0 ? GetTablePressureDrop(curve) : 0;
    }
}

double CBatteriaSect::GetPressureDrop(AirLine)
{
    if (!IsInitialized())
        return -1;
    // The coils of the ducted series too are rated for their drop, which their page prints: the fan counts the same.
    if (IsCooling())
        UpdateSeparatorPressureDrop();
    else if (PREDISP)
        return 0;
    return Offer().UnitState<UnitCoilOptions>().verificationPressureDrop ? verification.airPressureDrop : DpAir;
}

double CBatteriaSect::PressureDropWithSeparator(AirLine line)
{
    // The coil's own drop works out the separator's first.
    const double coil = GetPressureDrop(line);
    return coil < 0 ? coil : coil + SeparatorPressureDrop();
}

std::optional<double> CBatteriaSect::CatalogueDropWithSeparator()
{
    if (!m_initialised)
        return std::nullopt;
    const std::optional<double> coil = CurvePressureDrop(m_pressureDropId, Offer().GetVelAria(GetPosition()));
    if (!coil)
        return std::nullopt;
    if (IsCooling())
        UpdateSeparatorPressureDrop();
    return *coil + SeparatorPressureDrop();
}

void CBatteriaSect::CalcSoundAttenuation(double key, bool)
{
    CBaseSect::CalcSoundAttenuation(key, false);
    // The separator's row takes the coil's place; without one the coil's own stays.
    if (Separatore > 0)
        CBaseSect::CalcSoundAttenuation(attenuation_key::Separator, false);
}
