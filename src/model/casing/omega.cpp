/*
 * Keeps the profiles of a wall free of doubles while sections add them, and puts them in order
 * afterwards. Adding looks for an equal profile in the whole list first, then for one to resize or
 * one that already covers the new piece, and appends only when none is found.
 */
#include "model/casing/omega.h"

#include "model/casing/insertion_sort.h"

#include <algorithm>

namespace {

// Pieces that only touch do not overlap: 0 to 1000 and 1000 to 1500 stay apart.
bool Overlap(double startA, double lengthA, double startB, double lengthB)
{
    return startA + lengthA > startB && startB + lengthB > startA;
}

bool Replaces(const infoOmega& added, const infoOmega& old)
{
    if (old.posx != added.posx || old.soloDivisione != added.soloDivisione || old.orizzontale != added.orizzontale)
        return false;
    if (old.orizzontale)
        return old.posy == added.posy && Overlap(old.posx, old.lunghezza, added.posx, added.lunghezza);
    return Overlap(old.posy, old.lunghezza, added.posy, added.lunghezza);
}

// A horizontal piece from 200 to 500 is covered by one from 0 to 1000 at the same y.
bool LiesWithin(const infoOmega& added, const infoOmega& old)
{
    return old.orizzontale && added.orizzontale && old.posy == added.posy && added.posx >= old.posx &&
           added.posx + added.lunghezza <= old.posx + old.lunghezza;
}

} // namespace

bool infoOmega::operator==(const infoOmega& other) const
{
    return orizzontale == other.orizzontale && posx == other.posx && posy == other.posy && posz == other.posz &&
           lunghezza == other.lunghezza && offset == other.offset && tipoProfilo == other.tipoProfilo &&
           soloDivisione == other.soloDivisione && escludi == other.escludi;
}

int CompareOmega(const infoOmega& a, const infoOmega& b)
{
    if (a.lunghezza == b.lunghezza && a.orizzontale == b.orizzontale && a.posx == b.posx) {
        if (!a.orizzontale || a.posy == b.posy)
            return 0;
        return a.posy < b.posy ? -1 : 1;
    }
    // Two profiles at the same x with different lengths give 1 whichever comes first, so
    // `std::sort` must not be given this comparison.
    return a.posx < b.posx ? -1 : 1;
}

int CSortingArray::AddOmega(const infoOmega& profile)
{
    if (!profile.aggiungi) {
        if (const auto equal = std::find(begin(), end(), profile); equal != end())
            return int(equal - begin());
        for (auto old = begin(); old != end(); ++old) {
            const bool replaces = Replaces(profile, *old);
            // Only the length is taken over; the old profile keeps its position, kind and marks.
            if (replaces)
                old->lunghezza = profile.lunghezza;
            if (replaces || LiesWithin(profile, *old))
                return int(old - begin());
        }
    }
    push_back(profile);
    return int(size()) - 1;
}

void CSortingArray::Sort()
{
    // Indexes returned earlier by `AddOmega` may no longer fit after this.
    InsertionSort(*this, CompareOmega);
}
