#include "model/sections/damper_symbols.h"

#include "core/numbers.h"
#include "formats/pictures/emf.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper.h"
#include "model/sections/damper_accessories.h"
#include "model/sections/symbol_parts.h"

namespace {

// In parts of the casing's height
constexpr double kEndTop = 0.2;
constexpr double kEndHeight = 0.5;
constexpr double kFullFaceMargin = 0.1;
constexpr double kSideTop = 0.16;
constexpr double kSideHeight = 0.56;
/// A joint without a damper keeps to the middle of its row: a fifth of the row is cut from the top, then two fifths
/// of what is left from the bottom.
constexpr double kJointBandTop = 0.2;
constexpr double kJointBandBottom = 0.4;
/// How far an internal damper stands in from the edge of the box, in parts of the box's length: from the left edge of
/// a box that begins a row, from the right edge of one that ends it.
struct Inset {
    double fromLeft;
    double fromRight;
};
constexpr Inset kOneWayInset{0.2, 0.12};
constexpr Inset kInset{0.1, 0.06};
/// Of the casing's length: the floor opening's pictures start a tenth in and are this long.
constexpr double kFloorInset = 0.1;
constexpr double kFloorWidth = 0.65;
/// The span that centres the pictures of a roof opening on the casing.
constexpr double kRoofSpan = 1 / 0.85;

CEMF Picture(const char* name)
{
    CEMF picture;
    picture.Load(name);
    return picture;
}

/// Puts upright pictures side by side, starting at an edge.
class PictureRow {
public:
    PictureRow(QPainter& painter, double edge, bool rightwards, double top, double height)
        : m_painter(painter), m_edge(edge), m_rightwards(rightwards), m_top(top), m_height(height)
    {
    }

    /// A picture that is drawn as it is on either side.
    void Add(const char* name) { Place(name, false); }

    /// A picture drawn for the left end, and mirrored rightwards.
    void AddFacingOut(const char* name) { Place(name, true); }

    /// The pictures still to come keep to the middle band of the row.
    void ShrinkToMiddleBand()
    {
        m_top += kJointBandTop * m_height;
        m_height *= (1 - kJointBandTop) * (1 - kJointBandBottom);
    }

private:
    void Place(const char* name, bool mirroredRightwards)
    {
        CEMF picture = Picture(name);
        const double width = SafeDivide(m_height, picture.GetAspectRatio());
        const double outer = m_edge + (m_rightwards ? width : -width);
        if (m_rightwards && !mirroredRightwards)
            picture.Draw(m_painter, m_edge, m_top, outer, m_top + m_height);
        else
            picture.Draw(m_painter, outer, m_top, m_edge, m_top + m_height);
        m_edge = outer;
    }

    QPainter& m_painter;
    double m_edge;
    bool m_rightwards;
    double m_top;
    double m_height;
};

} // namespace

OpeningParts OpeningParts::Of(const CBaseSect& holder)
{
    const DamperAccessories& set = AccessoriesOfDamper(holder.GetSectType());
    return {.damper = !set.openingOnly.IsChosenIn(holder),
            .internal = set.internal.IsChosenIn(holder),
            .fullFace = holder.GetValAccessorio(set.position) == val::DamperOnWholeEnd,
            .flange = holder.HasAccessorio(set.noFlange.accessory) && !set.noFlange.IsChosenIn(holder),
            .grille = set.grille.IsChosenIn(holder) || set.mesh.IsChosenIn(holder),
            .hood = set.hood.IsChosenIn(holder),
            .joint = set.joint.IsChosenIn(holder)};
}

