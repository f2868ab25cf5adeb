/*
 * Turns one sheet-metal part into lines, circles and rectangles. DrawFlatPattern checks the part,
 * lets the Outline pen walk round the sheet, then adds the rows of holes and, when a panel is
 * given, that panel's cut-outs. All of them share one frame: (0, 0) is where the pen starts, and y
 * grows negative down the sheet. Outline and rows must also use the same bend deduction, or the
 * holes would drift from the shortened flanges. DrawSheetHoles works out that deduction itself, so
 * it can be called alone on another drawing.
 */
#include "production/drawing/sheet_flat_pattern.h"

#include "core/numbers.h"
#include "formats/cad/drawing.h"
#include "model/casing/panel.h"
#include "model/casing/sheet_holes.h"
#include "model/casing/sheet_metal.h"
#include "model/casing/sheet_part.h"
#include "model/offer/offer.h"
#include "production/drawing/production_drawing.h"

#include <cmath>

namespace drawing {
namespace {

/// A row direction that also mirrors its holes back along x from the start.
constexpr int kMirroredRow = 10;
constexpr int kRound = 1;
constexpr int kRectangular = 2;

/// Draws the outline with a pen that starts at (0, 0), the top left corner of the part's face; the sheet lies below.
class Outline {
public:
    Outline(ProductionDrawing& drawing, COffer& offer, const CQuotaLamiera& part, double bend)
        : m_drawing(drawing), m_offer(offer), m_part(part), p(bend)
    {
    }

    // Walks clockwise: right over flanges 2 and 3, round the top, down the right side, round the
    // bottom and back up the left edge. Every flange drawn outwards is retraced later under the
    // same condition and with the same length; change one of the pair and the outline no longer
    // closes.
    void Draw()
    {
        // With a deduction of 3, sizes 20 and 30 draw 17 and 27, so the top edge starts at x = 44.
        // Flange 2 gives way when slot 10 or 12 has a profile.
        if (D(2) > 0 && !Has(10) && !Has(12))
            Line(D(2) - p, 0);
        if (D(3) > 0)
            Line(D(3) - p, 0);
        // The profile comes before the flange's own size, because it moves the pen to the point
        // where that straight piece begins.
        Profile(15);
        if (D(15) > 0)
            Line(0, D(15));
        Profile(10);
        if (D(10) > 0)
            Line(D(10), 0);
        const bool sideC = D(6) > 0 && !Has(15) && !Has(17);
        if (sideC)
            Line(0, D(6) - p);
        if (D(7) > 0)
            Line(0, D(7) - p);
        // Corner pieces 10 and 11 already cover part of this edge: a D(0) of 1000 with corners of
        // 50 each leaves 900. The bottom and the two sides subtract their corners likewise.
        if (D(0) > 0)
            Line(D(0) - D(10) - D(11), 0);
        if (sideC)
            Line(0, -(D(6) - p));
        if (D(7) > 0)
            Line(0, -(D(7) - p));
        Profile(11);
        if (D(11) > 0)
            Line(D(11), 0);
        Profile(17);
        if (D(17) > 0)
            Line(0, -D(17));
        const bool sideB = D(4) > 0 && !Has(11) && !Has(13);
        if (sideB)
            Line(D(4) - p, 0);
        if (D(5) > 0)
            Line(D(5) - p, 0);
        if (D(1) > 0)
            Line(0, -(D(1) - D(17) - D(18)));
        if (D(5) > 0)
            Line(-(D(5) - p), 0);
        if (sideB)
            Line(-(D(4) - p), 0);
        Profile(18);
        if (D(18) > 0)
            Line(0, -D(18));
        Profile(13);
        if (D(13) > 0)
            Line(-D(13), 0);
        const bool sideD = D(8) > 0 && !Has(16) && !Has(18);
        // Dimension 19 lengthens flange 9 beyond another bend: sizes 25 and 15 with a deduction of
        // 3 give 22 + 12 = 34. It has no effect when D(9) is 0.
        const double third = D(19) > 0 ? D(19) - p : 0;
        if (sideD)
            Line(0, -(D(8) - p));
        if (D(9) > 0)
            Line(0, -(D(9) - p + third));
        if (D(0) > 0)
            Line(-(D(0) - D(12) - D(13)), 0);
        if (D(9) > 0)
            Line(0, D(9) - p + third);
        if (sideD)
            Line(0, D(8) - p);
        Profile(12);
        if (D(12) > 0)
            Line(-D(12), 0);
        Profile(16);
        if (D(16) > 0)
            Line(0, D(16));
        if (D(3) > 0)
            Line(-(D(3) - p), 0);
        if (D(2) > 0 && !Has(10) && !Has(12))
            Line(-(D(2) - p), 0);
        if (D(1) > 0)
            Line(0, D(1) - D(16) - D(15));
    }

private:
    double D(int index) const { return m_part.Dimension(index); }
    // Only asks whether the slot's formula carries a profile; test mode draws nothing, and the
    // copies keep the pen out of the call.
    bool Has(int slot)
    {
        double x = m_x, y = m_y;
        return m_drawing.DrawProfileOutline(m_offer, m_part, slot, x, y, true);
    }
    // Hands over the pen by reference, so it ends where the profile ends; a slot without one
    // leaves it in place.
    void Profile(int slot) { m_drawing.DrawProfileOutline(m_offer, m_part, slot, m_x, m_y, false); }
    void Line(double dx, double dy)
    {
        m_drawing.Current()->AddLine(m_x, m_y, m_x + dx, m_y + dy);
        m_x += dx;
        m_y += dy;
    }

