#pragma once

#include <QString>

class COffer;

/// What the sheet-metal options choose to produce of the current unit's casing, and where.
namespace panel {

struct SheetMetalOptions {
    QString folder; ///< with its final separator
    bool panelBill = true;
    bool profileBill = true;
    bool partBill = true;
    bool baseFrameBill = true;
    bool roofBill = true;      ///< only for a unit with a roof (`HasRoofBill`)
    bool panelDrawings = true; ///< panels, base frame and roof
    bool partDrawings = true;
    bool punchingFile = false;
    bool overwriteAll = false;

    void SelectAll(bool on);
};

/// The unit has a roof type, of which the roof's sheet-metal bill is made.
bool HasRoofBill(const COffer& offer);

/// The output folder as the profile keeps it (Path/DWGLAMPATH): the installation's DWG when empty, and a relative
/// one under the installation folder; always with a final separator.
QString SheetMetalFolder();
/// Keeps the folder in the profile, with its final separator.
void SetSheetMetalFolder(const QString& folder);

/// A line "nominal - cut" for each panel of the unit's list whose kept cut sizes differ from those its nominal
/// sizes give now, under a warning; empty when all match.
QString PanelCutWarning(const COffer& offer);

} // namespace panel
