#include "production/panel/machining_removal.h"

#include "model/casing/casing_state.h"
#include "model/casing/panel_lists.h"
#include "model/offer/offer.h"
#include "production/panel/sheet_metal_pane.h"
#include "production/panel/sheet_metal_trees.h"

#include <cmath>

namespace panel {
namespace {

// The limit itself is already too far: panels match only while the difference stays below it.
constexpr double kSameSize = 0.1; // mm

/// The module and wall of a face label "2B", counted from 0; false for one that names none.
bool DecodeFace(const QString& label, int& module, int& wall)
{
    if (label.size() < 2)
        return false;
    bool number = false;
    module = label.left(label.size() - 1).toInt(&number) - 1;
    // The last character is the wall and all before it the module number: "12C" gives module 11
    // and wall 2.
    wall = label.back().unicode() - u'A';
    return number && module >= 0 && wall >= 0;
}

} // namespace

bool RemoveMachining(COffer& offer, const MachiningChoice& choice)
{
    CasingState& state = offer.Casing();
    if (!choice.IsSet() || choice.panel >= std::ssize(state.m_pannelli))
        return false;
    const PannelliDim row = state.m_pannelli[choice.panel];
    // Tree codes count machinings from FirstMachining, so that code is index 0; a lower code gives
    // a negative index, which no panel accepts below.
    const int index = choice.machining - static_cast<int>(tree_code::FirstMachining);
    bool removed = false;
    for (const panelFace& face : row.facce) {
        int module = 0;
        int wall = 0;
        // The module is checked before its walls are looked up, since a label can name a module or
        // wall that the unit does not have.
        if (!DecodeFace(face.etichetta, module, wall) || module >= std::ssize(state.m_moduli) ||
            wall >= std::ssize(state.m_moduli[module].pareti))
            continue;
        for (svilPann& panel : state.m_moduli[module].pareti[wall].pannelli) {
            // The machining is found by its position alone, so matching panels must hold theirs in
            // the same order.
            if (panel.bEmpty || index < 0 || index >= std::ssize(panel.lavorazioni) ||
                std::abs(panel.lucex - row.lucex) >= kSameSize || std::abs(panel.lucey - row.lucey) >= kSameSize ||
                panel.tipopannello != row.tipopannello)
                continue;
            panel.lavorazioni.erase(panel.lavorazioni.begin() + index);
            removed = true;
        }
    }
    // The list is made again once, after the last panel is changed, and not at all when nothing
    // was removed.
    if (removed)
        casing::GeneraPannelli(offer);
    return removed;
}

} // namespace panel
