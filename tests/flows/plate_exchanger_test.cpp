/*
 * Builds units around a plate exchanger through the main window and checks what the exchanger's
 * section holds after the user's actions. The fixture looks the section up in the open offer and
 * can lay out a full two-deck unit. One test carries that unit through pricing, saving, a restart
 * and a print; the others work on a lone exchanger and check outdated results, refused values and
 * locked sizes.
 */
#include "model/offer/document.h"
#include "sections/coils/coil_section.h"
#include "sections/recovery/plate/selection/plate_selection.h"
#include "support/printers.h"
#include "support/ui/driver.h"
#include "support/ui/flow_test.h"
#include "support/ui/opened_files.h"

#include <QAbstractButton>
#include <QFile>
#include <QProcess>
#include <QTabWidget>

using enum SectionType;

namespace {

class PlateExchangerFlow : public FlowTest {
protected:
    // Looks the section up afresh on each call, so it follows the offer that is open now, also
    // after a restart. An exchanger must already be in the offer; a section of another class
    // throws std::bad_cast.
    CRecupStaticoSect& Plate() const { return dynamic_cast<CRecupStaticoSect&>(*Offer().FindSection(PlateExchanger)); }

    /// The outdoor air runs from the top left to the bottom right, the return air from the top right to the left.
    void BuildTwoDecks()
    {
        NewUnit(10000);
        CBaseSect& outdoorFilter = AddSection(BagFilter);
        AddSection(PlateExchanger);
        CBaseSect& exhaustFan = AddSection(Fan);
        CBaseSect& returnFilter = AddSection(CellFilter);
        CBaseSect& coil = AddSection(HotWaterCoil);
        CBaseSect& supplyFan = AddSection(Fan);
        for (CBaseSect* section : {&outdoorFilter, &exhaustFan, &returnFilter})
            UseContextMenu(*section, "changeDeck");

        ui::Find<QTabWidget>(OpenView(Plate()), "inputs").setCurrentIndex(1);
        ui::Choose(View(), "accessory204", val::NoPlateFilter);
        ui::ClickRow(View(), "candidates", 1);
        for (CBaseSect* section : {&coil, &exhaustFan, &supplyFan})
            ui::Click(OpenView(*section), "calculate");
        // The coil follows the pack that the user picks.
        OpenView(Plate());
        const double firstOutlet = Plate().m_risultato.supplyOutletTemp;
        ui::ClickRow(View(), "candidates", 2);
        // Without a real change of temperature, the next check would also pass for a coil that
        // ignored the second pick.
        EXPECT_NE(Plate().m_risultato.supplyOutletTemp, firstOutlet);
        // No calculate click follows the second pick, so the coil must have taken the new
        // temperature from the pick itself.
        EXPECT_NEAR(dynamic_cast<CBatteriaSect&>(coil).Tgin, Plate().m_risultato.supplyOutletTemp, 0.1);
    }

    QString PrintedText(const QString& name) { return PrintOfferToPdf(name); }
};

} // namespace

TEST_F(PlateExchangerFlow, ATwoDeckUnitIsPricedSavedReopenedAndPrinted)
{
    StartAsUser();
    BuildTwoDecks();
    OpenView(Plate());
    const QString model = Plate().m_risultato.modelName;
    Price();
    ASSERT_TRUE(Offer().HasPrice());
    ui::Screenshot(Frame(), "plate_exchanger");
    const Money price = Offer().totals.m_price;
    Save();
    const int offerId = Offer().header.IDOffer;

    // A second start is a restart, so the model and the price checked below come from the saved
    // offer. The offer's number has to be read before it.
    StartAsUser();
    ASSERT_TRUE(Offer().Document()->Editor().OpenOffer(offerId));
    EXPECT_EQ(Plate().m_risultato.modelName, model);
    EXPECT_EQ(Offer().totals.m_price, price);
    EXPECT_TRUE(PrintedText("plate_exchanger").contains(model));
}

