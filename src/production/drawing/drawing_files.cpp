/*
 * Decides where a production drawing is stored and writes it there as DXF. A save first checks
 * that a drawing has been started, then derives the path from the mode and the offer, creates the
 * missing folders and writes; a failed write is shown to the user with the path. The attention
 * text and the user name are cleaned before they become part of a path.
 */
#include "production/drawing/drawing_files.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/user.h"
#include "formats/cad/dxf_file.h"
#include "model/offer/offer.h"
#include "output/printing/offer_numbers.h"
#include "production/drawing/production_drawing.h"

#include <QDir>
#include <QRegularExpression>

namespace drawing {

QString CleanOfferFileName(const QString& text)
{
    static const QRegularExpression kRemoved(QStringLiteral("[:*?'><|]"));
    return QString(text).replace(u'\\', u'-').replace(u'/', u'-').remove(kRemoved);
}

QString RevisionLetters(int revision)
{
    // Zero gives "@", the character just before "A"; positive numbers go to UnitLetters.
    return revision <= 0 ? QString(QChar(64 + revision)) : UnitLetters(revision);
}

QString TemporaryDrawingPath(const COffer& offer)
{
    return ProductionDrawing::DrawingsFolder() + Format("TEMP/dwg%d.dxf", offer.unit.IDOfferRighe);
}

QString OfferDrawingFolder(const COffer& offer)
{
    const OfferHeader& header = offer.header;
    const QString byNumber = Format("Off%d%d", header.ANNO, header.PROGR);
    // The attention text names the folder, cleaned so that it cannot leave the drawings folder.
    const QString name = CleanOfferFileName(header.Attenzione).trimmed();
    // Empty text falls back to the number, as with "?*", of which cleaning leaves nothing. "." and
    // ".." are refused because they would mean the drawings folder itself or its parent.
    const bool usable = !name.isEmpty() && name != "." && name != "..";
    return ProductionDrawing::DrawingsFolder() + (usable ? CleanFileName(name) : byNumber) + '/';
}

QString DrawingPath(const COffer& offer, SaveMode mode, const RegressionRecording& recording)
{
    if (mode == SaveMode::Temporary)
        return TemporaryDrawingPath(offer);
    const OfferHeader& header = offer.header;
    // Without an active recording, a Filed save falls through to the same path as an Offer save.
    if (mode == SaveMode::Filed && recording.active) {
        const QString user = CleanFileName(CleanOfferFileName(UserName()));
        return QDir(recording.folder)
            .filePath(Format("DWG/%s%sCAD%d-%d-%d.dxf", user, RevisionLetters(header.REVISIONE.toInt()), header.IDOffer,
                             offer.unit.IDOfferRighe, offer.GetPortata(kWholeUnit)));
    }
    return OfferDrawingFolder(offer) +
           Format("Off%d%d-%s-%d.dxf", header.ANNO, header.PROGR, QString(), offer.unit.IDOfferRighe);
}

QString DefaultDrawingName(const COffer& offer)
{
    // The offer has no number suffix of its own, and the name no empty field for it.
    return CleanOfferFileName(
        JoinNameFields({Format("Off%d", offer.header.ANNO), QString::number(offer.header.PROGR)}) + ".dxf");
}

bool SaveDrawingAs(ProductionDrawing& drawing, const QString& path, QString* error)
{
    cad::Drawing* current = drawing.Current();
    if (!current) {
        if (error)
            *error = QStringLiteral("no drawing");
        return false;
    }
    return cad::WriteDxf(*current, path, error);
}

bool OnSaveDrawing(ProductionDrawing& drawing, const COffer& offer, SaveMode mode, const RegressionRecording& recording)
{
    // Checked before the folders are made, so that a save without a drawing leaves nothing on
    // disk.
    if (!drawing.Current())
        return false;
    const QString path = DrawingPath(offer, mode, recording);
    // The folders that the file needs; the drawings folder too, as a first save finds none.
    CreateFolderIfMissing(QFileInfo(path).path());
    QString error;
    if (SaveDrawingAs(drawing, path, &error))
        return true;
    ShowError(Format("%s\n\n%s", QDir::toNativeSeparators(path), error));
    return false;
}

} // namespace drawing
