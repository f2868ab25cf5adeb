// Which of the developed panels of a plate exchanger give way to the air, to its dampers and to its door.

#include "sections/recovery/plate/plate_section.h"

#include "core/config.h"
#include "core/format.h"
#include "model/casing/module.h"
#include "model/casing/wall_holes.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

using casing::Hole;

namespace {

QPointF CentreOf(const svilPann& panel)
{
    return {panel.posx + panel.lucex / 2, panel.posy + panel.lucey / 2};
}

bool HoldsRow(CRecupStaticoSect& section, const infoPannelliSezione& module, bool upper)
{
    return !section.IsShippedInTiers() || module.superiore == upper;
}

/// Where the second row begins within the module: above the first, or beside it.
double SecondRowOffset(CRecupStaticoSect& section)
{
    return section.IsShippedInTiers() ? 0 : section.GetAltOmegaRec() + section.Offer().GetOmega();
}

/// Leaves out the panels of an end wall where the air of one row passes.
void OpenPassage(CRecupStaticoSect& section, infoPannelliSezione& module, wall::Index end, bool upper)
{
    const COffer& offer = section.Offer();
    const CBaseSect& outermost = end == wall::Inlet ? *module.sezioni.front() : *module.sezioni.back();
    // A mixing box that shares the module has made that wall its own.
    if (!module.pareteAttiva[end] || !HoldsRow(section, module, upper) || IsMixingBox(outermost.GetSectType()))
        return;

    const int row = upper ? kReturnSide : kWholeUnit;
    const double offset = upper ? SecondRowOffset(section) : 0;
    const double width = offer.GetBaseOmega(row);
    const QRectF passage(offer.unit.FIANCO ? QPointF(offset, 0) : QPointF((module.larghezza - width) / 2, offset),
                         QSizeF(width, offer.GetAltOmega(row)));
    for (svilPann& panel : module.pareti[end].pannelli)
        panel.bEmpty = panel.bEmpty || passage.contains(CentreOf(panel));
}

wall::Index WallOf(CRecupStaticoSect& section, const CSerrandeSect& damper)
{
    const COffer& offer = section.Offer();
    if (damper.PositionValue() == val::RecoveryDamperOnTop)
        return wall::Top;
    if (damper.PositionValue() == val::RecoveryDamperOnSide)
        return wall::OfSide(offer.unit.latoispezione);
    const bool atInlet =
        &damper == &section.FirstDamper() || offer.unit.Verticale || (offer.unit.FIANCO && offer.layout.onTop);
    return atInlet ? wall::Inlet : wall::Outlet;
}

Hole SizeOfHole(const COffer& offer, const infoSerranda& damper, wall::Index index)
{
    constexpr int kRebatedProfiles = 2;
    constexpr double kRebate = 10;
    constexpr double kNarrowestRoofStrip = 100;

    const bool onSide = IsOneOf(index, wall::SideB, wall::SideD);
    Hole hole{.width = damper.width,
              .height = damper.height,
              .widthAlongX = index != wall::Top && (!onSide || damper.rotated),
              .corner = {},
              .margin = std::max(GetConfigValue("DIFFMINSERRANDA"), 0.0)};
    if (onSide && offer.unit.Serie == kRebatedProfiles)
        hole.height -= kRebate;
    if (index == wall::Top && offer.GetBaseOmega(kWholeUnit) - hole.width < kNarrowestRoofStrip)
        hole.width = offer.GetBaseOmega(kWholeUnit);
    if (damper.split)
        hole.width = (hole.width - offer.GetOmega()) / 2;
    // The hole takes in the flanges of an internal damper, and strips too narrow for a panel.
    hole.widthTolerance = offer.build.PANNMINIMO;
    return hole;
}

} // namespace

