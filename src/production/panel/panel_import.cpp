#include "production/panel/panel_import.h"

#include "core/format.h"
#include "model/catalogue/panels.h"

#include <set>

namespace panel {

int TenthsOf(double thickness)
{
    // Cut to whole tenths as they are written: 2.3 mm is 23 tenths although 2.3 × 10 comes out a hair below.
    return static_cast<int>(thickness * 10 + 1e-9);
}

std::vector<ThicknessChoice> SkinThicknessChoices()
{
    std::set<double> thicknesses;
    for (const catalogue::SkinSheet& sheet : catalogue::AllSkinSheets())
        thicknesses.insert(sheet.thickness);
    std::vector<ThicknessChoice> choices;
    for (const double thickness : thicknesses)
        choices.push_back({Format("%.2f mm", thickness), TenthsOf(thickness)});
    // The thinnest sheet in stock, whatever the table holds.
    choices.push_back({QStringLiteral("0.60 mm"), 6});
    return choices;
}

} // namespace panel
