// The price of a section, its bill of materials and its labour.

#include "model/offer/catalogue_gaps.h"
#include "model/sections/base_sect.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/prices.h"
#include "core/text_tools.h"
#include "model/casing/sheet_metal.h"
#include "model/casing/sheet_parts.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"
#include "model/pricing/production_times.h"
#include "model/sections/accessory_list.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_tables.h"

namespace {

constexpr TextId kSheetMetal{901001};
constexpr TextId kPartUnpriced{931640};
// A negative amount marks a missing price and so stays distinct from a real price of zero.
// WritePriceDetail tests for it and leaves out the section total.
constexpr Money kNoPrice = Money::FromUnits(-1);

/// Nothing, after a message, when a line has no price.
std::optional<Money> SumLines(const CBaseSect& section, const std::vector<priceInfo>& lines)
{
    Money total;
    for (const priceInfo& line : lines) {
        if (line.IsMissing()) {
            // The first line without a price ends the sum, so one call reports at most one gap. A
            // line with a code is reported by that code; a line without one is described by
            // section, description and quantity, unless a gap has already been told for this
            // offer.
            if (!line.code.isEmpty())
                TellMissingPriceCode(section.Offer(), line.code);
            else if (!CatalogueGapTold(section.Offer()))
                TellCatalogueGapOnce(section.Offer(), Format(UiText(kPartUnpriced), section.GetSectionName(),
                                                             line.description, line.quantity));
            return std::nullopt;
        }
        total += line.Total();
    }
    return total;
}

/// Cutting, bending and fitting the parts that are made of sheet.
std::vector<tempi> SheetMetalSteps(CBaseSect& section)
{
    // The numbers are one-based positions in the list of production phases, hence the `phase - 1`
    // where the cost centre is read.
    static const std::pair<QString, int> operations[] = {
        {QStringLiteral("TAGLIO"), 1}, {QStringLiteral("PIEGATURA"), 2}, {QStringLiteral("ASSEMBLY"), 5}};
    const std::vector<pricing::ProductionPhase>& phases = pricing::ProductionPhases();
    std::vector<tempi> steps;
    for (int index = 0; index < std::ssize(section.SheetParts()); ++index) {
        const CQuotaLamiera& part = section.SheetParts()[index];
        if (!part.attivo || part.area <= 0 || !part.IsCutFromSheet())
            continue;
        section.SetCurrentPartIndex(index);
        for (const auto& [code, phase] : operations) {
            // A shorter phase list drops the operations it has no entry for. With four phases,
            // cutting (1) and bending (2) still give steps, while phase 5 is skipped instead of
            // being read past the end.
            if (phase > std::ssize(phases))
                continue;
            // The time is looked up by the longer side of the part, so a sheet of 400 by 900 is
            // timed as 900. It is the time for one piece and is multiplied by the number of pieces
            // below.
            const double each = pricing::GetTempoLavorazione(section.Offer(), code, std::max(part.llam, part.hlam),
                                                             phases[phase - 1].costCentre, &section);
            steps.push_back({{}, {}, code + u' ' + part.testo, each * part.Dimension(part_dim::Pieces), phase});
        }
    }
    return steps;
}

} // namespace

// Rebuilds the price from nothing on each call: the sheet parts first, then the common lines in
// `base`, then the section's own in `own`. The total stays negative until both sums succeed and no
// lookup has set `incomplete`, so callers must test for a negative result before adding it up.
Money CBaseSect::GetPrice()
{
    SectionPrices& prices = Prices();
    // AddElemDistBase appends to `bom` and numbers its items by position, so a list left from an
    // earlier call would double the material.
    prices.base.clear();
    prices.own.clear();
    prices.bom.clear();
    prices.incomplete = false;
    prices.total = kNoPrice;
    if (!IsInitialized())
        return prices.total;

    // This has to come before BuildPriceLines, which takes the quantities and prices of bought
    // parts from `part.area`.
    casing::CalcolaQuoteLamiera(*this);
    BuildPriceLines();
    ComputePrice();
    const std::optional<Money> base = SumLines(*this, prices.base);
    // The section's own lines are summed after the common ones succeed, which avoids a second
    // message when the price is already lost.
    const std::optional<Money> own = base ? SumLines(*this, prices.own) : std::nullopt;
    if (own && !prices.incomplete)
        prices.total = *base + *own;
    return prices.total;
}

// Distinguishes two kinds of absence. An empty code or kNoPriceCode gives a default line silently,
// while a code that the price list lacks is reported, marks the section's prices incomplete and
// returns a negative price.
priceInfo CBaseSect::LookUpPrice(const QString& code)
{
    priceInfo line;
    if (code.isEmpty() || code == kNoPriceCode)
        return line;

    line.code = code;
    const CPrezziAccessor* article = CPrezzi::Find(code);
    if (!article) {
        TellMissingPriceCode(m_offer, code);
        Prices().incomplete = true;
        line.price = kNoPrice;
        return line;
    }
    line.price = article->price;
    line.unitWeight = article->weight;
    line.textId = article->descriptionId;
    line.description = line.textId != TextId{} ? UiText(line.textId) : article->description;
    line.category = article->category;
    line.inclusion = article->exclusionGroup;
    line.priceListId = article->articleId > 0 ? article->articleId : -1;
    return line;
}

