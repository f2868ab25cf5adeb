#pragma once

#include <QStringList>

class QWidget;

namespace ui {

/// What a combo box is read for: the choice it shows, or each one it offers.
enum class Choices { Shown, Every };

/// The texts that the window shows narrower than they are: its visible labels, its combo boxes' choices, its check
/// boxes' captions, its buttons' texts, its edits' texts, the cells and headings of its tables and the values of its
/// trees, each measured by the widget's own font; and the labels and combo boxes that reach past the group that holds
/// them.
QStringList CutIn(const QWidget& window, Choices choices = Choices::Shown);

} // namespace ui
