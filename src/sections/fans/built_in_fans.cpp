/*
 * Gives the dimensions of housed and plug fans from built-in figures. A housed fan is worked out
 * from the measurements of the smallest size in its list, which Scale multiplies by the ratio of
 * the sizes; a plug fan is read from a table. For the general metric and inch ranges,
 * FindHousedFan turns a size into a row and HousedFanAt turns the row into dimensions, so both
 * depend on the order of the two size lists.
 */
#include "sections/fans/built_in_fans.h"

#include <algorithm>
#include <cmath>

namespace built_in {
namespace {

constexpr std::array kMetricSizes{160, 180, 200, 225, 250, 280, 315,  355,  400, 450,
                                  500, 560, 630, 710, 800, 900, 1000, 1120, 1252};
/// The wide version of a size has 1000 added.
constexpr int kWide = 1000;
// The first entry is the measured size that InchFan divides by. Sizes such as 225 stand in the
// metric list too, so the size alone does not tell the ranges apart.
constexpr std::array kInchSizes{198, 225,  250,  315,  400,  450,  500,  560, 630,
                                710, 1225, 1250, 1315, 1400, 1450, 1630, 1710};

constexpr PlugFan kPlugFans[] = {
    {225, 288, 0, 172, 422, 142},   {250, 288, 0, 215, 422, 155},   {280, 300, 0, 215, 503, 171},
    {315, 300, 375, 215, 503, 197}, {355, 385, 415, 270, 653, 216}, {400, 385, 460, 270, 653, 244},
    {450, 465, 516, 335, 653, 273}, {500, 465, 580, 335, 813, 309}, {560, 660, 645, 433, 813, 342},
    {630, 660, 722, 433, 813, 378}, {710, 750, 0, 543, 1023, 435},  {800, 750, 0, 543, 1023, 487},
    {900, 950, 0, 674, 1264, 551},  {1000, 950, 0, 674, 1264, 616}, {1120, 1200, 0, 810, 1264, 760}};

/// Takes a length of the measured fan to another size.
struct Scale {
    double factor;

