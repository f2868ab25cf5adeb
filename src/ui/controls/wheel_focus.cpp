#include "ui/controls/wheel_focus.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QWheelEvent>

namespace {

constexpr char kFilterName[] = "wheelOnlyWithFocus";

/// Passes a wheel turn over a box without the focus on to the box's parents, as if the box were not there.
class WheelFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto* box = qobject_cast<QWidget*>(watched);
        if (!box || box->hasFocus())
            return false;
        // Ignored and filtered: the box never sees it, and the application hands it to the parent (a scroll area).
        event->ignore();
        return true;
    }
};

} // namespace

void WheelOnlyWithFocus(QWidget& box)
{
    if (box.findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly))
        return;
    // The default wheel focus would give the box the focus first, and the turn would change it anyway.
    box.setFocusPolicy(Qt::StrongFocus);
    auto* filter = new WheelFilter(&box);
    filter->setObjectName(kFilterName);
    box.installEventFilter(filter);
}

void WheelOnlyWithFocusIn(QWidget& pane)
{
    for (QComboBox* box : pane.findChildren<QComboBox*>())
        WheelOnlyWithFocus(*box);
    for (QAbstractSpinBox* box : pane.findChildren<QAbstractSpinBox*>())
        WheelOnlyWithFocus(*box);
}
