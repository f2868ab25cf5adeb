#pragma once

#include "sections/filters/cell_bank.h"

#include <optional>
#include <vector>

/// How one bank is chosen among those that carry the air flow.
enum class FilterCriterion {
    None = 0,
    FewestCells = 1, ///< Then the fullest face.
    Leanest = 2,     ///< Cells that the flow does not need are left out.
    FullestFace = 3,
};

/// The search for the banks of catalogue cells that fit a face. The fields say what is wanted.
class CellSearch {
public:
    /// Every arrangement that fits and carries the flow, in catalogue order.
    std::vector<ResultFiltro> SelectFilterCells() const;
    /// The arrangement of a prescribed whole cell and, unless null, half cell; nothing when the face is too narrow.
    std::optional<ResultFiltro> ArrangePrescribed(const FilterCell& whole, const FilterCell* half) const;
    /// Whether the bank will do. By the criterion, it may lose surplus cells or gain an extra column.
    bool CheckFilterLimits(ResultFiltro& bank) const;
    /// The bank that the criterion prefers. Areas in m²: the unit's air passage and its inside.
    std::optional<ResultFiltro> ChooseFilterResult(const std::vector<ResultFiltro>& banks, double passageArea,
                                                   double innerArea) const;
    GruppoCelle Group(const FilterCell& cell) const;

    int kind = 0;
    int efficiency = 0;
    double width = 0; ///< mm
    double height = 0;
    double airFlow = 0; ///< m³/h
    FilterCriterion criterion = FilterCriterion::None;
    bool rollFilter = false;
    bool withoutFrames = false;
    bool withPrefilter = false;  ///< Only the sizes for which pre-filters are made.
    bool turnHalfCells = false;  ///< Half cells may be turned into a further row or column.
    bool addExtraColumn = false; ///< `FullestFace` may add cells of a third size.
    bool checkCapacity = true;
    double minSideInfill = 0; ///< mm on each side of a bank with half columns.

private:
    using Banks = std::vector<ResultFiltro>;

    std::optional<ResultFiltro> WholeBlock(const FilterCell& cell) const;
    void MeasureInfill(ResultFiltro& bank) const;
    int HalfColumnsBeside(const ResultFiltro& bank) const;
    int HalfRowsAbove(const ResultFiltro& bank) const;
    bool TryTurnedHalfCells(ResultFiltro bank) const;
    bool Accept(ResultFiltro bank, Banks& banks) const;
    bool AddHalfColumns(ResultFiltro bank, Banks& banks) const;
    bool AddHalfRows(ResultFiltro bank, Banks& banks) const;
    void AddSmallerBlock(const ResultFiltro& bank, Banks& banks) const;
    void RemoveSurplus(ResultFiltro& bank) const;
    void AddExtraColumn(ResultFiltro& bank) const;
};
