// The price of the unit: the order of the steps, the sections, labour, and the way from cost to price.

#include "core/cached.h"
#include "core/config.h"
#include "core/format.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "core/profile.h"
#include "core/user.h"
#include "model/casing/casing_state.h"
#include "model/casing/sheet_parts_reuse.h"
#include "model/offer/catalogue_gaps.h"
#include "model/offer/offer.h"
#include "model/pricing/multipliers.h"
#include "model/pricing/offer_currency.h"
#include "model/pricing/price_steps.h"
#include "model/pricing/production_times.h"
#include "model/pricing/reduced_cost.h"
#include "model/pricing/structure_prices.h"
#include "model/ratings/ecodesign.h"
#include "model/ratings/energy_class.h"
#include "model/sections/base_sect.h"
#include "model/sections/length_reuse.h"
#include "output/reports/price_detail.h"

namespace pricing {
namespace {

constexpr TextId kRateNotPositive{906007};
constexpr TextId kSectionUnpriced{931641};
constexpr TextId kNoMultiplier{906011};
constexpr int kUnitTimes = 9090; ///< in [TEMPI MANODOPERA]

/// What a run has added to the modules. The next one takes it back from those that have not been computed anew.
struct ModuleAdditions {
    struct Totals {
        double weight = 0;
        PhaseTimes times{};
        std::vector<infoEl> materials;
    };
    std::vector<Totals> before;
    std::vector<Totals> after;

    static std::vector<Totals> Of(const std::vector<infoPannelliSezione>& modules)
    {
        std::vector<Totals> totals;
        // peso includes the base frame and the roof, which have fields of their own. Leaving both
        // out limits the difference between the two snapshots to what the other steps added.
        for (const infoPannelliSezione& module : modules)
            totals.push_back({module.peso - module.pesoBasamento - module.pesoCopertura, module.valori2, module.voci});
        return totals;
    }

