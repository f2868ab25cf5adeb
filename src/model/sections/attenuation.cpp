// How much of a fan's sound each section and the casing take away.

#include "model/sections/attenuation.h"

#include "core/cached.h"
#include "core/database.h"
#include "model/casing/house_rules.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"

#include <algorithm>

namespace {

// The column order must follow the band order of `OctaveBands`, because the names are matched to
// bands by position alone. Eight values are written from `begin()`, so the record must hold at
// least eight bands.
std::vector<AttenuationRow> LoadRows()
{
    constexpr std::array kBandColumns{"HZ63", "HZ125", "HZ250", "HZ500", "HZ1000", "HZ2000", "HZ4000", "HZ8000"};
    std::vector<AttenuationRow> rows;
    for (const Row& stored : CDBMacchine().OpenQuery("SELECT * FROM [ATTENUAZIONI_SEZ] ORDER BY IDATT")) {
        AttenuationRow row{.id = stored.Int("IDATT"), .key = stored.Double("CODICE")};
        std::ranges::transform(kBandColumns, row.bands.begin(), [&](const char* band) { return stored.Double(band); });
        rows.push_back(row);
    }
    return rows;
}

// A later match replaces an earlier one, so with fans at places 3 and 5 of the offer's list on the
// same line the one at 5 is returned. Null when the line has no fan.
CBaseSect* LastFan(const COffer& offer, AirLine line)
{
    CBaseSect* found = nullptr;
    for (CBaseSect* section : offer.Sections()) {
        if (section->Is(SectionType::Fan) && section->GetAirLine() == line)
            found = section;
    }
    return found;
}

} // namespace

const std::vector<AttenuationRow>& AttenuationRows()
{
    static Cached<std::vector<AttenuationRow>> rows(LoadRows);
    return rows.Get();
}

// The key is compared exactly as a double, and the first matching row in id order wins. Key 0 with
// no row of its own means no reduction, hence zeros instead of null.
const OctaveBands* FindAttenuation(double key)
{
    static constexpr OctaveBands kNothing{};
    const auto row = std::ranges::find(AttenuationRows(), key, &AttenuationRow::key);
    if (row != AttenuationRows().end())
        return &row->bands;
    return key == 0 ? &kNothing : nullptr;
}

void LoadAttenuazioni(COffer& offer)
{
    // The sum is a row's id, not its key: a panel value of 2 with an offset of 10 reads the row
    // with id 12. When there is none the casing gets zeros, so no earlier unit's figures stay
    // behind.
    const int id = offer.unit.SpessorePannelli + casing::GetOffsetAttenuazione(offer);
    const auto row = std::ranges::find(AttenuationRows(), id, &AttenuationRow::id);
    offer.build.attenuation = row != AttenuationRows().end() ? row->bands : OctaveBands{};
}

void CBaseSect::CalcSoundAttenuation(double key, bool add)
{
    // An unknown key leaves `m_attenuation` as it was, in both modes.
    const OctaveBands* bands = FindAttenuation(key);
    if (!bands)
        return;
    if (add)
        std::ranges::transform(m_attenuation, *bands, m_attenuation.begin(), std::plus());
    else
        m_attenuation = *bands;
}

void CBaseSect::SubtractAttenuation(OctaveBands& spectrum) const
{
    std::ranges::transform(spectrum, m_attenuation, spectrum.begin(), std::minus());
}

bool CBaseSect::IsDownstreamOfFan()
{
    if (Is(SectionType::Fan))
        return false;
    // With a fan at 4 and air running forwards, a section at 6 is past it and one at 2 is not;
    // backwards, the answers swap. An equal position counts as past.
    const auto isPast = [this](const CBaseSect& fan, bool backwards) {
        return m_position == fan.m_position || (m_position < fan.m_position) == backwards;
    };

    const CBaseSect* supplyFan = LastFan(m_offer, AirLine::Supply);
    if (supplyFan && (!m_returnLine || m_offer.GetReturnSection() == this))
        return isPast(*supplyFan, supplyFan->m_reversedFlow);
    const CBaseSect* returnFan = LastFan(m_offer, AirLine::Return);
    if (!m_returnLine || !returnFan)
        return true;

    // Asking about a return section that has a return fan also refreshes `m_attenuation` from the
    // row of its type.
    CalcSoundAttenuation(Code(m_type));
    // The upper row of a vertical unit is drawn backwards, but its air still follows the positions.
    return isPast(*returnFan, returnFan->m_reversedFlow != bool(m_offer.unit.Verticale));
}
