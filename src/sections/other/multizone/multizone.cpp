/*
 * Models a section that splits the air over a hot and a cold deck, each with its own coil and
 * damper. InitMachine reads the deck sizes for the machine and sets up the coils and dampers;
 * Recalculate then sizes the dampers from the coils' air flows, and the pressure drop is that of
 * the harder deck. The coils and dampers are parts of the section and are stored under the ids
 * that follow its own. MultizoneSelection passes the unit's events on to these parts, in an order
 * that matters because the dampers depend on the coils' flows.
 */
#include "sections/other/multizone/multizone.h"

#include "core/config.h"
#include "core/database.h"
#include "model/casing/sheet_parts.h"
#include "model/offer/offer.h"
#include "model/sections/section_report.h"
#include "model/sections/section_storage.h"
#include "sections/coils/water_coil_selection.h"

namespace {

constexpr TextId kNotInThisSize{920600};
constexpr int kMostZones = 5;
constexpr int kGrilleCurve = 234;

// These two values together leave the hot deck without a coil.
constexpr int kHeatingSupply = 176, kWithoutHeating = 472;
constexpr int kHeatingPlace = 179, kNoHeatingPlace = 479;

// Empty when the table has no row for the machine, which InitMachine turns into a message for the
// user.
std::optional<MultizoneSizes> ReadSizes(int machineId)
{
    const Row row = CDBMacchine().QueryRow("SELECT * FROM MULTIZONA WHERE IDMacchina = ?", {machineId});
    if (!row)
        return std::nullopt;
    return MultizoneSizes{.width = row.Int("LARGHEZZA"),
                          .height = row.Int("ALTEZZA"),
                          .length = row.Int("LUNGHEZZA"),
                          .lengthWithSeparator = row.Int("LUNGHEZZASEP"),
                          .heatingFace = {row.Double("ALTCALDA"), row.Double("BASECALDA")},
                          .coolingFace = {row.Double("ALTFREDDA"), row.Double("BASEFREDDA")}};
}

// The table's face is written after the coil's own set-up, so that the set-up cannot replace it. A
// zero leaves the coil's own dimension, and fractions are cut off: 612.5 becomes 612.
void SetUpCoil(CBatteriaSect& coil, int machineId, const DamperSize& face)
{
    coil.InitMachine(machineId);
    if (face.width != 0)
        coil.BASE = static_cast<int>(face.width);
    if (face.height != 0)
        coil.ALT = static_cast<int>(face.height);
}

} // namespace

CMultizonaSect::CMultizonaSect(COffer& offer)
    : CBaseSect(offer, SectionType::Multizone), m_battRiscaldamento(offer, SectionType::HotWaterCoil),
      m_battRaffreddamento(offer, SectionType::ColdWaterCoil), m_serrande(*this, DamperSet::Mode::Multizone)
{
    Report().technical = "multizona.ogl";
    for (CBatteriaSect* coil : Coils()) {
        // Points back to this object, which must therefore stay at one address for as long as the
        // coils use it.
        coil->m_owner = this;
        coil->SetSelection(std::make_unique<WaterCoilSelection>(*coil));
        coil->InitCoilType(coil->GetSectType());
    }
}

// The same order as the ids in Load: hot damper, cold damper, heating coil, cooling coil.
std::vector<CBaseSect*> CMultizonaSect::SubSections()
{
    return {&HotDamper(), &ColdDamper(), &m_battRiscaldamento, &m_battRaffreddamento};
}

void CMultizonaSect::InitMachine(int machineId)
{
    const std::optional<MultizoneSizes> sizes = ReadSizes(machineId);
    m_datiMultizona = sizes.value_or(MultizoneSizes());
    // The coils follow the air flow too, so they are set up each time.
    SetUpCoil(m_battRiscaldamento, machineId, m_datiMultizona.heatingFace);
    SetUpCoil(m_battRaffreddamento, machineId, m_datiMultizona.coolingFace);
    // For a machine already set up, only the sheet metal dimensions are loaded again; the dampers
    // and the base section keep their state.
    if (IsSetUpFor(machineId)) {
        casing::LoadQuoteLamiera(*this);
        return;
    }
    m_serrande.InitMachine(machineId);
    CBaseSect::InitMachine(machineId);
    m_initialised = sizes.has_value();
    // Said, not only left unready: otherwise nothing tells the user why the section cannot be completed.
    SetMessageId(m_initialised ? TextId{} : kNotInThisSize);
}

// Either accessory is enough to call for the coil. With 472 for the supply and 479 for the place
// there is none; with 472 and any other place the coil is needed.
bool CMultizonaSect::NeedsHeatingCoil() const
{
    return GetValAccessorio(kHeatingSupply) != kWithoutHeating || GetValAccessorio(kHeatingPlace) != kNoHeatingPlace;
}

// Any message on the section makes it unready, also one that was set elsewhere. Five zones pass
// and six do not. The heating coil counts only when the accessories call for it, so an unused one
// cannot hold the section back.
bool CMultizonaSect::IsInitialized()
{
    return m_initialised && GetMessageId() == TextId{} && m_nPartenze <= kMostZones &&
           m_battRaffreddamento.IsInitialized() && (!NeedsHeatingCoil() || m_battRiscaldamento.IsInitialized());
}

bool CMultizonaSect::HasError()
{
    return m_initialised && (m_battRaffreddamento.HasError() || (NeedsHeatingCoil() && m_battRiscaldamento.HasError()));
}

bool CMultizonaSect::Recalculate(bool onlyTest)
{
    // A test changes nothing and reports success without looking at the parts.
    if (onlyTest)
        return true;
    if (m_initialised) {
        // Two passes, so that both dampers have their size before either is placed.
        SizeDampers(false);
        SizeDampers(true);
    }
    return IsInitialized();
}

