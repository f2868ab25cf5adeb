// The pressure drop of the filters.

#include "sections/filters/filter_section.h"

#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"

#include <cmath>

using namespace cell_group;

namespace {

constexpr int kCatalogueDrop = -5;              // in place of a curve: the cells' own data hold
constexpr double kStandardAir = 84134.05 * 1.2; // Pa: R·T at 20 °C times the standard density

// The drop follows a power of the flow ratio, so at exactly the nominal flow the result is
// DpIniziale.
double CleanDrop(const GruppoCelle& cells, double airFlow, double nominalFlow)
{
    return cells.DpIniziale * std::pow(SafeDivide(airFlow, nominalFlow), CFiltri::kFlowExponent);
}

} // namespace

// The flow is corrected only when an altitude is set: with ATMPRESSSTD at 90000 against about
// 100961 in kStandardAir, 10000 m³/h counts as about 8914.
double CFiltri::AtAltitude(double airFlow) const
{
    const UnitRow& unit = Offer().unit;
    return unit.ALTITUDINE != 0 ? airFlow * unit.ATMPRESSSTD / kStandardAir : airFlow;
}

// A clean drop of 80 and a final one of 200 give 140 when either switch is on, and 80 otherwise.
double CFiltri::DesignDrop(double clean, double final) const
{
    const UnitRow& unit = Offer().unit;
    return unit.FILTRIMEDI > 0 || unit.EUROVENT ? (clean + final) / 2 : clean;
}

void CFiltri::ComputeInitialDrops()
{
    const auto nominal = [this](Index group) { return Gruppi[group].NCelle * Gruppi[group].PortataNom; };
    const double flow = AtAltitude(Offer().GetPortata(GetPosition()));
    DpInizialeFiltro = CleanDrop(Gruppi[Whole], flow, nominal(Whole) + nominal(Half) + 2 * nominal(Extra));
    if (IsPrefiltro) {
        DpInizialePrefiltro = CleanDrop(
            Gruppi[PreWhole], flow, nominal(PreWhole) + nominal(PreHalf) + nominal(PreExtra) + nominal(PreSecondExtra));
    }
    m_pressureDropId = kCatalogueDrop;
}

int CFiltri::CurveOf(int accessory) const
{
    return WholePart(Accessories().Chosen(accessory).VAL3);
}

void CFiltri::TakeCurve(int curve, double& drop)
{
    m_pressureDropId = curve;
    if (curve != kCatalogueDrop)
        drop = GetTablePressureDrop(curve, m_faceVelocity);
}

void CFiltri::ClearDrops()
{
    DpInizialeFiltro = DpFinaleFiltro = DpMedioFiltro = 0;
    DpInizialePrefiltro = DpFinalePrefiltro = DpMedioPrefiltro = 0;
}

void CFiltri::ComputeDrops()
{
    // This must run first: TakeCurve leaves the drop untouched when the curve is kCatalogueDrop,
    // and the value computed here from the cells' own data then stands.
    ComputeInitialDrops();
    TakeCurve(MainCurve(), DpInizialeFiltro);
    DpFinaleFiltro = m_finalDrop;
    if (IsPrefiltro) {
        TakeCurve(CurveOf(m_roles.prefilter) + CurveOf(m_roles.prefilterDepth), DpInizialePrefiltro);
        DpFinalePrefiltro = kPanelFinalDrop;
    }
}

double CFiltri::GetPressureDrop(AirLine)
{
    // Clearing before the early returns keeps an earlier result from surviving them. The return
    // value is -1 while CalcolaFiltri has found no bank and 0 for a section without filter.
    ClearDrops();
    if (!m_initialised)
        return -1;
    if (SenzaFiltro)
        return 0;
    // Dividing m³/h by 3600 gives m/s: 9000 m³/h through 1 m² is 2.5 m/s. TakeCurve reads this
    // velocity, so it is set before ComputeDrops.
    m_faceVelocity = SafeDivide(AtAltitude(Offer().GetPortata(GetPosition())), AreaFiltri * 3600);
    ComputeDrops();
    DpMedioFiltro = DesignDrop(DpInizialeFiltro, DpFinaleFiltro);
    DpMedioPrefiltro = DesignDrop(DpInizialePrefiltro, DpFinalePrefiltro);
    return DpMedioFiltro + DpMedioPrefiltro;
}
