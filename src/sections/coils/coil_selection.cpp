/*
 * Keeps a finned coil's form, its section and the unit in step. Zero in `Ranghi` stands for a coil
 * without a result: a change of input, size, separator or role can write it there, and
 * PublishChange passes a change on to the unit and the sections behind. Hints arrive through
 * OnUpdate, changes of the air through OnUpstreamAirChanged; both may refresh the inlet air and
 * calculate again. After a calculation, MostraRisultati sets a status first and appends further
 * texts to it, because SetStatus clears the text. Choices of construction pass through the maker's
 * rules before they are stored in the section.
 */
#include "sections/coils/coil_selection.h"

#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "core/units.h"
#include "core/user.h"
#include "model/catalogue/series.h"
#include "model/offer/air_treatment.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "model/pricing/multipliers.h"
#include "model/pricing/offer_currency.h"
#include "sections/coils/builtin_coil.h"
#include "sections/coils/held_coil_messages.h"
#include "sections/coils/tps_coil.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

constexpr TextId kReheater{10235};
constexpr TextId kOutletTooHot{30120};
constexpr TextId kInletOutOfRange{90153};
constexpr TextId kOutletTooWarmForCasing{30121};
constexpr TextId kSeparatorAdvised{102750};
constexpr TextId kSeparatorNeeded{102755};
constexpr TextId kCheckFrameMaterial{131380};
constexpr TextId kTooHotForTheTubes{47490};
constexpr TextId kCoilTooLarge{700130};
constexpr TextId kFaceVelocityHigh{700140};
// Added to the code that a maker's library returns: code 7 shows text 1000007.
constexpr int kFirstMakerWarning = 1000000;
constexpr TextId kAboveMakersLimit{30316};
constexpr TextId kMissedTarget{92335};

constexpr int kGalvanised = 1;
constexpr int kHeatProofInsulation = 2;

QString TextWith(TextId id, const QString& value)
{
    QString text = UiText(id);
    ReplacePlaceholder("(V1)", text, value);
    return text;
}

} // namespace

void CoilSelection::OnInitialUpdate()
{
    SectionSelection::OnInitialUpdate();
    // Settles whether the coil is a re-heater before the lists and the verification are set up.
    m_coil.CheckPostRiscaldamento();
    separators = ListOfSeparators();
    ImpostaListe();
    verification.OnInitialUpdate();
}

void CoilSelection::OnUpdate(const HintMessage& message)
{
    switch (message.hint) {
    case Hint::DimensionsChanged: OnDimensionsChanged(); break;
    // The reference against which OnDimensionsChanged sees that `DIMFT` has been switched since.
    case Hint::Recalculated: m_wasOverall = m_coil.DIMFT; break;
    // A move or a deletion may put a cooler or a humidifier before or after a heater, or take one away.
    case Hint::SectionMoved:
    case Hint::SectionDeleted: FollowRole(); break;
    // A coil that already has a result, a run-around coil, or the placing of some other section
    // goes to FollowRole instead, which leaves the air alone unless the role has flipped.
    case Hint::SectionPlaced:
        // A new coil starts from the air that reaches it, not from the outdoor air that it was made with: behind a
        // heat recovery, a mixing box or a calculated section, whose outlet it takes.
        if (const auto* placed = message.As<SectionHint>(); placed && placed->section == &m_coil &&
                                                            TakesAirOfSectionsBefore() && !m_coil.IsInitialized() &&
                                                            !m_coil.Is(SectionType::RunAroundCoil))
            RefreshInletConditions();
        else
            FollowRole();
        break;
    default: break;
    }
    // Comes after the switch, so that the verification sees the coil with its new role, air and
    // rows.
    verification.OnUpdate(message);
    SectionSelection::OnUpdate(message);
}

bool CoilSelection::TakesAirOfSectionsBefore() const
{
    CBaseSect* before = m_coil.Prev();
    // The first section of a line has no section before it, hence the test for null.
    return Offer().unit.CALCOLOREC || IsBehindMixingBox(m_coil) || (before && before->IsInitialized());
}

void CoilSelection::OnShown()
{
    m_coil.CheckPostRiscaldamento();
    verification.RefreshTabs();
    NotifyChanged();
}

