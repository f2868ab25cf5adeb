#pragma once

#include "physics/recovery.h"

#include <vector>

// What the stand-ins of all makers of plate exchangers share: the range of packs, their rating, the search among
// them and what they cost. Sizes are in mm.
namespace plate_packs {

/// The makers number their nine plate pitches out of order; this is from the finest to the widest.
inline constexpr int kPitchTypes[] = {9, 8, 4, 5, 1, 2, 3, 6, 7};
/// The side wall at each end of a pack.
inline constexpr int kSideWall = 20;

struct Pack {
    bool counterFlow = false;
    int size = 0;  ///< The side of a square plate; the length of a counter-flow one.
    int width = 0; ///< Over side walls and bypass.
    int bypass = 0;
    double pitch = 0;
    int pitchType = 0;
    int inSeries = 1;

    /// As it stands in the unit: a square pack on its corner, a counter-flow pack as a flat hexagon.
    double Length() const;
    double Height() const;
    /// The edge through which a stream enters.
    double Face() const;
    double Weight() const; ///< kg, of one of those in series
};

struct Duty {
    physics::AirStream outdoor;
    physics::AirStream exhaust;

    bool IsValid() const;
};

struct StreamRating {
    physics::Air out;
    double velocity = 0;      ///< m/s
    double drop = 0;          ///< Pa, at standard density
    double actualDrop = 0;    ///< Pa, at the air's own density
    double efficiency = 0;    ///< %, of this stream's temperature
    double dryEfficiency = 0; ///< The same if nothing condensed.
};

struct Rating {
    StreamRating outdoor;
    StreamRating exhaust;
    double heat = 0; ///< W to the outdoor air

    /// Condensate may freeze in the pack's cold corner.
    bool RisksFrost() const;
};

/// All zero for a duty that is not valid.
Rating Rate(const Pack& pack, const Duty& duty);
/// As Ecodesign asks: dry air at 5 and 25 °C, both streams at the outdoor flow.
Rating RateReference(const Pack& pack, const Duty& duty);
/// The outdoor stream's efficiency referred to the exhaust flow, at most 100 %.
double Referred(double efficiency, const Duty& duty);

/// A size that is either the most there is room for, or exactly the one wanted.
struct Extent {
    double value = 0;
    bool fixed = false;
};

struct Request {
    Duty duty;
    bool counterFlow = false;
    Extent size;
    Extent width;
    bool withBypass = false;
    int bypassWidth = 0; ///< 0 leaves it to the maker, like the next two.
    double pitch = 0;
    int pitchType = 0;
    int inSeries = 1;
    double maxDrop = 0;       ///< Pa, in either stream
    double minEfficiency = 0; ///< %, at the reference conditions
    size_t mostPacks = 4;
};

enum class Refusal { None, BadDuty, NoRoom, PressureDrop, Efficiency };

struct Found {
    std::vector<Pack> packs;
    Refusal refusal = Refusal::None;
};

/// From the smallest size up, each with the widest pitch that is efficient enough. A request that leaves nothing to
/// choose gets its pack whatever the limits.
Found Search(const Request& request);

struct Finish {
    bool coated = false;
    bool sealed = false;
    bool reinforced = false;
    bool withDampers = true; ///< Of the bypass, when there is one.
};

/// What a buyer pays, in euros, for all the packs in series.
double Cost(const Pack& pack, const Finish& finish);

} // namespace plate_packs
