/*
 * Routes a warning by the offer's quiet flag: shown at once with its caption, or held without it,
 * the unit's reference and the section's position and name being written into the text instead.
 */
#include "sections/coils/held_coil_messages.h"

#include "core/format.h"
#include "core/held_messages.h"
#include "core/messages.h"
#include "core/texts.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"

namespace {

constexpr TextId kOfSection{938620};

} // namespace

void ShowOrHold(const CBaseSect& section, const QString& text, const QString& caption)
{
    const COffer& offer = section.Offer();
    if (!offer.session.quiet)
        ShowWarning(text, caption);
    else
        HeldMessages::Hold(
            Format(UiText(kOfSection), offer.unit.RIFERIMENTO, section.GetPosition(), section.GetSectionName(), text));
}
