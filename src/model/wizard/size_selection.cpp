/*
 * Carries an edit on the size page through to what depends on it: casing lists, the proposed
 * sizes, the dimensions and the unit itself. FillSizeGrid() rebuilds m_sizes through
 * ProposeSizes() and, if the size checked before is there again, passes its new row to
 * OnSizeChecked(). That takes over the row's dimensions and, while m_applySelection is set, makes
 * the size the unit's and reloads the casing, which can start one more refill. m_checkedRow
 * indexes m_sizes, so the two have to change together. m_initial keeps the unit as it was on
 * opening.
 */
#include "model/wizard/size_selection.h"

#include "core/config.h"
#include "core/database.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "model/catalogue/construction.h"
#include "model/offer/catalogue_model.h"
#include "model/offer/offer.h"
#include "model/sections/hint.h"
#include "physics/atmosphere.h"
#include "sections/fans/fan_data.h"

#include <QScopedValueRollback>

namespace {

constexpr TextId kNoSuitableSize{3000932};

/// Gas constant of dry air times 20 °C in kelvin, J/kg.
constexpr double kPressurePerDensity = 84134.05;
constexpr double kProposedCompartmentSide = 600;
/// Its air does not change direction with the side of its connections.
constexpr int kSymmetricSeries = 10;

/// A unit that keeps no supply pressure is offered the one its fan is selected for by default, Pa. A return line
/// without one keeps its fan's own.
double ProposedSupplyPressure(double kept)
{
    return kept > 0 ? kept : FanRequest::kDefaultPressure;
}

/// The external pressure of the upper deck's fan in the template unit of the size's catalogue model, Pa; 0 for none.
double TemplateReturnPressure(int machine, int plant)
{
    // The coil type orders the rows instead of filtering them, so a size without a model for this
    // plant still yields a row, of another coil type.
    const Row model =
        CDBMacchine()
            .OpenOptionalQuery(
                "SELECT IDOFFERRIGHE FROM [MACCHINE CATALOGO] WHERE IDMacchina = ? ORDER BY TIPOBATTERIA <> ?, ID",
                {machine, plant})
            .First();
    if (!model)
        return 0;
    return CDBTemplate()
        .OpenOptionalQuery("SELECT v.stautile FROM SEZIONE_VENTILATORI v JOIN OFFERTA_SEZIONI s "
                           "ON s.IDSezOfferta = v.IDSezOfferta WHERE v.IDOfferRighe = ? AND s.TOPVV = 1",
                           {model.Int("IDOFFERRIGHE")})
        .First()
        .Double("stautile");
}

} // namespace

// Members are built in the order the header declares them: m_initial is copied before the lists
// are built, and the values after them read that copy instead of a unit the lists may have
// changed. m_initialHeight and m_initialBase need dimensions to exist already.
SizeSelection::SizeSelection(COffer& offer)
    : m_offer(offer), m_initial(offer.unit), flows(m_initial.Portata, m_initial.Portatarip, m_initial.UMPORTATA),
      dimensions(offer), casing(offer), plant(offer.unit), maxVelocity(m_initial.MAXVELAIR),
      altitude(WholePart(m_initial.ALTITUDINE)), supplyPressure(ProposedSupplyPressure(m_initial.PRESSMANDATA)),
      returnPressure(m_initial.PRESSRIPRESA), invertFlows(m_initial.INVERTIMANDATA),
      m_initialHeight(dimensions.height.external), m_initialBase(dimensions.base.external)
{
    // A unit with number -1 has no size yet and opens with an empty list. On this first fill
    // m_checkedRow is still -1, so FillSizeGrid() finds no size to keep and OnSizeChecked() does
    // not overwrite the dimensions.
    if (m_initial.IDMacchina != -1) {
        RefreshSizes();
        // Only the mark is set: the unit's dimensions may have been corrected, and stay as they are. The unit's size is
        // marked wherever it stands in the list, not only among its first rows.
        for (int row = 0; row < std::ssize(m_sizes) && m_checkedRow < 0; ++row)
            if (m_sizes[row].machine.NumeroMacchina == m_initial.IDMacchina)
                m_checkedRow = row;
        LoadReturnHeights();
    }
    ApplyEuroventRule(true);
    m_marginsLocked = !m_initial.MISUREFISSATE && GetConfigInt("SHOWDIMFISSE") != 0;
    m_offer.IsSerieTemplate(casing.Series().id, true);
}

UnitRow& SizeSelection::Unit() const
{
    return m_offer.unit;
}

double SizeSelection::GetFaceVelocity() const
{
    return FaceVelocity(flows.supply, dimensions.height.passage, dimensions.base.passage);
}

