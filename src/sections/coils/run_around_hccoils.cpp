// A run-around pair with the maker HCCOILS, which rates both coils of the loop in one call.

#include "core/numbers.h"
#include "makers/coils/hccoils.h"
#include "model/offer/offer.h"
#include "model/pricing/offer_currency.h"
#include "physics/gas.h"
#include "sections/coils/coil_humidity.h"
#include "sections/coils/hccoils_coil.h"
#include "sections/coils/maker_exchange.h"
#include "sections/coils/run_around_selection.h"

#include <cmath>

using namespace hccoils;

namespace {

// Both conversions in OutletHumidity take this same pressure, so the water content found at the
// inlet is read back at the outlet on the same footing.
constexpr double kBar = 1.013;
// Fills the other coil's results before the library is called, so a refused request leaves this
// value there and not the figures of an earlier pair.
constexpr double kNotShown = -99;

/// The finned size of a coil chosen by its overall size: what the casing at that position leaves, in tens and fives.
QSizeF RoomAt(const CBatteriaRecuperoSect& coil)
{
    // Rounding goes down, so the requested size stays within the casing: a room of 1234 by 567
    // becomes 1230 by 565.
    const QSizeF room = coil.GetMaxCoilSize();
    return {10 * std::floor(room.width() / 10), 5 * std::floor(room.height() / 5)};
}

// A price of zero or less passes through unconverted, and CBatteriaRecuperoSect::IsInitialized
// then rejects the section, since it wants a price above zero. A price of 100 at a rate of 1.1 and
// a multiplier of 1.2 becomes 132.
double PriceOf(const PairResult& result, int place, const CBatteriaSect& coil)
{
    const double price = result.Number(place);
    return price <= 0 ? price : price * GetValuta(coil.Offer(), kCurrency).rate * coil.GetPriceMultiplier();
}

/// A coil's own results, from the block of the answer that carried it.
void StoreCoil(const PairResult& result, const PairAnswerBlock& at, CBatteriaRecuperoSect& coil)
{
    const auto r2 = [&](int place) { return RoundDecimals(result.Number(place), 2); };
    // A negative drop is stored as 0, and all three air drops start from the same figure.
    coil.DpAir = coil.dryDpAir = coil.shownDpAir = std::max(r2(at.airDrop), 0.0);
    coil.Velgas = r2(at.faceVelocity);
    coil.Tgout = r2(at.airOutlet);
    coil.Tlin = r2(at.liquidIn);
    coil.Tlout = coil.TLOUT1 = r2(at.liquidOut);
    coil.DpLiq = r2(at.liquidDrop);
    coil.coilWeight = result.Number(at.weight);
    coil.coilPrice = PriceOf(result, at.price, coil);
    coil.Ranghi = WholePart(result.Number(at.rows));
    coil.NCircuiti = WholePart(result.Number(at.circuits));
    coil.Collin = coil.Collout = result.Text(at.connection);
    // Rounding comes before the division, so decimals survive it: 3456.789 becomes 3456.79 and is
    // stored as 3.45679.
    coil.liquidVolume = r2(at.volume) / 1000;
    coil.manifoldSpacingDepth = coil.manifoldSpacingHeight = 0;
    // The height is shared among the section's coils: 1200 over two coils gives 600. The lower
    // bound of 1 keeps a count of 0 from dividing by zero.
    coil.ALTBATT = result.Number(at.height) / std::max(coil.NBatt, 1);
    coil.BASEBATT = result.Number(at.length);
    coil.COILLENTOT = result.Number(at.overallLength);
    coil.ALTFUORITUTTO = result.Number(at.overallHeight);
    coil.Velliq = r2(at.liquidVelocity);
    coil.Superficie = result.Number(at.surface);
}

/// %: the answer's of the exhaust air; the supply air is only warmed, and keeps its water.
double OutletHumidity(const PairResult& result, bool exhaust, double tIn, double rhIn, double tOut)
{
    if (exhaust)
        return std::round(result.Number(pair_out::ExhaustHumidity));
    // The water content is taken at the inlet state and turned back into a percentage at the
    // outlet temperature, which is why the figure falls as the air warms.
    const double x = CGas::GetHumidityRatio(tIn, rhIn, kBar, true);
    return std::round(CGas::GetRelHumidityFromRatio(tOut, x, kBar));
}

/// The other coil, as the section keeps it.
void StorePaired(const PairResult& result, const PairAnswerBlock& at, bool exhaust, PairedCoilData& paired)
{
    const auto r2 = [&](int place) { return RoundDecimals(result.Number(place), 2); };
    paired.airDrop = std::max(r2(at.airDrop), 0.0);
    paired.faceVelocity = r2(at.faceVelocity);
    paired.outletTemperature = r2(at.airOutlet);
    // Rows and circuits overwrite the fields that Paired() hands to the next request, so a
    // recalculation asks for what was rated here. The section's own coil differs: its asked rows
    // stay in askedRows and the answer goes to Ranghi.
    paired.RANGHI1 = WholePart(result.Number(at.rows));
    paired.NCRIPRESA = WholePart(result.Number(at.circuits));
    paired.liquidDrop = r2(at.liquidDrop);
    // This has to come last, because it reads the outlet temperature stored above. The inlet
    // temperature and humidity are the ones the section already held for the other coil.
    paired.outletHumidity = OutletHumidity(result, exhaust, paired.TGIN1, paired.UMGIN1, paired.outletTemperature);
}

} // namespace

