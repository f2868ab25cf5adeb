/*
 * Sets a coil up from the settings and the unit, and decides when the coil chosen for it must go.
 * Ranghi carries that state: at 0 the section has no coil, reports no width or height and is not
 * initialised. InitMachine first brings DIMFT in line with the unit, then either keeps the place
 * through KeepPlace or takes the air flow and the passage anew. The kind must be set before
 * SetSeparator is called, as only a cooling coil keeps a separator.
 */
#include "sections/coils/coil_section.h"

#include "core/config.h"
#include "core/numbers.h"
#include "core/user.h"
#include "model/catalogue/series.h"
#include "model/catalogue/table.h"
#include "model/choice_list.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_report.h"
#include "model/sections/section_symbol.h"
#include "model/wizard/unit_accessories.h"

#include <cmath>

namespace {

constexpr int kInternalUseLevel = 10;
/// The unit accessory that brings a heating coil of two rows.
constexpr int kTwoRowCoilAccessory = 203;
constexpr double kMakerSeparatorDepth = 180;
constexpr double kThinnestFin = 0.12;

struct SeparatorType {
    int id = 0;
    int curve = 0;
    TextId printText{};
    int depth = 0;
};

SeparatorType ReadSeparator(const Row& row)
{
    return {row.Int("ID"), row.Int("IDPERDITE"), row.TextNumber("IDDESCRSTAMPA"), row.Int("SPESSORE")};
}

/// How near a list's thickness must be to the maker's, mm. The chosen entry stands within it; another entry is taken
/// at that distance for a fin and only nearer for a tube.
constexpr double kThicknessTolerance = 0.005;
enum class Tolerance { Inclusive, Exclusive };

// The low 16 bits hold the thickness in µm: 350 gives 0.35 mm.
double ListedThickness(int id)
{
    return RoundDecimals((id & 0xFFFF) / 1000.0, 2);
}

// Binary fractions rarely meet the limit exactly, so the slack of 1e-9 settles a difference of
// 0.005: Inclusive accepts it, Exclusive refuses it.
bool Within(double difference, Tolerance tolerance)
{
    constexpr double kRounding = 1e-9;
    return tolerance == Tolerance::Inclusive ? difference <= kThicknessTolerance + kRounding
                                             : difference < kThicknessTolerance - kRounding;
}

/// Moves a list, whose ids are material << 16 | thickness in µm, to an entry of `thickness` mm, in the same material
/// if there is one. True when it has moved.
bool SelectThickness(ChoiceList& list, double thickness, double least, Tolerance others)
{
    const int selected = list.GetSelectedID();
    if (thickness <= 0 || Within(std::abs(ListedThickness(selected) - thickness), Tolerance::Inclusive))
        return false;

    std::optional<int> material;
    // The first entry near enough sets the material; a later one replaces it only when it has the
    // selected entry's material, which therefore wins wherever it stands in the list.
    for (const Choice& entry : list)
        if (Within(std::abs(ListedThickness(entry.id) - thickness), others) &&
            (!material || entry.id >> 16 == selected >> 16))
            material = entry.id >> 16;
    // The entry is then sought by its exact id, with the thickness raised to the least allowed:
    // 0.118 mm with a least of 0.12 becomes 120 µm, and in material 2 the id is 2 * 65536 + 120 =
    // 131192. Without such an entry the list stays where it was.
    const int micrometres = WholePart(RoundDecimals(std::max(thickness, least) * 1000, 0));
    const int index = material ? list.IndexOf(*material << 16 | micrometres) : -1;
    return index >= 0 && list.SelectIndex(index);
}

/// A new coil heats with the unit's winter water and cools with its summer water, as the unit's wizard gives them.
void TakeWater(CoilData& coil, const CoilCondition& season)
{
    coil.Tlin = season.liquidIn;
    coil.Tlout = season.liquidOut;
}

} // namespace

