/*
 * Builds a table of priced candidates by trying each combination of size, cooling rows and heating
 * rows on the live offer, then applies the one that the user picks or puts the former one back.
 * There is one offer and no working copy, so a trial overwrites the one before it. Each trial
 * keeps the same order: coil rows, size, recalculation, and only then the reading of results and
 * price. OnInitDialog() has to save the starting state before the first trial. OnOK() and
 * OnCancel() set rows and size again themselves, since the offer otherwise still holds the last
 * combination tried.
 */
#include "model/wizard/standard_units.h"

#include "core/database.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/program_state.h"
#include "model/offer/catalogue_model.h"
#include "model/offer/document.h"
#include "model/offer/unit_summary.h"
#include "model/sections/base_sect.h"
#include "model/wizard/plant_choices.h"
#include "model/wizard/size_proposal.h"
#include "sections/coils/coil_section.h"

#include <QScopedValueRollback>

namespace {

using enum SectionType;

constexpr TextId kNoRowChosen{80930};
constexpr TextId kNoPrice{80940};
constexpr TextId kSizeMissing{80950};
constexpr TextId kMarkedCandidate{80951};
constexpr const char* kNoSizes = "There are no available size for this range of units";
constexpr const char* kNoCoolingCoils = "Imposibile trovare batterie QUILMAR associate.";
constexpr const char* kNoHeatingCoils = "Imposibile trovare batterie in riscaldamento QUILMAR associate.";

/// The option of a modular four-pipe unit that gives it its heating coil from the other price class.
constexpr size_t kHeatingCoilOption = 42;
// Values of the PREZZO column in the coil table. A coil with PREZZO 0 is offered in both classes.
constexpr int kSecondPriceClass = 2;
constexpr int kFirstPriceClass = 1;

// Null both when the unit has no section of the type and when that section is not a coil, as
// dynamic_cast passes null through.
CBatteriaSect* FirstCoil(const COffer& offer, SectionType type)
{
    return dynamic_cast<CBatteriaSect*>(offer.FindSection(type));
}

// An absent or uninitialized section counts as having no warning, so it never marks a candidate.
bool HasWarning(const COffer& offer, SectionType type)
{
    CBaseSect* section = offer.FindSection(type);
    return section && section->IsInitialized() && section->HasWarning();
}

StandardUnitRow::Coil CoilOf(const CoilResults& results)
{
    return {WholePart(results.rows),  results.waterPressureDrop, results.totalCapacity,
            results.sensibleCapacity, results.outletTemperature, results.outletHumidity};
}

} // namespace

StandardUnitSelection::StandardUnitSelection(CZELDoc& document) : m_document(document) {}

COffer& StandardUnitSelection::Offer() const
{
    return m_document.Offer();
}

bool StandardUnitSelection::HasElectricHeater() const
{
    return Offer().FindSection(ElectricHeater) != nullptr;
}

bool StandardUnitSelection::HasHotWaterCoil() const
{
    return Offer().FindSection(HotWaterCoil) != nullptr;
}

// The saved state is read before FillGrid() starts to change the offer. Heating rows first follow
// the cooling coil, and a hot-water coil's own count replaces them unless the unit has two pipes.
// With 4 cooling and 2 heating rows, a four-pipe unit saves 4 and 2, a two-pipe unit 4 and 4.
// Without either coil the defaults of Saved stand.
void StandardUnitSelection::OnInitDialog()
{
    const COffer& offer = Offer();
    m_saved = {};
    if (const CBatteriaSect* cooling = FirstCoil(offer, ColdWaterCoil))
        m_saved.heatingRows = m_saved.coolingRows = cooling->Ranghi;
    if (const CBatteriaSect* heating = FirstCoil(offer, HotWaterCoil);
        heating && offer.unit.TIPOBATTERIA != plant::kTwoPipes)
        m_saved.heatingRows = heating->Ranghi;
    // OnCancel() hands this number to FindMachine(), as OnOK() does with a candidate's IDMacchina.
    m_saved.machine = offer.unit.NumeroMacchina;
    FillGrid();
}

