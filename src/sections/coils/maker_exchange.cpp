#include "sections/coils/maker_exchange.h"

#include "core/config.h"
#include "core/format.h"
#include "core/log.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "sections/coils/coil_section.h"

#include <cmath>

namespace maker_exchange {

CoilSize SplitCoilSize(CBatteriaSect& coil)
{
    const int limit = WholePart(GetConfigValue("MAXHALETTATO"));
    const int highest = std::abs(limit);
    coil.NBatt = !coil.DIMFT && coil.ALT > highest && limit > 0 ? 2 : 1;
    if (!coil.DIMFT)
        return {double(coil.BASE), double(coil.NBatt == 2                   ? coil.ALT / 2
                                          : coil.ALT > highest && limit < 0 ? highest
                                                                            : coil.ALT)};
    const COffer& offer = coil.Offer();
    const int position = coil.GetPosition();
    return {10 * std::floor((offer.GetBaseEsterna(position) - offer.GetRiduzioneBaseBatteria(&coil)) / 10),
            5 * std::floor((offer.GetAltEsterna(position) - offer.GetRiduzioneAltBatteria(&coil)) / 5)};
}

void LogInput(const CoilExchangeInput& input)
{
    for (int place = 0; place < std::ssize(input); ++place)
        WriteLog(Format("aInp[%d] = %.2f\n", place, input[place]));
}

void LogResult(const COILMULTIRESULT& result)
{
    LogValues(result.values);
}

void LogValues(std::span<const COILMULTIRESULT::Value> values)
{
    for (int place = 0; place < std::ssize(values); ++place) {
        if (const auto* number = std::get_if<double>(&values[place]))
            WriteLog(Format("aRis[%d] = %.2f\n", place, *number));
        else if (const auto* text = std::get_if<QString>(&values[place]))
            WriteLog(Format("aRis[%d] = %s\n", place, *text));
    }
}

} // namespace maker_exchange
