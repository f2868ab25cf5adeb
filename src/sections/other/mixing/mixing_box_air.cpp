// What the dampers of a mixing box, with their louvres and hoods, take from the air's pressure and from its sound.

#include "sections/other/mixing/mixing_box.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/attenuation.h"
#include "model/sections/damper.h"

#include <algorithm>

namespace {

using enum SectionType;

constexpr int kLouvreCurve = 234;
constexpr int kRecirculationCurve = 250;
constexpr int kSeriesWithFixedDrop = 9;

bool AtDamperVelocity()
{
    return GetConfigInt("TIPODPSERRANDA") == 1;
}

/// The pressure drops of one damper of a box and of its parts, each 0 when it is not fitted.
class Drops {
public:
    Drops(CCamereMiscela& box, CCamereMiscela& holder) : m_box(box), m_holder(holder) {}

    // An opening-only damper has no blades, so its drop is 0 whatever the curve. The tables are
    // read through m_box even when m_holder is a sub-damper; the holder supplies the accessories
    // and the velocity.
    double Blades(int curve) const { return m_holder.IsOpeningOnly() ? 0 : Lookup(curve); }
    double Blades() const { return Blades(Code(m_box.GetSectType())); }
    double Louvre() const
    {
        const bool fitted = m_holder.Has(m_holder.OwnAccessories().grille);
        return fitted ? m_box.GetTablePressureDrop(kLouvreCurve, m_holder.DamperVelocity()) : 0;
    }
    /// The hood's value names its curve.
    double Hood() const
    {
        const DamperAccessories::Choice hood = m_holder.OwnAccessories().hood;
        return m_holder.Has(hood) ? Lookup(WholePart(m_holder.Accessories().Chosen(hood.accessory).VAL1)) : 0;
    }
    double Total() const { return Blades() + Louvre() + Hood(); }

private:
    double Lookup(int curve) const
    {
        // Velocity 0 is passed unless TIPODPSERRANDA is 1, whereas Louvre passes the damper's
        // velocity in both cases.
        return m_box.GetTablePressureDrop(curve, AtDamperVelocity() ? m_holder.DamperVelocity() : 0);
    }

    CCamereMiscela& m_box;
    CCamereMiscela& m_holder;
};

double FirstFitted(double first, double second)
{
    return first > 0 ? first : second;
}

} // namespace

double CCamereMiscela::DamperVelocity() const
{
    const infoSerranda& damper = Damper();
    // The 3600 turns an hourly flow into one per second. An airFlow of 7200, an area of 0.5 and a
    // count of 2 give 2 / 1 = 2; a count of 0 is taken as 1.
    return SafeDivide(damper.airFlow / 3600, damper.Area() * std::max(damper.count, 1));
}

double CCamereMiscela::GetPressureDrop(AirLine line)
{
    // Cleared before the early returns, so that no drop of an earlier calculation survives them.
    m_dpSerranda = {};
    m_dpRipresa = 0;
    // The box counts its sub-dampers through Drops, so a sub-damper reports 0 and is not added
    // twice.
    if (IsSubDamper())
        return 0;
    if (!m_initialised)
        return -1;
    if (Offer().unit.SERIEMAC == kSeriesWithFixedDrop)
        return GetTablePressureDrop(Code(GetSectType()));

    const Drops own(*this, *this);
    if (!m_pCamera2)
        return m_dpSerranda[0] = own.Total();

    const Drops second(*this, *m_pCamera2);
    if (m_pCamera3) {
        const bool returnSide = line == AirLine::Return;
        // The bool is the index: slot 1 is the return side, held by the box's own damper, and slot
        // 0 the side of m_pCamera3.
        m_dpSerranda[returnSide] = returnSide ? own.Total() : Drops(*this, *m_pCamera3).Total();
        m_dpRipresa = second.Blades(kRecirculationCurve);
        return m_dpSerranda[returnSide] + m_dpRipresa;
    }

    if (!AtDamperVelocity()) {
        // Without velocities the pair counts once, part by part. Blades of 0 and 12 with louvres
        // of 5 and 8 give 12 + 5 = 17, written to both slots.
        m_dpSerranda.fill(FirstFitted(own.Blades(), second.Blades()) + FirstFitted(own.Louvre(), second.Louvre()) +
                          FirstFitted(own.Hood(), second.Hood()));
        return m_dpSerranda[0];
    }
    m_dpSerranda = {own.Total(), second.Total()};
    // Drops of 20 and 30 give 50 when summed and 30 otherwise.
    return GetConfigInt("SUMDPSERRANDA") == 1 ? m_dpSerranda[0] + m_dpSerranda[1] : std::ranges::max(m_dpSerranda);
}

void CCamereMiscela::CalcSoundAttenuation(double, bool)
{
    const std::vector<CCamereMiscela*> dampers = Dampers();
    m_attenuation = {};
    // One damper with blades is enough for this attenuation to be taken.
    if (!std::ranges::all_of(dampers, &CCamereMiscela::IsOpeningOnly))
        CBaseSect::CalcSoundAttenuation(attenuation_key::Damper);
    if (std::ranges::any_of(dampers, [](const CCamereMiscela* d) { return d->Has(d->OwnAccessories().grille); }))
        CBaseSect::CalcSoundAttenuation(attenuation_key::Grille, true);
}