CBatteriaSect::CBatteriaSect(COffer& offer, SectionType type) : CBaseSect(offer, type)
{
    Report().technical = "batteria0.ogl";
    Report().commercial = "ComBatterie.ogl";
    Symbol().widthPercent = 60;
    Layout().trayType = GetConfigInt("TIPOBACCOIL");

    // The maker is read first because the calculation mode below and the depth that SetSeparator
    // chooses both depend on it.
    COSTRUTTORE = GetConfigInt("BATTERIADEF");
    TipoBatt = GetConfigInt("DEF_GEOM_BATT");
    TipoGlic = GetConfigInt("BATTERIA_TIPOGLICOLE_DEF");
    TEMPUSCITAFREDDAVER = GetConfigValue("STD_OUT_AIRTEMP_HEATING_VER");
    MODOCALCOLO = GetConfigInt(COSTRUTTORE == coil_maker::Faco ? "MODALITAFACO" : "MODALITADBM");
    RESAMAX = IsOneOf(GetConfigInt("RESAMASSIMA"), 1, 2);
    SetSeparator(GetConfigInt("MATSEPARATORESTD"));
}

void CBatteriaSect::InitCoilType(SectionType type)
{
    SetSectType(type);
    const UnitRow& unit = Offer().unit;
    const bool fromUnit = GetConfigInt("NOVALORITEMPBATTFISSI") == 1;
    // A ducted unit takes in no outdoor air: its coils treat the room's.
    const bool roomAirOnly = unit.SERIEMAC == catalogue::kDuctedSeries;
    if (type == SectionType::HotWaterCoil) {
        Report().technical = "bRiscaldamento.ogl";
        kind = CoilKind::Heating;
        if (roomAirOnly) {
            std::tie(Tgin, Umgin) = std::pair(unit.TEMPINVRICIR, unit.UMINVRICIR);
        } else {
            Tgin = fromUnit ? unit.TEMPINVESTERNA : GetConfigValue("TRATT_TEMPINVESTERNA");
            Umgin = fromUnit ? unit.UMINVESTERNA : GetConfigValue("TRATT_UMINVESTERNA");
        }
        TakeWater(*this, Offer().air.CondizioniBatterie.winter);
        SetSeparator(0);
        return;
    }
    if (type == SectionType::ColdWaterCoil)
        Report().technical = "bRaffreddamento.ogl";
    kind = CoilKind::Cooling;
    if (roomAirOnly) {
        std::tie(Tgin, Umgin) = std::pair(unit.TEMPESTRICIR, unit.UMESTRICIR);
    } else {
        Tgin = fromUnit ? unit.TEMPESTESTERNA : GetConfigValue("TRATT_TEMPESTESTERNA");
        Umgin = fromUnit ? unit.UMESTESTERNA : GetConfigValue("TRATT_UMESTESTERNA");
    }
    TakeWater(*this, Offer().air.CondizioniBatterie.summer);
}

void CBatteriaSect::InitDefaults()
{
    ALTBATT = BASEBATT = QUOTAD = QUOTADMAX = COILLENTOT = ALTFUORITUTTO = 0;
    manifoldSpacingDepth = manifoldSpacingHeight = manifoldHeight = 0;
    SELTUBO = SELALETTA = -1;
}

bool CBatteriaSect::UsesPerformanceTable() const
{
    return Offer().m_accessori[unit_option::kChangeOverCoil].value == 1;
}

bool CBatteriaSect::UsesExtendedResult() const
{
    return Offer().m_accessori[unit_option::kWaterReheater].value == 1;
}

// Setting 1 allows it for every coil, 2 for evaporators alone, and another value for none.
bool CBatteriaSect::MayFixOverallSize() const
{
    const int setting = GetConfigInt("FUORITUTTOBATTERIA");
    return setting == 1 || (setting == 2 && IsEvaporator());
}

bool CBatteriaSect::HasTermostatoOption()
{
    return GetConfigInt("TERMOSTATOBATTERIA") == 1;
}

bool CBatteriaSect::IsUsoInterno()
{
    return InternalUseLevel() >= kInternalUseLevel;
}

