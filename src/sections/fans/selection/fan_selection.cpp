/*
 * Keeps the fan selection in step with the unit: it fills the lists of makers, series, motors and
 * walls, and answers the hints that the rest of the program sends. OnUpdate hands each hint to a
 * handler, and those for the unit and its air may end in RecalculateByItself, which either
 * calculates anew or drops the old result. While an offer loads or a calculation runs, these two
 * do nothing. Texts about the chosen fan go through ChosenRow, which turns the position in the
 * request into an index or -1.
 */
#include "sections/fans/selection/fan_selection.h"

#include "core/config.h"
#include "core/format.h"
#include "core/log.h"
#include "core/maker_flags.h"
#include "core/numbers.h"
#include "core/profile.h"
#include "core/program_state.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/estimate_note.h"
#include "sections/fans/fan_section.h"

#include <QScopedValueRollback>

#include <cmath>

namespace {

namespace txt {
constexpr TextId LightSeries{14082};
constexpr TextId StandardSeries{14080};
constexpr TextId ReinforcedSeries{14081};
constexpr TextId HeavySeries{14090};
constexpr TextId SingleFan{14100};
constexpr TextId DoubleFan{14110};
constexpr TextId NoFanWall{12442};
constexpr TextId WallOfFans{12443};
constexpr TextId OutletVelocity{105792};
constexpr TextId FromUnitCurves{3000935};
/// By motor type.
constexpr TextId MotorTypes[] = {TextId{14055}, TextId{14050}, TextId{14065}, TextId{14071},
                                 TextId{14072}, TextId{14060}, TextId{14070}};
} // namespace txt

constexpr int kLargestFanWall = 20;
/// In Gebhardt's column of COSTRUTTORI: the built-in family is offered in its place.
constexpr int kFerrariFlag = 10;

} // namespace

double VelocityOf(double dynamicPressure)
{
    // Solves p = ρv²/2 for the velocity, with 1.204 kg/m³ as the density of air: 60 Pa gives 9.98
    // m/s. A negative pressure counts as 0, since its root would not be a number.
    return std::sqrt(2 * std::max(0.0, dynamicPressure) / 1.204);
}

FanSelection::FanSelection(CVentMandata& fan) : SectionSelection(fan), m_fan(fan)
{
    // The callback holds this object, so the fan must not call it once the selection is gone. It
    // applies the rules without calculating.
    fan.onMakerImposed = [this] { ApplyMakerRules(); };
}

void FanSelection::OnInitialUpdate()
{
    SectionSelection::OnInitialUpdate();
    InitControls();
    // InitControls must have filled the makers by now. One that is no longer offered gives way to
    // the first in the list; if none is offered, the request keeps what it has.
    if (makers.IndexOf(static_cast<int>(m_fan.request.marca)) < 0 && !makers.IsEmpty())
        m_fan.request.marca = static_cast<FanMaker>(makers[0].id);
    ApplyMakerRules();
}

// Runs at start-up and again whenever the options change, so each list is emptied or replaced
// before it is filled.
void FanSelection::InitControls()
{
    fanTypes = {{0, txt::SingleFan}, {1, txt::DoubleFan}};

    motorTypes.Clear();
    for (const Row& row : CDBMacchine().OpenQuery("SELECT DISTINCT TIPO FROM MOTORI WHERE ATTIVO <> 0 ORDER BY TIPO")) {
        // The type doubles as an index into the seven texts, so only 0 to 6 are listed and other
        // types in the table are passed over.
        if (const int type = row.Int("TIPO"); type >= 0 && type < std::ssize(txt::MotorTypes))
            motorTypes.Add(type, txt::MotorTypes[type]);
    }
    if (motorTypes.IsEmpty())
        ShowMessage("Motor info not found");

    fanWalls.Clear();
    // Offers a single fan and the even counts from 2 to 20. Without the setting the list stays
    // empty.
    if (GetConfigInt("PARETEVENTILATORI") == 1) {
        const QString wording = UiText(txt::WallOfFans);
        fanWalls.Add(1, txt::NoFanWall);
        // A translation without a place for the number would show the same text for each count, so
        // a fixed wording takes over.
        for (int count = 2; count <= kLargestFanWall; count += 2)
            fanWalls.Add(count, Format(wording.contains("%d") ? wording : QString("%d Fans"), count));
    }
    FillMakerCombo();
    FillSerie();
}

