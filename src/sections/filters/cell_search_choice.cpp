// Which arrangements will do, and which of them is taken.

#include "sections/filters/cell_search.h"

#include "core/numbers.h"
#include "sections/filters/filter_catalogue.h"

#include <limits>

namespace {

constexpr int kMostHalfSizeWholeCells = 2;
constexpr int kMostRollFilters = 2;

double OuterArea(const ResultFiltro& bank)
{
    // `OuterWidth` leaves out the extra column, so its area is added here. The sum counts a single
    // column, as `AddExtraColumn` creates. Sizes are in mm: 2000 × 1500 gives 3 m².
    const double extra = bank.extra.Colonne > 0 ? bank.intere.AltTel * bank.intere.Righe * bank.extra.DimB : 0;
    return (static_cast<double>(bank.OuterWidth()) * bank.OuterHeight() + extra) / 1e6;
}

/// The fewest cells that cover the air passage, or else the bank that comes nearest to covering it.
const ResultFiltro* FirstChoice(const std::vector<ResultFiltro>& banks, double passageArea)
{
    // Both pointers refer into `banks` and stay null when no bank has a cell.
    const ResultFiltro* covering = nullptr;
    const ResultFiltro* largest = nullptr;
    for (const ResultFiltro& bank : banks) {
        if (bank.Cells() < 1)
            continue;
        // With equal cell counts the later bank wins, whereas `largest` keeps the earlier one on a
        // full tie.
        if (bank.BareArea() >= passageArea && (!covering || bank.Cells() <= covering->Cells()))
            covering = &bank;
        // The negated area puts the larger bank first, and the cell count breaks ties in favour of
        // fewer cells.
        if (!largest || std::pair(-bank.BareArea(), bank.Cells()) < std::pair(-largest->BareArea(), largest->Cells()))
            largest = &bank;
    }
    return covering ? covering : largest;
}

void RemoveWholeCells(GruppoCelle& whole, double airFlow)
{
    // Evaluated anew at each use, because the arrangement changes in between. With 3 rows of 4
    // cells at 1000 each and a flow of 7500, 4 cells are spare: a row goes, and the 8 left have
    // none to spare.
    const auto spare = [&] { return WholePart(SafeDivide(whole.Capacity() - airFlow, whole.Limite)); };
    if (whole.Colonne <= spare() && whole.Righe < whole.Colonne)
        whole.Arrange(whole.Righe - 1, whole.Colonne);

    if (spare() >= whole.Righe)
        whole.Arrange(whole.Righe, whole.Colonne - 1);
    else if (spare() >= whole.Colonne)
        whole.Arrange(whole.Righe - 1, whole.Colonne);
    else
        whole.NCelle -= spare(); // their places are blanked off
}

void RemoveHalfCells(ResultFiltro& bank, double airFlow)
{
    const GruppoCelle& whole = bank.intere;
    GruppoCelle& half = bank.mezze;
    // Surplus and spare are taken once and not updated by the removals below, so these together
    // may take too much. The last step gives one cell back, and `RemoveSurplus` discards a result
    // that still falls short.
    const double surplus = bank.Capacity() - airFlow;
    const int spare = WholePart(SafeDivide(surplus, half.Limite));
    const auto stripIsSpare = [&] { return (whole.Colonne - half.Colonne) * half.Limite <= surplus; };
    const auto hasSpareColumns = [&] { return half.Colonne > 0 && spare > 0 && half.Colonne < whole.Colonne; };

    if (half.Righe > 0 && stripIsSpare()) {
        // The count is rebuilt from the remaining rows, which also drops any turned column; its
        // flag must go with it. The next step does the same for a turned row.
        half.NCelle = whole.Colonne * --half.Righe;
        bank.ColonnaMezzeRuotate = false;
    }
    if (hasSpareColumns() && stripIsSpare()) {
        half.NCelle = whole.Righe * --half.Colonne;
        bank.RigaMezzeRuotate = false;
    }
    if (hasSpareColumns() && !stripIsSpare())
        half.NCelle = std::max(0, half.NCelle - spare);
    if (bank.Capacity() < airFlow)
        ++half.NCelle;
}

} // namespace