    ProductionDrawing& m_drawing;
    COffer& m_offer;
    const CQuotaLamiera& m_part;
    const double p;
    double m_x = 0;
    double m_y = 0;
};

// Both shapes are centred on (cx, cy). A round hole's sizes are diameters, and a positive altezza
// adds a second, concentric circle; a rectangle takes them as width and height. Any other forma
// draws nothing.
void DrawHole(cad::Drawing& target, const lavlamiera& hole, double cx, double cy)
{
    if (hole.forma == kRound) {
        target.AddCircle(cx, cy, hole.dimensione / 2);
        if (hole.altezza > 0)
            target.AddCircle(cx, cy, hole.altezza / 2);
    } else if (hole.forma == kRectangular) {
        target.AddRectangle(cx + hole.dimensione / 2, cy + hole.altezza / 2, cx - hole.dimensione / 2,
                            cy - hole.altezza / 2);
    }
}

/// One row of holes: its count and pitch from its start and end points, as the catalogue row asks.
void DrawRow(cad::Drawing& target, const lavlamiera& hole, const CQuotaLamiera& part, double bend)
{
    const QPointF start = casing::GetPuntoSviluppo({hole.x, hole.y}, hole.rifX, hole.rifY, bend, part);
    // The catalogue's count holds only for a pitch of 0; both branches below replace it.
    int count = std::max(hole.ripetizioni, 1);
    double pitch = hole.passo;
    int direction = hole.angolo;
    if (pitch != 0) {
        const QPointF end = casing::GetPuntoSviluppo({hole.xFine, hole.yFine}, hole.xFine <= 0 ? 1 : 0,
                                                     hole.yFine <= 0 ? 1 : 0, bend, part);
        const double span = direction == 0 ? end.x() - start.x() : end.y() - start.y();
        // The sign chooses the rule: a negative pitch is an upper limit to be evened out, a
        // positive one is kept exactly. For a span of 1000 and a pitch of -300 the quotient
        // truncates to -3, so n is 4.
        if (pitch < 0) {
            // At most |pitch| apart, evenly from the start to the end.
            const int n = std::max(1, 1 - static_cast<int>(std::trunc(span / pitch)));
            count = WholePart(RoundDecimals(n + 0.5, 0));
            // Both ends carry a hole, so 5 holes over 1000 stand 1000 / 4 = 250 apart. A single
            // hole gets pitch 0 instead of a division by zero.
            const double reach = direction == 0 ? span : std::abs(end.y() - start.y());
            pitch = count > 1 ? reach / (count - 1) : 0;
        } else {
            // A span of 1000 at 300 gives 4 holes, the last at 900. The tiny addend keeps an exact
            // fit from losing its last hole when the quotient falls just under a whole number.
            count = static_cast<int>(std::trunc(span / pitch + 0.000000001)) + 1;
            // Counts the holes of one side over half the part's length: 2000 at 300 gives 3.
            // Resetting direction makes the row run along x, so the mirroring below has to test
            // hole.angolo.
            if (direction == kMirroredRow) {
                direction = 0;
                count = static_cast<int>(std::trunc(part.Dimension(part_dim::Length) * 0.5 / pitch));
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        const bool alongX = direction == 0;
        const double cx = alongX ? start.x() + i * pitch : start.x();
        const double cy = alongX ? start.y() : start.y() + i * pitch;
        DrawHole(target, hole, cx, cy);
        if (hole.angolo == kMirroredRow)
            DrawHole(target, hole, start.x() - i * pitch, start.y());
    }
}

/// The panel's own cut-outs through one of its skins.
void DrawPanelCutOuts(cad::Drawing& target, COffer& offer, const CQuotaLamiera& part, const PannelliDim& panel,
                      double bend)
{
    const auto D = [&](int index) { return part.Dimension(index); };
    const double a = panel.x, b = panel.y, c = panel.lucex, d = panel.lucey;
    const double width = part.llam, height = part.hlam;
    for (const lavPann& work : panel.lavorazioni) {
        if (work.tipo == kRound) {
            // One deduction for each flange present at the left moves the origin to the face's
            // edge, as the outline does. Half the difference between x and lucex then shifts the
            // hole by the border on one side.
            const double s = (D(2) > 0 ? bend : 0) + (D(3) > 0 ? bend : 0);
            const double cx = D(2) + work.x + D(3) - s - (a - c) / 2;
            // Turns a height above the panel's lower edge into a negative y: work.y 100, b 600 and
            // d 540 give 100 - 600 + 30 = -470.
            const double cy = work.y - b + (b - d) / 2;
            target.AddCircle(cx, cy, work.sy / 2);
        } else if (work.tipo == kRectangular) {
            const double r = offer.GetFormulaVariable("RITIROTOTPANN") / 2;
            const double shift = (D(6) > 0 ? D(6) - r : 0) + (D(7) > 0 ? D(7) - r : 0);
            // A panel taller than wide lies turned on its sheet: work.y then runs along x and
            // work.x downwards, so sx and sy, and the sheet's width and height, change places too.
            if (a >= b) {
                const double x1 = (width - a) / 2 + work.x;
                const double y1 = work.y - height + (height - b) / 2 + shift;
                target.AddRectangle(x1, y1, x1 + work.sx, y1 + work.sy);
            } else {
                const double x1 = (height - a) / 2 + work.y;
                const double y1 = shift - (work.x + (width - b) / 2);
                target.AddRectangle(x1, y1, x1 + work.sy, y1 - work.sx);
            }
        }
    }
}

} // namespace

// The material is itself a formula, evaluated with the section's values, and its number is
// resolved before the deduction is looked up by thickness.
double BendDeduction(COffer& offer, const CQuotaLamiera& part, CBaseSect* section)
{
    const int material = WholePart(offer.EvaluateFormula(part.formulaMateriale, section));
    return casing::GetPGLamiera(offer, part.spessore, casing::ResolveMaterial(offer, material));
}

void DrawSheetHoles(COffer& offer, CBaseSect* section, const CQuotaLamiera& part, bool pressureSkin,
                    cad::Drawing& target)
{
    const double bend = BendDeduction(offer, part, section);
    // The calculation puts its rows into this copy, leaving the caller's part unchanged; DrawRow
    // still measures from the original part.
    CQuotaLamiera holes = part;
    casing::CalcolaForiLamiera(offer, section, holes,
                               pressureSkin ? casing::SkinHoles::Pressure : casing::SkinHoles::Standard);
    for (const lavlamiera& hole : holes.lavorazioni)
        DrawRow(target, hole, part, bend);
}

bool DrawFlatPattern(ProductionDrawing& drawing, COffer& offer, const CQuotaLamiera& part,
                     const FlatPatternRequest& request)
{
    // A bought component of the list (a coil's finned pack, a ring nut) has no thickness: it is not cut from a sheet.
    if (!drawing.Current() || part.quote.empty() || part.spessore == 0)
        return false;
    const double bend = BendDeduction(offer, part, request.section);
    Outline(drawing, offer, part, bend).Draw();

    DrawSheetHoles(offer, request.section, part, request.pressureSkin, *drawing.Current());
    if (request.panel)
        DrawPanelCutOuts(*drawing.Current(), offer, part, *request.panel, bend);
    return true;
}

} // namespace drawing
