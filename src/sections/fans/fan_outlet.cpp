// The openings of a fan section: the outlet, that of a plug fan in the roof or a side, and the door.

#include "sections/fans/fan_section.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/damper_catalogue.h"
#include "model/sections/section_layout.h"
#include "model/sections/wall_divisions.h"

#include <QRectF>

#include <cmath>

namespace {

constexpr int kBladePitch = 100;
constexpr int kBladeAllowance = 10;
constexpr int kRectangularHole = 2;

bool Measures(const svilPann& panel, double a, double b)
{
    const auto same = [](double x, double y) { return std::abs(x - y) < 1; };
    return (same(panel.lucex, a) && same(panel.lucey, b)) || (same(panel.lucex, b) && same(panel.lucey, a));
}

/// Leaves out up to `count` panels of which `isOpening` holds, and tells how many.
int OpenPanels(infoPareteSezione& wall, int count, const auto& isOpening)
{
    int opened = 0;
    for (svilPann& panel : wall.pannelli) {
        if (opened < count && !panel.bEmpty && panel.bDoor == door_kind::None && isOpening(panel)) {
            panel.bEmpty = true;
            ++opened;
        }
    }
    return opened;
}

/// Each panel gets the part of the opening that falls on it.
void CutOpening(infoPareteSezione& wall, const QRectF& opening)
{
    for (svilPann& panel : wall.pannelli) {
        const QRectF part = opening & QRectF(panel.posx, panel.posy, panel.lucex, panel.lucey);
        if (panel.bEmpty || part.isEmpty())
            continue;
        const lavPann cut{.tipo = machining::CutOut,
                          .tipoForo = kRectangularHole,
                          .x = part.x() - panel.posx,
                          .y = part.y() - panel.posy,
                          .sx = WholePart(RoundDecimals(part.width(), 0)),
                          .sy = WholePart(RoundDecimals(part.height(), 0))};
        if (std::ranges::count(panel.lavorazioni, cut) == 0)
            panel.lavorazioni.push_back(cut);
    }
}

int OutletWall(const CVentMandata& fan)
{
    if (fan.HasVerticalOutlet())
        return fan.Has(acc::FanOutlet, val::OutletDownwards) ? wall::Bottom : wall::Top;

    const bool forwards = fan.FacesForwards();
    const bool plugWithJoint = fan.WantsPlugFan() && fan.Has(acc::FanJoint, val::WithFanJoint);
    const bool atEnd =
        fan.IsOnTop() ? !forwards || plugWithJoint : forwards || (plugWithJoint && !fan.IsAloneInModule());
    return fan.OpensHorizontalRow() && !(fan.IsLast() && atEnd) ? wall::Inlet : wall::Outlet;
}

/// Whether air passes through that wall from the fan to the outside.
bool TakesCutOut(const CVentMandata& fan, int face)
{
    if (face == wall::Inlet)
        return fan.IsFirst() && !(fan.HasFreeFirstEnd() && !fan.OpensWheelRow());
    if (face == wall::Outlet)
        return fan.IsLast() && !(fan.HasFreeFirstEnd() && fan.OpensWheelRow()) &&
               !(fan.OpensVerticalUnit() && fan.FacesForwards());
    return true;
}

/// Where the first fan's outlet starts on an end wall.
QPointF EndOutletCorner(const CVentMandata& fan, const infoPannelliSezione& module, int face)
{
    const COffer& offer = fan.Offer();
    QPointF corner(fan.outlet.posXBocca + fan.GetOutletPlay().width() + offer.GetOmega(),
                   fan.outlet.posYBocca - fan.dimensions.aBocca - offer.GetProf());
    // In a unit of one block the two rows share their end walls.
    if (offer.build.MONOGIUNZIONE) {
        // A vertical unit's upper row ends just before the return section, PosRipresa counting from 0. Built in
        // modules, each row has an end wall of its own, and the outlet stays in it.
        const bool sharedEnd = module.altezza >= offer.unit.AltezzaMacchina;
        if (offer.unit.Verticale && fan.GetPosition() <= offer.unit.PosRipresa && face == wall::Outlet && sharedEnd)
            corner.ry() += offer.unit.AltezzaMacchina / 2.0;
        if (offer.unit.FIANCO && (fan.IsOnTop() ? fan.IsLast() : fan.IsPrima()))
            corner.rx() += offer.GetBaseOmega(fan.GetPosition()) + offer.GetProf();
    }
    return corner;
}

std::vector<QRectF> OutletOpenings(CVentMandata& fan, const infoPannelliSezione& module, int face)
{
    const COffer& offer = fan.Offer();
    const QSizeF size(fan.dimensions.lBocca, fan.dimensions.aBocca);
    std::vector<QRectF> openings;
    for (const double y : fan.GetFanWallCentres(true)) {
        for (const double x : fan.GetFanWallCentres(false))
            openings.emplace_back(
                QPointF(x - size.width() / 2 - offer.GetProf(), y - size.height() / 2 - offer.GetProf()), size);
    }
    if (!openings.empty())
        return openings;

    const QPointF corner = EndOutletCorner(fan, module, face);
    const double play = fan.GetOutletPlay().width();
    const double along = fan.Layout().start + fan.GetOutletOmegaX() + (fan.request.inv ? -play : play);
    const auto add = [&](double across) {
        openings.push_back(face < wall::Top ? QRectF({across, corner.y()}, size)
                                            : QRectF({along, across}, size.transposed()));
    };
    add(corner.x());
    if (fan.request.doppio || fan.IsTwinFan())
        add((module.larghezza > 0 ? module.larghezza : offer.GetBaseOmega(fan.GetPosition())) - corner.x() -
            size.width());
    return openings;
}

void OpenOutlet(CVentMandata& fan, infoPannelliSezione& module, int face)
{
    const COffer& offer = fan.Offer();
    const FanDimensions& size = fan.dimensions;
    const QSizeF play = fan.GetOutletPlay();
    const double reach = fan.outlet.dispBocca + (face >= wall::Top ? size.q1 : 0) + play.width() + size.aBocca;
    const bool wholeFace =
        GetConfigValue("RIPRESAPANNELLO") == 0 && (fan.OpensVerticalUnit() ? fan.request.inv : fan.invertiVentilatore);
    const auto isOutlet = [&](const svilPann& panel) {
        return Measures(panel, size.lBocca + 2 * play.width(), size.aBocca + 2 * play.height()) ||
               Measures(panel, reach, size.lBocca + 2 * play.height()) ||
               (wholeFace &&
                Measures(panel, offer.GetBaseOmega(fan.GetPosition()), offer.GetAltOmega(fan.GetPosition())));
    };
    if (OpenPanels(module.pareti[face], fan.request.doppio || fan.IsTwinFan() ? 2 : 1, isOutlet) > 0 ||
        !TakesCutOut(fan, face))
        return;
    for (const QRectF& opening : OutletOpenings(fan, module, face))
        CutOpening(module.pareti[face], opening);
    fan.outlet.foroPannello = module.pareteAttiva[face];
}

double DoorWidth(const CVentMandata& fan)
{
    return fan.Door().width != 0 ? fan.Door().width : fan.Offer().build.LENPORTA1;
}

} // namespace

