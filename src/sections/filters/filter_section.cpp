// A filter section's life cycle: its accessories, its unit size and its stored row.

#include "sections/filters/filter_section.h"

#include "core/config.h"
#include "core/database.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "model/sections/section_report.h"
#include "model/sections/section_storage.h"
#include "model/sections/section_symbol.h"

namespace {

// Keeps a filter section's derived state in step with its accessories, its machine and its stored
// row. InitMachine, Load and Recalculate all go through SelectCells, which first derives the
// members from the accessories and then has the bank chosen. A change by the user takes two steps:
// OnAccessoryChanged stores the value and derives the members, and SetupAccessoryCell
// recalculates.
constexpr int kPrintOrder = 3;
constexpr int kSymbolWidth = 45;
constexpr double kTemplateArea = 999; // a template unit's filters are not laid out

} // namespace

CFiltri::CFiltri(COffer& offer, SectionType type, const FilterAccessories& roles)
    : CBaseSectGrid(offer, type), ExtraColSelFiltro(GetConfigValue("EXTRACOLSELFILTRO") != 0), m_roles(roles)
{
    // Only a starting value: a kind's override of TechnicalLayout cannot be reached from this
    // constructor, and SelectReportTemplate sets the layout later.
    Report().technical = "FiltroGenerico.ogl";
    Report().commercial = "ComFiltroGenerico.ogl";
    Report().printOrder = kPrintOrder;
    Symbol().widthPercent = kSymbolWidth;
    m_pressureDropId = 0;
}

bool CFiltri::HasSideWithdrawal() const
{
    return IsOneOf(GetValAccessorio(m_roles.withdrawal), m_roles.ownDoor, m_roles.farDoor);
}

void CFiltri::ApplyAccessories()
{
    // A VAL1 of 0 or less leaves the member as it was, so `TipoPrefiltro` stays at -1 until a
    // positive value comes.
    const auto take = [this](int accessory, int& member) {
        if (const int number = WholePart(Accessories().Chosen(accessory).VAL1); number > 0)
            member = number;
    };
    take(m_roles.filterClass, Efficienza);
    take(m_roles.medium, TipoFiltro);
    take(m_roles.prefilterDepth, TipoPrefiltro);
    take(m_roles.prefilter, EfficienzaPrefiltro);
    // Taken without the test for a positive number, since 0 is a material too: galvanised.
    MatTelaio = WholePart(Accessories().Chosen(m_roles.frameMaterial).VAL3);
    SenzaFiltro = GetValAccessorio(m_roles.supply) == m_roles.withoutCells;
    IsPrefiltro = !IsOneOf(GetValAccessorio(m_roles.prefilter), kNoAccessory, m_roles.noPrefilter);
    // Must follow the two flags above. Without cells the class name is empty, though `IsPrefiltro`
    // may still be true.
    ClassePrefiltro = IsPrefiltro && !SenzaFiltro ? PrefilterClassName() : QString();
    if (GetValAccessorio(m_roles.withdrawal) != kNoAccessory)
        m_nInspectionNeed = HasSideWithdrawal() ? InspectionNeed::None : InspectionNeed::Before;
}

void CFiltri::OnAccessoryChanged(int accessory, int value)
{
    Offer().ResetPrice();
    SetValAccessorio(accessory, value);
    ApplyAccessories();
}

// Only now have the accessories that the choice disables gone back to their defaults.
void CFiltri::SetupAccessoryCell(int accessory, int)
{
    Recalculate(true);
    // Other accessories, such as the gauge or the frame material, recalculate the section but
    // leave the fan views alone.
    const bool changesDrop = IsOneOf(accessory, m_roles.supply, m_roles.filterClass, m_roles.medium, m_roles.prefilter,
                                     m_roles.prefilterDepth, m_roles.withdrawal);
    if (changesDrop && !Offer().modes.m_bLoading)
        Offer().UpdateVentViews(GetPosition());
}

void CFiltri::InitMachine(int machineId)
{
    SetError(false);
    if (machineId != m_machineId && !IsFiltroRec) {
        const bool ofTemplate = GetConfigInt("TEMPLATE") == kModelTemplates && Offer().modes.m_isTemplateUnit;
        // For a unit of the model templates the bank is looked up under the negated machine
        // number, 412 becoming -412. If none is found, the cells are chosen automatically and an
        // earlier prescription is emptied.
        const auto prescribed = FindPrescribedBank(ofTemplate ? -machineId : machineId, GetSectType());
        Offer().build.SelFiltriAuto = !prescribed;
        m_prescribed = prescribed.value_or(PrescribedBank());
    }
    CBaseSect::InitMachine(machineId);
    SelectCells();
}

void CFiltri::SelectCells()
{
    ApplyAccessories();
    // A heat recovery chooses its cells itself, once it knows their face.
    if (m_machineId == -1 || IsFiltroRec)
        return;
    if (Offer().modes.m_isTemplateUnit) {
        ClearBank();
        AreaFiltri = kTemplateArea;
        return;
    }
    CalcolaFiltri();
}

bool CFiltri::Recalculate(bool run)
{
    if (!run)
        return true;
    SelectCells();
    // SelectCells has left a heat recovery's cells alone, so they are chosen here, as soon as
    // there is an air flow to choose them by.
    if (IsFiltroRec && GetDesignAirflow() > 0)
        CalcolaFiltri();
    if (IsHigherThanReturnRow()) {
        // Makes IsInitialized, and so this method, return false until the section is initialised
        // again.
        m_initialised = false;
        SendHint(Hint::CheckFilterHeight);
    }
    SendHint(Hint::PressuresChanged);
    return IsInitialized();
}

bool CFiltri::Load(CDBCmdBase& db, int sectionId)
{
    if (!CBaseSect::Load(db, sectionId))
        return false;
    const Row row = db.QueryRow("SELECT * FROM SEZIONE_FILTRI WHERE IDSezOfferta = ?", {sectionId});
    if (!row)
        return false;
    // Read before the cells are chosen, because it is the extra height allowed to the bank; a
    // negative value counts as 0.
    ExtraAltezza = std::max(0.0, row.Double("EXTRAALTEZZA"));
    SelectCells();
    Marca = row.Text("Marca");
    return true;
}

// The row is written for a section not yet initialised too: without it the section would not open again.
bool CFiltri::Save(const SaveContext& context)
{
    // The base class saves first, and if it fails no filter row is written. An insert that returns
    // -1 makes the whole save fail.
    return CBaseSect::Save(context) &&
           context.db.Insert("SEZIONE_FILTRI", {{"IDOffer", context.unitId},
                                                {"IDSezOfferta", context.sectionId},
                                                {"Marca", Marca},
                                                {"EXTRAALTEZZA", RoundDecimals(ExtraAltezza, 2)}}) != -1;
}

void CFiltri::SetOnTop(bool onTop)
{
    CBaseSect::SetOnTop(onTop);
    // The neighbouring inspection section through which the cells are reached moves along with the
    // filter. With side withdrawal there is none to move.
    CBaseSect* inspection = m_nInspectionNeed == InspectionNeed::Before  ? Prev()
                            : m_nInspectionNeed == InspectionNeed::After ? Next()
                                                                         : nullptr;
    if (inspection && inspection->Is(SectionType::Inspection))
        inspection->SetOnTop(onTop);
}
