// The pressure drops of the two airs of a plate exchanger.

#include "sections/recovery/plate/plate_section.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/damper.h"
#include "sections/recovery/plate/selection/standard_unit_recovery.h"

#include <algorithm>

namespace {
// Handed to GetDamperDrop for the grille's own reading, which is added to the damper's drop rather
// than replacing it.
constexpr int kGrilleCurve = 234;
} // namespace

// The chosen article's VAL1, cut to a whole number, names the curve. An eliminator without a
// positive curve number adds nothing, just as if none were fitted.
double CRecupStaticoSect::GetEliminatorDrop()
{
    const int curve = static_cast<int>(Accessories().Chosen(acc::PlateEliminator).VAL1);
    const bool fitted = GetValAccessorio(acc::PlateEliminator) != val::NoPlateEliminator && curve > 0;
    return fitted ? GetTablePressureDrop(curve) : 0;
}

// Other than zero only in a template unit whose selection state holds a positive reference flow.
// Everywhere else PackDrop comes down to the drop in the selection result.
double CRecupStaticoSect::TemplatePlatesDrop(AirLine line) const
{
    COffer& offer = Offer();
    if (!offer.modes.m_isTemplateUnit || offer.UnitState<StandardUnitRecovery>().referenceFlow <= 0)
        return 0;
    return line == AirLine::Supply ? m_risultato.supplyPressureDropActual : m_risultato.exhaustPressureDropActual;
}

int CRecupStaticoSect::PackDrop(AirLine line) const
{
    const int options = line == AirLine::Supply ? m_risultato.supplyPressureDrop : m_risultato.exhaustPressureDrop;
    return options + WholePart(TemplatePlatesDrop(line));
}

// Takes the worse of the two seasons. The plates' share comes from m_risultato in both terms, so
// only the results' own drops decide: with 40 and 55 and a plates' share of 100, the maximum of
// 140 and 155 gives 155.
int CRecupStaticoSect::SizingPackDrop(AirLine line) const
{
    const SRecuResult& other = m_risultatoEstivo;
    const int otherSeason = line == AirLine::Supply ? other.supplyPressureDrop : other.exhaustPressureDrop;
    return std::max(PackDrop(line), otherSeason + WholePart(TemplatePlatesDrop(line)));
}

// Besides returning the total, the call stores its parts: the opening's drop in m_dpEsterna or
// m_dpEspulsa and, on the supply side, the recirculation damper's in m_dpFiltro. Those members are
// therefore only as fresh as the last call for their line. Before initialisation it returns -1 and
// leaves them untouched.
double CRecupStaticoSect::GetPressureDrop(AirLine line)
{
    if (!IsInitialized())
        return -1;

    const bool outdoor = line == AirLine::Supply;
    const CSerrandeSect& damper = outdoor ? OutdoorDamper() : ExhaustDamper();
    double& opening = outdoor ? m_dpEsterna : m_dpEspulsa;
    opening = damper.Exists() ? GetDamperDrop(damper) : 0;
    if (damper.Has(acc::RecoveryDamperGrille, val::RecoveryDamperGrille))
        opening += GetDamperDrop(damper, kGrilleCurve);
    if (!outdoor)
        return SizingPackDrop(AirLine::Return) + GetEliminatorDrop() + opening;

    // m_dpFiltro holds the recirculation damper's drop, not the inner filter's. It is stored in
    // any case, but enters the total only when CONSIDERADPSERRIC is 1.
    m_dpFiltro = RecirculationDamper().Exists() ? GetDamperDrop(RecirculationDamper()) : 0;
    return SizingPackDrop(AirLine::Supply) + (HasInnerFilter() ? m_filtroRec.GetPressureDrop() : 0) + opening +
           (GetConfigValue("CONSIDERADPSERRIC") == 1 ? m_dpFiltro : 0);
}

double CRecupStaticoSect::GetTechSheetValue()
{
    return IsOneOf(m_marca, PlateMaker::Recuperator, PlateMaker::KlingenburgSecond) ? 0.5 : 0;
}
