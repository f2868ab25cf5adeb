#pragma once

#include <QString>

#include <vector>

/// What a panel import from a spreadsheet would take: the file, and the material and sheet thickness of each skin.
/// Nothing reads these settings yet; the dialog only collects them.
namespace panel {

struct PanelImportSettings {
    QString file;
    int outerMaterial = -1;
    int innerMaterial = -1;
    double outerThickness = 0; ///< mm, in tenths
    double innerThickness = 0;
};

/// One entry of a thickness list: "0.80 mm" and the thickness in whole tenths of a millimetre.
struct ThicknessChoice {
    QString text;
    int tenths = 0;
};

/// A thickness in mm cut to whole tenths: 1.25 mm gives 12.
int TenthsOf(double thickness);

/// The distinct skin-sheet thicknesses of the catalogue, thinnest first, and then 0.60 mm once more.
std::vector<ThicknessChoice> SkinThicknessChoices();

} // namespace panel
