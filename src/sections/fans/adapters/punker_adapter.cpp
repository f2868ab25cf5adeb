#include "core/database.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "makers/fans/punker.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/fan_section.h"

#include <bit>

namespace {

constexpr int kTopSpeed = 5000;      ///< Of every fan of the catalogue, rpm.
constexpr int kFourDigitSizes = 100; ///< Read in three digits, a size of 1000 mm and more.

/// The size follows the first blank of the type.
int SizeOf(const QString& type)
{
    const qsizetype blank = type.indexOf(' ');
    const int size = WholePart(LeadingNumber(type.mid(blank + 1, 3)));
    return size == kFourDigitSizes ? WholePart(LeadingNumber(type.mid(blank + 1, 4))) : size;
}

RISVENT ReadCandidate(const PunkerFan& read, double designPressure)
{
    RISVENT fan;
    fan.totalPressure = read.totalPressure;
    fan.soundPowerOutletA = read.soundPowerOutletA;
    fan.soundPowerInletA = read.soundPowerInletA == 0 ? read.soundPowerOutletA : read.soundPowerInletA;
    fan.speed = WholePart(read.speed);
    fan.absorbedPower = read.absorbedPower / 1000;
    fan.maxSpeed = kTopSpeed;
    fan.motorPowerSingle = static_cast<float>(read.motorPower / 1000);
    fan.dynamicPressure = fan.totalPressure - designPressure;
    // The catalogue selects for the static pressure asked, which the fan's sheet and list show with the outlet's level.
    fan.staticPressure = designPressure;
    fan.soundPowerA = fan.soundPowerOutletA;
    fan.staticEfficiency = read.staticEfficiency;
    fan.totalEfficiency = read.totalEfficiency;
    fan.octaveBandsA[0] = read.levels[0];
    fan.octaveBandsA[1] = read.levels[1];
    fan.fanCode = fan.modelName = fan.description = read.type;
    fan.seriesCode = read.series;
    return fan;
}

} // namespace

bool CalcolaPunker(CVentMandata& fan, std::vector<RISVENT>& candidates)
{
    PunkerLibrary& catalogue = Punker();
    if (catalogue.OpenCatalogue("./") != 0) {
        ShowWarning("Unable to find PUNKER catalog");
        return false;
    }
    const double pressure = fan.duty.designPressure;
    const int count =
        catalogue.Search(fan.duty.portata * fan.request.perc / 100, pressure, FanAirDensity(fan, fan.duty.tempAria));
    for (int index = 0; index < count; ++index) {
        RISVENT candidate = ReadCandidate(catalogue.ReadFan(index), pressure);
        // The smallest listed motor above the power with its margin, and the largest that the fan takes.
        const double needed = RoundDecimals(candidate.absorbedPower * (1 + fan.request.incrPotenza / 100), 2);
        const Row motors = CDBMacchine().QueryRow(
            "SELECT ATTIVO, MIN(POWER) AS MINPOWER, MAX(POWER) AS MAXPOWER, CODE FROM [ventilatori GEBHARDT] "
            "WHERE CODE = ? AND ATTIVO <> 0 AND POWER > ? GROUP BY CODE",
            {candidate.fanCode, needed});
        if (!motors || motors.Int("ATTIVO") == 0)
            continue;
        candidate.motorPower = motors.Double("MINPOWER");
        candidate.auxValue12 = motors.Double("MAXPOWER");
        candidate.fanSize = SizeOf(candidate.fanCode);
        PunkerLibrary::Spectrum inlet{};
        PunkerLibrary::Spectrum outlet{};
        catalogue.ReadSpectra(index, inlet, outlet);
        std::copy_n(outlet.begin(), candidate.outletOctaves.size(), candidate.outletOctaves.begin());
        candidate.inletOctaves = {};
        candidate.fanCount = fan.nVentTot;
        // Where the candidate came in the search, as the catalogue numbers its fans.
        candidate.tailInts[0] = std::bit_cast<int>(static_cast<float>(index));
        candidates.push_back(candidate);
    }
    return true;
}
