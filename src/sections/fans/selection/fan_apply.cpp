#include "sections/fans/selection/fan_selection.h"

#include "core/config.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "core/user.h"
#include "makers/fans/comefri.h"
#include "model/offer/offer.h"
#include "model/ratings/ecodesign.h"
#include "physics/fan.h"
#include "sections/fans/built_in_fans.h"
#include "sections/fans/catalogue/motors.h"
#include "sections/fans/fan_section.h"
#include "sections/fans/selection/motor_choice.h"

#include <algorithm>
#include <cmath>

namespace {

namespace txt {
constexpr TextId UnitTooNarrow{105785};
constexpr TextId FanDoesNotFit{131060};
constexpr TextId NoBaseFrame{131065};
constexpr TextId NoMotor{131070};
constexpr TextId BelowErpTier{131017};
} // namespace txt

constexpr double kMainsFrequency = 50;

bool IsInHouse(const COffer& offer)
{
    return IsInternalUser() || offer.unit.USOINTERNO;
}

/// Two impellers on one shaft: the maker's twin models, and Gebhardt's explosion-proof scroll fans, which are made
/// only as a pair of half-width impellers. The ATEX class is the motor's, as everywhere else.
bool IsBuiltAsTwin(const CVentMandata& fan, const RISVENT& candidate)
{
    if (candidate.modelName.contains("G2L"))
        return true;
    const bool inScroll = fan.tipoVentola == FanKind::Forward || fan.tipoVentola == FanKind::Backward;
    return fan.IsMadeBy(FanMaker::Gebhardt) && inScroll && fan.Has(acc::FanMotorKind, val::AtexMotor);
}

QString WithValue(TextId id, int value)
{
    QString text = UiText(id);
    ReplacePlaceholder("(V1)", text, QString::number(value));
    return text;
}

FanDimensions DimensionsOf(const FanDrawing& drawing)
{
    FanDimensions size;
    size.quotaF = drawing.neck;
    size.q1 = drawing.feet;
    size.lBocca = size.aBocca = drawing.outlet;
    size.lowerShaftReference = drawing.shaftFromTop;
    size.lHorz = drawing.length;
    size.altVent = drawing.height - drawing.feet;
    size.offsetPF = drawing.inletRoom;
    size.posAlberoY = size.altVent - drawing.shaftFromTop;
    size.posAlberoX = size.lHorz - drawing.shaftFromFront;
    size.larghezza = drawing.width;
    size.larghezzaTot = drawing.widthOverShaft;
    return size;
}

void TakeInstallationSizes(CVentMandata& fan)
{
    fan.dimensions.larghezza = WholePart(fan.m_RisVent.installWidth);
    fan.dimensions.lHorz = WholePart(fan.m_RisVent.installLength);
    fan.dimensions.altVent = WholePart(fan.m_RisVent.installHeight);
}

void TakeZiehlDimensions(CVentMandata& fan)
{
    FanDimensions& size = fan.dimensions;
    size.larghezza = WholePart(fan.m_RisVent.installWidth);
    size.lBocca = size.aBocca = WholePart(fan.m_RisVent.installLength);
    if (!fan.LoadDimensioniVentilatore()) {
        if (const auto* row = built_in::FindPlugFan(fan.diametro)) {
            size.lBocca = size.aBocca = row->outlet - GetConfigInt("RIDUZIONEANTIVIBRANTE");
            size.piastra = row->piastra;
            size.extraBocca = row->extraBocca;
        }
        TakeInstallationSizes(fan);
    }
    size.offsetPF = fan.diametro / 2;
    size.pesoVent = fan.m_RisVent.weight;
}

/// The program's list of EBM-Papst fans gives their room, inlet and mounts.
void TakeEbmDimensions(CVentMandata& fan)
{
    FanDimensions& size = fan.dimensions;
    const RISVENT& chosen = fan.m_RisVent;
    TakeInstallationSizes(fan);
    size.lBocca = size.aBocca = WholePart(chosen.auxValue6);
    size.pesoVent = chosen.weight;
    size.interasseForiX = chosen.auxValue11;
    size.interasseForiY = chosen.auxValue8;
    size.posAmmo = WholePart(chosen.auxValue9);
    size.distAmmo = WholePart(chosen.auxValue10);
    size.offsetPF = fan.diametro / 2;
}

/// The service gives a plug fan's room, and the catalogue the inlet that the table lists with it.
void TakeGebhardtPlugFanSizes(CVentMandata& fan)
{
    FanDimensions& size = fan.dimensions;
    const RISVENT& chosen = fan.m_RisVent;
    TakeInstallationSizes(fan);
    size.lBocca = size.aBocca = WholePart(chosen.auxValue6) - GetConfigInt("RIDUZIONEANTIVIBRANTE");
    size.pesoVent = chosen.weight;
    fan.LoadDimensioniVentilatore();
}

void TakeDimensions(CVentMandata& fan, const FanDrawing& drawing)
{
    FanDimensions& size = fan.dimensions;
    size = DimensionsOf(drawing);
    if (fan.IsMadeBy(FanMaker::ZiehlAbegg)) {
        TakeZiehlDimensions(fan);
        return;
    }
    if (fan.IsMadeBy(FanMaker::EbmPapst) && !fan.m_RisVent.fanCode.isEmpty()) {
        TakeEbmDimensions(fan);
        return;
    }
    if (fan.IsMadeBy(FanMaker::EbmPapst))
        TakeInstallationSizes(fan);
    if (fan.IsMadeBy(FanMaker::Gebhardt) && fan.IsPlugFan()) {
        TakeGebhardtPlugFanSizes(fan);
        return;
    }
    if (fan.IsMadeBy(FanMaker::Punker)) {
        // Its dimensions are listed with each motor that it takes.
        fan.LoadDimensioniVentilatore();
        fan.m_RisVent.installLength = size.lHorz;
        return;
    }
    if (fan.IsMadeBy(FanMaker::Gebhardt))
        size.pesoVent = fan.m_RisVent.weight;
    if (!fan.IsPlugFan())
        fan.ApplyBuiltInDimensions(fan.diametro);
    if (fan.IsMadeBy(FanMaker::Ferrari))
        fan.LoadDimensioniVentilatore();
    if (size.pesoVent <= 0)
        size.pesoVent = fan.m_RisVent.weight;
}

/// Comefri's plug fans weigh according to the motor that their frame is built for.
void TakePlugFanWeight(CVentMandata& fan)
{
    const int motorFrame = WholePart(LeadingNumber(fan.infoMotore.frameText));
    fan.dimensions.pesoVent = ComefriPlugFanWeight(fan.m_RisVent.fanCode, motorFrame);
    fan.ApplyBuiltInDimensions(fan.diametro);
}

RISVENT::BandsAndTotal Weighted(const RISVENT::Bands& bands)
{
    RISVENT::BandsAndTotal set{};
    std::ranges::transform(bands, physics::kAWeighting, set.begin(), std::plus());
    // Bands that the maker left at zero add up to a few decibels.
    const double total = physics::AWeightedLevel(bands);
    set.back() = total > 10 ? total : 0;
    return set;
}

/// Fills `set` with the bands in whole decibels, and answers their total.
double RoundInto(RISVENT::BandsAndTotal& set, RISVENT::Bands bands)
{
    for (double& band : bands)
        band = RoundDecimals(band, 0);
    set = {};
    std::ranges::copy(bands, set.begin());
    return std::max(0.0, RoundDecimals(physics::TotalLevel(bands), 0));
}

void TakeSpectra(CVentMandata& fan)
{
    RISVENT& chosen = fan.m_RisVent;
    if (fan.IsMadeBy(FanMaker::ZiehlAbegg)) {
        chosen.floatSetA = Weighted(chosen.outletOctaves);
        chosen.floatSetB = Weighted(chosen.inletOctaves);
        return;
    }
    const bool comefri = fan.IsMadeBy(FanMaker::Comefri);
    const bool blowsIntoDuct = comefri && !fan.IsNotPlugFan();
    const bool freeInlet = comefri && chosen.seriesCode == "S4" && chosen.circuitCode != "PTE";
    chosen.soundPowerOutlet = RoundInto(chosen.floatSetA, blowsIntoDuct ? chosen.octaveBandsB : chosen.outletOctaves);
    chosen.soundPowerInlet = RoundInto(chosen.floatSetB, freeInlet ? chosen.octaveBandsA : chosen.inletOctaves);
}

void ComputeFrequencies(CVentMandata& fan)
{
    const RISVENT& chosen = fan.m_RisVent;
    const DATIMOTORE& motor = fan.infoMotore;
    double frequency = 0;
    if (fan.HasMotor() && fan.IsMadeBy(FanMaker::Gebhardt) && fan.IsPlugFan()) {
        // The service gives the plug fan's frequency on its inverter, and the highest, in this order.
        fan.electrics.operatingFrequency = chosen.maxFrequency;
        fan.electrics.maxFrequency = chosen.operatingFrequency;
        return;
    }
    if (fan.HasMotor() && !motor.code.isEmpty()) {
        const bool fromMaker = fan.IsMadeBy(FanMaker::ZiehlAbegg) && GetConfigInt("ZIEHLSERIE") == 0;
        frequency = fromMaker ? chosen.operatingFrequency
                              : RoundDecimals(SafeDivide(chosen.speed, motor.speed) * kMainsFrequency, 0);
    }
    fan.electrics.operatingFrequency = frequency;
    // Power rises with the cube of the speed, until the motor is fully loaded.
    fan.electrics.maxFrequency = RoundDecimals(frequency * std::cbrt(SafeDivide(motor.kw, chosen.absorbedPower)), 0);
}

} // namespace

