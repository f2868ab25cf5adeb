/*
 * Holds the core of every section: its construction, its type, its set-up for a machine size and
 * access to its state by topic. The state lives in one private record, which the accessors hand
 * out by reference, so callers change it in place. Accessories load on first access, and the
 * selection object is created on first request. `InitMachine` prepares lengths, times and sheet
 * parts, then lets the derived class finish in `OnInitMachine`. The accessory queries all go
 * through `Accessories()`, which therefore may trigger that load.
 */
#include "model/sections/base_sect.h"

#include "core/format.h"
#include "core/section_type.h"
#include "model/casing/sheet_parts.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "model/sections/damper.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_report.h"
#include "model/sections/section_selection.h"
#include "model/sections/section_symbol.h"
#include "model/sections/section_tables.h"

// Defined here so that the header can do with forward declarations of these types.
struct CBaseSect::State {
    explicit State(CBaseSect& section) : accessories(section) {}

    AccessoryList accessories;
    SectionLayout layout;
    SectionDoor door;
    SectionDamper damper;
    SectionPrices prices;
    SectionReport report;
    SectionSymbol symbol;
    std::vector<CQuotaLamiera> sheetParts;
    std::unique_ptr<SectionSelection> selection;
};

// The state must exist before `SetSectType` runs, since that clears the accessory list. The list
// receives a section still under construction and may only keep the reference.
CBaseSect::CBaseSect(COffer& offer, SectionType type) : m_offer(offer), m_state(std::make_unique<State>(*this))
{
    SetSectType(type);
}

// Defaulted here, where `State` is complete, because the `unique_ptr` needs its full definition to
// delete it.
CBaseSect::~CBaseSect() = default;

CBaseSectGrid::CBaseSectGrid(COffer& offer, SectionType type) : CBaseSect(offer, type)
{
    Report().technical = Format("%d.ogl", Code(type));
}

void CBaseSect::SetSectType(SectionType type)
{
    m_type = type;
    m_nameId = TypeInfo().IDDESCR;
    m_pressureDropId = TypeInfo().IDPERDITE;
    // The listed accessories belong to the previous type; the next call of `Accessories()` loads
    // those of the new one.
    m_state->accessories.Clear();
}

// A name in `m_name` is returned as it stands for both languages; only the catalogue text depends
// on `printLanguage`.
QString CBaseSect::GetSectionName(bool printLanguage) const
{
    if (!m_name.isEmpty())
        return m_name;
    return printLanguage ? PrintText(PlacedNameId()) : UiText(PlacedNameId());
}

// The list asks the section's class for its defaults, so it cannot be loaded while the section is being built.
AccessoryList& CBaseSect::Accessories() const
{
    m_state->accessories.EnsureLoaded();
    return m_state->accessories;
}

SectionLayout& CBaseSect::Layout() const
{
    return m_state->layout;
}

SectionDoor& CBaseSect::Door() const
{
    return m_state->door;
}

SectionDamper& CBaseSect::DamperState() const
{
    return m_state->damper;
}

infoSerranda& CBaseSect::Damper() const
{
    return m_state->damper.damper;
}

SectionPrices& CBaseSect::Prices() const
{
    return m_state->prices;
}

SectionReport& CBaseSect::Report() const
{
    return m_state->report;
}

SectionSymbol& CBaseSect::Symbol() const
{
    return m_state->symbol;
}

std::vector<CQuotaLamiera>& CBaseSect::SheetParts() const
{
    return m_state->sheetParts;
}

SectionSelection& CBaseSect::Selection()
{
    if (!m_state->selection)
        m_state->selection = std::make_unique<SectionSelection>(*this);
    return *m_state->selection;
}

// Destroys the previous selection, so references from `Selection()` end here. After a null, the
// next request creates the plain one.
void CBaseSect::SetSelection(std::unique_ptr<SectionSelection> selection)
{
    m_state->selection = std::move(selection);
}

void CBaseSect::InitMachine(int machineId)
{
    if (IsSetUpFor(machineId))
        return;
    m_machineId = machineId;
    // Cleared before the hook runs, so a request for another set-up made during these steps is
    // kept.
    m_reinitialise = false;
    m_length = 0;
    Layout().catalogueLength = CatalogueLength(machineId, m_type);
    LoadTempi();
    casing::LoadQuoteLamiera(*this);
    OnInitMachine();
    // Set last: during a first set-up the section still counts as not initialised while the hook
    // runs.
    m_initialised = true;
}

void CBaseSect::SendHint(const HintMessage& hint) const
{
    m_offer.SendHint(hint);
}

void CBaseSect::RequestUnitRefresh() const
{
    m_offer.DimensionsChanged();
}

int CBaseSect::GetValAccessorio(int accessory) const
{
    // The value is returned even if the row is not available; `HasAccessorio` tells whether it is
    // offered.
    if (const AccessoryRow* row = Accessories().Find(accessory))
        return row->info.value;
    // Whatever cannot have packs in series counts as a single pack.
    return accessory == acc::PlatePacks ? val::OnePack : kNoAccessory;
}

int CBaseSect::GetCfgId()
{
    return SectionTypeInfo(m_type).NUMACC;
}

void CBaseSect::SetValAccessorio(int accessory, int value)
{
    // Neither applies the value's enable and disable lists nor tells the section, unlike
    // `AccessoryList::Choose`.
    Accessories().Store(accessory, value);
}

int CBaseSect::GetDefaultValAccessorio(int accessory) const
{
    const AccessoryRow* row = Accessories().Find(accessory);
    return row ? row->info.defaultValue : kNoAccessory;
}

bool CBaseSect::HasAccessorio(int accessory) const
{
    const AccessoryRow* row = Accessories().Find(accessory);
    return row && row->info.available;
}

bool CBaseSect::HasValAccessorio(int value) const
{
    // Asks whether the value is on offer, not whether it is the chosen one.
    const CValAccessorioInfo* record = Accessories().FindValue(value);
    return record && record->active;
}

void CBaseSect::OnAccessoryChanged(int, int)
{
    // Loading reports each stored value here, and a refresh for each would work on a half-loaded
    // unit.
    if (!m_offer.modes.m_bLoading)
        RequestUnitRefresh();
}
