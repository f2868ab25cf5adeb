/*
 * Reports what in a pane lies beyond its right edge. SidewaysIn settles the layouts first, because
 * sizes and scroll ranges can be out of date until then. It then judges visible scroll areas by
 * their scroll range and visible groups by their right edge.
 */
#include "support/ui/sideways.h"

#include "support/ui/driver.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>

namespace ui {

namespace {

/// The name of the nearest widget up from `widget` that has one.
QString NameOf(const QWidget& widget)
{
    // Names that begin with "qt_" are those Qt gives its own inner parts, such as a scroll area's
    // viewport.
    for (const QWidget* named = &widget; named; named = named->parentWidget())
        if (!named->objectName().isEmpty() && !named->objectName().startsWith("qt_"))
            return named->objectName();
    return "?";
}

/// How far the group's right edge stands from the left of what shows it, were it not scrolled, and that width.
std::pair<int, int> RightEdgeIn(const QWidget& pane, const QGroupBox& group)
{
    for (const QWidget* holder = group.parentWidget(); holder && holder != &pane; holder = holder->parentWidget())
        if (const auto* scroller = qobject_cast<const QScrollArea*>(holder)) {
            const QWidget& viewport = *scroller->viewport();
            // The mapped position has already moved with the scrolling, so the bar's value is
            // added back: an edge seen at 380 with the bar at 40 stands at 420.
            const int right = group.mapTo(&viewport, QPoint(group.width(), 0)).x();
            return {right + scroller->horizontalScrollBar()->value(), viewport.width()};
        }
    return {group.mapTo(&pane, QPoint(group.width(), 0)).x(), pane.width()};
}

} // namespace

QStringList SidewaysIn(const QWidget& pane)
{
    SettleLayouts();
    QStringList sideways;
    for (const QScrollArea* scroller : pane.findChildren<QScrollArea*>())
        if (const int more = scroller->horizontalScrollBar()->maximum(); scroller->isVisible() && more > 0)
            sideways << QString("%1 scrolls sideways by %2 px").arg(NameOf(*scroller)).arg(more);
    for (const QGroupBox* group : pane.findChildren<QGroupBox*>()) {
        if (!group->isVisible())
            continue;
        const auto [right, width] = RightEdgeIn(pane, *group);
        // An edge exactly at the width still fits: 400 in 400 passes, 412 is reported as 12 px.
        if (right > width)
            sideways << QString("\"%1\" reaches %2 px past the right edge")
                            .arg(group->title().isEmpty() ? NameOf(*group) : group->title())
                            .arg(right - width);
    }
    return sideways;
}

} // namespace ui