void FanSelection::FillMakerCombo()
{
    const auto add = [this](FanMaker maker, const QString& name) { makers.Add(static_cast<int>(maker), name); };
    makers.Clear();
    if (MakerFlag(MakerColumn::Gebhardt) == 1)
        add(FanMaker::Gebhardt, "NICOTRA GEBHARDT");
    if (MakerFlag(MakerColumn::Comefri) == 1)
        add(FanMaker::Comefri, "COMEFRI");
    if (MakerFlag(MakerColumn::Nicotra) == 1)
        add(FanMaker::Nicotra, "NICOTRA");
    if (MakerFlag(MakerColumn::Punker) == 1)
        add(FanMaker::Punker, "PUNKER");
    const int ziehl = MakerFlag(MakerColumn::ZiehlAbegg);
    // The test key offers this maker even where its flag is 0, and the name then says so.
    if (ziehl == 1 || GetProfileInt("Options", "KEYTEST") != 0)
        add(FanMaker::ZiehlAbegg, ziehl == 0 ? "ZIEHL ABEGG (TEST)" : "ZIEHL ABEGG");

    const int ebm = MakerFlag(MakerColumn::EbmPapst);
    const int unitSeries = Offer().unit.SERIEMAC;
    // A flag above 1 reserves the maker for unit series 8 and 9, where it replaces those listed so
    // far and is put into the request at once. In other units such a flag does not offer it.
    const bool onlyEbm = ebm > 1 && (unitSeries == 8 || unitSeries == 9);
    if (onlyEbm) {
        makers.Clear();
        m_fan.request.marca = FanMaker::EbmPapst;
    }
    if (ebm == 1 || onlyEbm)
        add(FanMaker::EbmPapst, "EBMPAPST");
    if (MakerFlag(MakerColumn::Gebhardt) == kFerrariFlag)
        add(FanMaker::Ferrari, "FERRARI");
}

// A guided unit's available pressure is worked out where its size is chosen, not each time this list is filled.
void FanSelection::FillSerie()
{
    using namespace fan_series;
    if (m_fan.IsMadeBy(FanMaker::ZiehlAbegg)) {
        series = {{ZiehlEr, "ER standard"}, {ZiehlEcBlue, "EC BLUE brushless"}};
        // Only this maker's code is checked against the list; for the others the request is left
        // alone.
        if (series.IndexOf(m_fan.request.serie) < 0)
            m_fan.request.serie = ZiehlEr;
    } else {
        series = {{Light, txt::LightSeries},
                  {Standard, txt::StandardSeries},
                  {Reinforced, txt::ReinforcedSeries},
                  {Heavy, txt::HeavySeries}};
    }
}

void FanSelection::OnUpdate(const HintMessage& message)
{
    // Cases that break go on to NotifyChanged below; those that return leave without it. A hint
    // with no case of its own goes to the base class.
    switch (message.hint) {
    case Hint::UnitLoaded: OnUnitLoaded(); break;
    case Hint::Recalculated: OnUnitRecalculated(); break;
    case Hint::RecalculateFans:
    case Hint::AirDataChanged: OnAirDataChanged(message); break;
    case Hint::RecalculateAll: TakeRegressionDefaults(); break;
    case Hint::OptionsChanged: InitControls(); break;
    // The selection has applied every value as it was set; applying them again would only undo its locks.
    case Hint::BeforeRecalculation:
    case Hint::StoreInputs: return;
    case Hint::ReloadAccessories:
        ReloadAccessories();
        RestoreLocks();
        break;
    default: SectionSelection::OnUpdate(message); return;
    }
    NotifyChanged();
}