double SizeSelection::AirDensity() const
{
    // Ideal gas law, density as pressure over R times T: at 101325 Pa it gives 101325 / 84134.05,
    // about 1.204 kg/m³.
    return PressureAtAltitude(altitude) / kPressurePerDensity;
}

const ProposedSize* SizeSelection::CheckedSize() const
{
    return m_checkedRow >= 0 ? &m_sizes[m_checkedRow] : nullptr;
}

void SizeSelection::RefreshSizes()
{
    if (flows.supply != 0) {
        FillSizeGrid();
    } else {
        m_sizes.clear();
        m_checkedRow = -1;
    }
}

void SizeSelection::RefreshSizesOnly()
{
    // OnSizeChecked() itself calls this when the walls change; with the flag down, the inner check
    // does not load the casing again, so the recursion ends there. The rollback restores the
    // former value on leaving, also when a nested call already had it false.
    const QScopedValueRollback keepMachine(m_applySelection, false);
    RefreshSizes();
}

void SizeSelection::FillSizeGrid()
{
    if (flows.supply <= 0)
        return;
    const catalogue::Series& series = casing.Series();
    const ProposedSize* before = CheckedSize();
    // Taken as a number before m_sizes is cleared, since the pointer is into that vector and the
    // row may differ in the new list.
    const int checkedSize = before ? before->machine.NumeroMacchina : -1;
    m_checkedRow = -1;
    m_sizes.clear();
    if (catalogue::MachinesOfSeries(series.id).empty()) {
        ShowWarning("There are no available size for this range of units");
        return;
    }

    m_offer.IsSerieTemplate(series.id, true);
    const int walls = m_offer.GetSpessPannPos();
    m_sizes = ProposeSizes(series, {.flow = flows.supply,
                                    .maxVelocity = maxVelocity,
                                    .baseFrame = casing.baseFrame.GetSelectedID(),
                                    .addedHeight = walls + casing.Panel().extraHeight + casing.Profile().extraHeight,
                                    .addedBase = walls + casing.Panel().extraBase + casing.Profile().extraBase,
                                    .deliversPressure = [this](const catalogue::Machine& machine) {
                                        return VerificaLimitePressione(m_offer, supplyPressure, flows.supply,
                                                                       machine.IDMacchina);
                                    }});
    m_offer.SetPortata(flows.supply, kWholeUnit);
    ShowModelReturnSide();
    if (m_sizes.empty())
        ShowWarning(UiText(kNoSuitableSize));
    else if (const auto kept = std::ranges::find(m_sizes, checkedSize,
                                                 [](const ProposedSize& size) { return size.machine.NumeroMacchina; });
             kept != m_sizes.end())
        OnSizeChecked(static_cast<int>(kept - m_sizes.begin()));
}

// A model of two decks, such as a compact unit with its plates, takes back as much air as it supplies, against the
// pressure that the return fan of its template, in the upper deck, is built for: the sizes are proposed with what the
// unit will be given.
void SizeSelection::ShowModelReturnSide()
{
    // The first row stands for the whole list, so this runs after ProposeSizes() has filled it; an
    // HPIANO above 0 tells a model of two decks.
    if (!m_offer.modes.m_isTemplateUnit || m_sizes.empty() || m_sizes.front().machine.HPIANO <= 0)
        return;
    // Only gaps are filled: an entered return flow or pressure stays, and a pressure found here
    // counts as kept at the next refill, even for other sizes.
    if (flows.extract == 0)
        flows.extract = flows.supply;
    if (returnPressure <= 0)
        returnPressure = TemplateReturnPressure(m_sizes.front().machine.NumeroMacchina, Unit().TIPOBATTERIA);
}

void SizeSelection::OnSizeChecked(int row)
{
    if (row < 0 || row >= std::ssize(m_sizes))
        return;
    m_checkedRow = row;
    UnitRow& unit = Unit();
    const int series = casing.Series().id;
    const bool standardSeries = series == catalogue::kCompactSeries || series == catalogue::kDuctedSeries;
    dimensions.TakeSize(m_sizes[row], unit.FIANCO && standardSeries);
    LoadReturnHeights();

    if (m_applySelection) {
        unit.IDMacchina = m_sizes[row].machine.NumeroMacchina;
        // A copy of the wall data from before LoadForMachine(), which may change it in the unit.
        // The proposed external sizes include the walls, so a difference makes the list outdated
        // and it is proposed anew; row may then point to another size and must not be used below.
        const std::pair walls(unit.Serie, unit.SpessorePannelli);
        casing.LoadForMachine();
        if (walls != std::pair(unit.Serie, unit.SpessorePannelli))
            RefreshSizesOnly();
    }
    OnOverallDimensions();
}

