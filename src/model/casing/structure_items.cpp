/*
 * Merges quantities into the rows of unit-wide lists and orders the profile list by kind, code and
 * falling length.
 */
#include "model/casing/structure_items.h"

#include <algorithm>

void BookToModule(std::vector<profModulo>& shares, const profModulo& share)
{
    if (const auto own = std::ranges::find(shares, share.modulo, &profModulo::modulo); own != shares.end())
        own->quantita += share.quantita;
    else
        shares.push_back(share);
}

ProfiliDim& SummaryRow(std::vector<ProfiliDim>& summary, int kind, const QString& code)
{
    const auto row = std::ranges::find_if(
        summary, [&](const ProfiliDim& other) { return other.tipo == kind && other.codice == code; });
    // The reference points into the vector, so the next row appended may invalidate it.
    return row != summary.end() ? *row : summary.emplace_back(ProfiliDim{.tipo = kind, .codice = code});
}

void CSortingProfiliArray::Sort()
{
    // The stable sort keeps rows of equal kind, code and length in their previous order.
    std::stable_sort(begin(), end(), [](const ProfiliDim& a, const ProfiliDim& b) {
        if (a.tipo != b.tipo || a.codice != b.codice)
            return a.tipo != b.tipo ? a.tipo < b.tipo : a.codice < b.codice;
        return a.lunghezza > b.lunghezza;
    });
}