void FanSelection::OnUnitLoaded()
{
    // Makes the next OnUnitRecalculated calculate, even if nothing has been calculated yet or
    // automatic recalculation is switched off.
    m_bRefreshing = true;
    FillSerie();
    RestoreLocks();
}

void FanSelection::RestoreLocks()
{
    // Locking an accessory resets it, but what the user had chosen must stand.
    const std::vector<AccessoryRow> chosen = Accessories().Rows();
    ApplyMakerLocks();
    ApplyEcLocks();
    ApplyCalculationLocks();
    AggiornaAccessorio280();
    LockOutletParts();
    // The locks hold by now, so the values are put back with Store. The rows were copied before
    // the first lock and therefore still hold the user's choices.
    for (const AccessoryRow& row : chosen)
        Accessories().Store(row.id, row.info.value);
}

void FanSelection::OnUnitRecalculated()
{
    if (Offer().modes.m_bLoading || m_calculating)
        return;
    // The accessories that depend on position are updated even when recalculation is disabled.
    AggiornaAccessoriPosizione();
    if (!g_bRecalcEnabled)
        return;
    m_fan.UpdateInvertiVentilatore();
    // A fan that was neither just loaded nor ever calculated is not calculated unasked.
    if (m_bRefreshing || m_bCalculated)
        RecalculateByItself(true);
}

void FanSelection::OnAirDataChanged(const HintMessage& message)
{
    const COffer& offer = Offer();
    if (offer.modes.m_bLoading || m_calculating)
        return;
    WriteLog("OWNMSG_WINDOWS_RESETVENTILATORE sectionNo %d - INIZIO", m_fan.GetPosition());
    AggiornaAccessoriPosizione();
    if (offer.layout.onTop)
        m_fan.request.inv = false;
    // The new air data is taken over before the line is checked, so it is current even when no
    // calculation follows.
    m_fan.UpdateAirData();

    const CVentHint* air = message.As<CVentHint>();
    // In a unit with a return section, a change on the return line leaves the supply fan's result
    // alone, and the other way round. Without such a section the fan answers to either line.
    const bool otherLine = message.hint == Hint::AirDataChanged && air && offer.unit.PosRipresa != kNoSection &&
                           (air->line == AirLine::Return) != m_fan.duty.ripresa;
    if (otherLine)
        return;
    m_fan.UpdateInvertiVentilatore();
    // The unit is verified as well, unless the hint says that the pressure did not change.
    if (g_bRecalcEnabled)
        RecalculateByItself(!air || air->pressure);
}

void FanSelection::RecalculateByItself(bool verifyUnit)
{
    // With automatic recalculation off, a result that no longer fits is removed, not left
    // standing: the choice and the list go together, so that no row number points into an empty
    // list. A unit just loaded is calculated all the same.
    if (m_bCalculated && !m_bRefreshing && GetConfigInt("AUTORECALFAN") == 0) {
        m_fan.duty.perditeInterne = 0;
        m_fan.request.selPos = FanRequest::kNoRow;
        ClearCandidati();
        return;
    }
    // Without a chosen fan there is no choice of poles to respect.
    const QScopedValueRollback keep(m_keepMotorType, m_fan.request.selPos != FanRequest::kNoRow);
    Calculate(verifyUnit);
}

void FanSelection::TakeRegressionDefaults()
{
    const COffer& offer = Offer();
    // Outside a regression run these values would overwrite the user's own.
    if (!offer.session.regressionRun || m_fan.IsPlugFan() || !m_fan.IsMadeBy(FanMaker::Comefri))
        return;
    m_fan.duty.perditeInterne = 0;
    m_fan.request.staUtile = 350;
    // Machine 20 still gets a forward fan, machine 21 a backward one.
    Set(acc::FanType, offer.unit.IDMacchina > 20 ? val::BackwardFan : val::ForwardFan);
    if (offer.GetPortata(m_fan.GetPosition()) > 50000)
        m_fan.request.serie = fan_series::Heavy;
}