// Returns exactly one line per code, in the order given, even for empty and unknown codes.
// PriceLineBuilder relies on this, because it remembers lines by their index in the code list.
std::vector<priceInfo> CBaseSect::LoadPriceLines(const QStringList& codes)
{
    // A class may look up more than it uses, so a missing code spoils the price only through a line that is kept.
    const bool wasIncomplete = Prices().incomplete;
    std::vector<priceInfo> lines;
    for (const QString& code : codes) {
        // The line must be the element in the vector and not a copy, since AddElemDistBase stores
        // the index of the bill item in it.
        priceInfo& line = lines.emplace_back(LookUpPrice(code));
        if (!line.code.isEmpty() && !line.price.IsNegative())
            AddElemDistBase(line.description, line);
    }
    Prices().incomplete = wasIncomplete;
    return lines;
}

QString CBaseSect::ResolvePriceCode(const QString& placeholder)
{
    // This placeholder depends on the machine of the unit: with an IDMacchina of 7 it becomes
    // PRICEGSMMAHU7. Other placeholders are left to the offer.
    if (EqualsNoCase(placeholder, "@PRICEGSMM@"))
        return Format("PRICEGSMMAHU%d", m_offer.unit.IDMacchina);
    return m_offer.ResolvePriceCode(placeholder);
}

// Prices the sheet-cut parts by weight and returns their sum as one line. Bought parts stay out of
// that line, but the price PricePart gave them does count in `Prices().sheetMetal`.
priceInfo CBaseSect::GetListPrice(int material, bool addBomLines)
{
    priceInfo total;
    total.textId = kSheetMetal;
    total.description = UiText(kSheetMetal);
    total.excludedFromWeight = true; // the parts carry it
    Money allParts;

    for (CQuotaLamiera& part : SheetParts()) {
        if (!part.attivo || part.area <= 0)
            continue;
        if (part.IsCutFromSheet()) {
            const auto* sheet =
                casing::FindSheet(m_offer, part.materiale > 0 ? part.materiale : material, part.spessore);
            priceInfo perKilogram = sheet ? LookUpPrice(sheet->code) : priceInfo(kNoPrice);
            // One sheet without a price spoils the whole line. The early return leaves
            // `Prices().sheetMetal` at its previous value.
            if (perKilogram.IsMissing()) {
                total.price = kNoPrice;
                return total;
            }
            // The weight doubles as the quantity, because sheet is priced per kilogram: an area of
            // 2.5 with a sheet weight of 8 gives a quantity of 20.
            part.peso = perKilogram.quantity = part.area * sheet->weight;
            part.prezzo = perKilogram.Total();
            total.price += part.prezzo;
            if (addBomLines)
                AddElemDistBase(perKilogram.description, perKilogram).note = part.testo;
        }
        // A negative price means none, so it is raised to zero here and cannot reduce the sum.
        allParts += std::max(part.prezzo, Money());
    }
    Prices().sheetMetal = allParts;
    return total;
}

// Appends a bill item and ties the line to it through `bomIndex`, so that later changes to the
// line can find it. The returned reference is valid until the next item is added, as the vector
// may then move.
elemdistbase& CBaseSect::AddElemDistBase(const QString& description, priceInfo& line)
{
    line.bomIndex = static_cast<int>(Prices().bom.size());
    elemdistbase& item = Prices().bom.emplace_back();
    item.unitId = m_offer.unit.IDOfferRighe;
    item.sectionType = m_type;
    item.position = m_position;
    item.sectionName = GetSectionName();
    item.code = line.code;
    item.description = description;
    item.textId = line.textId;
    item.quantity = line.quantity;
    item.price = line.price;
    item.category = line.category;
    item.inclusion = line.inclusion;
    if (const CPrezziAccessor* article = CPrezzi::Seek(line.code)) {
        item.articleCode = article->articleCode;
        if (!article->unit.isEmpty())
            item.unit = article->unit;
    }
    return item;
}

void CBaseSect::AddBomItems(std::vector<elemdistbase>& unitLines)
{
    // Appends to the caller's list without clearing it. Items whose quantity came down to zero,
    // such as those of a part with no area, are left out.
    std::ranges::copy_if(Prices().bom, std::back_inserter(unitLines),
                         [](const elemdistbase& item) { return item.quantity > 0; });
}

// Replaces the labour lines with those of the given type, or of the section's own type when none
// is given, and adds the lines common to all sections. ComputeProductionTime evaluates this list
// but does not load it.
void CBaseSect::LoadTempi(std::optional<SectionType> type)
{
    std::vector<tempi>& labour = Prices().labour;
    labour = LabourLines(Code(type.value_or(m_type)));
    std::ranges::copy(LabourLines(kLabourOfEverySection), std::back_inserter(labour));
}

double CBaseSect::ComputeProductionTime()
{
    SectionPrices& prices = Prices();
    double minutes = 0;
    for (tempi& line : prices.labour) {
        const bool applies = line.condition.isEmpty() || EvalFormula(line.condition) != 0;
        // A line whose condition fails is set to zero explicitly, so minutes from an earlier
        // calculation do not linger in it.
        line.minutes = applies ? EvalFormula(line.formula) : 0;
        minutes += line.minutes;
    }
    prices.steps = SheetMetalSteps(*this);
    for (const tempi& step : prices.steps)
        minutes += step.minutes;
    for (const AccessoryRow& row : Accessories().Rows())
        minutes += row.info.minutes;
    prices.productionTime = minutes;
    return minutes;
}