TEST_F(PlateExchangerFlow, AnEditedDesignCaseWaitsForTheCalculation)
{
    StartAsUser(kItalian);
    NewUnit(6000);
    AddSection(PlateExchanger);
    ui::Screenshot(Frame(), "plate_exchanger_alone");
    ui::Click(View(), "addSections");
    ui::Enter(OpenView(Plate()), "exhaustFlow", "5000");
    EXPECT_FALSE(Plate().IsInitialized());
    // No calculate button is pressed: choosing a supplier is enough to bring the results back.
    ui::Choose(View(), "supplier", "HOVAL");
    EXPECT_TRUE(Plate().IsInitialized());
    EXPECT_LT(Plate().m_risultato.efficiency, Plate().m_risultato.efficiencyRatio);
    ui::Screenshot(Frame(), "plate_exchanger_it");
}

TEST_F(PlateExchangerFlow, AValueThatTheSelectionCannotTakeIsNamedAsItIsLeft)
{
    StartAsUser(kItalian);
    NewUnit(6000);
    AddSection(PlateExchanger);
    ui::Click(View(), "addSections");
    QWidget& view = OpenView(Plate());
    // The first value is read from the section before any edit: exhaust air as cold as the outdoor
    // air leaves no heat to recover.
    const struct {
        const char* field;
        QString value;
        TextId fault;
    } cases[] = {{"exhaustTemperature", QString::number(Plate().m_tempEsterna), TextId{30070}},
                 {"maxDrop", "500", TextId{30150}},
                 {"minEfficiency", "0", TextId{30100}}};
    for (const auto& each : cases) {
        const QString before = ui::TextOf(view, each.field);
        // Announced before the entry, because the message comes while the field is being left.
        messages.Expect(UiText(each.fault));
        ui::Enter(view, each.field, each.value);
        EXPECT_TRUE(messages.Complaints().isEmpty()) << each.field;
        EXPECT_FALSE(Plate().IsInitialized()) << each.field;
        // Puts the old text back so that each refused value stands alone; otherwise the maxDrop
        // case would begin with the exhaust temperature still at the outdoor one.
        ui::Enter(view, each.field, before);
    }
}

// The brand's pack sizing decides which sizes the user may fix: those it fixes itself are shown checked and locked, and
// a width that the room gives is shown, not edited.
TEST_F(PlateExchangerFlow, ThePackSizesThatTheBrandFixesAreShownLocked)
{
    // Sizing 1 locks both boxes and opens both numbers for editing. Sizing 2 locks the width box
    // but keeps the width itself closed, which is why widthEditable has its own column; the side's
    // number is open exactly when its box is locked.
    const struct {
        int sizing;
        bool widthLocked, sideLocked, widthEditable;
    } cases[] = {{0, false, false, false}, {1, true, true, true}, {2, true, false, false}};
    for (const auto& [sizing, widthLocked, sideLocked, widthEditable] : cases) {
        SCOPED_TRACE(testing::Message() << "LATOEFFETTIVORECUPERATORE " << sizing);
        StartAsUser();
        // Set after the start, which reads the brand's settings again, and before the section is
        // added.
        SetConfigValue("LATOEFFETTIVORECUPERATORE", sizing);
        NewUnit(6000);
        AddSection(PlateExchanger);
        QWidget& view = OpenView(Plate());
        for (const char* box : {"packWidthFixed", "plateSideFixed"})
            ASSERT_TRUE(ui::IsShown(view, box)) << box;
        EXPECT_EQ(ui::Find<QAbstractButton>(view, "packWidthFixed").isChecked(), widthLocked);
        EXPECT_EQ(ui::Find<QAbstractButton>(view, "plateSideFixed").isChecked(), sideLocked);
        EXPECT_EQ(ui::IsEnabled(view, "packWidthFixed"), !widthLocked);
        EXPECT_EQ(ui::IsEnabled(view, "plateSideFixed"), !sideLocked);
        EXPECT_EQ(ui::IsEnabled(view, "packWidth"), widthEditable);
        EXPECT_EQ(ui::IsEnabled(view, "plateSide"), sideLocked);
    }
    // Taken after the loop, so it shows sizing 2.
    ui::Screenshot(Frame(), "plate_exchanger_fixed_sizes");
}
