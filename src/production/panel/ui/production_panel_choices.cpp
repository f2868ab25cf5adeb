// The production panel's choices for the drawing's title block and the 3-D model, and its switches of the drawing.
#include "production/panel/ui/production_panel_view.h"

#include "core/texts.h"
#include "model/offer/offer.h"
#include "output/printing/ui/print_commands.h"
#include "production/drawing/production_drawing.h"
#include "production/model3d/ui/export_dialog.h"
#include "production/panel/production_switches.h"
#include "production/panel/structure_cost_report.h"
#include "production/panel/view_choices.h"
#include "ui/controls/layouts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {

namespace txt {
constexpr TextId Model3d{939000};
constexpr TextId StructureCosts{963009};
constexpr TextId CompartmentOnly{43148};
constexpr TextId EstimateDimensions{43145};
constexpr TextId HideDivisions{969002};
constexpr TextId PanelSizeCheck{969003};
constexpr TextId DrawSheetMetal{969004};
} // namespace txt

} // namespace

// Each selector keeps the function that lists its entries, not the list, so the texts can be asked
// for again when the language changes. The offer is looked up at the moment of a choice rather
// than captured, so a choice goes to the offer the document holds then.
void CProduzioneInfoView::AddChoiceSelectors()
{
    const auto selector = [this](const char* name, std::vector<panel::ChoiceItem> (*items)(), auto chosen) {
        auto* combo = new QComboBox;
        combo->setObjectName(name);
        for (const panel::ChoiceItem& item : items())
            combo->addItem(item.text, item.value);
        // The entries' words follow the language; their values stay.
        Translated([combo, items] {
            // Entries are found by value, so a new text reaches the right entry even if the list
            // comes in another order, and the selection does not move.
            for (const panel::ChoiceItem& item : items())
                if (const int index = combo->findData(item.value); index >= 0)
                    combo->setItemText(index, item.text);
        });
        // QComboBox sends activated only for a choice by the user; ShowChoices can set the index
        // without storing anything or sending a hint.
        connect(combo, &QComboBox::activated, this,
                [this, combo, chosen] { chosen(panel::ChoicesOf(m_document.Offer()), combo->currentData().toInt()); });
        return combo;
    };
    // Each choice is told to the document's views; the title block prints the scale and the format.
    m_titleScale = selector("titleScale", panel::TitleScales, [this](panel::ViewChoices& choices, int scale) {
        // A scale of 0 or less leaves the stored scale alone, but the hint still carries it and
        // the drawing is still redrawn.
        if (scale > 0)
            choices.titleScale = scale;
        m_document.Offer().SendHint({Hint::TitleScaleChosen, ValueHint{scale}});
        Redraw();
    });
    m_sheetFormat = selector("sheetFormat", panel::SheetFormats, [this](panel::ViewChoices& choices, int format) {
        choices.sheetFormat = format;
        m_document.Offer().SendHint({Hint::SheetFormatChosen, ValueHint{format}});
        Redraw();
    });
    // Unlike the two choices above, this one does not redraw the drawing.
    m_solidEngine = selector("solidEngine", panel::SolidEngines, [this](panel::ViewChoices& choices, int engine) {
        choices.solidEngine = engine;
        m_document.Offer().SendHint({Hint::SolidEngineChosen, ValueHint{engine}});
    });
    auto* costs = Captioned(new QPushButton, txt::StructureCosts, "Dettaglio costi struttura");
    costs->setObjectName("structureCosts");
    // The report is built anew at each click, from the offer as it is then.
    connect(costs, &QPushButton::clicked, this,
            [this] { ShowPrintPreview(panel::StructureCostReport(m_document.Offer()), this); });
    auto* model3d = Captioned(new QPushButton, txt::Model3d, "Crea Modello 3D");
    model3d->setObjectName("create3dModel");
    connect(model3d, &QPushButton::clicked, this, [this] { OnModello3D(m_document.Offer(), this); });
    m_choices = new QWidget;
    auto* row = new QGridLayout(m_choices);
    row->setContentsMargins(0, 0, 0, 0);
    // Two rows only: the drawing above keeps the height.
    row->addLayout(HBox({{m_titleScale, 1}, {m_sheetFormat, 1}, {m_solidEngine, 1}}), 0, 0, 1, 2);
    row->addWidget(model3d, 1, 0);
    row->addWidget(costs, 1, 1);
}

// Brings the selectors into line with the offer, the opposite way to the handlers set in
// AddChoiceSelectors.
void CProduzioneInfoView::ShowChoices()
{
    COffer& offer = m_document.Offer();
    const auto show = [](QComboBox* combo, int value) {
        const QSignalBlocker quiet(combo);
        // A value missing from the list gives -1 and so shows the first entry; the stored choice
        // is not changed by that. A list without entries is hidden by the next line.
        combo->setCurrentIndex(std::max(0, combo->findData(value)));
        combo->setVisible(combo->count() > 0);
    };
    show(m_titleScale, panel::ChosenScale(offer));
    show(m_sheetFormat, panel::ChosenSheetFormat(offer));
    show(m_solidEngine, panel::ChoicesOf(offer).solidEngine);
}

