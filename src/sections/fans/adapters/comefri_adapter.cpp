/*
 * Finds Comefri fans for a duty: it translates the fan's type and motor into the maker's series
 * codes, runs one search for each code and filters the results by the grade of construction asked
 * for. All series add to the same candidate list, and a failed search ends the whole calculation.
 * The air density used for the requests is a function of its own, which the EBM-Papst adapter uses
 * as well.
 */
#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "makers/fans/comefri.h"
#include "model/offer/offer.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/fan_section.h"

namespace {

// The series that the user chooses are grades of construction.
constexpr int kStandard = 0;
constexpr int kHeavy = 1;
constexpr int kReinforced = 2;
// Matches none of the grades above, so a class mapped to it is refused whichever of them was asked
// for.
constexpr int kNever = -1;

constexpr int kLargestSize = 1260;
constexpr int kSmallestOfClassT = 710;

// A plug fan gives three codes and thus three searches; the other types give one.
QStringList SeriesCodes(const CVentMandata& fan)
{
    // The ATEX class is the motor's: an explosion-proof motor asks for the spark-proof series, as with Gebhardt.
    const bool atex = fan.Has(acc::FanMotorKind, val::AtexMotor);
    switch (fan.GetValAccessorio(acc::FanType)) {
    case val::BackwardFan: return {fan.request.serie != kHeavy ? "TPF" : atex ? "NTB" : "NTH"};
    case val::PlugFan: return {"NPA", "NPL", "PTE"};
    case val::AirfoilFan: return {atex ? "TZB" : "TZF"};
    default: return {atex ? "TLB" : "TLZ"};
    }
}

bool IsBackwardFanOf(int series, const RISVENT& result)
{
    // The standard grade needs both the class R and its own model name. The other two accept any
    // class except B and are told apart by the model name alone.
    if (series == kStandard)
        return result.seriesCode == "R" && result.description.contains("THLZ");
    return result.seriesCode != "B" && ((series == kReinforced && result.description.contains("VTZ")) ||
                                        (series == kHeavy && result.description.contains("NTHZ")));
}

bool IsOtherFanOf(int series, const RISVENT& result, bool plugFan)
{
    static const QHash<QString, int> kSeriesOfClass{{"R", kStandard},    {"S4", kStandard},      {"T", kReinforced},
                                                    {"T1", kReinforced}, {"S4CL1", kReinforced}, {"T2", kHeavy},
                                                    {"T2L", kHeavy},     {"S4CL2", kHeavy},      {"-", kNever},
                                                    {"B", kNever},       {"CL1", kNever},        {"CL2", kNever}};
    // A class missing from the table takes the requested series as its default and so passes this
    // first test; only the size and plug fan limits can still refuse it. A fan of class T and size
    // 630 fails even for the reinforced grade, as that class starts at 710.
    return kSeriesOfClass.value(result.seriesCode, series) == series && result.fanSize <= kLargestSize &&
           !(result.seriesCode == "T" && result.fanSize < kSmallestOfClassT) &&
           !(result.seriesCode == "S4GAL" && plugFan);
}

} // namespace

// Density of dry air by the ideal gas law, with the pressure in pascals: 101325 at 20 degrees
// gives 101325 / (293.15 * 287), about 1.204 kg/m³.
double FanAirDensity(const CVentMandata& fan, double temperature)
{
    constexpr double kZeroCelsius = 273.15;
    constexpr double kGasConstant = 287;
    return fan.Offer().unit.ATMPRESSSTD / ((temperature + kZeroCelsius) * kGasConstant);
}

bool CalcolaComefri(CVentMandata& fan, std::vector<RISVENT>& candidates, bool priceTest)
{
    constexpr double kTemperatureAllowance = 15;
    constexpr double kReferenceTemperature = 20;
    // The raised margin is written back into the request, so it holds after this call too.
    fan.request.incrPotenza = std::max(fan.request.incrPotenza, GetConfigValue("COMEFRI_MIN_MOTMARGIN"));

    ComefriRequest request;
    request.airFlow = fan.duty.portata * fan.request.perc / 100;
    request.pressure = fan.duty.designPressure;
    // The fan is sized for air 15 K warmer than the duty's: 20 degrees counts as 35, which at
    // 101325 Pa lowers the density from about 1.204 to 1.146.
    request.density = FanAirDensity(fan, fan.duty.tempAria + kTemperatureAllowance);
    request.referenceDensity = FanAirDensity(fan, kReferenceTemperature);
    request.outletArrangement = fan.WantsPlugFan() || fan.IsNotPlugFan();

    const bool backward = fan.Has(acc::FanType, val::BackwardFan);
    for (const QString& series : SeriesCodes(fan)) {
        request.series = series;
        const int count = Comefri().Select(request);
        if (count < 0) {
            ShowWarning(Format("Errore %d", count));
            return false;
        }
        // For backward fans only the first match in a run of equal sizes is kept, unless prices
        // are compared: matches of 400, 400 and 450 give 400 and 450. The size is remembered only
        // for accepted fans, so a refused one does not block the next of its size.
        int lastSize = 0;
        for (int index = 0; index < count; ++index) {
            const RISVENT result = Comefri().Result(index);
            if (backward ? (priceTest || result.fanSize != lastSize) && IsBackwardFanOf(fan.request.serie, result)
                         : IsOtherFanOf(fan.request.serie, result, fan.WantsPlugFan())) {
                candidates.push_back(result);
                lastSize = result.fanSize;
            }
        }
    }
    return true;
}
