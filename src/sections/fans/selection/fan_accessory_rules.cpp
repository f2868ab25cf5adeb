// Which accessories a fan allows, and what follows the user's choice of one.

#include "sections/fans/selection/fan_selection.h"

#include "core/config.h"
#include "core/prices.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "sections/fans/fan_section.h"
#include "sections/fans/selection/motor_choice.h"

namespace {

namespace txt {
constexpr TextId NoMotor{131070};
constexpr TextId MotorNotBuilt{131080};
} // namespace txt

constexpr double kMaxPowerOfAdjustablePulleys = 26; // kW

/// The fan stands at an end of its row, but blows into the unit.
bool BlowsInwards(const CVentMandata& fan)
{
    // A plug fan whose outlet is not on the end does not blow along the row, so the answer is no
    // whether it is inverted or not.
    if (fan.HasAccessorio(acc::PlugFanOutlet) && !fan.Has(acc::PlugFanOutlet, val::PlugOutletOnEnd))
        return false;
    const COffer& offer = fan.Offer();
    const bool inverted = fan.request.inv;
    const int position = fan.GetPosition();
    if (offer.unit.Verticale)
        return position > offer.unit.PosRipresa ? fan.IsLast() && inverted : position == 1 && !inverted;
    // Unless the fan stands on the top row of its unit, the last place is tested before the first.
    // A fan that is both counts as last: it blows inwards when inverted, and outwards when not.
    if (!offer.layout.onTop || !fan.IsOnTop())
        return fan.IsLast() ? inverted : fan.IsFirst() && !inverted;
    if (position == offer.layout.topBefore.first + 1) {
        const CBaseSect* joint = offer.GetReturnSection();
        // The whole `||` is the condition. With no joint, or with a plate exchanger, a fan that is
        // not inverted blows inwards; with another joint, an inverted one does.
        return !joint || joint->Is(SectionType::PlateExchanger) ? !inverted : inverted;
    }
    return position == offer.layout.topAfter.last && !inverted;
}

// A fan in the middle of its row does not open to the outside, whichever way it blows. At an end
// it does, unless it blows inwards.
bool OpensToOutside(const CVentMandata& fan)
{
    const bool atEnd = fan.IsLastOfUnit() || fan.IsFirst() || fan.IsLast();
    return atEnd && !BlowsInwards(fan);
}

bool IsMotorBuilt(const CVentMandata& fan, int accessory, int value)
{
    const int type = fan.request.motore;
    // For the class, one case is refused: IE2 on a classed motor whose type is numbered from
    // `EightPoles` upwards. The `<` relies on the order of the motor types.
    if (accessory == acc::FanMotorClass) {
        return value != val::MotorIe2 || !fan.Has(acc::FanMotorKind, val::ClassedMotor) ||
               type < motor_type::EightPoles;
    }
    if (value == val::EconomyMotor)
        return type != motor_type::EightPoles;
    // Standard and classed motors pass with any type. The kinds left after the economy motor, such
    // as ATEX, must have a single speed.
    return value == val::StandardMotor || value == val::ClassedMotor || !motor_type::HasTwoSpeeds(type);
}

bool IsMotorPriced(CVentMandata& fan)
{
    const QString code = fan.GetCodiceMotore();
    const CPrezziAccessor* article = CPrezzi::Seek(code);
    // The code "-1" passes without an article. Any other code needs an article in the price list.
    return code == "-1" || (article && article->price >= Money());
}

} // namespace

void FanSelection::Set(int accessory, int value)
{
    Accessories().SetAccessorioValue(accessory, value);
}

void FanSelection::Fix(int accessory, int value)
{
    Accessories().DisableAccessorio(accessory);
    Set(accessory, value);
}

// Lifting a lock enables the accessory but does not bring back its earlier value: after a plug
// fan, the outlet stays at `OutletOnEnd` until something sets it.
void FanSelection::FixIf(bool fixed, int accessory, int value)
{
    fixed ? Fix(accessory, value) : Accessories().EnableAccessorio(accessory);
}

void FanSelection::ApplyMakerLocks()
{
    FixIf(MakesOnlyPlugFans() || m_fan.WantsPlugFan(), acc::FanOutlet, val::OutletOnEnd);
    FixIf(m_fan.IsMadeBy(FanMaker::ZiehlAbegg), acc::FanScrollDoor, val::NoScrollDoor);
    Accessories().SetEnabled(acc::FanMotorPosition, !MakesOnlyPlugFans());
}

