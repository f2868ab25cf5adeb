#pragma once

// What the damper objects of the production drawing share: the unit's sizes that place them, the parts that a damper
// carries, and the object template of one call.

#include "model/casing/drawing_data.h"
#include "model/sections/damper.h"

class CBaseSect;
class COffer;
struct infoPannelliSezione;

namespace damper_cad {

inline constexpr char kLayer[] = "SERRANDE";
inline constexpr double kGrilleBand = 50;
inline constexpr double kFlangeLip = 20;
inline constexpr int kDashed = 2;

/// The unit's sizes that the damper drawing reads, mm.
struct Sizes {
    explicit Sizes(const COffer& offer);

    double box = 0;  ///< depth of the damper box
    double prof = 0; ///< frame profile
    double dimp = 0;
    double wall = 0;   ///< one wall's thickness
    double gap = 0;    ///< between a panel and an inner sheet
    double flange = 0; ///< thickness of the flange plate
    bool vertical = false;
    bool onTop = false;
    int returnPosition = -1; ///< the return section's index; -1 for none
    int count = 0;           ///< of the sections
    int drawingSide = 0;     ///< the side wall drawn as view 3
};

/// How far across the plan the production drawing sets the unit's second part, mm: beside the first on a
/// side-by-side unit, in the plan's upper row otherwise, past a technical compartment on side 0.
double SecondPartOffset(const COffer& offer);
/// How far across the plan the damper objects that `host` draws into `module` move: a heat recovery's part in the
/// unit's second part is drawn by the recovery itself, which no line offset moves; 0 for any other.
double SecondPartShift(const CBaseSect& host, const infoPannelliSezione& module);

/// The side wall of `side` is drawn as view 1 or as view 3.
int SideView(const COffer& offer, int side);
/// The unit's actuators stand above the dampers of a side wall.
bool ActuatorsAbove();

/// The parts that a damper carries, by its accessories or its record's flags.
struct Parts {
    bool box = false;
    bool grille = false;
    bool hood = false;
    bool joint = false;
};
/// `sideWall`: the side-wall stack, which reads only the first two accessory sets.
Parts PartsOf(const CBaseSect& damper, bool sideWall = false);
/// The flange plate on the end or top face of `host`; never for an internal damper.
bool HasFlangePlate(const CBaseSect& host, const CBaseSect& damper, bool internal, bool withRecovery = true);

enum class Stack { EndFace, TopOrBottom, Side };
/// The face has a hole and no damper.
bool IsOpening(const CBaseSect& host, const CBaseSect& damper, Stack stack);
/// The damper stands in the bottom wall.
bool IsAtBottom(const CBaseSect& damper);
/// The damper stands in a side wall (accessory 26 = 62 or 473, 41 = 94 or 3117, 226 = 641).
bool StandsOnSide(const CBaseSect& damper);

/// A new object numbered for one group, on the host's damper layer, owned by `position` (-1 when the host is drawn
/// apart), dashed when `dashed`.
infoOggettiCad Template(CBaseSect& host, int position, bool dashed, double penScale);
infoOggettiCad& Line(infoOggettiCad& object, double x1, double y1, double x2, double y2);
infoOggettiCad& Rect(infoOggettiCad& object, double x1, double width, double y1, double y2);
/// Adds the object in view `view`.
void Add(infoPannelliSezione& module, infoOggettiCad object, int view);

} // namespace damper_cad