void SizeSelection::LoadReturnHeights()
{
    returnHeights.Clear();
    if (!CheckedSize() || GetConfigInt("ALTEZZARIPDACOMBO") != 1)
        return;
    for (const catalogue::Machine& machine : catalogue::MachinesOfSeries(casing.Series().id))
        if (machine.BMacchina == CheckedSize()->machine.BMacchina)
            returnHeights.Add(machine.IDMacchina, machine.Sigla);
    returnHeights.SelectIndex(0);
}

void SizeSelection::OnReturnHeight()
{
    const catalogue::Machine* machine = catalogue::FindMachine(returnHeights.GetSelectedID());
    if (machine && machine->HMacchina > 0)
        dimensions.height.returnSide = WholePart(machine->HMacchina + m_offer.GetSpessPannPos() +
                                                 casing.Panel().extraBase + casing.Profile().extraBase);
}

void SizeSelection::OnFlow()
{
    m_offer.SendHint(Hint::Reinitialise);
}

void SizeSelection::OnSeries()
{
    casing.LoadForMachine();
    OnProfile();
    casing.LoadExecutionTypes();
    OnExecution();
    // Comes last, because OnProfile(), which may run twice above, sets the flag again through
    // ApplyEuroventRule().
    if (casing.Series().id == catalogue::kModularSeries)
        m_euroventShown = false;
}

void SizeSelection::OnProfile()
{
    casing.LoadPanels();
    ApplyEuroventRule(false);
    RefreshSizesOnly();
}

void SizeSelection::OnPanel()
{
    casing.OnPanel();
    RefreshSizesOnly();
}

void SizeSelection::OnExecution()
{
    if (casing.OnExecution())
        OnProfile();
}

void SizeSelection::ProposeCompartment()
{
    Unit().BVANO = Unit().LVANO = kProposedCompartmentSide;
    Unit().HVANO = dimensions.height.external;
}

void SizeSelection::OnCompartment()
{
    if (casing.compartment.GetSelectedID() == catalogue::kCustomCompartment && Unit().BVANO == 0)
        ProposeCompartment();
}

void SizeSelection::OnBaseFrame()
{
    casing.OnBaseFrame();
    if (casing.Series().guided) {
        OnConnectionSide();
        FillSizeGrid();
    }
}

void SizeSelection::OnConnectionSide()
{
    if (casing.Series().guided && casing.Series().id != kSymmetricSeries)
        invertFlows = casing.connectionSide.GetSelectedID() == 0;
}

void SizeSelection::OnSideBySide()
{
    if (casing.Series().guided) {
        casing.LoadSidesForArrangement(Unit().FIANCO);
        FillSizeGrid();
    }
}

void SizeSelection::OnCoilType()
{
    plant.OnCoilType();
    RefreshSizes();
}

void SizeSelection::OnColdCoil()
{
    plant.OnColdCoil();
    RefreshSizes();
}

void SizeSelection::OnEurovent()
{
    // The refill may check the size again, and TakeSize() would then replace edited dimensions;
    // the copies put them back. The return part afterwards takes the full external size.
    const CasingSpan base = dimensions.base;
    const CasingSpan height = dimensions.height;
    RefreshSizesOnly();
    dimensions.base = base;
    dimensions.height = height;
    dimensions.base.returnSide = base.external;
    dimensions.height.returnSide = height.external;
}

void SizeSelection::ApplyEuroventRule(bool opening)
{
    bool offered = casing.Series().eurovent && casing.Profile().eurovent;
    bool byDefault = casing.Profile().euroventDefault;
    if (GetConfigInt("CFGBRAND") == 1)
        offered = byDefault = GetConfigString("CFGBRAND_EUROVENT") == "1";

    UnitRow& unit = Unit();
    // After a profile change the default replaces the user's choice. On opening it is applied just
    // to a unit without a size for which CheckSezioni() is false, so an existing unit keeps what
    // it had, as far as the option is offered.
    if (!opening)
        unit.EUROVENT = byDefault;
    else if (byDefault && unit.IDMacchina <= 0 && !m_offer.CheckSezioni())
        unit.EUROVENT = true;
    unit.EUROVENT = unit.EUROVENT && offered;
    m_euroventShown = m_euroventTypeShown = offered && !opening;
}

void SizeSelection::OnOverallDimensions()
{
    m_marginsLocked = false;
    // Overall dimensions force fixed ones. Otherwise the series decides, provided a size is
    // checked and SHOWDIMFISSE is 0, the value at which the page hides that choice.
    if (Unit().FUORITUTTO)
        Unit().MISUREFISSATE = true;
    else if (CheckedSize() && GetConfigInt("SHOWDIMFISSE") == 0)
        Unit().MISUREFISSATE = casing.Series().fixedDimensions;
}

void SizeSelection::OnFixedDimensions()
{
    m_marginsLocked = !Unit().MISUREFISSATE;
}
