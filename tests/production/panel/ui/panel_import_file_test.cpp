/*
 * Checks the file choice of the panel import, from the filter text to the path in the dialog. The
 * first test turns pairs of name and patterns into file dialog filters; the second presses the
 * browse button, picks a file and reads it back.
 */
#include "support/ui/flow_test.h"

#include "production/panel/ui/panel_import_dialog.h"
#include "support/ui/driver.h"
#include "ui/controls/file_filter.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

namespace {

// Names and patterns alternate between bars. A name gains its patterns in brackets with semicolons
// turned into blanks, patterns already in the name are not repeated, and a pair without patterns
// gives no filter.
TEST(FileDialogFilters, EachPairBecomesOneFilterWithItsPatterns)
{
    const struct {
        const char* pairs;
        QStringList filters;
    } cases[] = {
        {"Excel file(*.xlsx)|*.xlsx|", {"Excel file (*.xlsx)"}},
        {"Drawings|*.dxf;*.dwg|All files (*.*)|*.*|", {"Drawings (*.dxf *.dwg)", "All files (*.*)"}},
        {"No patterns||", {}},
        {"", {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(FileDialogFilters(each.pairs), each.filters) << each.pairs;
}

class PanelImportFile : public FlowTest {};

TEST_F(PanelImportFile, TheBrowseButtonOffersSpreadsheetsAndTakesTheChosenFile)
{
    StartAsUser();
    QTemporaryDir folder;
    const QString path = folder.filePath("pannelli.xlsx");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    panel::PanelImportSettings settings;
    CPannelliDlg dialog(settings, &Frame());
    ui::Open(dialog);
    QStringList offered;
    {
        // The handler is set up before the click, since the click opens the chooser that it has to
        // answer.
        const ui::WhenDialogOpens chooser("panelFileChooser", [&](QWidget& window) {
            auto& files = static_cast<QFileDialog&>(window);
            offered = files.nameFilters();
            files.selectFile(path);
            // QFileDialog::accept is protected, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(&files, "accept");
        });
        ui::Click(dialog, "browseFile");
    }
    EXPECT_EQ(offered, QStringList{"Excel file (*.xlsx)"});
    EXPECT_EQ(ui::TextOf(dialog, "file"), path);
}

} // namespace