void CRecupStaticoSect::SetAperturaSerranda(infoPannelliSezione& module, CSerrandeSect& damper)
{
    const COffer& offer = Offer();
    infoSerranda& record = damper.Damper();
    const wall::Index index = WallOf(*this, damper);
    const bool first = &damper == &FirstDamper();
    const bool upper =
        first || index == wall::Top || !(offer.unit.Verticale || (offer.unit.FIANCO && offer.layout.onTop));
    if (record.Area() <= 0 || !HoldsRow(*this, module, upper) || !module.pareteAttiva[index])
        return;
    // Of a section that is cut across, the front part has the first damper and the rear part the third.
    if (!IsOneOf(index, wall::Inlet, wall::Outlet) && module.lunghezza < GetLength() &&
        first == (module.tipoModulo >= 2))
        return;

    Hole hole = SizeOfHole(offer, record, index);
    record.panelText = Format("%.0fx%.0f", record.height, record.width);
    const double start = module.superiore ? 0 : Layout().start;
    const double along = start + (first || offer.unit.Verticale ? 0 : GetLength() - hole.SizeX());
    const double offset = upper ? SecondRowOffset(*this) : 0;
    const double margin = offer.unit.FIANCO ? offset : (module.larghezza - offer.GetBaseOmega(kWholeUnit)) / 2;
    for (const double across : OffsetsOf(damper)) {
        if (index == wall::Top)
            hole.corner = {along, across};
        else if (!IsOneOf(index, wall::Inlet, wall::Outlet))
            hole.corner = {along, offset};
        else
            hole.corner = {margin + across, record.posY.front()};
        MakeHole(module.pareti[index], hole);
        if (record.split) {
            (hole.widthAlongX ? hole.corner.rx() : hole.corner.ry()) += hole.width + offer.GetOmega();
            MakeHole(module.pareti[index], hole);
        }
    }
}

void CRecupStaticoSect::SetDoorPanels(infoPannelliSezione& module)
{
    if (!IsInitialized())
        return;
    const COffer& offer = Offer();
    const bool vertical = offer.unit.Verticale;
    if (!offer.IsMonoblock()) {
        if (!vertical && !(offer.unit.FIANCO && HasOpeningFor(ThirdDamper())))
            OpenPassage(*this, module, wall::Inlet, false);
        OpenPassage(*this, module, wall::Outlet, false);
        if (!vertical && !offer.layout.topBefore.IsEmpty())
            OpenPassage(*this, module, wall::Inlet, true);
        if (vertical || !offer.layout.topAfter.IsEmpty())
            OpenPassage(*this, module, wall::Outlet, true);
    }
    for (CSerrandeSect* damper : m_serrande.Outer()) {
        if (HasOpeningFor(*damper))
            SetAperturaSerranda(module, *damper);
    }
    if (HoldsRow(*this, module, true) && module.tipoModulo < 2)
        MarkDoor(module);
}

/// The panel at the start of the upper half comes off, for the filter and for cleaning the plates.
void CRecupStaticoSect::MarkDoor(infoPannelliSezione& module)
{
    const COffer& offer = Offer();
    const double sill = offer.unit.FIANCO ? 0 : SecondRowOffset(*this);
    const double clear = module.altezza - 2 * offer.GetProf() - sill;
    SectionDoor& door = Door();
    // An inclined filter comes out through the whole room ahead of the pack; an upright one through its framed panel.
    door.width = HasInnerFilter() && m_filtroObliquo ? GetPosXPiastre() - offer.GetProf() : GetConfigValue("LENTAPPO");
    door.height = clear > GetMaxDoorHeight() ? GetAltezzaIspezione() : clear;

    const QPointF middle((module.superiore ? 0 : Layout().start) + door.width / 2, sill + door.height / 2);
    // The wall whose panels the walls' builder framed for this door (FrameFilterDoor).
    auto& panels = module.pareti[offer.unit.FIANCO ? wall::SideD : wall::OfSide(offer.unit.latoispezione)].pannelli;
    const auto panel = std::ranges::min_element(panels, {}, [&](const svilPann& candidate) {
        const bool holdsMiddle =
            QRectF(candidate.posx, candidate.posy, candidate.lucex, candidate.lucey).contains(middle);
        return std::tuple(candidate.bEmpty, !holdsMiddle, (CentreOf(candidate) - middle).manhattanLength());
    });
    if (panel == panels.end() || panel->bEmpty)
        return;
    panel->bDoor = door_kind::Removable;
    panel->oblo = HasDoorAccessory();
}

double CRecupStaticoSect::GetDoorPosX(const infoPannelliSezione& module)
{
    const bool ownModule = GetMonoblocco() == Monoblocco::Split && Offer().IsStacked();
    return CBaseSect::GetDoorPosX(module) - (ownModule ? std::max(module.lunghezza, 0.0) : 0);
}
