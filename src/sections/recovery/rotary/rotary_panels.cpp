// Which panels of a wheel's section are doors, and which are left out for the air.

#include "sections/recovery/rotary/rotary_section.h"

#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

bool HasSize(const svilPann& panel, QSizeF size)
{
    return !panel.bEmpty && std::abs(panel.lucex - size.width()) <= 1 && std::abs(panel.lucey - size.height()) <= 1;
}

/// Leaves out the panels of an end wall that lie in front of one row of the unit.
void OpenRow(const COffer& offer, infoPannelliSezione& module, wall::Index end, bool upper)
{
    if (!module.pareteAttiva[end])
        return;
    const double width = offer.GetBaseOmega(kWholeUnit);
    const bool sideBySide = offer.unit.FIANCO;
    const double between = sideBySide ? width : offer.GetAltOmega(kWholeUnit);
    const double beside = (module.larghezza - width) / 2;
    for (svilPann& panel : module.pareti[end].pannelli) {
        const QPointF centre = QRectF(panel.posx, panel.posy, panel.lucex, panel.lucey).center();
        const bool inUpper = module.superiore || (sideBySide ? centre.x() : centre.y()) > between;
        const bool inFront = sideBySide || (centre.x() > beside && centre.x() < beside + width);
        if (inFront && inUpper == upper)
            panel.bEmpty = true;
    }
}

/// Leaves out the panels that were framed for a row of dampers; where there are none, the openings are cut.
void OpenDamper(CRecupRotativoSect& section, infoPannelliSezione& module, CSerrandeSect& damper)
{
    infoSerranda& record = damper.Damper();
    const bool inRoof = damper.PositionValue() == val::RecoveryDamperOnTop;
    const QSizeF size = inRoof ? QSizeF(record.height, record.width) : QSizeF(record.width, record.height);
    int missing = record.count;
    for (svilPann& panel : module.pareti[inRoof ? wall::Top : wall::Inlet].pannelli) {
        if (missing > 0 && HasSize(panel, size)) {
            panel.bEmpty = true;
            --missing;
        }
    }
    record.panelText = record.transposedText;
    if (missing == record.count)
        section.SegnaPannelloSerranda(module, damper);
}

/// The last panel of that size on the inspection side comes off.
void MarkRemovable(CRecupRotativoSect& section, infoPannelliSezione& module, QSizeF size)
{
    auto& panels = module.pareti[wall::OfSide(section.Offer().unit.latoispezione)].pannelli;
    const auto panel = std::find_if(panels.rbegin(), panels.rend(),
                                    [&](const svilPann& candidate) { return HasSize(candidate, size); });
    if (size.isEmpty() || panel == panels.rend())
        return;
    panel->bDoor = door_kind::Removable;
    panel->oblo = section.HasDoorAccessory();
}

} // namespace

/// The room that the recirculation damper makes beside the wheel serves a filter that has no door of its own.
bool CRecupRotativoSect::HasInspectionDoor(bool)
{
    if (!Offer().IsStacked() || !RecirculationDamper().Exists())
        return false;
    CBaseSect* next = NextSkippingJunction();
    if (next && next->Is(SectionType::Inspection) && !next->Layout().m_nPlaceFlags)
        next = next->Next();
    return COffer::IsFiltro(next) && !next->HasInspectionDoor();
}

double CRecupRotativoSect::GetDoorOpeningWidth(const infoPannelliSezione&)
{
    return Door().width > 0 ? Door().width : RecirculationDamper().Damper().height;
}

void CRecupRotativoSect::SetDoorPanels(infoPannelliSezione& module)
{
    if (!IsInitialized())
        return;
    const COffer& offer = Offer();
    const UnitLayout& layout = offer.layout;
    const bool flat = IsRuotaOrizzontale();
    const bool hasUpperRow = module.superiore || !IsShippedInTiers();
    const bool hasLowerRow = !module.superiore;
    // Where the section is cut across, both rows run on from the front part into the rear one.
    const bool rear = IsRearPart(module.tipoModulo);
    const bool front = IsCutAcross() && !rear;

    if (!rear && (flat || (module.pareteAttiva[wall::Inlet] && offer.IsStacked()))) {
        if (hasUpperRow && FirstDamper().Exists())
            OpenDamper(*this, module, FirstDamper());
        if ((flat ? hasUpperRow : hasLowerRow) && ThirdDamper().Exists())
            OpenDamper(*this, module, ThirdDamper());
    }
    // An end is opened only for a row that continues through it; where the wheel starts or ends a row it stays shut.
    if (!offer.unit.Verticale) {
        if (hasLowerRow && (rear || !layout.lowerBefore.IsEmpty()))
            OpenRow(offer, module, wall::Inlet, false);
        if (hasUpperRow && (rear || !layout.topBefore.IsEmpty()))
            OpenRow(offer, module, wall::Inlet, true);
    }
    if (flat || module.larghezza > offer.GetBaseOmega(kWholeUnit) || rear) {
        if (hasLowerRow && (front || !layout.lowerAfter.IsEmpty()))
            OpenRow(offer, module, wall::Outlet, false);
        if (hasUpperRow &&
            (front || (offer.unit.Verticale ? !layout.lowerBefore.IsEmpty() : !layout.topAfter.IsEmpty())))
            OpenRow(offer, module, wall::Outlet, true);
    }

    CBaseSect::SetDoorPanels(module);
    if (flat && hasUpperRow) {
        MarkRemovable(*this, module, {Door().width, Door().height});
        MarkRemovable(*this, module, m_portaRuota);
    }
}
