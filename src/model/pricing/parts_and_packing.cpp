// The parts that are bought for each module and for the unit, and the packing.

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "core/text_tools.h"
#include "model/casing/casing_state.h"
#include "model/casing/sheet_parts.h"
#include "model/offer/catalogue_gaps.h"
#include "model/offer/offer.h"
#include "model/pricing/price_steps.h"
#include "model/pricing/production_times.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace pricing {
namespace {

// Three steps price what is bought ready-made, and each adds its total to the price once, at its
// end, so a step that fails leaves the price as it was. The module and unit steps load their
// definitions with LoadParts and pass them one by one to PricePart, which settles whether a part
// applies, finds its article, weighs it and writes its bill line. The callers then decide what is
// charged and where weight and time go. Packing goes its own way, by a table of volumes.
constexpr TextId kNoPackingPrice{906006};
constexpr int kPackedByVolume = 2; ///< of TIPOIMBALLO

// In LAMIERATI, and the second in [TEMPI MANODOPERA] too.
constexpr int kUnitParts = 11000;
constexpr int kModuleParts = 13000;

/// The text of a part's definition that names the `component` under which its labour is listed.
constexpr int kLabourRowText = 10;

} // namespace

bool LoadParts(COffer& offer, int family, std::vector<CQuotaLamiera>& parts)
{
    // The list is replaced even when the evaluation then fails, so after a false result its
    // figures are not to be used.
    parts = casing::LoadQuoteLamiera(offer, family);
    return casing::CalcolaQuoteLamiera(offer, parts) != COffer::kFormulaError;
}

bool IsCharged(const CQuotaLamiera& part, CostKind kind)
{
    // Only a unit part can be listed without being charged, by a code formula that begins with -1.
    return kind != CostKind::UnitParts || LeadingNumber(part.formulaCodice) != -1;
}

PartPrice PricePart(Pricing& pricing, CQuotaLamiera& part, CostKind kind, const CPrezziAccessor** priced,
                    const QString& listedSuffix)
{
    COffer& offer = pricing.offer;
    // Parts cut from sheet leave before anything in them is changed, their active flag included.
    if (part.IsCutFromSheet())
        return PartPrice::NotPriced;
    // A part without a condition applies; otherwise a result other than 0 is needed. The formula
    // sees the current module when PriceModuleParts calls.
    part.attivo = part.formulaCondizione.isEmpty() || offer.EvaluateFormula(part.formulaCondizione) != 0;
    if (!part.attivo || part.IsPricedByFormula())
        return PartPrice::NotPriced;
    // A text such as "=ABC" has ABC resolved for this offer and takes no suffix; a plain "ABC"
    // with the suffix "X" is sought as "ABCX".
    const QString code =
        part.testo.startsWith(u'=') ? offer.ResolvePriceCode(part.testo.mid(1)) : part.testo + listedSuffix;
    const CPrezziAccessor* article = CPrezzi::Seek(code);
    if (!article) {
        // A missing article matters only where money would be lost: an empty code, the no-price
        // code, a zero quantity or a part that is merely listed passes in silence.
        if (code.isEmpty() || code == kNoPriceCode || part.area == 0 || !IsCharged(part, kind))
            return PartPrice::NotPriced;
        // Told and failed, not left out: the unit would be priced without the part.
        TellMissingPriceCode(offer, code);
        return PartPrice::Missing;
    }

    // A unit part with the code MDP is labour: its `area` counts hours at the run's hourly cost,
    // so 1.5 at 40 makes 60. It still needs an article in the price list to get this far.
    const bool labour = kind == CostKind::UnitParts && EqualsNoCase(code, "MDP");
    part.testo2 = article->descriptionId != TextId{} ? UiText(article->descriptionId) : article->description;
    part.prezzo = (labour ? pricing.run.m_costoOrario : article->price) * part.area;
    // `area` is the quantity of the part, whatever its unit. A negative weight in the price list
    // counts as none.
    part.peso = part.area * std::max(article->weight, 0.0);
    part.interoA = static_cast<int>(article->descriptionId);
    part.esclusione = article->exclusionGroup;
    part.fattore = 1;
    // The unit's total is served here, so callers add the weight to a module only; adding it to
    // the total again would count it twice.
    offer.totals.m_peso += part.peso;

    elemdistbase& item = pricing.run.m_bomLines.emplace_back();
    item.unitId = offer.unit.IDOfferRighe;
    // A line of category -1 is in the bill but not among the charged kinds.
    item.category = IsCharged(part, kind) ? static_cast<int>(kind) : -1;
    item.code = part.testo;
    item.articleCode = article->articleCode;
    item.description = part.testo2;
    item.textId = article->descriptionId;
    item.group = kind == CostKind::UnitParts ? part.testo3 : offer.unit.sigla;
    item.quantity = part.area;
    item.price = article->price;
    item.inclusion = article->exclusionGroup;
    // Set only for a priced part; on the other results the caller's pointer keeps its value.
    if (priced)
        *priced = article;
    return PartPrice::Priced;
}

