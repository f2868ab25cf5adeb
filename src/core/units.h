#pragma once

#include <QString>

#include <optional>
#include <vector>

inline constexpr int kAirFlowQuantity = 2;
inline constexpr int kCubicMetresPerHour = 8;

/// A row of [UNITA DI MISURA - DETAIL]. A value in this unit times `factor` is in its quantity's reference unit.
struct UnitOfMeasure {
    int id = 0;
    QString label;
    double factor = 1;
    double offset = 0;
    int decimals = 0;
    int quantity = 0;
    bool imperial = false;
};

/// Null for an unknown id; -1 stands for m³/h.
const UnitOfMeasure* FindUnitOfMeasure(int id);

/// The units of one quantity, in the order of their ids.
std::vector<UnitOfMeasure> UnitsOfQuantity(int quantity);

/// The value in the other unit, rounded to that unit's decimals.
double ConvertUnit(double value, const UnitOfMeasure& from, const UnitOfMeasure& to);

/// A quantity ready to be shown.
struct ConvertedValue {
    double value = 0;
    int decimals = 0;
    QString label;
};

/// An air flow in m³/h as a page shows it in the measure `toId`: grouped by thousands, as GroupedNumber. In m³/h where
/// the measure is unknown.
QString AirFlowFigure(double cubicMetresPerHour, int toId);

/// The same by the units' ids, for quantities that are positive. Nothing for any other value, or an unknown unit.
std::optional<ConvertedValue> ConvertiUnita(int fromId, int toId, double value);
