/*
 * Breaks a row of layout items into lines that fit the width and gives each item its rectangle.
 * Place() serves both heightForWidth() and setGeometry(): it asks Lines() which items share a
 * line, lets ShareWidth() settle their widths, and takes the line's height from HeightAt() at
 * those widths. Measuring and placing thus go through the same steps and agree on the lines. Items
 * that report themselves empty stay in m_items but count for no size and no line.
 */
#include "ui/controls/flow_row.h"

#include "ui/controls/layouts.h"

#include <QWidget>

#include <algorithm>

namespace {

/// The least height that the item needs on that width: a line squeezes its lists as a box does, and they scroll.
int HeightAt(const QLayoutItem& item, int width)
{
    const int least = item.minimumSize().height();
    return item.hasHeightForWidth() ? std::max(item.minimumHeightForWidth(width), least) : least;
}

} // namespace

FlowRow::FlowRow(int itemGap, int lineGap, QWidget* parent) : QLayout(parent), m_itemGap(itemGap), m_lineGap(lineGap) {}

// Taken out before it is deleted: a nested layout tells the row, as it goes, to take it out.
FlowRow::~FlowRow()
{
    while (!m_items.empty()) {
        QLayoutItem* item = m_items.back().item;
        m_items.pop_back();
        delete item;
    }
}

void FlowRow::Add(const LayoutEntry& entry, Line line)
{
    // Through addWidget(), whose item keeps the widget's sizes until the layout is invalidated, as a box's does.
    if (entry.widget) {
        addWidget(entry.widget);
    } else if (entry.layout) {
        addChildLayout(entry.layout);
        // addChildLayout() only makes the row the parent of the nested layout; addItem() is what
        // enters it in m_items. For a widget, addWidget() does both.
        addItem(entry.layout);
    } else {
        return;
    }
    // Both ways end in addItem(), which appends with neutral values, so the last element is the
    // new one and gets its line and stretch here.
    m_items.back().line = line;
    m_items.back().stretch = entry.stretch;
    invalidate();
}

void FlowRow::addItem(QLayoutItem* item)
{
    m_items.push_back({item, Line::Any, 0});
}

int FlowRow::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* FlowRow::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items[index].item : nullptr;
}

QLayoutItem* FlowRow::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = m_items[index].item;
    // The item is not deleted: it belongs to the caller from here on, and the indexes behind it
    // move down by one.
    m_items.erase(m_items.begin() + index);
    return item;
}

Qt::Orientations FlowRow::expandingDirections() const
{
    Qt::Orientations directions;
    for (const Item& item : m_items)
        if (!item.item->isEmpty())
            directions |= item.item->expandingDirections() | (item.stretch > 0 ? Qt::Horizontal : Qt::Orientations());
    return directions;
}

int FlowRow::heightForWidth(int width) const
{
    // Only the width counts when measuring, so the rectangle can have no height.
    return Place({0, 0, width, 0}, true);
}