void FanSelection::ChooseRow(int index)
{
    if (index < 0 || index >= std::ssize(m_rows))
        return;
    m_fan.selezioneValida = true;
    ApplyRow(index);
    Offer().MarkEdited();
    m_fan.RequestUnitRefresh();
    NotifyChanged();
}

void FanSelection::ApplyRow(int index)
{
    m_fan.request.selPos = index + 1;
    m_fan.SetError(false);
    ShowMessage({});
    OnApplicaVentilatore(m_rows[index]);
    m_fan.Recalculate();
}

void FanSelection::OnApplicaVentilatore(const FanRow& row)
{
    m_fan.m_RisVent = row.fan;
    m_fan.diametro = row.fan.fanSize;
    m_fan.nVentTot = m_fan.IsFanWall() ? WholePart(row.fan.fanCount) : 1;
    m_fan.tipoGemello = IsBuiltAsTwin(m_fan, row.fan) ? CVentMandata::kTwinFan : 0;
    TakeDimensions(m_fan, row.drawing);
    TakeSpectra(m_fan);
    SelezionaMotore();
    const bool hasFrame = MountMotor();
    if (m_bFilling)
        return;
    ApplyChosenFanEcLock();
    // The form's note line keeps its notes; the reasons why the fan cannot be used are the section's error.
    const FanLock lock = CheckFanLock(row);
    if (lock == FanLock::None)
        CheckMotorFound();
    if (lock != FanLock::Refused)
        CheckBaseFrame(hasFrame);
    ShowEcodesignNote(lock == FanLock::Shown);
    UpdateMessage(MessageSource::Both, true);
}

