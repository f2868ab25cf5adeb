#include "production_flow.h"

#include "production/casing/casing_state.h"
#include "production/panel/ui/production_panel_view.h"
#include "support/ui/driver.h"

#include <QApplication>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

class ProductionPanelGrids : public ProductionFlowTest {
protected:
    QTableWidget& Grid(const char* name) const { return ui::Find<QTableWidget>(Frame(), name); }

    struct Entry {
        QString name;
        bool enabled = false;
    };

    /// The entries of the section grid's menu on that row; the one named `chosen` is picked, else the menu closes.
    std::vector<Entry> SectionMenu(int row, const QString& chosen = {})
    {
        QTableWidget& grid = Grid("sectionGrid");
        std::vector<Entry> entries;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction* picked = nullptr;
            for (QAction* action : menu->actions()) {
                entries.push_back({action->objectName(), action->isEnabled()});
                if (action->objectName() == chosen)
                    picked = action;
            }
            if (picked) {
                menu->setActiveAction(picked);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
        emit grid.customContextMenuRequested(grid.visualItemRect(grid.item(row, 0)).center());
        return entries;
    }
};

TEST_F(ProductionPanelGrids, TheOmegaGridNamesEachProfilesDirectionInWordsThatCannotBeEdited)
{
    EnterProduction();
    QTableWidget& omegas = Grid("omegaGrid");
    ASSERT_GT(omegas.rowCount(), 0);
    EXPECT_TRUE(omegas.isColumnHidden(CProduzioneInfoView::OmegaHorizontal));
    EXPECT_FALSE(omegas.isColumnHidden(CProduzioneInfoView::OmegaOrientation));
    EXPECT_EQ(omegas.horizontalHeaderItem(CProduzioneInfoView::OmegaOrientation)->text(), "Orientation");
    for (int row = 0; row < omegas.rowCount(); ++row) {
        const QTableWidgetItem* words = omegas.item(row, CProduzioneInfoView::OmegaOrientation);
        const bool horizontal = omegas.item(row, CProduzioneInfoView::OmegaHorizontal)->checkState() == Qt::Checked;
        EXPECT_EQ(words->text(), horizontal ? "Horizontal" : "Vertical") << "row " << row;
        EXPECT_FALSE(words->flags() & Qt::ItemIsEditable);
        EXPECT_FALSE(omegas.item(row, CProduzioneInfoView::OmegaHorizontal)->flags() & Qt::ItemIsUserCheckable);
    }
    ui::Screenshot(Frame(), "production_panel_grids");
}

TEST_F(ProductionPanelGrids, TheSectionMenuOffersTheModuleEntriesForASectionInAModuleAndTheyChangeNothing)
{
    EnterProduction();
    const auto profiles = [&] {
        size_t count = 0;
        for (const infoPannelliSezione& module : Offer().Casing().m_moduli)
            for (const CSortingArray& wall : module.pareti)
                count += wall.size();
        return count;
    };
    const size_t before = profiles();
    const double length = Offer().Casing().m_moduli.front().lunghezza;
    const std::vector<Entry> entries = SectionMenu(0, "editModuleSizes");
    const auto find = [&](const char* name) {
        const auto found = std::ranges::find(entries, QString(name), &Entry::name);
        return found == entries.end() ? std::optional<bool>() : std::optional<bool>(found->enabled);
    };
    EXPECT_EQ(find("editModuleSizes"), std::optional(true));
    EXPECT_EQ(find("editModuleWalls"), std::optional(true));
    EXPECT_EQ(find("joinNextModule"), std::optional(true));
    EXPECT_EQ(profiles(), before);
    EXPECT_EQ(Offer().Casing().m_moduli.front().lunghezza, length);
}

} // namespace
