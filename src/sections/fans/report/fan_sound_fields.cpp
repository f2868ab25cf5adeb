// The data sheet's fields for the fan's sound: octave bands, their totals, and levels at a distance.

#include "sections/fans/report/fan_fields.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/ratings/unit_sound.h"
#include "output/printing/field_table.h"
#include "sections/fans/fan_section.h"

#include <cmath>
#include <numbers>
#include <span>

using print_fields::Text;

namespace fan_fields {

namespace {

using Bands = RISVENT::Bands;
// The bands of a spectrum without its total. In a BandsAndTotal this number is also the index of
// the total, as WorkingBand uses it.
constexpr int kBandCount = 8;
// A flat reduction in dB for field 13045, which starts from a single level and so cannot use the
// attenuation of each band.
constexpr double kCasingReduction = 17;

/// What is taken off a sound power; each step includes those before it.
enum class Reduction { None, AWeighting, OneMetre, Casing };

// A row answers eight consecutive fields, from firstField for band 0 to firstField + 7.
struct BandRow {
    int firstField;
    bool inlet;
    Reduction reduction;
};

// The ranges must not overlap, since SoundField takes the first row that fits. The last one ends
// at 3039, just before the totals that start at 3040.
constexpr BandRow kBandRows[] = {
    {30, false, Reduction::None},        {42, true, Reduction::None},        {3000, false, Reduction::AWeighting},
    {3008, true, Reduction::AWeighting}, {3016, false, Reduction::OneMetre}, {3024, true, Reduction::OneMetre},
    {3032, false, Reduction::Casing},
};

// The comparisons rely on the order of Reduction: Casing passes all three tests, OneMetre the
// first two. A new step has to be placed in the enum where its deductions belong.
double Reduced(const CVentMandata& fan, std::span<const double> spectrum, int band, Reduction reduction)
{
    double level = spectrum[band];
    if (reduction >= Reduction::AWeighting)
        level -= kAWeighting[band];
    if (reduction >= Reduction::OneMetre)
        level -= GetConfigValue("CORREZIONE_DISTANZA_1M");
    if (reduction >= Reduction::Casing)
        level -= fan.Offer().build.attenuation[band];
    return level;
}

// Returns a reference into fan.m_RisVent, so it follows that record when another fan is chosen.
// Comefri has two exceptions: the inlet of series S4 reads octaveBandsA, and a fan for which both
// plug fan tests are false reads octaveBandsB for its outlet.
const Bands& MakersSpectrum(const CVentMandata& fan, bool inlet)
{
    const RISVENT& chosen = fan.m_RisVent;
    const bool isComefri = fan.IsMadeBy(FanMaker::Comefri);
    if (inlet)
        return isComefri && chosen.seriesCode == "S4" ? chosen.octaveBandsA : chosen.inletOctaves;
    return isComefri && !fan.IsNotPlugFan() && !fan.WantsPlugFan() ? chosen.octaveBandsB : chosen.outletOctaves;
}

// Decibels cannot be added directly, so each band becomes 10^(level / 10) first: eight bands of 60
// dB give 8,000,000, which is 69 dB. The result stays an energy so that callers can add spectra or
// spread it before taking the logarithm.
double EnergyOf(const std::function<double(int)>& levelOfBand)
{
    double energy = 0;
    for (int band = 0; band < kBandCount; ++band)
        energy += std::pow(10, levelOfBand(band) / 10);
    return energy;
}

// Deductions can push a level below zero; such a level prints as 0.
QString Audible(double level)
{
    return Whole(std::max(level, 0.0));
}

QString Total(const CVentMandata& fan, std::span<const double> spectrum, Reduction reduction)
{
    return Audible(10 * std::log10(EnergyOf([&](int band) { return Reduced(fan, spectrum, band, reduction); })));
}

// At least 1, which keeps log10 and the division in Radiated away from zero.
double Distance(const CVentMandata& fan)
{
    return std::max(WholePart(fan.Offer().unit.DISTANZASOUND), 1);
}

// Takes off the casing's attenuation alone, without A-weighting or the correction for one metre,
// because Radiated accounts for the distance.
double EnergyThroughCasing(const CVentMandata& fan, std::span<const double> spectrum)
{
    return EnergyOf([&](int band) { return spectrum[band] - fan.Offer().build.attenuation[band]; });
}

/// Spread over a hemisphere.
QString Radiated(const CVentMandata& fan, double energy)
{
    // At a distance of 1 the divisor is 2π, which takes off about 8 dB: 70 becomes 62. Doubling
    // the distance takes off 6 more.
    return Audible(10 * std::log10(energy / (2 * std::numbers::pi * std::pow(Distance(fan), 2))));
}

double LevelAtDistance(const CVentMandata& fan)
{
    // The same spreading, applied to a level in decibels: 90 at a distance of 10 gives 90 - 20 - 8
    // = 62.
    return fan.m_RisVent.soundPowerA - 20 * std::log10(Distance(fan)) - 8;
}

// The first return fan in the order of the sections answers, and an offer without one prints 0.
// This lets a supply fan's sheet show the return fan's level.
QString ReturnFanAtDistance(const COffer& offer)
{
    for (const CBaseSect* section : offer.Sections(true)) {
        const auto* fan = dynamic_cast<const CVentMandata*>(section);
        if (fan && fan->duty.ripresa)
            return Audible(LevelAtDistance(*fan));
    }
    return "0";
}

// The inlet level stands for EbmPapst, and for ZiehlAbegg unless ZIEHL2014 is 1. A Comefri plug
// fan shows the louder of its two levels.
double HeadlineLevel(const CVentMandata& fan)
{
    const RISVENT& chosen = fan.m_RisVent;
    if (fan.IsMadeBy(FanMaker::EbmPapst) || (fan.IsMadeBy(FanMaker::ZiehlAbegg) && GetConfigInt("ZIEHL2014") != 1))
        return chosen.soundPowerInletA;
    if (fan.IsMadeBy(FanMaker::Comefri) && fan.WantsPlugFan())
        return std::max(chosen.soundPowerA, chosen.soundPowerInletA);
    return chosen.soundPowerA;
}

/// A band of a spectrum that the unit works with; the ninth is its total.
QString WorkingBand(const CVentMandata& fan, const RISVENT::BandsAndTotal& spectrum, int band)
{
    if (!fan.IsMadeBy(FanMaker::ZiehlAbegg))
        return band == kBandCount ? QString() : Whole(spectrum[band]);
    // For ZiehlAbegg the total prints as well, but series 4 and 5 show 0 in all nine places.
    return fan.request.serie == 4 || fan.request.serie == 5 ? "0" : Whole(spectrum[band]);
}

/// The line's name without its unit in brackets; a name that has none prints whole.
QString WithoutUnit(int text)
{
    return Text(text).section('(', 0, 0);
}

} // namespace

// Tries the band tables, then the working spectra, then the single fields. An empty answer means
// that the number is not one of the sound fields.
Answer SoundField(CVentMandata& fan, int field)
{
    const RISVENT& chosen = fan.m_RisVent;
    for (const BandRow& row : kBandRows) {
        // Field 3018, for example, falls in the row that starts at 3016: band 2 of the outlet,
        // with weighting and the correction for one metre taken off.
        if (const int band = field - row.firstField; band >= 0 && band < kBandCount)
            return Whole(Reduced(fan, MakersSpectrum(fan, row.inlet), band, row.reduction));
    }
    if (field >= 300 && field <= 308)
        return WorkingBand(fan, chosen.floatSetA, field - 300);
    if (field >= 400 && field <= 408)
        return WorkingBand(fan, chosen.floatSetB, field - 400);

    const bool isZiehl = fan.IsMadeBy(FanMaker::ZiehlAbegg);
    // Ziehl-Abegg's working spectra are A-weighted already.
    const std::span<const double> outlet(isZiehl ? chosen.outletOctaves.data() : chosen.floatSetA.data(), kBandCount);
    // The length of eight leaves out the total at the end of floatSetA and floatSetB; counting it
    // as a band would add the whole sound a second time.
    const std::span<const double> inlet(isZiehl ? chosen.inletOctaves.data() : chosen.floatSetB.data(), kBandCount);
    switch (field) {
    case 61: return FormatNumber(HeadlineLevel(fan), 1);
    case 290: return Text(isZiehl ? 93302 : 93301);
    case 291: return isZiehl ? Text(93303) : QString();
    case 295: return Text(93195);
    case 390: return Text(isZiehl ? 93315 : 93305);
    case 610: return FormatNumber(chosen.soundPowerA, 1);
    case 611: return FormatNumber(isZiehl ? chosen.floatSetA.back() : chosen.soundPowerOutlet, 1);
    case 612: return FormatNumber(isZiehl ? chosen.floatSetB.back() : chosen.soundPowerInlet, 1);
    case 3040: return Total(fan, outlet, Reduction::OneMetre);
    case 3041: return Total(fan, inlet, Reduction::OneMetre);
    case 3042: return Total(fan, outlet, Reduction::Casing);
    case 13040: return Radiated(fan, EnergyThroughCasing(fan, outlet));
    case 13041: return Radiated(fan, EnergyThroughCasing(fan, inlet));
    // Outlet and inlet are added as energies before the logarithm, so two equal levels give 3 dB
    // more than one.
    case 13042: return Radiated(fan, EnergyThroughCasing(fan, outlet) + EnergyThroughCasing(fan, inlet));
    case 13043: return Audible(LevelAtDistance(fan));
    case 13044: return ReturnFanAtDistance(fan.Offer());
    case 13045: return Whole(LevelAtDistance(fan) - kCasingReduction);
    case 256981: return WithoutUnit(fan.duty.ripresa ? 257504 : 256981);
    case 257503: return WithoutUnit(fan.duty.ripresa ? 256991 : 257503);
    case 3000827: return Text(3000827, {Whole(Distance(fan))});
    default: return std::nullopt;
    }
}

} // namespace fan_fields
