#include "production/panel/machining_edit.h"

#include "core/user.h"
#include "model/casing/module.h"
#include "model/casing/roof_and_base.h"
#include "model/casing/roof_sheets.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"

#include <algorithm>

namespace panel {
namespace {

constexpr int kRoofWall = wall::Top;
constexpr int kStaff = 10; ///< internal-use levels above this may change panels of any wall

} // namespace

MachiningEditor::MachiningEditor(COffer& offer, infoPannelliSezione& module, svilPann& panel, int wall)
    : m_offer(offer), m_module(module), m_panel(panel), m_wall(wall)
{
    // The section is the last one that starts at or before the panel.
    double length = 0;
    for (CBaseSect* section : module.sezioni) {
        if (length > panel.posx)
            break;
        m_section = section;
        length += section->GetLength();
    }
}

bool MachiningEditor::Fits(const lavPann& cutOut) const
{
    if (cutOut.sx <= 0 || cutOut.sy <= 0 || cutOut.x < 0 || cutOut.y < 0)
        return false;
    const double width = m_panel.lucex;
    const double height = m_panel.lucey;
    if (cutOut.tipo != machining::RoundHole)
        return cutOut.x + cutOut.sx <= width && cutOut.y + cutOut.sy <= height;
    return cutOut.x + cutOut.sx / 2.0 <= width && cutOut.y + cutOut.sy / 2.0 <= height &&
           cutOut.x - cutOut.sx / 2.0 >= 0 && cutOut.y - cutOut.sy / 2.0 >= 0;
}

bool MachiningEditor::CopiesToRoof() const
{
    // A roof laid in sheets: the unit has a roof of its own make and its panels leave the frame free.
    return m_wall == kRoofWall && casing::HasRoof(m_offer) && casing::IsRoofInSheets(m_offer);
}

lavPann MachiningEditor::SheetForm(const infoCopertura& sheet, const lavPann& cutOut) const
{
    // The sheet runs across the module: its x is the panel's y turned round, its sizes swap.
    lavPann form = cutOut;
    form.x = m_panel.lucey - cutOut.y - cutOut.sy + m_panel.posy - sheet.pos4;
    form.y = m_panel.posx + cutOut.x - sheet.pos3;
    form.sx = cutOut.sy;
    form.sy = cutOut.sx;
    return form;
}

MachiningEditor::RoofForm MachiningEditor::OnRoof(const lavPann& cutOut) const
{
    if (!CopiesToRoof())
        return {};
    const double x = m_panel.posx + cutOut.x;
    const double y = m_panel.posy + cutOut.y;
    for (infoCopertura& sheet : m_module.copertura)
        if (sheet.pos3 <= x && sheet.pos3 + sheet.lunghezza >= x + cutOut.sx && sheet.pos4 <= y &&
            sheet.pos4 + sheet.larghezza >= y + cutOut.sy)
            return {&sheet, SheetForm(sheet, cutOut)};
    return {};
}

bool MachiningEditor::Add(const lavPann& cutOut, bool append)
{
    if (!Fits(cutOut))
        return false;
    if (!append)
        return true;
    m_panel.lavorazioni.push_back(cutOut);
    if (const RoofForm roof = OnRoof(cutOut);
        roof.sheet && std::ranges::find(roof.sheet->lavorazioni, roof.cutOut) == roof.sheet->lavorazioni.end())
        roof.sheet->lavorazioni.push_back(roof.cutOut);
    return true;
}

bool MachiningEditor::Delete(int index)
{
    if (index < 0 || index >= std::ssize(m_panel.lavorazioni))
        return false;
    if (const RoofForm roof = OnRoof(m_panel.lavorazioni[index]); roof.sheet)
        if (const auto same = std::ranges::find(roof.sheet->lavorazioni, roof.cutOut);
            same != roof.sheet->lavorazioni.end())
            roof.sheet->lavorazioni.erase(same);
    m_panel.lavorazioni.erase(m_panel.lavorazioni.begin() + index);
    return true;
}

bool MachiningEditor::Edit(int index, const lavPann& values)
{
    if (index < 0 || index >= std::ssize(m_panel.lavorazioni))
        return false;
    lavPann& cutOut = m_panel.lavorazioni[index];
    lavPann edited = cutOut;
    edited.tipo = values.tipo;
    edited.x = values.x;
    edited.y = values.y;
    edited.sx = values.sx;
    edited.sy = values.sy;
    // The roof's copy is rewritten on the sheet that held it, whether or not the edited cut-out still lies in it.
    if (const RoofForm old = OnRoof(cutOut); old.sheet)
        if (const auto same = std::ranges::find(old.sheet->lavorazioni, old.cutOut);
            same != old.sheet->lavorazioni.end())
            *same = SheetForm(*old.sheet, edited);
    cutOut = edited;
    return true;
}

bool MachiningEditor::ApplyKind(int kind, bool swapHinge)
{
    if (m_wall != wall::SideB && m_wall != wall::SideD && InternalUseLevel() <= kStaff)
        return false;
    const double profile = m_module.ProfileSize(m_offer.GetProf());
    const int before = m_panel.bDoor;
    m_panel.bDoor = kind;
    if (kind == panel_door::Door)
        m_panel.inc = swapHinge ? (m_panel.inc == 0 ? 1 : 0) : m_panel.inc;
    else
        m_panel.inc = -1;
    if (!m_section)
        return true;
    m_panel.oblo = kind != panel_door::Plain && m_section->HasDoorAccessory() ? 1 : 0;
    SectionDoor& door = m_section->Door();
    // The hardware price flags stay the section's own: by them it charges no hinge or handle (it counts none, see
    // SetDoorHardware). The door-panel marks follow the unit's choice.
    const bool doorPanels = m_offer.unit.DOORPANELS;
    door.removable = kind == panel_door::Removable;
    if (kind == panel_door::Door) {
        if (swapHinge)
            door.inc = door.inc == 0 ? 1 : 0;
        if (doorPanels)
            door.doorPanels = {true, true};
    } else {
        door.inc = -1;
        if (kind == panel_door::Plain) {
            door.width = door.height = door.offset = 0;
            if (doorPanels)
                door.doorPanels = {false, false};
        }
    }
    if (before == panel_door::Plain && kind != panel_door::Plain) {
        door.width = m_panel.lucex;
        door.height = m_panel.lucey;
        door.offset = m_panel.posx + profile;
        door.automatic = false;
        door.side = m_wall;
        m_panel.inc = door.inc;
    }
    return true;
}

} // namespace panel
