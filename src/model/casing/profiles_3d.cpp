/*
 * Looks up the 3-D parts in a fixed table by the module's frame size and, where a row asks for it,
 * the unit's wall thickness. The first row that fits fills `parts`.
 */
#include "model/casing/profiles_3d.h"

#include "model/casing/casing_state.h"
#include "model/offer/offer.h"

namespace casing {
namespace {

// In a row's `wall`, this fits whatever thickness the unit has.
constexpr int kAnyWall = 0;

struct StandardParts {
    double size;
    int wall;
    const char *frame, *omega, *corner, *panel, *door1, *door2;
    double leg, thirdLeg, value1, value2, seriesSize;
};

// The codes are the names of the library's files, irregular as they are.
constexpr StandardParts kStandardParts[] = {
    {40, kAnyWall, "P140-2500", "P240-2500", "AC430-2500", "PANN40", "DOOR140", "DOOR240", 60, 60, 25, 27, 40},
    {30, 25, "P130-25000", "P230-2500", "AFG330-250", "PANN25", "DOOR125", "DOOR225", 50, 40, 25, 27, 30},
    {30, 50, "P130-5000", "P330-5000", "AFG330-250", "PANN50", "DOOR150", "DOOR250", 50, 40, 25, 27, 30},
    {35, kAnyWall, "P135-5000", "P235-2000", "AC35-5000", "PANN35", "DOOR135", "DOOR235", 50, 50, 50, 10, 20},
    {70, kAnyWall, "P170-5000", "P270-5000", "ADP730-500", "PANN70", "DOOR170", "DOOR270", 90, 90, 50, 53.8, 70},
};

} // namespace

void GetProfili3DStandard(const COffer& offer, infoProfili3D& parts, int module)
{
    const infoPannelliSezione* record = offer.Casing().Module(module);
    const double size = record ? record->ProfileSize(offer.GetProf()) : offer.GetProf();
    for (const StandardParts& row : kStandardParts) {
        // Sizes must match exactly. Size 30 has rows for walls of 25 and 50 only, so with a wall
        // of 40 nothing is written.
        if (row.size != size || (row.wall != kAnyWall && row.wall != offer.build.wallThickness))
            continue;
        // Filled by position, so this list must follow the field order of infoProfili3D. `testo`
        // is not in the table and keeps its value.
        parts = {row.frame, row.omega, row.corner, parts.testo,  row.panel,     row.door1,
                 row.door2, row.leg,   row.leg,    row.thirdLeg, size,          size,
                 size,      size,      row.value1, row.value2,   row.seriesSize};
        return;
    }
}

} // namespace casing
