// The price of a unit of a standard series: no sections, casing or labour of its own, but the price of its catalogue
// model and of the parts that its options bring, which also make it longer or higher.

#include "core/log.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "core/texts.h"
#include "model/casing/casing_state.h"
#include "model/casing/modules.h"
#include "model/catalogue/series.h"
#include "model/offer/catalogue_model.h"
#include "model/offer/offer.h"
#include "model/pricing/multipliers.h"
#include "model/pricing/price_steps.h"

namespace pricing {
namespace {

constexpr int kTemplateParts = 50000; ///< in LAMIERATI
/// TIPOMACTEMPLATE of a vertical unit, whose parts may make it higher rather than longer.
constexpr int kVerticalTemplate = 1;

/// What the parts add to the unit, mm and kg.
struct Growth {
    double length = 0;
    double height = 0;
    double weight = 0;
};

/// A price row's size is the length that a part adds to the unit, or on a vertical unit its height when positive.
void Grow(Growth& growth, const COffer& offer, const CQuotaLamiera& part, const CPrezziAccessor& article)
{
    const double added = std::abs(article.size) * part.area;
    const bool upwards = offer.unit.TIPOMACTEMPLATE == kVerticalTemplate && article.size >= 0;
    (upwards ? growth.height : growth.length) += added;
    growth.weight += part.peso;
}

bool PriceParts(Pricing& pricing, Growth& growth)
{
    PriceRun& run = pricing.run;
    if (!LoadParts(pricing.offer, kTemplateParts, run.m_quoteLamiera))
        return pricing.Fail();
    // The price list holds an English wording of each part under its code with this ending.
    const QString listed = InterfaceLanguage().IsEnglish() ? kEnglishWordingSuffix : QString();
    for (CQuotaLamiera& part : run.m_quoteLamiera) {
        const CPrezziAccessor* article = nullptr;
        const PartPrice result = PricePart(pricing, part, CostKind::UnitParts, &article, listed);
        if (result == PartPrice::Missing)
            return pricing.Fail();
        if (result != PartPrice::Priced)
            continue;
        if (IsCharged(part, CostKind::UnitParts))
            run.m_unitPartsPrice += pricing.CostOf(part.prezzo, part.esclusione).charged;
        Grow(growth, pricing.offer, part, *article);
    }
    pricing.price += run.m_unitPartsPrice;
    return true;
}

void Measure(COffer& offer, CatalogueModel& model, const Growth& growth)
{
    offer.totals.m_peso = model.weight + growth.weight;
    model.addedLength = growth.length;
    model.addedHeight = growth.height;
    offer.CalcolaLunghezzaMacchina();
    offer.CalcolaAltezzaMacchina();
}

/// The unit ships in the blocks that the rules of a one-block unit cut it into: one, or two at the exchanger when it
/// is too long or too high for a lorry. Each block takes its share of the model's length by the room that its sections
/// take, and weighs its sections and the same share of the rest of the model: chiefly casing, which goes by length.
void SplitIntoModules(COffer& offer)
{
    if (!casing::CalcolaProfiliMonoblocco(offer))
        return;
    std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    double sectionsLength = 0;
    double sectionsWeight = 0;
    for (const infoPannelliSezione& module : modules) {
        sectionsLength += module.lunghezza;
        sectionsWeight += module.peso;
    }
    // A block's length is inside its frame.
    const double inside = offer.layout.length - 2.0 * offer.GetProf() * static_cast<double>(modules.size());
    const double rest = std::max(offer.totals.m_peso - sectionsWeight, 0.0);
    for (infoPannelliSezione& module : modules) {
        const double share = modules.size() == 1 ? 1 : SafeDivide(module.lunghezza, sectionsLength);
        module.lunghezza = inside * share;
        module.peso += rest * share;
    }
}

/// The velocities are given through the air passage of the size, a square, m².
void SetVelocities(COffer& offer)
{
    const catalogue::Machine* size = catalogue::FindMachine(offer.unit.NumeroMacchina);
    const double side = size ? size->IDTelaio / 1000.0 : 0;
    const double face = side > 0 ? side * side : offer.GetAlt1(kWholeUnit) * offer.GetBase1(kWholeUnit) / 1e6;
    offer.unit.Velgas = SafeDivide(offer.GetPortata(kWholeUnit), face) / 3600;
    offer.unit.VelgasRip = SafeDivide(offer.GetPortata(kReturnSide), face) / 3600;
}

} // namespace

bool PriceTemplateUnit(Pricing& pricing, double discountOverride)
{
    COffer& offer = pricing.offer;
    WriteLog("GetPrice: unità da catalogo");
    CatalogueModel* model = CurrentCatalogueModel(offer);
    if (!model) {
        ShowWarning(kModelMissing);
        return pricing.Fail();
    }
    // A ducted unit is priced from its parts alone.
    pricing.price = offer.unit.SERIEMAC == catalogue::kDuctedSeries ? Money() : model->price;

    Growth growth;
    if (!PriceParts(pricing, growth))
        return false;
    Measure(offer, *model, growth);
    SplitIntoModules(offer);

    pricing.run.priceBeforeMargin = pricing.price;
    pricing.price = pricing.price * GetMoltiplicatore(offer, Multiplier::List);
    pricing.run.listPrice = pricing.price;
    if (!GetPrezzoExtra(pricing))
        return false;
    pricing.price += pricing.run.extraItemsTotal;
    if (!FinishPrice(pricing, discountOverride))
        return false;
    SetVelocities(offer);
    return true;
}

} // namespace pricing
