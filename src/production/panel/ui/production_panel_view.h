#pragma once

#include "model/offer/document.h"
#include "production/panel/panel_commands.h"
#include "production/panel/panel_model.h"
#include "production/panel/panel_texts.h"
#include "production/panel/production_changes.h"

#include <QDockWidget>

#include <functional>
#include <set>
#include <vector>

class ProductionDrawing;
class QCheckBox;
class QLineEdit;
class QComboBox;
class QPushButton;
class QTableWidget;

/// The production panel beside the production drawing: the sections' production sizes and every omega profile of
/// the shown wall in two grids, the switches of how an edited profile moves, and the commands that go back to the
/// standard profiles, delete or centre a profile, save and load the production changes and write the unit's XML.
/// `panel::PanelModel` and `panel::OmegaMover` hold what it decides; this lays out, shows and forwards.
class CProduzioneInfoView : public QDockWidget, public DocumentView {
public:
    // Columns of the two grids.
    enum SectionColumn { SectionName, SectionLength, SectionHeight, SectionDeltaX, SectionDeltaY, SectionColumns };
    enum OmegaColumn {
        OmegaModule,
        OmegaFace,
        OmegaX,
        OmegaY,
        OmegaLength,
        OmegaHorizontal,
        OmegaDivision,
        OmegaOrientation, ///< read-only words for `OmegaHorizontal`, which stays hidden
        OmegaColumns
    };

    CProduzioneInfoView(CZELDoc& document, ProductionDrawing& drawing, QWidget* parent);
    ~CProduzioneInfoView() override;

    void OnUpdate(const HintMessage& message) override;

    /// On showing the production views: offers the stored changes, and fills the grids from the unit.
    void OnEnter();
    /// Whether the unit that the production views showed is still the open one when they are left.
    enum class Leaving { WithTheUnit, UnitGone };
    /// On leaving them: offers to save unsaved changes, or forgets them with a unit that has gone (a new offer, one
    /// shared or given back).
    void OnLeave(Leaving leaving = Leaving::WithTheUnit);

    panel::PanelModel& Model() { return m_model; }

    /// What the sheet-metal pane asks of a developed panel of a module wall: a profile across it, leaving it out or
    /// putting it back, or its machining dialog.
    void OnPanelCommand(panel::PanelCommand command, const PanelPlace& place);

    /// The frame passes a layer switch on to the drawing view: a `ProductionDrawing::LayerCode` and a
    /// `ProductionDrawing::ToggleMode`.
    std::function<void(int code, int mode)> layerRequest;
    /// The drawing view shows again what the production drawing now holds.
    std::function<void()> drawingChanged;

private:
    /// Shows a text now and again after each change of the window's language.
    void Translated(std::function<void()> show);
    template <class Widget>
    Widget* Captioned(Widget* widget, TextId caption, const char* fallback)
    {
        Translated([widget, caption, fallback] { widget->setText(panel::UiTextOr(caption, fallback)); });
        return widget;
    }
    /// Every caption, heading and entry in the language now chosen.
    void Translate();
    std::vector<std::function<void()>> m_captions;

    void FillSectionGrid();
    void FillOmegaGrid();
    /// The model's row of a row of the omega grid, or -1.
    int OmegaRowAt(int gridRow) const;
    void OnSectionEdited(int row, int column);
    void OnOmegaEdited(int row, int column);
    void OnApplyLengths();
    void OnStandardOmegas();
    void OnDeleteOmega();
    void OnCentreOmega();
    /// The panel of a reduced drawing (setting CADRIDOTTO) without the columns and commands that it does not draw.
    void ShowReducedLayout();
    /// The centring is not offered on the wall that the unit is inspected from.
    void UpdateCentreButton();
    /// Asks for new outside sizes of the unit and gives them to it.
    void OnUnitSizes();
    void OnRecalculate();
    void OnStandardLengths();
    /// Joins the module of the section with the next module of its line.
    void OnJoinNext(int sectionRow);
    /// The module that holds the section of a row of the section grid, or -1.
    int ModuleOfSectionRow(int sectionRow) const;
    /// Takes the dimension text size and draws again.
    void OnApplyView();
    void OnSave();
    void OnLoad();
    void OnGenerateXml();
    /// The drawing and the sheet-metal pane follow the unit's casing.
    void Redraw();
    /// After the casing was worked out again: the omega grid shows the profiles it now has, and the drawing follows.
    void OnModulesBuilt();
    bool m_redrawPending = false;
    /// The drawing again, with or without its plan and title block as the two switches say.
    void OnViewSwitch();
    /// How the drawing view draws again after a layer switch.
    int ToggleMode() const;
    /// Selects the profile of the grid row in the drawing.
    void OnOmegaRowSelected(int gridRow);

    // The title block's scale and sheet format and the solid modeller (view_choices.h).
    void AddChoiceSelectors();
    /// The selectors show the offer's choices.
    void ShowChoices();
    QComboBox* m_titleScale = nullptr;
    QComboBox* m_sheetFormat = nullptr;
    QComboBox* m_solidEngine = nullptr;
    QWidget* m_choices = nullptr; ///< the row of the three

    // The switches of the offer's production options (production_switches.h).
    QWidget* AddSwitches();
    /// The switches show the offer's options; the technical compartment alone only for a unit that has one.
    void ShowSwitches();
    void OnEstimateDimensions(bool on);
    QCheckBox* m_compartmentOnly = nullptr;
    QCheckBox* m_estimateDimensions = nullptr;
    QCheckBox* m_hideDivisions = nullptr;
    QCheckBox* m_panelSizeCheck = nullptr;
    QCheckBox* m_drawSheetMetal = nullptr;
    QCheckBox* m_dimensionLayer = nullptr;      ///< which the estimate's dimensions switch on and hold
    QCheckBox* m_panelDimensionLayer = nullptr; ///< the same

    CZELDoc& m_document;
    ProductionDrawing& m_drawing;
    panel::PanelModel m_model;
    panel::EntryAnswer m_entryAnswer;
    QComboBox* m_face = nullptr;
    QCheckBox* m_moveAdjacent = nullptr;
    QCheckBox* m_autoRecalculation = nullptr;
    QCheckBox* m_showPlan = nullptr;
    QCheckBox* m_showTitle = nullptr;
    QLineEdit* m_textSize = nullptr;
    QPushButton* m_applyLengths = nullptr;
    std::set<int> m_editedSections; ///< whose modules the length button rebuilds
    QPushButton* m_centre = nullptr;
    QTableWidget* m_sections = nullptr;
    QTableWidget* m_omegas = nullptr;
    std::vector<int> m_omegaRows; ///< the model's row of each grid row
    bool m_filling = false;
    bool m_entered = false;
    int m_viewHeight = 0; ///< of the bottom panes before the production views lowered them
};
