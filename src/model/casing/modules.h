#pragma once

class COffer;
struct SplitRules;
struct infoPannelliSezione;

/// The steps that `COffer::CalcolaProfili` makes transport modules with. Lengths are in mm.
namespace casing {

/// What the split has found out about a module by the time it ends.
struct ModuleMeasures {
    double length = 0; ///< 0 keeps the record's
    double height = 0; ///< these two apply unless a section has set its own
    double width = 0;
    double sectionArea = 0;
    int firstPosition = 0; ///< these two apply to a module without sections
    int lastPosition = 0;
};

/// Completes a module: sizes, first and last section, direction of flow, drain trays and profile codes.
void ChiudiModulo(COffer& offer, infoPannelliSezione& module, const ModuleMeasures& measures);

/// Gives a module the component codes of the unit's profile series.
void CopiaCodiciProfilo(const COffer& offer, infoPannelliSezione& module);

void SortWalls(infoPannelliSezione& module);

/// Joins the module at index `from` into the one at `into`, behind it when it follows in the list and ahead of it
/// otherwise, and returns the joined module's new index. `withOmega` leaves room in the drawing for a profile between.
int UnisciModuli(COffer& offer, int from, int into, bool withOmega);

/// How far a module that a pack, a wheel or a fan widened past the unit's clear width stands out on either side of
/// it: its sections keep the places they have on the unit's width, in the module's middle. 0 for a module no wider,
/// and for a side-by-side unit, whose lines lie apart.
double WideningMargin(const COffer& offer, const infoPannelliSezione& module);

/// Measures the marked profiles of the floor from the module's other end.
void MirrorFloorProfiles(infoPannelliSezione& module);

/// The parts of a section shipped in parts that the split has noted, as indexes into the module list.
struct NotedModules {
    int part = -1;
    int secondPart = -1;
};

/// Joins those parts to the modules beside them, and lines up the two rows.
void ArrangeModules(const SplitRules& rules, NotedModules noted);

/// The split of a unit built as one block: one module, or two when it could not be shipped whole.
bool CalcolaProfiliMonoblocco(COffer& offer);

/// Empties the module list. False when the unit cannot be split: it has no sections, or one is not calculated.
bool BeginSplit(COffer& offer);

} // namespace casing
