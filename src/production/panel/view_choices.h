#pragma once

#include <QString>

#include <vector>

class COffer;

/// The choices of the production panel that last as long as the offer: the scale and sheet format written in the
/// title block of the production drawing, and the solid modeller that the unit's 3-D model is meant for.
namespace panel {

/// One entry of a selector: what it shows and the value it stands for.
struct ChoiceItem {
    QString text;
    int value = 0;
};

struct ViewChoices {
    int titleScale = 0;   ///< the N of 1:N; 0 while none is chosen
    int sheetFormat = -1; ///< the n of An; -1 while none is chosen
    int solidEngine = 0;  ///< index into `SolidEngines()`
};

/// The offer's choices, made at their first use.
ViewChoices& ChoicesOf(COffer& offer);

/// The title-block scales, "Scala 1:N", with the one that SCALACARTIGLIO names first chosen when the offer has none.
std::vector<ChoiceItem> TitleScales();
/// The sheet formats "Formato An" whose sheet has a size, the value being n.
std::vector<ChoiceItem> SheetFormats();
/// The modellers that a 3-D model can be made for, in the order of the 3-D export dialog.
std::vector<ChoiceItem> SolidEngines();

/// The offer's scale and format, or those that the settings SCALACARTIGLIO and FORMATOCARTIGLIO preselect when it
/// has none yet; a setting that names no entry leaves the first.
int ChosenScale(COffer& offer);
int ChosenSheetFormat(COffer& offer);

} // namespace panel
