/*
 * Regroups the costs of the last price run into lines by kind, split into in-house and other, and
 * derives the dealer's cost and a list price from them. CalcolaCostoRidotto sums the lines that
 * CalcolaRiepilogoEco books from the bill of materials, the casing's components and the run's own
 * summary. It prices nothing anew, so the PriceRun state and the casing must be filled before.
 */
#include "model/pricing/reduced_cost.h"

#include "core/database.h"
#include "core/messages.h"
#include "core/user.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "model/pricing/multipliers.h"
#include "model/pricing/price_steps.h"

#include <set>

namespace pricing {
namespace {

bool Is(TextId id, CostKind kind)
{
    return static_cast<int>(id) == static_cast<int>(kind);
}

bool KeepsItsOwnLine(TextId id)
{
    return Is(id, CostKind::Labour) || Is(id, CostKind::SecondLabour) || Is(id, CostKind::ExtraItems);
}

} // namespace

std::vector<ReducedCostLine> CalcolaRiepilogoEco(COffer& offer)
{
    const Rows classes = CDBMacchine().OpenOptionalQuery("SELECT IDDESCR FROM RIEPILOGOECO WHERE INTERNO <> 0");
    if (classes.status == QueryStatus::NoSuchTable) {
        ShowWarning("ZELNOR is unable to open REDUCED COST TABLE");
        return {};
    }
    // Kinds that are not in this set are booked as `other`; with no flagged rows, that is all of
    // them.
    std::set<int> inHouse;
    for (const Row& row : classes)
        inHouse.insert(row.Int("IDDESCR"));

    std::vector<ReducedCostLine> lines;
    const bool dealer = IsDealerMode();
    // The factor counts in dealer mode alone: 100 at a factor of 1.2 is booked as 120 for a dealer
    // and as 100 otherwise.
    const auto book = [&](int kind, Money amount, double factor, int exclusion) {
        const TextId id{kind};
        // A kind has one line, flagged or not. A dealer also sees every unflagged cost but labour and extra items
        // in the first unflagged line, which is what the factory supplies.
        auto line = std::ranges::find_if(lines, [&](const ReducedCostLine& other) {
            const bool gathers =
                dealer && exclusion == 0 && other.exclusion == 0 && !KeepsItsOwnLine(id) && !KeepsItsOwnLine(other.id);
            return other.id == id || gathers;
        });
        // The first amount opens the line and fixes its id and exclusion; a later one of the same
        // kind joins it whatever its own flag. The split goes by the amount's kind, not by the
        // line's, so a gathered line can hold both shares.
        if (line == lines.end())
            line = lines.insert(line, {.id = id, .exclusion = exclusion});
        (inHouse.contains(kind) ? line->inHouse : line->other) += dealer ? amount * factor : amount;
    };

    const PriceRun& run = offer.UnitState<PriceRun>();
    for (const elemdistbase& item : run.m_bomLines)
        if (item.quantity != 0 && item.category >= 0)
            book(item.category, item.price * item.quantity, item.factor, item.inclusion);
    const std::vector<infoCompStrut>& components = offer.Casing().m_compStruttura;
    // Counted by index, because the panels are told apart by their place and not by a field.
    for (int place = 0; place < std::ssize(components); ++place) {
        const infoCompStrut& item = components[place];
        if (place != component::Panels && item.quantita > 0 && item.prezzo > Money() && item.idRiepilogo > 0)
            book(item.idRiepilogo, item.prezzo * item.quantita, 1, item.esclusione);
    }
    for (const riepilogo& line : run.m_riepilogo)
        book(static_cast<int>(line.id), line.amount, line.factor, line.exclusion);
    return lines;
}

ReducedCost CalcolaCostoRidotto(COffer& offer)
{
    ReducedCost result{.lines = CalcolaRiepilogoEco(offer)};
    Money labour;
    for (const ReducedCostLine& line : result.lines) {
        result.inHouse += line.inHouse;
        result.other += line.other;
        if (line.exclusion != 0)
            result.excluded += line.other;
        if (Is(line.id, CostKind::Labour))
            labour = line.other;
        else if (Is(line.id, CostKind::SecondLabour))
            result.secondLabour = line.other;
        else if (Is(line.id, CostKind::ExtraItems))
            result.extraItems += line.other;
    }
    const Money withoutLabour = result.inHouse + result.other - labour - result.extraItems;
    result.dealerCost = withoutLabour - result.excluded;
    result.cost = withoutLabour - result.secondLabour;
    // The extra items join after the factor and the rounding, so they are not marked up.
    result.listPrice = RoundUpPrice(result.cost * GetMoltiplicatore(offer, Multiplier::List)) + result.extraItems;
    return result;
}

} // namespace pricing
