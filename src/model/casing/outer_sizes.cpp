/*
 * Stores outer heights and widths in the unit as whole numbers, less the panel allowance: an outer
 * 1250 with an allowance of 50 becomes 1200. The return sizes have their own fields.
 */
#include "model/casing/outer_sizes.h"

#include "core/numbers.h"
#include "model/offer/offer.h"

namespace casing {

void SetAltEsterna(COffer& offer, double height)
{
    offer.unit.Altezza = WholePart(height - offer.GetSpessPannPos());
}

void SetBaseEsterna(COffer& offer, double width)
{
    offer.unit.Base = WholePart(width - offer.GetSpessPannPos());
}

void SetAltEsternaRip(COffer& offer, double height)
{
    offer.unit.AltezzaRip = WholePart(height - offer.GetSpessPannPos());
}

void SetBaseEsternaRip(COffer& offer, double width)
{
    offer.unit.Baserip = WholePart(width - offer.GetSpessPannPos());
}

} // namespace casing
