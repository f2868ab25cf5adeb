#pragma once

#include "model/pricing/price_run.h"

class COffer;
class PriceDetail;
struct CPrezziAccessor;
struct CQuotaLamiera;
struct infoPannelliSezione;

/// The steps of COffer::GetPrice. Each adds its cost to the price so far; one that can fail gives false, after the
/// user has been told why.
namespace pricing {

/// The results of a failed run: something is missing or not calculated; a price or the casing is bad.
inline constexpr Money kNoPrice = Money::FromUnits(-1);
inline constexpr Money kBadPrice = Money::FromScaled(-Money::kScale - 1);

/// `UnitRow::TIPODEALER` of a dealer who buys an assembled unit as a kit.
inline constexpr int kKitDealer = 2;
/// The factory sells the unit as a kit to a dealer, who supplies some of its parts himself.
bool IsDealerKit(const COffer& offer);

/// A run in progress.
struct Pricing {
    explicit Pricing(COffer& unit);

    COffer& offer;
    PriceRun& run;
    std::vector<infoPannelliSezione>& modules;
    std::vector<infoCompStrut>& components;
    Money price;
    Money failure = kNoPrice;
    PriceDetail* detail = nullptr; ///< when the caller has asked for one

    bool Fail(Money result = kNoPrice)
    {
        failure = result;
        return false;
    }

    bool IsDealerKit() const { return pricing::IsDealerKit(offer); }
    /// The cost of an item, given its exclusion flag.
    Cost CostOf(Money amount, int exclusion) const;
    /// Adds a cost of the casing to the price.
    void Charge(const Cost& cost);
    void Summarise(CostKind id, Money amount, int exclusion = 0, double factor = 1);
    /// Adds the time of a code to the casing's, under a `component`.
    double AddTime(int component, const QString& code, double size, double quantity);
};

/// Fills and evaluates the parts of a definition group of LAMIERATI, with no section.
bool LoadParts(COffer& offer, int family, std::vector<CQuotaLamiera>& parts);

enum class PartPrice { Priced, NotPriced, Missing };
/// Prices and weighs a bought part, adds its weight to the unit's, and lists it in the bill. The user is told of a
/// missing price. A code of its own is sought with `listedSuffix`; `priced`, when given, gets the price row.
PartPrice PricePart(Pricing& pricing, CQuotaLamiera& part, CostKind kind, const CPrezziAccessor** priced = nullptr,
                    const QString& listedSuffix = {});
/// Whether a part of that kind is charged, rather than only listed.
bool IsCharged(const CQuotaLamiera& part, CostKind kind);

bool PriceFrame(Pricing& pricing);
bool PricePanels(Pricing& pricing);
bool PriceBaseFrame(Pricing& pricing);
bool PriceRoof(Pricing& pricing);
bool PriceModuleParts(Pricing& pricing);
bool PricePacking(Pricing& pricing);
bool PriceUnitParts(Pricing& pricing);
/// The whole price of a unit of a standard series: its catalogue model and the parts that its options bring.
bool PriceTemplateUnit(Pricing& pricing, double discountOverride);

/// The sum of the extra lines and the technical compartment, into `run.extraItemsTotal`.
bool GetPrezzoExtra(Pricing& pricing);
/// Up to the next whole unit, unless it is less than five cents away from the last.
Money RoundUpPrice(Money price);
/// An amount of the price list in the unit's currency, rounded up as its price is.
Money AsOffered(const COffer& offer, Money amount);
/// Grants the discount on `pricing.price`, converts it to the unit's currency and rounds it up.
bool FinishPrice(Pricing& pricing, double discountOverride);

} // namespace pricing
