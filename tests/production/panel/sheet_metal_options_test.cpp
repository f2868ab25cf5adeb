/*
 * Checks how the folder for sheet-metal drawings is worked out from the profile setting, and that
 * a panel row whose stored cut differs from its computed one is reported.
 */
#include "production/panel/sheet_metal_options.h"

#include "core/paths.h"
#include "core/profile.h"
#include "model/casing/cased_unit.h"

#include <QDir>

namespace {

class SheetMetalOptions : public CasedUnitTest {};

TEST_F(SheetMetalOptions, TheFolderIsTheInstallationsDwgOrOneUnderItWithAFinalSeparator)
{
    const QDir installation(InstallationFolder());
    WriteProfileString("Path", "DWGLAMPATH", "");
    EXPECT_EQ(panel::SheetMetalFolder(), installation.filePath("DWG") + '/');
    WriteProfileString("Path", "DWGLAMPATH", "Lamiere");
    // A relative name is placed under the installation folder, while the absolute path set below
    // is kept as given and only gains its final separator.
    EXPECT_EQ(panel::SheetMetalFolder(), installation.filePath("Lamiere") + '/');
    panel::SetSheetMetalFolder("/srv/commesse");
    EXPECT_EQ(panel::SheetMetalFolder(), "/srv/commesse/");
}

TEST_F(SheetMetalOptions, PanelsWhoseKeptCutsNoLongerMatchAreListed)
{
    AddTypicalSections();
    Compute();
    ASSERT_FALSE(State().m_pannelli.empty());
    EXPECT_EQ(panel::PanelCutWarning(offer), "");
    PannelliDim& row = State().m_pannelli.front();
    // The warning was empty before this, so the 3 mm alone puts the row on the list.
    row.x += 3;
    EXPECT_EQ(panel::PanelCutWarning(offer), QString::asprintf("Attenzione. Trovati pannelli con dimensioni reali "
                                                               "errate.\n%.0fx%.0f - %.0fx%.0f\n",
                                                               row.lucex, row.lucey, row.x, row.y));
}

} // namespace