void CVentMandata::SizeOutletDamper()
{
    // Whole blades of the brand's damper step above the outlet, and the frame; the width in whole decimetres.
    constexpr int kWidthStep = 100;
    const DamperRange range = DamperRange::Read();
    const int step = std::max(range.heightStep, 1);
    const int height = dimensions.aBocca - dimensions.aBocca % step + step + range.allowance;
    outlet.serrBocca.SetSize((dimensions.lBocca / kWidthStep + 1) * kWidthStep, height);
    outlet.serrBocca.count = 1;
}

void CVentMandata::SizeSecondOutlet()
{
    constexpr double kVelocity = 6; // m/s
    constexpr int kBorder = 100;
    infoSerranda& opening = outlet.serrBocca2;
    opening = {};
    const bool onTop = Has(acc::PlugFanOutlet, val::PlugOutletOnTop);
    if (!WantsPlugFan() || !(onTop || Has(acc::PlugFanOutlet, val::PlugOutletOnSide)) || GetLength() <= 0)
        return;

    // As wide as the face allows, at the end to which the fan blows.
    const int face = onTop ? Offer().GetBaseOmega(GetPosition()) : Offer().GetAltOmega(GetPosition());
    const int length = GetLength();
    const int width = (face - 2 * kBorder) / 100 * 100;
    const int wanted = WholePart(std::ceil(SafeDivide(duty.portata / 3600 / kVelocity * 1e6, width) / kBladePitch));
    const int blades = std::max(std::min(wanted, (length - 2 * kBorder - kBladeAllowance) / kBladePitch), 1);
    opening.SetSize(width, blades * kBladePitch + kBladeAllowance);
    opening.count = 1;
    opening.airFlow = duty.portata;
    opening.dimX = {static_cast<double>(face)};
    opening.dimY = {static_cast<double>(length)};
    opening.posX = {(face - width) / 2.0};
    opening.posY = {invertiVentilatore ? kBorder : length - kBorder - opening.height};
}

void CVentMandata::UpdateOutletDistance()
{
    if (HasVerticalOutlet())
        outlet.dispBocca =
            GetConfigInt(Has(acc::FanOutlet, val::OutletDownwards) ? "DISTANZABOCCABASSO" : "DISTANZABOCCAALTO");
}

double CVentMandata::GetOutletOmegaX()
{
    if (!HasVerticalOutlet())
        return 0;
    const double fromEnd = dimensions.q1 + GetConfigValue("DISPOMEGABOCCAVENTX") + outlet.dispBocca;
    return (request.inv ? fromEnd : GetLength() - dimensions.aBocca - fromEnd) + Layout().manualShift;
}

