// The dialog's word on a failed export: the STEP file of an earlier export, still in the folder, is not this one's.

#include "core/profile.h"
#include "model/offer/offer.h"
#include "production/model3d/model3d_folders.h"
#include "production/model3d/ui/export_dialog.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class ExportFailureTest : public SampleTest {
protected:
    ExportFailureTest() { EXPECT_GT(unit.offer.GetPrice(), Money()); }
    ReferenceUnit unit;
    CDlg3DIntegration dialog{unit.offer};
};

TEST_F(ExportFailureTest, AnExportThatFailsDoesNotSayAnEarlierFileIsWritten)
{
    auto* create = dialog.findChild<QPushButton*>("create");
    ASSERT_TRUE(create);
    messages.Expect("Modello 3D scritto");
    create->click();
    ASSERT_TRUE(QFileInfo::exists(Model3dOutputFolder() + "/centrale1.step"));

    // A library without the unit's assembly: the copy fails, told by the copy and by the export.
    const QTemporaryDir library;
    WriteProfileString("Path", "Path3DLibrary", library.path());
    messages.Expect("Err 18");
    messages.Expect("Err 18");
    create->click();
}

} // namespace
