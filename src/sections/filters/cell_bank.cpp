/*
 * Describes a group of equal filter cells: the constructor copies one catalogue cell, SetFrame()
 * enlarges it to its frame, and Arrange() sets how many there are.
 */
#include "sections/filters/cell_bank.h"

#include "core/format.h"
#include "sections/filters/filter_catalogue.h"

#include <algorithm>

namespace {

constexpr int kRailGap = 10;          // mm between two rows of frameless cells
constexpr int kFramePrefixLength = 6; // "TELAIO"

} // namespace

GruppoCelle::GruppoCelle(const FilterCell& cell, int frameId)
    : IdFiltro(cell.IDFILTRO), DimA(cell.DIMA), DimB(cell.DIMB), DimC(cell.DIMC), Limite(cell.LIMITE),
      PesoFiltro(cell.PESOFILTRO), CodicePrezzo(cell.CODICEPREZZO), NomeBlocco(cell.NOMEBLOCCO),
      DpIniziale(cell.DPINIZIALE), PortataNom(cell.PORTATANOM), AreaFiltrazione(cell.AREAFILTRAZIONE),
      IdTelaio(frameId), AltTel(cell.DIMA), BaseTel(cell.DIMB)
{
    if (IsFramed())
        SetFrame(cell.frame);
}

// The outer size is never less than the cell's own: a 592 mm cell keeps 592 if its frame gives 0.
void GruppoCelle::SetFrame(const FilterFrame& frame)
{
    IdTelaio = frame.IDTELAIO;
    AltTel = std::max(DimA, frame.DIMATEL);
    BaseTel = std::max(DimB, frame.DIMBTEL);
    LenTel = frame.DIMCTEL;
    PesoTelaio = frame.PESO;
    CodiceTelaio = frame.CODICE;
}

void GruppoCelle::Arrange(int rows, int columns)
{
    Righe = rows;
    Colonne = columns;
    NCelle = rows * columns;
}

// With kNoFrame a 592 mm cell takes up 602 mm.
int GruppoCelle::RowPitch() const
{
    return AltTel + (IdTelaio == FilterCell::kNoFrame ? kRailGap : 0);
}

bool GruppoCelle::IsHalfSize() const
{
    const auto isHalf = [](int size) { return size == cell_size::Half || size == cell_size::HalfFramed; };
    return isHalf(DimA) || isHalf(DimB);
}

QString GruppoCelle::Dimensioni() const
{
    return IdFiltro > 0 ? Format("%d x %d x %d", DimB, DimA, DimC) : QString();
}

// "TELAIO592x592" gives "592x592"; a code no longer than the prefix gives an empty text.
QString GruppoCelle::FrameSize() const
{
    return CodiceTelaio.mid(kFramePrefixLength);
}
