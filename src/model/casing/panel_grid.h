#pragma once

#include <QRectF>

#include <vector>

struct infoOmega;

namespace casing {

/// Two edges closer than this, in mm, meet.
inline constexpr double kTouching = 2;

/// The area that a profile covers; a line without breadth for one that only divides.
QRectF FootprintOf(const infoOmega& profile, double profileWidth);

/// Leaves only what can be built of the profiles that the sections asked for: none reaches into the wall's frame, and
/// of two that cross, the shorter one is cut.
void FitProfiles(QSizeF wall, std::vector<infoOmega>& profiles, double profileWidth);

/// The rectangles that the profiles leave open on a wall, in order of x and then y. Together with the profiles they
/// cover the wall exactly: an opening that is no rectangle, around a profile with a free end, is cut into several.
std::vector<QRectF> FindOpenings(QSizeF wall, const std::vector<infoOmega>& profiles, double profileWidth);

} // namespace casing
