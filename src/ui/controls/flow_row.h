#pragma once

#include <QLayout>

#include <vector>

struct LayoutEntry;

/// Lays its items out left to right, and goes on to a further line where they do not fit: each item shows whole on
/// any width that its widest item fits, and the row never asks for more width than that.
///
/// While all the items fit on one line they stand there in their order, each given its preferred width where there is
/// room, and the items with a stretch share what is left. A line is as high as its highest item needs at least, and
/// each item takes that height, so that the groups of a form end level; the last line takes the height that the row
/// has left, as a box does, and its lists show more rows. Where the row is too narrow, the items that are kept on
/// the first line stay there, with as many of the others, in their order, as still fit beside them; the rest go on to
/// the lines below, in their order. A form keeps its inputs and its results on the first line so that the results are
/// read beside what gave them:
///
///     auto* row = new FlowRow(look::kSpacing, look::kSpacing);
///     row->Add(inputs, FlowRow::Line::First);
///     row->Add(construction);
///     row->Add(results, FlowRow::Line::First);
class FlowRow : public QLayout {
public:
    enum class Line { First, Any };

    /// Pixels between two items of a line and between two lines.
    FlowRow(int itemGap, int lineGap, QWidget* parent = nullptr);
    ~FlowRow() override;

    /// A widget or a layout, with its share of the room that a line leaves (`{results, 1}`).
    void Add(const LayoutEntry& entry, Line line = Line::Any);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Item {
        QLayoutItem* item;
        Line line;
        int stretch;
    };
    /// The items of one line, by their place in the row, and how wide each is there.
    struct Placed {
        std::vector<int> items;
        std::vector<int> widths;
        int height = 0;
    };

    /// The lines that the shown items take on this inner width.
    std::vector<Placed> Lines(int width) const;
    bool Fits(const std::vector<int>& items, int width) const;
    /// Shares the line's width out: first up to each item's preferred width, then among the items with a stretch.
    void ShareWidth(Placed& line, int width) const;
    /// The height that the items take within `rect`, placing them there unless `measureOnly`.
    int Place(const QRect& rect, bool measureOnly) const;

    std::vector<Item> m_items;
    int m_itemGap;
    int m_lineGap;
};
