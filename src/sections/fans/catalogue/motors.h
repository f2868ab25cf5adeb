#pragma once

#include "sections/fans/fan_data.h"

#include <optional>
#include <vector>

/// A row of MOTORI.
struct CatalogueMotor {
    DATIMOTORE motor;
    bool active = true;
    bool plugFanOnly = false;
    bool slideMissing = false; ///< It names a slide that SLITTE lacks.
};

/// A row of POLIMOTORE: the fan speeds that a pole code serves.
struct PoleRange {
    struct Speeds {
        int min = 0;
        int max = 0;
        bool Contains(int speed) const { return min <= speed && speed <= max; }
    };
    int poleCode = 0;
    Speeds beltFan; ///< Where it is the automatic choice.
    Speeds plugFan;
    Speeds allowed; ///< Where the user may choose it.
    int ratedSpeed = 0;
};

struct Inverter {
    double power = 0; ///< kW
    QString model;    ///< Its price code.
};

namespace fans {

/// The motors of one maker code (DITTA), by poles and rising power.
const std::vector<CatalogueMotor>& MotorsOf(int makerId);

/// The rows of that maker and those for every maker; nothing when the table cannot be read.
std::optional<std::vector<PoleRange>> PoleRangesOf(int makerId);

/// Nothing when there is no such maker.
std::optional<QString> MotorMakerName(int makerId);

/// The smallest of that kind (0 IP21, 1 IP54) that drives the motor, or an empty one. Nothing when there is no table.
std::optional<Inverter> FindInverter(double motorPower, int kind);

} // namespace fans
