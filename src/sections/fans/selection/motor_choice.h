#pragma once

#include "sections/fans/fan_data.h"

#include <vector>

class CVentMandata;

// Which catalogue motors and inverters suit the fan that a section holds.
namespace fans {

/// The motor maker code (DITTA) that the section's motor accessories ask for.
int GetDittaMotore(const CVentMandata& fan);
/// The maker whose name is shown for a motor of that code.
int GetDittaMotoreDescr(const CVentMandata& fan, int makerId);

struct PoleChoice {
    static constexpr int kNotAutomatic = -1;
    static constexpr int kNoneFits = -5;

    int code = kNotAutomatic; ///< Else a motor type.
    int ratedSpeed = 0;
};
PoleChoice AutoSelezionaPoli(const CVentMandata& fan, int speed, int makerId);
/// False when belts cannot bridge the speeds of the fan and of that motor type.
bool CheckPoliMotore(const CVentMandata& fan, int motorType, int makerId);

/// The fan comes with an electronically commutated motor of its own.
bool HasBuiltInMotor(const CVentMandata& fan);
void TakeBuiltInMotor(CVentMandata& fan);

/// For each number of poles, the smallest motor that drives the fan. Also sets the motor type: always for a plug fan,
/// for a belt-driven one only with `choosePoles`.
std::vector<DATIMOTORE> FindMotors(CVentMandata& fan, bool choosePoles);
/// The electric power that the fan takes with its chosen motor.
void ComputeElectricPower(CVentMandata& fan);
/// The smallest inverter for the chosen motor; false when the catalogue has no inverters.
bool SelezionaInverter(CVentMandata& fan);

} // namespace fans