QWidget* CProduzioneInfoView::AddSwitches()
{
    const auto check = [this](const char* name, TextId caption, const char* fallback, auto toggled) {
        auto* made = Captioned(new QCheckBox, caption, fallback);
        made->setObjectName(name);
        // A check box sends toggled for changes made by code as well. The test of m_filling keeps
        // ShowSwitches from writing back what it has just read, and it covers all the switches
        // made here.
        connect(made, &QCheckBox::toggled, this, [this, toggled](bool on) {
            if (!m_filling)
                toggled(panel::SwitchesOf(m_document.Offer()), on);
        });
        return made;
    };
    // ShowCompartmentOnly takes the offer and stores the switch itself, so the reference passed in
    // is not needed; its result decides whether to redraw.
    m_compartmentOnly = check("compartmentOnly", txt::CompartmentOnly, "Mostra solo vano tecnico",
                              [this](panel::ProductionSwitches&, bool on) {
                                  if (panel::ShowCompartmentOnly(m_document.Offer(), on))
                                      Redraw();
                              });
    m_estimateDimensions = check("estimateDimensions", txt::EstimateDimensions, "Mostra quote preventivo",
                                 [this](panel::ProductionSwitches&, bool on) { OnEstimateDimensions(on); });
    // This switch and the two after it only store their flag; their handlers start no redraw.
    m_hideDivisions = check("hideRoofFloorDivisions", txt::HideDivisions, "Nascondi divisioni tetto/fondo",
                            [](panel::ProductionSwitches& switches, bool on) { switches.hideRoofFloorDivisions = on; });
    m_panelSizeCheck = check("panelSizeCheck", txt::PanelSizeCheck, "Controllo dimensioni pannelli",
                             [](panel::ProductionSwitches& switches, bool on) { switches.panelSizeCheck = on; });
    m_drawSheetMetal = check("drawSheetMetal", txt::DrawSheetMetal, "Disegna lamiera",
                             [](panel::ProductionSwitches& switches, bool on) { switches.drawSheetMetal = on; });
    auto* switches = new QWidget;
    auto* grid = new QGridLayout(switches);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_compartmentOnly, 0, 0);
    grid->addWidget(m_estimateDimensions, 0, 1);
    grid->addWidget(m_hideDivisions, 1, 0);
    grid->addWidget(m_panelSizeCheck, 1, 1);
    grid->addWidget(m_drawSheetMetal, 2, 0);
    return switches;
}

void CProduzioneInfoView::ShowSwitches()
{
    COffer& offer = m_document.Offer();
    const panel::ProductionSwitches& switches = panel::SwitchesOf(offer);
    // This must come before the first setChecked below, or the handlers would treat the offer's
    // own state as a change by the user.
    const QScopedValueRollback filling(m_filling, true);
    const bool hasCompartment = offer.GetNumModuliVano() > 0;
    m_compartmentOnly->setEnabled(hasCompartment);
    // Without compartment modules the box shows off and is locked, while the stored flag stays.
    // With the flag on and 0 modules it is unchecked; once there is 1 module, the next call shows
    // it checked again.
    m_compartmentOnly->setChecked(hasCompartment && switches.compartmentOnly);
    m_estimateDimensions->setChecked(switches.estimateDimensions);
    m_hideDivisions->setChecked(switches.hideRoofFloorDivisions);
    m_panelSizeCheck->setChecked(switches.panelSizeCheck);
    m_drawSheetMetal->setChecked(switches.drawSheetMetal);
    // OnEstimateDimensions does not run while m_filling is set, so the two layer boxes are
    // unlocked here for an offer whose switch is off. Their check marks are not touched.
    for (QCheckBox* layer : {m_dimensionLayer, m_panelDimensionLayer}) {
        const QSignalBlocker quiet(layer);
        if (!switches.estimateDimensions)
            layer->setEnabled(true);
    }
}

void CProduzioneInfoView::OnEstimateDimensions(bool on)
{
    COffer& offer = m_document.Offer();
    panel::ShowEstimateDimensions(offer, m_drawing, on);
    // The panels' dimensions give way to the estimate's, and their two layers stay as they are meanwhile.
    for (QCheckBox* layer : {m_panelDimensionLayer, m_dimensionLayer}) {
        // Without the blocker, setChecked would set off whatever is connected to the layer's
        // toggled signal. Switching on leaves both boxes checked and locked; switching off leaves
        // both unchecked and free.
        const QSignalBlocker quiet(layer);
        layer->setChecked(on);
        layer->setEnabled(!on);
    }
    // The hint is put together after ShowEstimateDimensions has run, so it tells the state after
    // the switch. The face, the plan, the title block and the compartment switch travel in it as
    // one value.
    offer.SendHint({Hint::EstimateDimensionsSwitched,
                    ValueHint{panel::ViewFlagsValue(m_model.shownFace, m_drawing.shown.plan, m_drawing.shown.titleBlock,
                                                    panel::SwitchesOf(offer).compartmentOnly)}});
    // The callback may be unset, in which case nobody is told.
    if (drawingChanged)
        drawingChanged();
}