// Rates the pair from this section's data and spreads the answer over this section, its record of
// the other coil and, if there is one, the partner section. A refusal sets a message, clears the
// calculated flag and returns false before any result is stored.
bool RunAroundSelection::CalcolaHCCoils()
{
    CBatteriaRecuperoSect* partner = m_pair.FindPartner();
    PairedCoilData& paired = m_pair.paired;
    if (partner) {
        // The manifold sizes cross over: what one section holds as its own is the other's paired
        // size. It must happen before the request is filled, since Paired() reads DIMCOLLRIP.
        partner->paired.DIMCOLLRIP = m_pair.DIMCOLLMAN;
        paired.DIMCOLLRIP = partner->DIMCOLLMAN;
        partner->paired.faceVelocity = 0;
    }
    m_pair.efficiency = 0;
    m_pair.Velgas = paired.faceVelocity = 0;
    paired.outletTemperature = paired.outletHumidity = paired.airDrop = paired.liquidDrop = kNotShown;

    // The supply coil is the first of the request, the exhaust coil the second; each coil's values go to its block.
    const bool ownIsExhaust = m_pair.TipoRecupero != pair_role::Supply;
    const PairBlock& own = ownIsExhaust ? kExhaustBlock : kSupplyBlock;
    const PairBlock& other = ownIsExhaust ? kSupplyBlock : kExhaustBlock;
    const bool fixed = Offer().unit.FUORITUTTO && m_pair.DIMFT;
    QSizeF ownSize(m_pair.BASE, m_pair.ALT);
    QSizeF otherSize(paired.BASE1, paired.ALTEZZA1);
    // With overall sizes the finned sizes come from the casing, and one coil fills it, so NBatt
    // becomes 1 before the air flow is divided by it. Without a partner the other coil is assumed
    // to have the same room as this one.
    if (fixed) {
        ownSize = RoomAt(m_pair);
        m_pair.NBatt = 1;
        otherSize = partner ? RoomAt(*partner) : ownSize;
        if (partner) {
            paired.BASE1 = WholePart(otherSize.width());
            paired.ALTEZZA1 = WholePart(otherSize.height());
            partner->NBatt = 1;
        }
    }

    CoilExchangeInput input{};
    input[in::Kind] = kind::Pair;
    input[3] = input[38] = input[32] = input[47] = 2;
    input[15] = input[49] = 5;
    for (const int place : {17, 19, 39, 46, 29, 34, 37, 50})
        input[place] = 1;
    input[pair_in::Altitude] = Offer().unit.ALTITUDINE;
    // With a share of 0 the glycol type no longer matters and the liquid is sent as water.
    input[pair_in::Glycol] = m_pair.PercGlicole > 0 ? (m_pair.TipoGlic == 1   ? 1
                                                       : m_pair.TipoGlic == 3 ? 2
                                                                              : liquid::Water)
                                                    : liquid::Water;
    input[pair_in::GlycolShare] = m_pair.PercGlicole;
    // The section keeps the flow per hour and the library takes it per second: 7200 is sent as 2,
    // and a negative flow as 0. The answer's flow is multiplied back by 3600 below.
    input[pair_in::LiquidFlow] = std::max(m_pair.PORTATALIQVER, 0.0) / 3600;
    input[pair_in::MaxLiquidDrop] = m_pair.CIRCUITIDPMAX;
    // The humidity of the air that the exhaust coil cools.
    input[pair_in::ExhaustHumidity] = ownIsExhaust ? m_pair.Umgin : paired.UMGIN1;
    const int hand = Offer().unit.latoattacchi == 1 ? 0 : 1;
    const auto put = [&](const PairBlock& block, const PairCoil& coil, QSizeF size) {
        input[block.airFlow] = hccoils_coil::InletAirFlow(coil.flow / m_pair.NBatt, coil.temperature, coil.humidity);
        input[block.temperature] = coil.temperature;
        input[block.finPitch] = coil.pitch;
        input[block.finMaterial] = CoilMaterial::FromId(coil.finId).material;
        input[block.frame] = coil.frame + 1;
        input[block.height] = size.height();
        input[block.circuits] = coil.circuits;
        input[block.length] = size.width();
        input[block.rows] = coil.rows;
        input[block.geometry] = coil.geometry == coil_geometry::P3012 ? 1 : 2;
        // The manifold is kept as a place counted from 0 and sent counted from 1, so the first
        // size of ListOfHcManifolds, id 0, goes out as 1. The frame is shifted in the same way.
        input[block.manifold] = coil.manifold + 1;
        input[block.coils] = m_pair.NBatt;
        input[block.hand] = hand;
    };
    // The sizes travel separately because with overall sizes this section's BASE and ALT are not
    // replaced until the answer is in.
    put(own, m_pair.Own(), ownSize);
    put(other, m_pair.Paired(), otherSize);

    PairResult result;
    const int answer = HCCoils(input, result);
    m_pair.SetMessage({});
    // An answer with remarks is used like a plain one; any other code is a refusal, worded from
    // the name and the limits that the library returns.
    if (answer != kAnswer && answer != kAnswerWithRemarks) {
        m_pair.SetMessage(hccoils_coil::RefusalOf(result.Text(pair_out::Name), result.Number(pair_out::Least),
                                                  result.Number(pair_out::Largest), false));
        UpdateMessage(MessageSource::Text, true);
        m_pair.calculated = false;
        return false;
    }
    maker_exchange::LogValues(result.values);

    const PairAnswerBlock& ownAnswer = ownIsExhaust ? kExhaustAnswer : kSupplyAnswer;
    const PairAnswerBlock& otherAnswer = ownIsExhaust ? kSupplyAnswer : kExhaustAnswer;
    const double liquidFlow = RoundDecimals(result.Number(pair_out::LiquidFlow) * 3600, 2);
    const double capacity = std::round(result.Number(pair_out::Capacity) * kKcalPerKw);
    const double sensible = result.Number(pair_out::SensibleRatio);
    m_pair.PortataLiq = m_pair.PORTATALIQKG = liquidFlow;
    m_pair.Potenza = capacity;
    // The supply air's warming over the difference between the two inlets; the library gives no figure of its own.
    const PairCoil supplyCoil = ownIsExhaust ? m_pair.Paired() : m_pair.Own();
    const PairCoil exhaustCoil = ownIsExhaust ? m_pair.Own() : m_pair.Paired();
    const double supplyOut = result.Number(kSupplyAnswer.airOutlet);
    // With supply air entering at -5 and leaving at 7.5, and exhaust air entering at 20, this
    // gives 12.5 / 25 = 0.5. Equal inlets make the divisor zero, hence the guarded division.
    m_pair.efficiency =
        SafeDivide(supplyOut - supplyCoil.temperature, exhaustCoil.temperature - supplyCoil.temperature);
    // A supply coil only warms its air, so its whole capacity is sensible and the ratio is 1.
    m_pair.RappST = ownIsExhaust ? sensible : 1;
    StoreCoil(result, ownAnswer, m_pair);
    // StoreCoil must have run first, since the outlet temperature it stored is used here; the
    // condensate in turn needs this humidity.
    m_pair.Umgout = OutletHumidity(result, ownIsExhaust, m_pair.Tgin, m_pair.Umgin, m_pair.Tgout);
    // The library says how dry the exhaust air leaves, not how much water that leaves on its coil.
    m_pair.Condensa = ownIsExhaust ? CondensateFromAirStates(m_pair) : 0;
    // Own() passes NCMANDATA as the circuits of the next request, so the rated number becomes the
    // asked one.
    m_pair.NCMANDATA = m_pair.NCircuiti;
    m_pair.coilCode = ownIsExhaust ? HCCOILSGetCodeExhaust() : HCCOILSGetCodeSupply();
    paired.code = ownIsExhaust ? HCCOILSGetCodeSupply() : HCCOILSGetCodeExhaust();
    // Both sections see the other coil as it was rated, as with the other maker of pairs.
    StorePaired(result, otherAnswer, !ownIsExhaust, paired);
    if (partner) {
        // A partner is always the exhaust coil of a supply coil that calculates.
        StoreCoil(result, otherAnswer, *partner);
        // The partner's inlet is replaced by the temperature the pair was rated with, before the
        // condensate is worked out from the partner's air states.
        partner->Tgin = RoundDecimals(result.Number(pair_out::ExhaustInlet), 2);
        partner->Umgout = OutletHumidity(result, true, partner->Tgin, partner->Umgin, partner->Tgout);
        partner->Condensa = CondensateFromAirStates(*partner);
        partner->coilCode = paired.code;
        partner->PortataLiq = partner->PORTATALIQKG = liquidFlow;
        partner->Potenza = capacity;
        partner->efficiency = m_pair.efficiency;
        partner->RappST = partner->WorksInCooling() ? sensible : 1;
        PairedCoilData& mirror = partner->paired;
        // The partner's view of this coil is copied from the fields filled above, so this block
        // has to follow StoreCoil and the outlet humidity.
        mirror.airDrop = m_pair.DpAir;
        mirror.TGIN1 = m_pair.Tgin;
        mirror.UMGIN1 = m_pair.Umgin;
        mirror.outletTemperature = m_pair.Tgout;
        mirror.BASE1 = m_pair.BASE;
        mirror.ALTEZZA1 = m_pair.ALT;
        mirror.faceVelocity = m_pair.Velgas;
        mirror.RANGHI1 = m_pair.Ranghi;
        mirror.NCRIPRESA = m_pair.NCircuiti;
        mirror.code = m_pair.coilCode;
        mirror.outletHumidity = m_pair.Umgout;
        mirror.liquidDrop = m_pair.DpLiq;
        // The partner counts as calculated without a request of its own, because one call rated
        // both coils.
        partner->calculated = true;
        partner->SetError(false);
    }
    if (fixed) {
        // The rated finned size replaces the section's size, cut to whole numbers. The partner's
        // size goes both to the partner and to this section's record of it, so the two agree.
        m_pair.ALT = WholePart(m_pair.ALTBATT);
        m_pair.BASE = WholePart(m_pair.BASEBATT);
        if (partner) {
            paired.ALTEZZA1 = partner->ALT = WholePart(partner->ALTBATT);
            paired.BASE1 = partner->BASE = WholePart(partner->BASEBATT);
        }
    }
    m_pair.SetError(false);
    m_pair.calculated = true;
    return true;
}
