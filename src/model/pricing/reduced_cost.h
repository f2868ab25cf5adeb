#pragma once

#include "core/money.h"
#include "core/texts.h"

#include <vector>

class COffer;

/// The costs of the last price run, regrouped by kind. It tells a dealer what he buys and what he supplies himself.
namespace pricing {

/// One kind of cost, split as the catalogue's table RIEPILOGOECO says.
struct ReducedCostLine {
    TextId id{}; ///< names the kind
    Money inHouse;
    Money other;
    int exclusion = 0; ///< 1: the dealer supplies it
};

struct ReducedCost {
    std::vector<ReducedCostLine> lines;
    Money inHouse;
    Money other;
    Money excluded; ///< of the lines that the dealer supplies
    Money secondLabour;
    Money extraItems;
    Money dealerCost; ///< what is left for the factory to supply
    Money cost;       ///< without labour and extra items
    /// That cost times the list factor, with the extra items. Far below the unit's list price, which also has labour,
    /// the materials share and overheads.
    Money listPrice;
};

/// In a dealer's installation, all that the factory supplies is one line.
std::vector<ReducedCostLine> CalcolaRiepilogoEco(COffer& offer);
ReducedCost CalcolaCostoRidotto(COffer& offer);

} // namespace pricing
