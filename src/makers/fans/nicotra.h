#pragma once

#include "makers/fans/fan_record.h"

#include <QByteArray>

#include <array>

/// The duty of a selection, as Nicotra's library takes it.
struct NicotraRequest {
    double temperature = 0;  ///< °C, at most 60
    double altitude = 0;     ///< m
    double airFlow = 0;      ///< m³/h
    double pressure = 0;     ///< Static, Pa.
    double marginFactor = 1; ///< Of the motor over the shaft power.
};

/// One fan that a selection found. Powers in kW, pressures in Pa, efficiencies as fractions.
struct NicotraResult {
    QByteArray name;   ///< The type, such as "RDH 0500 K1".
    QByteArray remark; ///< Not empty for a fan that is not to be offered.
    int valid = 0;     ///< Above 0 for a result not yet taken.
    float totalEfficiency = 0;
    float totalPressure = 0;
    float staticPressure = 0;
    float dynamicPressure = 0;
    float speed = 0;
    float absorbedPower = 0;
    float outletVelocity = 0; ///< m/s
    float soundPowerInlet = 0;
    float soundPowerInletA = 0;
    float maxSpeed = 0;
    float motorPower = 0;
    float size = 0; ///< mm
    std::array<float, 8> outletOctaves{};
    std::array<float, 8> inletOctaves{};
};

using NicotraResults = std::array<NicotraResult, 31>;

/// The calls of Nicotra's selection library. For the user-interface thread.
class NicotraLibrary {
public:
    /// The families of lines of a fan's map that the library gives, each by a call of its own.
    enum class Curve { Speed = 8, Power = 10, Efficiency = 11, Sound = 12 };

    virtual ~NicotraLibrary() = default;

    /// Fills the results from the first with the fans of one series, such as "RDH-K1", that meet the duty.
    virtual void Select(const NicotraRequest& request, const QByteArray& series, NicotraResults& results) = 0;
    /// Of a fan of the last selection, by its type.
    virtual void GetCurve(Curve curve, const QByteArray& name, std::vector<FanCurve>& lines) = 0;
};

NicotraLibrary& Nicotra();

/// Puts another library behind Nicotra(); null brings the built-in one back.
void SetNicotraLibrary(NicotraLibrary* library);
