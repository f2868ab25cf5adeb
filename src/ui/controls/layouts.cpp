/*
 * Builds nested box layouts from lists of entries, and turns a finished layout into a page.
 */
#include "ui/controls/layouts.h"

#include "ui/controls/look.h"

#include <QWidget>

namespace {

// An entry with neither widget nor layout, such as kStretch, becomes a stretch. The box has no
// parent yet: the layout or widget that takes it in will own it.
QBoxLayout* Filled(QBoxLayout* box, std::initializer_list<LayoutEntry> entries)
{
    box->setSpacing(look::kSpacing);
    for (const LayoutEntry& entry : entries) {
        if (entry.widget)
            box->addWidget(entry.widget, entry.stretch);
        else if (entry.layout)
            box->addLayout(entry.layout, entry.stretch);
        else
            box->addStretch(entry.stretch);
    }
    return box;
}

} // namespace

QBoxLayout* HBox(std::initializer_list<LayoutEntry> entries)
{
    return Filled(new QHBoxLayout, entries);
}

QBoxLayout* VBox(std::initializer_list<LayoutEntry> entries)
{
    return Filled(new QVBoxLayout, entries);
}

QWidget* MakePage(QLayout* layout)
{
    auto* page = new QWidget;
    layout->setContentsMargins(look::kMargin, look::kMargin, look::kMargin, look::kMargin);
    page->setLayout(layout);
    return page;
}
