#pragma once

#include <QLayout>

#include <vector>

/// Lays its items out left to right at their preferred sizes, and goes on to a further line where the next one would
/// not fit: each item shows whole on any width that its widest item fits.
class FlowRow : public QLayout {
public:
    /// Pixels between two items of a line and between two lines.
    FlowRow(int itemGap, int lineGap, QWidget* parent = nullptr);
    ~FlowRow() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    /// The height that the items take within `rect`, placing them there unless `measureOnly`.
    int Place(const QRect& rect, bool measureOnly) const;

    std::vector<QLayoutItem*> m_items;
    int m_itemGap;
    int m_lineGap;
};
