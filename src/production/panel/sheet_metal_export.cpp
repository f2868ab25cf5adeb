/*
 * Turns the casing's sheet-metal parts into DXF files in a folder named after the offer and the
 * unit. The folder is prepared first and its path handed to the export. Each part is drawn on a
 * fresh drawing of its own, and the first file that cannot be written ends the run.
 */
#include "production/panel/sheet_metal_export.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/texts.h"
#include "formats/cad/drawing.h"
#include "formats/cad/dxf_file.h"
#include "model/casing/casing_state.h"
#include "model/casing/sheet_part.h"
#include "model/offer/offer.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/sheet_flat_pattern.h"

#include <QDir>
#include <QFile>

namespace panel {
namespace {

constexpr TextId kCannotWrite{942000};
constexpr TextId kNoFolder{942001};

/// The files that a clear removes: those whose name has a dot after its first character.
void ClearFiles(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        if (name.indexOf('.', 1) > 0)
            QFile::remove(dir.filePath(name));
}

} // namespace

QString OfferFolderName(const COffer& offer)
{
    const OfferHeader& header = offer.header;
    // The row id at the end keeps apart two units of one offer with the same reference.
    return CleanFileName(QString::asprintf("%d-", header.ANNO) + header.Cliente +
                         QString::asprintf("-Off%d%.4d-", header.ANNO, header.PROGR) + offer.unit.RIFERIMENTO +
                         QString::asprintf("-%d", offer.unit.IDOfferRighe));
}

std::optional<QString> PrepareOfferFolder(const COffer& offer, const QString& base, bool clear)
{
    const QString folder = QDir(base).filePath(OfferFolderName(offer));
    if (!QDir().mkpath(folder)) {
        // Told, not written elsewhere: drawings put in a folder of their own choosing would not be found.
        ShowError(Format(UiText(kNoFolder), QDir::toNativeSeparators(folder)));
        return std::nullopt;
    }
    if (clear)
        ClearFiles(folder);
    return folder;
}

int ExportSheetParts(COffer& offer, const QString& folder)
{
    ProductionDrawing drawing;
    int written = 0;
    // A copy, so the part in hand stays valid even if drawing, which gets the offer to change,
    // alters the casing's list.
    const std::vector<CQuotaLamiera> parts = offer.Casing().m_lamierati;
    for (size_t index = 0; index < parts.size(); ++index) {
        const CQuotaLamiera& part = parts[index];
        // Skipped parts still use up their number: if the second of three is skipped, the files
        // start with 1 and 3.
        if (!part.IsCutFromSheet() || part.quote.empty())
            continue;
        cad::Drawing sheet;
        drawing.SetCurrent(&sheet);
        // The part's formulas, those of its holes among them, speak of the part.
        int& context = offer.Casing().context.m_ctxLamiera;
        const int outer = std::exchange(context, static_cast<int>(index));
        const bool drawn = drawing::DrawFlatPattern(drawing, offer, part);
        // Put back before any of the exits below, so no later formula sees this part by mistake.
        context = outer;
        if (!drawn || sheet.Count() == 0)
            continue;
        const QString path = QDir(folder).filePath(CleanFileName(QString("%1-%2.dxf").arg(index + 1).arg(part.testo)));
        QString error;
        if (!cad::WriteDxf(sheet, path, &error)) {
            ShowError(Format(UiText(kCannotWrite), QDir::toNativeSeparators(path), error));
            // Files already written stay in the folder.
            return -1;
        }
        ++written;
    }
    return written;
}

} // namespace panel
