// A section's inspection door in the production drawing: the open leaf or the bars of a pressure door, and the
// hinges, handles, wing nuts and porthole in the plan and on the side wall.

#include "core/config.h"
#include "core/format.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"

namespace {

/// "DISEGNAMANCERNIERE": which of the door's hardware is drawn.
constexpr int kPlanHardware = 1;
// The setting is compared by value: 1 draws the plan, 2 the side wall and 3 both. Zero or less
// stops before any block, the porthole included, while the leaf or the bars are drawn whatever it
// says.
constexpr int kSideHardware = 2;
constexpr int kHardwareKind = 2;
constexpr int kPlanBlock = 3;
constexpr int kSideBlock = 2;
/// Pressure doors of this type are closed by three bars instead of a leaf.
constexpr int kBarredPressureDoor = 1;
constexpr double kBarHeight = 40;
constexpr double kBarOverhang = 20;
constexpr double kHandleEdge = 85;
constexpr double kHingeOutside = 22;
constexpr double kHandleOutside = 61.79;
constexpr double kHandleReach = 52;
constexpr double kNarrowOutside = 66.79;
constexpr double kNutReach = 35;
constexpr double kNarrowHandleReach = 40;
constexpr double kNutInside = 20;
constexpr double kPortholeDrop = 8;
// Radians. kHandleTilt is a fortieth of this half turn, and kHandleTiltTurned is the two added,
// 3.1415 - 0.0785375 = 3.0629625, so the three values must change together.
constexpr double kHalfTurn = 3.1415;
constexpr double kHandleTilt = -0.0785375;
constexpr double kHandleTiltTurned = 3.0629625;
constexpr double kQuarterTurn = 1.57079632679485;
constexpr double kWideLateralDoor = 1050;
constexpr double kLateralInside = 100;
constexpr double kLateralFromMiddle = 400;
/// A position that the plan treats as a door on the inspection side.
constexpr int kInspectionSidePosition = 88;

// One match is enough. DrawDoorHardware then drops the side it was given and takes the one
// opposite the inspection side.
bool DoorOpensOnOtherSide(const CBaseSect& section)
{
    return section.GetValAccessorio(188) == 3270 || section.GetValAccessorio(189) == 3271 ||
           section.GetValAccessorio(202) == 3272;
}

bool GoesOnWithoutInspection(SectionType type)
{
    return IsOneOf(type, SectionType::SteamHumidifier, SectionType::PackHumidifier, SectionType::SprayHumidifier,
                   SectionType::Fan, SectionType::PlateExchanger, SectionType::RotaryExchanger);
}

} // namespace

// Added to the door's middle, or measured inwards from both its lower and its upper edge: a door
// 1000 high has its end handles at 150 and 850.
double CBaseSect::GetHandleHeightOffset(bool middle)
{
    return middle ? 0 : 150.0;
}

double CBaseSect::GetHingeSideOffset(bool plan)
{
    return plan ? 0 : 8.25;
}

int CBaseSect::GetPressureDoorType()
{
    return GetConfigInt("TIPOPORTAPRESSIONE");
}

// Settles which edge carries the hinges, then the width, and hands both to DrawDoorHardware for
// each door to be drawn.
void CBaseSect::DrawDoor(infoPannelliSezione& module, bool mayFlip, int secondLine)
{
    if (!HasInspectionDoor(false) && !GoesOnWithoutInspection(GetIdSezione()) && !m_doorWithoutInspection)
        return;
    bool flip = mayFlip;
    if ((IsPrima() && GetDoorShift() == 0) || GetDoorPosX(module) == m_offer.GetProf())
        flip = false;
    SectionDoor& door = Door();
    // A stored inc of 1 or 0 wins over flip; another value leaves the choice to flip. The result
    // is written back through the reference, even when the width below ends the method, so as long
    // as inc stays as it is a later drawing keeps the same edge whatever mayFlip says.
    const bool farEdge = door.inc == 1 ? false : door.inc == 0 ? true : flip;
    door.inc = farEdge ? 0 : 1;

    double width = GetDoorOpeningWidth(module);
    if (width <= 0)
        return;
    const double x = GetDoorPosX(module);
    // Replaces the width only after the test above, so a pressure door with no opening is still
    // left out.
    if (HasPressureDoor() && door.pressureFrameOffset > 0)
        width = door.pressureFrameOffset;
    const int side = m_offer.unit.latoispezione;
    // m_drawDoor holds back just the first door; the second goes on the opposite side without
    // asking it.
    if (m_drawDoor)
        DrawDoorHardware(module, x, width, side, farEdge, secondLine);
    if (HasSecondDoor())
        DrawDoorHardware(module, x, width, side != 1 ? 1 : 0, farEdge, secondLine);
}