std::vector<int> StandardUnitSelection::CoilRows(int sectionType, int machine, const char* missing)
{
    const COffer& offer = Offer();
    // Class 2 needs all three conditions: a modular unit, four pipes and the option not set. Any
    // other unit reads class 1.
    const bool secondClass = offer.unit.MODULARE == plant::kModular && offer.unit.TIPOBATTERIA == plant::kFourPipes &&
                             offer.m_accessori[kHeatingCoilOption].value == 0;
    // The leading :: is needed because the member function Rows() hides the type of that name
    // here. The ascending order matters to FillGrid(), which may keep only the first count.
    const ::Rows rows =
        CDBMacchine().OpenQuery("SELECT RANGHI FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND IDMACCHINA = "
                                "? AND (PREZZO = 0 OR PREZZO = ?) ORDER BY RANGHI",
                                {sectionType, machine, secondClass ? kSecondPriceClass : kFirstPriceClass});
    std::vector<int> counts;
    for (const Row& row : rows)
        counts.push_back(WholePart(row.Double("RANGHI")));
    if (counts.empty())
        ShowWarning(missing);
    return counts;
}

// Sets the coil to be calculated for a given number of rows. With every false only the first
// matching coil changes; without a match nothing happens.
void StandardUnitSelection::SetCoilRows(int sectionType, int rows, bool every)
{
    for (CBaseSect* section : Offer().Sections(true))
        if (auto* coil = dynamic_cast<CBatteriaSect*>(section); coil && Code(section->GetSectType()) == sectionType) {
            coil->TipoPotenza = coil_target::Rows;
            coil->target = rows;
            if (!every)
                return;
        }
}

// A size with cooling rows 3 and 4 and heating rows 1 and 2 yields up to four candidates. The
// table is cleared first, so an early return leaves it empty.
void StandardUnitSelection::FillGrid()
{
    COffer& offer = Offer();
    m_rows.clear();
    const int flow = offer.GetPortata(kWholeUnit);
    if (flow <= 0)
        return;
    // Both session flags get their former values back on every way out, the early returns
    // included.
    const QScopedValueRollback quiet(offer.session.quiet, true);
    const QScopedValueRollback selecting(offer.session.selectingStandardUnit, true);

    const std::vector<catalogue::Machine> machines = catalogue::MachinesOfSeries(offer.unit.SERIEMAC);
    if (machines.empty()) {
        ShowWarning(kNoSizes);
        return;
    }
    const bool standard = offer.IsSerieTemplate(offer.unit.SERIEMAC, true);
    const bool hasCooling = FirstCoil(offer, ColdWaterCoil) != nullptr;
    const bool hasHeating = HasHotWaterCoil();
    for (const catalogue::Machine& machine : machines) {
        // Both flow limits are inclusive: with limits of 1000 and 2000, a flow of 2000 fits and
        // 2001 does not. The pressure check runs only for a flow within them. A failed fit
        // excludes the size only in a series for which IsSerieTemplate() holds.
        const bool fits = flow >= machine.H1 && flow <= machine.B1 &&
                          VerificaLimitePressione(offer, offer.air.requiredPressure, flow, machine.IDMacchina);
        if (standard && !fits)
            continue;
        std::vector<int> coolingRows = CoilRows(Code(ColdWaterCoil), machine.IDMacchina, kNoCoolingCoils);
        if (coolingRows.empty())
            continue;
        // Without a cooling coil the row count makes no difference to the unit, so one pass is
        // enough. The list is not empty here, so resize only shortens it, to the smallest count.
        if (!hasCooling)
            coolingRows.resize(1);
        for (const int cooling : coolingRows) {
            SetCoilRows(Code(ColdWaterCoil), cooling, false);
            std::vector<int> heatingRows = CoilRows(Code(HotWaterCoil), machine.IDMacchina, kNoHeatingCoils);
            if (heatingRows.empty())
                continue;
            if (!hasHeating)
                heatingRows.resize(1);
            for (const int heating : heatingRows) {
                SetCoilRows(Code(HotWaterCoil), heating, true);
                ApplyMachine(machine);
                Recalculate();
                // A negative price stands for a candidate that could not be priced, which is left
                // out of the table.
                if (StandardUnitRow row = ReadResults(machine); !row.price.IsNegative())
                    m_rows.push_back(std::move(row));
            }
        }
    }
}

