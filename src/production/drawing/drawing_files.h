#pragma once

#include <QString>

class COffer;
class ProductionDrawing;

/// Where the production drawing is written, and writing it.
namespace drawing {

/// What the save of the drawing is for.
enum class SaveMode {
    Temporary = 0, ///< the drawing that the printed offer's CAD sheet shows
    Offer = 1,     ///< the offer's drawing in its folder under the drawings folder
    Filed = 2,     ///< the same, or the regression test's drawing while the test records the offer
};

/// The regression test's recording of an offer, when there is one.
struct RegressionRecording {
    bool active = false;
    QString folder; ///< the offer's output folder of the test
};

/// "\" and "/" become "-"; ":", "*", "?", "'", ">", "<" and "|" go.
QString CleanOfferFileName(const QString& text);
/// The letters of a revision number: 1 to 26 are A to Z, then AA to AZ, AAA to AAZ, and so on.
QString RevisionLetters(int revision);

/// TEMP/dwg<unit>.dxf in the drawings folder.
QString TemporaryDrawingPath(const COffer& offer);
/// The offer's own sub-folder of the drawings folder: its attention text, else Off<year><number>.
QString OfferDrawingFolder(const COffer& offer);
/// The file that a save in that mode writes.
QString DrawingPath(const COffer& offer, SaveMode mode, const RegressionRecording& recording = {});
/// The name that the save dialog proposes: Off<year>-<number>-<suffix>.dxf.
QString DefaultDrawingName(const COffer& offer);

/// Writes the current drawing in that mode, making the folders it needs. False, after telling the user, when it
/// cannot be written or no drawing has been started.
bool OnSaveDrawing(ProductionDrawing& drawing, const COffer& offer, SaveMode mode,
                   const RegressionRecording& recording = {});
/// Writes the current drawing to that file; `error` tells why it could not.
bool SaveDrawingAs(ProductionDrawing& drawing, const QString& path, QString* error = nullptr);

} // namespace drawing
