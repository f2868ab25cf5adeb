// What follows a change of maker, series, number of fans, motor type or direction.

#include "sections/fans/selection/fan_selection.h"

#include "core/config.h"
#include "core/messages.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "sections/fans/fan_section.h"
#include "sections/fans/selection/motor_choice.h"

#include <cmath>

namespace {

namespace txt {
constexpr TextId NoMotor{131070};
constexpr TextId MotorNotBuilt{131080};
constexpr TextId PolesDoNotSuit{131082};
} // namespace txt

} // namespace

// The margin, the painting and the choice of motor type all hang on this answer, so a maker added
// here is bound by those rules too.
bool FanSelection::MakesOnlyPlugFans() const
{
    return m_fan.IsMadeBy(FanMaker::ZiehlAbegg) || m_fan.IsMadeBy(FanMaker::EbmPapst);
}

/// Nicotra's library has no plug fans for these units.
bool FanSelection::MakesNoPlugFans() const
{
    return m_fan.IsMadeBy(FanMaker::Nicotra);
}

/// A negative setting is a margin that the user cannot change.
double FanSelection::MakerMargin() const
{
    // Any maker but the one tested gets the second setting, so callers ask MakesOnlyPlugFans
    // first.
    return GetConfigValue(m_fan.IsMadeBy(FanMaker::EbmPapst) ? "TOLERANCESTDEBM" : "MARGINESTDZIEHL");
}

void FanSelection::TakeMakerMargin()
{
    // The sign only tells whether the user may edit: a setting of -5 gives a margin of 5, which
    // CanEditMargin then locks. For other makers the margin stays as it was.
    if (MakesOnlyPlugFans())
        m_fan.request.incrPotenza = std::abs(MakerMargin());
}

void FanSelection::TakeStandardMotor()
{
    const bool offered = m_fan.HasValAccessorio(val::StandardMotor);
    Set(acc::FanMotorKind, offered ? val::StandardMotor : m_fan.GetDefaultValAccessorio(acc::FanMotorKind));
}

void FanSelection::OnSelchangeMaker()
{
    // The rules come first, so that the calculation starts from a request that suits the new
    // maker.
    ApplyMakerRules();
    OnCalcola();
}

// Settles the type of fan before all else, because the margin, painting, motor class and series
// that follow depend on the maker or on that type. It starts no calculation, so it can also run at
// start-up and when the maker is imposed from outside.
void FanSelection::ApplyMakerRules()
{
    if (MakesOnlyPlugFans() && !m_fan.WantsPlugFan()) {
        Set(acc::FanType, val::PlugFan);
        Fix(acc::FanMounts, val::SpringMounts);
    } else if (MakesNoPlugFans() && m_fan.WantsPlugFan()) {
        Set(acc::FanType, val::ForwardFan);
    }
    // Asked again, since the branch above may just have changed the type of fan.
    if (m_fan.WantsPlugFan()) {
        m_fan.tipoVentola = FanKind::Plug;
        if (!m_fan.IsCatalogoDefault())
            m_fan.request.serie = fan_series::Standard;
    }
    TakeMakerMargin();
    // Paint 80 belongs to the makers of plug fans only and paint 60 to the rest. With the former
    // an unpainted fan stays unpainted; with the latter only paint 80 is exchanged.
    if (!MakesOnlyPlugFans() && m_fan.Has(acc::FanPainting, val::FanPaint80))
        Set(acc::FanPainting, val::FanPaint60);
    else if (MakesOnlyPlugFans() && !m_fan.Has(acc::FanPainting, val::FanNotPainted))
        Set(acc::FanPainting, val::FanPaint80);
    TakeStandardMotor();
    if (m_fan.WantsPlugFan() && m_fan.Has(acc::FanMotorClass, val::MotorIe1))
        Set(acc::FanMotorClass, val::MotorIe2);
    // Follows the standard series set above, because the maker's own list may lack that code and
    // put another in its place.
    FillSerie();
    ApplyEcLocks();
    ApplyMakerLocks();
    AggiornaAccessorio280();
    ApplyFanWallRule();
}

/// Only EC fans make a wall.
void FanSelection::ApplyFanWallRule()
{
    if (!IsSelectedFanEC())
        m_fan.request.nVentParete = m_fan.nVentTot = 1;
}

void FanSelection::OnSelchangeSeries()
{
    // A reference, so that the corrections below go straight into the request before the locks and
    // the calculation read it.
    int& code = m_fan.request.serie;
    if (m_fan.IsMadeBy(FanMaker::Comefri) && code == fan_series::Reinforced &&
        m_fan.Has(acc::FanType, val::BackwardFan))
        code = fan_series::Standard;
    // Gebhardt's airfoil fans are built in the light and standard series only.
    if (m_fan.IsMadeBy(FanMaker::Gebhardt) && IsOneOf(code, fan_series::Reinforced, fan_series::Heavy) &&
        m_fan.Has(acc::FanType, val::AirfoilFan))
        code = fan_series::Standard;
    ApplyFanWallRule();
    ApplyEcLocks();
    AggiornaAccessorio280();
    OnCalcola();
}

