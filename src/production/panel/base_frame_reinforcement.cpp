#include "production/panel/base_frame_reinforcement.h"

#include "model/casing/base_frame.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"

#include <algorithm>

namespace panel {
namespace {

/// The module's first channel that runs that way (`subase`: across the module), not a reinforcement.
const infoBasamento* Channel(const infoPannelliSezione& module, bool across)
{
    const auto found = std::ranges::find_if(
        module.basamento, [across](const infoBasamento& piece) { return !piece.brinforzo && piece.subase == across; });
    return found != module.basamento.end() ? &*found : nullptr;
}

template <class Module>
auto FirstReinforcement(Module& module)
{
    return std::ranges::find_if(module.basamento, [](const infoBasamento& piece) { return piece.brinforzo; });
}

} // namespace

bool CanAddBaseFrameReinforcement(const infoPannelliSezione& module)
{
    return FirstReinforcement(module) != module.basamento.end();
}

bool AddBaseFrameReinforcement(COffer& offer, int module, bool horizontal)
{
    std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    if (module < 0 || module >= std::ssize(modules))
        return false;
    infoPannelliSezione& record = modules[module];
    const auto model = FirstReinforcement(record);
    if (model == record.basamento.end())
        return false;

    infoBasamento added = *model;
    const bool across = !horizontal;
    added.subase = across;
    added.ntelaio = 1;
    added.lato = -1;
    added.posizioni.clear();
    // As long as the channel it runs beside; the developed sheet and the priced amount follow the length.
    if (const infoBasamento* channel = Channel(record, across); channel && channel->btelaio > 0 && model->btelaio > 0) {
        const double scale = channel->btelaio / model->btelaio;
        added.lunghezza += channel->btelaio - model->btelaio;
        added.area *= scale;
        added.valore *= scale;
        added.btelaio = channel->btelaio;
    }
    // Through the middle of the module: along it halfway across its width, or across it halfway along.
    const double profile = record.ProfileSize(offer.GetProf());
    const double width = record.larghezza > 0 ? record.larghezza : offer.GetBaseOmega(kWholeUnit);
    added.xrinforzo = across ? profile + record.lunghezza / 2 : -1;
    added.yrinforzo = across ? -1 : profile + width / 2;
    record.basamento.push_back(added);
    casing::CreaListaBasamenti(offer);
    return true;
}

} // namespace panel