void CoilSelection::ImpostaListeGeometria()
{
    construction.Replace(CoilConstruction::Of(m_coil.COSTRUTTORE, m_coil.TipoBatt));
}

void CoilSelection::OnInputChanged()
{
    // Without a result there is no price to reset and nothing to tell the unit. A coil marked -1
    // by MostraRisultati does pass, and becomes an ordinary uncalculated one.
    if (m_coil.Ranghi == 0)
        return;
    m_coil.Ranghi = 0;
    Offer().ResetPrice();
    PublishChange();
}

// Leaves `Ranghi` and the price alone, since the new target is read from the present result and
// asks for the same coil.
void CoilSelection::ChangeTargetKind(int kind)
{
    if (kind == m_coil.TipoPotenza)
        return;
    m_coil.TipoPotenza = kind;
    if (!m_coil.IsInitialized()) {
        m_coil.target = 0; // a number of the other kind would mean nothing
        NotifyChanged();
        return;
    }
    switch (m_coil.TargetKind()) {
    case coil_target::Kcal: m_coil.target = m_coil.Potenza; break;
    // `Potenza` is in kcal/h: about 8600 becomes a target of about 10 kW.
    case coil_target::Kilowatt: m_coil.target = m_coil.Potenza / kKcalPerKw; break;
    case coil_target::OutletTemperature: m_coil.target = m_coil.Tgout; break;
    default: m_coil.target = m_coil.Ranghi; break;
    }
    NotifyChanged();
}

void CoilSelection::OnGeometryChanged()
{
    // The lists must be those of the new geometry before the rules look for a tube, fin or pitch
    // in them.
    ImpostaListeGeometria();
    OnConstructionChanged();
}

void CoilSelection::OnConstructionChanged()
{
    // The rules may move a selection, so they run before the lists are stored; the other way
    // round, the section would keep the choice that the rules replaced.
    ApplyConstructionRules();
    construction.StoreInto(m_coil);
    OnInputChanged();
}

void CoilSelection::OnSeparatorChanged()
{
    m_coil.SetSeparator(m_coil.Separatore);
    Offer().ResetPrice();
    // A built-in separator is part of the coil that was calculated, so putting one in or taking it
    // out drops the result. An exchange between two that are not built in keeps it.
    if (IsBuiltInSeparator(m_coil.Separatore) || IsBuiltInSeparator(m_calculatedSeparator))
        m_coil.Ranghi = 0;
    // ControllaSeparatore sets a status only where it finds something to say, so advice about the
    // former separator has to be cleared first.
    ResetStatus();
    if (m_coil.IsInitialized())
        ControllaSeparatore();
    PublishChange();
}

void CoilSelection::OnPredispChanged()
{
    Offer().ResetPrice();
    PublishChange();
}

void CoilSelection::OnOverallSizeChanged()
{
    // Records the user's own switch before calculating, so that OnDimensionsChanged does not take
    // it for a change made elsewhere and drop the new coil.
    m_wasOverall = m_coil.DIMFT;
    Offer().ResetPrice();
    OnCalcola();
}

void CoilSelection::OnDimensionsChanged()
{
    const COffer& offer = Offer();
    // Two reasons to drop the coil: `DIMFT` differs from its value at the last recalculation, or a
    // coil chosen by its overall size no longer matches the unit's coil width and height. `Ranghi`
    // is written directly here, so neither the price reset nor the refresh of OnInputChanged
    // follows.
    if (bool(m_coil.DIMFT) != m_wasOverall || (OffersOverallSize() && m_coil.DIMFT && HasOtherFace()))
        m_coil.Ranghi = 0;
    if (OffersOverallSize() && !m_coil.CanSetOverallDimensions())
        m_coil.DIMFT = 0;
    // A TPS coil is chosen for one hand, so a change of hand calls for another coil.
    if (m_coil.COSTRUTTORE == coil_maker::Tps && m_coil.coilHand != CoilHandOf(m_coil))
        m_coil.Ranghi = 0;
    EnableOverallSize(!offer.unit.MISUREFISSATE);
    if (offer.unit.MISUREFISSATE && m_coil.DIMFT && offer.unit.DIMNOSTD > 0)
        m_coil.Ranghi = 0;
}

