// The multizone in the sketch of the unit: its picture, and at its outlet end the zone dampers of its two decks with
// the grilles, hoods and joints fitted to them.

#include "sections/other/multizone/multizone.h"

#include "core/format.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/section_symbol.h"

#include <QPainter>

namespace {

// In parts of the cell's height: where each deck's damper stands, measured from the cell's top or bottom
constexpr double kHotTop = 0.72, kHotBottom = 0.13;
constexpr double kColdTop = 0.77, kColdBottom = 0.18;
constexpr double kColdOpeningTop = 0.45, kColdOpeningBottom = 0.15;
/// Between the face and the parts of a damper without blades or inside the casing.
constexpr double kOffFace = 8;

/// The pictures of a damper's parts, in the order they line up outwards from it.
struct Part {
    int accessory;
    int value;
    const char* picture;
    const char* pictureAfter; ///< when the row goes the other way
};
constexpr Part kParts[] = {
    {acc::RecoveryDamperGrille, val::RecoveryDamperGrille, "grigliav.emf", "grigliav.emf"},
    {acc::RecoveryDamperHood, val::RecoveryDamperHood, "grigliap.emf", "Grigliapv.emf"},
    {acc::RecoveryDamperJoint, val::RecoveryDamperJoint, "giuntov.emf", "giuntov.emf"},
};

CEMF Picture(const char* name)
{
    CEMF picture;
    picture.Load(name);
    return picture;
}

/// The width of a picture drawn `height` high in its own proportions, whole pixels.
int ScaledWidth(const CEMF& picture, int height)
{
    return static_cast<int>(SafeDivide(height, picture.GetAspectRatio()));
}

/// A row of pictures that grows from an edge, one deck's damper band high.
class PartRow {
public:
    PartRow(QPainter& painter, int top, int bottom, int edge, bool forwards)
        : m_painter(painter), m_top(top), m_bottom(bottom), m_edge(edge), m_forwards(forwards)
    {
    }

    void Add(const char* name)
    {
        const CEMF picture = Picture(name);
        const int width = ScaledWidth(picture, m_bottom - m_top);
        const int from = m_forwards ? m_edge : m_edge - width;
        picture.Draw(m_painter, QRectF(from, m_top, width, m_bottom - m_top));
        m_edge = m_forwards ? m_edge + width : from;
    }

private:
    QPainter& m_painter;
    int m_top, m_bottom;
    int m_edge;
    bool m_forwards;
};

bool HasNoBlades(const CSerrandeSect& damper)
{
    return damper.GetValAccessorio(acc::RecoveryDamperKind) == val::NoRecoveryDamper;
}

/// The damper's own picture with its face at `left`; where it ends on either side.
std::pair<int, int> DrawDamperPicture(QPainter& painter, const CSerrandeSect& damper, int left, int top, int bottom)
{
    if (HasNoBlades(damper))
        return {left - kOffFace, left - kOffFace};
    const CEMF picture = Picture("serrRecSX.emf");
    const int width = ScaledWidth(picture, bottom - top);
    picture.Draw(painter, QRectF(left, top, width, bottom - top));
    return {left, left + width};
}

void DrawParts(PartRow& row, const CSerrandeSect& damper, bool after)
{
    for (const Part& part : kParts)
        if (damper.GetValAccessorio(part.accessory) == part.value)
            row.Add(after ? part.pictureAfter : part.picture);
}

} // namespace

double CMultizonaSect::DrawSymbol(const SymbolCell& cell)
{
    Symbol().picture.Load(Format("%s%s.emf", IsLast() ? "Multizona" : "MultizonaNoSerr",
                                 m_battRaffreddamento.Separatore != 0 ? "Sep" : ""));
    // A cell that is one deck high has to hold both.
    Symbol().extraAbove = m_initialised ? 100 * (SafeDivide(GetHeight(), Offer().GetAltEsterna(GetPosition())) - 1) : 0;
    const double width = CBaseSect::DrawSymbol(cell);
    if (!cell.painter)
        return width;

    // The dampers stand at the outlet end: the right one, or the left one of a symbol drawn the other way round.
    QPainter& painter = *cell.painter;
    const QRectF box = Symbol().box;
    painter.save();
    if (Symbol().flipped) {
        painter.translate(box.left() + box.right(), 0);
        painter.scale(-1, 1);
    }
    const double end = box.right();
    CSerrandeSect& hot = HotDamper();
    CSerrandeSect& cold = ColdDamper();
    const auto inside = [](const CSerrandeSect& damper) {
        return damper.GetValAccessorio(acc::RecoveryDamperKind) == val::InternalRecoveryDamper;
    };
    DrawSerranda1(painter, end, cell.top, cell.bottom, hot, inside(hot));
    DrawSerranda3(painter, end, cell.top, end, cell.bottom, cold, inside(cold), false);
    painter.restore();
    return width;
}

void CMultizonaSect::DrawSerranda1(QPainter& painter, double left, double top, double bottom, CSerrandeSect& damper,
                                   bool inside)
{
    const int a = static_cast<int>(left), h = static_cast<int>(bottom - top);
    const int y1 = static_cast<int>(top - kHotTop * h), y2 = static_cast<int>(top - kHotBottom * h);
    const int from = DrawDamperPicture(painter, damper, a, y1, y2).first;
    PartRow before(painter, y1, y2, inside ? a - kOffFace : from, false);
    DrawParts(before, damper, false);
}

void CMultizonaSect::DrawSerranda3(QPainter& painter, double left, double top, double right, double bottom,
                                   CSerrandeSect& damper, bool inside, bool keepBefore)
{
    const int a = static_cast<int>(left), c = static_cast<int>(right), h = static_cast<int>(bottom - top);
    const bool opening = HasNoBlades(damper);
    const int y1 = static_cast<int>(bottom - (opening ? kColdOpeningTop : kColdTop) * h);
    const int y2 = static_cast<int>(bottom - (opening ? kColdOpeningBottom : kColdBottom) * h);
    const auto [from, to] = DrawDamperPicture(painter, damper, a, y1, y2);
    // On a section of one pack the cold deck's parts follow the damper outwards.
    const bool after = !keepBefore && GetValAccessorio(acc::PlatePacks) == val::OnePack;
    PartRow row = after ? PartRow(painter, y1, y2, inside ? c + kOffFace : to, true)
                        : PartRow(painter, y1, y2, inside ? a - kOffFace : from, false);
    DrawParts(row, damper, after);
}
