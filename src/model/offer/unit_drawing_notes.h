#pragma once

#include "model/offer/unit_drawing.h"

namespace drawing_notes {

/// The side of the square that shows whether a section is calculated, and the least room around it.
inline constexpr double kMarkSize = 13;
inline constexpr double kMarkGap = 3;

/// What the sections of one deck cover, a section that spans both included.
QRectF DeckSpan(const std::vector<UnitDrawing::Place>& places, bool upper);

/// Draws what surrounds the sections' symbols. Each step keeps clear of those before it.
class Sheet {
public:
    Sheet(QPainter& painter, const COffer& offer, const std::vector<UnitDrawing::Place>& places);

    void DrawBaseFrame();
    void DrawMarks();
    void DrawAirArrows();
    void DrawDimensions(double leastFigureHeight);

private:
    /// A stretch of a row that is shipped in one piece.
    struct Module {
        double left = 0;
        double right = 0;
        int length = 0;
    };

    void DrawAirArrow(int endIndex, bool start);
    std::vector<Module> ModulesOf(bool upper) const;
    /// A dimension line with its value, above a horizontal line or left of a vertical one.
    /// A dimension line with its figure, drawn `shift` further off its line than usual.
    void DrawQuota(QPointF from, QPointF to, int value, double shift = 0);
    /// Where the figure of a dimension along x goes, in the sheet's units.
    QRectF FigureRect(QPointF from, QPointF to, int value, double shift) const;
    /// The modules of one deck dimensioned along the line at `y`. A figure wider than its module, which would run
    /// into its neighbour's ("35990" for 350 and 990), goes one figure further off, to the side `away`, and as many
    /// more as it takes to clear those that went there before it. Answers how many figures further the farthest went.
    int DrawModuleRow(const std::vector<Module>& modules, double y, double away);
    /// The height of a dimension's figure in drawing units.
    double FigureSize() const;

    QPainter& m_painter;
    const COffer& m_offer;
    const std::vector<UnitDrawing::Place>& m_places;
    QRectF m_casing; ///< With the base frame.
    QRectF m_used;   ///< Everything drawn so far.
    double m_leastFigureHeight = 0;
};

} // namespace drawing_notes
