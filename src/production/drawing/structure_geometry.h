#pragma once

class COffer;
struct infoPannelliSezione;

// Figures shared by the parts of the unit's structure drawing. Angles are the ones the drawing has always been made
// with, a hair short of the exact quarter and half turns, so that the library blocks land where they always did.
namespace drawing {

inline constexpr double kHalfTurn = 3.1415926535897;
inline constexpr double kQuarterTurn = 1.57079632679485;
/// The rotations of the air-flow arrows.
inline constexpr double kArrowHalfTurn = 3.1415;
inline constexpr double kArrowQuarterTurn = 1.57075;
/// Between the plan view's lower and upper row, mm.
inline constexpr double kPlanRowGap = 750.0;
/// Between two rows or columns of dimensions, as a new unit has it, mm.
inline constexpr double kDimensionSpacing = 110.0;

inline constexpr char kProfileLayer[] = "PROFILI";
inline constexpr char kOmegaLayer[] = "OMEGA";
inline constexpr char kStructureLayer[] = "Struttura";
inline constexpr char kStructureBlocks[] = "BlocchiStruttura.dxf";

/// How far below the side elevation's base the plan starts, before the plan's own widths, mm.
inline constexpr double kPlanReferenceOffset = 1000.0;
/// How far below the side elevation the plan is drawn, mm: further while the panels' dimensions are shown, which
/// stand between the two.
double PlanViewDrop(const COffer& offer, bool panelDimensionsShown = true);

/// The module `index` of the casing is the upper part of a vertical unit's section that spans both decks, and the
/// module before it its lower part.
bool IsUpperPart(const COffer& offer, int index);
/// The length of the upper line, mm, from the unit's inlet end. In a vertical unit it is what the upper line's frames
/// take, each with its two frame profiles: the upper-line modules, among them the upper parts of the sections that
/// span both decks, and the return section's module when it spans them whole; otherwise the sum of the upper
/// sections' lengths.
double UpperLineLength(const COffer& offer);
/// Where a vertical unit's side elevation starts the frame of the module `index`, mm from the inlet end: the upper
/// part of a section spanning both decks above its lower part, the modules before the return backwards from the far
/// end of the upper line, the others one after the other along their line.
double VerticalModuleStart(const COffer& offer, int index);

/// A vertical unit's side elevation draws the module backwards from the far end of the upper line: a module of the
/// upper line, or one before the return section, that is not the upper part of a section spanning both decks nor the
/// rear upper part of a heat exchanger divided when tall.
bool DrawnBackwards(const COffer& offer, const infoPannelliSezione& module);
/// The module is the rear upper part (kind 2) of a heat exchanger that a vertical unit divides when it is tall. It is
/// not drawn backwards: it stands in the room that the module before it on the upper line leaves after itself, so that
/// the exchanger's front and rear upper parts follow each other in the order of the parts under them.
bool IsRearUpperPart(const COffer& offer, const infoPannelliSezione& module);
/// The rear upper part that follows the upper-line module `index` on its line, or -1.
int RearPartAfter(const COffer& offer, int index);
/// How much further back the upper-line module `index`, drawn backwards, stands to leave room after itself for the
/// rear upper part that follows it, mm: that part's length and its two frame profiles; 0 when none follows.
double RoomForRearPart(const COffer& offer, int index);
/// Where the side elevation stands the frames of a vertical unit's upper line, mm above the lower line's: on the unit's
/// casing height with its two walls.
double UpperLineBase(const COffer& offer);
/// Where the side elevation stands the frame of the upper-line module `index` that is drawn in its line's order, mm
/// above the lower line's: beside the first line of a side-by-side unit, above its lower part for the upper part of a
/// section in parts, otherwise on the omega height of the lower-line section under it.
double UpperFrameBase(const COffer& offer, int index);
/// The drawing places what the sections of a unit's upper deck draw from their module's floor where that module's
/// frame stands: on a stacked unit whose decks are built as modules of their own. A one-block unit moves its second
/// line's objects itself, and a side-by-side unit has no upper deck.
bool PlacesUpperDeck(const COffer& offer);
/// Where the side elevation stands the frame of the module `index`, mm above the lower line's frames, on a unit whose
/// upper deck the drawing places; 0 on the lower deck and on any other unit.
double UpperDeckBase(const COffer& offer, int index);
/// The module `index` stands on the row that an upward fan or a turning plenum lifts the rest of the unit to.
bool IsLiftedModule(const COffer& offer, int index);

/// The air runs backwards through the module `index` of a vertical unit's upper line, and its sections with it: what
/// they draw along their module, and what they put in its 3-D model, is turned over about the module's middle.
bool TurnsSectionsOver(const COffer& offer, int index);

/// A unit with its return line on top, in modules of its own, is drawn with its modules where the casing puts them
/// along the unit: the upper row leaves room for a return section that spans both decks, and the two rows need not
/// start together.
bool FollowsCasingPlaces(const COffer& offer);
/// Where the drawing starts the frame of the module `index` along the unit, mm from the inlet end: as a vertical unit
/// lays out its decks, where the casing puts it on a unit that follows the casing's places, otherwise after the
/// modules before it on its line.
double ModuleStartAlong(const COffer& offer, int index);

} // namespace drawing
