#pragma once

#include "makers/fans/fan_record.h"

#include <QByteArray>

#include <array>

/// The older selection library of Ziehl-Abegg. Texts are 8-bit; a status that does not begin with "00" is an error.
class ZrvLibrary {
public:
    /// Width and height of the room for the fan, m, and 0.
    using Space = std::array<double, 3>;
    /// Density kg/m³, flow of one fan m³/h, static pressure Pa, 1, motor margin %, temperature °C, then zeros.
    using Duty = std::array<double, 20>;
    /// Density, flow of one fan m³/h, static pressure Pa, temperature °C.
    using SoundDuty = std::array<double, 4>;
    using Result = std::array<double, 50>;

    virtual ~ZrvLibrary() = default;

    /// For the next selection.
    virtual void SetSpace(const Space& space) = 0;
    /// One fan a line, "\n" ended: type, designation, static efficiency %, dB(A), kW, total Pa, dynamic Pa, rpm.
    virtual void Select(const QByteArray& code, const QByteArray& series, const Duty& duty, QByteArray& list,
                        QByteArray& status) = 0;
    /// Size [1], top speed [3], motor power [4] and [7], current [8], weight [10], room [11] to [13], the motor's
    /// speed [15] and efficiency [16] of a fan of the list, named by its type and designation.
    virtual void FanData(const RISVENT& fan, Result& result, QByteArray& status) = 0;
    /// Input power [4] and [29], frequency [6], octave bands at the outlet [10] to [17] and the inlet [18] to [25].
    virtual void SoundData(const RISVENT& fan, const SoundDuty& duty, Result& result, QByteArray& status) = 0;
    /// The speed lines of the fan's map around the speed, the last of `conditions`.
    virtual void Curve(const QByteArray& designation, const std::array<double, 4>& conditions,
                       std::vector<FanCurve>& lines) = 0;
};

ZrvLibrary& Zrv();

/// Puts another library behind Zrv(); null brings the built-in one back.
void SetZrvLibrary(ZrvLibrary* library);
