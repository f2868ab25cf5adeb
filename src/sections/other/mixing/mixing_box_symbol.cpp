// A mixing box in the sketch of the unit: its casing, and on it the openings of all its dampers.

#include "sections/other/mixing/mixing_box.h"

#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "model/sections/damper.h"
#include "model/sections/damper_symbols.h"
#include "model/sections/section_symbol.h"
#include "model/sections/symbol_parts.h"

namespace {

using enum SectionType;

bool OpensInEnd(const CCamereMiscela& holder)
{
    return FaceOfDamperPosition(holder.DamperPosition()) == DamperFace::End;
}

bool IsEndBox(const CCamereMiscela& box)
{
    return box.IsFirst() || box.IsLast();
}

/// Which of the box's ends is an end of the unit. Both rows of a vertical unit end at the right, and are joined at the
/// left.
bool OpensRight(const CCamereMiscela& box)
{
    const COffer& offer = box.Offer();
    if (offer.unit.Verticale && offer.GetReturnSection())
        return !box.m_pCamera3;
    return box.IsLast() && !box.IsFirst();
}

QString OneWayPicture(const CCamereMiscela& box)
{
    if (!OpensInEnd(box))
        return "1serr";
    if (!IsEndBox(box))
        return box.IsOpeningOnly() ? "1serrInterna" : "1serrfrontaleCentro";
    if (box.Has(box.OwnAccessories().internal))
        return OpensRight(box) != box.m_reversedFlow ? "1serrInterna" : "1serrInternaFirst";
    return OpensRight(box) ? "chiude" : "apre";
}

QString TwoWayPicture(CCamereMiscela& box)
{
    if (IsEndBox(box))
        return OpensRight(box) ? "2serr" : "2serrFirst";
    const bool damperAcross = std::ranges::any_of(
        box.Dampers(), [](const CCamereMiscela* holder) { return OpensInEnd(*holder) && !holder->IsOpeningOnly(); });
    return damperAcross ? "2serrfrontaleCentro" : "2serr";
}

// Cut across by the casing's own rule, longer than a module, so that the sketch shows the box as it is built.
QString ThreeWayPicture(CCamereMiscela& box)
{
    return box.SpansBothRows() ? "3serrVerticale" : box.IsCutAcross() ? "3serrsplit" : "3serr";
}

/// A side-by-side unit is drawn from above, so that its roof faces the viewer.
int PositionAsDrawn(const CCamereMiscela& box)
{
    const int position = box.DamperPosition();
    if (!box.Offer().unit.FIANCO || !box.Is(OneWayMixingBox))
        return position;
    return position == val::DamperOnTop    ? val::DamperOnSide
           : position == val::DamperOnSide ? val::DamperOnTop
                                           : position;
}

/// Where the box's end opening meets the outside air, at the end of one of the unit's rows.
bool EndsRow(const CCamereMiscela& box)
{
    const COffer& offer = box.Offer();
    const UnitLayout& layout = offer.layout;
    const int position = box.GetPosition();
    if (IsOneOf(position, offer.GetSectionCount(), layout.topAfter.last + 1, layout.lowerAfter.last + 1))
        return true;
    if (!box.Is(ThreeWayMixingBox) && offer.unit.Verticale)
        return true;
    return box.Is(OneWayMixingBox) && box.IsOnTop() && offer.unit.PosRipresa == kNoSection &&
           position == layout.topBefore.last + 1;
}

/// An end box that no row ends at: it begins one.
bool StartsRow(const CCamereMiscela& box)
{
    const COffer& offer = box.Offer();
    const UnitLayout& layout = offer.layout;
    return !IsOneOf(box.GetPosition(), offer.GetSectionCount(), layout.topAfter.last + 1, layout.lowerAfter.last + 1) &&
           (box.Is(ThreeWayMixingBox) || !offer.unit.Verticale);
}

/// A two-way box that is the whole unit.
bool IsAlone(const CCamereMiscela& box)
{
    const int count = box.Offer().GetSectionCount();
    return box.Is(TwoWayMixingBox) && box.GetPosition() == count && count == 1;
}

/// A three-way box of a vertical unit, or a two-way box that is the whole unit.
bool IsTurnedBack(const CCamereMiscela& box)
{
    return (box.Is(ThreeWayMixingBox) && box.Offer().unit.Verticale) || IsAlone(box);
}

/// The inlet nozzle and the hood that the offer fits to the boxes of the unit accessory that made this one.
OpeningParts WithNozzleAndHood(const CCamereMiscela& box, OpeningParts parts)
{
    const UnitRow& unit = box.Offer().unit;
    const int type = box.IDACCHRH;
    parts.nozzle = (type == 4 && unit.BOCCAGLIOACC4) || (type == 5 && unit.BOCCAGLIOACC5) ||
                   (type == 6 && unit.BOCCAGLIOACC6) || (type == 7 && unit.BOCCAGLIOACC7);
    parts.inletHood = (IsOneOf(type, 4, 41, 42) && unit.CUFFIAACC4) || (type == 7 && unit.CUFFIAACC7);
    parts.endsRow = EndsRow(box);
    parts.turnedBack = IsTurnedBack(box);
    parts.startsRow = StartsRow(box);
    parts.alone = IsAlone(box);
    parts.oneWay = box.Is(OneWayMixingBox);
    return parts;
}

void DrawOneOrTwoOpenings(QPainter& painter, CCamereMiscela& box)
{
    for (const CCamereMiscela* holder : box.Dampers()) {
        // A damper across the inside of the unit is part of the box's picture.
        if (OpensInEnd(*holder) && !IsEndBox(box))
            continue;
        OpeningParts parts = WithNozzleAndHood(box, OpeningParts::Of(*holder));
        parts.damperInPicture = OpensInEnd(*holder) && parts.internal && box.Is(OneWayMixingBox);
        DrawOpening(painter, *holder, PositionAsDrawn(*holder), box.Symbol().box, OpensRight(box), parts);
    }
}

void DrawRecirculationDamper(QPainter& painter, const QRectF& box, bool lying)
{
    constexpr double kSpan = 0.55; // of the partition
    CEMF picture;
    picture.Load(lying ? "salverticale.emf" : "salorizzontale.emf");
    const double ratio = picture.GetAspectRatio();
    QRectF place = lying ? QRectF(0, 0, kSpan * box.width(), kSpan * box.width() * ratio)
                         : QRectF(0, 0, SafeDivide(kSpan * box.height(), ratio), kSpan * box.height());
    place.moveCenter(box.center() - QPointF(0, lying ? 0 : 0.07 * box.height()));
    picture.Draw(painter, place);
}

/// The return side is the upper or the left half of the box.
void DrawThreeOpenings(QPainter& painter, CCamereMiscela& box)
{
    const QRectF whole = box.Symbol().box;
    const bool stacked = box.SpansBothRows();
    const QSizeF half = stacked ? QSizeF(whole.width(), whole.height() / 2) : QSizeF(whole.width() / 2, whole.height());
    const QRectF returnSide(whole.topLeft(), half);
    const QRectF supplySide = returnSide.translated(stacked ? QPointF(0, half.height()) : QPointF(half.width(), 0));

    if (!box.m_pCamera2->IsOpeningOnly())
        DrawRecirculationDamper(painter, whole, stacked);
    for (const auto& [holder, casing] : {std::pair{&box, returnSide}, {box.m_pCamera3.get(), supplySide}}) {
        const int position = holder->DamperPosition();
        const bool hidden = stacked ? holder != &box && position == val::SecondDamperOnTop : OpensInEnd(*holder);
        if (!hidden)
            DrawOpening(painter, *holder, position, casing, OpensRight(box),
                        WithNozzleAndHood(box, OpeningParts::Of(*holder)));
    }
}

} // namespace

double CCamereMiscela::DrawSymbol(const SymbolCell& cell)
{
    constexpr double kOneDeck = 100;
    if (IsSubDamper() || Accessories().Rows().empty())
        return Symbol().Hide(cell);
    if (IsPresetSeries(Offer()))
        return CBaseSect::DrawSymbol(cell);

    const QString name = m_pCamera3 ? ThreeWayPicture(*this) : m_pCamera2 ? TwoWayPicture(*this) : OneWayPicture(*this);
    Symbol().picture.Load(name + ".emf");
    Symbol().extraAbove = SpansBothRows() ? kOneDeck : 0;
    Symbol().closePicture = true;
    const double width = CBaseSect::DrawSymbol(cell);
    if (cell.painter)
        (m_pCamera3 ? DrawThreeOpenings : DrawOneOrTwoOpenings)(*cell.painter, *this);
    return width;
}
