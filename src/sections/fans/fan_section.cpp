/*
 * Keeps a fan section's request, limits and air data in step with its unit, and answers questions
 * about the fan for codes, texts and reports. Load fills `request` from the database or from
 * defaults, and Save writes it back. InitMachine adds the air data, the diameter limits of the
 * machine and its catalogue fans, which may replace the maker and series in `request`. What is
 * asked for (`request`) and what was chosen (`m_RisVent`, `diametro`, `infoMotore`) are separate
 * state: InitDefaults clears the second and leaves the first, and some tests below read one, some
 * the other, some both.
 */
#include "sections/fans/fan_section.h"

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "model/offer/catalogue_model.h"
#include "model/offer/offer.h"
#include "model/sections/section_report.h"
#include "model/sections/section_storage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr TextId kSupplyFan{10403};
constexpr TextId kReturnFan{10407};

// Stands in for a margin that ReadRequest cannot use, and for the margin of a section that has no
// stored row.
constexpr double kDefaultMargin = 20;
/// The series whose models all have their fans listed in the catalogue.
constexpr int kListedFansSeries = 8;
// The first diameter that no longer counts as EC in IsECFan: 629 still does, 630 does not.
constexpr int kSmallestAcEbmFan = 630;

// Brings any stored or configured number into the enum's range, so the cast cannot give a value
// outside it: -1 becomes 0, and a number above Ferrari becomes Ferrari.
FanMaker ToMaker(int number)
{
    return static_cast<FanMaker>(std::clamp(number, 0, static_cast<int>(FanMaker::Ferrari)));
}

// Zero counts as missing, like a negative value, so this suits only fields where zero has no
// meaning of its own.
template <class T>
T PositiveOr(T value, T fallback)
{
    return value > 0 ? value : fallback;
}

// Turns a stored row into a usable request: position, pressure, percentage and fan count fall back
// to defaults when not positive, while the other numbers, apart from margin and maker, are taken
// as stored.
FanRequest ReadRequest(const Row& row)
{
    FanRequest request;
    request.selPos = PositiveOr(row.Int("SELPOS"), FanRequest::kNoRow);
    request.staUtile = PositiveOr(row.Double("stautile"), FanRequest::kDefaultPressure);
    const double margin = row.Double("incrpotenza");
    const bool mayBeZero = GetConfigInt("MOTMARGIN_ZERO") == 1;
    // A stored zero is kept only if MOTMARGIN_ZERO is 1; otherwise it becomes 20, as a negative
    // margin does in either case.
    request.incrPotenza = margin > 0 || (margin == 0 && mayBeZero) ? margin : kDefaultMargin;
    request.marca = ToMaker(row.Int("marca"));
    request.pressAgg = row.Int("PRESSAGG");
    request.motore = row.Int("MOTORE");
    request.inv = row.Int("INV") != 0;
    request.doppio = row.Int("DOPPIO") == 1;
    request.perc = PositiveOr(row.Double("PERC"), 100.0);
    request.serie = row.Int("SERIE");
    request.nVentParete = PositiveOr(row.Int("NVENTPARETE"), 1);
    return request;
}

void ReadLimits(const Row& row, FanLimits& limits)
{
    limits.single = {row.Int("MINDIAM"), row.Int("MAXDIAM")};
    limits.twin = {row.Int("MINDIAMDOPPIO"), row.Int("MAXDIAMDOPPIO")};
    limits.singlePlug = {row.Int("MINDIAMPF"), row.Int("MAXDIAMPF")};
    limits.twinPlug = {row.Int("MINDIAMPFDOPPIO"), row.Int("MAXDIAMPFDOPPIO")};
    limits.largestEbm = row.Int("MAXDIAMEBM");
    // The overall largest diameter is the one for a single plug fan, so it must be set after
    // `singlePlug`.
    limits.largest = limits.singlePlug.largest;
}

// The order by ID matters: AdoptCatalogueFan takes the first row as the model's default fan.
Rows CatalogueFans(const COffer& offer)
{
    return CDBMacchine().OpenQuery("SELECT * FROM [SEZIONI CATALOGO] WHERE IDMAcchinaCat = ? AND Serie = ? ORDER BY ID",
                                   {offer.unit.IDMacchina, offer.unit.SERIEMAC});
}

