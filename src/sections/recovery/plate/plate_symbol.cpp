// A plate exchanger in the sketch of the unit, with its outer dampers and what is fitted to them.

#include "sections/recovery/plate/plate_section.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/section_symbol.h"
#include "model/sections/symbol_parts.h"

#include <QPainter>

namespace {

constexpr int kFlangeAccessory = 378;
constexpr int kNoFlange = 3121;

// In parts of the symbol's height or width
constexpr double kEndDamperHeight = 0.3;
constexpr double kUpperBand = 0.05;
constexpr double kLowerBand = 0.55;
constexpr double kSeriesBand = 0.58;
constexpr double kSideDamperWidth = 0.25;
constexpr double kSideDamperMargin = 0.05;

CEMF Picture(const char* name)
{
    CEMF picture;
    picture.Load(name);
    return picture;
}

/// Lines pictures up outwards from an end of the symbol.
void DrawEndDamper(QPainter& painter, const QRectF& box, const CSerrandeSect& damper, double band, bool atRight)
{
    double x = atRight ? box.right() : box.left();
    const auto draw = [&](const char* name, bool inside = false) {
        const CEMF picture = Picture(name);
        const double height = kEndDamperHeight * box.height();
        const double width = SafeDivide(height, picture.GetAspectRatio());
        picture.Draw(painter,
                     QRectF(atRight != inside ? x : x - width, box.top() + band * box.height(), width, height));
        if (!inside)
            x += atRight ? width : -width;
    };

    if (damper.Exists())
        draw(atRight ? "serrRecDX.emf" : "serrRecSX.emf", damper.KindValue() == val::InternalRecoveryDamper);
    if (damper.Has(acc::RecoveryDamperGrille, val::RecoveryDamperGrille))
        draw("grigliav.emf");
    if (damper.Has(acc::RecoveryDamperHood, val::RecoveryDamperHood))
        draw(atRight ? "Grigliapv.emf" : "grigliap.emf");
    if (damper.Has(acc::RecoveryDamperJoint, val::RecoveryDamperJoint))
        draw("giuntov.emf");
    // No duct is flanged to a hood.
    if (!damper.Has(kFlangeAccessory, kNoFlange) && !damper.Has(acc::RecoveryDamperHood, val::RecoveryDamperHood))
        draw(atRight ? "flangiavDX.emf" : "flangiav.emf");
}

void DrawSymbolSerrandaLatoEst(QPainter& painter, CRecupStaticoSect& section)
{
    DrawEndDamper(painter, section.Symbol().box, section.FirstDamper(), kUpperBand, false);
}

/// The third damper stands at the lower end ahead of the packs, unless one pack lies across a single row. Through packs
/// in series each air keeps its row: the exhaust leaves above at the start, so the outdoor air, meeting it head-on,
/// comes in below at the start.
bool IsThirdDamperBelow(CRecupStaticoSect& section)
{
    return section.IsMountedVertically() || section.m_fianco || section.HasPacksInSeries();
}

void DrawSymbolSerrandaLatoEsp(QPainter& painter, CRecupStaticoSect& section)
{
    const QRectF& box = section.Symbol().box;
    if (section.IsMountedVertically() || section.m_fianco)
        DrawEndDamper(painter, box, section.ThirdDamper(), kLowerBand, false);
    else if (section.HasPacksInSeries())
        DrawEndDamper(painter, box, section.ThirdDamper(), kSeriesBand, false);
    else
        DrawEndDamper(painter, box, section.ThirdDamper(), kUpperBand, true);
}

/// An end damper is drawn where no section of its row stands against the exchanger: there it is the air's way in
/// or out, with or without blades; where a neighbour stands, the air passes that one and nothing is drawn over it.
bool IsEndFree(CRecupStaticoSect& section, const CSerrandeSect& damper)
{
    const COffer& offer = section.Offer();
    const UnitLayout& layout = offer.layout;
    // An upright pack starts both rows.
    if (offer.unit.Verticale)
        return true;
    if (&damper == &section.FirstDamper())
        return layout.topBefore.IsEmpty();
    return (IsThirdDamperBelow(section) ? layout.lowerBefore : layout.topAfter).IsEmpty();
}

void DrawSymbolSerrandaSup(QPainter& painter, const QRectF& box, const CSerrandeSect& damper, bool third)
{
    const double from = third ? box.center().x() : box.left();
    DrawSimboliSerrandaVerticale(&painter, damper, from, from + box.width() / 2, box.top(),
                                 {.internal = damper.KindValue() == val::InternalRecoveryDamper,
                                  .joint = damper.Has(acc::RecoveryDamperJoint, val::RecoveryDamperJoint)});
}

/// A damper in the side wall is shown on that wall, in the row whose air it passes.
void DrawSymbolSerrandaLato2(QPainter& painter, CRecupStaticoSect& section, const CSerrandeSect& damper, bool third)
{
    const QRectF& box = section.Symbol().box;
    const CEMF picture = Picture(damper.Exists() ? "serrlato2.emf" : "sallaterale2.emf");
    const double width = kSideDamperWidth * box.height();
    const double height = width * picture.GetAspectRatio();
    const double margin = kSideDamperMargin * box.height();
    const bool lower = third && section.IsMountedVertically();
    picture.Draw(painter, QRectF(third && !lower ? box.right() - margin - width : box.left() + margin,
                                 lower ? box.bottom() - 2 * margin - height : box.top() + margin, width, height));
}

/// The end walls of the upper half, where no row stands against it.
void DrawUpperEnds(QPainter& painter, const CRecupStaticoSect& section)
{
    const COffer& offer = section.Offer();
    const QRectF& box = section.Symbol().box;
    for (const bool atRight : {false, true}) {
        if (offer.unit.Verticale || !(atRight ? offer.layout.topAfter : offer.layout.topBefore).IsEmpty())
            continue;
        const CEMF post = Picture(atRight ? "chiude.emf" : "apre.emf");
        const double width = SafeDivide(box.height() / 2, post.GetAspectRatio());
        post.Draw(painter, QRectF(atRight ? box.right() - width : box.left(), box.top(), width, box.height() / 2));
    }
}

void DrawDampers(QPainter& painter, CRecupStaticoSect& section)
{
    for (const CSerrandeSect* damper : section.m_serrande.Outer()) {
        const bool third = damper == &section.ThirdDamper();
        if (damper->PositionValue() == val::RecoveryDamperOnTop) {
            if (section.HasOpeningFor(*damper))
                DrawSymbolSerrandaSup(painter, section.Symbol().box, *damper, third);
        } else if (damper->PositionValue() == val::RecoveryDamperOnSide) {
            if (section.HasOpeningFor(*damper))
                DrawSymbolSerrandaLato2(painter, section, *damper, third);
        } else if (IsEndFree(section, *damper) && third) {
            DrawSymbolSerrandaLatoEsp(painter, section);
        } else if (IsEndFree(section, *damper)) {
            DrawSymbolSerrandaLatoEst(painter, section);
        }
    }
}

/// A unit that is meant to travel in one piece but is too large is cut behind the exchanger.
bool EndsBlock(const CRecupStaticoSect& section)
{
    const COffer& offer = section.Offer();
    const double longest = GetConfigValue("MAXLENMODULO2");
    const double bothRows = 2 * offer.GetBaseEsterna(kWholeUnit);
    const bool tooLarge = offer.layout.length > longest || offer.unit.AltezzaMacchina > offer.build.ALTMONOBLOCCO;
    return section.Next() && ((offer.layout.onTop && offer.IsMonoblock() && tooLarge) ||
                              (section.m_fianco && bothRows > offer.build.ALTMONOBLOCCO2 && bothRows < longest));
}

} // namespace