void FanSelection::SelezionaMotore()
{
    m_fan.infoMotore = {};
    m_fan.electrics.motorMaker.clear();
    m_Motori.clear();
    if (Offer().unit.EUROVENT) {
        const int makerId = fans::GetDittaMotoreDescr(m_fan, fans::GetDittaMotore(m_fan));
        m_fan.electrics.motorMaker = fans::MotorMakerName(makerId).value_or(QString());
    }
    if (fans::HasBuiltInMotor(m_fan)) {
        fans::TakeBuiltInMotor(m_fan);
        return;
    }
    const bool choosePoles = Offer().session.regressionRun ||
                             (GetConfigInt("AUTOSELECTMOTORE") > 0 && !Offer().modes.m_bLoading && !m_keepMotorType);
    m_Motori = fans::FindMotors(m_fan, choosePoles);
    TakeMotorOfType();
}

void FanSelection::TakeMotorOfType()
{
    const auto motor = std::ranges::find(m_Motori, m_fan.request.motore, &DATIMOTORE::motorType);
    const bool suits = m_bFilling || fans::CheckPoliMotore(m_fan, m_fan.request.motore, fans::GetDittaMotore(m_fan));
    m_fan.infoMotore = motor != m_Motori.end() && suits ? *motor : DATIMOTORE();
    fans::ComputeElectricPower(m_fan);
}

