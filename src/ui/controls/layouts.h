#pragma once

#include <QBoxLayout>

#include <initializer_list>

/// One entry of an HBox() or a VBox(): a widget or a layout, with its share of the spare room (`{table, 1}`).
struct LayoutEntry {
    LayoutEntry() = default;
    LayoutEntry(QWidget* widget, int stretch = 0) : widget(widget), stretch(stretch) {}
    LayoutEntry(QWidget& widget, int stretch = 0) : LayoutEntry(&widget, stretch) {}
    LayoutEntry(QLayout* layout, int stretch = 0) : layout(layout), stretch(stretch) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int stretch = 1;
};

/// Empty room that takes what the other entries leave.
inline const LayoutEntry kStretch;

/// `HBox({VBox({air, water, kStretch}), {results, 1}})`
QBoxLayout* HBox(std::initializer_list<LayoutEntry> entries);
QBoxLayout* VBox(std::initializer_list<LayoutEntry> entries);
/// A widget that holds the layout, with the usual margins: a page of a tab widget.
QWidget* MakePage(QLayout* layout);
