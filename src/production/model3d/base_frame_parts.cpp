#include "production/model3d/base_frame_parts.h"

#include "model/casing/casing_state.h"
#include "model/casing/module.h"
#include "model/casing/sheet_parts.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"

#include <QScopedValueRollback>

#include <algorithm>

// The casing evaluates the base frame's parts module by module and keeps only the last module's figures, and the
// list it keeps them in is taken by other parts of the casing afterwards. The parts are loaded again here and
// evaluated in the module's own context, so that a rail's holes are those of its own length.
std::vector<CQuotaLamiera> ModuleBaseFrameParts(COffer& offer, int module)
{
    CasingState& state = offer.Casing();
    const infoPannelliSezione* record = state.Module(module);
    const catalogue::BaseFrame* frame = catalogue::FindBaseFrame(offer.unit.Basamento);
    if (!record || record->basamento.empty() || !frame || offer.unit.Basamento == catalogue::kNoBaseFrame)
        return {};

    std::vector<CQuotaLamiera> parts = casing::LoadQuoteLamiera(offer, part_family::BaseFrame, frame->code);
    {
        const QScopedValueRollback context(state.context);
        state.context.m_ctxModulo = module;
        state.context.m_ctxBasamento = 0;
        if (casing::CalcolaQuoteLamiera(offer, parts) == COffer::kFormulaError)
            return {};
    }

    std::vector<CQuotaLamiera> chosen;
    std::vector<int> taken;
    for (const infoBasamento& piece : record->basamento) {
        const int index = piece.poslamierato;
        if (index < 0 || index >= static_cast<int>(parts.size()) || std::ranges::count(taken, index))
            continue;
        taken.push_back(index);
        CQuotaLamiera part = parts[index];
        // As many pieces as the casing made of it under this module.
        if (static_cast<int>(part.quote.size()) > part_dim::Pieces)
            part.quote[part_dim::Pieces] = static_cast<double>(std::ranges::count_if(
                record->basamento, [&](const infoBasamento& each) { return each.poslamierato == index; }));
        chosen.push_back(part);
    }
    return chosen;
}
