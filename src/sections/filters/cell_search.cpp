// The arrangements that fit a face.

#include "sections/filters/cell_search.h"

#include "core/numbers.h"
#include "model/sections/section_kinds.h"
#include "sections/filters/filter_catalogue.h"

#include <algorithm>

namespace {

constexpr int kPrescribedSlack = 30;  // mm beside a prescribed bank that are not worth another half column
constexpr int kPrescribedMinGap = 50; // mm above it

// Negative room counts as none. A room of 1250 with a pitch of 592 gives 2.11, hence 2. The pitch
// must not be zero.
int Fits(double room, int pitch)
{
    return std::max(0, WholePart(room / pitch));
}

/// The outer sizes in which pre-filters are made.
bool IsCellSizeAllowed(const GruppoCelle& cell)
{
    using namespace cell_size;
    constexpr int kRoundedLarge = 510;
    // Sorting the two sides makes the test independent of how the cell is turned. The longer side
    // must be a whole one, so a cell that is half size both ways is refused.
    const auto [shorter, longer] = std::minmax(cell.AltTel, cell.BaseTel);
    if (cell.IdTelaio == FilterCell::kNoFrame)
        return longer == Whole && IsOneOf(shorter, Half, Whole);
    return longer == WholeFramed && IsOneOf(shorter, HalfFramed, LargeFramed, kRoundedLarge, WholeFramed);
}

void SetHalfColumns(ResultFiltro& bank, int columns)
{
    // Half columns are as high as the whole block, so 3 whole rows and 1 half column make 3 half
    // cells. The count is overwritten, so turned cells must be added afterwards. `SetHalfRows`
    // works alike with the whole columns.
    bank.mezze.Colonne = columns;
    bank.mezze.NCelle = bank.intere.Righe * columns;
}

void SetHalfRows(ResultFiltro& bank, int rows)
{
    bank.mezze.Righe = rows;
    bank.mezze.NCelle = bank.intere.Colonne * rows;
}

// The half cells and the infill still describe the larger block afterwards; callers must set and
// measure them again.
void ShrinkBlock(ResultFiltro& bank, int rows, int columns)
{
    bank.intere.Arrange(bank.intere.Righe - rows, bank.intere.Colonne - columns);
}

} // namespace

GruppoCelle CellSearch::Group(const FilterCell& cell) const
{
    return GruppoCelle(cell, withoutFrames ? FilterCell::kNoFrame : cell.IDDIMTELAIO);
}

std::optional<ResultFiltro> CellSearch::WholeBlock(const FilterCell& cell) const
{
    ResultFiltro bank;
    bank.intere = Group(cell);
    bank.intere.Arrange(Fits(height, bank.intere.RowPitch()), Fits(width, bank.intere.BaseTel));
    MeasureInfill(bank);
    // Only a face too narrow for one column fails. A block of zero rows is returned, because the
    // callers treat it differently: the search skips it, while a prescribed roll filter is given a
    // row.
    return bank.intere.Colonne > 0 ? std::optional(bank) : std::nullopt;
}

// Has to run again after a change of rows or columns. Turned half cells appear in neither count,
// so whoever adds them subtracts their size afterwards. A height of 1550 with two rows of 600 and
// a half row of 300 leaves 50.
void CellSearch::MeasureInfill(ResultFiltro& bank) const
{
    bank.TampX = WholePart(width) - bank.OuterWidth();
    bank.TampY =
        WholePart(height) - bank.intere.RowPitch() * bank.intere.Righe - bank.mezze.RowPitch() * bank.mezze.Righe;
}

int CellSearch::HalfColumnsBeside(const ResultFiltro& bank) const
{
    return Fits(width - bank.intere.Colonne * bank.intere.BaseTel, bank.mezze.BaseTel);
}

int CellSearch::HalfRowsAbove(const ResultFiltro& bank) const
{
    return Fits(height - bank.intere.Righe * bank.intere.RowPitch(), bank.mezze.RowPitch());
}

