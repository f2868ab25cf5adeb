#include "model/casing/drawing_objects.h"

#include "model/casing/casing_state.h"
#include "model/casing/house_rules.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"

#include <QScopedValueRollback>

namespace casing {

namespace {

/// Marks an object that a view does not show.
constexpr double kHidden = -999;
/// Between the two lines of a stacked one-block unit whose frame has corners; a frame that the panels cover has none.
constexpr double kCornerAllowance = 25;

bool g_rebuilding = false;

bool IsMonoblock(const COffer& offer)
{
    return offer.IsMonoblock();
}

/// On a vertical unit the sections up to the return section stand above; otherwise those on top.
bool IsOnSecondLine(const COffer& offer, const CBaseSect& section)
{
    return offer.unit.Verticale ? section.GetPosition() <= offer.unit.PosRipresa : section.IsOnTop();
}

bool BelongsToBothLines(SectionType type)
{
    // A multizone too high to ship in one block has its hot deck in a module of the upper line.
    return type == SectionType::ThreeWayMixingBox || type == SectionType::PlateExchanger ||
           type == SectionType::RotaryExchanger || IsMultizone(type);
}

/// A type-6 box on top that the return section carries as one block, the second of two upper sections.
bool IsCarriedOnTop(const COffer& offer, CBaseSect& section)
{
    const SectionGroup& top = offer.layout.topBefore;
    CBaseSect* atReturn = offer.GetReturnSection();
    return section.IsOnTop() && section.GetIdSezione() == SectionType::OneWayMixingBox && atReturn &&
           atReturn->GetMonoblocco() != Monoblocco::Split && top.first != kNoSection && top.last == top.first + 1 &&
           section.GetPosition() == top.last;
}

/// The three-damper rule: the mixing box or heat recovery draws itself as the further part of its module.
bool DrawsAsFurtherPart(const COffer& offer, CBaseSect& section, const infoPannelliSezione& module)
{
    const SectionType type = section.GetIdSezione();
    const UnitBuild& build = offer.build;
    if (type == SectionType::ThreeWayMixingBox && offer.unit.Verticale && !module.superiore)
        return (build.TIPODIVISIONE3SERR == 2 && offer.IsDivisione3Serr() &&
                build.ALTMONOBLOCCO3SERRANDE < offer.unit.AltezzaMacchina) ||
               (build.TIPODIVISIONE3SERR == 1 && offer.IsDivisione3Serr());
    return (type == SectionType::RotaryExchanger || type == SectionType::PlateExchanger) && !offer.unit.Verticale &&
           module.superiore && module.tipoModulo == 0 && offer.IsDivisione3Serr();
}

void DrawModule(COffer& offer, infoPannelliSezione& module)
{
    const double length = module.lunghezza, height = module.altezza;
    const bool monoblock = IsMonoblock(offer);
    if (monoblock)
        module.altezza = 0;
    module.disegno.clear();
    module.oggettiCad.clear();
    double s = 0, d = 0, e = 0;
    const int returnNumber = offer.unit.PosRipresa + 1;

    for (CBaseSect* section : std::vector<CBaseSect*>(module.sezioni)) {
        if (!section)
            continue;
        const SectionType type = section->GetIdSezione();
        const int number = section->GetPosition();
        // Past an upward fan or a turning plenum the unit goes on in modules of the upper line, with no section on top.
        const bool lifted = offer.layout.splitIndex != kNoSection;
        const bool otherLine = !lifted && section->IsOnTop() != module.superiore;
        if (!offer.unit.Verticale && otherLine && !BelongsToBothLines(type) && !IsCarriedOnTop(offer, *section)) {
            s += section->GetLength();
            continue;
        }
        if (monoblock && offer.unit.FIANCO)
            offer.unit.latoispezione = section->IsOnTop() ? 0 : 1;
        if (monoblock && !offer.unit.Verticale && number == returnNumber)
            d = e = std::max(d, e);
        if (type == SectionType::Junction) {
            d = e = 0;
            continue;
        }
        const bool second = IsOnSecondLine(offer, *section);
        module.lunghezza = monoblock ? (second ? d : e) : s;

        const QScopedValueRollback kind(module.tipoModulo);
        const QScopedValueRollback upper(module.superiore);
        if (DrawsAsFurtherPart(offer, *section, module))
            module.tipoModulo = 1;
        const double offset = GetOffsetLineaSopra(offer, section);
        const int objects = static_cast<int>(module.oggettiCad.size());
        const int blocks = static_cast<int>(module.disegno.size());
        section->m_drawingArea = {};
        section->DrawProduction(module);
        SpostaOggettiLinea(offer, section, &module, offset, objects, blocks);

        const double advance = section->GetLength();
        if (monoblock) {
            if (number == returnNumber) {
                d += advance;
                e += advance;
            } else if (second) {
                d += advance;
            } else {
                e += advance;
            }
        }
        s += advance;
    }
    module.lunghezza = length;
    module.altezza = height;
}

} // namespace

void CreaOggettiCadModuli(COffer& offer)
{
    const QScopedValueRollback rebuilding(g_rebuilding, true);
    const QScopedValueRollback doorSide(offer.unit.latoispezione);
    std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    const int compartments = offer.unit.VanoTecnico != 0 ? offer.GetNumModuliVano() : 0;
    const int processed = std::max(0, static_cast<int>(modules.size()) - compartments);
    for (int index = 0; index < processed; ++index) {
        if (modules[index].inUso)
            DrawModule(offer, modules[index]);
    }
    for (int index = processed; index < std::ssize(modules); ++index) {
        modules[index].oggettiCad.clear();
        modules[index].disegno.clear();
    }
}

double GetOffsetLineaSopra(const COffer& offer, const CBaseSect* section, double* withoutGap)
{
    if (!section || !IsMonoblock(offer) || !IsOnSecondLine(offer, *section))
        return 0;
    const double P = offer.GetProf(), C = offer.GetOmega();
    if (offer.unit.FIANCO) {
        const double offset = offer.GetBaseOmega(section->GetPosition()) + 2 * P - C;
        if (withoutGap)
            *withoutGap = offset;
        return offset;
    }
    const double offset = offer.GetAltOmega(kWholeUnit) + C;
    if (withoutGap)
        *withoutGap = offset;
    return offset + (offer.build.TIPOST == kCoveredFrame ? 0 : kCornerAllowance);
}

void SpostaOggettiLinea(const COffer& offer, const CBaseSect* section, infoPannelliSezione* module, double offset,
                        int firstObject, int firstBlock)
{
    if (!section || !module || !g_rebuilding || !IsMonoblock(offer) || offset <= 0)
        return;
    const int number = section->GetPosition();
    if (number == offer.unit.PosRipresa + 1)
        return;
    const bool onSecond = IsOnSecondLine(offer, *section);
    // Side by side the second line shows in the plan; stacked, in the elevations.
    const auto shown = [&](int view) {
        return offer.unit.FIANCO ? view > cad_view::FarSide : view <= cad_view::FarSide;
    };
    for (int index = firstObject; index < std::ssize(module->oggettiCad); ++index) {
        infoOggettiCad& object = module->oggettiCad[index];
        if (!onSecond)
            continue;
        if (shown(object.vista)) {
            object.y1 += offset;
            object.y2 += offset;
            if (object.tipo == cad_kind::Frame)
                object.x2 += offset;
        } else {
            object.vista = static_cast<int>(kHidden);
        }
    }
    for (int index = firstBlock; index < std::ssize(module->disegno); ++index) {
        infoDwg& block = module->disegno[index];
        if (!onSecond)
            continue;
        if (shown(block.posizione))
            block.y += offset;
        else
            block.posizione = static_cast<int>(kHidden);
    }
}

} // namespace casing
