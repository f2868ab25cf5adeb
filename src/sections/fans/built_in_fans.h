#pragma once

#include "sections/fans/fan_data.h"

#include <optional>

/// Dimensions for the fans that the catalogue lacks, in mm. The housed fans of a range are geometrically similar, so
/// each range is one measured fan, scaled to the size asked for.
namespace built_in {

/// A Nicotra fan, or a Gebhardt fan of the inch range "AT".
struct HousedFan {
    FanDimensions dimensions;
    int twinWidth = 0;
    int twinOverallWidth = 0;

    // How a twin fan measures for each direction of its outlet
    int lungFront = 0;
    int altFront = 0;
    int altRiduzFront = 0;
    int altAggAlto = 0;
    int lungAggAlto = 0;
    int aggPianta = 0; ///< More in the plan view.
};

/// The row of a size, or -1.
int FindHousedFan(int size, bool inchRange);
HousedFan HousedFanAt(int row);

std::optional<FanDimensions> FindGebhardtFan(int size, FanKind kind, int series);
std::optional<FanDimensions> FindComefriFan(int size, bool forwardCurved);

/// A Ziehl-Abegg or EBM-Papst plug fan.
struct PlugFan {
    int size;
    int outlet;
    int seriesTwoOutlet;
    int extraBocca;
    int altVent;
    int piastra;
};
const PlugFan* FindPlugFan(int size);

} // namespace built_in
