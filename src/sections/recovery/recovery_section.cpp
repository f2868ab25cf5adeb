// A heat recovery's life cycle, and the air that passes through it.

#include "sections/recovery/recovery_section.h"

#include "core/config.h"
#include "core/database.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "model/sections/air_state.h"
#include "model/sections/attenuation.h"
#include "model/sections/damper.h"
#include "sections/recovery/plate/plate_accessories.h"

#include <algorithm>
#include <map>

namespace {

constexpr int kWheelFilterClass = 238;

// The summer air assumed by LoadSummerConditions when the offer has no values of its own.
constexpr AirCondition kSummerOutdoor{32, 50};
constexpr AirCondition kSummerReturn{26, 50};

RecupModelInfo ReadModel(const Row& row)
{
    // The values are matched to the members of RecupModelInfo by position, so a change of order
    // there has to be repeated here.
    return {row.Text("Descrizione"), row.Text("codice"),   row.Int("tiporec"),   row.Int("passoaletta"),
            row.Int("altezza"),      row.Int("lunghezza"), row.Int("Ricircolo"), row.Int("BYPASS"),
            row.Int("OPZIONE1"),     row.Int("OPZIONE2"),  row.Int("OPZIONE3"),  row.Int("QTA", 1)};
}

AirCondition SupplyOutlet(const SRecuResult& result)
{
    return {result.supplyOutletTemp, result.supplyOutletRH};
}

bool IsRated(const SRecuResult& result)
{
    // A result that was never calculated has both values at zero. An outlet at 0 °C still counts
    // as rated as long as its humidity is not zero.
    return result.supplyOutletTemp != 0 || result.supplyOutletRH != 0;
}

} // namespace

CRecuperatoreSect::CRecuperatoreSect(COffer& offer, SectionType type)
    : CBaseSect(offer, type), m_stampaVerifica(GetConfigInt("ABILITASTAMPAVERIFICA") != 0),
      m_serrande(*this, type == SectionType::PlateExchanger ? DamperSet::Mode::Plate : DamperSet::Mode::Rotary),
      m_filtroRec(offer), m_distMinFiltroObliquo(GetConfigValue("DISTMINFILTROOBLIQUO"))
{
    // The cells point back to this very object, so the link holds only as long as the section
    // stays at its address.
    m_filtroRec.m_owner = this;
}

bool CRecuperatoreSect::HasInnerFilter() const
{
    return GetValAccessorio(acc::PlateFilter) == val::WithPlateFilter ||
           GetValAccessorio(acc::WheelFilter) == val::WithWheelFilter;
}

int CRecuperatoreSect::FilterClassAccessory() const
{
    return IsPlate() ? acc::PlateFilterClass : kWheelFilterClass;
}

// The three dampers are listed whether or not they exist, so code that walks this list must cope
// with absent ones. The cells come last, and only when fitted.
std::vector<CBaseSect*> CRecuperatoreSect::SubSections()
{
    std::vector<CBaseSect*> parts{&FirstDamper(), &RecirculationDamper(), &ThirdDamper()};
    if (HasInnerFilter())
        parts.push_back(&m_filtroRec);
    return parts;
}

// Prepares the section for a unit size. Position, side and filter class are refreshed on each
// call; the dampers, the cells and the standard tables are reloaded only for a new size or after a
// failed start.
void CRecuperatoreSect::InitMachine(int machineId)
{
    // Compared before the base class is called, while m_machineId still holds the earlier size.
    const bool newSize = machineId != m_machineId || !m_initialised;
    m_fianco = Offer().unit.FIANCO;
    m_filtroRec.SetPosition(GetPosition());
    ApplyFilterClass();
    CBaseSect::InitMachine(machineId);
    if (!newSize)
        return;
    m_serrande.InitMachine(machineId);
    m_filtroRec.InitMachine(machineId);
    LoadSerrandeStd(machineId);
    LoadModelliStd();
}