void CBaseSect::DrawDoorHardware(infoPannelliSezione& module, double x, double w, int side, bool farEdge, int)
{
    const COffer& offer = m_offer;
    const int inspection = offer.unit.latoispezione;
    if (DoorOpensOnOtherSide(*this))
        side = inspection == 0 ? 1 : 0;
    m_lateralHandle = false;
    const SectionDoor& door = Door();
    const double h = door.height, prof = offer.GetProf(), raise = GetDoorRaise();
    // Becomes part of the block names: 50 gives MAN25 or GAL25.
    const int t = offer.GetSpessPannPos() / 2;
    const double outer = offer.GetBaseEsterna(m_position);
    const bool pressure = HasPressureDoor();
    // Depends on the inspection side and not on the side argument; the copy for the opposite wall
    // comes from block.
    const int sideView = inspection == 1 ? cad_view::Side : cad_view::FarSide;

    if (pressure && GetPressureDoorType() == kBarredPressureDoor) {
        infoOggettiCad bar;
        bar.posizione = m_position;
        // The bar hangs down from top. With h 900 and prof 50 the first one runs from 330 to 370,
        // centred on a third of the height because the 20 added to top is half the bar's 40.
        const auto add = [&](int view, double top) {
            bar.vista = view;
            bar.numero = ++m_offer.Casing().drawingObjects;
            module.oggettiCad.AddRect(x - kBarOverhang, w + kBarOverhang, top - kBarHeight, top, bar);
        };
        add(sideView, prof + h / 3 + kBarOverhang);
        add(sideView, prof + 2 * h / 3 + kBarOverhang);
        add(cad_view::Plan, inspection == 1 ? 0 : outer + kBarHeight);
    } else {
        AddDoorLeafCad(module, x, w, side, farEdge);
    }

    const int drawn = GetConfigInt("DISEGNAMANCERNIERE");
    if (drawn <= 0)
        return;
    const bool second = HasSecondDoor();
    const auto block = [&](const QString& name, double bx, double by, int view, double rotation, bool mirror) {
        infoDwg record;
        record.nome = name;
        record.x = bx;
        record.y = by;
        record.posizione = view;
        record.rotazione = rotation;
        record.tipo = kHardwareKind;
        record.num1 = view == cad_view::Plan ? kPlanBlock : kSideBlock;
        record.direzione = mirror ? -1 : 1;
        record.sezione = m_position;
        module.disegno.push_back(record);
        // The copy keeps its coordinates, turn and mirroring and changes only the wall. Plan
        // blocks get none, since there the two sides differ in y.
        if (second && view != cad_view::Plan) {
            record.posizione = view == cad_view::Side ? cad_view::FarSide : cad_view::Side;
            module.disegno.push_back(record);
        }
    };
    /// Up the door: the first, then by the spacing or, for three, the middle and the last.
    const auto column = [&](const QString& name, double bx, int count, double first, double middle, double last,
                            double spacing, bool mirror) {
        // With no spacing, three blocks go to first, middle and last, two to first and last, and a
        // single one to first. With a positive spacing middle and last are ignored.
        double y = first;
        for (int i = 0; i < count; ++i) {
            block(name, bx, y, sideView, 0, mirror);
            if (spacing > 0)
                y += spacing;
            else if (count == 3 && i == 0)
                y = middle;
            else
                y = last;
        }
    };
    const bool plan = (drawn == kPlanHardware || drawn == 3), wall = (drawn == kSideHardware || drawn == 3);
    const double base = raise + prof;

    if (!door.narrow) {
        if (plan && !pressure) {
            const bool s1 = side == 1 || m_position == kInspectionSidePosition;
            const QString handle = Format("MAN%d", t);
            const double hingeY = s1 ? 0 : outer + kHingeOutside;
            // In the plan y runs from the wall of side 1 to the far one. With outer 1000 the
            // handle stands at -61.79 or at 1113.79, as the turned block is set kHandleReach
            // further out.
            const double handleY = s1 ? -kHandleOutside : outer + kHandleOutside + kHandleReach;
            const double hingeTurn = s1 ? 0 : kHalfTurn, handleTurn = s1 ? kHandleTilt : kHandleTiltTurned;
            // Hinge and handle trade edges: with x 100 and w 600 they stand at 100 and 615, or at
            // 700 and 185. The handle's mirroring changes with them.
            if (!farEdge) {
                block("CERN", x + GetHingeSideOffset(true), hingeY, cad_view::Plan, hingeTurn, false);
                block(handle, x + w - kHandleEdge, handleY, cad_view::Plan, handleTurn, !s1);
            } else {
                block(handle, x + kHandleEdge, handleY, cad_view::Plan, handleTurn, s1);
                block("CERN", x + w, hingeY, cad_view::Plan, hingeTurn, false);
            }
        }
        if (wall) {
            const double hingeX = farEdge ? x + w - GetHingeSideOffset(false) : x + GetHingeSideOffset(false);
            column(GetHingeBlockName(), hingeX, door.hingeCount, base + GetHingeHeightOffset(), base + h / 2,
                   base + h - GetHingeHeightOffset(), GetHingeSpacing(), !farEdge);
            const double handleX = farEdge ? x + GetHandleSideOffset() : x + w - GetHandleSideOffset();
            const double middle = base + h / 2 + GetHandleHeightOffset(true);
            // column puts a lone block at first, so for one handle the middle is passed there.
            column(GetHandleBlockName(), handleX, door.handleCount,
                   door.handleCount == 1 ? middle : base + GetHandleHeightOffset(false), middle,
                   base + h - GetHandleHeightOffset(false), GetHandleSpacing(), !farEdge);
        }
    } else {
        if (plan) {
            const double y = side == 1 ? -kNarrowOutside : outer + kNarrowOutside + kNutReach;
            const double turn = side == 1 ? 0 : kHalfTurn;
            block(Format("GAL%d", t), x, y, cad_view::Plan, turn, side == 1);
            block(Format("GAL%d", t), x + w, y, cad_view::Plan, turn, side != 1);
            block("MANASP", x + w / 2, side == 1 ? -kNarrowOutside : outer + kNarrowOutside + kNarrowHandleReach,
                  cad_view::Plan, turn, false);
        }
        if (wall) {
            m_doorRaise = raise;
            if (!m_lateralHandle) {
                const double first = base + GetHingeHeightOffset(), last = base + h - GetHingeHeightOffset();
                // The spacing of -1 forces column's rule of first, middle and last, whatever
                // GetHingeSpacing would give.
                column("GALLAT", x + kNutInside, door.hingeCount, first, base + h / 2, last, -1, false);
                column("GALLAT", x + w - kNutInside, door.hingeCount, first, base + h / 2, last, -1, true);
            }
            const double first = base + GetHandleHeightOffset(false);
            if (!m_lateralHandle) {
                column("MANASPLAT", x + w / 2, door.handleCount, first, base + h / 2 + GetHandleHeightOffset(true),
                       base + h - GetHandleHeightOffset(false), GetHandleSpacing(), !farEdge);
            } else if (door.handleCount == 1) {
                block("MANASPLAT_CV", x + w / 2, first, sideView, kQuarterTurn, !farEdge);
            } else if (door.handleCount >= 2) {
                const bool wide = w >= kWideLateralDoor;
                // A wide door has its handles 400 either side of its middle, a narrower one 100
                // from its edges: w 1200 gives 200 and 1000, w 1000 gives 100 and 900. A count
                // above two still gives two blocks.
                const double inset = wide ? w / 2 - kLateralFromMiddle : kLateralInside;
                block("MANASPLAT_CV", x + inset, first, sideView, kQuarterTurn, !farEdge);
                block("MANASPLAT_CV", x + w - inset, first, sideView, kQuarterTurn, !farEdge);
            }
        }
    }

    if (HasDoorAccessory() && !GetPortholeBlockName().isEmpty()) {
        // The default place is the middle of the width, 8 under the upper edge. The block uses px
        // and py as they stand after OnDrawDoorHardware, so that call must come first.
        double px = x + w / 2, py = h + prof - kPortholeDrop + raise;
        OnDrawDoorHardware(px, py);
        block(GetPortholeBlockName(), px, py, sideView, 0, false);
    }
}

void CBaseSect::AddDoorLeafCad(infoPannelliSezione& module, double x, double w, int side, bool farEdge)
{
    // The leaf opened square to the wall, from its hinges outwards.
    const double wall = side == 1 ? 0 : m_offer.GetBaseEsterna(m_position);
    // Away from the unit on either side: a leaf 600 wide runs from 0 to -600, or from 1000 to 1600
    // on a unit 1000 across.
    const double outwards = side == 1 ? -w : w;
    const double hinge = farEdge ? x + w : x;
    infoOggettiCad leaf;
    leaf.vista = cad_view::Plan;
    leaf.testo1 = GetDoorLeafLayer();
    leaf.posizione = m_position;
    leaf.numero = ++m_offer.Casing().drawingObjects;
    leaf.x1 = leaf.x2 = hinge;
    leaf.y1 = wall;
    leaf.y2 = wall + outwards;
    module.oggettiCad.AddObject(leaf);
}
