#pragma once

class QWidget;

/// A box (a combo or a spin box) that the mouse wheel changes only while it has the focus: a wheel turned to scroll
/// a pane past it goes on to the pane, and no choice changes on the way. A click or the tab key gives it the focus.
void WheelOnlyWithFocus(QWidget& box);
/// The same for every combo and spin box inside a pane, as the pane holds them when this is called.
void WheelOnlyWithFocusIn(QWidget& pane);
