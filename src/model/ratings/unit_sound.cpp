/*
 * Works out the sound power at both ends of each air line and through the casing. For each
 * initialised fan, the sections between it and one end take their attenuation off a spectrum, and
 * the fan's own step completes it. Several fans on one line are added as energies, while the
 * casing keeps a single fan's spectrum.
 */
#include "model/ratings/unit_sound.h"

#include "model/ratings/rated_sections.h"

#include <cmath>

namespace {

/// The sections between a fan and one end of its line. The section where the lines meet belongs to both.
std::vector<CBaseSect*> SectionsTowards(const CVentMandata& fan, bool outlet)
{
    const COffer& offer = fan.Offer();
    // The upper row of a vertical unit is drawn backwards, but its air still follows the positions.
    const bool blowsBackwards = fan.m_reversedFlow != (fan.duty.ripresa && offer.unit.Verticale);
    std::vector<CBaseSect*> sections;
    // A fan that does not blow backwards has the sections listed before it on its inlet side and
    // those after it on its outlet side; blowing backwards swaps the two.
    bool isBeforeFan = true;
    for (CBaseSect* section : offer.Sections(true)) {
        const bool isOnLine = section->GetAirLine() == fan.GetAirLine() || section == offer.GetReturnSection();
        if (section == &fan)
            isBeforeFan = false;
        else if (isOnLine && !section->Is(SectionType::Fan) && (isBeforeFan == blowsBackwards) == outlet)
            sections.push_back(section);
    }
    return sections;
}

OctaveBands SoundAtEnd(CVentMandata& fan, bool outlet)
{
    OctaveBands spectrum{};
    double length = 0;
    for (CBaseSect* section : SectionsTowards(fan, outlet)) {
        section->CalcSoundAttenuation(Code(section->GetSectType()));
        section->SubtractAttenuation(spectrum);
        length += std::max(section->GetLength(), 0);
    }
    (outlet ? fan.sound.lengthAfter : fan.sound.lengthBefore) = length;
    fan.CalcSoundAttenuation(outlet);
    fan.SubtractAttenuation(spectrum);
    return spectrum;
}

/// Adds a second source; zeros stand for none.
void AddSource(OctaveBands& sum, const OctaveBands& source)
{
    // Levels add as energies: 60 dB and 60 dB give 63 dB, 60 dB and 50 dB about 60.4 dB.
    for (size_t band = 0; band < sum.size(); ++band)
        sum[band] = sum[band] == 0 ? source[band]
                                   : 10 * std::log10(std::pow(10, sum[band] / 10) + std::pow(10, source[band] / 10));
}

} // namespace

double AWeightedTotal(const OctaveBands& spectrum)
{
    double energy = 0;
    for (size_t band = 0; band < spectrum.size(); ++band)
        energy += std::pow(10, (spectrum[band] - kAWeighting[band]) / 10);
    return 10 * std::log10(energy);
}

UnitSound CalcolaRumore(COffer& offer)
{
    UnitSound sound;
    for (CVentMandata* fan : FansOf(offer)) {
        if (!fan->IsInitialized())
            continue;
        UnitSound::Line& line = fan->duty.ripresa ? sound.exhaust : sound.supply;
        AddSource(line.inlet, SoundAtEnd(*fan, false));
        AddSource(line.outlet, SoundAtEnd(*fan, true));
        // Zeros in every band still total about 7 dB(A), so a fan must exceed that to replace the
        // initial casing spectrum.
        if (AWeightedTotal(fan->sound.behindCasing) > AWeightedTotal(sound.casing))
            sound.casing = fan->sound.behindCasing;
    }
    return sound;
}
