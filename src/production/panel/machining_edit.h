#pragma once

#include "model/casing/panel.h"

class CBaseSect;
class COffer;
struct infoCopertura;
struct infoPannelliSezione;

/// What the machining dialog does to one developed panel of a module wall: its cut-outs, added, deleted and edited
/// at once, each also carried to the roof sheet under it on the roof wall, and its kind and hinge side, applied to
/// the panel and to the door of the section that holds it.
namespace panel {

namespace panel_door {
inline constexpr int Plain = 0;
inline constexpr int Door = 1;
inline constexpr int Removable = 2;
} // namespace panel_door

class MachiningEditor {
public:
    MachiningEditor(COffer& offer, infoPannelliSezione& module, svilPann& panel, int wall);

    svilPann& Panel() const { return m_panel; }
    /// The section of the module under the panel's start; null for a module without sections.
    CBaseSect* Section() const { return m_section; }

    /// Whether the cut-out has a size, lies in the panel and, when round, keeps its radius from every edge.
    bool Fits(const lavPann& cutOut) const;
    /// Appends the cut-out when it fits and `append` is set. False when it does not fit.
    bool Add(const lavPann& cutOut, bool append = true);
    bool Delete(int index);
    bool Edit(int index, const lavPann& values);

    /// Gives the panel the kind and, for a door, swaps its hinge side when asked; the section's door follows. Only
    /// on the side walls, unless the user is one of the manufacturer's staff. False when nothing was applied.
    bool ApplyKind(int kind, bool swapHinge);

private:
    bool CopiesToRoof() const;
    /// The roof sheet of the module that holds the cut-out, and the cut-out as that sheet counts it.
    struct RoofForm {
        infoCopertura* sheet = nullptr;
        lavPann cutOut;
    };
    RoofForm OnRoof(const lavPann& cutOut) const;
    /// The cut-out in the coordinates of a roof sheet of the module.
    lavPann SheetForm(const infoCopertura& sheet, const lavPann& cutOut) const;

    COffer& m_offer;
    infoPannelliSezione& m_module;
    svilPann& m_panel;
    int m_wall;
    CBaseSect* m_section = nullptr;
};

} // namespace panel
