#pragma once

#include <QPointF>

#include <vector>

/// The cross-section or side view of a folded part, in mm from its lower left corner, as a section draws it for the
/// workshop beside the part's flat pattern. Lines only: the sheet-metal export reads nothing else.
struct PartProfile {
    struct Line {
        QPointF from;
        QPointF to;
    };

    void AddLine(QPointF from, QPointF to) { lines.push_back({from, to}); }
    /// A closed outline through the corners in order.
    void AddOutline(const std::vector<QPointF>& corners);
    void AddRectangle(double left, double bottom, double right, double top);

    std::vector<Line> lines;
};
