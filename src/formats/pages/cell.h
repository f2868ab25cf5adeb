#pragma once

#include <QRgb>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QRectF;

// Lengths on a page are in dots of 1/96 inch, whatever the device; font sizes are in points.
//
// A printed offer holds tens of thousands of cells, so their members are ordered to leave no gaps between them, the
// kinds take a byte each and the cells share their styles.

enum class CellAlign : std::uint8_t { Left, Center, Right };
enum class CellVAlign : std::uint8_t { Top, Middle, Bottom };

/// A line along one edge of a cell; none while its width is 0.
struct CellBorder {
    double width = 0;
    QRgb color = 0xff000000;
    bool operator==(const CellBorder&) const = default;
};

struct CellStyle {
    double size = 8.5;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool keepProportions = false; ///< a picture is otherwise stretched over its cell
    QRgb color = 0xff1f2933;
    std::optional<QRgb> fill;
    CellAlign align = CellAlign::Left;
    CellVAlign valign = CellVAlign::Middle;
    double padding = 4; ///< left and right of the content
    CellBorder top, bottom, left, right;
    bool operator==(const CellStyle&) const = default;
};

/// A cell's style, shared by the cells that have the same one: a cell copied from a layout keeps its layout's style
/// until it is given a look of its own. Reading it is as reading a CellStyle; Edit() gives the cell its own copy.
class SharedStyle {
public:
    SharedStyle();
    SharedStyle(const CellStyle& style) : m_style(std::make_shared<CellStyle>(style)) {}

    const CellStyle& operator*() const { return *m_style; }
    const CellStyle* operator->() const { return m_style.get(); }
    operator const CellStyle&() const { return *m_style; }
    /// The style to change, no longer shared with any other cell.
    CellStyle& Edit();

    bool operator==(const SharedStyle& other) const { return m_style == other.m_style || *m_style == *other.m_style; }

private:
    std::shared_ptr<CellStyle> m_style; ///< changed only through Edit(), which unshares it first
};

/// A stretch of a cell's text that stands out from the rest.
struct TextEmphasis {
    int start = 0;
    int length = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

/// Paints a drawing or a chart into the given rectangle. It runs long after the cell was filled, and once for each
/// output, so it must own what it shows: capture by value.
using CellDrawing = std::function<void(QPainter&, const QRectF&)>;

enum class CellKind : std::uint8_t {
    Text,
    Picture, ///< `text` is the path of a picture file; with "#N" after it, the picture keeps its own size
    Drawing,
};

struct GridCell {
    QString text;
    std::optional<double> number; ///< what `text` was written from, if it was a number; a sheet keeps no text for it
    std::vector<TextEmphasis> emphasis;
    CellDrawing drawing;
    SharedStyle style;
    CellKind kind = CellKind::Text;
    /// The text is still the layout's own. Only such a text holds tokens: values and paths contain slashes too.
    bool fromLayout = false;
    int rowSpan = 1;
    int columnSpan = 1;
};