/// As wide as the widest item, so that none is cut.
QSize FlowRow::minimumSize() const
{
    QSize least;
    for (const Item& item : m_items)
        if (!item.item->isEmpty())
            least = least.expandedTo(item.item->minimumSize());
    const QMargins margins = contentsMargins();
    return least + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

/// All on one line.
QSize FlowRow::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const Item& item : m_items) {
        if (item.item->isEmpty())
            continue;
        width += (width > 0 ? m_itemGap : 0) + item.item->sizeHint().width();
        height = std::max(height, item.item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Place(rect, false);
}

bool FlowRow::Fits(const std::vector<int>& items, int width) const
{
    // Starts one gap below zero because the loop adds a gap for every item: widths of 100 and 80
    // with a gap of 8 give -8 + 108 + 88 = 188.
    int needed = -m_itemGap;
    for (const int index : items)
        needed += m_items[index].item->minimumSize().width() + m_itemGap;
    return needed <= width;
}

std::vector<FlowRow::Placed> FlowRow::Lines(int width) const
{
    std::vector<int> shown;
    for (int index = 0; index < count(); ++index)
        if (!m_items[index].item->isEmpty())
            shown.push_back(index);
    if (shown.empty())
        return {};
    if (Fits(shown, width))
        return {Placed{shown}};

    // The first line takes the items kept there, then the others in their order, as long as they fit; it holds at
    // least one item, however narrow the row.
    std::vector<int> first;
    std::vector<int> rest;
    // With a width of 300 and a gap of 10, take A (First, 100), B (Any, 150) and C (First, 120).
    // The first pass takes A and C, which need 230; the second tries B, which would make 390, and
    // leaves it for the next line. An item that does not fit does not stop a later, narrower one
    // from being tried.
    for (const Line line : {Line::First, Line::Any}) {
        for (const int index : shown) {
            if (m_items[index].line != line)
                continue;
            std::vector<int> tried = first;
            // The indexes stay sorted, so an item taken in the second pass still stands at its own
            // place among those of the first.
            tried.insert(std::ranges::upper_bound(tried, index), index);
            if (first.empty() || Fits(tried, width))
                first = std::move(tried);
            else
                rest.push_back(index);
        }
    }
    // The passes left the items kept for the first line ahead of the others; sorting brings back
    // the row's order.
    std::ranges::sort(rest);
    std::vector<Placed> lines{Placed{first}};
    for (const int index : rest) {
        std::vector<int> tried = lines.back().items;
        tried.push_back(index);
        // Fits() is asked only for joining a line, so an item wider than the row still gets a line
        // to itself.
        if (lines.size() > 1 && Fits(tried, width))
            lines.back().items = std::move(tried);
        else
            lines.push_back(Placed{{index}});
    }
    return lines;
}

void FlowRow::ShareWidth(Placed& line, int width) const
{
    // Negative when a single item is wider than the row; the clamp below then gives no growth and
    // the item keeps its least width.
    int room = width - m_itemGap * (static_cast<int>(line.items.size()) - 1);
    int wanted = 0;
    int stretches = 0;
    for (const int index : line.items) {
        const Item& item = m_items[index];
        const int least = item.item->minimumSize().width();
        line.widths.push_back(least);
        room -= least;
        wanted += std::max(item.item->sizeHint().width() - least, 0);
        stretches += item.stretch;
    }
    // Up to the preferred widths, each in proportion to what it lacks.
    const int growth = std::clamp(room, 0, wanted);
    for (size_t place = 0; place < line.items.size() && wanted > 0; ++place) {
        const QLayoutItem& item = *m_items[line.items[place]].item;
        const int lacking = std::max(item.sizeHint().width() - line.widths[place], 0);
        // With a growth of 60 and items that lack 30 and 90, they get 60 * 30 / 120 = 15 and 45.
        // Rounding down keeps the sum within the room, and the 64-bit product cannot overflow.
        line.widths[place] += static_cast<int>(static_cast<qint64>(growth) * lacking / wanted);
    }
    room -= growth;
    // Room is left here only if each item has reached its preferred width.
    if (room <= 0 || stretches == 0)
        return;
    for (size_t place = 0; place < line.items.size(); ++place) {
        const Item& item = m_items[line.items[place]];
        const int share = static_cast<int>(static_cast<qint64>(room) * item.stretch / stretches);
        // What an item cannot take because of its maximum width stays empty; it is not passed on
        // to the others.
        line.widths[place] = std::min(line.widths[place] + share, item.item->maximumSize().width());
    }
}

int FlowRow::Place(const QRect& rect, bool measureOnly) const
{
    const QRect inner = rect.marginsRemoved(contentsMargins());
    std::vector<Placed> lines = Lines(inner.width());
    int height = -m_lineGap;
    for (Placed& line : lines) {
        ShareWidth(line, inner.width());
        for (size_t place = 0; place < line.items.size(); ++place)
            line.height = std::max(line.height, HeightAt(*m_items[line.items[place]].item, line.widths[place]));
        height += line.height + m_lineGap;
    }
    if (lines.empty())
        height = 0;
    // Only placing hands out the spare height; the measured height stays what the contents need. A
    // rectangle that is too low adds nothing.
    if (!measureOnly && !lines.empty())
        lines.back().height += std::max(inner.height() - height, 0);

    int y = inner.top();
    for (const Placed& line : lines) {
        int x = inner.left();
        for (size_t place = 0; place < line.items.size() && !measureOnly; ++place) {
            QLayoutItem& item = *m_items[line.items[place]].item;
            item.setGeometry({x, y, line.widths[place], std::min(line.height, item.maximumSize().height())});
            x += line.widths[place] + m_itemGap;
        }
        y += line.height + m_lineGap;
    }
    const QMargins margins = contentsMargins();
    return height + margins.top() + margins.bottom();
}
