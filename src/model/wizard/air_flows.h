#pragma once

#include "core/units.h"
#include "model/choice_list.h"

/// The two air flows that the wizard is given, kept in m³/h and shown in the unit of measure that the user chooses,
/// and, in editions without that choice, in a fixed second unit beside it.
class AirFlows {
public:
    /// `unitOfMeasure` is the unit's own; without one, the user's default is shown.
    AirFlows(int supplyFlow, int returnFlow, int unitOfMeasure);

    int supply;
    int extract; ///< 0 when the unit has no return air
    ChoiceList units;

    const UnitOfMeasure& Unit() const;
    /// cfm, l/s or m³/s, by the setting UNITAMISURAAHU.
    static UnitOfMeasure SecondUnit();

    static double InUnit(int flow, const UnitOfMeasure& unit);
    static int FromUnit(double value, const UnitOfMeasure& unit);
};