infoVentTabella ReadCatalogueFan(const Row& row)
{
    // A listing without a fan count means one fan; IsNotInCatalogue compares this count with a
    // single or twin request.
    return {row.Text("CodVent"), row.IsNull("NUMVENT") ? 1 : row.Int("NUMVENT"), ToMaker(row.Int("CostruttoreVent"))};
}

bool IsOfSeries(const Row& row, const FanRequest& request)
{
    return row.Int("SerieVent") == request.serie && ToMaker(row.Int("CostruttoreVent")) == request.marca;
}

/// A model that has its own fans imposes their maker and series.
void AdoptCatalogueFan(CVentMandata& fan)
{
    const COffer& offer = fan.Offer();
    const Rows rows = CatalogueFans(offer);
    fan.limits.ventTabella.clear();
    if (rows.empty()) {
        if (offer.modes.m_isTemplateUnit && offer.unit.SERIEMAC == kListedFansSeries)
            ShowWarning("Fan missing. Operation aborted");
        // The series is cleared only if the catalogue had imposed it; one that came from elsewhere
        // stays. The exchange also drops the flag, so a second call changes nothing.
        if (std::exchange(fan.limits.catalogoDefault, false))
            fan.request.serie = 0;
        return;
    }
    fan.limits.ventTabella.push_back(ReadCatalogueFan(rows[0]));
    // A request that agrees with any listed row in both maker and series is left alone; otherwise
    // the first row decides both.
    if (std::none_of(rows.begin(), rows.end(), [&](const Row& row) { return IsOfSeries(row, fan.request); })) {
        fan.request.marca = fan.limits.ventTabella.front().maker;
        fan.request.serie = rows[0].Int("SerieVent");
        fan.limits.catalogoDefault = true;
        // The callback is optional and runs last, so it sees the new maker and series already in
        // place.
        if (fan.onMakerImposed)
            fan.onMakerImposed();
    }
}

} // namespace

CVentMandata::CVentMandata(COffer& offer) : CBaseSectGrid(offer, SectionType::Fan)
{
    Report().technical = QStringLiteral("ventilatore.ogl");
    Report().commercial = QStringLiteral("ComVentilatore.ogl");
    request.incrPotenza = GetConfigValue("MOTMARGIN_STD");
    request.marca = ToMaker(GetConfigInt("FANDEFCOSTRUTTORE"));
}

// Clears the selected fan and what was derived from it, but not the request, limits or air data,
// so a new selection can start from the same wishes. The outlet distance is updated last, after
// the old dimensions and outlet are gone.
void CVentMandata::InitDefaults()
{
    m_RisVent = {};
    diametro = tipoGemello = 0;
    dimensions = {};
    infoMotore = {};
    electrics = {};
    datiTrasmissione = {};
    frame = {};
    outlet = {};
    priceRows = {};
    UpdateOutletDistance();
}

void CVentMandata::InitMachine(int machineId)
{
    const COffer& offer = Offer();
    // Must come first: the choice between return and supply pressure below reads `duty.ripresa`.
    UpdateAirData();
    // A copy of a template of a series of template units is selected for the external pressures given for the unit;
    // a line for which the unit keeps no pressure keeps the template's.
    if (const double given = duty.ripresa ? offer.unit.PRESSRIPRESA : offer.unit.PRESSMANDATA;
        given > 0 && IsOfTemplateUnitsSeries(offer))
        request.staUtile = given;
    // The pressure above is applied even to a machine already set up; the steps below would drop
    // its selected row.
    if (IsSetUpFor(machineId))
        return;

    // A row chosen for another machine means nothing here, but during loading the stored row must
    // survive.
    if (!offer.modes.m_bLoading)
        request.selPos = FanRequest::kNoRow;
    // A machine without a row leaves the limits as they were.
    if (const Row row = CDBMacchine().QueryRow("SELECT * FROM VENTILATORE WHERE IDMacchina = ?", {machineId}))
        ReadLimits(row, limits);
    UpdateOutletDistance();
    CBaseSect::InitMachine(machineId);
    AdoptCatalogueFan(*this);
}

// A selected row alone is not enough: the motor must be known and the selection still valid. Save
// depends on this to decide whether the row number is worth keeping.
bool CVentMandata::IsInitialized()
{
    return m_initialised && request.selPos != FanRequest::kNoRow && HasMotor() && selezioneValida;
}

