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
constexpr double kInternalInset = 0.07;
constexpr double kSideTop = 0.16;
constexpr double kSideHeight = 0.56;
/// Of the casing's length.
constexpr double kFloorWidth = 0.65;
/// The span that centres the pictures of a roof opening on the casing.
constexpr double kRoofSpan = 1 / 0.85;

CEMF Picture(const char* name)
{
    CEMF picture;
    picture.Load(name);
    return picture;
}

/// Puts upright pictures side by side, starting at an edge. They are drawn for the left end, and mirrored rightwards.
class PictureRow {
public:
    PictureRow(QPainter& painter, double edge, bool rightwards, double top, double height)
        : m_painter(painter), m_edge(edge), m_rightwards(rightwards), m_top(top), m_height(height)
    {
    }

    void Add(const char* name) { Place(name, true); }

    /// A picture drawn for the side it stands on, never mirrored.
    void AddAsDrawn(const char* name) { Place(name, false); }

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
    const double edge = atRight ? casing.right() : casing.left();
    PictureRow outside(painter, edge, atRight, top, height);
    PictureRow inside(painter, edge + (atRight ? -deck : deck) * kInternalInset, !atRight, top, height);

    if (parts.damper)
        (parts.internal ? inside : outside).Add(parts.fullFace ? "salorizzontaleTot.emf" : "salorizzontale.emf");
    if (parts.flange)
        outside.Add(parts.fullFace ? "flangiatot.emf" : "flangiav.emf");
    if (parts.grille)
        outside.Add("grigliav.emf");
    if (parts.hood)
        outside.Add("grigliap.emf");
    if (parts.joint)
        outside.Add("giuntov.emf");
    // These two have a picture for each way they face.
    const bool facingRight = parts.endsRow && (atRight || parts.turnedBack);
    if (parts.nozzle)
        outside.AddAsDrawn(facingRight ? "boccaglio1v_HRH.emf" : "boccagliov_HRH.emf");
    if (parts.inletHood)
        outside.AddAsDrawn(facingRight ? "cuffia1v_HRH.emf" : "cuffiav_HRH.emf");
}

void DrawSimboliSerrandaInferiore(QPainter& painter, const QRectF& casing, bool onBaseFrame, const OpeningParts& parts)
{
    const double width = kFloorWidth * casing.width();
    const double left = casing.center().x() - width / 2;
    double below = casing.bottom();
    const auto draw = [&](const char* name, bool onFloor) {
        CEMF picture = Picture(name);
        const double height = width * picture.GetAspectRatio();
        picture.Draw(painter, QRectF(left, onFloor ? casing.bottom() - height : below, width, height));
        below += onFloor ? 0 : height;
    };
    if (parts.damper)
        draw("salverticale.emf", onBaseFrame || parts.internal);
    if (parts.joint)
        draw("Giuntoh.emf", !parts.damper);
    if (parts.grille)
        draw("Grigliahi.emf", !parts.damper);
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
