/*
 * Adds up the weight of a fan section for the offer. GetWeight first takes the fan's own weight
 * from its price line if one is given, since GroupWeight reads it from the dimensions. Motor,
 * drive, electrical parts and outlet dampers follow, and the sum is multiplied by the number of
 * fans before the base section's weight is added once.
 */
#include "sections/fans/fan_section.h"

#include "core/config.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "model/offer/offer.h"
#include "model/pricing/damper_prices.h"
#include "model/sections/price_lines.h"

namespace {

/// One fan with its motor and drive.
double GroupWeight(CVentMandata& fan)
{
    const DATIMOTORE& motor = fan.infoMotore;
    const double impeller = fan.dimensions.pesoVent;
    if (fan.IsMadeBy(FanMaker::ZiehlAbegg)) {
        const bool ownMotor = (GetConfigInt("ZIEHLSERIE") == 1 || fan.request.serie == 6) &&
                              fan.GetCodiceMotore() != kNoPriceCode && !fan.dimensions.pesoNegativo;
        return impeller + (ownMotor ? motor.weight : 0);
    }
    if (IsOneOf(fan.request.marca, FanMaker::EbmPapst, FanMaker::Punker))
        return impeller;
    if (fan.IsTrasmissioneDiretta())
        return impeller + motor.weight;
    // A missing slide or a negative listed weight counts as 0.
    const double slide = motor.slideId == DATIMOTORE::kNone ? 0 : std::max(motor.slideWeight, 0.0);
    return impeller + motor.weight + slide + fan.datiTrasmissione.motor.weight + fan.datiTrasmissione.fan.weight;
}

double ListedWeight(const QString& code)
{
    const CPrezziAccessor* article = CPrezzi::Seek(code);
    return article ? article->weight : 0;
}

double WeighDamper(const COffer& offer, infoSerranda& damper)
{
    // Also stores the weight in the damper, so the call changes the section.
    return damper.weight = pricing::GetPesoSerranda(offer, WholePart(damper.height), WholePart(damper.width));
}

} // namespace

double CVentMandata::GetWeight()
{
    if (!IsInitialized())
        return 0;
    const std::vector<priceInfo>& lines = Prices().own;
    const int fanRow = priceRows.rigaVentilatore;
    // Overwrites the stored weight, so later calls keep it even without a price line.
    if (fanRow >= 0 && fanRow < std::ssize(lines) && lines[fanRow].unitWeight > 0)
        dimensions.pesoVent = lines[fanRow].unitWeight;

    double weight = GroupWeight(*this) + ListedWeight(GetInverterCode()) + ListedWeight(GetSwitchCode());
    if (HasOutletDamper())
        weight += WeighDamper(Offer(), outlet.serrBocca);
    if (HasSecondOutletDamper())
        weight += WeighDamper(Offer(), outlet.serrBocca2);
    // Four fans in a wall at 120 each give 480 plus the base section.
    return weight * (request.doppio ? 2 : IsFanWall() ? nVentTot : 1) + CBaseSect::GetWeight();
}
