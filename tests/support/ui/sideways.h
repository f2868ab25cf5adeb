#pragma once

#include <QStringList>

class QWidget;

namespace ui {

/// What the pane shows only when it is scrolled sideways: each page of a scroll area that is wider than its viewport,
/// and each group that reaches past the right edge of the viewport, or of the pane, that shows it; by name and by how
/// many pixels. A table or a list that scrolls its own columns is not counted.
QStringList SidewaysIn(const QWidget& pane);

} // namespace ui