void CoilSelection::EnableOverallSize(bool unitAllows)
{
    // The setting can override the unit's refusal, but not the coil's own.
    m_overallEnabled = m_coil.CanSetOverallDimensions() && (unitAllows || GetConfigInt("SHOWOVERALLCOILFLAG") == 1);
}

void CoilSelection::FollowAirFlow()
{
    COffer& offer = Offer();
    // Moves the flow only if it equals that of the return side or of the whole unit and differs
    // from the flow at the coil's present position. With 8000 on the return side and 10000 at the
    // new position, 8000 becomes 10000, while a flow of 7500 typed by the user stays.
    for (const int side : {kReturnSide, kWholeUnit}) {
        const int flow = offer.GetPortata(m_coil.GetPosition());
        if (m_coil.PORT != offer.GetPortata(side) || m_coil.PORT == flow)
            continue;
        m_coil.PORT = flow;
        if (offer.unit.OTTIMIZZAHRIPRESA)
            offer.OttimizzaHRipresa();
        m_coil.Ranghi = 0;
    }
}

bool CoilSelection::OffersSeparator() const
{
    return m_coil.IsCooling() && m_coil.GetParameter("HIDESEPARATOREBATT") != 1;
}

bool CoilSelection::OffersPredisp() const
{
    return m_coil.GetParameter("HIDESOLOPREDISP") != 1;
}

bool CoilSelection::OffersOverallSize() const
{
    return m_coil.MayFixOverallSize();
}

double CoilSelection::AirFlow() const
{
    // The section holds its flow in m³/h whatever unit the form shows; SetAirFlow converts back.
    // If a conversion fails, the value of an empty ConvertedValue is used.
    return ConvertiUnita(kCubicMetresPerHour, Offer().unit.UMPORTATA, m_coil.PORT).value_or(ConvertedValue{}).value;
}

void CoilSelection::SetAirFlow(double flow)
{
    m_coil.PORT = ConvertiUnita(Offer().unit.UMPORTATA, kCubicMetresPerHour, flow).value_or(ConvertedValue{}).value;
}

QString CoilSelection::AirFlowUnit() const
{
    const UnitOfMeasure* unit = FindUnitOfMeasure(Offer().unit.UMPORTATA);
    return unit ? unit->label : QString();
}

QString CoilSelection::PriceText() const
{
    return m_coil.IsInitialized() && m_coil.HasMakersPrice() ? PriceTextOf(m_coil.coilPrice) : QString();
}

QString CoilSelection::PriceTextOf(double price) const
{
    // Prices need internal use and the user's option as well as a positive figure; otherwise the
    // text is empty, not zero.
    if (price <= 0 || !CBatteriaSect::IsUsoInterno() || !IsOptionEnabled(UserOption::Prices))
        return {};
    // The list multiplier is applied first, and the product is then converted to the offer's
    // currency.
    const double amount = pricing::GetMoltiplicatore(Offer(), pricing::Multiplier::List) * price;
    const QString symbol = GetValuta(Offer()).symbol;
    return FormatCurrency(ToOfferCurrency(Offer(), Money::FromDouble(amount))) + " " +
           (symbol.isEmpty() ? "€" : symbol);
}

QString CoilSelection::Title() const
{
    return UiText(m_coil.reheater && m_coil.Is(SectionType::HotWaterCoil) ? kReheater : m_coil.TypeInfo().IDDESCR);
}

void CoilSelection::MostraRisultati()
{
    constexpr double kLargestSize = 99999;
    if (m_coil.COILLENTOT > kLargestSize || m_coil.ALTFUORITUTTO > kLargestSize) {
        // Not 0, which OnInputChanged ignores: with -1, the next change of input still resets the
        // price and refreshes the unit.
        m_coil.Ranghi = -1;
        SetStatus(kCoilTooLarge);
        return;
    }
    if (!m_coil.IsInitialized())
        return;
    // A value of 1 in the setting silences the face velocity warning. ControllaSeparatore runs
    // next and may replace this status with its own.
    if (GetConfigInt("AVVISOBATTERIA") != 1 && m_coil.Velgas > Offer().unit.MAXVELAIR)
        SetStatus(kFaceVelocityHigh);
    else
        ResetStatus();
    ControllaSeparatore();
    // Has to stay after the last status, since SetStatus would wipe the appended text.
    if (const std::optional<double> asked = m_coil.MissedOutletTarget()) {
        const QString missed = UiText(kMissedTarget)
                                   .replace("(V1)", FormatNumber(m_coil.Tgout, 1))
                                   .replace("(V2)", FormatNumber(*asked, 1));
        m_coil.SetMessage((MessageText() + "\n\n" + missed).trimmed());
        UpdateMessage(MessageSource::Text, true);
    }
}