// Puts a size into the offer without recalculating it; callers set the coil rows beforehand and
// call Recalculate() afterwards.
void StandardUnitSelection::ApplyMachine(const catalogue::Machine& machine)
{
    COffer& offer = Offer();
    UnitRow& unit = offer.unit;
    const int walls = offer.GetSpessPannPos();
    const int flow = offer.GetPortata(kWholeUnit);

    unit.EXTRAINFOMAC1 = machine.moltmin1;
    unit.EXTRAINFOMAC2 = machine.percmin1;
    unit.EXTRAINFOMAC3 = machine.moltmin2;
    unit.EXTRAINFOMAC4 = machine.percmin2;
    // The margins are what the casing, walls included, adds around the square passage: a base of
    // 700, walls of 50 and a passage of 610 give 140.
    offer.build.sideMargin = machine.BMacchina + walls - machine.IDTelaio;
    offer.build.topMargin = machine.RowHeight() + walls - machine.IDTelaio;
    // The return line of a compact unit passes the same square as its supply line, in a deck of the same height,
    // with the unit's return flow.
    const int returnFlow = offer.HasReturnLine() ? (unit.Portatarip > 0 ? unit.Portatarip : flow) : 0;
    // The two sides differ only in the side flag and in the face velocity that their own flow
    // gives.
    const auto side = [&](bool supply, int sideFlow) {
        return MachineData{.supplySide = supply,
                           .description = unit.NOMESERIEMAC + machine.Sigla,
                           .faceVelocity = FaceVelocity(sideFlow, machine.IDTelaio, machine.IDTelaio),
                           .height = machine.RowHeight(),
                           .base = machine.BMacchina,
                           .machineNumber = machine.IDMacchina,
                           .passageHeight = machine.IDTelaio,
                           .passageBase = machine.IDTelaio};
    };
    offer.SetDatiMacchina(side(true, flow));
    offer.SetPortata(flow, kWholeUnit);
    // The return flow was taken into returnFlow above, because this line clears it. It is set
    // again only for a unit with a return line, which uses the supply flow if it had none of its
    // own.
    unit.Portatarip = 0;
    if (returnFlow > 0) {
        offer.SetDatiMacchina(side(false, returnFlow));
        offer.SetPortata(returnFlow, kReturnSide);
    }
    unit.IDMacchina = machine.NumeroMacchina;
    offer.build.packingTime = machine.TEMPOIMBALLO;
    offer.LoadPannelliComb();

    // The model keeps the template's sections, and the unit its base frame and connection side.
    const int baseFrame = unit.Basamento;
    // Both values must be read before the catalogue load and written back after it, or the load
    // could replace them.
    const int connections = unit.latoattacchi;
    LoadMacchinaCatalogo(offer, machine.IDMacchina, true, unit.TIPOBATTERIA);
    unit.Basamento = baseFrame;
    unit.latoattacchi = connections;
}

void StandardUnitSelection::Recalculate()
{
    COffer& offer = Offer();
    // Recalculation is switched on for this call whatever its state was, and that state returns at
    // the end of the scope.
    const QScopedValueRollback enabled(g_bRecalcEnabled, true);
    m_document.Editor().ApplySize(offer.unit.IDMacchina);
    offer.GetPrice();
}

