#pragma once

#include "model/casing/panel.h"
#include "production/panel/sheet_metal_trees.h"

#include <QString>

#include <cstdint>
#include <optional>

class COffer;
class ProductionDrawing;

/// What the sheet-metal pane decides, without its window: which tree a command works on, what an item's selection
/// draws, the machining that a right click picks for removal, and the export run that draws every part in turn and
/// writes each to a DXF file.
namespace panel {

/// The machining that a right click in the panels tree picked for the production panel to remove.
struct MachiningChoice {
    int panel = -1;     ///< index in the unit's panel list; -1 none
    int machining = -1; ///< 8000 + its index in the panel's machinings; -1 none

    bool IsSet() const { return panel >= 0 && machining >= 0; }
};

/// The choices that the options dialog leaves to the export run.
struct ExportFlags {
    bool askFolder = false;
    bool clearFolder = false;
    bool skipParts = false;
};

/// Draws the detail of the part that a selection code names into the drawing's current drawing, which it clears
/// first, and records the choice in the unit's formula context. False, drawing nothing, for a code that names no
/// part that can be drawn; `error` then says why when the user should be told. `partCode` receives the part's code.
bool DrawLamiera(COffer& offer, ProductionDrawing& drawing, std::uint32_t code, QString* error = nullptr,
                 QString* partCode = nullptr);

class SheetMetalPane {
public:
    static constexpr int kPartsTab = 0;
    static constexpr int kPanelsTab = 1;

    /// Reads ALBEROLAMIERATI: 1 leaves the parts tab out, and any value but 0 works on the panels tree alone.
    SheetMetalPane();

    SheetMetalTree parts;
    SheetMetalTree panels;
    bool partsTab = true;    ///< the parts tree has a tab of its own
    bool panelsOnly = false; ///< every command works on the panels tree
    int activeTab = kPanelsTab;
    MachiningChoice choice;
    ExportFlags flags;
    /// The developed panels that the user has left out, by `PanelPlace::Id()`: the panel list no longer holds them,
    /// so the panels tree lists them under their module, to be put back.
    std::vector<int> leftOut;

    /// The tree of the active tab, unless the pane works on the panels tree alone.
    bool CommandsOnPanels() const;
    SheetMetalTree& CommandTree() { return CommandsOnPanels() ? panels : parts; }

    /// Fills the trees again; the parts tree unless it is not used, or when asked only for the panels.
    void Refresh(COffer& offer, int which = 0, int force = 0);
    /// Notes that the panel was left out or put back.
    void NoteLeftOut(const PanelPlace& place, bool out);

    /// The code that selecting an item of the command tree draws, after loading the part list that it counts in;
    /// none when the item draws nothing.
    std::optional<std::uint32_t> SelectionCode(COffer& offer, int item);

    /// A right click on an item of the command tree: a machining of a panel becomes the choice, anything else
    /// clears it. True when a menu should open.
    bool RightClick(int item);
    /// The developed panel of a module wall that an item of the command tree stands for, if it is one.
    std::optional<PanelPlace> PanelAt(int item) const;

    /// The items of the command tree that the export run draws, in the order it visits them.
    std::vector<int> ExportItems() const;

    /// Draws each of those items and writes every drawing that holds something to "<n>-<code>.dxf" in `folder`,
    /// n counting the files from 1. The number of files written; -1, after telling the user, when one cannot be.
    int ExportRun(COffer& offer, const QString& folder);

private:
    void AddLeftOutPanels(const COffer& offer);
};

} // namespace panel
