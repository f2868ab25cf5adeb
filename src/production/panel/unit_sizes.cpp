/*
 * Tries, applies and takes back a change of a unit's outside sizes, and picks the size of the
 * drawing's dimension texts. A trial leaves the offer as it was, while applying and restoring end
 * in the same rework, so that heights, price and casing follow the sizes. The sizes remembered in
 * the model link the two: the first change sets them and a restore empties them.
 */
#include "production/panel/unit_sizes.h"

#include "model/offer/offer.h"
#include "model/offer/unit_layout.h"
#include "model/sections/base_sect.h"
#include "production/panel/production_changes.h"

#include <cmath>

namespace panel {
namespace {

bool HasReturnPart(const COffer& offer)
{
    return offer.unit.PosRipresa != -1;
}

/// The sections take the heights that the new sizes give them, and the unit is priced for them.
void ReworkUnit(COffer& offer, PanelModel& model)
{
    model.FillSections(offer);
    // The shorter list bounds the loop, so neither is read past its end when the counts differ.
    for (int index = 0; index < std::min<int>(offer.GetSectionCount(), std::ssize(model.sections)); ++index)
        model.sections[index].height = offer.GetSection(index)->GetHeight();
    offer.CalcolaAltezzaMacchina();
    offer.VerificaUnita();
    offer.GetPrice();
    model.ApplySections(offer);
    model.RecomputePanels(offer, true);
    model.FillSections(offer);
    model.FillOmegas(offer);
}

} // namespace

ExternalSizes ProposedSizes(const COffer& offer)
{
    ExternalSizes sizes{.width = offer.GetBaseEsterna(kWholeUnit), .height = offer.GetAltEsterna(kWholeUnit)};
    if (HasReturnPart(offer)) {
        sizes.returnWidth = sizes.width;
        sizes.returnHeight = offer.GetAltEsterna(kReturnSide);
    }
    return sizes;
}

bool SectionsFit(COffer& offer, const ExternalSizes& trial)
{
    // Puts the unit's own sizes back on either way out.
    const ExternalSizesGuard own(offer);
    ExternalSizes tried = trial;
    if (!HasReturnPart(offer)) {
        tried.returnWidth = own.Original().returnWidth;
        tried.returnHeight = own.Original().returnHeight;
    }
    tried.ApplyTo(offer);
    for (int index = 0; index < offer.GetSectionCount(); ++index) {
        CBaseSect* section = offer.GetSection(index);
        if (section && (section->GetLowerClearance() > 0 || section->GetUpperClearance() > 0))
            return false;
    }
    return true;
}

void ApplyExternalSizes(COffer& offer, PanelModel& model, const ExternalSizes& sizes)
{
    // A second change must not overwrite these, or a restore would give back the first change
    // instead of the unit's own sizes.
    if (!model.rememberedSizes)
        model.rememberedSizes = ExternalSizes::Of(offer);
    ExternalSizes applied = sizes;
    // A unit without a return part keeps the return sizes it had, whatever the caller passed.
    if (!HasReturnPart(offer)) {
        applied.returnWidth = model.rememberedSizes->returnWidth;
        applied.returnHeight = model.rememberedSizes->returnHeight;
    }
    applied.ApplyTo(offer);
    model.omegasChanged = false;
    model.unsaved = true;
    ReworkUnit(offer, model);
}

bool RestoreExternalSizes(COffer& offer, PanelModel& model)
{
    if (!model.rememberedSizes)
        return false;
    model.rememberedSizes->ApplyTo(offer);
    model.rememberedSizes.reset();
    ReworkUnit(offer, model);
    return true;
}

} // namespace panel

namespace panel {

double DimensionTextSize(int sections, double length)
{
    // Six sections over 7500 mm give 25 + 25 = 50; a length of exactly 4000 mm adds nothing.
    double size = sections <= 4 ? 20 : sections <= 7 && sections >= 5 ? 25 : 30;
    if (length > 7000)
        size += 25;
    else if (length > 4000)
        size += 10;
    return std::round(size);
}

} // namespace panel
