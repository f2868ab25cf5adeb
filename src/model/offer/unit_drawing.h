#pragma once

#include "formats/pictures/picture_image.h"

#include <QPicture>
#include <QRectF>
#include <QTransform>

#include <vector>

class CBaseSect;
class COffer;

/// What is drawn besides the sections' symbols.
struct DrawingOptions {
    bool marks = false;     ///< Calculated, not calculated or in error, beside each section.
    bool numbers = true;    ///< The sections' numbers.
    bool arrows = true;     ///< The direction of the air at the open ends.
    bool dimensions = true; ///< The lengths of the transport modules and the overall size, once the unit has a price.
    /// The least height of their figures on the device, in its pixels: a small window still shows them readably.
    double leastFigureHeight = 0;
};

/// The side view of the current unit: the chain of its section symbols, on one deck or two.
///
/// The constructor lays the drawing out in units of its own, in which a deck is `kDeckHeight` high and y grows
/// downwards. It refers to the sections, so it is made anew whenever the unit changes. Laying out a unit of many
/// sections takes a while: whoever asks it often keeps one for as long as the unit stays as it is.
class UnitDrawing {
public:
    static constexpr double kDeckHeight = 100;

    /// Where a section stands. One that takes no room has a box without width.
    struct Place {
        CBaseSect* section = nullptr;
        QRectF box;
        bool upperDeck = false;
        bool bothDecks = false;
        bool foldedBack = false; ///< The unit's list runs from right to left here.
        double left = 0;         ///< Where the section was asked to draw itself.
        QRectF reach;            ///< With the dampers and joints that stand out from it.

        /// The box widened to what stands out at its ends, which belongs to the section when it is pointed at or
        /// chosen. Empty for a section that takes no room.
        QRectF Span() const;
    };

    explicit UnitDrawing(COffer& offer, DrawingOptions options = {});

    /// One for each section, in the order of the unit's list.
    const std::vector<Place>& Places() const { return m_places; }
    /// Null where there is none. A section's own box comes before what stands out from its neighbour, and of two
    /// boxes that overlap the one on top.
    CBaseSect* SectionAt(QPointF point) const;
    /// Of everything that is drawn; empty for a unit without sections.
    QRectF Bounds() const { return m_bounds; }
    /// Centres the drawing in `target`, as large as fits but with a deck no higher than `maxDeckHeight`.
    QTransform FitInto(const QRectF& target, double maxDeckHeight = 1e6) const;

    /// Draws in the drawing's own units: give the painter its transform first.
    void DrawUnit(QPainter& painter) const;
    /// What DrawUnit() drew when the drawing was laid out, which gave its bounds.
    const QPicture& Recording() const { return m_recording; }

private:
    COffer* m_offer;
    DrawingOptions m_options;
    std::vector<Place> m_places;
    QRectF m_bounds;
    QPicture m_recording;
};

/// The drawing for pages and picture files, as vectors and without marks. No picture for a unit without sections.
CPictureImage RecordUnitDrawing(COffer& offer);

/// The unit drawings of one print, which keeps each until its last page is written. A unit drawn exactly as one
/// before it shares that one's recording, so an offer of many equal units holds a single drawing.
class UnitDrawingShelf {
public:
    /// As RecordUnitDrawing().
    CPictureImage Record(COffer& offer);

private:
    std::vector<QPicture> m_recordings;
};