void CRecuperatoreSect::LoadModelliStd()
{
    // The table tells the two kinds of exchanger apart by `tipo`, 1 for plates and 2 for wheels.
    const Rows rows =
        CDBMacchine().OpenQuery("SELECT * FROM [RECUPERATORI STD] WHERE IDMacchina = ? AND tipo = ? ORDER BY ID",
                                {Offer().unit.IDMacchina, IsPlate() ? 1 : 2});
    m_modelliStd.clear();
    for (const Row& row : rows)
        m_modelliStd.push_back(ReadModel(row));
    if (!rows.Ok())
        m_initialised = false;
}

bool CRecuperatoreSect::Load(CDBCmdBase& db, int sectionId)
{
    // The dampers are read only if the section itself could be read; Save keeps to the same order.
    return CBaseSect::Load(db, sectionId) && m_serrande.Load(db, sectionId);
}

bool CRecuperatoreSect::Save(const SaveContext& context)
{
    return CBaseSect::Save(context) && m_serrande.Save(context);
}

// Takes the summer design air from the stored row. Without a stored STAMPAVERIFICA the row is
// taken to have no summer data, and the usual values apply.
void CRecuperatoreSect::LoadSummerConditions(const Row& row)
{
    const bool stored = !row.IsNull("STAMPAVERIFICA");
    const auto read = [&](const char* column, double usual) {
        // A stored zero counts as not given: 35 stays 35, but 0 °C outdoors becomes 32.
        return stored && row.Double(column) != 0 ? row.Double(column) : usual;
    };
    UnitRow& unit = Offer().unit;
    unit.TEMPESTESTERNA = read("TEMPESTE", kSummerOutdoor.temperature);
    unit.UMESTESTERNA = read("UMESTE", kSummerOutdoor.humidity);
    unit.TEMPESTRICIR = read("TEMPESTR", kSummerReturn.temperature);
    unit.UMESTRICIR = read("UMESTR", kSummerReturn.humidity);
    // Replaces the default that the constructor took from the configuration.
    m_stampaVerifica = row.Bool("STAMPAVERIFICA");
}

void CRecuperatoreSect::OnAccessoryChanged(int accessory, int value)
{
    if (IsOneOf(accessory, acc::PlateFilter, acc::WheelFilter, FilterClassAccessory())) {
        // Must be stored before ApplyFilterClass, which reads the chosen class back from the
        // accessories.
        SetValAccessorio(accessory, value);
        ApplyFilterClass();
    }
    m_modified = true;
}

void CRecuperatoreSect::ApplyFilterClass()
{
    static const std::map<int, int> cellClassOfGrade{{1, 567}, {2, 568},  {3, 569},  {4, 570}, {5, 3},
                                                     {6, 1},   {10, 566}, {11, 437}, {16, 577}};
    // The accessory's VAL1 holds the grade, which the table turns into the cells' own class value:
    // grade 5 becomes 3, grade 6 becomes 1.
    const int grade = WholePart(Accessories().Chosen(FilterClassAccessory()).VAL1);
    const auto cellClass = cellClassOfGrade.find(grade);
    // An unlisted grade leaves the cells as they are, and an unchanged class is not reported to
    // them again.
    if (cellClass != cellClassOfGrade.end() && cellClass->second != m_filtroRec.ClassValue())
        m_filtroRec.OnAccessoryChanged(acc::CellFilterClass, cellClass->second);
}

bool CRecuperatoreSect::TakesOutdoorAirAtFirstDamper() const
{
    // False for every wheel, and for plates whose packs are in series. WriteOfferLines relies on
    // this to title the two outer dampers and to pick their flows.
    return IsPlate() && GetValAccessorio(acc::PlatePacks) != val::PacksInSeries;
}

// The winter recirculated flow, if a mixing box follows anywhere downstream of this section,
// otherwise 0. UnitOutdoorFlow and UnitExhaustFlow subtract it, because that air joins behind the
// exchanger.
double CRecuperatoreSect::RecirculatedAfter() const
{
    const COffer& offer = Offer();
    for (int n = 1; const CBaseSect* after = offer.GetNextSection(GetPosition(), n); ++n)
        if (after->Is(SectionType::OneWayMixingBox) || after->Is(SectionType::TwoWayMixingBox))
            return std::max(offer.unit.PORTINVRICIR, 0.0);
    return 0;
}