/// Turned cells are added to fill the face, or when the bank needs them.
bool CellSearch::TryTurnedHalfCells(ResultFiltro bank) const
{
    // The bank is a copy because `CheckFilterLimits` may remove cells from it, and this is only a
    // trial.
    return turnHalfCells && (criterion == FilterCriterion::FullestFace || !CheckFilterLimits(bank));
}

bool CellSearch::Accept(ResultFiltro bank, Banks& banks) const
{
    // The limits may alter the bank, and the altered copy is what gets stored. The caller's own
    // bank stays as it was.
    if (!CheckFilterLimits(bank))
        return false;
    banks.push_back(std::move(bank));
    return true;
}

bool CellSearch::AddHalfColumns(ResultFiltro bank, Banks& banks) const
{
    SetHalfColumns(bank, HalfColumnsBeside(bank));
    MeasureInfill(bank);
    const GruppoCelle& half = bank.mezze;
    // A turned half cell stands on its long side, so its width replaces its height while the gap
    // between rows remains: 287 + 600 - 592 = 295.
    const int turnedPitch = half.BaseTel + half.RowPitch() - half.AltTel;
    if (turnedPitch <= bank.TampY && bank.intere.BaseTel == half.AltTel && TryTurnedHalfCells(bank)) {
        // One turned cell lies above each whole column, which is why its length must equal the
        // whole cell's width. No turned cells go above the half columns.
        bank.mezze.NCelle += bank.intere.Colonne;
        bank.RigaMezzeRuotate = true;
        bank.TampY -= turnedPitch;
    }
    return bank.TampX >= 2 * minSideInfill && Accept(bank, banks);
}

bool CellSearch::AddHalfRows(ResultFiltro bank, Banks& banks) const
{
    SetHalfRows(bank, HalfRowsAbove(bank));
    MeasureInfill(bank);
    const int turnedPitch = bank.mezze.RowPitch();
    // The mirror case of `AddHalfColumns`: a turned column beside the block, one cell per whole
    // row, so the half cell's width must equal the whole cell's height.
    if (turnedPitch <= bank.TampX && bank.intere.AltTel == bank.mezze.BaseTel && TryTurnedHalfCells(bank)) {
        bank.mezze.NCelle += bank.intere.Righe;
        bank.ColonnaMezzeRuotate = true;
        bank.TampX -= turnedPitch;
    }
    return Accept(bank, banks);
}

/// The first of three ways to do with less than the full block.
void CellSearch::AddSmallerBlock(const ResultFiltro& full, Banks& banks) const
{
    struct Change {
        int fewerRows, fewerColumns, halfColumns;
    };
    // The order matters, since the first bank accepted ends the search. A block of 3 rows by 4
    // columns is tried as 8 whole cells, then 8 whole and 2 half, then 9 whole and 3 half.
    for (const Change change : {Change{1, 0, 0}, Change{1, 0, 1}, Change{0, 1, 1}}) {
        ResultFiltro bank = full;
        ShrinkBlock(bank, change.fewerRows, change.fewerColumns);
        SetHalfColumns(bank, change.halfColumns);
        MeasureInfill(bank);
        // The half column was set without checking that it fits, so a negative infill has to be
        // ruled out here.
        if (bank.intere.NCelle > 0 && bank.TampX >= 0 && Accept(bank, banks))
            return;
    }
}