// The ATEX mark on the unit is only set here, never removed, since another section may need it
// too. With `skipDamper` both outlets keep their sizes.
bool CVentMandata::Recalculate(bool skipDamper)
{
    if (Has(acc::FanMotorKind, val::AtexMotor))
        Offer().build.atex = true;
    if (!skipDamper) {
        SizeOutletDamper();
        SizeSecondOutlet();
    }
    return true;
}

bool CVentMandata::Load(CDBCmdBase& db, int sectionId)
{
    if (!CBaseSect::Load(db, sectionId))
        return false;
    const Rows rows = db.OpenQuery("SELECT * FROM Sezione_Ventilatori WHERE IDSezOfferta = ?", {sectionId});
    if (!rows.Ok())
        return false;
    // No row is not a failure: the section starts with a default request. Only a failed query or
    // base load returns false.
    if (rows.empty()) {
        request = {.incrPotenza = kDefaultMargin};
        m_noEurovent = false;
    } else {
        request = ReadRequest(rows[0]);
        m_noEurovent = rows[0].Int("NOEUROVENT") != 0;
    }

    // A negative margin in the settings is one that the user may not change.
    if (WantsPlugFan() && IsOneOf(request.marca, FanMaker::Gebhardt, FanMaker::ZiehlAbegg)) {
        const double fixed =
            GetConfigValue(IsMadeBy(FanMaker::Gebhardt) ? "MARGINESTDPLUGFANNICOTRA" : "MARGINESTDZIEHL");
        // A setting of -15 forces a margin of 15 over the stored one; zero or a positive setting
        // leaves the stored margin alone.
        if (fixed < 0)
            request.incrPotenza = -fixed;
    }
    UpdateOutletDistance();
    return true;
}

// The request is kept even while no fan answers it.
bool CVentMandata::Save(const SaveContext& context)
{
    // An unfinished selection is stored without its row number, except while a template is being
    // edited.
    const bool keepsRow = IsInitialized() || Offer().session.m_bTemplateEditing;
    // The base is saved first, and if it fails no fan row is inserted. Pressure and margin lose
    // their decimals, so a reloaded request can differ slightly from the one in memory.
    return CBaseSect::Save(context) &&
           context.db.Insert("Sezione_Ventilatori", {{"IDOfferRighe", context.unitId},
                                                     {"IDSezOfferta", context.sectionId},
                                                     {"SELPOS", keepsRow ? request.selPos : FanRequest::kNoRow},
                                                     {"stautile", WholePart(request.staUtile)},
                                                     {"incrpotenza", WholePart(request.incrPotenza)},
                                                     {"marca", static_cast<int>(request.marca)},
                                                     {"PRESSAGG", request.pressAgg},
                                                     {"MOTORE", request.motore},
                                                     {"INV", static_cast<int>(request.inv)},
                                                     {"DOPPIO", static_cast<int>(request.doppio)},
                                                     {"PERC", RoundDecimals(request.perc, 2)},
                                                     {"SERIE", request.serie},
                                                     {"NOEUROVENT", static_cast<int>(m_noEurovent)},
                                                     {"NVENTPARETE", request.nVentParete}}) > 0;
}

// The air line of the section can change with its level, so flow, direction and name are read
// again after the base has changed it.
void CVentMandata::SetOnTop(bool onTop)
{
    CBaseSect::SetOnTop(onTop);
    UpdateAirData();
}

// Only the accessories that affect an outlet matter here: the fan outlet renews distance and
// dimensions, while fan type and plug fan outlet resize the second outlet.
void CVentMandata::SetupAccessoryCell(int accessory, int)
{
    if (accessory == acc::FanOutlet) {
        UpdateOutletDistance();
        AdjustDimensionsToOutlet(true);
    } else if (IsOneOf(accessory, acc::FanType, acc::PlugFanOutlet)) {
        SizeSecondOutlet();
    }
}

void CVentMandata::UpdateAirData()
{
    duty.portata = Offer().GetPortata(GetPosition());
    duty.ripresa = Offer().LineAt(GetPosition()) == AirLine::Return;
    m_nameId = duty.ripresa ? kReturnFan : kSupplyFan;
}

