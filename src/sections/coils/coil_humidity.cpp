#include "sections/coils/coil_humidity.h"

#include "physics/gas.h"
#include "sections/coils/coil_section.h"

double InletRelativeHumidity(const CBatteriaSect& coil)
{
    constexpr double kBar = 1.013;
    switch (coil.TipoUmgin) {
    case kWetBulb:
        return CGas::GetRelHumidityFromRatio(coil.Tgin, CGas::GetHumidityRatioFromWetBulb(coil.Umgin, coil.Tgin, kBar),
                                             kBar);
    case kHumidityRatio: return CGas::GetRelHumidityFromRatio(coil.Tgin, coil.Umgin, kBar);
    default: return coil.Umgin;
    }
}
