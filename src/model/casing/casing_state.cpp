/*
 * Finds modules, panels and structure components of the casing state by index. A place that does
 * not exist gives null, or for components an empty object, so callers may ask before the lists are
 * filled.
 */
#include "model/casing/casing_state.h"

#include "model/casing/item_at.h"

namespace {

// `State` is deduced as const or not, so one body serves both overloads of Panel.
template <class State>
auto* PanelOf(State& state, const PanelPlace& place)
{
    auto* module = state.Module(place.module);
    auto* face = module ? ItemAt(module->pareti, place.wall) : nullptr;
    return face ? ItemAt(face->pannelli, place.index) : nullptr;
}

} // namespace

infoPannelliSezione* CasingState::Module(int index)
{
    return ItemAt(m_moduli, index);
}

const infoPannelliSezione* CasingState::Module(int index) const
{
    return ItemAt(m_moduli, index);
}

svilPann* CasingState::Panel(const PanelPlace& place)
{
    return PanelOf(*this, place);
}

const svilPann* CasingState::Panel(const PanelPlace& place) const
{
    return PanelOf(*this, place);
}

const infoCompStrut& CasingState::Component(int place) const
{
    // Static, because a reference to it is returned.
    static const infoCompStrut none;
    const infoCompStrut* loaded = ItemAt(m_compStruttura, place);
    return loaded ? *loaded : none;
}

double CasingState::ComponentWeight(const infoPannelliSezione* module, int component) const
{
    // Tested first, so the flag overrides even a module's own gasket weight.
    if (component == component::Gaskets && weightlessGaskets)
        return 0;
    const infoCompStrut* own = module ? ItemAt(module->strutturaVal, component) : nullptr;
    if (own && own->pesoUnitario > 0)
        return own->pesoUnitario;
    return Component(component).pesoUnitario;
}