std::vector<ResultFiltro> CellSearch::SelectFilterCells() const
{
    const std::vector<const FilterCell*> cells = FindInfoFiltri(kind, efficiency);
    Banks banks;
    for (const FilterCell* whole : cells) {
        const std::optional<ResultFiltro> block = WholeBlock(*whole);
        if (!block || block->intere.Righe == 0 || (withPrefilter && !IsCellSizeAllowed(block->intere)))
            continue;

        // The block is offered alone unless the catalogue's last size, its usual half cell, completes it.
        bool completed = false;
        for (const FilterCell* half : cells) {
            if (half == whole)
                continue;
            // Reset for each candidate, so the last size compared decides. Banks accepted with
            // earlier sizes stay in the list even when the block is then offered alone.
            completed = false;
            ResultFiltro bank = *block;
            bank.mezze = Group(*half);
            if (withPrefilter && bank.mezze.IsFramed() && !IsCellSizeAllowed(bank.mezze))
                continue;
            if (bank.mezze.AltTel == bank.intere.AltTel) {
                completed = HalfColumnsBeside(bank) > 0 && AddHalfColumns(bank, banks);
                // Tells whether the width freed by one whole column, plus the present gap, could
                // take a half column. With 100 free and columns of 592, a half cell of 287 fits
                // easily; a much wider catalogue size may not.
                const bool halfReplacesColumn = bank.TampX + bank.intere.BaseTel >= bank.mezze.BaseTel;
                if (!completed && criterion == FilterCriterion::Leanest && halfReplacesColumn)
                    AddSmallerBlock(bank, banks);
            }
            if (bank.mezze.BaseTel == bank.intere.BaseTel && HalfRowsAbove(bank) > 0)
                completed = AddHalfRows(bank, banks);
        }
        if (!completed)
            Accept(*block, banks);
    }
    return banks;
}

// Follows the prescription without testing capacity or the other limits, unlike the banks of
// `SelectFilterCells`.
std::optional<ResultFiltro> CellSearch::ArrangePrescribed(const FilterCell& whole, const FilterCell* half) const
{
    std::optional<ResultFiltro> block = WholeBlock(whole);
    if (!block)
        return std::nullopt;
    ResultFiltro& bank = *block;
    if (rollFilter && bank.intere.Righe == 0)
        bank.intere.Arrange(1, bank.intere.Colonne);
    if (!half)
        return bank;

    bank.mezze = Group(*half);
    // Both names refer into `bank`, so they follow its changes. `beside` is a separate copy, which
    // leaves `bank` intact as the fallback.
    const GruppoCelle& big = bank.intere;
    const GruppoCelle& small = bank.mezze;
    if (small.AltTel == big.AltTel && half != &whole) {
        // Whole columns make way for the half cells that the size is meant to have.
        ResultFiltro beside = bank;
        const auto dropColumn = [&] {
            ShrinkBlock(beside, 0, 1);
            SetHalfColumns(beside, HalfColumnsBeside(beside));
            MeasureInfill(beside);
        };
        if (HalfColumnsBeside(beside) == 0) {
            dropColumn();
            // On a width of 1850, three columns of 592 leave 74, too little for a half cell of
            // 287. Two columns leave 666, room for two half columns and a gap of 92. That is below
            // 592 - 287 + 30 = 335, so no further column goes.
            while (beside.intere.Colonne > 1 && beside.TampX > std::abs(big.BaseTel - small.BaseTel) + kPrescribedSlack)
                dropColumn();
        }
        SetHalfColumns(beside, HalfColumnsBeside(beside));
        MeasureInfill(beside);
        return beside.TampX >= 2 * minSideInfill ? beside : bank;
    }

    const double gapWithOneRowLess = height - (big.Righe - 1) * big.RowPitch() - small.RowPitch();
    // The upper bound holds just when no half row fits above the full block; otherwise no row
    // needs to go. With a height of 1250 and pitches of 600 and 300, the gap is 1250 - 600 - 300 =
    // 350: one whole row is dropped and two half rows take its place.
    if (small.BaseTel == big.BaseTel && half != &whole && big.Righe > 1 && gapWithOneRowLess >= kPrescribedMinGap &&
        gapWithOneRowLess < big.RowPitch())
        ShrinkBlock(bank, 1, 0);
    SetHalfRows(bank, HalfRowsAbove(bank));
    MeasureInfill(bank);
    // The side gap must match the half cell's height exactly; one turned half cell then stands
    // beside each whole row.
    if (small.BaseTel != big.BaseTel && bank.TampX == small.AltTel && big.AltTel == small.BaseTel)
        bank.mezze.NCelle += big.Righe;
    return bank;
}
