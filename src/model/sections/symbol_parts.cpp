#include "model/sections/symbol_parts.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/catalogue/series.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_symbol.h"

#include <QFont>
#include <QTransform>

#include <cmath>

namespace {

using enum SectionType;

// Of the span of a top opening
constexpr double kColumnStart = 0.1;
constexpr double kColumnWidth = 0.65;
/// How far an internal damper reaches down, in parts of its width.
constexpr double kInternalDrop = 0.45;

bool HasTopDamper(const CBaseSect& holder)
{
    const bool second = holder.GetValAccessorio(acc::SecondDamperKind) != val::NoSecondDamper;
    switch (holder.GetSectType()) {
    case OneWayMixingBox: return second || holder.GetValAccessorio(acc::DamperKind) != val::NoDamper;
    case TwoWayMixingBox:
    case ThreeWayMixingBox: return second;
    case RecoveryDamper: return holder.GetValAccessorio(acc::RecoveryDamperKind) != val::NoRecoveryDamper;
    default: return false;
    }
}

/// A heat recovery that is higher than the one row of its unit has posts of its own.
bool IsTallRecovery(const CBaseSect& section)
{
    const bool flatWheel = section.Is(RotaryExchanger) && GetConfigInt("RECUPROT_RUOTA_ORIZZ") == 1;
    return IsHeatRecovery(section.GetSectType()) && !section.Offer().IsStacked() && !flatWheel;
}

/// How many places the section comes after a fan that lifts the rest of the unit; -1 without such a fan.
int PlacesAfterLiftingFan(const CBaseSect& section)
{
    const UnitLayout& layout = section.Offer().layout;
    return !layout.plenumSplit && layout.splitIndex != kNoSection ? section.GetPosition() - 1 - layout.splitIndex : -1;
}

void DrawPost(const CBaseSect& section, QPainter* painter, const QString& name, const QRectF& box, bool atRight)
{
    if (!painter)
        return;
    // A section that spans both decks is as tall as such a recovery.
    const bool tall =
        IsTallRecovery(section) || (&section == section.Offer().GetReturnSection() && section.Offer().IsStacked());
    CEMF post;
    post.Load(name + (tall ? "Rec.emf" : ".emf"));
    const double width = SafeDivide(box.height(), post.GetAspectRatio());
    post.Draw(*painter, QRectF(atRight ? box.right() - width : box.left(), box.top(), width, box.height()));
}

} // namespace

QPainterPath SymbolText(const QString& text, QPointF centre, double size)
{
    constexpr int kOutlineSize = 100; // large enough for hinting not to matter
    QFont font;
    font.setPixelSize(kOutlineSize);
    QPainterPath outline;
    outline.addText(0, 0, font, text);
    outline.translate(-outline.boundingRect().center());
    return QTransform::fromTranslate(centre.x(), centre.y())
        .scale(size / kOutlineSize, size / kOutlineSize)
        .map(outline);
}

bool IsPresetSeries(const COffer& offer)
{
    return offer.unit.SERIEMAC == catalogue::kDuctedSeries;
}

bool IsUnderslungOption(const CBaseSect& section)
{
    return IsOneOf(section.IDACCHRH, 204, 207);
}

bool StandsAboveFan(const CBaseSect& section)
{
    return PlacesAfterLiftingFan(section) > 0;
}

bool DrawOpenDoorSymbol(CBaseSect& section, QPainter* painter, const QRectF& box, bool foldedBack)
{
    const bool applies = section.CanOpenDoorSymbol() && (section.IsFirst() || PlacesAfterLiftingFan(section) == 1);
    if (applies && section.Symbol().openPicture)
        DrawPost(section, painter, "apre", box, foldedBack);
    return applies;
}

bool DrawClosedDoorSymbol(CBaseSect& section, QPainter* painter, const QRectF& box, bool foldedBack)
{
    // Before the return section of a stacked unit a row ends too.
    const bool beforeReturn = section.Offer().IsStacked() && section.IsLastBeforeRipresa() && !section.m_owner;
    const bool applies =
        section.CanOpenDoorSymbol() && (section.IsLast() || beforeReturn || PlacesAfterLiftingFan(section) == 0);
    if (applies && section.Symbol().closePicture)
        DrawPost(section, painter, "chiude", box, !foldedBack);
    return applies;
}

QRectF DrawSimboliSerrandaVerticale(QPainter* painter, const CBaseSect& holder, double xFrom, double xTo, double yBase,
                                    const TopOpening& opening)
{
    const double span = std::abs(xTo - xFrom);
    const double left = xFrom + kColumnStart * span;
    const double width = kColumnWidth * span;
    QRectF covered;
    // Returns the picture's top. Its height is that which it would have at `scaleWidth`.
    const auto draw = [&](const char* name, double bottom, double scaleWidth) {
        CEMF picture;
        picture.Load(name);
        const double height = scaleWidth * picture.GetAspectRatio();
        const QRectF place(left, bottom - height, width, height);
        if (painter)
            picture.Draw(*painter, place);
        covered |= place;
        return place.top();
    };

    double y = yBase;
    if (opening.damper && HasTopDamper(holder)) {
        if (opening.internal)
            draw("salverticale.emf", yBase + kInternalDrop * width, width);
        else
            y = draw("salverticale.emf", y, width);
    }
    for (const auto& [fitted, name] : {std::pair{opening.grille, "grigliah.emf"},
                                       {opening.joint, "Giuntoh.emf"},
                                       {opening.verticalGrille, "Grigliavh.emf"},
                                       {opening.flange, "Flangiavh.emf"}}) {
        if (fitted)
            y = draw(name, y, span);
    }
    return covered;
}