void CoilSelection::ControllaSeparatore()
{
    constexpr double kUsualLimit = 2.5; // m/s
    constexpr double kDryCoil = 0.98;
    const double velocity = m_coil.FaceVelocity();
    // A negative setting means that none is given, and 2.5 m/s applies.
    const double advisedFrom = GetConfigValue("WARNING_VELSEPARATORE");
    // Above 1000 the limit is in mm/s, and there is no advice below it. A negative one only warns.
    const double limit = m_coil.GetParameter("MAXVELSEPARATORE");
    // Brings both notations to m/s: 2800 and 2.8 each give 2.8, and so does -2.8, whose sign is
    // tested separately below.
    const double neededFrom = std::abs(limit) > 1000 ? std::abs(limit) / 1000 : std::abs(limit);
    const CBaseSect* next = m_coil.Next();
    // A humidifier or a separator directly after the coil makes one in the coil unnecessary.
    const bool caughtLater = next && (COffer::IsUmidificatore(next) || next->Is(SectionType::Separator));

    if (m_coil.Separatore == 0 && m_coil.IsCooling() && m_coil.RappST < kDryCoil && !caughtLater &&
        velocity > (advisedFrom < 0 ? kUsualLimit : advisedFrom)) {
        // With advice from 2.5 m/s and a limit of 2.8, air at 2.6 gives the advice and air at 3.0
        // the stronger message. With the limit written as 2800, air at 2.6 clears the status
        // instead.
        SetStatus(velocity > neededFrom ? kSeparatorNeeded : limit > 1000 ? TextId{} : kSeparatorAdvised);
        // Only a positive limit drops the coil; with -2.8, air at 3.0 gets the message and the
        // result stays.
        if (velocity > neededFrom && limit > 0)
            m_coil.Ranghi = 0;
    }

    // The warning about the capacity limit takes precedence over a numbered one. It is added to
    // the message in place, so callers set or reset the status beforehand.
    if ((m_coil.COSTRUTTORE == coil_maker::Dbm && m_warningCode != 0) || m_makersWarning) {
        const QString warning =
            UiText(m_makersWarning ? kAboveMakersLimit : TextId{kFirstMakerWarning + m_warningCode});
        m_coil.SetMessage((MessageText() + "\n\n" + warning).trimmed());
        UpdateMessage(MessageSource::Text, true);
    }
}

void CoilSelection::FollowRole()
{
    // Read before CheckPostRiscaldamento, which updates the flag: the comparison of the two tells
    // whether the role has flipped.
    const bool wasReheater = m_coil.reheater;
    m_coil.CheckPostRiscaldamento();
    if (m_coil.reheater == wasReheater || !m_coil.IsHeating() || !Offer().unit.CALCOLATRATTAMENTI ||
        Offer().modes.m_bLoading)
        return;
    // The target was the role's: the unit gives the other one.
    const std::optional<double> summerReheat = SummerReheat();
    // The summer re-heat had to be read above, before the target and the inlet air change. An
    // uncalculated coil takes the new air and is not calculated.
    m_coil.target = 0;
    RefreshInletConditions();
    if (!m_coil.IsInitialized()) {
        NotifyChanged();
        return;
    }
    // A re-heater that becomes the winter heater loses the summer re-heat asked of it, for which its rows and price
    // were chosen: the user is told, and calculates it again.
    if (wasReheater) {
        TellSummerReheatGone(summerReheat);
        // The user's calculation was for the role just lost, so it must not count in a later
        // change.
        m_userCalculatedRole.reset();
        m_coil.VERIFICA = m_coil.STAMPAVERIFICA = 0;
        OnInputChanged();
    } else {
        RecalculateInItsRole();
    }
    NotifyChanged();
}

