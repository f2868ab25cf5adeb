// How a wheel follows the unit: its size, its flows and its layout.

#include "sections/recovery/rotary/rotary_section.h"

#include "core/config.h"
#include "core/database.h"
#include "core/messages.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/section_report.h"

namespace {

constexpr int kPrintOrder = 6;

void SetOuterDamper(CSerrandeSect& damper, bool possible, bool refit)
{
    static constexpr std::pair<int, int> leftOut[]{
        {acc::RecoveryDamperKind, val::NoRecoveryDamper},   {acc::RecoveryDamperControl, val::NoRecoveryManual},
        {acc::RecoveryDamperGrille, val::NoRecoveryGrille}, {acc::RecoveryDamperJoint, val::NoRecoveryJoint},
        {acc::RecoveryDamperMesh, val::NoRecoveryMesh},     {acc::RecoveryDamperHood, val::NoRecoveryHood},
        {acc::RecoveryDamperServo, val::NoRecoveryServo}};
    AccessoryList& rows = damper.Accessories();
    // A damper that stays possible keeps what the user chose for it; it is fitted again only when the layout changed.
    if (possible && !refit && rows.IsAccessorioEnabled(acc::RecoveryDamperKind))
        return;
    for (const auto& [accessory, none] : leftOut) {
        rows.SetEnabled(accessory, possible);
        if (!possible)
            rows.Store(accessory, none);
    }
    if (possible && !damper.Exists())
        rows.SetAccessorioValue(acc::RecoveryDamperKind, val::WithRecoveryDamper);
}

} // namespace

CRecupRotativoSect::CRecupRotativoSect(COffer& offer)
    : CRecuperatoreSect(offer, SectionType::RotaryExchanger), m_marcaDefault(WheelMaker{GetConfigInt("RECROTDEF")}),
      m_marca(m_marcaDefault), m_minRend(GetConfigValue("RECROTMINREND"))
{
    Report().technical = QStringLiteral("RecRotativo.ogl");
    Report().commercial = QStringLiteral("ComRecuperatori.ogl");
    Report().printOrder = kPrintOrder;
}

void CRecupRotativoSect::InitMachine(int machineId)
{
    COffer& offer = Offer();
    const UnitRow& unit = offer.unit;
    const bool sameMachine = m_initialised && m_machineId == machineId;
    if (offer.modes.m_isTemplateUnit)
        ReadStandardWheel();
    else
        offer.build.keptWidth.recovery = 0;

    // The request stands until the selection has run, however often the section is set up meanwhile.
    m_daRicalcolare |= TakeUnitFlows(sameMachine);
    m_daRicalcolare |= unit.CALCOLATRATTAMENTI && TakeWinterConditions();
    m_daRicalcolare |= !sameMachine || offer.modes.m_isTemplateUnit || m_fianco != unit.FIANCO ||
                       m_setUpBase != unit.Base || m_setUpHeight != unit.Altezza;
    m_setUpBase = unit.Base;
    m_setUpHeight = unit.Altezza;

    if (!sameMachine) {
        const Row row = CDBMacchine().QueryRow("SELECT * FROM RECUPERATORE_ROTATIVO WHERE IDMacchina = ?", {machineId});
        m_datiCatalogo = {row.Int("LATO"), row.Int("LARGHEZZA"), row.Int("VSPACE")};
    }
    m_largRuota =
        m_datiCatalogo.width != 0 ? m_datiCatalogo.width : offer.GetBase(kWholeUnit) - GetConfigValue("DIFFRECROT");
    CRecuperatoreSect::InitMachine(machineId);
}

void CRecupRotativoSect::ReadStandardWheel()
{
    const Row row = CDBMacchine().QueryRow(
        "SELECT DiamRecRot, AltRecRot, ThicknessRecRot FROM [SEZIONI CATALOGO] WHERE IDMacchinaCat = ?",
        {Offer().unit.IDMacchina});
    if (!row)
        ShowWarning("Recuperator missing. Operation aborted");
    m_diamRuota = row.Int("DiamRecRot");
    m_risultato.packDepth = row.Int("AltRecRot");
    m_risultato.packSide = row.Int("ThicknessRecRot");
}

/// Flows that the user has typed stay until the unit changes. True when one was taken.
bool CRecupRotativoSect::TakeUnitFlows(bool sameMachine)
{
    const COffer& offer = Offer();
    bool taken = false;
    const auto take = [&](double& flow, double ofUnit) {
        const bool stale = !sameMachine || flow == 0 || m_reinitialise;
        if (offer.modes.m_isTemplateUnit ? !sameMachine
                                         : offer.session.regressionRun || (stale && !offer.modes.m_bLoading)) {
            flow = ofUnit;
            taken = true;
        }
    };
    take(m_portEspulsa, UnitExhaustFlow());
    take(m_portEsterna, UnitOutdoorFlow());
    return taken;
}

bool CRecupRotativoSect::LacksSpeedControl() const
{
    return Offer().unit.ECODESIGN && Has(acc::WheelDrive, val::ConstantSpeed) && GetConfigInt("VARIATORE_PER_ECO") == 1;
}

bool CRecupRotativoSect::IsDimensionato() const
{
    return !m_modello.isEmpty() && m_risultato.efficiency >= 0 && (!HasInnerFilter() || m_filtroRec.AreaFiltri > 0);
}

bool CRecupRotativoSect::IsInitialized()
{
    return m_initialised && IsDimensionato() && (m_variatore || !LacksSpeedControl());
}

/// An upright wheel needs two rows: a unit that has no second one yet is stacked.
std::optional<int> CRecupRotativoSect::GetAccessoryDefault(int accessory, const CAccessorioInfo&)
{
    const COffer& offer = Offer();
    if (accessory != acc::WheelArrangement)
        return {};
    const bool inLine =
        offer.layout.onTop || offer.unit.FIANCO || IsRuotaOrizzontale() || offer.HasDisplacedMixingBox();
    return inLine ? val::WheelInLine : val::WheelStacked;
}

void CRecupRotativoSect::OnAccessoryChanged(int accessory, int value)
{
    // A stored unit has its layout already, and Load makes the arrangement agree with it.
    if (accessory == acc::WheelArrangement && !Offer().modes.m_bLoading)
        ApplyArrangement(value);
    CRecuperatoreSect::OnAccessoryChanged(accessory, value);
}

void CRecupRotativoSect::ApplyArrangement(int value)
{
    COffer& offer = Offer();
    const bool stacked = value == val::WheelStacked;
    if (stacked && offer.HasDisplacedMixingBox())
        return;
    const bool changed = std::exchange(offer.unit.Verticale, stacked) != stacked;
    if (stacked) {
        offer.unit.FIANCO = false;
        offer.ResetSezioniOnTop();
    }
    offer.RenumSection();
    UpdateOuterDampers(changed && (stacked || IsRuotaOrizzontale()));
    // Both lines move; a plate exchanger in the same unit is mounted again to suit, or it would be mounted otherwise,
    // and priced otherwise, when the unit is opened again.
    if (changed) {
        SendHint(Hint::LowerLineMoved);
        SendHint(Hint::UpperLineMoved);
    }
}

void CRecupRotativoSect::UpdateOuterDampers(bool refit)
{
    if (!m_serrande.IsOffered(FirstDamper()))
        return;
    const COffer& offer = Offer();
    const bool bothFree = offer.unit.Verticale || IsRuotaOrizzontale();
    SetOuterDamper(FirstDamper(), bothFree || offer.layout.topBefore.IsEmpty(), refit);
    SetOuterDamper(ThirdDamper(), bothFree || offer.layout.lowerBefore.IsEmpty(), refit);
}
