/*
 * Sets up a module with its walls and component rows, and answers questions about it from its own
 * fields without changing them.
 */
#include "model/casing/module.h"

#include <algorithm>

// `ChargedComponents` indexes these rows without a check, so the list starts with its full number
// of places.
infoPannelliSezione::infoPannelliSezione() : strutturaVal(component::ModuleCount)
{
    for (int number = 1; number <= wall::Count; ++number)
        pareti.emplace_back(number);
}

void infoPannelliSezione::Reset()
{
    *this = infoPannelliSezione();
}

bool infoPannelliSezione::Holds(const CBaseSect* section) const
{
    return std::ranges::find(sezioni, section) != sezioni.end();
}

bool infoPannelliSezione::IsTechnicalCompartment() const
{
    return sigla == QLatin1String(kCompartmentName);
}

QString infoPannelliSezione::GasketCode() const
{
    return testi[series_code::Gasket].isEmpty() ? QStringLiteral("GUARN") : testi[series_code::Gasket];
}

std::vector<std::pair<int, infoCompStrut>> infoPannelliSezione::ChargedComponents() const
{
    // The rows from FirstMaterial on are the sections' sheet metal, which the sections list themselves.
    std::vector<infoCompStrut> items = strutturaVal;
    items.resize(component::FirstMaterial);
    // Done on the copy, so repeated calls do not add up: quantities 10 and 4 give 14 each time.
    items[component::Gaskets].quantita += items[component::OmegaGaskets].quantita;
    items[component::Gaskets].importo += items[component::OmegaGaskets].importo;
    std::vector<std::pair<int, infoCompStrut>> charged;
    // Stops before the omega gaskets, whose row is now part of `Gaskets` and would otherwise be
    // charged twice.
    for (int place = 0; place < component::OmegaGaskets; ++place)
        if (place != component::Roof)
            charged.emplace_back(place, items[place]);
    charged.emplace_back(component::Roof, items[component::Roof]);
    return charged;
}