void FanSelection::ApplyEcLocks()
{
    // The motor kind stays open for Ziehl-Abegg and Gebhardt's plug fans: both libraries offer them an ATEX motor.
    const bool ec = IsSelectedFanEC();
    // For a fan that is not EC this opens the drive even if it is a plug fan.
    // `ApplyCalculationLocks` must therefore run later, to close it again.
    for (const int accessory : {acc::FanDrive, acc::FanInverter, acc::FanMotorKind, acc::FanMotorClass})
        Accessories().SetEnabled(accessory, !ec);
    Accessories().SetEnabled(acc::EcFanControl, ec);
    // An EC fan comes as its maker finishes it; the AC plug fans of the same makers take their one coat. Nicotra's
    // fans and Gebhardt's plug fans are painted to order: the price list has their painting.
    FixIf(MakesOnlyPlugFans() && ec, acc::FanPainting, val::FanNotPainted);
}

/// The air-flow controller is an EC motor's. The maker and series asked for offer it (`ApplyEcLocks`); the fan chosen
/// settles it, as EBM-Papst's larger fans run on AC motors.
void FanSelection::ApplyChosenFanEcLock()
{
    if (m_fan.HasAccessorio(acc::EcFanControl))
        Accessories().SetEnabled(acc::EcFanControl, m_fan.IsECFan());
}

void FanSelection::ApplyCalculationLocks()
{
    if (m_fan.IsMadeBy(FanMaker::EbmPapst)) {
        Fix(acc::FanMotorKind, val::StandardMotor);
        Fix(acc::FanMotorClass, val::MotorIe2);
    }
    if (m_fan.Has(acc::FanMotorKind, val::AtexMotor))
        Fix(acc::FanMotorClass, val::MotorIe1);
    ApplyMotorVariantLock();
    // During a refresh, a standard motor with two speeds is set to IE1, but its class is not
    // locked, unlike the two cases above.
    if (m_bRefreshing && m_fan.Has(acc::FanMotorKind, val::StandardMotor) &&
        motor_type::HasTwoSpeeds(m_fan.request.motore))
        Set(acc::FanMotorClass, val::MotorIe1);
    FixIf(m_fan.WantsPlugFan() || IsSelectedFanEC(), acc::FanDrive, val::FixedPulleys);
}

// The ATEX motor is tested before the series, so it forces the standard variant whatever the
// series is.
void FanSelection::ApplyMotorVariantLock()
{
    const int code = m_fan.request.serie;
    // Only Ziehl-Abegg's ER range offers the choice of motor.
    if (!m_fan.IsMadeBy(FanMaker::ZiehlAbegg))
        Accessories().SetEnabled(acc::ZiehlMotorVariant, false);
    else if (m_fan.Has(acc::FanMotorKind, val::AtexMotor))
        Fix(acc::ZiehlMotorVariant, val::ZiehlStandardVariant);
    else
        Accessories().SetEnabled(acc::ZiehlMotorVariant,
                                 code == fan_series::Standard || code == fan_series::Reinforced);
}

void FanSelection::AggiornaAccessorio280()
{
    Accessories().SetEnabled(acc::FanFlowTapping, fans::HasBuiltInMotor(m_fan));
}

// The joint needs an open end; the grille needs an open end and an outlet that does not point
// upwards. The damper is touched just on fans with the plug outlet accessory, and elsewhere keeps
// its state.
void FanSelection::LockOutletParts()
{
    const bool open = OpensToOutside(m_fan);
    const bool vertical = m_fan.HasVerticalOutlet() || m_fan.Has(acc::PlugFanOutlet, val::PlugOutletOnTop);
    Accessories().SetEnabled(acc::FanJoint, open);
    Accessories().SetEnabled(acc::FanGrille, open && !vertical);
    if (m_fan.HasAccessorio(acc::PlugFanOutlet))
        Accessories().SetEnabled(acc::FanDamper, open);
}

void FanSelection::AggiornaAccessoriPosizione()
{
    // Read before `LockOutletParts`, which may take the damper away. The chosen row and the
    // internal drop belong to the fan with its damper, so both go with it. Nothing is recalculated
    // here.
    const bool hadDamper = m_fan.HasOutletDamper();
    LockOutletParts();
    if (hadDamper && !m_fan.HasOutletDamper()) {
        m_fan.request.selPos = FanRequest::kNoRow;
        m_fan.duty.perditeInterne = 0;
        ClearCandidati();
    }
}

