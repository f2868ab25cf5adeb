// What lies under the casing and what covers it.

#include "core/config.h"
#include "core/format.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/prices.h"
#include "model/casing/casing_state.h"
#include "model/casing/compartment.h"
#include "model/casing/roof_price.h"
#include "model/casing/roof_sheets.h"
#include "model/casing/sheet_parts.h"
#include "model/offer/catalogue_gaps.h"
#include "model/offer/offer.h"
#include "model/pricing/price_steps.h"
#include "model/pricing/production_times.h"
#include "model/pricing/sheet_prices.h"
#include "model/pricing/structure_prices.h"

#include <QScopedValueRollback>

namespace pricing {
namespace {

using catalogue::BaseFrame;

constexpr TextId kBaseProfiles{155050};
constexpr TextId kBaseSheet{155055};
constexpr TextId kBaseCornersName{155060};
constexpr TextId kBaseBracketsName{155070};

/// The roof that the customer supplies: only fitting it is charged.
constexpr int kLabourOnlyRoof = 20;
constexpr int kBoughtRoofParts = 20000;
// In mm, added on every free side of the roof, so a plain unit's roof gains 140 in length and 140
// in width.
constexpr double kRoofOverhang = 70;
constexpr double kRoofSheetWidth = 1250;

// Starts from the unit-wide entry of the same kind, then overwrites the module's copy, so the
// entry in `pricing.components` stays as it was and supplies the price per unit. `strutturaVal`
// must already reach `kind`; PriceBaseFrame widens it before the first call.
void ListInModule(const Pricing& pricing, infoPannelliSezione& module, int kind, TextId name, const char* unit,
                  double quantity)
{
    infoCompStrut& item = module.strutturaVal[kind] = pricing.components[kind];
    item.nome = item.descrizione = UiText(name);
    item.unita = unit;
    item.tipo = 0;
    item.quantita = item.misura = quantity;
    item.importo = item.prezzo * quantity;
    item.idRiepilogo = kind == component::BaseFrame ? static_cast<int>(CostKind::BaseFrame) : 0;
}

// Sums the module's pieces twice: `weight` for the list, offcuts included, and `amount` for the
// run's total, in the measure that the frame is priced by. With two folded pieces of `valore` 10
// and a loss factor of 1.1, the module lists 22 KG while the run's total grows by 20.
void ListBaseFrame(Pricing& pricing, infoPannelliSezione& module, const BaseFrame& type)
{
    const bool byPiece = type.pricingUnit != BaseFrame::kByWeightOrLength;
    const bool rolled = type.kind == BaseFrame::RolledProfile;
    double weight = 0;
    double amount = 0;
    for (const infoBasamento& piece : module.basamento) {
        // Folded sheet is bought, and so listed, with its offcuts.
        const auto sheet = byPiece || rolled ? std::nullopt : GetDatoLamiera(pricing.offer, piece.mat, piece.spess);
        weight += piece.valore * (sheet ? sheet->LossFactor() : 1);
        amount += byPiece ? piece.area : rolled ? piece.btelaio / 1000 : piece.valore;
    }
    pricing.run.m_lunghezzaBasamento += amount;

    // "MT", as the job order's register spells the metre.
    ListInModule(pricing, module, component::BaseFrame, byPiece || rolled ? kBaseProfiles : kBaseSheet,
                 byPiece ? "MT" : "KG", byPiece ? amount : weight);
    // A frame of folded sheet gets no lines for corners and brackets.
    if (byPiece || rolled) {
        ListInModule(pricing, module, component::BaseCorners, kBaseCornersName, "NR", kBaseCorners);
        ListInModule(pricing, module, component::BaseBrackets, kBaseBracketsName, "NR", CountBrackets(module));
    }
}

/// The module's lines in the price detail.
void CalcolaPrezziModulo(infoPannelliSezione& module)
{
    // Cleared first, so that pricing the unit again does not double the lines.
    module.componenti.clear();
    for (const infoCompStrut& item : module.strutturaVal)
        if (item.quantita > 0)
            module.componenti.push_back({item.quantita, item.descrizione.isEmpty() ? item.nome : item.descrizione});
}

// What each way of pricing a roof hands back to PriceRoof, which alone charges and summarises it.
// An empty optional in its place means that no price could be found.
struct Roof {
    Cost cost;
    int exclusion = 0;
    double factor = 1;
};

/// m², with the overhang.
double RoofArea(const COffer& offer)
{
    // A unit 3000 long and 1500 wide gives 3140 x 1640 mm, or about 5.15 m². A technical
    // compartment adds a rectangle with the overhang on both ends of its length but only once
    // across its depth.
    const double width = offer.GetBaseInt(1) + offer.GetSpessPannPos();
    double area = (offer.layout.length + 2 * kRoofOverhang) * (width + 2 * kRoofOverhang);
    if (offer.unit.VanoTecnico != catalogue::kNoCompartment)
        area += (offer.GetBaseVanoTecnico() + kRoofOverhang) * (casing::GetLunghezzaVano(offer) + 2 * kRoofOverhang);
    return area / 1e6;
}

void AddRoofTime(Pricing& pricing, const char* code)
{
    pricing.run.roofMinutes = pricing.AddTime(component::Roof, code, kRoofSheetWidth, pricing.run.roofArea);
}

// Adds up the catalogue parts whose condition holds; a part without a condition always counts. The
// exclusion group handed back is that of the last part counted, while each part's own group goes
// into its cost.
std::optional<Roof> PriceBoughtRoof(Pricing& pricing)
{
    Roof roof;
    for (const CQuotaLamiera& part : casing::LoadQuoteLamiera(pricing.offer, kBoughtRoofParts)) {
        if (!part.formulaCondizione.isEmpty() && pricing.offer.EvaluateFormula(part.formulaCondizione) == 0)
            continue;
        if (const CPrezziAccessor* article = CPrezzi::Find(part.testo)) {
            roof.cost += pricing.CostOf(article->price, article->exclusionGroup);
            roof.exclusion = article->exclusionGroup;
        } else {
            // The price fails rather than leave the part out: a roof without it would be priced too low.
            TellMissingPriceCode(pricing.offer, part.testo);
            return std::nullopt;
        }
    }
    return roof;
}

// The empty result charges nothing for material, with exclusion 0 and factor 1: the fitting shows
// only in the time booked under GENTETTO. The roof's entry is reset and lists the area in square
// metres, not a weight.
Roof PriceRoofLabour(Pricing& pricing)
{
    AddRoofTime(pricing, "GENTETTO");
    infoCompStrut& item = pricing.components[component::Roof] = {};
    item.tipo = line_kind::Sheet;
    item.codice = GetDescrizioneLamiera(pricing.offer, catalogue::kGalvanisedSteel, GetSpessoreStandard(pricing.offer));
    item.quantita = pricing.run.roofArea;
    item.unita = "mq";
    return {};
}

void AddRoofSheetTimes(Pricing& pricing)
{
    constexpr int kRoofPhases[] = {1, 2, 7};
    PriceRun& run = pricing.run;
    for (int index = 0; index < std::ssize(pricing.modules); ++index) {
        // CalcolaTempiSezione is not told the module, so the casing's context has to point at it
        // during the call; the old value comes back at the end of each pass, also on an early
        // exit.
        const QScopedValueRollback current(pricing.offer.Casing().context.m_ctxModulo, index);
        infoPannelliSezione& module = pricing.modules[index];
        module.strutturaVal[component::Roof].idRiepilogo = static_cast<int>(CostKind::Roof);
        const auto sheets = static_cast<double>(module.copertura.size());
        PhaseTimes times{};
        // The time found is for one sheet, hence the multiplication: three sheets of 4 minutes add
        // 12. Phases count from 1 and the arrays from 0, so phase 7 is stored at index 6.
        run.roofMinutes += sheets * CalcolaTempiSezione(pricing.offer, part_family::Roof, &times);
        for (const int phase : kRoofPhases) {
            run.m_tempiStruttura[component::Roof][phase - 1] += sheets * times[phase - 1];
            module.valori2[phase - 1] += sheets * times[phase - 1];
        }
    }
    run.m_tempoStruttura += run.roofMinutes;
}

/// A roof of the sheets that the casing has cut, or of one sheet over the whole unit.
std::optional<Roof> PriceSheetRoof(Pricing& pricing)
{
    COffer& offer = pricing.offer;
    PriceRun& run = pricing.run;
    const int material = offer.unit.Costruzione;
    const std::optional<PricedSheet> sheet = GetDatoLamiera(offer, material, casing::GetSpessoreTetto(offer));
    if (!sheet)
        return std::nullopt;

    Roof roof{{}, sheet->dealerExclusion};
    if (casing::IsRoofInSheets(offer)) {
        const casing::RoofPrice sheets = casing::GetPrezzoCopertura(offer, true);
        if (sheets.price <= Money()) {
            ShowWarning("Invalid cover price.");
            return std::nullopt;
        }
        // The charged part comes from the price with its coefficient, the full part from the price
        // without; the coefficient travels along as the factor for the summary.
        roof = {{pricing.CostOf(sheets.withCoefficient, sheets.exclusion).charged, sheets.price},
                sheets.exclusion,
                sheets.coefficient};
        // The area of the sheets actually cut replaces the estimate of RoofArea, and the weight
        // below is worked out from it.
        run.roofArea = sheets.area;
        AddRoofSheetTimes(pricing);
    } else {
        // Price per kg times kg: at 2 per kg, 8 kg/m², 5 m² and a loss factor of 1.1, the cost is
        // 88. The offcuts are paid for and listed (44 kg) but not carried, so the roof's weight
        // below is 40 kg.
        roof.cost = pricing.CostOf(sheet->price * (sheet->weight * run.roofArea * sheet->LossFactor()), roof.exclusion);
        AddRoofTime(pricing, "COPERTURA");
    }

    run.m_pesiStruttura[component::Roof] = sheet->weight * run.roofArea;
    const catalogue::Roof* type = catalogue::FindRoof(material);
    infoCompStrut& item = pricing.components[component::Roof];
    item.tipo = line_kind::Sheet;
    item.codice = GetDescrizioneLamiera(offer, material, sheet->thickness);
    item.descrizione = type ? type->CODICELAM : QString();
    item.quantita = run.m_pesiStruttura[component::Roof] * sheet->LossFactor();
    item.unita = "KG";
    item.prezzo = sheet->price;
    return roof;
}

} // namespace

// Zeroes the unit's base entries first, so that a unit without a base frame keeps no quantities
// from an earlier run. A negative price signals failure, and nothing has been charged or listed by
// then.
bool PriceBaseFrame(Pricing& pricing)
{
    WriteLog("GetPrice: BASAMENTO");
    COffer& offer = pricing.offer;
    PriceRun& run = pricing.run;
    for (const int kind : {component::BaseFrame, component::BaseCorners, component::BaseBrackets}) {
        pricing.components[kind].quantita = 0;
        pricing.components[kind].unita = kind == component::BaseFrame ? "KG" : "N.";
    }
    for (infoPannelliSezione& module : pricing.modules)
        module.strutturaVal.resize(std::max<size_t>(module.strutturaVal.size(), component::UnitCount));

    if (const BaseFrame* type = offer.HasBasamento() ? catalogue::FindBaseFrame(offer.unit.Basamento) : nullptr) {
        const BaseFramePrice frame = GetPrezzoBasamento(offer, true);
        if (frame.price.IsNegative())
            return pricing.Fail(frame.sheetMissing ? kNoPrice : kBadPrice);
        run.m_pesiStruttura[component::BaseFrame] = frame.weight;
        run.m_pesiStruttura[component::BaseCorners] = frame.cornerWeight;
        run.m_pesiStruttura[component::BaseBrackets] = frame.bracketWeight;
        run.m_tempiStruttura[component::BaseFrame] = frame.times;
        run.m_tempoStruttura += frame.minutes;
        for (infoPannelliSezione& module : pricing.modules)
            if (!module.basamento.empty())
                ListBaseFrame(pricing, module, *type);

        run.basePriceCharged = frame.price;
        pricing.Charge(pricing.CostOf(frame.price, frame.exclusion));
        pricing.Summarise(CostKind::BaseFrame, frame.price, frame.exclusion);
    }
    // Also needed without a base frame, since the detail covers all the module's structure
    // entries.
    std::ranges::for_each(pricing.modules, CalcolaPrezziModulo);
    return true;
}

// The area is set before the choice because the labour and sheet roofs read it. The configuration
// setting comes first: at 1, even a roof marked as labour only is priced from the bought parts.
bool PriceRoof(Pricing& pricing)
{
    WriteLog("GetPrice: COPERTURA");
    COffer& offer = pricing.offer;
    PriceRun& run = pricing.run;
    if (offer.unit.Costruzione == catalogue::kNoRoof)
        return true;

    run.roofArea = RoofArea(offer);
    std::optional<Roof> roof;
    if (GetConfigInt("CALCOLO_COSTO_COPERTURA") == 1)
        roof = PriceBoughtRoof(pricing);
    else if (offer.unit.Costruzione == kLabourOnlyRoof)
        roof = PriceRoofLabour(pricing);
    else
        roof = PriceSheetRoof(pricing);
    if (!roof)
        return pricing.Fail();
    pricing.Charge(roof->cost);
    pricing.Summarise(CostKind::Roof, roof->cost.full, roof->exclusion, roof->factor);

    // A roof not cut into sheets belongs to no single module, so its weight and times are spread
    // evenly: with four modules, a 40 kg roof adds 10 kg to each. For cut sheets,
    // AddRoofSheetTimes has already given each module its own times, and sharing them here would
    // count them twice.
    if (!casing::IsRoofInSheets(offer)) {
        const double share = 1.0 / static_cast<double>(pricing.modules.size());
        for (infoPannelliSezione& module : pricing.modules) {
            module.peso += run.m_pesiStruttura[component::Roof] * share;
            AddTimes(module.valori2, run.m_tempiStruttura[component::Roof], share);
        }
    }
    return true;
}

} // namespace pricing
