#pragma once

#include <QPolygonF>
#include <QRectF>
#include <QRgb>
#include <QString>

#include <vector>

class QPainter;

/// One curve of a fan map. With a single point it is the working point.
struct linea {
    enum class Kind { Working, Speed, Efficiency, Power, Sound, Limit };
    enum class Label { None, BeforeFirst, AfterLast, Centred };

    QPolygonF points; ///< x in m³/h, y in Pa
    double labelValue = 0;
    double minFlow = 0; ///< 0 when not given
    double maxFlow = 0;
    QRgb color = 0x000080;
    Kind kind = Kind::Speed;
    Label labelPlacement = Label::BeforeFirst;
};

/// A fan map: pressure against air flow, with lines of equal speed, efficiency, power and sound, and the working
/// point. Where the maker supplies the map as a picture, it shows that.
class CGXFanGraphControl {
public:
    /// The ends of the axes, as the values themselves on either scale.
    struct Axes {
        double xLow = 0;
        double xHigh = 0;
        double yLow = 0;
        double yHigh = 0;
    };

    /// A chart in a window leaves a narrow margin on its right; one in a printed grid a wide one, for its labels.
    static constexpr double kWindowRightMargin = 10;
    static constexpr double kGridRightMargin = 100;

    QString m_PicturePath;
    double m_RightMargin = kWindowRightMargin; ///< pixels
    bool m_LogScale = false;
    bool m_StaticPressure = false; ///< Else the curves show total pressure.

    /// Ignores a curve without points.
    void AddLine(const linea& line);
    const std::vector<linea>& Lines() const { return m_Lines; }
    Axes AxisRanges() const;

    void Draw(QPainter& painter, const QRectF& area) const;
    /// Where the axes of a chart drawn into `area` are.
    QRectF PlotFrame(const QRectF& area) const;

private:
    void DrawChart(QPainter& painter, const QRectF& area) const;

    std::vector<linea> m_Lines;
};
