/*
 * Keeps one SVG file for each template unit in step with its drawing. Writing, deleting and
 * finding build the file's name in one function, so they agree on it; the first two go straight to
 * a path in the template folder, while finding leaves the search to FindPicture.
 */
#include "model/offer/template_picture.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "formats/pictures/picture_image.h"
#include "model/offer/offer.h"
#include "model/offer/unit_drawing.h"

#include <QFile>

namespace {

constexpr char kPictureFolder[] = "Template/";

QString WrittenPicturePath(int unitId)
{
    return FolderPath(Folder::Templates) + TemplatePictureName(unitId);
}

} // namespace

QString TemplatePictureName(int unitId)
{
    return Format("%sTemplate%d.svg", kPictureFolder, unitId);
}

QString FindTemplatePicture(int unitId)
{
    return FindPicture(Folder::Templates, TemplatePictureName(unitId));
}

bool WriteTemplatePicture(COffer& offer)
{
    const QString path = WrittenPicturePath(offer.unit.IDOfferRighe);
    // Recorded before the folder is touched, because an empty drawing means removing an earlier
    // file instead of writing one.
    const CPictureImage drawing = RecordUnitDrawing(offer);
    // A unit without sections draws nothing, and so has no picture.
    if (!drawing.HasPicture())
        return !QFile::exists(path) || QFile::remove(path);
    QString error;
    if (CreateFolderIfMissing(FolderPath(Folder::Templates) + kPictureFolder) && drawing.SaveSvgFile(path, &error))
        return true;
    ShowError(Format("Unable to write the template picture %s\n%s", path, error));
    return false;
}

void DeleteTemplatePicture(int unitId)
{
    // The result is dropped: a unit without a picture is no failure.
    QFile::remove(WrittenPicturePath(unitId));
}
