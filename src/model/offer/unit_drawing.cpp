#include "model/offer/unit_drawing.h"

#include "model/offer/offer.h"
#include "model/offer/unit_drawing_notes.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_symbol.h"

#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <cstring>

namespace {

using Place = UnitDrawing::Place;
using Row = std::vector<Place*>;

// The lower deck lies between y = 0 and y = kDeck, the upper one above it.
constexpr double kDeck = UnitDrawing::kDeckHeight;
/// Narrower gaps between the rows of a one-block unit are not worth a filler.
constexpr double kNarrowestFiller = 1;

double DrawSection(const Place& place, QPainter* painter, bool numbers)
{
    return place.section->DrawSymbol({.painter = painter,
                                      .left = place.left,
                                      .top = place.upperDeck || place.bothDecks ? -kDeck : 0,
                                      .bottom = place.upperDeck ? 0 : kDeck,
                                      .detail = numbers,
                                      .bothDecks = place.bothDecks,
                                      .foldedBack = place.foldedBack});
}

QPicture Recorded(const std::function<void(QPainter&)>& draw)
{
    QPicture recording;
    QPainter painter(&recording);
    draw(painter);
    painter.end();
    return recording;
}

QRectF InkOf(const std::function<void(QPainter&)>& draw)
{
    return Recorded(draw).boundingRect();
}

/// Lines the sections up from `x` to the right, and returns where they end.
double LineUp(const Row& row, double x)
{
    for (Place* place : row) {
        place->left = x;
        x += DrawSection(*place, nullptr, false);
        place->box = place->section->Symbol().box;
    }
    return x;
}

void LineUpBefore(const Row& row, double end)
{
    LineUp(row, end - LineUp(row, 0));
}

void FoldBack(Row& row)
{
    std::ranges::reverse(row);
    for (Place* place : row)
        place->upperDeck = place->foldedBack = true;
}

/// The rows meet at the return section, which spans both decks. Without one they start together.
void ArrangeTwoDecks(const COffer& offer, std::vector<Place>& places)
{
    const int joint = offer.unit.PosRipresa;
    Row upperBefore, lowerBefore, upperAfter, lowerAfter;
    for (int index = 0; index < std::ssize(places); ++index) {
        Place& place = places[index];
        place.bothDecks = index == joint;
        place.upperDeck = place.section->IsOnTop();
        if (index < joint)
            (place.upperDeck && !offer.unit.Verticale ? upperBefore : lowerBefore).push_back(&place);
        else if (index > joint)
            (place.upperDeck ? upperAfter : lowerAfter).push_back(&place);
    }
    if (offer.unit.Verticale) {
        FoldBack(lowerBefore);
        upperAfter.insert(upperAfter.begin(), lowerBefore.begin(), lowerBefore.end());
        lowerBefore.clear();
    }
    LineUpBefore(upperBefore, 0);
    LineUpBefore(lowerBefore, 0);
    const double after = joint == kNoSection ? 0 : LineUp({&places[joint]}, 0);
    LineUp(upperAfter, after);
    LineUp(lowerAfter, after);
}

/// One row, which an upward fan or a turning plenum may lift to the upper deck.
void ArrangeOneLine(const COffer& offer, std::vector<Place>& places)
{
    const int split = offer.layout.splitIndex;
    Row lower, lifted;
    for (int index = 0; index < std::ssize(places); ++index) {
        places[index].upperDeck = split != kNoSection && index > split;
        (places[index].upperDeck ? lifted : lower).push_back(&places[index]);
    }
    LineUp(lower, 0);
    if (lifted.empty())
        return;
    const QRectF turn = places[split].box;
    if (offer.layout.plenumSplit) {
        FoldBack(lifted);
        LineUpBefore(lifted, turn.top() < 0 ? turn.left() : turn.right());
    } else {
        LineUp(lifted, turn.left());
    }
}

/// A unit in one block is a plain box: empty casing makes up for the shorter row.
void DrawFillers(QPainter& painter, const std::vector<Place>& places)
{
    const QRectF upper = drawing_notes::DeckSpan(places, true);
    const QRectF lower = drawing_notes::DeckSpan(places, false);
    if (upper.isEmpty() || lower.isEmpty())
        return;
    CEMF filler;
    filler.Load("vuota250.emf");
    const auto fill = [&](double upperEnd, double lowerEnd, bool upperIsShorter) {
        const double width = std::abs(upperEnd - lowerEnd);
        if (width >= kNarrowestFiller)
            filler.Draw(painter, QRectF(std::min(upperEnd, lowerEnd), upperIsShorter ? -kDeck : 0, width, kDeck));
    };
    fill(upper.left(), lower.left(), upper.left() > lower.left());
    fill(upper.right(), lower.right(), upper.right() < lower.right());
}

} // namespace