std::optional<double> CoilSelection::SummerReheat()
{
    if (!m_coil.IsInitialized())
        return std::nullopt;
    // A re-heater sized for the winter gives its summer re-heat in its check.
    if (!Offer().unit.CALCOLOPOST)
        return m_coil.Potenza / kKcalPerKw;
    // Where the unit calculates the re-heater for winter, `Potenza` is the winter duty and the
    // summer figure exists only once the check has been made.
    return m_coil.VERIFICA ? std::optional(m_coil.POTENZAVER / kKcalPerKw) : std::nullopt;
}

void CoilSelection::TellSummerReheatGone(std::optional<double> summerReheat)
{
    constexpr TextId kSummerReheatGone{913030};
    constexpr TextId kNoLongerReheater{913032};
    const QString name = m_coil.GetSectionName();
    if (summerReheat)
        ShowWarning(
            Format(UiText(kSummerReheatGone), name, InterfaceLanguage().Locale().toString(*summerReheat, 'f', 2)));
    else
        ShowWarning(Format(UiText(kNoLongerReheater), name));
}

void CoilSelection::OnUpstreamAirChanged()
{
    // A ducted unit's coils treat the room air of its wizard, which a cooler before a heater passes on in winter.
    const UnitRow& unit = Offer().unit;
    // While an offer is loading, the coil keeps its stored air and result.
    if (!unit.CALCOLATRATTAMENTI || Offer().modes.m_bLoading || unit.SERIEMAC == catalogue::kDuctedSeries)
        return;
    RefreshInletConditions();
    if (m_coil.IsInitialized())
        RecalculateInItsRole();
    NotifyChanged();
}

void CoilSelection::RecalculateInItsRole()
{
    // A heater that the user calculated for the winter and that the unit has made its re-heater is chosen again for
    // the summer, and the user is told which duty it gave up. The program's own builds only place the coils it chooses.
    const bool wasUsersHeater = m_userCalculatedRole == false;
    // Has to be read before OnCalcola, which replaces `Potenza` with the summer duty. The
    // comparison above is true only for a stored false: an empty optional, a coil that the user
    // did not calculate, does not equal it.
    const double winterDuty = m_coil.Potenza / kKcalPerKw;
    OnCalcola();
    if (wasUsersHeater && m_coil.reheater) {
        // Forgets the role so that the message appears once for each calculation by the user.
        m_userCalculatedRole.reset();
        TellWinterDutyGone(winterDuty);
    }
}

void CoilSelection::TellWinterDutyGone(double winterDuty)
{
    constexpr TextId kNowReheater{913034};
    constexpr TextId kNowReheaterUncalculated{913036};
    const QLocale locale = InterfaceLanguage().Locale();
    const QString name = m_coil.GetSectionName();
    const QString winter = locale.toString(winterDuty, 'f', 2);
    // The new calculation may have found no coil, and then there is no summer duty to quote.
    if (m_coil.IsInitialized())
        ShowWarning(Format(UiText(kNowReheater), name, winter, locale.toString(m_coil.Potenza / kKcalPerKw, 'f', 2)));
    else
        ShowWarning(Format(UiText(kNowReheaterUncalculated), name, winter));
}

void CoilSelection::OnInletFromUnit()
{
    if (Offer().unit.IDMacchina <= 0 || !Offer().unit.CALCOLATRATTAMENTI)
        return;
    RefreshInletConditions();
    // Calls OnCalcola directly, without the message about a lost winter duty: the user asked for
    // this air.
    if (m_coil.IsInitialized())
        OnCalcola();
    NotifyChanged();
}

void CoilSelection::RefreshInletConditions()
{
    const UnitRow& unit = Offer().unit;
    if (!unit.CALCOLATRATTAMENTI)
        return;
    // Also brings the `reheater` flag up to date, which the next lines rely on.
    const CBaseSect* previous = m_coil.CheckPostRiscaldamento();
    if (m_coil.IsHeating()) {
        // A heater works in winter, except a re-heater in a unit without `CALCOLOPOST`. The flag
        // is set first because the call below derives its season from it.
        m_coil.TRATINVERNO = !m_coil.reheater || unit.CALCOLOPOST;
        m_coil.SetInletAirConditions(!m_coil.TRATINVERNO, false);
        return;
    }
    m_coil.SetInletAirConditions(true, false);
    // Behind a multizone section a coil that does not heat gets the first setting alone, and its
    // `TRATINVERNO` stays as it was.
    if (!previous || !previous->Is(SectionType::Multizone)) {
        m_coil.SetInletAirConditions(false, true);
        m_coil.TRATINVERNO = 0;
    }
}