void FanSelection::OnSelchangeFanType()
{
    if (m_fan.request.doppio)
        m_fan.opzioneGemello = 0;
    else
        m_fan.request.perc = 100;
    OnCalcola();
}

void FanSelection::OnSelchangeFanWall()
{
    // Choosing a wall ends the double fan, and the share of the air goes back to the full 100
    // percent.
    if (m_fan.IsFanWall()) {
        m_fan.request.doppio = false;
        m_fan.request.perc = 100;
    }
    OnCalcola();
}

// Changes the motor of the chosen fan without calculating the fans again. A refusal leaves through
// RefuseMotor, before any new motor is looked for.
void FanSelection::OnSelchangeMotorType()
{
    // Read before AcceptMotorType, which may change the kind and class of motor that decide the
    // maker.
    const int makerBefore = fans::GetDittaMotore(m_fan);
    if (!AcceptMotorType()) {
        RefuseMotor(txt::MotorNotBuilt);
        return;
    }
    // With no fan chosen the accessories are brought in line and nothing more is done. The writes
    // to m_rows below rely on this check.
    if (ChosenRow() < 0)
        return;
    const int makerId = fans::GetDittaMotore(m_fan);
    if (!fans::CheckPoliMotore(m_fan, m_fan.request.motore, makerId)) {
        RefuseMotor(txt::PolesDoNotSuit);
        return;
    }
    // Two speeds may have brought another motor class, and with it other motors.
    if (makerId != makerBefore)
        m_Motori = fans::FindMotors(m_fan, false);
    TakeMotorOfType();
    ShowMessage(m_fan.HasMotor() ? QString() : UiText(txt::NoMotor));
    MountMotor();
    // The list holds its own copy of power and price, which would otherwise still show the
    // previous motor.
    m_rows[ChosenRow()].motorPower = m_fan.infoMotore.kw;
    if (ArePricesShown())
        m_rows[ChosenRow()].price = m_fan.GetPrezzoCatalogo();
    Offer().MarkEdited();
    m_fan.RequestUnitRefresh();
    NotifyChanged();
}

/// Brings the motor accessories in line with the motor type; false when no such motor is built.
bool FanSelection::AcceptMotorType()
{
    // A reference: the change to four poles below is written into the request itself.
    int& type = m_fan.request.motore;
    const int kind = m_fan.GetValAccessorio(acc::FanMotorKind);
    if (motor_type::HasTwoSpeeds(type)) {
        const bool oneSpeedOnly = kind == val::AtexMotor || kind == val::HeavyDutyMotor;
        if (oneSpeedOnly && m_fan.HasValAccessorio(val::StandardMotor))
            Set(acc::FanMotorKind, val::StandardMotor);
        if (oneSpeedOnly && !m_fan.HasAccessorio(acc::FanMotorClass))
            return false;
        // The kind is the one read at the start, before any change to the standard motor. Economy
        // and classed motors keep their class here.
        if (oneSpeedOnly || kind == val::StandardMotor)
            Set(acc::FanMotorClass, val::MotorIe1);
        Set(acc::FanInverter, val::NoInverter);
    } else if (type == motor_type::EightPoles && !m_fan.IsPlugFan()) {
        if (kind == val::EconomyMotor || (kind == val::ClassedMotor && m_fan.Has(acc::FanMotorClass, val::MotorIe2)))
            return false;
        // A heavy-duty motor is not refused for eight poles but given four.
        if (kind == val::HeavyDutyMotor)
            type = motor_type::FourPoles;
    }
    return true;
}

void FanSelection::RefuseMotor(TextId reason)
{
    m_fan.infoMotore = {};
    Offer().MarkEdited();
    // A regression run gets no warning box, only the message in the section.
    if (!Offer().session.regressionRun)
        ShowWarning(UiText(reason), m_fan.GetSectionName());
    m_fan.RequestUnitRefresh();
    ShowMessage(UiText(reason));
}

void FanSelection::OnInvertiVentilatore()
{
    // With the sections on top of each other the fan is not inverted: the request is taken back
    // and nothing is recalculated.
    if (Offer().layout.onTop) {
        m_fan.request.inv = false;
        return;
    }
    m_fan.UpdateInvertiVentilatore();
    AggiornaAccessoriPosizione();
    m_fan.CalcPerditeCaricoUnita(true);
    m_fan.RequestUnitRefresh();
    NotifyChanged();
}