UnitDrawing::UnitDrawing(COffer& offer, DrawingOptions options) : m_offer(&offer), m_options(options)
{
    for (CBaseSect* section : offer.Sections())
        m_places.emplace_back().section = section;
    if (offer.layout.onTop || (offer.unit.Verticale && offer.GetReturnSection()))
        ArrangeTwoDecks(offer, m_places);
    else
        ArrangeOneLine(offer, m_places);

    for (Place& place : m_places) {
        if (!place.box.isEmpty())
            place.reach = place.box | InkOf([&](QPainter& painter) { DrawSection(place, &painter, false); });
    }
    m_recording = Recorded([this](QPainter& painter) { DrawUnit(painter); });
    m_bounds = m_recording.boundingRect();
}

QRectF UnitDrawing::Place::Span() const
{
    if (box.isEmpty())
        return box;
    return QRectF(QPointF(std::min(box.left(), reach.left()), box.top()),
                  QPointF(std::max(box.right(), reach.right()), box.bottom()));
}

CBaseSect* UnitDrawing::SectionAt(QPointF point) const
{
    auto found = std::ranges::find_if(m_places, [&](const Place& place) { return place.box.contains(point); });
    if (found == m_places.end())
        found = std::ranges::find_if(m_places, [&](const Place& place) { return place.Span().contains(point); });
    return found == m_places.end() ? nullptr : found->section;
}

QTransform UnitDrawing::FitInto(const QRectF& target, double maxDeckHeight) const
{
    if (m_bounds.isEmpty() || target.isEmpty())
        return {};
    const double scale =
        std::min({target.width() / m_bounds.width(), target.height() / m_bounds.height(), maxDeckHeight / kDeck});
    return QTransform::fromTranslate(target.center().x(), target.center().y())
        .scale(scale, scale)
        .translate(-m_bounds.center().x(), -m_bounds.center().y());
}

void UnitDrawing::DrawUnit(QPainter& painter) const
{
    if (std::ranges::all_of(m_places, [](const Place& place) { return place.box.isEmpty(); }))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_offer->IsMonoblock() && m_offer->IsStacked())
        DrawFillers(painter, m_places);
    drawing_notes::Sheet sheet(painter, *m_offer, m_places);
    sheet.DrawBaseFrame();
    for (const Place& place : m_places)
        DrawSection(place, &painter, m_options.numbers);
    if (m_options.marks)
        sheet.DrawMarks();
    if (m_options.arrows)
        sheet.DrawAirArrows();
    if (m_options.dimensions && m_offer->HasPrice())
        sheet.DrawDimensions(m_options.leastFigureHeight);
    painter.restore();
}

namespace {

QPicture RecordingOf(COffer& offer)
{
    offer.CalcolaAltezzaMacchina();
    return UnitDrawing(offer).Recording();
}

bool SameRecording(const QPicture& one, const QPicture& other)
{
    return one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size()) == 0;
}

CPictureImage PictureOf(const QPicture& recording)
{
    CPictureImage picture;
    picture.Record(recording);
    return picture;
}

} // namespace

CPictureImage RecordUnitDrawing(COffer& offer)
{
    return PictureOf(RecordingOf(offer));
}

CPictureImage UnitDrawingShelf::Record(COffer& offer)
{
    const QPicture recording = RecordingOf(offer);
    const auto earlier =
        std::ranges::find_if(m_recordings, [&](const QPicture& kept) { return SameRecording(kept, recording); });
    return PictureOf(earlier != m_recordings.end() ? *earlier : m_recordings.emplace_back(recording));
}