// Corrects a choice that the fan cannot take, then sets off what depends on it. The drive and the
// base class come last, so that they run on the corrected accessories.
void FanSelection::OnGridChanged(int accessory, int value)
{
    switch (accessory) {
    case acc::FanType: OnFanTypeAccessory(); break;
    case acc::FanMotorKind:
    case acc::FanMotorClass: OnMotorAccessory(accessory, value); break;
    case acc::FanInverter:
        // The inverter is reset before `MountMotor`, whose `UpdateInverter` reads this accessory.
        // Without a chosen row, or with a built-in motor, the motor is left as it is.
        if (motor_type::HasTwoSpeeds(m_fan.request.motore))
            Set(acc::FanInverter, val::NoInverter);
        if (ChosenRow() >= 0 && !fans::HasBuiltInMotor(m_fan)) {
            fans::ComputeElectricPower(m_fan);
            MountMotor();
        }
        break;
    case acc::FanJoint:
        // A joint needs an end of the row or of the unit. Asked for anywhere else, it goes back to
        // none.
        if (value == val::WithFanJoint && !m_fan.IsLastOfUnit() && !m_fan.IsFirst() && !m_fan.IsLast())
            Set(acc::FanJoint, val::NoFanJoint);
        break;
    case acc::FanPainting:
        // The medium coat is the only one of Ziehl-Abegg, and no other maker has it.
        if (value != val::FanNotPainted && MakesOnlyPlugFans())
            Set(acc::FanPainting, val::FanPaint80);
        else if (value == val::FanPaint80)
            Set(acc::FanPainting, val::FanPaint60);
        break;
    case acc::FanOutlet: OnOutletAccessory(); break;
    case acc::PlugFanOutlet: AggiornaAccessoriPosizione(); break;
    case acc::FanMounts:
    case acc::FanDamper:
    case acc::PlugFanOutletParts:
    case acc::ZiehlMotorVariant: OnCalcola(); break;
    default: break;
    }
    UpdateDrive();
    SectionSelection::OnGridChanged(accessory, value);
}

void FanSelection::OnFanTypeAccessory()
{
    // The type is put right first, because the branches, the locks and the calculation below
    // depend on it.
    if (MakesOnlyPlugFans())
        Set(acc::FanType, val::PlugFan);
    else if (MakesNoPlugFans() && m_fan.WantsPlugFan())
        Set(acc::FanType, val::ForwardFan);
    if (m_fan.WantsPlugFan()) {
        m_fan.request.serie = fan_series::Standard;
    } else {
        Accessories().EnableAccessorio(acc::FanMounts);
        // Eight poles are kept for plug fans: a request carried over from one becomes six poles.
        if (m_fan.request.motore == motor_type::EightPoles)
            m_fan.request.motore = motor_type::SixPoles;
    }
    TakeMakerMargin();
    ApplyMakerLocks();
    ApplyEcLocks();
    AggiornaAccessorio280();
    ApplyFanWallRule();
    OnCalcola();
}

void FanSelection::OnMotorAccessory(int accessory, int value)
{
    if (accessory == acc::FanMotorKind) {
        if (m_fan.IsMadeBy(FanMaker::ZiehlAbegg) && value == val::AtexMotor)
            m_fan.request.serie = fan_series::ZiehlEr;
        else if (m_fan.IsMadeBy(FanMaker::ZiehlAbegg))
            TakeStandardMotor();
        // These three kinds come in one class, so the class is closed to the user; any other kind
        // opens it again.
        const bool oneClass = value == val::AtexMotor || value == val::EconomyMotor || value == val::HeavyDutyMotor;
        Accessories().SetEnabled(acc::FanMotorClass, !oneClass);
    }
    // A motor that is not built ends the change here, before the calculation and the price check.
    if (!IsMotorBuilt(m_fan, accessory, value)) {
        RefuseMotor(txt::MotorNotBuilt);
        return;
    }
    ApplyMotorVariantLock();
    // The price is checked after the calculation, which selects the motor. The message must follow
    // it too, since `Calculate` clears the note line.
    if (OnCalcola() && !IsMotorPriced(m_fan)) {
        RefuseFan();
        ShowMessage(UiText(txt::NoMotor));
    }
}

void FanSelection::OnOutletAccessory()
{
    Offer().SendHint(Hint::FanOutletChanged);
    // Zero stands unless the outlet points upwards on a fan that is not on the return side; that
    // one takes the configured value.
    m_fan.verticalValue = 0;
    if (m_fan.Has(acc::FanOutlet, val::OutletUpwards)) {
        m_fan.UpdateAirData();
        m_fan.verticalValue = m_fan.duty.ripresa ? 0 : GetConfigInt("MACCHINEVERTICALI");
        m_fan.request.inv = false;
    }
    // The old result no longer holds. The error stays until a calculation or a newly applied row
    // clears it.
    m_fan.SetError(true);
    ClearCandidati();
    // The locks come last, because the inversion cleared above changes what `BlowsInwards`
    // answers.
    AggiornaAccessoriPosizione();
}

void FanSelection::UpdateDrive()
{
    const double power = m_fan.infoMotore.kw;
    // The limit itself still passes: adjustable pulleys stay at 26 kW, and give way to fixed ones
    // at 26.5 kW or when the power is 0.
    if (m_fan.Has(acc::FanDrive, val::AdjustablePulleys) && (power <= 0 || power > kMaxPowerOfAdjustablePulleys))
        Set(acc::FanDrive, val::FixedPulleys);
    if (m_fan.HasMotor())
        m_fan.CalcTrasmissione();
}
