#pragma once

#include <QString>

class COffer;

// Each unit of the template archive has a picture of its drawing, which the choice of a template shows. It is kept
// in the folder "Template" of the template folder, named after the unit's key; the sample templates bring theirs.

/// The picture's name within the template folder.
QString TemplatePictureName(int unitId);

/// The picture of that template unit, or an empty text when it has none.
QString FindTemplatePicture(int unitId);

/// Writes the drawing of the offer's current unit as the picture of that template unit. A failure is shown to the
/// user.
bool WriteTemplatePicture(COffer& offer);

/// Removes the user's picture of that template unit, when there is one.
void DeleteTemplatePicture(int unitId);
