// The user-defined section in the production drawing: its drain tray, where it has one, and the flanges of the
// sections at the unit's ends.

#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "sections/other/custom_section.h"

namespace {

/// The hygienic execution, in which every user-defined section stands over a drain tray.
constexpr int kHygienicExecution = 1;

} // namespace

void CCustomSect::DrawProduction(infoPannelliSezione& module)
{
    if (module.tipoModulo > 0)
        return;
    if (GetValAccessorio(acc::CustomTray) == val::CustomTray || Offer().unit.ESECUZIONE == kHygienicExecution)
        BuildDrainTrays(module, 0.0);
    CBaseSect::DrawProduction(module);
}
