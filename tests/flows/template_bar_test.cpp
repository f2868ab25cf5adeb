#include "core/database.h"
#include "formats/pictures/picture_image.h"
#include "model/offer/template_picture.h"
#include "support/ui/flow_test.h"
#include "ui/controls/drawing_control.h"

#include <QPushButton>
#include <QTableWidget>

namespace {

const char* const kDeleteUnitQuestion = "Permanently delete the unit";

class TemplateBar : public FlowTest {
protected:
    TemplateBar()
    {
        StartAsUser();
        SetConfigValue("TEMPLATE", 2);
        // The frame looks at the setting again whenever the unit changes.
        Frame().Document().NotifyUnitChanged();
    }

    void SaveTemplate(const QString& name, const QString& unitReference)
    {
        const ui::WhenDialogOpens user("offerSheet", [&](QWidget& sheet) {
            ui::Enter(sheet, "customer", name);
            ui::Enter(sheet, "unitReference", unitReference);
            ui::Click(sheet, "ok");
        });
        ui::Trigger(Frame(), "saveTemplate");
    }
};

TEST_F(TemplateBar, ASavedTemplateHasThePictureOfItsUnitUntilTheUnitIsDeleted)
{
    NewUnit(8000);
    AddSection(SectionType::CellFilter);
    AddSection(SectionType::HotWaterCoil);
    AddSection(SectionType::Fan);
    const int sections = Offer().GetSectionCount();
    // As after opening a template of one's own.
    Offer().session.m_bTemplateEditing = true;
    Offer().session.templateKind = 2;
    Frame().Document().NotifyUnitChanged();

    SaveTemplate("Modelli Rossi", "ZM mandata");
    const int unitId = Offer().unit.IDOfferRighe;
    const auto stored =
        CDBTemplate().QueryRow("SELECT RIFERIMENTO FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?", {unitId});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored.Text("RIFERIMENTO"), "ZM mandata");
    CPictureImage picture;
    ASSERT_TRUE(picture.Load(FindTemplatePicture(unitId)));
    EXPECT_GT(picture.GetWidth(), picture.GetHeight()) << "a unit of " << sections << " sections on one deck";

    CDisegnoCtl preview;
    preview.Load(FindTemplatePicture(unitId));
    preview.resize(480, 200);
    ui::Screenshot(preview, "template_picture");

    messages.Expect(kDeleteUnitQuestion, Answer::Yes);
    ui::Trigger(Frame(), "deleteUnit");
    EXPECT_FALSE(CDBTemplate().QueryRow("SELECT 1 FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?", {unitId}));
    EXPECT_TRUE(FindTemplatePicture(unitId).isEmpty());
    // The bar goes on with a new template.
    EXPECT_TRUE(Offer().session.m_bTemplateEditing);
    EXPECT_EQ(Offer().GetSectionCount(), 0);
}

// A template of one's own is worked on as a unit, but its electric heater keeps the power that it was saved with.
TEST_F(TemplateBar, AnElectricHeaterOfOnesOwnTemplateIsNotCalculated)
{
    ui::Trigger(Frame(), "newTemplate");
    QWidget& view = OpenView(AddSection(SectionType::ElectricHeater));
    ui::Screenshot(view, "template_electric_heater");
    EXPECT_FALSE(ui::Find<QPushButton>(view, "calculate").isEnabled());
}

// The chooser of the bar lists the groups of the template archive, whoever saved them and in whatever year, with the
// names of their templates; it has nothing to filter or delete.
TEST_F(TemplateBar, ATemplateIsChosenByItsGroupAndItsName)
{
    const ui::WhenDialogOpens chooser("offerChooser", [](QWidget& dialog) {
        auto& offers = ui::Find<QTableWidget>(dialog, "offers");
        QStringList groups;
        for (int row = 0; row < offers.rowCount(); ++row)
            groups << offers.item(row, 2)->text();
        EXPECT_EQ(groups, QStringList({"Modelli ZC", "Modelli ZD", "Modelli ZM"}));
        EXPECT_EQ(offers.horizontalHeaderItem(2)->text(), "Template group");
        EXPECT_TRUE(offers.isColumnHidden(1)) << "no offer number";
        EXPECT_FALSE(ui::IsShown(dialog, "customer"));
        EXPECT_FALSE(ui::IsShown(dialog, "delete"));
        EXPECT_FALSE(ui::IsShown(dialog, "copyUnit"));

        ui::ClickRow(dialog, "offers", 2);
        auto& units = ui::Find<QTableWidget>(dialog, "units");
        ASSERT_EQ(units.rowCount(), 2);
        EXPECT_EQ(units.horizontalHeaderItem(0)->text(), "Template name");
        EXPECT_TRUE(units.isColumnHidden(1) && units.isColumnHidden(2)) << "a template has no size";
        ui::ClickRow(dialog, "units", 1);
        ui::Screenshot(dialog, "template_chooser");
        ui::Click(dialog, "ok");
    });
    ui::Trigger(Frame(), "openTemplate");
    EXPECT_EQ(Offer().unit.IDOfferRighe, 5);
    EXPECT_EQ(Offer().unit.RIFERIMENTO, "ZM ricircolo con filtro a tasche");
    EXPECT_EQ(&Offer().Archive(), &CDBTemplate());
}

} // namespace
