#include "sections/coils/coil_humidity.h"

#include "core/numbers.h"
#include "physics/air.h"
#include "physics/gas.h"
#include "sections/coils/coil_section.h"

#include <algorithm>

namespace {

constexpr double kBar = 1.013;
constexpr double kGramsPerKg = 1000;
constexpr double kSecondsPerHour = 3600;

} // namespace

double InletRelativeHumidity(const CBatteriaSect& coil)
{
    switch (coil.TipoUmgin) {
    case kWetBulb:
        return CGas::GetRelHumidityFromRatio(coil.Tgin, CGas::GetHumidityRatioFromWetBulb(coil.Umgin, coil.Tgin, kBar),
                                             kBar);
    case kHumidityRatio: return CGas::GetRelHumidityFromRatio(coil.Tgin, coil.Umgin, kBar);
    default: return coil.Umgin;
    }
}

double CondensateFromAirStates(const CBatteriaSect& coil)
{
    const double dryAir = coil.PORT / kSecondsPerHour * physics::AirStream::kStandardDensity; // kg/s
    const double dried = CGas::GetHumidityRatio(coil.Tgin, InletRelativeHumidity(coil), kBar) -
                         CGas::GetHumidityRatio(coil.Tgout, coil.Umgout, kBar);
    return RoundDecimals(std::max(dried, 0.0) / kGramsPerKg * dryAir * kSecondsPerHour, 2);
}