// The flow in m³/h becomes m³/s and the face in mm² becomes m²: 3600 m³/h through one coil of 1000
// x 500 mm gives 2 m/s, through two of them 1 m/s.
double CBatteriaSect::FaceVelocity() const
{
    // The finned height is of one coil: the air crosses all of a split coil's.
    return SafeDivide(PORT / 3600, BASEBATT * ALTBATT * std::max(NBatt, 1) / 1e6);
}

// Call it again after a change of kind or of COSTRUTTORE, since both decide the result: for types
// 40 to 42, Dbm and HcCoils override the depth that the catalogue lists.
void CBatteriaSect::SetSeparator(int type)
{
    static catalogue::Table<SeparatorType> types("SELECT * FROM SEPARATORIBATTERIE ORDER BY ID", ReadSeparator);

    Separatore = IsCooling() ? std::max(type, 0) : 0;
    const SeparatorType* found = types.Find(Separatore);
    // A type missing from the table gets a depth of 100 mm, with no curve and no text; GetSepDepth
    // ignores the depth while Separatore is 0.
    const SeparatorType chosen = found ? *found : SeparatorType{.depth = 100};
    separatorCurve = chosen.curve;
    separatorTextId = chosen.printText;
    separatorDepth = chosen.depth;

    const bool builtByMaker = Separatore >= 40 && Separatore <= 42;
    if (builtByMaker && COSTRUTTORE == coil_maker::Dbm)
        separatorDepth = kMakerSeparatorDepth;
    else if (builtByMaker && COSTRUTTORE == coil_maker::HcCoils)
        separatorDepth = 0;
}

// Returns 0 when a list has no selection, the id of the selected fin for makers other than Dbm and
// Tps, and otherwise 2, whether or not a list has moved.
int CBatteriaSect::MatchTubeFinCombos(int maker, ChoiceList& tubes, ChoiceList& fins, double tube, double fin)
{
    if (tubes.SelectedIndex() < 0 || fins.SelectedIndex() < 0)
        return 0;
    if (!IsOneOf(maker, coil_maker::Dbm, coil_maker::Tps))
        return fins.GetSelectedID();
    // TipoTubo counts its list from 1, while TipoAletta counts from 0.
    if (SelectThickness(tubes, tube, 0, Tolerance::Exclusive))
        TipoTubo = tubes.SelectedIndex() + 1;
    if (SelectThickness(fins, fin, kThinnestFin, Tolerance::Inclusive))
        TipoAletta = fins.SelectedIndex();
    return 2;
}

void CBatteriaSect::InitMachine(int machineId)
{
    const COffer& offer = Offer();
    const int position = GetPosition();
    // Read before FollowUnitOverallSize may change DIMFT, because KeepPlace compares the two.
    const int oldOverall = DIMFT;
    FollowUnitOverallSize();

    const bool onlyRebuilding = offer.modes.rebuilding && !offer.modes.m_bLoading && IsSetUpFor(machineId) && !DIMFT;
    if (!onlyRebuilding) {
        // The manufacturer's own staff may give the coil an air flow of its own.
        if (InternalUseLevel() <= kInternalUseLevel)
            PORT = offer.GetPortata(position);

        const bool sameSize = machineId == m_machineId;
        const bool samePassage = BASE == offer.GetBase1(position) && ALT == offer.GetAlt1(position);
        // A changed passage drops the coil, unless it goes by overall size and the unit's measures
        // are not fixed; KeepPlace then fits it into the passage.
        if (!sameSize || (!samePassage && (!DIMFT || offer.unit.MISUREFISSATE)))
            DropCoil();
        // The flag is cleared only when both tests before it hold; otherwise it waits for a later
        // call.
        if (sameSize && m_initialised && std::exchange(m_reinitialise, false))
            DropCoil();

        if (!sameSize || !KeepPlace(oldOverall)) {
            Ranghi = 0;
            PORT = offer.GetPortata(position);
            BASE = offer.GetBase1(position);
            ALT = offer.GetAlt1(position);
            if (BASE * ALT <= 0 && !DIMFT)
                m_initialised = false;
            CBaseSect::InitMachine(machineId);
            if (IDACCHRH == kTwoRowCoilAccessory && offer.m_accessori[kTwoRowCoilAccessory].value != 0)
                target = 2;
        }
        m_initialised = true;
    }
    m_lastUnitWidth = offer.GetBase(position);
    m_lastUnitHeight = offer.GetAlt(position);
}