    // Rounds to whole numbers, halves away from zero: 286 at metric size 200 is 286 * 1.25 =
    // 357.5, hence 358.
    int operator()(double length) const { return static_cast<int>(std::lround(length * factor)); }
    double Weight(double kg) const { return std::round(kg * factor * factor); }
    /// Shafts come in steps of 5 mm, and grow more slowly than the impeller.
    int Shaft(int diameter) const { return static_cast<int>(std::lround(diameter * std::sqrt(factor) / 5)) * 5; }
};

std::optional<Scale> MetricScale(int size)
{
    if (std::ranges::count(kMetricSizes, size) == 0)
        return {};
    return Scale{static_cast<double>(size) / kMetricSizes.front()};
}

HousedFan MetricFan(int size)
{
    // The size must be one of kMetricSizes, as HousedFanAt ensures; for another there is no scale
    // to dereference.
    const Scale at = *MetricScale(size);
    return {{.lHorz = at(286),
             .altVent = at(300),
             .lBocca = at(205),
             .aBocca = at(205),
             .larghezza = at(205),
             .larghezzaTot = at(345),
             .diamAlbero = {at.Shaft(20)},
             .pesoVent = at.Weight(6)}};
}

HousedFan InchFan(int size)
{
    // Size 1225 is the wide 225: both scale by 225 / 198, but its widths grow by a further 1.2, so
    // lBocca is 316 instead of 264. Heights and shafts stay the same.
    const Scale at{static_cast<double>(size % kWide) / kInchSizes.front()};
    const Scale across{at.factor * (size > kWide ? 1.2 : 1)};
    return {.dimensions = {.lHorz = at(316),
                           .altVent = at(325),
                           .lBocca = across(232),
                           .aBocca = at(208),
                           .larghezza = across(282),
                           .larghezzaTot = across(340),
                           .posAlberoX = at(163),
                           .posAlberoY = at(203),
                           .lowerShaftReference = at(163),
                           .upperShaftReference = at(203),
                           .diamAlbero = {at.Shaft(20), at.Shaft(20)},
                           .lBinato = at(184),
                           .interasseForiY = static_cast<double>(across(258)),
                           .pesoVent = at.Weight(5)},
            .twinWidth = across(648),
            .twinOverallWidth = across(808),
            .lungFront = at(332),
            .altFront = at(353),
            .altRiduzFront = at(17),
            .altAggAlto = at(19),
            .lungAggAlto = at(6),
            .aggPianta = at(6)};
}

} // namespace

int FindHousedFan(int size, bool inchRange)
{
    // Metric rows are 0 to 18 and inch rows start at 19, so inch 225 is row 20. Without inchRange,
    // a size missing from the metric list is still sought among the inch ones, which is how 1225
    // is found; -1 means no match.
    const auto* metric = std::ranges::find(kMetricSizes, size);
    if (!inchRange && metric != kMetricSizes.end())
        return static_cast<int>(metric - kMetricSizes.begin());
    // The smallest inch fan is sold as size 200.
    const auto* inch = std::ranges::find(kInchSizes, inchRange && size == 200 ? kInchSizes.front() : size);
    return inch == kInchSizes.end() ? -1 : static_cast<int>(std::ssize(kMetricSizes) + (inch - kInchSizes.begin()));
}

HousedFan HousedFanAt(int row)
{
    // A row of -1 becomes a huge index, for which at() throws std::out_of_range.
    const auto index = static_cast<size_t>(row);
    return index < kMetricSizes.size() ? MetricFan(kMetricSizes[index])
                                       : InchFan(kInchSizes.at(index - kMetricSizes.size()));
}

std::optional<FanDimensions> FindGebhardtFan(int size, FanKind kind, int series)
{
    const std::optional<Scale> at = MetricScale(size);
    if (!at)
        return {};
    // The ranges share their scrolls; those that turn faster have a thicker shaft.
    const bool heavy =
        (kind == FanKind::Backward && IsOneOf(series, 0, 1)) || (kind == FanKind::Airfoil && IsOneOf(series, 0, 4));
    // The remainders are taken from rounded lengths, so that the parts add up to the whole. At
    // size 180, 327 - 296 gives a quotaF of 31, where scaling 28 directly would give 32.
    const int length = (*at)(291);
    const int height = (*at)(311);
    FanDimensions fan{.lHorz = (*at)(263), .altVent = (*at)(301), .posAlberoX = (*at)(140), .posAlberoY = (*at)(182)};
    fan.lBocca = fan.aBocca = fan.larghezza = fan.larghezzaTot = (*at)(204);
    fan.quotaF = length - fan.lHorz;
    fan.q1 = fan.q1Basamento = height - fan.altVent;
    fan.lowerShaftReference = length - fan.posAlberoX;
    fan.upperShaftReference = height - fan.posAlberoY;
    fan.diamAlbero.fill(at->Shaft(heavy ? 25 : 20));
    return fan;
}

std::optional<FanDimensions> FindComefriFan(int size, bool forwardCurved)
{
    const std::optional<Scale> at = MetricScale(size);
    if (!at)
        return {};
    FanDimensions fan{.lHorz = (*at)(282),
                      .altVent = (*at)(282),
                      .lBocca = (*at)(205),
                      .aBocca = (*at)(205),
                      .larghezza = (*at)(256)};
    fan.diamAlbero.fill(at->Shaft(forwardCurved ? 20 : 25));
    return fan;
}

const PlugFan* FindPlugFan(int size)
{
    // Only an exact size matches. The pointer leads into the constant table, so it stays valid and
    // must not be freed.
    const auto* row = std::ranges::find(kPlugFans, size, &PlugFan::size);
    return row != std::end(kPlugFans) ? row : nullptr;
}

} // namespace built_in
