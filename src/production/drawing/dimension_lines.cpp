/*
 * Adds dimensions and leaders to the current drawing, each as a list of flagged vertices followed
 * by named properties. The two dimension functions share one builder, which applies the common
 * text style before they set their own value; a leader applies that style itself and then
 * overrides part of it. Section numbering walks the offer's modules in order, keeps running
 * positions for an upper and a lower line of numbers, and places a leader for each section it
 * numbers.
 */
#include "production/drawing/dimension_lines.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "production/drawing/production_drawing.h"
#include "production/drawing/structure_geometry.h"

namespace drawing {

namespace {

const QString kDimensionStyle = QStringLiteral("TCW25DimLin");
const QString kLeaderStyle = QStringLiteral("TCW25DimLead");
const QString kDimensionLayer = QStringLiteral("quote");
const QString kSectionNumberLayer = QStringLiteral("SEZIONI");
const QString kPanelDimensionLayer = QStringLiteral("QUOTEPANNELLI");

/// Six on/off flags written as digits, the first flag first.
constexpr unsigned Flags(const char (&digits)[7])
{
    unsigned flags = 0;
    // Digit i sets bit i, so the leftmost digit is the lowest bit: "010110" sets bits 1, 3 and 4,
    // which is 26.
    for (int i = 0; i < 6; ++i)
        flags |= digits[i] == '1' ? 1u << i : 0u;
    return flags;
}

struct Point {
    double x, y, z;
    unsigned flags;
};

cad::Graphic* NewDimension(ProductionDrawing& cad, cad::DimensionKind kind, const QString& layer, const QString& prefix,
                           std::initializer_list<Point> points)
{
    cad::Graphic* dimension = cad.Current() ? cad.Current()->AddDimension(kDimensionStyle, kind) : nullptr;
    if (!dimension)
        return nullptr;
    cad.ApplyDimensionTextStyle(*dimension);
    if (!prefix.isEmpty())
        dimension->SetProperty("$DIMPREFIX", prefix);
    dimension->layer = layer.isEmpty() ? kDimensionLayer : layer;
    for (const Point& point : points)
        dimension->AddVertex(point.x, point.y, point.z, point.flags);
    return dimension;
}

} // namespace

bool PanelDimensionsShown(const ProductionDrawing& cad)
{
    const cad::Layer* layer = cad.Current() ? cad.Current()->FindLayer(kPanelDimensionLayer) : nullptr;
    return layer && layer->visible;
}

cad::Graphic* AddVerticalDimension(ProductionDrawing& cad, double x1, double y1, double x2, double y2, int side,
                                   double value, const QString& layer, const QString& prefix)
{
    if (y1 == y2)
        return nullptr;
    const double o = cad.rowOffset;
    const double ya = y1 + o, yb = y2 + o, ym = (ya + yb) / 2;
    // The measured points stand at x + 2, so with x2 = 100 the second is at 102 and the dimension
    // line at 104 for side 2, at 100 otherwise.
    const double t = side == 2 ? x2 + 4 : x2;
    cad::Graphic* dimension = NewDimension(cad, cad::DimensionKind::Vertical, layer, prefix,
                                           {{x1 + 2, ym, 0, Flags("000000")},
                                            {x1 + 2, ya, 0, Flags("010110")},
                                            {x2 + 2, yb, 0, Flags("010110")},
                                            {t, yb, 0, Flags("010100")},
                                            {t, ym, 0, Flags("010100")},
                                            {t, ym, 0, Flags("000000")}});
    if (dimension && value > 0) {
        dimension->SetProperty("$DIMVALUE", value);
        dimension->SetProperty("Info", FormatNumber(RoundDecimals(value, 0), 0));
    }
    return dimension;
}

cad::Graphic* AddAlignedDimension(ProductionDrawing& cad, double x1, double y1, double x2, double y2, double value,
                                  const QString& layer, const QString& prefix)
{
    const double o = cad.rowOffset;
    const double ya = y1 + o, yb = y2 + o, xm = x1 + (x2 - x1) / 2, ym = ya + (yb - ya) / 2;
    cad::Graphic* dimension = NewDimension(cad, cad::DimensionKind::Aligned, layer, prefix,
                                           {{xm, ym, 0, Flags("000000")},
                                            {x1, ya, 0, Flags("010110")},
                                            {x2, yb, 0, Flags("010110")},
                                            {x1, ya + 110, 1.0, Flags("010100")},
                                            {xm, ym, 0, Flags("010101")},
                                            {xm, ym, 0, Flags("000000")}});
    if (dimension && value > 0) {
        dimension->SetProperty("$DIMVALUE", RoundDecimals(value, 0));
        dimension->SetProperty("Info", FormatNumber(RoundDecimals(value, 0), 0));
    }
    return dimension;
}

cad::Graphic* AddLeader(ProductionDrawing& cad, double x1, double y1, double x2, double y2, const QString& text,
                        double arrowSize, int arrowMode, const QString& layer)
{
    cad::Graphic* leader = cad.Current() ? cad.Current()->AddLeader(kLeaderStyle) : nullptr;
    if (!leader)
        return nullptr;
    cad.ApplyDimensionTextStyle(*leader);
    const QString target = layer.isEmpty() ? kDimensionLayer : layer;
    // A missing layer only brings a warning: the leader is still completed and returned, on the
    // layer it was created with.
    if (!cad.Current()->FindLayer(target))
        ShowWarning(Format("Problema con layer %s", layer));
    else
        leader->layer = target;
    ProductionDrawing::SetGraphicPenColor(leader, int(cad::kByLayer));
    const double o = cad.rowOffset;
    // Both ends are raised by 110 besides the row offset, so a y passed in as 2130 lands at 2240
    // when the offset is 0.
    const double ya = y1 + o + 110, yb = y2 + o + 110;
    leader->AddVertex(x2, yb, 0, Flags("000000"));
    leader->AddVertex(x2, yb, 0, Flags("010110"));
    leader->AddVertex(x1, ya, 0, Flags("010110"));
    leader->AddVertex(x1, yb, 0, Flags("010100"));
    leader->AddVertex(x2, yb, 0, Flags("010101"));
    leader->AddVertex(x2, yb, 0, Flags("000000"));
    // These must follow ApplyDimensionTextStyle, which sets some of the same names: its $DIMASZ of
    // 10 gives way to the caller's arrow size here.
    leader->SetProperty("$DIMASZ", arrowSize);
    leader->SetProperty("$DIMTBST", short(arrowMode == 2 ? 0 : 1));
    leader->SetProperty("$DIMFIT", short(3));
    leader->SetProperty("$DIMSHO", short(1));
    leader->SetProperty("$DIMUNIT", short(0));
    if (arrowMode == 1) {
        leader->SetProperty("$DIMBLK1", 11.0);
        leader->SetProperty("$DIMBLK2", 11.0);
        leader->SetProperty("$DIMALTZ", 8.0);
        leader->SetProperty("$DIMTIH", short(1));
        leader->SetProperty("$DIMTIX", short(0));
        leader->SetProperty("$DIMTBSZ", short(0));
    }
    leader->SetProperty("$DIMCLRD", -3.0);
    leader->SetProperty("$DIMCLRE", -3.0);
    leader->SetProperty("$DIMVALUE", text);
    leader->SetProperty("Info", text);
    return leader;
}

void DrawSectionNumbers(ProductionDrawing& cad, COffer& offer, double x0, double lowerCursor)
{
    constexpr double kArrowSize = 30.0;
    constexpr int kClosedArrow = 1;
    constexpr double kWideMixingBox = 2400; // mm of external width
    const double P = offer.GetProf();
    const bool V = offer.unit.Verticale;
    const int R = offer.unit.PosRipresa;
    const double H = offer.unit.AltezzaMacchina;
    const bool S = offer.layout.plenumSplit;
    const int s = offer.layout.splitIndex;
    const bool panelLayer = PanelDimensionsShown(cad);
    CBaseSect* atReturn = R >= 0 ? offer.GetSection(R) : nullptr;
    // When set, the x worked out from the cursors is replaced for each number, but its height
    // above or below the elevation still comes from the rules in the loop.
    const bool followsCasing = FollowsCasingPlaces(offer);

    // A is the running position for the upper line of numbers and B for the lower one. They move
    // by whole modules, while acc and w place a section inside its module.
    double A = V ? x0 : P, B = A;
    int number = 1;
    int lastDrawn = -1;
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    for (int index = 0; index < std::ssize(modules); ++index) {
        const infoPannelliSezione& m = modules[index];
        const int G = m.tipoModulo;
        // The upper part of a section spanning both decks stands over its lower part, and is numbered there.
        const bool abovePart = IsUpperPart(offer, index);
        // A module takes its length plus a profile at both ends: 1000 long with P = 50 moves a
        // cursor by 1100.
        const double pitch = 2 * P + m.lunghezza;
        // Type 2 modules take up room without numbers; higher types are passed over below without
        // moving a cursor.
        if (G == 2) {
            A += pitch;
            B += pitch;
            continue;
        }
        if (G > 2)
            continue;
        double acc = 0;
        bool firstMark = false, lastOnTop = false;
        // Only a type 0 module clears the numbers. A section met again in a type 1 module keeps
        // the one it has and does not use up another.
        if (G == 0)
            for (CBaseSect* section : m.sezioni)
                if (section)
                    section->m_drawingNumber = -1;
        for (CBaseSect* section : m.sezioni) {
            if (!section)
                continue;
            const int position = section->GetPosition();
            const SectionType type = section->GetIdSezione();
            const bool onTop = section->IsOnTop();
            // A first section of the upper row sends A back: to x0, or by one pitch in a type 1
            // module. firstMark remembers it for the cursor move after the module.
            if (((m.superiore && V) || (onTop && !V)) && section->IsFirst()) {
                A = G == 1 ? A - pitch : x0;
                firstMark = section->IsFirst();
            } else if ((type == SectionType::PlateExchanger || type == SectionType::RotaryExchanger) && !V && G == 1) {
                A = A - pitch;
                firstMark = section->IsFirst();
            }
            // Past the split, numbering runs backwards: A restarts at lowerCursor less this
            // section's length, and sections after s + 1 are placed to the left of it. This
            // section itself is still numbered on the lower line.
            if (!V && S && s != kNoSection && position == s + 1) {
                firstMark = false;
                A = lowerCursor - section->GetLength();
            }
            lastOnTop = onTop;
            double w;
            if (type == SectionType::ThreeWayMixingBox && !V &&
                (section->GetLength() > offer.build.maxModuleLength ||
                 offer.GetBaseEsterna(position) >= kWideMixingBox)) {
                w = pitch;
            } else {
                w = section->GetMidLength();
                // A section with no middle length is skipped whole: it gets no number and adds
                // nothing to acc. A one-way mixing box is numbered even so.
                if (w == 0 && type != SectionType::OneWayMixingBox)
                    continue;
            }
            // Three cases use cursor B: without a split in a horizontal unit, sections not on top
            // that are in type 0 modules or are three-way mixing boxes; in a vertical unit,
            // sections from the return on in type 0 modules; with a split, sections up to s + 1.
            const bool atLowerLine = (!S && !V && !onTop && (G == 0 || type == SectionType::ThreeWayMixingBox)) ||
                                     (V && R <= position && G == 0) || (S && s != kNoSection && position <= s + 1);
            double x, y1 = -P - 30, y2 = -P - 260;
            if (atLowerLine) {
                // At the module with the return, a horizontal unit brings A level with B, except
                // for a three-way mixing box, while a vertical unit restarts both at 0.
                if (m.conRipresa) {
                    if (!V && type != SectionType::ThreeWayMixingBox)
                        A = B;
                    else if (V)
                        A = B = 0;
                }
                x = acc + B + w;
                // Sections placed by B are still labelled above the elevation when the unit has
                // neither split nor return, or from the split on. Without a split, H = 2000 and P
                // = 50 give y2 = 2130 and y1 = 1870, or the outer height if that is greater.
                const bool above = (!S && R == -1) || (S && position >= s);
                if (above) {
                    y2 = (!S || R == -1 || V) ? H + 130 : offer.GetAltEsterna(kWholeUnit) + 130;
                    if (panelLayer)
                        y2 += 100;
                    y1 = std::max(y2 - 160 - 2 * P, offer.GetAltEsterna(kWholeUnit));
                }
            } else {
                y2 = H + 130 + (panelLayer ? 100 : 0);
                y1 = H - 2 * P - 30;
                if (abovePart) {
                    x = VerticalModuleStart(offer, index) + acc + w;
                } else if (V) {
                    if (!m.conRipresa && firstMark)
                        A = x0;
                    // In a vertical unit the upper row is numbered leftwards from A, so acc and w
                    // are subtracted.
                    x = A - acc - w;
                } else {
                    x = S && s != kNoSection && position > s + 1 ? A - acc - w : acc + A + w;
                }
            }
            // Where the casing places the modules, each number points into its section in its module's frame.
            if (followsCasing)
                x = ModuleStartAlong(offer, index) + P + acc + w;
            if (section->m_drawingNumber == -1)
                section->m_drawingNumber = number++;
            AddLeader(cad, x, y1, x + 2, y2, Format("%d", position), kArrowSize, kClosedArrow, kSectionNumberLayer);
            lastDrawn = position;
            acc += section->GetLength();
        }
        if ((!m.superiore && V) || (!lastOnTop && !V)) {
            // B moves on past type 0 modules, and past others only when a horizontal unit has a
            // three-way mixing box as its return. A stops once the last number drawn lies beyond R
            // + 1.
            if (G == 0 || (atReturn && atReturn->GetIdSezione() == SectionType::ThreeWayMixingBox && !V))
                B += pitch;
            if (lastDrawn <= R + 1)
                A += pitch;
        } else if (firstMark) {
            if (V && m.superiore && G == 0)
                A -= pitch;
            else
                A += pitch;
        }
    }
}

} // namespace drawing