// For a maker other than RoenEst, where MayFixOverallSize holds, a unit with the flag forces DIMFT
// on and one without it leaves the user's choice alone. Where it does not hold, DIMFT follows the
// unit.
void CBatteriaSect::FollowUnitOverallSize()
{
    const bool ofUnit = Offer().unit.FUORITUTTO;
    if (Is(SectionType::ElectricHeater))
        DIMFT = 0;
    else if (!MayFixOverallSize() || ofUnit == CanSetOverallDimensions())
        DIMFT = ofUnit;
}

bool CBatteriaSect::KeepPlace(int oldOverall)
{
    const COffer& offer = Offer();
    const int position = GetPosition();
    const int passageWidth = offer.GetBase1(position);
    const int passageHeight = offer.GetAlt1(position);
    // A coil that goes by overall size may be smaller than the passage but not larger: 1200 mm in
    // a passage of 1000 becomes 1000, while 800 stays.
    if (DIMFT && !offer.unit.MISUREFISSATE) {
        BASE = std::min(BASE, passageWidth);
        ALT = std::min(ALT, passageHeight);
    } else if (!m_initialised || PORT <= 0 || BASE != passageWidth || ALT != passageHeight) {
        return false;
    }

    const bool casingChanged = m_lastUnitWidth != offer.GetBase(position) || m_lastUnitHeight != offer.GetAlt(position);
    if (DIMFT && MayFixOverallSize() && casingChanged) {
        BASE = passageWidth;
        ALT = passageHeight;
        Ranghi = 0;
    }
    // The place is kept, but the coil must be chosen again at another altitude or after a switch
    // of DIMFT. That is compared as on or off, so a change from 1 to 2 does not count.
    if (offer.unit.ALTITUDINE != offer.air.previousAltitude || (oldOverall != 0) != (DIMFT != 0))
        Ranghi = 0;
    return true;
}

void CBatteriaSect::DropCoil()
{
    PORT = Offer().GetPortata(GetPosition());
    PORTATALIQVER = 0;
    Ranghi = 0;
}

bool CBatteriaSect::IsInitialized()
{
    // The price must be above 0 even for a coil without a quote, so such a coil needs a mark like
    // kChosenWithoutQuote to count as chosen.
    return m_initialised && Ranghi > 0 && !HasError() && Ranghi <= GetConfigInt("NMAXRANGHI") && coilPrice > 0;
}

void CBatteriaSect::SetOnTop(bool onTop)
{
    CBaseSect::SetOnTop(onTop);
    PORT = Offer().GetPortata(GetPosition());
    Ranghi = 0;
}

void CBatteriaSect::OnMovedToReturnSide()
{
    DropCoil();
}

int CBatteriaSect::CoilWidth() const
{
    return Ranghi > 0 ? WholePart(BASEBATT) : 0;
}

int CBatteriaSect::CoilHeight() const
{
    return Ranghi > 0 ? WholePart(ALTBATT * NBatt) : 0;
}

CoilBlockResults CBatteriaSect::SummaryResults()
{
    const double capacity = Potenza / kKcalPerKw;
    // The fourth figure is the whole capacity when heating and its RappST share when cooling: 20
    // kW at 0.75 gives 15.
    CoilBlockResults results{
        {double(Ranghi), DpLiq, capacity, IsHeating() ? capacity : capacity * RappST, Tgout, Umgout}};
    if (VERIFICA) {
        const double heating = POTENZAVER / kKcalPerKw;
        results.secondCoil = {double(Ranghi), verification.liquidPressureDrop, heating, heating, TGOUTVER, UMGOUTVER};
    }
    return results;
}