void CMultizonaSect::SizeDampers(bool place)
{
    // The edge and height reference go into the damper before DimensionaSerranda is called on it.
    // A coil without a flow of its own takes the unit's flow at this section: with PORT at 0 and
    // 8000 m³/h there, the damper is sized for 8000.
    const auto size = [&](CSerrandeSect& damper, const CBatteriaSect& coil, DamperAlong edge, int deck) {
        damper.Damper().vertical = edge;
        damper.Damper().heightReference = deck;
        DimensionaSerranda(damper, {.position = damper.PositionValue(),
                                    .type = damper.KindValue(),
                                    .role = 1,
                                    .airFlow = coil.PORT > 0 ? coil.PORT : Offer().GetPortata(GetPosition()),
                                    .placeOnly = place,
                                    .grille = damper.Has(acc::RecoveryDamperGrille, val::RecoveryDamperGrille)});
    };
    size(HotDamper(), m_battRiscaldamento, DamperAlong::Far, 1);
    size(ColdDamper(), m_battRaffreddamento, DamperAlong::Near, 4);
}

bool CMultizonaSect::Load(CDBCmdBase& db, int sectionId)
{
    if (!CBaseSect::Load(db, sectionId) || !HotDamper().Load(db, sectionId + 1) ||
        !ColdDamper().Load(db, sectionId + 2))
        return false;
    const Rows rows = db.OpenQuery("SELECT NPARTENZE FROM SEZIONE_MULTIZONA WHERE IDSEZOFFERTA = ?", {sectionId});
    const Row row = rows.First();
    // Without the row no coils were stored, and the next ids are other sections'.
    if (!row)
        return rows.Ok();
    m_nPartenze = row.Int("NPARTENZE");
    return m_battRiscaldamento.Load(db, sectionId + 3) && m_battRaffreddamento.Load(db, sectionId + 4);
}

bool CMultizonaSect::Save(const SaveContext& context)
{
    const auto save = [&](CBaseSect* part) { return SaveSubSection(*part, context); };
    if (!CBaseSect::Save(context) || !std::ranges::all_of(m_serrande.Outer(), save))
        return false;
    // An unready section is stored without its row and coils, which Load accepts as a section that
    // has none. A template is stored in full even when unready.
    if (!m_initialised && !Offer().session.m_bTemplateEditing)
        return true;
    // The row goes in before the coils, and the first step that fails stops the rest.
    return context.db.ExecuteSQL(
               "INSERT INTO SEZIONE_MULTIZONA (IDOFFERRIGHE, IDSEZOFFERTA, NPARTENZE) VALUES (?, ?, ?)",
               {context.unitId, context.sectionId, m_nPartenze}) &&
           std::ranges::all_of(Coils(), save);
}

void CMultizonaSect::OnAccessoryChanged(int accessory, int value)
{
    if (accessory != kHeatingSupply)
        return;
    m_modified = true;
    Offer().ResetPrice();
    CBaseSect::OnAccessoryChanged(accessory, value);
}

double CMultizonaSect::GetDamperDrop(CSerrandeSect& damper, int curve)
{
    const bool byOwnVelocity = GetConfigInt("TIPODPSERRANDA") == 1;
    return GetTablePressureDrop(curve, byOwnVelocity ? damper.FaceVelocity(damper.Damper().airFlow) : 0);
}

// Gives -1 while the section is not ready, which keeps that apart from a real drop of 0. The
// result is the same for either air line.
double CMultizonaSect::GetPressureDrop(AirLine)
{
    if (!IsInitialized())
        return -1;
    // The decks stand side by side, each behind its own zone damper: the air passes one of them, and the section
    // takes the harder way, not the two added.
    const auto way = [this](CBatteriaSect& coil, CSerrandeSect& damper) {
        // A coil marked PREDISP adds nothing, and a negative result counts as 0. With 40 Pa for
        // the hot coil, 15 for its damper and 5 for its grille, that way takes 60; a cold way of
        // 55 and 15 takes 70, so the section's drop is 70, not 130.
        double drop = coil.PREDISP ? 0 : std::max(coil.PressureDropWithSeparator(), 0.0);
        drop += damper.Exists() ? GetDamperDrop(damper, kDamperCurve) : 0;
        const bool grille = damper.Has(acc::RecoveryDamperGrille, val::RecoveryDamperGrille);
        return drop + (grille ? GetDamperDrop(damper, kGrilleCurve) : 0);
    };
    return std::max(way(m_battRiscaldamento, HotDamper()), way(m_battRaffreddamento, ColdDamper()));
}

void MultizoneSelection::OnInitialUpdate()
{
    SectionSelection::OnInitialUpdate();
    for (CBatteriaSect* coil : m_zones.Coils())
        coil->Selection().OnInitialUpdate();
    m_zones.m_serrande.OnInitialUpdate();
    // Comes last, since sizing the dampers reads the flows of coils that must be set up by then.
    m_zones.Recalculate();
}

void MultizoneSelection::OnUpdate(const HintMessage& message)
{
    m_zones.m_serrande.OnUpdate(message);
    // The dampers come first: a coil's new result has the fan add up the section's pressure drop.
    if (message.hint == Hint::UnitLoaded || message.hint == Hint::Recalculated)
        m_zones.Recalculate();
    for (CBatteriaSect* coil : m_zones.Coils())
        coil->Selection().OnUpdate(message);
    SectionSelection::OnUpdate(message);
}

// The coils go first because the dampers are sized from their flows. Their own return values are
// not used: Recalculate asks whether each coil that is needed is ready.
bool MultizoneSelection::OnCalcola()
{
    for (CBatteriaSect* coil : m_zones.Coils())
        coil->Selection().OnCalcola();
    return m_zones.Recalculate();
}