namespace {

void MergeByCode(std::vector<CQuotaLamiera>& parts, const CQuotaLamiera& part)
{
    // Codes that differ only in case are one entry: "AB" with 2 and "ab" with 3 become one of 5.
    // Only price and quantity are summed; the other fields stay those of the first part.
    const auto same =
        std::ranges::find_if(parts, [&](const CQuotaLamiera& other) { return EqualsNoCase(other.testo, part.testo); });
    if (same == parts.end()) {
        parts.push_back(part);
    } else {
        same->prezzo += part.prezzo;
        same->area += part.area;
    }
}

/// The labour of a part, or without one the common labour of a module.
void AddModuleTime(Pricing& pricing, infoPannelliSezione& module, const CQuotaLamiera* part)
{
    PriceRun& run = pricing.run;
    const QString rowText = part ? part->testi[kLabourRowText].trimmed() : QString();
    // The text may go on after its number: "3 frame" gives row 3. Without a text the time is
    // listed under packing.
    const int row = rowText.isEmpty() ? component::Packing : WholePart(LeadingNumber(rowText));
    PhaseTimes times{};
    run.productionMinutes += rowText.isEmpty()
                                 ? CalcolaTempiSezione(pricing.offer, kModuleParts, &times)
                                 : CalcolaTempoCodice(pricing.offer, part->testo, part->area, part->area, &times);
    AddTimes(module.valori2, times);
    // A row outside the table is left out of the times by component, but its minutes have already
    // been counted for the production and the module.
    if (row >= 0 && row < std::ssize(run.m_tempiStruttura))
        AddTimes(run.m_tempiStruttura[row], times);
}

} // namespace

bool PriceModuleParts(Pricing& pricing)
{
    PriceRun& run = pricing.run;
    for (int index = 0; index < std::ssize(pricing.modules); ++index) {
        // The parts are loaded and their conditions evaluated under this index, so it has to be
        // set before LoadParts.
        const QScopedValueRollback current(pricing.offer.Casing().context.m_ctxModulo, index);
        infoPannelliSezione& module = pricing.modules[index];
        if (!LoadParts(pricing.offer, kModuleParts, module.lamierati))
            return pricing.Fail();
        for (CQuotaLamiera& part : module.lamierati) {
            const PartPrice result = PricePart(pricing, part, CostKind::ModuleParts);
            if (result == PartPrice::Missing)
                return pricing.Fail();
            if (result == PartPrice::NotPriced)
                continue;
            // The total takes the charged amount, while the merged list below keeps the part's
            // full price.
            run.modulePartsTotal += pricing.CostOf(part.prezzo, part.esclusione).charged;
            module.peso += part.peso;
            MergeByCode(run.moduleParts, part);
            AddModuleTime(pricing, module, &part);
        }
        // True only when no definitions were loaded at all; a list of parts that were all left
        // unpriced is not empty.
        if (module.lamierati.empty())
            AddModuleTime(pricing, module, nullptr);
    }
    pricing.price += run.modulePartsTotal;
    return true;
}