    void TakeBack(std::vector<infoPannelliSezione>& modules) const
    {
        // The snapshots go by index, so they say nothing about a different number of modules. This
        // also covers a first run, when both are still empty.
        if (modules.size() != after.size() || modules.size() != before.size())
            return;
        for (size_t index = 0; index < modules.size(); ++index) {
            infoPannelliSezione& module = modules[index];
            // Times other than those at the end of the last run mean that the module has been
            // computed anew and no longer carries the additions.
            if (module.valori2 != after[index].times)
                continue;
            // The weight goes back by difference, so that the base frame and the roof in peso
            // stay. With 200 kg before and 260 after, a peso of 300 becomes 240; times and
            // materials are put back whole.
            module.peso -= after[index].weight - before[index].weight;
            module.valori2 = before[index].times;
            module.voci = before[index].materials;
        }
    }
};

bool PriceSections(Pricing& pricing, const PriceRequest& request)
{
    PriceRun& run = pricing.run;
    WriteLog("GetPrice: ciclo sezioni");
    int index = 0;
    for (CBaseSect* section : pricing.offer.Sections()) {
        // Called before the section is priced, so that the name shown is that of the section being
        // worked on.
        if (request.progress)
            request.progress(section->GetSectionName());
        const double area = section->GetPanelArea();
        Money price = section->GetPrice();
        WriteLog("Prezzo sezione %d: %s", index++, FormatCurrency(price));
        run.productionMinutes += section->ComputeProductionTime();
        section->AddBomItems(run.m_bomLines);
        if (pricing.detail)
            pricing.detail->AddSection(*section);

        const SectionPrices& lines = section->Prices();
        // Stops before the section's price enters the total. A price that is not negative can
        // still lack a line, hence the second test.
        if (price.IsNegative() || lines.incomplete) {
            // A missing row has been told by the step that needed it; the section is named only where none was.
            if (!CatalogueGapTold(pricing.offer))
                TellCatalogueGapOnce(pricing.offer, Format(UiText(kSectionUnpriced), section->GetSectionName()));
            // The section was added to the detail above, so the saved detail includes the one that
            // stopped the run.
            if (pricing.detail)
                pricing.detail->Save();
            return pricing.Fail(kBadPrice);
        }
        for (const std::vector<priceInfo>* list : {&lines.base, &lines.own})
            for (const priceInfo& line : *list) {
                run.pricedParts.push_back({section->GetPosition(), line});
                // The section's price holds its lines in full. On a dealer kit a line with
                // inclusion 1 is not charged, so its amount comes off again: a section at 500 with
                // such a line of 80 adds 420.
                const Cost cost = pricing.CostOf(line.Total(), line.inclusion);
                price -= cost.full - cost.charged;
            }

        run.sectionsTotal += price;
        run.sectionsSheetMetal += lines.sheetMetal;
        run.sectionsArea += area;
        if (run.sectionsArea < 0) {
            // The run stops here: a casing priced on from -1 would come out as a price.
            WriteLog("GetPrice: ciclo sezioni. Warning! Bad carpentry in section");
            return pricing.Fail();
        }
        pricing.price += price;
    }
    WriteLog("GetPrice: ciclo sezioni. Fine");
    return true;
}

bool FindLabourRates(Pricing& pricing)
{
    const CPrezziAccessor* labour = CPrezzi::Find("MDP");
    if (!labour) {
        ShowWarning("Price info not found: MDP");
        return pricing.Fail();
    }
    const UnitRow& unit = pricing.offer.unit;
    // The dealer's own rate counts only on an assembled unit and only when positive; otherwise the
    // price list's rate holds.
    const bool dealersRate = unit.ASSEMBLEDUNIT && unit.MDPDEALER > 0;
    pricing.run.m_costoOrario = dealersRate ? Money::FromDouble(unit.MDPDEALER) : labour->price;
    // The second rate is based on the list price even when the first is the dealer's. Zero means
    // that there is none, and AddLabour() then leaves its line out.
    pricing.run.m_costoOrario2 = unit.ASSEMBLEDUNIT ? labour->price * unit.COSTOCOMMESSA : Money();
    return true;
}

bool PrepareCasing(Pricing& pricing)
{
    COffer& offer = pricing.offer;
    if (offer.CalcolaPeso(false) < 0)
        return pricing.Fail();
    if (pricing.modules.empty())
        return pricing.Fail(kBadPrice);

    auto& additions = offer.UnitState<ModuleAdditions>();
    // A kept casing still carries what the last run added. Without taking that back, weights,
    // times and materials would grow with each pricing.
    if (offer.modes.m_keepCasing)
        additions.TakeBack(pricing.modules);
    else
        offer.CalcolaPannelli(false);
    // Has to be noted before the cost steps add anything to the modules. The empty second list
    // tells Run() that the state after them is still to be recorded.
    additions = {ModuleAdditions::Of(pricing.modules), {}};
    return true;
}

/// Reads a multiplier into the run's record.
std::optional<double> Take(Pricing& pricing, Multiplier kind)
{
    const std::optional<double> value = FindMultiplier(pricing.offer, kind);
    // A missing row is told here and turned into no value; any other lack of a value passes on
    // without a message. The callers fail the run in both cases.
    if (value == kNoMultiplierRow) {
        ShowWarning(UiText(kNoMultiplier));
        return std::nullopt;
    }
    if (value)
        pricing.run.multipliers[static_cast<int>(kind)] = *value;
    return value;
}

bool AddMaterialsShareAndUnitTimes(Pricing& pricing)
{
    PriceRun& run = pricing.run;
    const std::optional<double> share = Take(pricing, Multiplier::Materials);
    if (!share)
        return pricing.Fail();
    run.priceBeforeMultiplier = pricing.price;
    // The share is a fraction on top: 0.05 on 1000 gives 1050. It covers only what has been priced
    // so far, so the costs of later steps do not bear it.
    pricing.price += pricing.price * *share;

    run.m_tempoExtra = CalcolaTempiSezione(pricing.offer, kUnitTimes);
    // The casing minutes gathered by AddTime() are taken over once, here; minutes gathered later
    // would not reach the production time by this way.
    run.productionMinutes += run.m_tempoStruttura + run.m_tempoExtra;
    return true;
}

void AddCasingWeight(Pricing& pricing)
{
    // Runs through the component numbers, so those from FrameProfiles to Roof must stay
    // consecutive. It adds to the total, so it may run only once in a pricing.
    for (int kind = component::FrameProfiles; kind <= component::Roof; ++kind)
        pricing.offer.totals.m_peso += pricing.run.m_pesiStruttura[kind];
}

void CloseProductionTime(Pricing& pricing)
{
    PriceRun& run = pricing.run;
    for (const infoPannelliSezione& module : pricing.modules)
        run.moduleTimes.push_back(module.valori2);
    // Labour is charged on these rounded hours: 125 minutes make 2.08 h, which at a rate of 40
    // costs 83.20.
    run.productionHours = RoundDecimals(run.productionMinutes / 60, 2);
    pricing.offer.Casing().productionHours = run.productionHours;
}

void AddLabour(Pricing& pricing)
{
    PriceRun& run = pricing.run;
    const auto add = [&](CostKind kind, Money rate) {
        const Money amount = rate * run.productionHours;
        run.m_riepilogo.push_back({kind, amount, riepilogo::Labour});
        // Labour comes after the materials share and does not bear it, but still belongs to the
        // cost before multipliers.
        run.priceBeforeMultiplier += amount;
        pricing.price += amount;
    };
    add(CostKind::Labour, run.m_costoOrario);
    if (run.m_costoOrario2 > Money())
        add(CostKind::SecondLabour, run.m_costoOrario2);
}

bool AddMargins(Pricing& pricing)
{
    Money& price = pricing.price;
    pricing.run.priceBeforeMargin = price;
    // A dealer kit bears neither overheads nor the list multiplier, so its price before margin is
    // the bare cost.
    if (!pricing.IsDealerKit()) {
        const std::optional<double> overheads = Take(pricing, Multiplier::Overheads);
        // Asked for only once the overheads are found, so that one failure does not bring two
        // messages.
        const std::optional<double> list = overheads ? Take(pricing, Multiplier::List) : std::nullopt;
        if (!list)
            return pricing.Fail();
        // Overheads are a fraction on top, the list multiplier a factor: a cost of 1000 with 0.1
        // and 2 becomes 1100, then 2200.
        price += price * *overheads;
        pricing.run.priceBeforeMargin = price;
        price = price * *list;
    }

    // A percentage: 100, which is also the default, changes nothing, and a negative one counts as
    // 0.
    price = price * (std::max(GetProfileInt("Options", "WINVER", 100), 0) / 100.0);
    if (const QString brand = GetConfigString("CFGBRAND_MULTIPLIER"); GetConfigInt("CFGBRAND") == 1 && !brand.isEmpty())
        price = price * LeadingNumber(brand);
    pricing.run.listPrice = price;
    // The extra items join after the multipliers, so they bear no margin and are not in
    // run.listPrice. The discount in FinishPrice() does apply to them.
    price += pricing.run.extraItemsTotal;
    return true;
}

// The order of the steps matters. PrepareCasing() sets up the modules that the casing steps work
// on, the materials share must follow the costs it applies to, and the hours must be closed before
// labour is charged. The first step that fails ends the run.
bool AddUpCosts(Pricing& pricing, const PriceRequest& request)
{
    if (!PriceSections(pricing, request) || !FindLabourRates(pricing) || !PrepareCasing(pricing))
        return false;
    if (!PriceFrame(pricing) || !PricePanels(pricing) || !PriceBaseFrame(pricing) || !GetPrezzoExtra(pricing) ||
        !PriceRoof(pricing))
        return false;
    if (!AddMaterialsShareAndUnitTimes(pricing) || !PriceModuleParts(pricing))
        return false;
    AddCasingWeight(pricing);
    if (!PricePacking(pricing))
        return false;
    CloseProductionTime(pricing);
    if (!PriceUnitParts(pricing))
        return false;
    AddLabour(pricing);
    return true;
}

/// What is worked out about a unit once it has its price.
void RateUnit(Pricing& pricing)
{
    WriteLog("GetPrice: CalcoloClasseEnergetica");
    pricing.run.energyClass = static_cast<int>(CalcoloClasseEnergetica(pricing.offer).energyClass);
    // A value of zero or less leaves the field empty, and the price dialog then shows no SFP.
    if (const double sfp = CalcolaSFP(pricing.offer); sfp > 0)
        pricing.run.specificFanPower = sfp;
    // Nothing marks an opened unit special, so the module times come with every price, for the regression runs.
    if (pricing.offer.modes.m_nSpecialUnit == 0) {
        WriteLog("GetPrice: CalcolaTempiPerModulo");
        pricing.run.m_tempiUnita = CalcolaTempiPerModulo(pricing.offer);
    }
    WriteLog("GetPrice: return m_price");
    if (pricing.offer.unit.ASSEMBLEDUNIT && IsDealerMode())
        pricing.run.reducedCost = CalcolaCostoRidotto(pricing.offer).dealerCost;
}

bool Run(Pricing& pricing, const PriceRequest& request)
{
    COffer& offer = pricing.offer;
    // The weights, the modules and the price each ask for the sections' parts and lengths, which one run leaves as they
    // are; the run and its sections' prices ask for the price lists' currency.
    casing::SheetPartsReuse partsOnce(offer);
    LengthReuse lengthsOnce(offer);
    PriceListCurrencyOnce currencyOnce(offer);
    if (!offer.CheckSezioni())
        return pricing.Fail();

    // Emptied first, so that pricing again repeats no line of the bill or of the summary.
    pricing.run = {};
    pricing.run.currencySymbol = offer.GetSiglaValutaPrezzi();
    if (offer.modes.m_isTemplateUnit)
        return PriceTemplateUnit(pricing, request.discountOverride);
    offer.Casing().trayLength = offer.Casing().trayDepth = -1;
    // A unit without sections is no failure: the run succeeds without taking any cost step.
    if (offer.GetSectionCount() == 0)
        return true;
    if (!offer.VerificaUnita())
        return pricing.Fail();
    // The component table tells the two failures apart: when it cannot be read the price is bad;
    // otherwise the casing choices are still to be made or a message has been shown.
    if (!LoadPrezziStruttura(offer))
        return pricing.Fail(StructureComponents() ? kNoPrice : kBadPrice);
    WriteLog("CalcolaProfili");
    if (!offer.modes.m_keepCasing && !offer.CalcolaProfili())
        return pricing.Fail(kBadPrice);

    // Declared outside the block because the cost steps reach it through pricing.detail, which
    // points into it.
    std::optional<PriceDetail> detail;
    if (request.detail) {
        WriteLog("RenumSection");
        offer.RenumSection();
        pricing.detail = &detail.emplace(offer, request.brief);
        if (!detail->Start())
            return pricing.Fail();
    }

    const bool priced =
        AddUpCosts(pricing, request) && AddMargins(pricing) && FinishPrice(pricing, request.discountOverride);
    if (priced && detail) {
        detail->AddCosts(pricing.price);
        detail->Save();
    }
    if (priced)
        RateUnit(pricing);
    // Also done after a failed run, since its steps may have added to the modules before stopping.
    // A run that ended before PrepareCasing() finds the record of an earlier run here and leaves
    // it.
    if (auto& additions = offer.UnitState<ModuleAdditions>(); additions.after.empty())
        additions.after = ModuleAdditions::Of(pricing.modules);
    return priced;
}

} // namespace

// Holds references into the unit's own state, so the unit must outlive it, and what a run writes
// stays with the unit afterwards.
Pricing::Pricing(COffer& unit)
    : offer(unit), run(unit.UnitState<PriceRun>()), modules(unit.Casing().m_moduli),
      components(unit.Casing().m_compStruttura)
{
}

// Depends on the user as well as on the unit: in dealer mode the same kit is priced with its
// excluded parts and all margins.
bool IsDealerKit(const COffer& offer)
{
    return offer.unit.ASSEMBLEDUNIT && offer.unit.TIPODEALER == kKitDealer && !IsDealerMode();
}

Cost Pricing::CostOf(Money amount, int exclusion) const
{
    // The charged amount comes first, the full one second. On a dealer kit, 80 with exclusion 1
    // costs 80 in full and charges 0.
    return {exclusion == 1 && IsDealerKit() ? Money() : amount, amount};
}

void Pricing::Charge(const Cost& cost)
{
    // The structure's record takes both amounts, the price only the charged one.
    run.structure += cost;
    price += cost.charged;
}

void Pricing::Summarise(CostKind id, Money amount, int exclusion, double factor)
{
    run.m_riepilogo.push_back({id, amount, riepilogo::Casing, exclusion, factor});
}

double Pricing::AddTime(int component, const QString& code, double size, double quantity)
{
    // The component's own entry is handed over along with the code, so `component` must be a valid
    // index of m_tempiStruttura.
    const double minutes = CalcolaTempoCodice(offer, code, size, quantity, &run.m_tempiStruttura[component]);
    run.m_tempoStruttura += minutes;
    return minutes;
}

bool GetPrezzoExtra(Pricing& pricing)
{
    PriceRun& run = pricing.run;
    // Only the total is built here; the callers add it to the price later, once the multipliers
    // have been applied.
    run.extraItemsTotal = {};
    for (const przextra& line : pricing.offer.extraPrices)
        run.extraItemsTotal += line.price * line.quantity;
    if (!run.extraItemsTotal.IsZero())
        run.m_riepilogo.push_back({CostKind::ExtraItems, run.extraItemsTotal});

    if (pricing.offer.unit.VanoTecnico == 0)
        return true;
    const Money compartment = pricing.offer.UnitState<StructurePrices>().compartmentPrice;
    // Negative stands for a missing price, and fails the run rather than lowering the total.
    if (compartment.IsNegative())
        return pricing.Fail();
    run.m_riepilogo.push_back({CostKind::Compartment, compartment});
    run.extraItemsTotal += compartment;
    return true;
}

Money RoundUpPrice(Money price)
{
    constexpr double kRoundUp = 0.45;
    // Rounds to a whole amount, but drops the first few cents: 100.06 becomes 100.51 and so 101,
    // while 100.04 becomes 100.49 and so 100.
    return DoubleToCurrency(RoundDecimals((price + Money::FromDouble(kRoundUp)).ToDouble(), 0));
}

Money AsOffered(const COffer& offer, Money amount)
{
    const bool converted = offer.unit.IDValuta != GetConfigInt("VALUTAPREZZI");
    // Rounding up comes after the conversion, so that the amount is whole in the offer's own
    // currency.
    return RoundUpPrice(converted ? DoubleToCurrency(ToOfferCurrency(offer, amount).ToDouble())
                                  : DoubleToCurrency(RoundDecimals(amount.ToDouble(), 2)));
}

bool FinishPrice(Pricing& pricing, double discountOverride)
{
    COffer& offer = pricing.offer;
    // An override of 0 means that none is given, and the unit's discount holds. One above 100 is
    // cleared in the unit itself, as it would make the price negative.
    if (discountOverride == 0 && offer.unit.Sconto > 100)
        offer.unit.Sconto = 0;
    pricing.run.discount = discountOverride != 0 ? discountOverride : offer.unit.Sconto;
    // The rate matters only when the offer's currency differs from the price lists', so an unset
    // one is accepted otherwise.
    if (offer.unit.IDValuta != GetConfigInt("VALUTAPREZZI") && offer.unit.cambio <= 0) {
        ShowWarning(UiText(kRateNotPositive));
        return pricing.Fail();
    }
    // With 1234.56 and a discount of 10 %, the net price is kept as 1111.10 and the list price as
    // 1234.56. Both stay in the price lists' currency; only the offered price is converted, and
    // without a conversion it comes to 1112.
    const Money net = pricing.price * (1 - pricing.run.discount / 100);
    offer.totals.m_priceNet = DoubleToCurrency(RoundDecimals(net.ToDouble(), 2));
    // Kept on its own, not worked back from the net price, which its rounding would shift.
    offer.totals.m_listPrice = DoubleToCurrency(RoundDecimals(pricing.price.ToDouble(), 2));
    pricing.price = AsOffered(offer, net);
    return true;
}

} // namespace pricing