void DrawSimboliSerrandaFrontale(QPainter& painter, const QRectF& casing, bool atRight, const OpeningParts& parts)
{
    const double deck = casing.height();
    const double top = casing.top() + deck * (parts.fullFace ? kFullFaceMargin : kEndTop);
    const double height = deck * (parts.fullFace ? 1 - 2 * kFullFaceMargin : kEndHeight);
    PictureRow outside(painter, atRight ? casing.right() : casing.left(), atRight, top, height);
    // An internal damper and its flange stand inside the casing and leave the row outside where it was.
    const auto inside = [&] {
        const Inset inset = parts.oneWay ? kOneWayInset : kInset;
        if (parts.startsRow.value_or(!atRight))
            return PictureRow(painter, casing.left() + inset.fromLeft * casing.width(), true, top, height);
        if (parts.alone)
            return PictureRow(painter, casing.right(), true, top, height);
        return PictureRow(painter, casing.right() - inset.fromRight * casing.width(), false, top, height);
    };

    if (parts.damper && !parts.damperInPicture) {
        const char* damper = parts.fullFace ? "salorizzontaleTot.emf" : "salorizzontale.emf";
        parts.internal ? inside().Add(damper) : outside.Add(damper);
    }
    if (parts.flange) {
        const char* flange = parts.fullFace ? "flangiatot.emf" : "flangiav.emf";
        parts.internal ? inside().Add(flange) : outside.AddFacingOut(flange);
    }
    if (parts.grille)
        outside.Add("grigliav.emf");
    if (parts.hood)
        outside.AddFacingOut("grigliap.emf");
    if (parts.joint) {
        if (!parts.damper && !(parts.endsRow && parts.turnedBack))
            outside.ShrinkToMiddleBand();
        outside.Add("giuntov.emf");
    }
    // These two have a picture for each way they face.
    const bool facingRight = parts.endsRow && (atRight || parts.turnedBack);
    if (parts.nozzle)
        outside.Add(facingRight ? "boccaglio1v_HRH.emf" : "boccagliov_HRH.emf");
    if (parts.inletHood)
        outside.Add(facingRight ? "cuffia1v_HRH.emf" : "cuffiav_HRH.emf");
}

void DrawSimboliSerrandaInferiore(QPainter& painter, const QRectF& casing, bool onBaseFrame, const OpeningParts& parts)
{
    const double width = kFloorWidth * casing.width();
    const double left = casing.left() + kFloorInset * casing.width();
    double below = casing.bottom();
    const auto draw = [&](const char* name, bool onFloor, bool asLoaded = false) {
        CEMF picture = Picture(name);
        const double height = asLoaded ? picture.GetHeight() : width * picture.GetAspectRatio();
        picture.Draw(painter, QRectF(left, onFloor ? casing.bottom() - height : below, width, height));
        below += onFloor ? 0 : height;
    };
    if (parts.damper)
        draw("salverticale.emf", onBaseFrame || parts.internal);
    if (parts.joint)
        draw("Giuntoh.emf", !parts.damper);
    // On an opening without damper the grille keeps the height it was drawn with.
    if (parts.grille)
        draw("Grigliahi.emf", !parts.damper, !parts.damper);
}

void DrawSideOpening(QPainter& painter, const QRectF& casing, bool farSide, const OpeningParts& parts)
{
    CEMF picture = Picture(farSide ? "sallateraleOpp.emf" : parts.damper ? "serrlato2.emf" : "sallaterale.emf");
    const double height = kSideHeight * casing.height();
    const double width = SafeDivide(height, picture.GetAspectRatio());
    const QRectF place(casing.center().x() - width / 2, casing.top() + kSideTop * casing.height(), width, height);
    picture.Draw(painter, place);
    if (parts.grille && !farSide)
        Picture("serrlatoGriglia.emf").Draw(painter, place);
}

void DrawOpening(QPainter& painter, const CBaseSect& holder, int position, const QRectF& casing, bool endAtRight,
                 const OpeningParts& parts)
{
    switch (FaceOfDamperPosition(position)) {
    case DamperFace::End: DrawSimboliSerrandaFrontale(painter, casing, endAtRight, parts); break;
    case DamperFace::Side:
        DrawSideOpening(painter, casing,
                        IsOneOf(position, val::DamperOnOppositeSide, val::DamperOnFarSide, val::SecondDamperOnFarSide),
                        parts);
        break;
    case DamperFace::Top:
        if (IsOneOf(position, val::DamperOnBottom, val::SecondDamperOnBottom))
            DrawSimboliSerrandaInferiore(painter, casing, holder.Offer().HasBasamento(), parts);
        else
            DrawSimboliSerrandaVerticale(&painter, holder, casing.left(), casing.left() + kRoofSpan * casing.width(),
                                         casing.top(),
                                         {.damper = parts.damper,
                                          .internal = parts.internal,
                                          .grille = parts.grille,
                                          .joint = parts.joint,
                                          .verticalGrille = parts.hood,
                                          .flange = parts.flange});
        break;
    case DamperFace::None: break;
    }
}