void CVentMandata::LoadVentilatoriCatalogo()
{
    // Of the template units only those of a series of template units have their fans in the catalogue.
    if (Offer().modes.m_isTemplateUnit && !IsOfTemplateUnitsSeries(Offer()))
        return;
    // Refills the table with every row of the requested maker and series, where AdoptCatalogueFan
    // keeps just the first row; no match leaves it empty, which lifts the restriction in
    // IsNotInCatalogue.
    limits.ventTabella.clear();
    for (const Row& row : CatalogueFans(Offer())) {
        if (IsOfSeries(row, request))
            limits.ventTabella.push_back(ReadCatalogueFan(row));
    }
}

// An empty table restricts nothing. Otherwise the model name must contain a listed code and the
// count must fit: code "X400" with count 2 accepts "X400-B" for a twin request only. An empty code
// matches no candidate, as it would otherwise be contained in every name.
bool CVentMandata::IsNotInCatalogue(const RISVENT& candidate) const
{
    const auto matches = [&](const infoVentTabella& listed) {
        return !listed.code.isEmpty() && candidate.modelName.contains(listed.code) &&
               listed.count == (request.doppio ? 2 : 1);
    };
    return !limits.ventTabella.empty() && std::ranges::none_of(limits.ventTabella, matches);
}

ImpellerRange CVentMandata::AllowedImpellers() const
{
    ImpellerRange allowed = WantsPlugFan() ? (request.doppio ? limits.twinPlug : limits.singlePlug)
                                           : (request.doppio ? limits.twin : limits.single);
    // Replaces the upper end only, and may raise it as well as lower it: 250 to 1000 with a limit
    // of 630 becomes 250 to 630.
    if (IsMadeBy(FanMaker::EbmPapst) && limits.largestEbm > 0)
        allowed.largest = limits.largestEbm;
    return allowed;
}

bool CVentMandata::IsLastOfUnit() const
{
    return GetPosition() == Offer().GetSectionCount();
}

// Not the plain negation of IsPlugFan: for makers other than the three named here it is false
// whatever the fan type.
bool CVentMandata::IsNotPlugFan() const
{
    if (IsMadeBy(FanMaker::Comefri))
        return GetPosition() + 1 != Offer().GetSectionCount() || IsPlugFan();
    return IsOneOf(request.marca, FanMaker::Gebhardt, FanMaker::ZiehlAbegg) && !WantsPlugFan();
}

// `anySize` matters for EbmPapst alone; for ZiehlAbegg the requested series decides.
bool CVentMandata::IsECFan(bool anySize) const
{
    if (IsMadeBy(FanMaker::EbmPapst))
        return anySize || diametro < kSmallestAcEbmFan;
    return IsMadeBy(FanMaker::ZiehlAbegg) && IsOneOf(request.serie, 1, 3, 10);
}

// The kind of efficiency follows the request, not the candidate, so figures are comparable only
// between candidates of the same request.
double CVentMandata::EfficiencyOf(const RISVENT& fan) const
{
    if (IsMadeBy(FanMaker::Gebhardt))
        return fan.systemEfficiency;
    return WantsPlugFan() ? fan.staticEfficiency : fan.totalEfficiency;
}

bool CVentMandata::IsTrasmissioneDiretta() const
{
    // Either a requested or a selected plug fan is enough, so the answer also holds before a fan
    // has been chosen.
    return WantsPlugFan() || IsPlugFan() || IsOneOf(request.marca, FanMaker::ZiehlAbegg, FanMaker::Punker) ||
           (IsMadeBy(FanMaker::Ferrari) && Has(acc::FanType, val::ForwardFan));
}

bool CVentMandata::HasEndOutlet() const
{
    return IsOneOf(GetValAccessorio(acc::FanOutlet), val::OutletOnEnd, val::OutletOnEndReversed);
}

// An outlet not yet chosen counts as vertical, as DrawProduction treats it like an upward one.
bool CVentMandata::HasVerticalOutlet() const
{
    return IsOneOf(GetValAccessorio(acc::FanOutlet), val::OutletUpwards, val::OutletDownwards, kNoAccessory);
}

bool CVentMandata::HasSecondOutletDamper() const
{
    return IsOneOf(GetValAccessorio(acc::PlugFanOutletParts), val::PlugOutletDamper, val::PlugOutletDamperAndJoint);
}

