#include "production/model3d/section_parts.h"

#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper.h"
#include "production/model3d/integrator.h"

#include <algorithm>

const infoPannelliSezione* ExportModule(const COffer& offer, int module)
{
    return offer.Casing().Module(module);
}

int ExportModulePart(const COffer& offer, int module)
{
    const infoPannelliSezione* record = ExportModule(offer, module);
    return record ? record->tipoModulo : 0;
}

SectionPartSpan SectionPartSpanIn(const COffer& offer, int module, const CBaseSect& section)
{
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    const infoPannelliSezione* record = ExportModule(offer, module);
    if (!record)
        return {}; // one part: the last, from the start
    const double P = offer.GetDimProfilo();
    const auto inTier = [&](const infoPannelliSezione& other) {
        return other.Holds(&section) && other.superiore == record->superiore;
    };
    SectionPartSpan span;
    for (int before = 0; before < module; ++before)
        if (inTier(modules[before]))
            span.start += modules[before].lunghezza + 2 * P;
    span.end = span.start + record->lunghezza + 2 * P;
    span.last = std::none_of(modules.begin() + module + 1, modules.end(), inTier);
    return span;
}

bool IsUpperTierOf(const COffer& offer, int module, const CBaseSect& section)
{
    const infoPannelliSezione* record = ExportModule(offer, module);
    return offer.unit.Verticale && record && record->superiore &&
           std::ranges::any_of(offer.Casing().m_moduli, [&](const infoPannelliSezione& other) {
               return !other.superiore && other.Holds(&section);
           });
}

C3DComponent DamperRecord(const CBaseSect& holder, const infoSerranda& damper)
{
    C3DComponent record;
    const double across = holder.GetLenFlangia(false), up = holder.GetLenFlangia(true);
    record.values = {
        {"LSERR", damper.width}, {"HSERR", damper.height}, {"CASSA", double(holder.Offer().build.CASSASERRANDA)},
        {"SPALLALEFT", across},  {"SPALLARIGHT", across},  {"SPALLABOTTOM", up},
        {"SPALLATOP", up}};
    record.A = damper.posX.empty() ? 0 : damper.posX.front();
    record.B = damper.posY.empty() ? 0 : damper.posY.front();
    return record;
}

// The end faces take the damper's offsets across and up from its record, the sides and the top the position along the
// module in `x` and the other offset in `y`, the box standing inside the casing. The sides count `x` from inside the
// module's start profile; the far end, the roof and the floor from the module's start face, the far end's box ending
// where the section does.
void ExportSectionDampers(C3DIntegrator& exporter, int module, CBaseSect& section, const CBaseSect& holder,
                          const infoSerranda& damper, int face, double start, double raise)
{
    if (damper.posX.empty() || damper.posY.empty())
        return; // a damper that was never laid out has no place on its face
    const double startProfile = exporter.modules.at(module).profili[0];
    const int count = std::max(damper.count, 1);
    for (int i = 0; i < count; ++i) {
        const size_t across = std::min<size_t>(i, damper.posX.size() - 1),
                     up = std::min<size_t>(i, damper.posY.size() - 1);
        C3DComponent part = DamperRecord(holder, damper);
        part.A = damper.posX[across];
        part.B = damper.posY[up];
        part.given = true;
        part.outside = true;
        double x = start, y = part.B;
        switch (face) {
        case damper_face::End: // the end's placement takes the height from the record
            x += startProfile + section.GetLength() - part["CASSA"];
            part.B += raise;
            y = part.B;
            break;
        case damper_face::Side:
        case damper_face::FarSide: x += part.A; break;
        case damper_face::Top:
        case damper_face::Bottom:
            x += startProfile + part.B;
            y = part.A;
            break;
        default: break;
        }
        exporter.BuildDamperAt(module, part, face, x, y);
    }
}