namespace {

/// A section whose length depends on how its module is joined learns that only from the casing of the run before, so
/// a unit just opened may need a second run to stand as it was saved.
constexpr int kMostCasingRuns = 3;

std::vector<int> SectionLengths(const COffer& offer)
{
    std::vector<int> lengths;
    for (CBaseSect* section : offer.Sections(true))
        lengths.push_back(section->GetLength());
    return lengths;
}

} // namespace

Money COffer::GetPrice(const PriceRequest& request)
{
    for (int casingRun = 1;; ++casingRun) {
        // Taken before the run, to tell afterwards whether its casing has changed a section's
        // length.
        const std::vector<int> lengths = SectionLengths(*this);
        ResetPrice();
        const double weight = totals.m_peso;
        pricing::Pricing run(*this);
        // A statement that fails leaves out what it would have read (labour, a part): the price would be too low.
        const int failedBefore = FailedStatementCount();
        bool priced = pricing::Run(run, request);
        // The count is compared with that before the run, so statements that failed earlier do not
        // spoil this price.
        if (priced && FailedStatementCount() != failedBefore)
            priced = run.Fail(pricing::kBadPrice);
        if (!priced) {
            totals.m_peso = weight; // not that of half a casing
            // The net price fails with the price, whatever the step: no page may show the net price of a failed run.
            return totals.m_price = totals.m_priceNet = run.failure;
        }
        totals.m_price = run.price;
        totals.priced = true;
        // Ends as soon as a run leaves the lengths as it found them, so a unit already settled is
        // priced once. The limit stops lengths that keep changing from looping for ever.
        if (casingRun == kMostCasingRuns || SectionLengths(*this) == lengths)
            return totals.m_price;
    }
}
