#pragma once

#include <QString>

class COffer;
class ProductionDrawing;
namespace cad {
class Graphic;
}
struct infoPannelliSezione;

namespace drawing {

/// Kinds of view of the unit drawing: the two end views, the two side elevations and the two plan views.
namespace view {
inline constexpr int InletEnd = 0;
inline constexpr int Side = 1;
inline constexpr int OutletEnd = 2;
inline constexpr int FarSide = 3;
inline constexpr int Plan = 4;
inline constexpr int FarPlan = 5;
constexpr bool IsElevation(int kind)
{
    return kind == Side || kind == FarSide;
}
constexpr bool IsPlan(int kind)
{
    return kind == Plan || kind == FarPlan;
}
constexpr bool IsEnd(int kind)
{
    return kind == InletEnd || kind == OutletEnd;
}
} // namespace view

// Which omega profile a graphic of the structure drawing draws, so that a row of the production panel finds it
// wherever the module is drawn: "module;wall;index", all counted from 0.
inline constexpr char kOmegaRowProperty[] = "OmegaRow";
QString OmegaRowTag(int module, int wallIndex, int index);
/// Names on the graphic the profile `index` of wall `wallIndex` of a module of the offer's casing.
void TagOmegaRow(const COffer& offer, const infoPannelliSezione& module, int wallIndex, int index,
                 cad::Graphic* graphic);

/// The frame structure of the unit in the production drawing, drawn from the casing's transport modules: for each
/// module the omega profiles of its walls and the corner blocks of its frame, in the faces and the plan, the unit's
/// overall dimensions, the sections' structure blocks and the air-flow arrows. It writes into the production
/// drawing's current drawing, without a window; the cursors that place the modules one after the other are its own.
class StructureDrawing {
public:
    StructureDrawing(ProductionDrawing& cad, COffer& offer);

    /// One view of the unit's frames, at `originY`. With `outlineOnly` only the corner blocks are drawn.
    void DrawUnitStructure(int viewKind, double originY, bool outlineOnly, double upperLineLength);
    /// The division profiles of one wall (its index in the module's walls), turned by `angle` radians.
    void DrawOmegaProfiles(int wallIndex, bool ends, double x0, const infoPannelliSezione& module, double angle,
                           double y0, int viewKind);
    /// A module's frame from `xs` to `xe`, `height` high at `y`: corners, edges, and the profiles of the wall that
    /// the view shows with a chain of dimensions above.
    void DrawFrameCorners(double xe, double height, double xs, const infoPannelliSezione& module, double y,
                          int viewKind);
    /// The unit's overall dimensions around the view just drawn, and in the side elevation the section numbers.
    void DrawOverallDimensions(int viewKind);
    /// The blocks and objects that the sections' production drawing left in the modules, with their groups: those of
    /// the elevations from `elevationY` up, those of the plan from `planY`, unless the plan is not drawn.
    void AddStructureBlocks(double elevationY = 0, double planY = 0, bool withPlan = true);
    /// The air-flow arrows at the inlet, the outlet and the return line.
    void DrawAirflowArrows();

    /// "OM<omega><thickness>", or "OM6045TT" where the unit asks for it.
    QString GetOmegaBlockName() const;
    static QString GetOmegaLayerName() { return QStringLiteral("PROFILIOMEGA"); }
    /// The layer of the profiles' dimensions: empty, so the dimensions' own.
    static QString GetProfileDimLayer() { return {}; }

    // The view's cursors along the unit, mm.
    double lowerCursor = 0;
    double upperCursor = 0;
    double accumulatedLength = 0;
    /// The second frames with profile dimensions of the plan view are drawn once a drawing.
    bool firstOfDrawing = true;
    bool profileDimensionsDrawn = false;

private:
    void DrawElevationModule(int index, int k, double X, double E, double Y, bool outlineOnly, bool abovePart);
    void DrawPlanModule(int index, int k, double X, double E, double Y, bool outlineOnly);
    void DrawEndModule(int index, int k, double Y, bool outlineOnly);
    void DrawCompartment(int k, bool outlineOnly);
    void DrawPlanProfileDimensions(const infoPannelliSezione& module, double X, double y2);
    bool QualifiesForSecondFrame(int index) const;
    double UpperRowY(double Y, int k) const;
    /// How far up the plan the objects of the module `index` move: an upper-line module of a unit whose upper deck
    /// the drawing places stands in the plan's upper row.
    double PlanRowLift(int index) const;

    ProductionDrawing& m_cad;
    COffer& m_offer;
};

/// The unit's structure drawing: its side elevation, its base at `top`, and with `withPlan` its plan below it, with
/// their frames, profiles and dimensions, the sections' blocks and the air-flow arrows, into the production drawing's
/// current drawing. Nothing while the unit's casing has no modules.
void DrawUnitDrawing(ProductionDrawing& cad, COffer& offer, double top = 0, bool withPlan = true);

} // namespace drawing