// Reads what the last Recalculate() left in the offer, so it has to follow it directly. A coil or
// heater missing from the summary leaves its optional empty, which OnOK() relies on when it
// chooses the rows.
StandardUnitRow StandardUnitSelection::ReadResults(const catalogue::Machine& machine)
{
    COffer& offer = Offer();
    const UnitSummary summary = SummariseUnit(offer);
    StandardUnitRow row;
    row.machine = machine.IDMacchina;
    row.name = offer.unit.sigla;
    row.price = offer.totals.m_price;
    if (summary.primaryCoil)
        row.cooling = CoilOf(*summary.primaryCoil);
    if (summary.secondaryCoil)
        row.heating = CoilOf(*summary.secondaryCoil);
    if (summary.heater)
        row.electricHeater = StandardUnitRow::Heater{summary.heater->power, summary.heater->outletTemperature,
                                                     summary.heater->outletHumidity};
    if (summary.fan) {
        row.fanPower = summary.fan->absorbedPower;
        row.fanVoltage = summary.fan->voltage;
        row.fanSoundPower = summary.fan->soundPower;
        row.fanSoundPressure = summary.fan->soundPressure;
    }
    row.coolingMarked = HasWarning(offer, ColdWaterCoil) || HasWarning(offer, DirectExpansionCoil);
    // The heating columns are marked only when there are heating results to show.
    row.heatingMarked = row.heating && HasWarning(offer, HotWaterCoil);
    row.heaterMarked = HasWarning(offer, ElectricHeater);
    return row;
}

bool StandardUnitSelection::OnOK(int index)
{
    COffer& offer = Offer();
    if (index < 0 || index >= std::ssize(m_rows)) {
        ShowWarning(UiText(kNoRowChosen));
        return false;
    }
    const StandardUnitRow& row = m_rows[index];
    if (row.price.IsNegative()) {
        ShowWarning(UiText(kNoPrice));
        return false;
    }
    if (offer.GetPortata(kWholeUnit) <= 0)
        return false;
    // The size is looked up again by its key and must belong to the unit's present series.
    const catalogue::Machine* machine = catalogue::FindMachine(row.machine);
    if (!machine || machine->IDSERIE != offer.unit.SERIEMAC) {
        ShowWarning(UiText(kSizeMissing));
        return false;
    }
    SetCoilRows(Code(ColdWaterCoil), row.cooling ? row.cooling->rows : m_saved.coolingRows, false);
    // The hot-water coil takes the cooling rows for an expansion-coil unit or a candidate without
    // heating results, and the saved rows if there are no cooling results either. With cooling 4
    // and heating 2 it gets 2, but 4 in an expansion-coil unit.
    const int heating = offer.unit.TIPOBATTMACFREDDA == plant::kExpansionCoil || !row.heating
                            ? (row.cooling ? row.cooling->rows : m_saved.heatingRows)
                            : row.heating->rows;
    SetCoilRows(Code(HotWaterCoil), heating, false);
    LoadCoefficientiPressVar(offer, machine->IDMacchina);
    ApplyMachine(*machine);
    if (row.IsMarked() && !AskYesNo(UiText(kMarkedCandidate)))
        return false;
    Recalculate();
    return true;
}

// Rows go back before the size, so that the recalculation sees both. Heating rows are restored
// separately only for four pipes. If the saved size is not found in the unit's series, it stops
// after the rows.
void StandardUnitSelection::OnCancel()
{
    COffer& offer = Offer();
    SetCoilRows(Code(ColdWaterCoil), m_saved.coolingRows, false);
    if (offer.unit.TIPOBATTERIA == plant::kFourPipes)
        SetCoilRows(Code(HotWaterCoil), m_saved.heatingRows, false);
    const catalogue::Machine* machine = catalogue::FindMachine(m_saved.machine);
    if (!machine || machine->IDSERIE != offer.unit.SERIEMAC)
        return;
    LoadCoefficientiPressVar(offer, machine->IDMacchina);
    ApplyMachine(*machine);
    Recalculate();
}
