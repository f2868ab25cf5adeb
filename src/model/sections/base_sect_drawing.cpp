// A section in the sketch of the unit, and its drain trays in the production drawing.

#include "model/sections/base_sect.h"

#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_symbol.h"
#include "model/sections/symbol_parts.h"

#include <QPainter>

#include <cmath>

namespace {

// In parts of the height of a deck
constexpr double kLineWidth = 0.01;
constexpr double kPortholeRadius = 0.07;
constexpr double kPortholeDrop = 0.24;
constexpr double kNumberHeight = 0.105;
constexpr double kNumberRise = 0.145;

const QColor kGlass(0xd6, 0xec, 0xf8);

void DrawPorthole(QPainter& painter, const QRectF& box, double deck)
{
    // The cap keeps the porthole within half the box: a deck of 200 asks for a radius of 14, but a
    // box 40 wide allows 10. The outline uses the pen that DrawSymbol has set.
    const double radius = std::min(kPortholeRadius * deck, box.width() / 4);
    const QPointF centre(box.center().x(), box.top() + kPortholeDrop * deck);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(kGlass);
    painter.drawEllipse(centre, 0.7 * radius, 0.7 * radius);
}

void DrawNumber(QPainter& painter, const QRectF& box, double deck, int number)
{
    const QPointF centre(box.center().x(), box.bottom() - kNumberRise * deck);
    const double radius = 0.7 * kNumberHeight * deck;
    painter.setPen(QPen(kSymbolInk, kLineWidth * deck / 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    painter.fillPath(SymbolText(QString::number(number), centre, kNumberHeight * deck), kSymbolInk);
}

/// The frame posts stand inside the section's own width, so that what hangs on an end face lines up with the picture.
void DrawRowEnds(CBaseSect& section, const SymbolCell& cell)
{
    // This is the box that DrawSymbol has just stored, so the row ends can be drawn only after
    // that.
    const QRectF& box = section.Symbol().box;
    DrawOpenDoorSymbol(section, cell.painter, box, cell.foldedBack);
    DrawClosedDoorSymbol(section, cell.painter, box, cell.foldedBack);
}

} // namespace

// Works out the box, stores it with the flip and returns its width. Without a painter it stops
// there, so a measuring run gives the same width as the drawing.
double CBaseSect::DrawSymbol(const SymbolCell& cell)
{
    SectionSymbol& symbol = Symbol();
    // A hundredth of the cell's height, or 0 over both decks, where the extras and the offset then
    // have no effect.
    const double percent = cell.bothDecks ? 0 : cell.Height() / 100;
    // The offset moves both edges up and the extras stretch the box: with percent 2, both extras
    // 10 and offset 5, the top rises by 30 and the bottom drops by 10.
    const double top = cell.top - (symbol.extraAbove + symbol.offset) * percent;
    const double height = cell.bottom + (symbol.extraBelow - symbol.offset) * percent - top;
    // A picture takes its width from the stretched height. The plain box can't use percent, which
    // is 0 over both decks.
    const double width = symbol.picture.IsLoaded() ? SafeDivide(height, symbol.picture.GetAspectRatio())
                                                   : symbol.widthPercent * cell.Height() / 100;
    const QRectF box(cell.left, top, width, height);
    symbol.box = box;
    symbol.flipped = m_reversedFlow;
    if (!cell.painter)
        return width;

    QPainter& painter = *cell.painter;
    // The steps below change the pen and the brush, so the state is saved here and restored at the
    // end for the caller's next drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kSymbolInk, kLineWidth * cell.DeckHeight()));
    painter.setBrush(Qt::white);
    if (!symbol.picture.IsLoaded())
        painter.drawRect(box);
    else if (symbol.flipped)
        symbol.picture.Draw(painter, box.right(), top, box.left(), box.bottom());
    else
        symbol.picture.Draw(painter, box);
    DrawRowEnds(*this, cell);
    if (symbol.doorMark)
        DrawPorthole(painter, box, cell.DeckHeight());
    if (cell.detail && m_visibleNumber > 0)
        DrawNumber(painter, box, cell.DeckHeight(), m_visibleNumber);
    painter.restore();
    return width;
}

bool CBaseSect::GetSymbolFlip(bool flipped)
{
    const bool beforeLast = m_position == m_offer.GetSectionCount() - 1;
    // An incoming flip is kept. The other way needs all three conditions, and position 5 in a unit
    // of 6 meets the last.
    return flipped || (IsPresetSeries(m_offer) && IsUnderslungOption(*this) && beforeLast);
}

bool CBaseSect::CanOpenDoorSymbol()
{
    return Symbol().openPicture || Symbol().closePicture;
}

void CBaseSect::BuildDrainTrays(infoPannelliSezione& module, double x)
{
    constexpr double kDimensionOffset = 150;
    const Stretch tray = TrayStretch();
    const double length = tray.to - tray.from;
    if (length <= 0)
        return;
    const double wall = m_offer.build.wallThickness;
    const double start = m_offer.GetProf() + Layout().start + tray.from + x;
    const double bottom = wall + GetTrayRaise();
    const auto style = [this](int view) {
        infoOggettiCad object;
        object.vista = view;
        object.posizione = m_position;
        return object;
    };

    // A tray that is longer than a sheet is made of equal pieces, each with its drain.
    const int pieces = static_cast<int>(std::ceil(length / m_offer.build.maxTrayLength));
    // A length of 5000 with a limit of 2000 gives 3 pieces of about 1667; 4000 gives 2 of 2000.
    const double pieceLength = length / pieces;
    CArrayCad& cad = module.oggettiCad;
    for (int piece = 0; piece < pieces; ++piece) {
        const double left = start + piece * pieceLength;
        cad.AddRect(left, pieceLength, bottom, bottom + GetAltBac(), style(cad_view::Side));
        // The plan shows the width across the unit, so the tray's raise has no part in it.
        cad.AddRect(left, pieceLength, wall, wall + m_offer.GetBase(m_position), style(cad_view::Plan));

        infoOggettiCad drain = style(cad_view::Side);
        drain.tipo = cad_kind::Circle;
        // The circle is given by its centre and a point on its rim: a centre at 1500 and a
        // diameter of 40 put x2 at 1520. The place follows from the piece's length, not the whole
        // tray's.
        drain.x1 = left + GetDrainPosX(pieceLength);
        drain.x2 = drain.x1 + GetDrainDiameter() / 2;
        drain.y1 = drain.y2 = bottom + GetDrainPosY();
        cad.AddObject(drain);

        infoOggettiCad dimension = style(cad_view::Side);
        dimension.testo1 = QStringLiteral("QUOTE");
        dimension.offset = kDimensionOffset;
        cad.AddQuotaOrizzontale(bottom, left, left + pieceLength, dimension);
    }
}

void CBaseSect::BuildSeparator(infoPannelliSezione& module, double x, double depth, bool framed)
{
    if (depth <= 0)
        return;
    const double p = m_offer.GetSpessPannPos() / 2;
    infoOggettiCad style;
    style.posizione = m_position;
    CArrayCad& cad = module.oggettiCad;
    // The pack, and the frame around it that holds it in its rails.
    const double frame = GetSepFrameWidth();
    const double bottom = p + GetSepOffsetY(), side = p + GetSepOffsetX();
    // A bent frame is the frame folded from the pack's own sheet.
    const bool withFrame = framed || HasSepBentFrame();
    // With bottom 60 and a frame 30 wide, the frame's lower edge is at 30 and a support bar runs
    // from 0 to 30. With no frame the bar runs from 30 to 60, right under the pack.
    style.vista = cad_view::Side;
    cad.AddRect(x, depth, bottom, bottom + GetSepHeight(), style);
    if (withFrame)
        cad.AddRect(x, depth, bottom - frame, bottom + GetSepHeight() + frame, style);
    // Support bars carry the pack across the unit from below, as deep as the pack and as high as its frame.
    if (HasSepSupportBars())
        cad.AddRect(x, depth, bottom - (withFrame ? frame : 0) - frame, bottom - (withFrame ? frame : 0), style);
    style.vista = cad_view::Plan;
    cad.AddRect(x, depth, side, side + GetSepWidth(), style);
    if (withFrame)
        cad.AddRect(x, depth, side - frame, side + GetSepWidth() + frame, style);
}

// Mirrors the object across the unit's width for the view of the outlet end. It works on its own
// copy, so the caller can go on using the object in other views.
void CBaseSect::AddCadVistaUscita(infoPannelliSezione& module, infoOggettiCad object, bool onlyAtEnd) const
{
    if (onlyAtEnd && !IsLast())
        return;
    const double profile = module.dimProfilo > 0 ? module.dimProfilo : m_offer.GetProf();
    // The module's own width is taken without the profiles, so both are added: 1200 with profiles
    // of 50 gives 1300.
    const double width = module.larghezza > 0 ? module.larghezza + 2 * profile : m_offer.GetBaseEsterna(m_position);
    object.vista = cad_view::OutletEnd;
    if (object.tipo == cad_kind::Rectangle) {
        // In a rectangle x2 is a length and stays as it is: in a width of 1300, x1 100 with x2 300
        // becomes x1 900.
        object.x1 = width - object.x1 - object.x2;
    } else {
        // Here x2 is a position like x1, so both are mirrored and a circle keeps its radius.
        object.x1 = width - object.x1;
        object.x2 = width - object.x2;
    }
    module.oggettiCad.AddObject(object);
}
