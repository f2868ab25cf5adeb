/*
 * Prices a roof by the weight of its sheets, with one price per kg for the unit's roof type.
 * GetPrezzoCopertura walks through the modules, numbers and weighs their sheets, and merges equal
 * ones into the unit's list through AddLamieraTetto. For a roof priced in sheets, Summarise then
 * writes each module's roof row, and the modules in scope go into the total.
 */
#include "model/casing/roof_price.h"

#include "model/casing/casing_state.h"
#include "model/casing/roof_sheets.h"
#include "model/casing/sheet_metal.h"
#include "model/offer/offer.h"
#include "model/pricing/sheet_prices.h"

#include <QVariant>

#include <algorithm>

namespace casing {
namespace {

constexpr TextId kRoofSheet{155090};

void AddLamieraTetto(CSortingCoperturaArray& list, const infoCopertura& sheet, Money price, double weight,
                     const profModulo& share)
{
    // Sorted by size, so that a sheet of 300 by 1200 and one of 1200 by 300 come to the same row.
    const auto [smaller, larger] = std::minmax(sheet.lunghezza, sheet.larghezza);
    const CoperturaInfo row{.lunghezza = larger,
                            .larghezza = smaller,
                            .quantita = sheet.quantita,
                            .id = 1,
                            .codice = QStringLiteral("LAMTETTO"),
                            .prezzo = price,
                            .peso = weight,
                            .lamiera = sheet,
                            .moduli = {share}};
    // Sizes must be exactly equal, and the machining must match in order too.
    const auto equal = std::ranges::find_if(list, [&](const CoperturaInfo& other) {
        return other.lunghezza == row.lunghezza && other.larghezza == row.larghezza &&
               other.lamiera.tipoLamiera == sheet.tipoLamiera && other.lamiera.idParte == sheet.idParte &&
               other.lamiera.lavorazioni == sheet.lavorazioni;
    });
    if (equal != list.end()) {
        equal->quantita += sheet.quantita;
        BookToModule(equal->moduli, share);
    } else if (row.lunghezza > 0) {
        // A sheet without size makes no row.
        list.push_back(row);
    }
}

void Summarise(const COffer& offer, infoPannelliSezione& module, const pricing::PricedSheet& sheet,
               const RoofPrice& cost)
{
    const catalogue::Roof* roof = catalogue::FindRoof(offer.unit.Costruzione);
    // Starts as a copy of the unit's roof component, so the fields not set below keep the unit's
    // values.
    infoCompStrut& row = module.strutturaVal.at(component::Roof) = offer.Casing().Component(component::Roof);
    row.descrizione = UiText(kRoofSheet);
    row.unita = QStringLiteral("kg");
    row.nome = roof ? roof->CODICELAM : QString();
    row.prezzo = sheet.price;
    row.importo = sheet.price * cost.weight;
    row.esclusione = cost.exclusion;
    row.misura = cost.area;
    // The unit of the row is kg, so its quantity is the weight; the area stands in `misura`.
    row.quantita = row.peso = cost.weight;
}

} // namespace

double GetSpessoreTetto(COffer& offer)
{
    constexpr int kThickness = 4;
    const QVariant thickness = offer.GetDatoTetto(offer.unit.Costruzione, kThickness);
    return thickness.isValid() ? thickness.toDouble() : -1;
}

RoofPrice GetPrezzoCopertura(COffer& offer, bool accumulate)
{
    CasingState& state = offer.Casing();
    // Cleared before the early returns, so that a unit without a roof, or without a price for it,
    // keeps no old rows.
    state.m_coperture.clear();
    if (!HasRoof(offer))
        return {};
    const auto stock = pricing::GetDatoLamiera(offer, offer.unit.Costruzione, GetSpessoreTetto(offer));
    if (!stock)
        return {.price = Money::FromUnits(-1), .withCoefficient = Money::FromUnits(-1)};

    // A roof that is not priced in sheets returns just this exclusion; its price, area and weight
    // stay 0.
    RoofPrice total{.exclusion = stock->dealerExclusion};
    const bool inSheets = IsRoofInSheets(offer);
    int running = 0;
    // Modules count from 1 here, as `m_moduloSel` does; the vector counts from 0.
    for (int number = 1; number <= std::ssize(state.m_moduli); ++number) {
        infoPannelliSezione& module = state.m_moduli[number - 1];
        RoofPrice own{.exclusion = total.exclusion};
        for (int index = 0; index < std::ssize(module.copertura); ++index) {
            infoCopertura& sheet = module.copertura[index];
            // Runs on through modules out of scope too, so a sheet's number does not depend on the
            // selection.
            sheet.indice = ++running;
            // The area already covers all sheets of this entry, so the quantity must not be
            // multiplied in again.
            const double weight = sheet.area * pricing::GetPesoLamiera(offer, sheet.tipoTetto, sheet.fattore);
            const Money price = ConvertCurrency(stock->price, weight);
            own.coefficient = GetCoeffLamiera(offer, sheet.tipoTetto, sheet.fattore);
            own.area += sheet.area;
            own.weight += weight;
            own.price += price;
            own.withCoefficient += ConvertCurrency(stock->price, weight * own.coefficient);
            if (inSheets)
                AddLamieraTetto(state.m_coperture, sheet, price, weight, {number, sheet.quantita, index, index});
        }

        // A roof priced by its area keeps its own row and weight. The lists cover the whole unit whatever the scope.
        if (!inSheets)
            continue;
        Summarise(offer, module, *stock, own);
        if (state.m_moduloSel != kNoneSelected && state.m_moduloSel != number)
            continue;
        if (accumulate) {
            // Swaps the old roof weight for the new one: a module of 500 kg with 40 of roof
            // becomes 505 when the roof now weighs 45. `pesoCopertura` must be read before it is
            // overwritten; a repeated call then changes nothing.
            module.peso += own.weight - module.pesoCopertura;
            module.pesoCopertura = own.weight;
        }
        total.price += own.price;
        total.withCoefficient += own.withCoefficient;
        total.coefficient = own.coefficient;
        total.area += own.area;
        total.weight += own.weight;
    }
    return total;
}

} // namespace casing
