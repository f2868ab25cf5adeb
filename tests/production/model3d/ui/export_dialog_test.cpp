/*
 * Drives the export dialog as a user would: the test reads what it offers, picks a module, ticks a
 * box, clicks the create button and then reads the STEP file back from Model3dOutputFolder(). The
 * checks run in one sequence on one output file, centrale1.step, so that file is removed before
 * its absence can say anything about the second click.
 */
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "production/model3d/model3d_folders.h"
#include "production/model3d/ui/export_dialog.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>

namespace {

class ExportDialogTest : public SampleTest {
protected:
    // The body runs once unit and dialog exist, so the offer is priced after the dialog was made
    // on it and before the test starts.
    ExportDialogTest() { EXPECT_GT(unit.offer.GetPrice(), Money()); }
    template <typename T>
    T& Find(const char* name)
    {
        T* found = dialog.findChild<T*>(name);
        // A missing name throws with that name as its text, so callers can use the returned
        // reference without a null check.
        if (!found)
            throw std::runtime_error(name);
        return *found;
    }
    // Must stay declared before dialog, whose initialiser reads unit.offer; members are built in
    // the order of their declaration.
    ReferenceUnit unit;
    CDlg3DIntegration dialog{unit.offer};
};

TEST_F(ExportDialogTest, BuildsTheChosenModuleWithWhatIsChecked)
{
    auto& modules = Find<QComboBox>("modules");
    // Entry 0 is the whole machine, so module n stands at index n: two modules would give three
    // entries.
    ASSERT_EQ(modules.count(), static_cast<int>(unit.offer.Casing().m_moduli.size()) + 1);
    EXPECT_EQ(modules.itemText(0), "Macchina completa");
    EXPECT_EQ(modules.itemText(2), "Modulo 2");
    // Each option adds or machines parts of the model; simplified models, which no part has, are not offered.
    QStringList options;
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
        options << box->objectName();
    }
    EXPECT_THAT(options, testing::UnorderedElementsAre("omega", "profileMachining", "panels", "panelMachining",
                                                       "components", "sheets", "sheetMachining", "base"));
    // The dialog is never shown, so it takes its preferred size here before grab() draws it.
    dialog.resize(dialog.sizeHint());
    dialog.grab().save(ArtifactPath("model3d/export_dialog.png"));

    modules.setCurrentIndex(2);
    Find<QCheckBox>("panels").setChecked(true);
    messages.Expect("Modello 3D scritto");
    Find<QPushButton>("create").click();
    const auto root = ReadStepFile(Model3dOutputFolder() + "/centrale1.step");
    ASSERT_TRUE(root);
    ASSERT_EQ(root->children.size(), 1u) << "only the chosen module";
    EXPECT_EQ(root->children.front().name, "modulo_02:1");
    EXPECT_GT(root->Parts(), 20) << "its frame and its panels";

    // Another engine has no exporter: the button does nothing.
    QFile::remove(Model3dOutputFolder() + "/centrale1.step");
    Find<QComboBox>("engine").setCurrentIndex(1);
    Find<QPushButton>("create").click();
    EXPECT_FALSE(QFileInfo::exists(Model3dOutputFolder() + "/centrale1.step"));
}

} // namespace