// Tests first and alters last, so a refused bank is left unchanged.
bool CellSearch::CheckFilterLimits(ResultFiltro& bank) const
{
    const GruppoCelle& whole = bank.intere;
    const GruppoCelle& half = bank.mezze;
    // Two columns of half cells are one of whole cells.
    if (half.Colonne > 1 && half.IsHalfSize() && !bank.ColonnaMezzeRuotate)
        return false;
    // Returns before the adjustments at the end: without a capacity check, or without limits to
    // compare, no surplus is removed and no extra column added.
    if (!checkCapacity || (whole.Limite == 0 && half.Limite == 0))
        return true;
    if (whole.Limite < 0 || half.Limite < 0 || airFlow > bank.Capacity())
        return false;
    if (half.NCelle > 0 && half.DimC != whole.DimC)
        return false;
    // More than two cells of half size are refused as a bank of their own; they are meant to
    // accompany whole cells.
    if (whole.NCelle > kMostHalfSizeWholeCells && half.NCelle == 0 && whole.IsHalfSize())
        return false;

    if (criterion == FilterCriterion::Leanest)
        RemoveSurplus(bank);
    else if (criterion == FilterCriterion::FullestFace && addExtraColumn && !rollFilter)
        AddExtraColumn(bank);
    return true;
}

void CellSearch::RemoveSurplus(ResultFiltro& bank) const
{
    // The removal is tried on a copy, which replaces the bank only if it still has cells and
    // carries the flow.
    ResultFiltro leaner = bank;
    if (bank.mezze.NCelle == 0)
        RemoveWholeCells(leaner.intere, airFlow);
    else
        RemoveHalfCells(leaner, airFlow);
    if (leaner.Cells() > 0 && leaner.Capacity() >= airFlow)
        bank = leaner;
}

void CellSearch::AddExtraColumn(ResultFiltro& bank) const
{
    // The third size is the one that the half cells do not use: `Large` beside `Half`, and `Half`
    // beside any other.
    const int cellWidth = bank.mezze.DimA == cell_size::Half ? cell_size::Large : cell_size::Half;
    // Applies to banks with half rows alone, as half columns or a turned column already fill the
    // side.
    if (bank.mezze.Colonne > 0 || bank.mezze.Righe == 0 || bank.ColonnaMezzeRuotate || cellWidth > bank.TampX)
        return;
    if (const FilterCell* cell = FindFilterCell(kind, efficiency, bank.intere.DimA, cellWidth)) {
        bank.extra = GruppoCelle(*cell, FilterCell::kNoFrame);
        bank.extra.Colonne = 1;
        bank.extra.NCelle = bank.intere.Righe;
        bank.extra.LenTel = bank.intere.LenTel;
    }
}

std::optional<ResultFiltro> CellSearch::ChooseFilterResult(const std::vector<ResultFiltro>& banks, double passageArea,
                                                           double innerArea) const
{
    const FilterCriterion rule = rollFilter ? FilterCriterion::FewestCells : criterion;
    // Stands when the loop below prefers no bank, as under `None`.
    const ResultFiltro* chosen = FirstChoice(banks, passageArea);
    int fewest = std::numeric_limits<int>::max();
    double chosenFree = std::numeric_limits<double>::max();
    for (const ResultFiltro& bank : banks) {
        const int cells = bank.Cells();
        if (cells < 1 || (rollFilter && cells > kMostRollFilters))
            continue;
        const double free = innerArea - OuterArea(bank);
        bool better = false;
        switch (rule) {
        case FilterCriterion::None: break;
        case FilterCriterion::FewestCells:
            // On equal counts the smaller free area wins, but not a negative one. Among banks of 6
            // cells with 0.4, 0.1 and -0.05 m² free, the second is taken. `Leanest` prefers the
            // larger free area instead.
            better = cells < fewest || (cells == fewest && free < chosenFree && free >= 0);
            break;
        case FilterCriterion::Leanest: better = cells < fewest || (cells == fewest && free > chosenFree); break;
        case FilterCriterion::FullestFace:
            // The free area is compared before the cell count, so fewer cells matter only between
            // equally full banks.
            better = bank.intere.DimB != cell_size::Half && std::pair(free, cells) < std::pair(chosenFree, fewest);
            break;
        }
        if (better) {
            chosen = &bank;
            fewest = cells;
            chosenFree = free;
        }
    }
    // Returns a copy, so the result does not depend on the caller's list.
    return chosen ? std::optional(*chosen) : std::nullopt;
}
