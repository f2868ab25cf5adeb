#include "production_flow.h"

#include "production/panel/view_choices.h"
#include "support/ui/driver.h"

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

namespace {

/// The production panel as a window: what the mouse, the language and the commands do to it.
class ProductionPanelWindow : public ProductionFlowTest {};

/// One notch of the mouse wheel, down, over the middle of a widget, delivered as the application delivers it.
void TurnWheel(QWidget& widget)
{
    const QPointF middle = QRectF(widget.rect()).center();
    QWheelEvent turn(middle, widget.mapToGlobal(middle), {}, {0, -QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &turn);
}

TEST_F(ProductionPanelWindow, AWheelTurnChangesABoxOnlyWhileItHasTheFocus)
{
    EnterProduction();
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    const panel::ViewChoices before = panel::ChoicesOf(Offer());
    auto& grid = ui::Find<QTableWidget>(Frame(), "omegaGrid");
    for (const char* name : {"sheetFormat", "titleScale", "solidEngine", "faceSelector"}) {
        auto& box = ui::Find<QComboBox>(Frame(), name);
        ASSERT_GT(box.count(), 1) << name;
        box.setCurrentIndex(0);
        grid.setFocus();
        TurnWheel(box);
        EXPECT_EQ(box.currentIndex(), 0) << name << " changed under a passing wheel";
        EXPECT_FALSE(box.hasFocus()) << name << " took the focus from the wheel";
    }
    const panel::ViewChoices& after = panel::ChoicesOf(Offer());
    EXPECT_EQ(after.sheetFormat, before.sheetFormat);
    EXPECT_EQ(after.titleScale, before.titleScale);

    // Once chosen by a click or the tab key, the box takes the wheel as usual.
    auto& format = ui::Find<QComboBox>(Frame(), "sheetFormat");
    format.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(format.hasFocus());
    TurnWheel(format);
    EXPECT_EQ(format.currentIndex(), 1);
    EXPECT_EQ(panel::ChoicesOf(Offer()).sheetFormat, format.currentData().toInt());
}

} // namespace
