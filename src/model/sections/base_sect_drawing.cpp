// A section in the sketch of the unit, and its drain trays in the production drawing.

#include "model/sections/base_sect.h"

#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_symbol.h"
#include "production/casing/module.h"

#include <QPainter>

#include <cmath>

namespace {

// In parts of the height of the section's cell
constexpr double kLineWidth = 0.012;
constexpr double kPortholeRadius = 0.08;
constexpr double kPortholeDrop = 0.3;
constexpr double kNumberHeight = 0.14;
constexpr double kNumberMargin = 0.06;

const QColor kInk(0x26, 0x32, 0x38);
const QColor kGlass(0xd6, 0xec, 0xf8);

void DrawPorthole(QPainter& painter, const QRectF& box)
{
    const double radius = std::min(kPortholeRadius * box.height(), box.width() / 4);
    painter.setBrush(kGlass);
    painter.drawEllipse(QPointF(box.center().x(), box.top() + kPortholeDrop * box.height()), radius, radius);
}

void DrawNumber(QPainter& painter, const QRectF& box, int number)
{
    QFont font = painter.font();
    font.setPixelSize(std::max(1, qRound(kNumberHeight * box.height())));
    painter.setFont(font);

    const QString text = QString::number(number);
    const QRectF room = box.adjusted(0, 0, 0, -kNumberMargin * box.height());
    const QRectF label = painter.boundingRect(room, Qt::AlignHCenter | Qt::AlignBottom, text);
    const double padding = label.height() / 6;
    painter.fillRect(label.adjusted(-padding, 0, padding, 0), Qt::white);
    painter.drawText(label, Qt::AlignCenter, text);
}

} // namespace

double CBaseSect::DrawSymbol(const SymbolCell& cell)
{
    SectionSymbol& symbol = Symbol();
    const double percent = cell.Height() / 100;
    const double top = cell.top - (symbol.extraAbove + symbol.offset) * percent;
    const double bottom = cell.bottom + (symbol.extraBelow - symbol.offset) * percent;
    const double width = symbol.picture.IsLoaded() ? SafeDivide(bottom - top, symbol.picture.GetAspectRatio())
                                                   : symbol.widthPercent * percent;
    symbol.box = QRectF(cell.left, cell.top, width, cell.Height());
    symbol.flipped = m_reversedFlow;
    if (!cell.painter)
        return width;

    QPainter& painter = *cell.painter;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kInk, kLineWidth * cell.Height()));
    painter.setBrush(Qt::white);
    const QRectF& box = symbol.box;
    if (!symbol.picture.IsLoaded())
        painter.drawRect(box);
    else if (symbol.flipped)
        symbol.picture.Draw(painter, box.right(), top, box.left(), bottom);
    else
        symbol.picture.Draw(painter, box.left(), top, box.right(), bottom);
    if (symbol.doorMark)
        DrawPorthole(painter, box);
    if (cell.detail && m_visibleNumber > 0)
        DrawNumber(painter, box, m_visibleNumber);
    painter.restore();
    return width;
}

bool CBaseSect::CanOpenDoorSymbol()
{
    return Symbol().openPicture || Symbol().closePicture;
}

void CBaseSect::BuildDrainTrays(infoPannelliSezione& module, double x)
{
    constexpr double kDimensionOffset = 150;
    const double length = GetLenBac() > 0 ? GetLenBac() : GetLength();
    if (length <= 0)
        return;
    const double wall = m_offer.build.wallThickness;
    const double start = m_offer.GetProf() + Layout().start + GetPosXBac() + x;
    const double bottom = wall + GetTrayRaise();
    const auto style = [this](int view) {
        infoOggettiCad object;
        object.vista = view;
        object.posizione = m_position;
        return object;
    };

    // A tray that is longer than a sheet is made of equal pieces, each with its drain.
    const int pieces = static_cast<int>(std::ceil(length / m_offer.build.maxTrayLength));
    const double pieceLength = length / pieces;
    CArrayCad& cad = module.oggettiCad;
    for (int piece = 0; piece < pieces; ++piece) {
        const double left = start + piece * pieceLength;
        cad.AddRect(left, pieceLength, bottom, bottom + GetAltBac(), style(cad_view::Side));
        cad.AddRect(left, pieceLength, wall, wall + m_offer.GetBase(m_position), style(cad_view::Plan));

        infoOggettiCad drain = style(cad_view::Side);
        drain.tipo = cad_kind::Circle;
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

void CBaseSect::AddCadVistaUscita(infoPannelliSezione& module, infoOggettiCad object, bool onlyAtEnd) const
{
    if (onlyAtEnd && !IsLast())
        return;
    const double profile = module.dimProfilo > 0 ? module.dimProfilo : m_offer.GetProf();
    const double width = module.larghezza > 0 ? module.larghezza + 2 * profile : m_offer.GetBaseEsterna(m_position);
    object.vista = cad_view::OutletEnd;
    if (object.tipo == cad_kind::Rectangle) {
        object.x1 = width - object.x1 - object.x2;
    } else {
        object.x1 = width - object.x1;
        object.x2 = width - object.x2;
    }
    module.oggettiCad.AddObject(object);
}
