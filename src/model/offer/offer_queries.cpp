/*
 * Works out the free room at either end of the unit's sketch, with extra for a mixing box whose
 * end damper carries a hood, and guards the open header while other offers pass through it.
 */
#include "model/offer/offer_queries.h"

#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/base_sect.h"

namespace {

/// What the hood of a mixing box's end damper needs.
int HoodMargin(const COffer& offer, int index)
{
    const CBaseSect* box = index < 0 ? nullptr : offer.GetSection(index);
    if (!box || !IsOneOf(Code(box->GetSectType()), 6, 7) ||
        box->GetValAccessorio(acc::DamperPosition) != val::DamperOnWholeEnd ||
        box->GetValAccessorio(acc::DamperHood) != val::DamperHood)
        return 0;
    // A hood over a damper at the end of a vertical unit takes 45 + 15 = 60. The 15 matters only
    // at the end, because a vertical unit's start margin is returned without asking here.
    return (box->GetValAccessorio(acc::DamperKind) == val::WithDamper ? 45 : 25) + (offer.unit.Verticale ? 15 : 0);
}

} // namespace

int GetMargineDisegno(const COffer& offer, bool atEnd)
{
    constexpr int kStart = 1200;
    const UnitLayout& layout = offer.layout;
    if (atEnd)
        return HoodMargin(offer, layout.lowerAfter.last);
    if (offer.unit.Verticale)
        return kStart;
    const bool opensWithReturn = offer.unit.PosRipresa != kNoSection && layout.lowerBefore.IsEmpty();
    // Without sections in the lower row before the return section, the row begins with those after
    // it.
    const SectionGroup& first = layout.lowerBefore.IsEmpty() ? layout.lowerAfter : layout.lowerBefore;
    return kStart + (opensWithReturn ? 0 : HoodMargin(offer, first.first));
}

SalvaTestataOfferta::SalvaTestataOfferta(COffer& offer) : m_offer(offer), m_header(offer.header) {}

SalvaTestataOfferta::~SalvaTestataOfferta()
{
    // Runs on every way out of the scope, so the offer has to outlive this object.
    m_offer.header = m_header;
}
