/*
 * Gives the separator section its walls, pressure drop, price code and texts; until the section is
 * initialized it builds no walls, reports a drop of -1 and has no description.
 */
#include "sections/other/separator.h"

#include "core/format.h"
#include "core/text_tools.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_symbol.h"

namespace {

constexpr int kEliminatorCurve = 500;

} // namespace

CSezioneSeparatore::CSezioneSeparatore(COffer& offer)
    : PlainSection(offer, SectionType::Separator, "Separatore.ogl", 100)
{
}

void CSezioneSeparatore::BuildWalls(infoPannelliSezione& module)
{
    if (!IsInitialized())
        return;
    // A module with tipoModulo above 0 is marked unused and gets no walls from here.
    if (module.tipoModulo > 0) {
        module.inUso = false;
        return;
    }
    // Set even when the length is 0, so that a section without walls still has its place in the
    // module.
    Layout().start = module.lunghezza;
    if (GetLength() > 0)
        CBaseSect::BuildWalls(module);
}

double CSezioneSeparatore::GetPressureDrop(AirLine)
{
    return IsInitialized() ? GetTablePressureDrop(kEliminatorCurve) : -1;
}

QString CSezioneSeparatore::ResolvePriceCode(const QString& placeholder)
{
    // With IDMacchina 12 the code is BATTERIASEP12.
    if (EqualsNoCase(placeholder, "@PRICESEP@"))
        return Format("BATTERIASEP%d", Offer().unit.IDMacchina);
    return CBaseSect::ResolvePriceCode(placeholder);
}

QStringList CSezioneSeparatore::GetDescriptionLines()
{
    return IsInitialized() && GetLength() != 0 ? QStringList{PrintText(m_nameId)} : QStringList();
}

double CSezioneSeparatore::DrawSymbol(const SymbolCell& cell)
{
    Symbol().picture.Load("separatore.emf");
    return CBaseSect::DrawSymbol(cell);
}