void FanSelection::ShowMessage(const QString& text)
{
    m_fan.SetMessage(text);
    // While fans are being tried the text is stored but not shown, or the message would change
    // with each candidate.
    if (!m_bFilling)
        UpdateMessage(MessageSource::Text, true);
}

int FanSelection::ChosenRow() const
{
    const int row = m_fan.request.selPos;
    // The request counts rows from 1: with five rows, 5 gives index 4, while 0 and 6 give -1.
    // Callers must test for -1 before they index m_rows.
    return row >= 1 && row <= std::ssize(m_rows) ? row - 1 : -1;
}

bool FanSelection::IsSelectedFanEC() const
{
    return m_fan.IsECFan(true);
}

bool FanSelection::CanChooseSeries() const
{
    // Among plug fans only this maker's come in more than one series to choose from.
    return m_fan.IsMadeBy(FanMaker::ZiehlAbegg) || !m_fan.WantsPlugFan();
}

bool FanSelection::CanChooseMotorType() const
{
    return !MakesOnlyPlugFans() && !m_fan.WantsPlugFan();
}

bool FanSelection::CanEditMargin() const
{
    // For makers of plug fans only, a setting of 0 or more is a proposal that can be edited.
    return !MakesOnlyPlugFans() || MakerMargin() >= 0;
}

bool FanSelection::CanEditPercentage() const
{
    // The setting must be 0 for the field to be open, and a fan with a table of its own keeps it
    // closed.
    return GetConfigInt("ABILITAEDITPERCVENT") == 0 && m_fan.limits.ventTabella.empty();
}

QString FanSelection::MotorText() const
{
    if (ChosenRow() < 0 || !m_fan.HasMotor())
        return {};
    const DATIMOTORE& motor = m_fan.infoMotore;
    const RISVENT& chosen = m_fan.m_RisVent;
    // A built-in motor has no article, so it is described by the fan's own electrical data, as in
    // "3.00 kW name 400/3/50". Other motors show maker, power and code, trimmed in case the maker
    // is blank.
    QString text =
        motor.motorId == DATIMOTORE::kBuiltIn
            ? Format("%.2f kW %s %.0f/%.0f/50", motor.kw, chosen.description, chosen.nominalVoltage, chosen.phases)
            : Format("%s %.2f kW %s", m_fan.electrics.motorMaker, motor.kw, motor.code).trimmed();
    // With belts it is the pulleys that set the speed.
    if (m_fan.electrics.operatingFrequency > 0 && m_fan.IsTrasmissioneDiretta())
        text += Format(" - Fop: %.0f Hz", m_fan.electrics.operatingFrequency);
    return text;
}

QString FanSelection::InfoText() const
{
    if (ChosenRow() < 0)
        return {};
    const RISVENT& chosen = m_fan.m_RisVent;
    QString text = UiText(txt::OutletVelocity) + Format("  %.2f m/s", VelocityOf(chosen.dynamicPressure));
    // The year is 0 when the fan does not comply, and it is shown only for units under ecodesign.
    if (Offer().unit.ECODESIGN)
        text += chosen.erpYear > 0 ? Format(" - ERP %d", chosen.erpYear) : QString(" - NO ERP");
    return text;
}

QString FanSelection::AtexText() const
{
    // Only the plug fans of these two makers come certified as a whole, each with its own marking. It is the fan
    // chosen that is marked, whatever kind is asked for until the next calculation.
    if (!m_fan.Has(acc::FanMotorKind, val::AtexMotor) || !m_fan.IsPlugFan())
        return {};
    if (m_fan.IsMadeBy(FanMaker::Gebhardt))
        return "Ex II 2G II B T4";
    return m_fan.IsMadeBy(FanMaker::ZiehlAbegg) ? "Ex II 2G c II B T4" : "";
}

TextId FanSelection::SourceNote() const
{
    // Tells the user where the figures come from: the unit's own curves or the usual estimate.
    return m_fromCoefficients ? txt::FromUnitCurves : kEstimateNote;
}