double CRecuperatoreSect::UnitOutdoorFlow() const
{
    // INVERTIMANDATA swaps the sides from which the two flows are read; UnitExhaustFlow makes the
    // opposite choice, so the two must change together. With 10000 m³/h and 3000 recirculated
    // behind the exchanger, 7000 pass through it.
    const double flow = Offer().GetPortata(Offer().unit.INVERTIMANDATA ? kReturnSide : kWholeUnit);
    return std::max(flow - RecirculatedAfter(), 0.0);
}

double CRecuperatoreSect::UnitExhaustFlow() const
{
    const double flow = Offer().GetPortata(Offer().unit.INVERTIMANDATA ? kWholeUnit : kReturnSide);
    return std::max(flow - RecirculatedAfter(), 0.0);
}

bool CRecuperatoreSect::TakeWinterConditions()
{
    const UnitRow& unit = Offer().unit;
    // A tuple of references: assigning to it writes the four members. The comparison therefore has
    // to come before the assignment, and both tuples must list the values in the same order.
    auto own = std::tie(m_tempEsterna, m_urEsterna, m_tempEspulsa, m_urEspulsa);
    const auto winter = std::tie(unit.TEMPINVESTERNA, unit.UMINVESTERNA, unit.TEMPINVRICIR, unit.UMINVRICIR);
    const bool changed = own != winter;
    own = winter;
    return changed;
}

// Takes the offer's winter air when CALCOLATRATTAMENTI is set, otherwise its summer air, and the
// flows of the same season. A flow of zero or less leaves the section's present flow standing.
void CRecuperatoreSect::LoadCondizioniOfferta()
{
    const UnitRow& unit = Offer().unit;
    const bool winter = unit.CALCOLATRATTAMENTI;
    if (winter)
        TakeWinterConditions();
    else
        std::tie(m_tempEsterna, m_urEsterna, m_tempEspulsa, m_urEspulsa) =
            std::tie(unit.TEMPESTESTERNA, unit.UMESTESTERNA, unit.TEMPESTRICIR, unit.UMESTRICIR);

    // A unit without recirculated air gives no second flow, and no exchanger works without one.
    if (const double outdoor = winter ? unit.PORTINVESTERNA : unit.PORTESTESTERNA; outdoor > 0)
        m_portEsterna = outdoor;
    if (const double exhaust = winter ? unit.PORTINVRICIR : unit.PORTESTRICIR; exhaust > 0)
        m_portEspulsa = exhaust;
}

double CRecuperatoreSect::GetPerditaCarico(RecoveryDrop kind) const
{
    using enum RecoveryDrop;
    const SRecuResult& result = m_risultato;
    const bool outdoor = kind == Outdoor || kind == OutdoorReference;
    const double reference = outdoor ? result.ecoReference1 : result.ecoReference2;
    // The value at reference conditions is given only to those who ask for it. If there is none,
    // the request falls through to the ordinary drop below.
    if (reference > 0 && (kind == OutdoorReference || kind == ExhaustReference))
        return reference;
    const double calculated = outdoor ? result.supplyPressureDropActual : result.exhaustPressureDropActual;
    if (calculated > 0)
        return calculated * m_stdDpFactor;
    // The last resort is the nominal drop, without the factor.
    return outdoor ? result.supplyPressureDrop : result.exhaustPressureDrop;
}

double CRecuperatoreSect::GetDamperDrop(const CSerrandeSect& damper, int curve)
{
    const bool ownVelocity = GetConfigValue("TIPODPSERRANDA") == 1;
    // Unless the configuration selects the damper's own face velocity, the table is asked with a
    // velocity of 0.
    return GetTablePressureDrop(curve, ownVelocity ? damper.FaceVelocity(damper.Damper().airFlow) : 0);
}

double CRecuperatoreSect::GetEfficienza() const
{
    // The Ecodesign figure takes precedence; zero means that the exchanger has none.
    return m_risultato.ecodesignEfficiency > 0 ? m_risultato.ecodesignEfficiency : m_risultato.balancedEfficiency;
}

