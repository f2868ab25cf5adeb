#pragma once

#include "model/offer/document.h"
#include "production/panel/panel_commands.h"
#include "production/panel/sheet_metal_pane.h"

#include <QDockWidget>

#include <functional>

class CProduzioneDwgView;
class ProductionDrawing;
class QAction;
class QTabWidget;
class QTreeWidget;

/// The sheet-metal pane beside the production drawing: the unit's sheet-metal parts and its panels in two trees on
/// two tabs. Selecting a part draws its flat pattern in the production drawing; a right click on a machining of a
/// panel offers to remove it, and one on a panel of a module wall to add a profile across it, to leave it out or put
/// it back, or to edit its machinings; the toolbar's one button chooses the bills and DXF files to make and makes them.
/// `panel::SheetMetalPane` decides; this only shows and forwards.
class CWorkspaceLamBar : public QDockWidget, public DocumentView {
public:
    CWorkspaceLamBar(CZELDoc& document, CProduzioneDwgView& view, ProductionDrawing& drawing, QWidget* parent);
    ~CWorkspaceLamBar() override;

    void OnUpdate(const HintMessage& message) override;

    /// Fills the trees again from the unit, as the production views do when they are shown or redrawn.
    void OnRefreshTrees(int which = 0, int force = 0);
    /// Draws the part of the selected item of the tree that commands work on.
    void OnTreeSelChanged();
    void OnSheetMetalOptions();
    /// Draws every part of the tree that commands work on, each into a DXF file of the offer's folder.
    void OnExportParts();

    panel::SheetMetalPane& Model() { return m_model; }

    /// The production panel carries out what a right click on a developed panel of a module wall asks for.
    std::function<void(panel::PanelCommand, const PanelPlace&)> panelCommand;
    QTreeWidget& Tree(bool panels) const;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    /// The title, the tabs and the toolbar in the language now chosen.
    void Translate();
    void Populate(QTreeWidget& widget, const panel::SheetMetalTree& tree);
    void OnTreeRightClick(QTreeWidget& widget, const QPoint& position);
    /// The menu of a developed panel of a module wall.
    void OnPanelRightClick(const PanelPlace& place, const QPoint& at);
    void SetActiveTab(int tab);
    /// The punching machine's command file of the unit, with the catalogue's macros.
    void WritePunchingFile(COffer& offer, bool overwrite);
    QTreeWidget& CommandTree() const { return Tree(m_model.CommandsOnPanels()); }

    CZELDoc& m_document;
    CProduzioneDwgView& m_view;
    ProductionDrawing& m_drawing;
    panel::SheetMetalPane m_model;
    QAction* m_options = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_partsTree = nullptr;
    QTreeWidget* m_panelsTree = nullptr;
    bool m_filling = false;
    int m_galleryWidth = 0; ///< of the left panes before the production views widened them
};
