/*
 * Works out the length, price code, offer lines and picture of the joint between two modules. The
 * length comes from the two profiles that meet there. For the sketch, the position in the row and
 * the neighbours decide whether the joint is hidden, drawn with one frame or drawn with both.
 */
#include "sections/other/junction.h"

#include "core/format.h"
#include "core/text_tools.h"
#include "model/offer/offer.h"
#include "model/sections/section_symbol.h"

namespace {

constexpr TextId kCasingArea{106010};

} // namespace

CGiunzioneSect::CGiunzioneSect(COffer& offer) : PlainSection(offer, SectionType::Junction, {}, 20)
{
    m_pressureDropId = 0;
    Symbol().openPicture = Symbol().closePicture = false;
}

int CGiunzioneSect::GetLength()
{
    // Before initialisation the stored length is 0 but the returned one is -1, so callers can tell
    // the two states apart.
    m_length = m_initialised ? LunghezzaIntera(AdjustLength(2 * Offer().GetProf())) : 0;
    return m_initialised ? m_length : -1;
}

QString CGiunzioneSect::ResolvePriceCode(const QString& placeholder)
{
    if (EqualsNoCase(placeholder, "@PRICEGSMM@"))
        return Format("JUNCTIONAHU%d", Offer().unit.IDMacchina);
    return CBaseSect::ResolvePriceCode(placeholder);
}

void CGiunzioneSect::WriteOfferLines(OfferLines& lines)
{
    WriteCommonOfferLines(lines);
    WriteCasingArea(lines, kCasingArea);
}

double CGiunzioneSect::DrawSymbol(const SymbolCell& cell)
{
    if (IsHiddenByRecovery())
        return Symbol().Hide(cell);
    Symbol().picture.Load(ShowsOneFrame() ? "Apre.emf" : "giunzione.emf");
    return CBaseSect::DrawSymbol(cell);
}

/// All that stands before it in its row is one section, which is drawn as hanging on the heat recovery.
bool CGiunzioneSect::IsHiddenByRecovery() const
{
    const CBaseSect* joint = Offer().GetReturnSection();
    const SectionGroup& row = IsOnTop() ? Offer().layout.topBefore : Offer().layout.lowerBefore;
    // The row's bounds count from 0 and GetPosition() from 1. A row from 0 to 1 with the joint at
    // position 2 is hidden; a row from 0 to 2 with the joint at 3 has two sections before it and
    // is drawn.
    return joint && IsHeatRecovery(joint->GetSectType()) && row.last == GetPosition() - 1 && row.first == row.last - 1;
}

/// The other frame is part of the return section's picture.
bool CGiunzioneSect::ShowsOneFrame() const
{
    const COffer& offer = Offer();
    const auto isVerticalBox = [&](const CBaseSect* section) {
        return offer.unit.Verticale && section && section->Is(SectionType::ThreeWayMixingBox);
    };
    // Up to the return position of a vertical unit the list runs folded back, so there the next
    // section is tested for the mixing box too.
    const bool foldedBack = offer.unit.Verticale && GetPosition() <= offer.unit.PosRipresa;
    if (!Next() || (foldedBack && isVerticalBox(Next())))
        return foldedBack;
    const bool afterRecovery =
        (Prev() && Prev()->Is(SectionType::PlateExchanger)) || offer.layout.topAfter.first == GetPosition() - 1;
    return isVerticalBox(Prev()) || (offer.unit.FIANCO && !offer.IsMonoblock() && afterRecovery);
}