bool PriceUnitParts(Pricing& pricing)
{
    PriceRun& run = pricing.run;
    if (!LoadParts(pricing.offer, kUnitParts, run.m_quoteLamiera))
        return pricing.Fail();
    double weight = 0;
    for (CQuotaLamiera& part : run.m_quoteLamiera) {
        const PartPrice result = PricePart(pricing, part, CostKind::UnitParts);
        if (result == PartPrice::Missing)
            return pricing.Fail();
        // Parts that are only listed are weighed too, as they travel with the unit; the test for
        // charging below concerns the price alone.
        if (result == PartPrice::Priced)
            weight += part.peso;
        if (result == PartPrice::Priced && IsCharged(part, CostKind::UnitParts))
            run.m_unitPartsPrice += pricing.CostOf(part.prezzo, part.esclusione).charged;
    }
    // The unit's own parts, such as its rating plates and manual, travel with its first module, so that the modules
    // weigh what the unit does.
    const auto shipped = std::ranges::find_if(pricing.modules, [](const auto& module) { return !module.nascosto; });
    // With every module hidden no module takes this weight, but the unit's total already has it.
    if (shipped != pricing.modules.end())
        shipped->peso += weight;
    pricing.price += run.m_unitPartsPrice;
    return true;
}

bool PricePacking(Pricing& pricing)
{
    WriteLog("GetPrice: IMBALLO");
    COffer& offer = pricing.offer;
    PriceRun& run = pricing.run;
    // A unit without packing gets its rows set to 0 and leaves before the summary, so it has no
    // packing line there.
    if (!offer.unit.IMBALLAGGIO) {
        for (infoPannelliSezione& module : pricing.modules)
            module.strutturaVal[component::Packing].quantita = 0;
        return true;
    }

    if (GetConfigInt("TIPOIMBALLO") == kPackedByVolume) {
        // The frame depth counts on both sides of width and length, but not in the height. With a
        // depth of 50, a module of 1900 by 900 by 1000 mm packs as 2000 × 1000 × 1000, or 2 m³.
        const double frame = 2 * offer.GetProf();
        for (infoPannelliSezione& module : pricing.modules) {
            const double volume = (module.larghezza + frame) * (module.lunghezza + frame) * module.altezza / 1e9;
            // Takes the smallest size that holds the volume: with rows for 2 and 5 m³, a module of
            // 3.1 pays for 5. Rounding first lets 2.004 still fit the row for 2. A volume above
            // the largest row finds none and fails the step.
            const Row row = CDBPrezzi().QueryRow("SELECT PREZZO FROM [PREZZI IMBALLO] WHERE VAL >= ? ORDER BY VAL",
                                                 {RoundDecimals(volume, 2)});
            if (!row) {
                ShowWarning(Format(UiText(kNoPackingPrice), volume));
                return pricing.Fail();
            }
            infoCompStrut& item = module.strutturaVal[component::Packing];
            item.quantita = 1;
            item.unita = "NR";
            // One package for each module, so its price is also its amount, and the total grows by
            // it.
            run.packingTotal += item.importo = item.prezzo = row.Currency("PREZZO");
            // In minutes, as every other time of the run, until they are all turned into hours together.
            run.productionMinutes +=
                CalcolaTempoCodice(offer, "IMBALLOMQ", volume, 1, &run.m_tempiStruttura[component::Packing]);
        }
    }
    // Reached with other packing types too; the loop is then skipped and the total is added as it
    // stands.
    run.priceBeforeMultiplier += run.packingTotal;
    pricing.price += run.packingTotal;
    run.m_riepilogo.push_back({CostKind::Packing, run.packingTotal});
    return true;
}

} // namespace pricing
