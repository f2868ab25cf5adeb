// How a plate exchanger follows the unit: its size, its flows and its layout.

#include "sections/recovery/plate/plate_section.h"

#include "core/config.h"
#include "core/database.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/program_state.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_report.h"
#include "model/sections/section_selection.h"
#include "sections/recovery/plate/selection/standard_unit_recovery.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr int kPrintOrder = 6;

} // namespace

PackSizing BrandPackSizing()
{
    // Read from the configuration at each call, so a changed setting counts from the next fit.
    // `FitPackToRoom` leaves both sizes alone under `Catalogue`.
    return PackSizing{GetConfigInt("LATOEFFETTIVORECUPERATORE")};
}

// `m_marcaDefault` is copied from `m_marca`, which works because the class declares `m_marca`
// first; members are initialised in the order of declaration, not of this list.
CRecupStaticoSect::CRecupStaticoSect(COffer& offer)
    : CRecuperatoreSect(offer, SectionType::PlateExchanger), m_minRend(GetConfigValue("RECSTATMINREND")),
      m_marca(PlateMaker{GetConfigInt("RECSTATDEF")}), m_marcaDefault(m_marca)
{
    m_filtroObliquo = GetConfigValue("ESECFILTROREC") != 0;
    m_quotaTamponamenti = GetConfigInt("QUOTATAMPONAMENTIDWG") == 1;
    Report().technical = QStringLiteral("RecStatico.ogl");
    Report().commercial = QStringLiteral("ComRecuperatori.ogl");
    Report().printOrder = kPrintOrder;
}

void CRecupStaticoSect::InitMachine(int machineId)
{
    COffer& offer = Offer();
    const bool sameMachine = m_initialised && m_machineId == machineId;
    const bool turned = m_fianco != offer.unit.FIANCO;
    if (turned)
        offer.build.keptWidth.recovery = 0;

    // `TakeUnitFlows` has to stand first: it changes the flows as well as reporting, and `||`
    // would skip it after a condition that is already true.
    m_daRicalcolare = TakeUnitFlows(sameMachine) || turned || !sameMachine;
    // The fit of the pack is checked only when nothing above has asked for a new selection, and
    // not while a unit is loaded, so that stored sizes stay.
    if (!m_daRicalcolare && !offer.modes.m_bLoading) {
        const bool refit = PackNoLongerFits();
        if (refit)
            FitPackToRoom();
        m_daRicalcolare = refit || m_setUpBase != offer.unit.Base || m_setUpHeight != offer.unit.Altezza;
    }
    if (offer.unit.CALCOLATRATTAMENTI && TakeWinterConditions())
        m_daRicalcolare = true;
    // A section that stays on the same machine does not read its row again, which would overwrite
    // the pack in `m_datiCatalogo`.
    if (!sameMachine)
        ReadCatalogueRow(machineId);

    // Stored only after the comparison above, which would otherwise never see a change of size.
    m_setUpBase = offer.unit.Base;
    m_setUpHeight = offer.unit.Altezza;
    CRecuperatoreSect::InitMachine(machineId);
}

/// Flows that the user has typed stay until the unit changes. True when one was taken.
bool CRecupStaticoSect::TakeUnitFlows(bool sameMachine)
{
    const bool loading = Offer().modes.m_bLoading;
    const bool refresh = sameMachine && m_reinitialise;
    // A flow of 0 counts as not yet set. On the same machine with an exhaust flow of 5000 and an
    // outdoor flow of 0, only the outdoor flow is taken, and the result is still true. While
    // loading, neither is taken this way, but a refresh takes both.
    const bool exhaust = !loading && (!sameMachine || m_portEspulsa == 0);
    const bool outdoor = !loading && (!sameMachine || m_portEsterna == 0);
    if (exhaust)
        Offer().build.keptWidth.recovery = 0;
    if (exhaust || refresh)
        m_portEspulsa = UnitExhaustFlow();
    if (outdoor || refresh)
        m_portEsterna = UnitOutdoorFlow();
    return exhaust || outdoor || refresh;
}

bool CRecupStaticoSect::PackNoLongerFits()
{
    if (BuiltWithCataloguePack())
        return false;
    const bool followsRoom =
        Offer().GetBase(kWholeUnit) < m_datiCatalogo.width || BrandPackSizing() == PackSizing::WidthFromRoom;
    // Compared in whole millimetres, as `FitPackToRoom` stores the width; against the exact room a
    // fraction would look like a change every time.
    return m_latoEff && followsRoom && m_datiCatalogo.width != WholePart(GetMaxDimPiastre().width);
}

void CRecupStaticoSect::FitPackToRoom()
{
    // Read once, before either size is stored, so that width and side come from the same room.
    const PackRoom room = GetMaxDimPiastre();
    if (IsOneOf(BrandPackSizing(), PackSizing::BothFromRoom, PackSizing::WidthFromRoom))
        m_datiCatalogo.width = WholePart(room.width);
    if (BrandPackSizing() == PackSizing::BothFromRoom)
        m_datiCatalogo.side = WholePart(GetMaxLatoPiastre(room));
}

