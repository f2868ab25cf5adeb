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

// A section closes up on its neighbour over the ends of their symbols that are blank, by at most 20/35 of a deck, and
// only on a neighbour before it that is wider than 15/35 of a deck. Whatever a symbol draws stays in sight.
constexpr double kMostOverlap = 20.0 / 35 * kDeck;
constexpr double kNarrowestOverlapped = 15.0 / 35 * kDeck;
/// What a section draws besides its picture is measured to 1/16 of the drawing's unit.
constexpr double kFineInk = 16;

/// Where the section draws nothing at its left and right ends, in the drawing's units.
CEMF::BlankEnds BlankEndsOf(const Place& place)
{
    const SectionSymbol& symbol = place.section->Symbol();
    if (!symbol.picture.IsLoaded() || place.box.isEmpty())
        return {};
    CEMF::BlankEnds blank = symbol.picture.GetBlankEnds();
    if (symbol.flipped)
        std::swap(blank.left, blank.right);
    const double width = place.box.width();
    blank = {.left = blank.left * width, .right = blank.right * width};
    if (blank.left <= 0 && blank.right <= 0)
        return blank;
    // The posts that open and close a row, a porthole, the number, the dampers on its faces count as the picture does.
    const QRectF drawn = Recorded([&](QPainter& painter) {
                             painter.scale(kFineInk, kFineInk);
                             DrawSection(place, &painter, true);
                         }).boundingRect();
    const QRectF ink(drawn.topLeft() / kFineInk, drawn.size() / kFineInk);
    return {.left = std::clamp(ink.left() - place.box.left(), 0.0, blank.left),
            .right = std::clamp(place.box.right() - ink.right(), 0.0, blank.right)};
}

/// How far `right` moves over its neighbour `left` on the same row. Their marks, centred on them, stay apart.
double Overlap(const Place& left, const Place& right)
{
    const Place& before = left.section->GetPosition() < right.section->GetPosition() ? left : right;
    if (before.box.width() <= kNarrowestOverlapped)
        return 0;
    const double marksApart =
        (left.box.width() + right.box.width()) / 2 - drawing_notes::kMarkSize - drawing_notes::kMarkGap;
    return std::max(0.0, std::min({kMostOverlap, BlankEndsOf(left).right + BlankEndsOf(right).left, marksApart}));
}

/// Where the section's symbol is laid out from `left`.
void Lay(Place& place, double left)
{
    place.left = left;
    DrawSection(place, nullptr, false);
    place.box = place.section->Symbol().box;
}

/// Lines the sections up from `x` to the right, after `before` when the row has a neighbour on its left, and returns
/// where they end.
double LineUp(const Row& row, double x, const Place* before = nullptr)
{
    Row withoutRoom; // sections that take no room stand where the next one starts
    for (Place* place : row) {
        Lay(*place, x);
        if (place->box.isEmpty()) {
            withoutRoom.push_back(place);
            continue;
        }
        if (const double overlap = before ? Overlap(*before, *place) : 0; overlap > 0) {
            x -= overlap;
            Lay(*place, x);
        }
        for (Place* other : withoutRoom)
            Lay(*other, x);
        withoutRoom.clear();
        x = place->box.right();
        before = place;
    }
    return x;
}

/// Lines the sections up to end at `end`, before `after` when the row has a neighbour on its right.
void LineUpBefore(const Row& row, double end, const Place* after = nullptr)
{
    const double width = LineUp(row, 0);
    const auto last =
        std::ranges::find_if(row.rbegin(), row.rend(), [](const Place* place) { return !place->box.isEmpty(); });
    const double overlap = after && last != row.rend() ? Overlap(**last, *after) : 0;
    LineUp(row, end + overlap - width);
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
    const Place* meeting = joint == kNoSection ? nullptr : &places[joint];
    const double after = meeting ? LineUp({&places[joint]}, 0) : 0;
    LineUpBefore(upperBefore, 0, meeting);
    LineUpBefore(lowerBefore, 0, meeting);
    LineUp(upperAfter, after, meeting);
    LineUp(lowerAfter, after, meeting);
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
    // Where neighbours close up, the one drawn later lies on top.
    const auto inBox = std::ranges::find_if(m_places.rbegin(), m_places.rend(),
                                            [&](const Place& place) { return place.box.contains(point); });
    if (inBox != m_places.rend())
        return inBox->section;
    const auto inSpan =
        std::ranges::find_if(m_places, [&](const Place& place) { return place.Span().contains(point); });
    return inSpan == m_places.end() ? nullptr : inSpan->section;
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
