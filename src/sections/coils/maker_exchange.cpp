/*
 * Fixes the number of coils and the finned size that a request is to carry, and writes requests
 * and answers to the log. SplitCoilSize changes the section's NBatt as well as returning a size,
 * so flows per coil are to be worked out after it.
 */
#include "sections/coils/maker_exchange.h"

#include "core/format.h"
#include "core/log.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "sections/coils/coil_height_limit.h"
#include "sections/coils/coil_section.h"

#include <cmath>

namespace maker_exchange {

CoilSize SplitCoilSize(CBatteriaSect& coil)
{
    if (!coil.DIMFT) {
        const CoilHeightLimit limited = LimitCoilHeight(coil.ALT);
        coil.NBatt = limited.coils;
        return {double(coil.BASE), double(limited.height)};
    }
    // An imposed overall size is met with a single coil.
    coil.NBatt = 1;
    const COffer& offer = coil.Offer();
    const int position = coil.GetPosition();
    // Rounded down, so that the coil stays within the room: 1237 mm gives a length of 1230, and
    // 618 mm a height of 615.
    return {10 * std::floor((offer.GetBaseEsterna(position) - offer.GetRiduzioneBaseBatteria(&coil)) / 10),
            5 * std::floor((offer.GetAltEsterna(position) - offer.GetRiduzioneAltBatteria(&coil)) / 5)};
}

void LogInput(const CoilExchangeInput& input)
{
    for (int place = 0; place < std::ssize(input); ++place)
        WriteLog("aInp[%d] = %.2f\n", place, input[place]);
}

void LogResult(const COILMULTIRESULT& result)
{
    LogValues(result.values);
}

void LogValues(std::span<const COILMULTIRESULT::Value> values)
{
    // Places that hold neither a number nor a text are passed over but still counted, so the
    // logged numbers are the real places.
    for (int place = 0; place < std::ssize(values); ++place) {
        if (const auto* number = std::get_if<double>(&values[place]))
            WriteLog("aRis[%d] = %.2f\n", place, *number);
        else if (const auto* text = std::get_if<QString>(&values[place]))
            WriteLog("aRis[%d] = %s\n", place, *text);
    }
}

} // namespace maker_exchange