void CRecupStaticoSect::ReadCatalogueRow(int machineId)
{
    const Row row = CDBMacchine().QueryRow("SELECT * FROM RECUPERATORE_STATICO WHERE IDMacchina = ?", {machineId});
    // A spacing of 0 in the catalogue becomes -1, which leaves the spacing open.
    m_plateSpacing = row.Double("PASSO") != 0 ? static_cast<float>(row.Double("PASSO")) : -1;
    if (!row) {
        // Without a row the request is one pack with no width and no side, and it is not fitted to
        // the room.
        m_datiCatalogo = {.count = 1};
        ShowWarning("CRecuperatore statico: Info unavailable");
        return;
    }
    m_datiCatalogo = {row.Int("LARGHEZZA"), row.Int("LATO"), WholePart(row.Double("NPACCHI"))};
    // Copied before any fitting, so it keeps the catalogue's sizes. `BuiltWithCataloguePack` below
    // reads it, so it must be set first.
    m_cataloguePack = Offer().modes.m_isTemplateUnit ? m_datiCatalogo : PackRequest{};
    if (!BuiltWithCataloguePack())
        FitPackToRoom();
}

bool CRecupStaticoSect::BuiltWithCataloguePack() const
{
    // A standard model whose row lacks the width or the side is fitted to the room like any other
    // unit.
    return Offer().modes.m_isTemplateUnit && m_cataloguePack.width > 0 && m_cataloguePack.side > 0;
}

bool CRecupStaticoSect::IsInitialized()
{
    // Ecodesign asks for a way round the exchanger.
    if (Offer().unit.ECODESIGN && !HasBypass() && !m_bypassDampers)
        return false;
    if (!m_pressureCheckPassed || !m_initialised)
        return false;
    // Brings the error state up to date before the answer. The earlier returns leave it as it was.
    UpdateErrorState();
    return m_posizione != kNoCandidate && m_risultato.exchangerCount > 0 &&
           (m_filtroRec.AreaFiltri > 0 || GetValAccessorio(acc::PlateFilter) == val::NoPlateFilter);
}

void CRecupStaticoSect::UpdateErrorState()
{
    const bool error = m_posizione == kNoCandidate || (HasInnerFilter() && m_filtroRec.AreaFiltri <= 0);
    // The view asks for the state while it shows it, so it is told of changes only.
    const bool changed = error != HasError() || GetMessageId() != TextId{};
    SetMessageId({});
    SetError(error);
    if (changed)
        Selection().UpdateMessage(SectionSelection::MessageSource::TextId, true);
}

void CRecupStaticoSect::SetRisultato(const SRecuResult& candidate, int index)
{
    m_risultato = candidate;
    m_posizione = index;
    // Works on the section's own copy, so the caller's candidate keeps its figures. Without a
    // candidate there is nothing to heat after.
    if (index != kNoCandidate)
        HeatAfterPlates(Offer(), m_risultato);
}

std::optional<int> CRecupStaticoSect::GetAccessoryDefault(int accessory, const CAccessorioInfo&)
{
    if (accessory == acc::PlateMounting && Offer().unit.Verticale)
        return val::PlateVertical;
    return {};
}

void CRecupStaticoSect::OnAccessoryChanged(int accessory, int value)
{
    COffer& offer = Offer();
    // The leaning filter needs both the setting and a filter among the accessories. The change
    // then goes on to the base class through the test below.
    if (accessory == acc::PlateFilter)
        m_filtroObliquo = GetConfigValue("ESECFILTROREC") != 0 && value != val::NoPlateFilter;
    if (accessory != acc::PlateMounting)
        return CRecuperatoreSect::OnAccessoryChanged(accessory, value);

    // Leaves before `ApplyMounting` and the base class, so the unit's own `Verticale` stays as it
    // was.
    if (value == val::PlateVertical && offer.IsCompactRecoverySeries() && offer.HasDisplacedMixingBox())
        return;
    // A stored unit has its layout already, and Load makes the mounting agree with it.
    if (!offer.modes.m_bLoading)
        ApplyMounting(value);
    {
        // The two hints are sent with recalculation off; the old value returns at the closing
        // brace, before the base class handles the change.
        const QScopedValueRollback paused(g_bRecalcEnabled, false);
        SendHint(Hint::LowerLineMoved);
        SendHint(Hint::UpperLineMoved);
    }
    CRecuperatoreSect::OnAccessoryChanged(accessory, value);
}

void CRecupStaticoSect::ApplyMounting(int value)
{
    COffer& offer = Offer();
    offer.unit.Verticale = value == val::PlateVertical;
    // A vertical unit can be neither side by side nor have sections on top. Going back to another
    // mounting clears `Verticale` but does not restore either of these.
    if (offer.unit.Verticale) {
        offer.unit.FIANCO = false;
        offer.ResetSezioniOnTop();
    }
    // Comes last, so that the sections are numbered for the layout just set.
    offer.RenumSection();
}
