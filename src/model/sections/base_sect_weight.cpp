// The weight of a section without its casing.

#include "model/sections/base_sect.h"

#include "core/cached.h"
#include "core/database.h"
#include "core/numbers.h"
#include "model/casing/sheet_parts.h"
#include "model/catalogue/construction.h"
#include "model/sections/price_lines.h"

#include <map>

namespace {

// Keyed by IDMACCHINA for the lookup in CatalogueWeight; emplace keeps the first row if an ID
// occurs twice.
std::map<int, Row> LoadWeights()
{
    std::map<int, Row> bySize;
    for (const Row& row : CDBMacchine().OpenQuery("SELECT * FROM [PESI SEZIONE]"))
        bySize.emplace(row.Int("IDMACCHINA"), row);
    return bySize;
}

/// The catalogue gives kilograms, or as a negative number kilograms a metre.
double CatalogueWeight(CBaseSect& section)
{
    static Cached<std::map<int, Row>> weights(LoadWeights);
    const auto row = weights.Get().find(section.m_machineId);
    const int column = section.TypeInfo().POSPESO;
    if (column == -1 || row == weights.Get().end())
        return 0;
    const double value = row->second.Double(column);
    // A stored -12 with a length of 1500 mm gives 12 * 1500 / 1000 + 0.5 = 18.5, which is then
    // rounded to no decimals.
    return value >= 0 ? value : RoundDecimals(-value * section.GetLength() / 1000 + 0.5, 0);
}

} // namespace

double CBaseSect::GetWeight()
{
    return GetSheetMetalWeight() + GetAccessoriesWeight() + CatalogueWeight(*this);
}

// More than a getter: it runs CalcolaQuoteLamiera, rewrites the weight of the cut parts and stores
// the total in the section's prices.
double CBaseSect::GetSheetMetalWeight()
{
    casing::CalcolaQuoteLamiera(*this);
    double weight = 0;
    for (CQuotaLamiera& part : SheetParts()) {
        if (part.Dimension(part_dim::Pieces) == 0)
            continue;
        if (part.IsCutFromSheet()) {
            const catalogue::SheetMetal* sheet = catalogue::FindSheetMetal(part.materiale, part.spessore);
            // A cut part whose material and thickness are not found weighs 0; parts not cut from
            // sheet keep the weight they already hold.
            part.peso = sheet ? part.area * sheet->weight : 0;
        }
        weight += part.peso;
    }
    return Prices().sheetMetalWeight = weight;
}

// A line without a positive price adds nothing, even if it has a quantity and a unit weight.
double CBaseSect::GetAccessoriesWeight()
{
    double weight = 0;
    for (const priceInfo& line : Prices().base)
        if (line.price > Money() && line.quantity > 0 && line.unitWeight > 0 && !line.excludedFromWeight)
            weight += line.quantity * line.unitWeight;
    return weight;
}