QString CVentMandata::GetSupplyText(bool withUnit)
{
    constexpr int kSixPoles = 2;
    constexpr double kStarDeltaFrom = 5.5; // kW
    // Motor code 2 with 4 kW gives the dual voltage; exactly 5.5 kW already gives 400 V only. The
    // later steps may overwrite this text.
    QString text = request.motore <= kSixPoles && infoMotore.kw < kStarDeltaFrom ? "230-400/3/50" : "400/3/50";

    const bool ziehl = IsMadeBy(FanMaker::ZiehlAbegg);
    if (IsMadeBy(FanMaker::EbmPapst) || (ziehl && request.serie == 1 && GetConfigInt("ZIEHL2014") == 1))
        text = Format("%.0f/%.0f/50", m_RisVent.auxPair[0], m_RisVent.auxPair[1]);
    const bool inArticle = IsOneOf(request.serie, 4, 5) || (request.serie == 2 && GetParameter("TIPOFANRHV") == 1);
    if (ziehl && inArticle && m_RisVent.fanCode.contains(u' '))
        text = m_RisVent.fanCode.section(u' ', 1);
    return withUnit && !text.isEmpty() ? u'\n' + text + " V/ph/Hz" : text;
}

QString CVentMandata::GetProtectionText() const
{
    return Has(acc::FanInverter, val::InverterIp21) ? "IP21" : "IP54";
}

QString CVentMandata::AddPaintCode(const QString& code) const
{
    if (GetConfigInt("VERNICIATURAEXTRAPRZ") != 1)
        return code;
    switch (GetValAccessorio(acc::FanPainting)) {
    case val::FanPaint60: return code + "VERN60";
    case val::FanPaint80: return code + "VERN80";
    case val::FanPaint120: return code + "VERN120";
    default: return code;
    }
}

// Only EC fans get a switch by power, the first step that is not exceeded: 1.1 kW takes the first,
// 4 kW the 5.5 one, and anything above 15 kW the last.
QString CVentMandata::GetMainSwitchCode(const QString& code) const
{
    if (!IsECFan())
        return code;
    for (const double kw : {1.1, 5.5, 15.0}) {
        if (infoMotore.kw <= kw)
            return "MAINSWITCH" + FormatNumber(kw, 1);
    }
    return QStringLiteral("MAINSWITCH30");
}

QString CVentMandata::GetJointCode() const
{
    return Format("GIUNTO%d", diametro);
}

QString CVentMandata::GetNetCode() const
{
    return Format("RETE%d", diametro);
}

int CVentMandata::OutletSize() const
{
    return std::max(dimensions.lBocca, dimensions.aBocca);
}

FanResults CVentMandata::SummaryResults()
{
    return ResultsOf(m_RisVent);
}

FanResults CVentMandata::ResultsOf(const RISVENT& candidate) const
{
    constexpr double kMainsVoltage = 400;
    const double distance = std::max(Offer().unit.DISTANZASOUND, 1.0);
    const double hemisphere = 2 * std::numbers::pi * distance * distance;
    return {.availablePressure = request.staUtile,
            .absorbedPower = candidate.absorbedPower * nVentTot,
            .voltage = PositiveOr(candidate.motorVoltage, kMainsVoltage),
            .soundPower = candidate.soundPowerA,
            .soundPressure = candidate.soundPowerA - 10 * std::log10(hemisphere)};
}

bool CVentMandata::SelectReportTemplate()
{
    if (Report().technical.isEmpty() || !CBaseSect::SelectReportTemplate())
        return false;
    // The flag must be renewed before it is read, as maker and air line may have changed since the
    // last report.
    UpdateCurvePageFlag();
    if (paginaCurva)
        Report().pages << QStringLiteral("VentGraph.ogl");
    return true;
}

bool CVentMandata::SkipCurvePage() const
{
    // The other fans matter only for an EbmPapst return fan outside a curve refresh; in the
    // remaining cases just Ferrari goes without the page.
    if (!duty.ripresa || !IsMadeBy(FanMaker::EbmPapst) || curveRefresh)
        return IsMadeBy(FanMaker::Ferrari);
    for (const CBaseSect* section : Offer().Sections(true)) {
        // The first other fan found decides and the search ends there; sections of other types are
        // passed over.
        if (const auto* other = dynamic_cast<const CVentMandata*>(section); other && other != this)
            return other->duty.ripresa || other->IsMadeBy(FanMaker::EbmPapst);
    }
    return false;
}
