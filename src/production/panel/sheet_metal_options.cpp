/*
 * Holds the choices for the sheet-metal output: which bills and drawings to make, where they go,
 * and a check of the panels' cut sizes. The folder is kept in the profile and always handled with
 * a closing separator.
 */
#include "production/panel/sheet_metal_options.h"

#include "core/paths.h"
#include "core/profile.h"
#include "model/casing/casing_state.h"
#include "model/casing/wall_panels.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"

#include <QDir>

namespace panel {
namespace {

QString WithSeparator(const QString& folder)
{
    return folder.endsWith('/') || folder.endsWith('\\') ? folder : folder + '/';
}

} // namespace

void SheetMetalOptions::SelectAll(bool on)
{
    panelBill = profileBill = partBill = baseFrameBill = roofBill = panelDrawings = partDrawings = punchingFile = on;
}

bool HasRoofBill(const COffer& offer)
{
    return offer.unit.Costruzione != catalogue::kNoRoof;
}

QString SheetMetalFolder()
{
    const QString kept = GetProfileString("Path", "DWGLAMPATH");
    const QDir installation(InstallationFolder());
    if (kept.isEmpty())
        return WithSeparator(installation.filePath("DWG"));
    // A relative folder counts from the installation, not from the working directory: "out"
    // becomes "out/" under it.
    return WithSeparator(QDir::isAbsolutePath(kept) ? kept : installation.filePath(kept));
}

void SetSheetMetalFolder(const QString& folder)
{
    WriteProfileString("Path", "DWGLAMPATH", WithSeparator(folder));
}

QString PanelCutWarning(const COffer& offer)
{
    QString lines;
    for (const PannelliDim& row : offer.Casing().m_pannelli) {
        svilPann panel;
        // Only the make-up is copied to a scratch panel, so the cut is worked out afresh and the
        // casing's row stays as it is.
        static_cast<PanelMakeUp&>(panel) = row;
        casing::CalcolaTaglioPannello(offer, panel);
        // An exact comparison: 500.4 against 500 is reported, though the line prints the row's
        // sizes without decimals.
        if (panel.x != row.x || panel.y != row.y)
            lines += QString::asprintf("%.0fx%.0f - %.0fx%.0f\n", row.lucex, row.lucey, row.x, row.y);
    }
    return lines.isEmpty() ? QString() : "Attenzione. Trovati pannelli con dimensioni reali errate.\n" + lines;
}

} // namespace panel
