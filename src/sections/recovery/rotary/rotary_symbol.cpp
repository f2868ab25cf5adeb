// A wheel in the sketch of the unit, with its outer dampers.

#include "sections/recovery/rotary/rotary_section.h"

#include "core/config.h"
#include "model/offer/offer.h"
#include "model/sections/damper_symbols.h"
#include "model/sections/section_symbol.h"
#include "model/sections/symbol_parts.h"

namespace {

// What the pictures stand above one deck, in per cent of its height
constexpr double kUpperDeck = 100;
constexpr double kFlatWheelHood = 62;

/// A unit that is meant to travel in one piece but is too large is cut behind the wheel.
bool EndsBlock(const CRecupRotativoSect& section)
{
    const COffer& offer = section.Offer();
    const bool tooLarge =
        offer.layout.length > GetConfigValue("MAXLENMODULO2") || offer.unit.AltezzaMacchina > offer.build.ALTMONOBLOCCO;
    const bool tooWide = section.m_fianco && 2 * offer.GetBaseEsterna(kWholeUnit) > GetConfigValue("MAXLENMODULO1");
    return section.Next() && ((offer.IsMonoblock() && tooLarge) || tooWide);
}

QString PictureName(CRecupRotativoSect& section)
{
    QString name = QStringLiteral("RecRotativo");
    if (section.RecirculationDamper().Exists())
        name += "Ric";
    else if (!section.HasInnerFilter() && EndsBlock(section))
        name += "1";
    return name + (section.HasInnerFilter() ? "" : "NoF") + (section.IsRuotaOrizzontale() ? "_oriz" : "") + ".emf";
}

/// The exhaust air leaves above and the outdoor air enters below; over a flat wheel they pass side by side.
void DrawDampers(QPainter& painter, CRecupRotativoSect& section)
{
    const QRectF& box = section.Symbol().box;
    for (const CSerrandeSect* damper : section.m_serrande.Outer()) {
        const bool second = damper == &section.ThirdDamper();
        const OpeningParts parts = OpeningParts::Of(*damper);
        if (section.IsRuotaOrizzontale()) {
            const double from = second ? box.center().x() : box.left();
            DrawSimboliSerrandaVerticale(
                &painter, *damper, from, from + box.width() / 2, box.top(),
                {.damper = damper->Exists(), .internal = parts.internal, .grille = parts.grille, .joint = parts.joint});
        } else if (damper->Exists() || parts.grille || parts.hood || parts.joint) {
            const QRectF deck(box.left(), second ? box.center().y() : box.top(), box.width(), box.height() / 2);
            DrawSimboliSerrandaFrontale(painter, deck, false, parts);
        }
    }
}

} // namespace

double CRecupRotativoSect::DrawSymbol(const SymbolCell& cell)
{
    SectionSymbol& symbol = Symbol();
    symbol.picture.Load(PictureName(*this));
    symbol.extraAbove = IsRuotaOrizzontale() ? kFlatWheelHood : kUpperDeck;
    symbol.doorMark = HasDoorAccessory();
    double width = CBaseSect::DrawSymbol(cell);

    CEMF joint;
    if (EndsBlock(*this))
        joint.Load(RecirculationDamper().Exists() ? "giunzioneMonoRot1.emf" : "giunzioneMonoRot.emf");
    if (joint.IsLoaded()) {
        const QSizeF size(symbol.box.height() / joint.GetAspectRatio(), symbol.box.height());
        if (cell.painter)
            joint.Draw(*cell.painter, QRectF(symbol.box.topRight(), size));
        width += size.width();
    }
    if (cell.painter)
        DrawDampers(*cell.painter, *this);
    return width;
}