/// Settles all that depends on the motor. False when no base frame carries the group.
bool FanSelection::MountMotor()
{
    if (m_fan.IsMadeBy(FanMaker::Comefri) && m_fan.IsPlugFan() && m_fan.HasMotor())
        TakePlugFanWeight(m_fan);
    UpdateInverter();
    ComputeFrequencies(m_fan);
    UpdateDrive();
    CheckErpComefri();
    CheckPesoAmmortizzatori();
    const bool hasFrame = m_fan.SelezionaBasamento();
    // The frame sets the height of the shafts, and with it the length of the belts.
    if (!m_bFilling && m_fan.HasMotor() && !m_fan.IsTrasmissioneDiretta() && GetConfigInt("CALCOLATRASMISSIONE") != 0)
        m_fan.SelezionaCinghia(0, 0, {});
    return hasFrame;
}

void FanSelection::UpdateInverter()
{
    m_fan.electrics.inverterTrovato = !m_fan.Has(acc::FanInverter, val::NoInverter) && fans::SelezionaInverter(m_fan);
}

void FanSelection::CheckPesoAmmortizzatori()
{
    if (IsInHouse(Offer()) && m_fan.dimensions.pesoVent > 0 && !IsSelectedFanEC() &&
        m_fan.Has(acc::FanMounts, val::RubberMounts) &&
        m_fan.GetPesoSuAmmortizzatori() > GetConfigValue("PESOMAXAMMGOMMA"))
        Set(acc::FanMounts, val::SpringMounts);
}

/// A fan too wide for a casing of fixed size is refused, with the section's error. The maker's own staff are shown how
/// much wider the unit would have to be, and are refused the fan only where the settings lock it.
FanSelection::FanLock FanSelection::CheckFanLock(const FanRow& row)
{
    if (row.missingWidth <= 0) {
        ClearError(txt::FanDoesNotFit);
        return FanLock::None;
    }
    const bool locked = GetConfigInt("BLOCCAVENTILATORE") != 0;
    if (locked || IsInHouse(Offer())) {
        ShowMessage(WithValue(txt::UnitTooNarrow, row.missingWidth));
        if (locked)
            RefuseFan();
        return FanLock::Shown;
    }
    RefuseFan();
    m_fan.SetMessageId(txt::FanDoesNotFit);
    return FanLock::Refused;
}

void FanSelection::CheckMotorFound()
{
    if (!m_fan.HasMotor() && m_Motori.empty())
        m_fan.SetMessageId(txt::NoMotor);
    else
        ClearError(txt::NoMotor);
}

void FanSelection::CheckBaseFrame(bool hasFrame)
{
    if (hasFrame || m_fan.GetParameter("TIPOSELAMMORTIZZATORE") != 1)
        return;
    RefuseFan();
    m_fan.SetMessageId(txt::NoBaseFrame);
}

void FanSelection::ClearError(TextId error)
{
    if (m_fan.GetMessageId() == error)
        m_fan.SetMessageId({});
}

void FanSelection::RefuseFan()
{
    m_fan.SetError(true);
    m_fan.request.selPos = FanRequest::kNoRow;
}

/// Once every section is calculated: whether the fan, and the unit with it, meet the Ecodesign tier. A fan that meets
/// it clears the note line, unless the line says how much wider the unit must be.
void FanSelection::ShowEcodesignNote(bool keepLockNote)
{
    constexpr int kNextErpTier = 2016;
    COffer& offer = Offer();
    if (!offer.unit.ECODESIGN || !offer.CheckSezioni())
        return;
    const int fanTier = m_fan.m_RisVent.erpYear;
    if (fanTier >= kCurrentErpTier && VerificaEfficienzaVentilatore(offer).grade != ErpTier::None) {
        if (!keepLockNote)
            ShowMessage({});
        return;
    }
    // A fan made for this tier is measured against the next one.
    const QString note = WithValue(txt::BelowErpTier, fanTier == kCurrentErpTier ? kNextErpTier : kCurrentErpTier);
    ShowMessage(m_fan.GetMessage().isEmpty() ? note : m_fan.GetMessage() + "\n\n" + note);
}
