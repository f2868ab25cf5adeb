/*
 * Orders profiles by type, then code, then longest first; equal ones keep their earlier order.
 */
#include "production/casing/structure_items.h"

#include <algorithm>

void CSortingProfiliArray::Sort()
{
    std::stable_sort(begin(), end(), [](const ProfiliDim& a, const ProfiliDim& b) {
        if (a.tipo != b.tipo || a.codice != b.codice)
            return a.tipo != b.tipo ? a.tipo < b.tipo : a.codice < b.codice;
        return a.lunghezza > b.lunghezza;
    });
}