void CVentMandata::OnProductionSizeChanged(double oldLength, double oldHeight)
{
    const bool changed = oldLength != Layout().productionLength || oldHeight != Layout().productionHeight;
    // The second outlet is sized from the section's length too, so both openings follow the new size.
    if (changed && !Has(acc::PlugFanOutlet, val::PlugOutletOnEnd))
        Recalculate();
}

void CVentMandata::AddOutletJointOpening(infoPannelliSezione& module)
{
    // Only a plug fan's roof or side outlet has a joint (SizeSecondOutlet, run as the walls are built), so a joint
    // with an area is never one of an end outlet.
    const infoSerranda& joint = outlet.serrBocca2;
    if (joint.Area() <= 0 || joint.posX.empty() || joint.posY.empty())
        return;
    const int faceIndex = SecondOutletFace();
    infoPareteSezione& face = module.pareti[faceIndex];

    const double start = Layout().start;
    const int width = joint.split ? WholePart(joint.width) / 2 - Offer().GetOmega() / 2 : WholePart(joint.width);
    const auto isOpening = [&](const svilPann& panel) {
        return panel.posx >= start && panel.posx < start + m_length && Measures(panel, width, joint.height);
    };
    if (OpenPanels(face, joint.split ? 2 : 1, isOpening) > 0 || IsOutletJointPlaced(module, faceIndex, joint))
        return;
    // On every face the joint's first place runs along the unit, as its drawing takes it, and the opening is cut
    // into each panel that it falls on.
    CutOpening(face, {start + joint.posY.front(), SecondOutletFloor() + joint.posX.front(), joint.height, joint.width});
}

int CVentMandata::SecondOutletFace() const
{
    return Has(acc::PlugFanOutlet, val::PlugOutletOnTop) ? wall::Top : wall::OppositeSide(Offer().unit.latoispezione);
}

int CVentMandata::SecondOutletFloor() const
{
    const bool onSide = SecondOutletFace() != wall::Top;
    return onSide && IsOnTop() && Offer().IsMonoblock() ? Offer().GetAltOmega(kWholeUnit) : 0;
}

void CVentMandata::SetDoorPanels(infoPannelliSezione& module)
{
    if (!IsInitialized() || module.tipoModulo > 0 || (OpensHorizontalRow() && IsBesideReturnSection()))
        return;

    if (WantsPlugFan() && Has(acc::FanJoint, val::WithFanJoint) && IsAloneInModule()) {
        OpenOutlet(*this, module, wall::Inlet);
        OpenOutlet(*this, module, wall::Outlet);
    } else {
        OpenOutlet(*this, module, Has(acc::PlugFanOutlet, val::PlugOutletOnEnd) ? OutletWall(*this) : GetOutletFace());
    }
    AddOutletJointOpening(module);

    if (CheckRequiredWidth(true)) {
        const auto isPassage = [this](const svilPann& panel) {
            return Measures(panel, Offer().GetBaseOmega(GetPosition()), Offer().GetAltOmega(GetPosition()));
        };
        OpenPanels(module.pareti[wall::Inlet], 1, isPassage);
        OpenPanels(module.pareti[wall::Outlet], 1, isPassage);
    }
    CBaseSect::SetDoorPanels(module);
}

// The door of a plug fan is by its motor, away from the inlet.
double CVentMandata::GetDoorShift()
{
    if (!IsPlugFan())
        return 0;
    const int omega = Offer().GetOmega();
    const double rest = (GetEffectiveLength() != 0 ? GetEffectiveLength() : GetLength()) - DoorWidth(*this);
    const bool endsCasing =
        IsUltima() || !Next() || walls::ClosesStretchEmpty(Next()) || walls::ClosesStretchEmpty(Next(2));
    if (endsCasing || GetModuleJoin(SectionEnd::End) == ModuleJoin::None)
        return rest - omega;
    const bool noRoomForPanel = rest >= omega && rest < Offer().build.PANNMINIMO + omega && GetPlugFanClearance() == 0;
    return noRoomForPanel ? rest - omega : rest - 2 * omega;
}

double CVentMandata::GetDoorPosX(const infoPannelliSezione&)
{
    using namespace walls;
    const COffer& offer = Offer();
    if (Door().automatic) {
        double offset = 0;
        if (IsPlugFan()) {
            offset = GetLength() - DoorWidth(*this) - (EndJoin(*this) != ModuleJoin::None ? offer.GetOmega() : 0);
        } else if (!IsPrima()) {
            const bool mirrored = invertiVentilatore && !offer.unit.Verticale && outlet.wallsBuilt;
            const bool ownPost = EndsOpenOnInspectionSide(FrameNeighbour(*this, SectionEnd::Start)) && !mirrored;
            offset = StartJoin(*this) != ModuleJoin::None || ownPost ? offer.GetOmega() : 0;
        }
        Door().offset = Layout().start + offset;
    }
    return offer.GetDimProfilo() + Door().offset;
}