bool CoilSelection::RefuseInletTemperature()
{
    m_coil.SetError(true);
    return Refuse(TextWith(kInletOutOfRange, Format("%.0f/+%.0f °C", m_coil.TypeInfo().TMIN, m_coil.TypeInfo().TMAX)));
}

bool CoilSelection::RefuseHotOutlet() const
{
    return Refuse(TextWith(kOutletTooHot, Format("%.0f", GetConfigValue("MAXTEMPOUT"))));
}

bool CoilSelection::IsInletWithinLimits() const
{
    // Both limits are themselves allowed.
    return m_coil.Tgin >= m_coil.TypeInfo().TMIN && m_coil.Tgin <= m_coil.TypeInfo().TMAX;
}

bool CoilSelection::IsBareTemplate() const
{
    const OfferModes& session = Offer().session;
    // A model of the standard series is read as it was stored. A template of one's own is rated, once it has an air
    // flow: a template need not have a size.
    const bool unrated = session.ReadsModelTemplate() || (session.EditsOwnTemplate() && m_coil.PORT <= 0);
    // Regression runs rate templates too.
    return unrated && !session.regressionRun;
}

bool CoilSelection::HasOtherFace() const
{
    return m_coil.BASE != Offer().build.coilWidth || m_coil.ALT != Offer().build.coilHeight;
}

bool CoilSelection::RefuseWarmOutlet()
{
    const double limit = GetConfigValue("MAXTEMPWARNING");
    // Covers the band between the two settings: with 50 and 70, an outlet at 60 is dropped, while
    // 70 and above is left to the MAXTEMPOUT limit. A warning limit of zero or less turns the
    // check off. Heat-proof insulation exempts the coil only downstream of the fan.
    if (limit <= 0 || m_coil.Tgout <= limit || m_coil.Tgout >= GetConfigValue("MAXTEMPOUT") ||
        (Offer().build.insulationKind == kHeatProofInsulation && m_coil.IsDownstreamOfFan()))
        return false;
    m_coil.Ranghi = 0;
    Refuse(UiText(kOutletTooWarmForCasing));
    // True means that the coil was dropped, unlike the other refusals, which pass on the false of
    // Refuse.
    return true;
}

void CoilSelection::SetStatus(TextId message)
{
    m_coil.SetMessageId(message);
    // Removes text appended to the former status, which would otherwise outlive it.
    m_coil.SetMessage({});
    UpdateMessage(MessageSource::TextId, true);
}

void CoilSelection::ResetStatus()
{
    // The neutral status is empty only for a galvanised frame; any other keeps its reminder to
    // check the material.
    SetStatus(Offer().unit.Viteria == kGalvanised ? TextId{} : kCheckFrameMaterial);
}

// The constant false lets a check report and fail in one return statement.
bool CoilSelection::Refuse(const QString& message) const
{
    ShowOrHold(m_coil, message);
    return false;
}

void CoilSelection::PublishChange()
{
    m_coil.RequestUnitRefresh();
    {
        // The coils and humidifiers after it treat the air that it gives, whichever was calculated first, and no fan
        // heats the air they take: the fans choose once all have changed.
        const CZELDoc::AirChangesTogether fansOnce(Offer().Document());
        // Must run while `fansOnce` lives, as must the handing on of the air: its end at the
        // closing brace lets the fans choose, before the form is notified.
        Offer().UpdateVentViews(m_coil.GetPosition());
        HandOnOutletAir(m_coil);
    }
    NotifyChanged();
}

void CoilSelection::ShowConstruction()
{
    ImpostaListeGeometria();
    construction.SelectFrom(m_coil);
    // Stores the selection back, so that the section holds what the new lists show even where they
    // lack its former value.
    construction.StoreInto(m_coil);
}

void CoilSelection::SetTube(int place)
{
    m_coil.TipoTubo = place;
    ShowConstruction();
}

