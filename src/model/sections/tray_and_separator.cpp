/*
 * Sizes the folded-sheet parts of a wet section from the unit's measures: separator modules are
 * fitted to the coil face first, and the sheet quantities then follow from one such module, not
 * from the whole face.
 */
#include "model/sections/tray_and_separator.h"

#include "core/numbers.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"

namespace {

constexpr double kLongestTrayPiece = 4000;

} // namespace

ModuleRow ModuleRow::Filling(int room, int largest)
{
    if (room <= largest)
        return {1, room};
    int count = 2;
    // This is whole-number division: a room of 3300 with a largest of 1600 gives 1650 for two, so
    // three of 1100 are taken.
    while (room / count > largest)
        ++count;
    return {count, room / count / 100 * 100};
}

SeparatorModules FactorySeparator::Modules(const COffer& offer) const
{
    const COffer::Face room = offer.GetDimBatterie();
    return {ModuleRow::Filling(room.width, bends == 2 ? 1600 : 1400),
            ModuleRow::Filling(room.height, bends == 2 ? 1500 : 1250)};
}

SeparatorSheets FactorySeparator::Sheets(const COffer& offer) const
{
    const SeparatorModules modules = Modules(offer);
    const int width = modules.across.size;
    const int height = modules.up.size;

    constexpr double kAllowance = 1.37 * 1.4;
    constexpr int kBladePitch = 26;
    const int blades = 1 + width / kBladePitch;
    const double bladeValue = (50 * bends + 52) / 1000.0 * 0.01 * (height <= 1000 ? 5.0 : 6.5) * blades * height / 10;
    const double frameValue = (140 + 35 * bends) / 1000.0 * 0.01 * width * 2;
    const catalogue::SheetMetal* sheet = catalogue::FindSheetMetal(material, 1.0);
    const double scale = SafeDivide(kAllowance * 1000, sheet ? sheet->weight : 0);
    return {bladeValue * scale, frameValue * scale};
}

int TrayGuides(CBaseSect& section)
{
    return section.Offer().GetBase(kWholeUnit) - 2 > kLongestTrayPiece ? 2 : 1;
}

// The folds count too: with PIEGA 20 a base of 3980 gives 4011, hence two pieces, while one guide
// is still enough.
int TrayPieces(CBaseSect& section)
{
    const double girth = section.Offer().GetBase(kWholeUnit) - 5 - 2 * section.GetVariable("PIEGA") + 76;
    return girth > kLongestTrayPiece ? 2 : 1;
}