QString CRecupStaticoSect::SymbolPicture()
{
    const COffer& offer = Offer();
    const bool recirculates = RecirculationDamper().Exists();
    const bool bypass = GetValAccessorio(acc::PlateBypass) == val::WithBypass;
    QString name = QStringLiteral("RecStatico");
    if (HasPacksInSeries()) {
        name += bypass ? "VertSerie" : "Serie";
    } else {
        if (IsMountedVertically() || offer.unit.FIANCO || (recirculates && offer.layout.onTop))
            name += "Vert";
        if (bypass)
            name += "ByPass";
    }
    return name + (recirculates ? "Ric" : "") + (HasInnerFilter() ? "" : "noF") + ".emf";
}

double CRecupStaticoSect::DrawSymbol(const SymbolCell& cell)
{
    SectionSymbol& symbol = Symbol();
    symbol.picture.Load(SymbolPicture());
    symbol.extraAbove = 100;
    symbol.doorMark = GetValAccessorio(acc::PlatePorthole) == val::PlatePorthole;
    double width = CBaseSect::DrawSymbol(cell);

    if (EndsBlock(*this)) {
        const CEMF joint = Picture(Offer().IsMonoblock() ? "giunzioneMono.emf" : "chiudeMono.emf");
        const double jointWidth = SafeDivide(symbol.box.height(), joint.GetAspectRatio());
        if (cell.painter)
            joint.Draw(*cell.painter, QRectF(symbol.box.topRight(), QSizeF(jointWidth, symbol.box.height())));
        width += jointWidth;
    }
    if (cell.painter) {
        DrawUpperEnds(*cell.painter, *this);
        DrawDampers(*cell.painter, *this);
    }
    return width;
}
