/*
 * Draws the base frame, calculation marks, air arrows and dimension lines around section symbols
 * that are already laid out. Two rectangles carry the state from step to step: `m_casing` is what
 * the overall dimensions measure, `m_used` is what later steps must stay clear of. The frame,
 * marks and arrows each enlarge `m_used`, so the frame comes first and the dimensions, which do
 * not enlarge it, come last. Modules are first gathered from a deck's row, then dimensioned with
 * figures that give way to each other.
 */
#include "model/offer/unit_drawing_notes.h"

#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/symbol_parts.h"

#include <QPainter>

#include <algorithm>

namespace drawing_notes {
namespace {

using Place = UnitDrawing::Place;

constexpr double kDeck = UnitDrawing::kDeckHeight;
constexpr double kBaseFrameHeight = 8;
constexpr double kArrowLength = 28;
constexpr double kArrowGap = 6;
constexpr double kDimensionPitch = 20;
constexpr double kDimensionTextSize = 10.5;
/// Of a figure's height: a figure moved off its row clears the line on its other side.
constexpr double kMovedOff = 1.4;
constexpr double kDimensionHead = 5;

const QColor kBaseFrame(0x60, 0x70, 0x7c);
const QColor kDimensionInk(0x52, 0x60, 0x6d);
const QColor kSupplyAir(0x2b, 0x7b, 0xba);
const QColor kReturnAir(0xe0, 0x96, 0x2b);

bool IsOnDeck(const Place& place, bool upper)
{
    return place.bothDecks || place.upperDeck == upper;
}

const char* MarkOf(CBaseSect& section)
{
    if (section.IsInitialized())
        return "sectok.bmp";
    return section.HasError() ? "sectkol.bmp" : "sectko.bmp";
}

/// The head of a dimension line that lies along the x axis, with its tip at `x`.
void DrawHead(QPainter& painter, double x, bool start)
{
    const double inwards = start ? 1 : -1;
    // The picture is drawn at half its size in pixels, inside the line's end; without it, an open
    // arrowhead is drawn instead. The stroke across the end comes in both cases.
    if (CDib picture; picture.Load(start ? "arrow.bmp" : "arrowDx.bmp")) {
        const QSizeF size = picture.Size() / 2;
        picture.Draw(painter, QRectF(QPointF(start ? x : x - size.width(), -size.height() / 2), size));
    } else {
        const double tail = x + inwards * kDimensionHead;
        painter.drawPolyline(QPolygonF{{tail, -kDimensionHead / 2}, {x, 0}, {tail, kDimensionHead / 2}});
    }
    painter.drawLine(QPointF(x, -kDimensionHead), QPointF(x, kDimensionHead));
}

} // namespace

QRectF DeckSpan(const std::vector<Place>& places, bool upper)
{
    // Uniting with a null rectangle gives the other one, so the origin is not drawn into the span.
    QRectF span;
    for (const Place& place : places) {
        if (IsOnDeck(place, upper) && !place.box.isEmpty())
            span |= place.box;
    }
    return span;
}

Sheet::Sheet(QPainter& painter, const COffer& offer, const std::vector<Place>& places)
    : m_painter(painter), m_offer(offer), m_places(places), m_casing(DeckSpan(places, true) | DeckSpan(places, false))
{
    // The reach counts dampers and joints that stand out from the boxes; it is null for a section
    // without room and then adds nothing.
    for (const Place& place : places)
        m_used |= place.reach;
}

void Sheet::DrawBaseFrame()
{
    // Rows that stand side by side are seen from above.
    const QRectF span = m_offer.IsMonoblock() ? m_casing : DeckSpan(m_places, false);
    if (!m_offer.HasBasamento() || m_offer.unit.FIANCO || span.isEmpty())
        return;
    const QRectF frame(span.left(), kDeck, span.width(), kBaseFrameHeight);
    m_painter.fillRect(frame, kBaseFrame);
    // The height dimension runs along the casing and its value includes the base frame, so the
    // casing has to grow with it.
    m_casing |= frame;
    m_used |= frame;
}

void Sheet::DrawMarks()
{
    // Taken once, before the marks enlarge `m_used`, so that those below the unit share one row.
    // With a used bottom of 108 they run from 111 to 124.
    const double below = m_used.bottom() + kMarkGap;
    for (const Place& place : m_places) {
        if (place.box.isEmpty() || place.section->Is(SectionType::Junction))
            continue;
        const double top = place.upperDeck ? place.reach.top() - kMarkGap - kMarkSize : below;
        const QRectF mark(place.box.center().x() - kMarkSize / 2, top, kMarkSize, kMarkSize);
        CDib picture;
        picture.Load(MarkOf(*place.section));
        picture.Draw(m_painter, mark);
        m_used |= mark;
    }
}

void Sheet::DrawAirArrows()
{
    for (const int index : m_offer.layout.lineStarts)
        DrawAirArrow(index, true);
    for (const int index : m_offer.layout.lineEnds)
        DrawAirArrow(index, false);
}

void Sheet::DrawAirArrow(int endIndex, bool start)
{
    // The row's outermost section that shows
    const CBaseSect* section = m_offer.GetSection(endIndex);
    // Sections without room are skipped inwards from the end. Positions count from 1, places from
    // 0.
    while (section && m_places[section->GetPosition() - 1].box.isEmpty())
        section = start ? section->Next() : section->Prev();
    if (!section || m_places[section->GetPosition() - 1].bothDecks)
        return;

    const Place& place = m_places[section->GetPosition() - 1];
    // In one block the arrow has to clear the whole casing, since the other deck may reach further
    // out than this row.
    const QRectF around = m_offer.IsMonoblock() ? place.reach | m_casing : place.reach;
    const double distance = kArrowGap + kArrowLength / 2;
    // A row starts on the left unless it is folded back, where its start lies on the right. The
    // centre is 6 + 14 = 20 away from the edge.
    const QPointF centre(start != place.foldedBack ? around.left() - distance : around.right() + distance,
                         place.upperDeck ? -kDeck / 2 : kDeck / 2);
    // A negative tip mirrors the whole arrow about its centre.
    const double tip = (section->m_reversedFlow ? -kArrowLength : kArrowLength) / 2;
    const QPolygonF arrow =
        QPolygonF{{-tip, -4}, {0, -4}, {0, -10}, {tip, 0}, {0, 10}, {0, 4}, {-tip, 4}}.translated(centre);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(section->m_returnLine ? kReturnAir : kSupplyAir);
    m_painter.drawPolygon(arrow);
    m_used |= arrow.boundingRect();
}

std::vector<Sheet::Module> Sheet::ModulesOf(bool upper) const
{
    // Sorted by place and not by list order, because a folded-back row runs from right to left.
    std::vector<const Place*> row;
    for (const Place& place : m_places) {
        if (IsOnDeck(place, upper))
            row.push_back(&place);
    }
    // A section without width comes before the one that starts at the same place.
    std::ranges::stable_sort(row, {}, [](const Place* place) { return place->box.center().x(); });

    std::vector<Module> modules;
    Module module{.left = DeckSpan(m_places, upper).left()};
    // Ends the current module at `right` and starts the next at `nextLeft`. A stretch without
    // length is left out, so junctions side by side make no module. Sections of 600 and 400 give
    // 1000 plus twice GetProf().
    const auto close = [&](double right, double nextLeft) {
        if (module.length > 0)
            modules.push_back({module.left, right, module.length + 2 * m_offer.GetProf()});
        module = {.left = nextLeft};
    };
    // A junction splits the row at its centre. A section on both decks interrupts the upper row
    // but counts towards the lower one, so its length is not given twice.
    for (const Place* place : row) {
        if (place->section->Is(SectionType::Junction))
            close(place->box.center().x(), place->box.center().x());
        else if (upper && place->bothDecks)
            close(place->box.left(), place->box.right());
        else
            module.length += std::max(place->section->m_length, 0);
    }
    close(DeckSpan(m_places, upper).right(), 0);
    return modules;
}

double Sheet::FigureSize() const
{
    // The length of one drawing unit on the device. At a scale of 0.5, a least height of 9 pixels
    // needs a figure of 18 units. The turning and shifting in DrawQuota() leave this length as it
    // is.
    const double scale = m_painter.worldTransform().map(QLineF(0, 0, 1, 0)).length();
    return scale > 0 ? std::max(kDimensionTextSize, m_leastFigureHeight / scale) : kDimensionTextSize;
}

void Sheet::DrawDimensions(double leastFigureHeight)
{
    // Stored before anything else, because FigureSize() reads it for the pitch and for each
    // figure.
    m_leastFigureHeight = leastFigureHeight;
    const double pitch = std::max(kDimensionPitch, 2 * FigureSize());
    double below = m_used.bottom() + pitch;
    if (!m_offer.IsMonoblock()) {
        DrawModuleRow(ModulesOf(true), m_used.top() - pitch / 2, -1);

        const std::vector<Module> lower = ModulesOf(false);
        // A single module as long as the unit would only repeat the overall length, so its row is
        // left out.
        if (lower.size() != 1 || lower.front().length != m_offer.layout.length) {
            // The figures moved off the row take the room between it and the unit's length below.
            const int movedOff = DrawModuleRow(lower, below, 1);
            // At a figure size of 10.5, one step off the row adds 10.5 to the pitch and two steps
            // add 2.4 × 10.5 = 25.2.
            below += pitch + (movedOff > 0 ? (1 + (movedOff - 1) * kMovedOff) * FigureSize() : 0);
        }
    }
    DrawQuota({m_casing.left(), below}, {m_casing.right(), below}, m_offer.layout.length);

    const double beside = m_used.right() + pitch;
    const int across = m_offer.unit.FIANCO ? m_offer.GetBaseEsternaTot()
                                           : m_offer.unit.AltezzaMacchina + m_offer.GetAltezzaBasamento();
    // Drawn from bottom to top, so that the turned painter puts the figure on the line's left,
    // towards the unit.
    DrawQuota({beside, m_casing.bottom()}, {beside, m_casing.top()}, across);
}

int Sheet::DrawModuleRow(const std::vector<Module>& modules, double y, double away)
{
    constexpr double kFigureGap = 0.3; // of a figure's height, between two figures of a row
    int farthest = 0;
    std::vector<QRectF> drawn;
    const auto meetsOne = [&](const QRectF& figure) {
        // Widened on the left only, since the modules come from left to right and the earlier
        // figures lie on that side.
        const QRectF apart = figure.adjusted(-kFigureGap * FigureSize(), 0, 0, 0);
        return std::ranges::any_of(drawn, [&](const QRectF& other) { return apart.intersects(other); });
    };
    for (const Module& module : modules) {
        const QPointF from(module.left, y), to(module.right, y);
        int movedOff = 0;
        // Ends because each step takes the figure further from the finite number already drawn.
        while (meetsOne(FigureRect(from, to, module.length, away * movedOff * kMovedOff * FigureSize())))
            ++movedOff;
        const double shift = away * movedOff * kMovedOff * FigureSize();
        DrawQuota(from, to, module.length, shift);
        drawn.push_back(FigureRect(from, to, module.length, shift));
        farthest = std::max(farthest, movedOff);
    }
    return farthest;
}

QRectF Sheet::FigureRect(QPointF from, QPointF to, int value, double shift) const
{
    const double size = FigureSize();
    // Has to match the centre in DrawQuota(), or figures would be tested where they are not drawn.
    const QPointF centre((from.x() + to.x()) / 2, from.y() - 0.7 * size + shift);
    return SymbolText(QString::number(value), centre, size).boundingRect();
}

void Sheet::DrawQuota(QPointF from, QPointF to, int value, double shift)
{
    const QLineF line(from, to);
    m_painter.save();
    m_painter.translate(from);
    // From here the line lies along the x axis, whatever its direction; QLineF counts angles
    // counter-clockwise and the painter clockwise, hence the minus.
    m_painter.rotate(-line.angle());
    m_painter.setPen(QPen(kDimensionInk, 0.6));
    m_painter.drawLine(QPointF(), QPointF(line.length(), 0));
    DrawHead(m_painter, 0, true);
    DrawHead(m_painter, line.length(), false);
    const double size = FigureSize();
    // A shift of 1.4 sizes turns -0.7 into +0.7, the same distance on the line's other side; -1.4
    // gives -2.1, further out on the same side.
    const QPointF centre(line.length() / 2, -0.7 * size + shift);
    m_painter.fillPath(SymbolText(QString::number(value), centre, size), kSymbolInk);
    m_painter.restore();
}

} // namespace drawing_notes