/// HIDRIA's tubes hold hotter fluid the thicker their wall, up to 160 °C.
bool CoilSelection::CheckHidriaTube()
{
    struct Step {
        double upTo;        ///< °C, from the step before
        double thinnerThan; ///< mm: a tube this thin must go
        double bound;       ///< mm: for the first tube thicker than this
    };
    // Fluid up to and including 100 °C leaves the tube as chosen.
    constexpr double kFirstCorrected = 100; // °C
    constexpr double kHottest = 160;
    constexpr Step kOfSmallTubes[] = {{110, 0.4, 0.35}, {kHottest, 0.7, 0.4}};
    // At 115 °C the second step applies: a 0.6 mm wall is below 0.75, so the first tube thicker
    // than 0.6 is taken. The bound is lower than the threshold, so the replacement is sought among
    // the next thicker walls.
    constexpr Step kOfLargeTubes[] = {{110, 0.6, 0.4}, {120, 0.75, 0.6}, {kHottest, 1.0, 0.75}};
    const double wall = CoilMaterial::FromId(construction.tubes.GetSelectedID()).Thickness();
    double from = kFirstCorrected;
    for (const Step& step : m_coil.TipoBatt == coil_geometry::P3012 ? std::span<const Step>(kOfSmallTubes)
                                                                    : std::span<const Step>(kOfLargeTubes)) {
        // The steps join without gaps, each open below and closed above: 110 °C belongs to the
        // first and 110.5 to the second.
        if (m_coil.Tlin > from && m_coil.Tlin <= step.upTo) {
            if (wall < step.thinnerThan)
                SetTube(FirstTubeThickerThan(step.bound));
            break;
        }
        from = step.upTo;
    }
    // Above 160 °C no step matches, so the tube is unchanged when the coil is refused.
    return m_coil.Tlin <= kHottest || Refuse(UiText(kTooHotForTheTubes));
}

int CoilSelection::FirstTubeThickerThan(double wall) const
{
    // Takes the first match in the order of the list, which need not be the thinnest that would
    // do.
    const auto found = std::ranges::find_if(
        construction.tubes, [&](const Choice& tube) { return CoilMaterial::FromId(tube.id).Thickness() > wall; });
    return found == construction.tubes.end() ? 0 : static_cast<int>(found - construction.tubes.begin()) + 1;
}

/// Narrow pitches take thin fins, wide ones thick fins; a material without the fin keeps the one chosen.
void CoilSelection::ApplyHidriaFinRule()
{
    constexpr int kThinFin = 110; // µm
    constexpr int kThickFin = 180;
    constexpr int kPrecoated = 2;
    const double pitch = LeadingNumber(construction.pitches.GetSelectedText());
    const CoilMaterial chosen = CoilMaterial::FromId(construction.fins.GetSelectedID());
    const auto first = [&](auto matches) {
        const auto found = std::ranges::find_if(
            construction.fins, [&](const Choice& entry) { return matches(CoilMaterial::FromId(entry.id)); });
        // Counts from 0, with -1 for none, as SelectIndex below needs; tube places count from 1.
        return found == construction.fins.end() ? -1 : static_cast<int>(found - construction.fins.begin());
    };
    int place = -1;
    // At a pitch of 1.8 mm a 150 µm fin gives way to the first of the same material with at most
    // 110 µm. Pitches from 2.0 to 3.2 mm keep any fin.
    if (pitch < 2.0 && chosen.microns > kThinFin)
        place = first([&](CoilMaterial fin) { return fin.material == chosen.material && fin.microns <= kThinFin; });
    else if (pitch > 3.2 && chosen.microns < kThickFin)
        place = first([&](CoilMaterial fin) {
            // A precoated fin may change its material to reach 180 µm; the others must keep
            // theirs.
            return fin.microns >= kThickFin && (chosen.material == kPrecoated || fin.material == chosen.material);
        });
    if (place >= 0)
        construction.fins.SelectIndex(place);
}

/// The small geometry takes no pitch above 5 mm, and a cooling coil none below 2 mm: its condensate would bridge the
/// fins.
void CoilSelection::ApplyFacoPitchRule()
{
    // A heating coil keeps a pitch below 2 mm, and the larger geometries keep one above 5 mm.
    const double pitch = LeadingNumber(construction.pitches.GetSelectedText());
    if (m_coil.IsCooling() && pitch < 2.0)
        construction.pitches.SelectNumber(2.0);
    else if (pitch > 5.0 && m_coil.TipoBatt == coil_geometry::P3012)
        construction.pitches.SelectNumber(5.0);
}