AirState CRecuperatoreSect::GetRecoveryOutletConditions() const
{
    const UnitRow& unit = Offer().unit;
    // A season without a rated result passes the outdoor air on unchanged, so the sections that
    // follow still get a usable state.
    const AirCondition winter = HeatedAir().value_or(AirCondition{m_tempEsterna, m_urEsterna});
    const AirCondition summer = OutletAir(true).value_or(AirCondition{unit.TEMPESTESTERNA, unit.UMESTESTERNA});
    return {.airFlow = m_portEsterna,
            .winterTemperature = winter.temperature,
            .summerTemperature = summer.temperature,
            .winterHumidity = winter.humidity,
            .summerHumidity = summer.humidity};
}

std::optional<AirCondition> CRecuperatoreSect::HeatedAir() const
{
    return OutletAir(false);
}

std::optional<AirCondition> CRecuperatoreSect::OutletAir(bool summer) const
{
    // With a summer design it is the verification that holds the winter case.
    const SRecuResult& result = summer == m_calcEstivo ? m_risultato : m_risultatoEstivo;
    return IsRated(result) ? std::optional(SupplyOutlet(result)) : std::nullopt;
}

void CRecuperatoreSect::PropagateAirConditions()
{
    const UnitRow& unit = Offer().unit;
    UnitAir& air = Offer().air;
    if (!unit.CALCOLATRATTAMENTI)
        return;
    const auto addSeason = [&](bool winter, AirCondition outdoor, AirCondition exhaust, const SRecuResult& result) {
        // Points are appended, not replaced. This method does not clear the chart.
        const auto add = [&](AirCondition point, const char* label) {
            air.chartPoints.push_back({point.temperature, point.humidity, winter, false, label});
        };
        add(outdoor, "E");
        add(exhaust, "R");
        add(SupplyOutlet(result), "");
        // The mixing point makes sense only where that season has recirculated air.
        if ((winter ? unit.PORTINVRICIR : unit.PORTESTRICIR) > 0)
            add(winter ? air.winterInlet : air.summerInlet, "M");
    };
    addSeason(true, {m_tempEsterna, m_urEsterna}, {m_tempEspulsa, m_urEspulsa}, m_risultato);
    // Summer joins the chart only when its verification is to be printed.
    if (m_stampaVerifica)
        addSeason(false, {unit.TEMPESTESTERNA, unit.UMESTESTERNA}, {unit.TEMPESTRICIR, unit.UMESTRICIR},
                  m_risultatoEstivo);
}

double CRecuperatoreSect::GetRecirculationShare()
{
    // Both flows have to equal the unit's flows exactly. Then all the air passes the exchanger and
    // nothing is left to recirculate.
    const bool takesAllAir =
        m_portEsterna == Offer().GetPortata(kWholeUnit) && m_portEspulsa == Offer().GetPortata(kReturnSide);
    return takesAllAir ? 0 : CBaseSect::GetRecirculationShare();
}

void CRecuperatoreSect::CalcSoundAttenuation(double key, bool)
{
    const auto hasGrille = [](CSerrandeSect* damper) {
        return damper->Has(acc::RecoveryDamperGrille, val::RecoveryDamperGrille);
    };
    // Reset first, because the calls below build the total up step by step, starting with the
    // section's own key.
    m_attenuation = {};
    CBaseSect::CalcSoundAttenuation(key);
    // The dampers contribute once, however many are present. The grille also counts once, and is
    // looked for on the outer dampers only.
    if (std::ranges::any_of(m_serrande.All(), &CSerrandeSect::Exists))
        CBaseSect::CalcSoundAttenuation(attenuation_key::Damper, true);
    if (std::ranges::any_of(m_serrande.Outer(), hasGrille))
        CBaseSect::CalcSoundAttenuation(attenuation_key::Grille, true);
    if (HasInnerFilter())
        CBaseSect::CalcSoundAttenuation(Code(SectionType::CellFilter), true);
}
