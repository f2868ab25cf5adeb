#pragma once

#include "core/rows.h"
#include "physics/fan.h"

#include <vector>

// What the built-in fan libraries share.
namespace fan_stand_in {

inline constexpr double kSecondsPerHour = 3600;

/// The rows of data/makers/<maker>/range.tsv.
std::vector<Row> ReadRange(const QString& maker);

/// The working point of a duty in m³/h and static Pa; nothing where no maker would offer the fan.
std::optional<physics::FanPoint> FindDuty(const physics::Fan& fan, double flow, double pressure, double density);

/// The inlet nozzle's flow in m³/h at 1 Pa.
double NozzleFactor(const physics::Fan& fan);

/// Whether the fan reaches the 2015 grade of Regulation (EU) 327/2011 at its best point for that speed.
/// `driveEfficiency` is the fraction of the electric power that reaches the shaft.
bool MeetsEcodesign(const physics::Fan& fan, double speed, double driveEfficiency, bool variableSpeed);

} // namespace fan_stand_in
