/*
 * Runs the docked panel in which a unit's production structure is edited: one grid of section
 * sizes, one grid of omega profiles, and the commands around them. The grids are views of m_model:
 * an edit goes through the model or an OmegaMover, then the grids are filled again from the model
 * and Redraw asks for a new drawing by a hint. Messages of the document come in through OnUpdate,
 * which enters the production mode, picks up rebuilt sections and modules, and follows a language
 * change. OnEnter and OnLeave bracket the work: m_entered is true between them, and the rebuild
 * messages and panel commands are ignored outside that span. While m_filling is set, the handlers
 * of the grids, the face selector and the view switches take a change as the panel's own and do
 * not treat it as an edit.
 */
#include "production/panel/ui/production_panel_view.h"

#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "formats/cad/drawing.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "output/printing/ui/print_commands.h"
#include "production/drawing/production_drawing.h"
#include "production/exports/unit_xml.h"
#include "production/model3d/ui/export_dialog.h"
#include "production/panel/base_frame_reinforcement.h"
#include "production/panel/module_rebuild.h"
#include "production/panel/omega_moves.h"
#include "production/panel/panel_texts.h"
#include "production/panel/production_switches.h"
#include "production/panel/profile_selection.h"
#include "production/panel/structure_cost_report.h"
#include "production/panel/structure_edit.h"
#include "production/panel/ui/machining_dialog.h"
#include "production/panel/ui/openings_dialog.h"
#include "production/panel/unit_sizes.h"
#include "production/panel/view_choices.h"
#include "ui/controls/layouts.h"
#include "ui/controls/wheel_focus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>

namespace {

namespace txt {
constexpr TextId Section{43000};
constexpr TextId Length{43010};
constexpr TextId Height{43020};
constexpr TextId DeltaX{43025};
constexpr TextId DeltaY{43027};
constexpr TextId Module{43040};
constexpr TextId Face{43050};
// The base of a run of ids: the face's index is added to it, so face 0 reads 43051 and face 1
// reads 43052. The ids that follow must stay the faces' names, in the order of the wall indices.
constexpr TextId FirstFace{43051};
constexpr TextId Horizontal{43060};
constexpr TextId HorizontalProfile{43062};
constexpr TextId VerticalProfile{43065};
constexpr TextId EditModuleSizes{977000};
constexpr TextId EditModuleWalls{977001};
constexpr TextId DivisionOnly{43070};
constexpr TextId ProfileLength{43080};
constexpr TextId StandardOmegas{43090};
constexpr TextId DeleteOmega{43120};
constexpr TextId ApplyLengths{948010};
constexpr TextId Save{43200};
constexpr TextId Load{43210};
constexpr TextId MoveAdjacent{43240};
constexpr TextId AutoRecalculation{43152};
constexpr TextId SaveOnLeave{13460};
constexpr TextId UnitSizes{43230};
constexpr TextId TextSize{43180};
constexpr TextId Apply{43190};
constexpr TextId Recalculate{43030};
constexpr TextId StandardLengths{43100};
constexpr TextId JoinNext{948012};
constexpr TextId OmegaChangesLost{710130};
constexpr TextId DeleteOmegaQuestion{963017};
constexpr TextId Title{948011};
constexpr TextId ShowPlan{43135};
constexpr TextId ShowTitle{43140};
constexpr TextId DimensionLayer{43150};
constexpr TextId PanelDimensionLayer{43170};
constexpr TextId OmegaProfileLayer{43165};
constexpr TextId OmegaLayer{43160};
constexpr TextId GenerateXml{963000};
constexpr TextId Saved{963012};
constexpr TextId XmlWritten{963013};
} // namespace txt

// The panel's share of the main window's height while production is open. The division is a
// whole-number one: a window 999 high gives 999 * 35 / 100 = 349.
constexpr int kHeightPercent = 35;

using panel::UiTextOr;

// The grid starts without rows and without a parent; the layout that takes it in gives it its
// owner. Whole rows are selected, one at a time, so the commands can work on the current row
// alone. The row height follows the font: a font 14 high gives rows of 20.
QTableWidget* MakeGrid(const QString& name, int columns)
{
    auto* grid = new QTableWidget(0, columns);
    grid->setObjectName(name);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

// Items are editable by default in Qt, so just the read-only case has to change the flags. The
// grid that receives the item by setItem owns it.
QTableWidgetItem* Cell(const QString& text, bool editable)
{
    auto* item = new QTableWidgetItem(text);
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QTableWidgetItem* Number(double value)
{
    return Cell(FormatNumber(value, 1), true);
}

// The tick can be changed but no text editor opens on the cell. A change of the tick raises
// cellChanged just as typed text does, so it reaches the same handler as the numbers.
QTableWidgetItem* Check(bool on)
{
    auto* item = new QTableWidgetItem;
    item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    return item;
}

// A missing item and a text that is no number both leave ok false and give the fallback, which the
// callers set to the model's present value. So typing "12a" over 300 yields 300, and the edit
// changes nothing in that field.
double NumberIn(const QTableWidget& grid, int row, int column, double fallback)
{
    bool ok = false;
    const double value = grid.item(row, column) ? grid.item(row, column)->text().toDouble(&ok) : 0;
    return ok ? value : fallback;
}

} // namespace

// Builds the controls once, for the panel's whole life; their values come later, in OnEnter.
// Captions go through Translated or Captioned, and object names are set because ShowReducedLayout
// finds controls by them.
CProduzioneInfoView::CProduzioneInfoView(CZELDoc& document, ProductionDrawing& drawing, QWidget* parent)
    : QDockWidget(parent), m_document(document), m_drawing(drawing), m_face(new QComboBox),
      m_moveAdjacent(new QCheckBox), m_autoRecalculation(new QCheckBox), m_textSize(new QLineEdit)
{
    setObjectName("productionPanel");
    // A new panel moves only the edited profile, and develops the panels again after every edit.
    m_model.moveAdjacent = false;
    m_model.autoRecalculation = true;
    Translated([this] { setWindowTitle(UiTextOr(txt::Title, "Production panel")); });
    setFeatures(QDockWidget::NoDockWidgetFeatures);

    m_sections = MakeGrid("sectionGrid", SectionColumns);
    Translated([this] {
        m_sections->setHorizontalHeaderLabels({UiTextOr(txt::Section, "Section"), UiTextOr(txt::Length, "Length"),
                                               UiTextOr(txt::Height, "Height"), UiTextOr(txt::DeltaX, "Delta X"),
                                               UiTextOr(txt::DeltaY, "Delta Y")});
    });
    m_omegas = MakeGrid("omegaGrid", OmegaColumns);
    Translated([this] {
        m_omegas->setHorizontalHeaderLabels(
            {UiTextOr(txt::Module, "Module"), UiTextOr(txt::Face, "Face"), "Pos X", "Pos Y",
             UiTextOr(txt::ProfileLength, "Length"), UiTextOr(txt::Horizontal, "Horizontal"),
             UiTextOr(txt::DivisionOnly, "Division only"), UiTextOr(txt::Horizontal, "Horizontal")});
    });
    // A profile keeps its direction: the grid says it in words, and the flag stays for those who read the rows.
    m_omegas->setColumnHidden(OmegaHorizontal, true);
    // cellChanged is raised by setItem as well as by the user, so each filling of the grid passes
    // through this handler too; m_filling is what tells the two apart.
    connect(m_sections, &QTableWidget::cellChanged, this, &CProduzioneInfoView::OnSectionEdited);
    m_sections->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_sections, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        // rowAt gives -1 below the last row, where there is no section to act on and no menu
        // opens.
        const int row = m_sections->rowAt(position.y());
        if (row < 0)
            return;
        QMenu menu(this);
        // A module's sizes and walls are edited in the grids: these two entries stand in the menu as they always
        // have, greyed, as choosing them would do nothing.
        for (const auto& [name, caption, fallback] :
             {std::tuple{"editModuleSizes", txt::EditModuleSizes, "Modifica dimensioni modulo"},
              std::tuple{"editModuleWalls", txt::EditModuleWalls, "Modifica pareti modulo"}}) {
            QAction* entry = menu.addAction(UiTextOr(caption, fallback));
            entry->setObjectName(name);
            entry->setEnabled(false);
        }
        QAction* join = menu.addAction(UiTextOr(txt::JoinNext, "Unisci a successivo"));
        join->setObjectName("joinNextModule");
        // exec waits for the choice and gives null when the menu is dismissed. As join is never
        // null, closing the menu joins nothing.
        if (menu.exec(m_sections->viewport()->mapToGlobal(position)) == join)
            OnJoinNext(row);
    });
    connect(m_omegas, &QTableWidget::cellChanged, this, &CProduzioneInfoView::OnOmegaEdited);
    // A click selects the row's profile again after the drawing was built again; the keys move to another row.
    connect(m_omegas, &QTableWidget::cellClicked, this, [this](int row, int) { OnOmegaRowSelected(row); });
    connect(m_omegas, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            OnOmegaRowSelected(row);
    });

    m_face->setObjectName("faceSelector");
    // The items are created empty and before the signal is connected. Their texts are set in place
    // afterwards, so a change of language keeps the selected face, which clearing and adding again
    // would lose.
    for (int face = 0; face < wall::Count; ++face)
        m_face->addItem(QString());
    Translated([this] {
        for (int face = 0; face < wall::Count; ++face)
            m_face->setItemText(face,
                                UiTextOr(TextId{static_cast<int>(txt::FirstFace) + face}, QString(QChar(u'A' + face))));
    });
    // The index in the selector is the wall's index, so it goes into the model as it is. When the
    // panel moves the selector itself, the early return applies, and the code that moved it must
    // set shownFace, fill the omega grid and update the centre button on its own.
    connect(m_face, &QComboBox::currentIndexChanged, this, [this](int face) {
        if (m_filling)
            return;
        m_model.shownFace = face;
        FillOmegaGrid();
        UpdateCentreButton();
    });
    m_moveAdjacent->setObjectName("moveAdjacent");
    Captioned(m_moveAdjacent, txt::MoveAdjacent, "Sposta omega adiacenti");
    connect(m_moveAdjacent, &QCheckBox::toggled, this, [this](bool on) { m_model.moveAdjacent = on; });
    m_autoRecalculation->setObjectName("autoRecalculation");
    Captioned(m_autoRecalculation, txt::AutoRecalculation, "Ricalcolo automatico struttura");
    // The handler does not look at m_filling. That does no harm when OnEnter and OnLeave set the
    // box, since they set it from this same field; and it lets OnStandardLengths switch the field
    // on by ticking the box.
    connect(m_autoRecalculation, &QCheckBox::toggled, this, [this](bool on) { m_model.autoRecalculation = on; });

    // Makes a push button whose click runs a member function without arguments. The caption is
    // translated again with the others, while the object name stays the same in each language.
    const auto button = [this](const QString& name, TextId caption, const char* fallback,
                               void (CProduzioneInfoView::*command)()) {
        auto* made = Captioned(new QPushButton, caption, fallback);
        made->setObjectName(name);
        connect(made, &QPushButton::clicked, this, command);
        return made;
    };
    m_applyLengths =
        button("applyLengths", txt::ApplyLengths, "Applica modifiche lunghezza", &CProduzioneInfoView::OnApplyLengths);
    // There is nothing to apply until a section's cell is edited: OnSectionEdited enables the
    // button, and the commands that bring sections and grid back into step disable it.
    m_applyLengths->setEnabled(false);
    m_centre = new QPushButton("=|=");
    m_centre->setObjectName("centreOmega");
    connect(m_centre, &QPushButton::clicked, this, &CProduzioneInfoView::OnCentreOmega);
    m_textSize->setObjectName("dimensionTextSize");
    m_textSize->setMaximumWidth(6 * fontMetrics().horizontalAdvance('0'));
    auto* textSize = Captioned(new QLabel, txt::TextSize, "Dimensione testo quote");
    textSize->setObjectName("dimensionTextSizeLabel");
    auto* apply = button("applyView", txt::Apply, "&Applica", &CProduzioneInfoView::OnApplyView);
    // The handler's type is left open because the switches differ: the view switches take the new
    // state, while the layer switches take no argument and ignore it.
    const auto check = [this](const QString& name, TextId caption, const char* fallback, auto toggled) {
        auto* made = Captioned(new QCheckBox, caption, fallback);
        made->setObjectName(name);
        connect(made, &QCheckBox::toggled, this, toggled);
        return made;
    };
    m_showPlan = check("showPlan", txt::ShowPlan, "Mostra Pianta", [this](bool on) {
        m_drawing.shown.plan = on;
        OnViewSwitch();
    });
    m_showTitle = check("showTitle", txt::ShowTitle, "Mostra cartiglio", [this](bool on) {
        m_drawing.shown.titleBlock = on;
        OnViewSwitch();
    });
    // One row of the table below: the object name, the caption with its fallback, and the layer
    // code that is handed to layerRequest.
    struct LayerSwitch {
        const char* name;
        TextId caption;
        const char* fallback;
        int code;
    };
    // The order matters twice: the layers are placed in the button grid by index, and the first
    // two entries become m_dimensionLayer and m_panelDimensionLayer. A row put in front of them
    // would move both.
    static constexpr LayerSwitch kLayerSwitches[] = {
        {"dimensionLayer", txt::DimensionLayer, "Layer quote", ProductionDrawing::kProductionDimensions},
        {"panelDimensionLayer", txt::PanelDimensionLayer, "Layer quote pannelli", ProductionDrawing::kPanelDimensions},
        {"omegaProfileLayer", txt::OmegaProfileLayer, "Layer prof. omega", ProductionDrawing::kOmegaProfiles},
        {"omegaLayer", txt::OmegaLayer, "Layer omega", ProductionDrawing::kOmegaLayer},
    };
    QWidget* layers[std::size(kLayerSwitches)];
    for (int index = 0; index < std::ssize(kLayerSwitches); ++index) {
        const LayerSwitch& layer = kLayerSwitches[index];
        // The code is copied into the handler, which outlives the loop. The request carries the
        // layer and the current view mode but not the box's state, and nothing happens while no
        // layerRequest is set.
        layers[index] = check(layer.name, layer.caption, layer.fallback, [this, code = layer.code] {
            if (layerRequest)
                layerRequest(code, ToggleMode());
        });
    }
    // The commands in pairs, so that the panel leaves the drawing above most of the height.
    QWidget* const commands[][2] = {
        {m_applyLengths,
         button("standardOmegas", txt::StandardOmegas, "Omega standard", &CProduzioneInfoView::OnStandardOmegas)},
        {button("deleteOmega", txt::DeleteOmega, "Elimina omega", &CProduzioneInfoView::OnDeleteOmega), m_centre},
        {button("recalculateStructure", txt::Recalculate, "Ricalcolo struttura", &CProduzioneInfoView::OnRecalculate),
         button("standardLengths", txt::StandardLengths, "Lunghezze standard",
                &CProduzioneInfoView::OnStandardLengths)},
        {button("editUnitSizes", txt::UnitSizes, "Modifica dimensioni ZEL", &CProduzioneInfoView::OnUnitSizes),
         button("generateXml", txt::GenerateXml, "Generate XML", &CProduzioneInfoView::OnGenerateXml)},
        {button("saveProduction", txt::Save, "Salva info esecutivo", &CProduzioneInfoView::OnSave),
         button("loadProduction", txt::Load, "Carica info esecutivo", &CProduzioneInfoView::OnLoad)},
        {m_showPlan, m_showTitle},
        {layers[0], layers[1]},
        {layers[2], layers[3]},
    };
    // The array holds plain widgets so that they fit the command table; the cast back is valid
    // because check makes each of them as a QCheckBox.
    m_dimensionLayer = static_cast<QCheckBox*>(layers[0]);
    m_panelDimensionLayer = static_cast<QCheckBox*>(layers[1]);
    auto* grid = new QGridLayout;
    for (int row = 0; row < std::ssize(commands); ++row)
        for (int column = 0; column < 2; ++column)
            grid->addWidget(commands[row][column], row, column);
    AddChoiceSelectors();
    auto* controls = VBox({HBox({{m_face, 1}, textSize, m_textSize, apply}),
                           HBox({m_moveAdjacent, m_autoRecalculation}), grid, AddSwitches(), m_choices, kStretch});
    // The controls scroll, so that the panel can stay low and the drawing above keeps its height on a small screen.
    auto* commandsPane = new QWidget;
    commandsPane->setLayout(controls);
    auto* scroll = new QScrollArea;
    scroll->setObjectName("panelControls");
    scroll->setWidget(commandsPane);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the horizontal bar switched off, a narrower pane would cut the controls with no way to
    // reach them. The vertical bar's width is added because it takes its room from the same pane:
    // controls 400 wide and a bar of 15 need 415.
    scroll->setMinimumWidth(commandsPane->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    auto* content = new QWidget;
    content->setLayout(HBox({scroll, {m_sections, 2}, {m_omegas, 3}}));
    setWidget(content);
    WheelOnlyWithFocusIn(*this);
    // Registered last, because OnUpdate works on the grids and selectors and may be called as soon
    // as the document knows the view.
    m_document.AddView(*this);
}

CProduzioneInfoView::~CProduzioneInfoView()
{
    // The document was given a reference to this panel, so it must drop it before the panel is
    // gone.
    m_document.RemoveView(*this);
}

// The tests stand side by side and each looks at its own hint. Those for built sections and
// modules need m_entered, since before that the model holds no rows of this visit; OnEnter reads
// them itself.
void CProduzioneInfoView::OnUpdate(const HintMessage& message)
{
    if (message.hint == Hint::OptionsChanged)
        Translate();
    // The profiles are read again for the position of the section just built. The grid is not
    // touched here; it is filled when the modules are reported as built.
    if (message.hint == Hint::SectionBuilt && m_entered)
        if (const SectionHint* built = message.As<SectionHint>(); built && built->section)
            m_model.FillOmegas(m_document.Offer(), built->section->GetPosition());
    if (message.hint == Hint::ModulesBuilt && m_entered)
        OnModulesBuilt();
    // The hint can come many times during one visit. The test of m_entered lets the first one
    // enter and keeps the later ones from asking the entry question and reading the sizes again.
    if (message.hint == Hint::DrawProduction && m_document.Offer().modes.production && !m_entered)
        OnEnter();
    if (message.hint == Hint::ChooseTitleScale)
        if (const ValueHint* scale = message.As<ValueHint>()) {
            // A scale that the selector does not offer is not stored. ShowChoices runs in both
            // cases, so the controls go back to what the offer holds.
            if (m_titleScale->findData(scale->value) >= 0)
                panel::ChoicesOf(m_document.Offer()).titleScale = scale->value;
            ShowChoices();
            ShowSwitches();
        }
}

// Runs the caption setter at once and keeps it for later languages. The setters are members of the
// panel and so may hold `this`; they must not hold anything that lives shorter, such as a local of
// the constructor.
void CProduzioneInfoView::Translated(std::function<void()> show)
{
    show();
    m_captions.push_back(std::move(show));
}

void CProduzioneInfoView::Translate()
{
    for (const std::function<void()>& show : m_captions)
        show();
    // The grids name the modules and the profiles' directions in words.
    if (m_entered) {
        FillSectionGrid();
        FillOmegaGrid();
    }
}

// Prepares the panel for one visit: controls first, then the model's rows, then the grids made
// from those rows. m_entered is set at the start, so messages sent by the steps below are already
// handled as part of the visit.
void CProduzioneInfoView::OnEnter()
{
    COffer& offer = m_document.Offer();
    m_entered = true;
    show();
    raise();
    // Lower than a section's view, so that the drawing above keeps most of the height.
    if (auto* frame = qobject_cast<QMainWindow*>(parentWidget())) {
        // The height is noted before the resize, because OnLeave gives it back from here.
        m_viewHeight = height();
        frame->resizeDocks({this}, {frame->height() * kHeightPercent / 100}, Qt::Vertical);
    }
    // Holds to the end of the method. The grid fillings below set the flag themselves, but the
    // rollback restores the value it found, so it stays true after they return.
    const QScopedValueRollback filling(m_filling, true);
    m_moveAdjacent->setChecked(m_model.moveAdjacent);
    m_autoRecalculation->setChecked(m_model.autoRecalculation);
    for (auto [box, on] : {std::pair{m_showPlan, m_drawing.shown.plan}, {m_showTitle, m_drawing.shown.titleBlock}}) {
        // The handlers of these two boxes would write the state back and ask for a drawing. The
        // signals are blocked, as the boxes are just catching up with the drawing.
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
    ShowChoices();
    ShowSwitches();
    ShowReducedLayout();
    // When this gives false, no stored changes were taken up and the rows are read from the offer
    // as it stands. Such a plain reading is no edit, so unsaved is cleared with it.
    if (!panel::OfferProductionChanges(offer, m_model, m_entryAnswer, false)) {
        m_model.FillSections(offer);
        m_model.FillOmegas(offer);
        m_model.unsaved = false;
    }
    // The selector's handler returns early here because of m_filling, so the model's face is set
    // by hand, before the centre button and the omega grid, which both depend on it.
    m_model.shownFace = wall::SideB;
    m_face->setCurrentIndex(wall::SideB);
    UpdateCentreButton();
    const double textSize = panel::DimensionTextSize(offer.GetSectionCount(), offer.CalcolaLunghezzaMacchina());
    // The comparison must come before the assignment; afterwards the two would be equal and the
    // drawing would keep texts of the old size.
    const bool redraw = textSize != m_drawing.dimensionTextHeight;
    m_drawing.dimensionTextHeight = textSize;
    m_textSize->setText(FormatNumber(m_drawing.dimensionTextHeight, 1));
    FillSectionGrid();
    FillOmegaGrid();
    offer.SendHint({Hint::ProductionPanelFilled});
    // The drawing was built before the texts took the unit's size.
    if (redraw)
        Redraw();
}

// Ends the visit in one of two ways: if the unit still exists, its changes may be saved and its
// state is handed back; if it is gone, the edits are dropped without touching the offer. Both ways
// end with the controls reset and the panel hidden.
void CProduzioneInfoView::OnLeave(Leaving leaving)
{
    // Leaving twice has no effect the second time: the question about saving is not repeated and
    // the edits are not ended again.
    if (!m_entered)
        return;
    m_entered = false;
    COffer& offer = m_document.Offer();
    if (leaving == Leaving::UnitGone) {
        // The open offer is another one already: nothing of the old unit's is left to save or to give back.
        panel::ForgetProductionEdits(m_model);
    } else {
        // The question is put just when there are unsaved edits. Saving comes before
        // EndProductionEdits, while the model still holds the visit's work.
        if (m_model.unsaved && AskYesNo(UiTextOr(txt::SaveOnLeave, "Salvare le modifiche apportate all'esecutivo?")))
            panel::SaveProductionChanges(offer, m_model);
        panel::EndProductionEdits(offer, m_model);
        panel::ResetSwitchesOnLeave(offer);
    }
    offer.SendHint({Hint::ProductionViewsLeft});
    // The next drawing, in the production views or printed, is whole again.
    m_drawing.shown = {};
    const QScopedValueRollback filling(m_filling, true);
    m_moveAdjacent->setChecked(m_model.moveAdjacent);
    m_autoRecalculation->setChecked(m_model.autoRecalculation);
    ShowSwitches();
    hide();
    // m_viewHeight is above zero once OnEnter has noted a height; without one there is nothing to
    // restore.
    if (auto* frame = qobject_cast<QMainWindow*>(parentWidget()); frame && m_viewHeight > 0)
        frame->resizeDocks({this}, {m_viewHeight}, Qt::Vertical);
}

// Carries out a command given on a panel of the drawing. Each branch returns when nothing was
// changed, by refusal or by a cancelled dialog, so the refill and the redraw at the end follow a
// real change.
void CProduzioneInfoView::OnPanelCommand(panel::PanelCommand command, const PanelPlace& place)
{
    COffer& offer = m_document.Offer();
    CasingState& state = offer.Casing();
    svilPann* developed = state.Panel(place);
    if (!developed || !m_entered)
        return;
    // AddsProfile both tells whether the command adds a profile and fills in which one, so
    // `profile` has a meaning in this branch alone. The next branch uses `horizontal` in the same
    // way.
    if (panel::ProfileThroughPanel profile; panel::AddsProfile(command, &profile)) {
        panel::OmegaMover mover(offer, m_model);
        if (!mover.AddThroughPanel(place.module, place.wall, place.index, profile.horizontal, profile.divisionOnly))
            return;
        // The new row shows on its own face.
        m_model.shownFace = place.wall;
        // The model's face is already set and the grid is filled once at the end; without the
        // blocker the selector's handler would fill it a second time.
        const QSignalBlocker quiet(m_face);
        m_face->setCurrentIndex(place.wall);
    } else if (bool horizontal = false; panel::AddsReinforcement(command, &horizontal)) {
        if (!panel::AddBaseFrameReinforcement(offer, place.module, horizontal))
            return;
        m_model.unsaved = true;
    } else if (command == panel::PanelCommand::Machining) {
        // An empty panel gets no machining, so the dialog does not open for it.
        if (developed->bEmpty)
            return;
        CDlgLavorazioni dialog(offer, state.m_moduli[place.module], *developed, place.wall, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        panel::ApplyMachiningChanges(offer, place, dialog.Section());
        m_model.unsaved = true;
    } else if (panel::SetPanelLeftOut(offer, place, command == panel::PanelCommand::LeaveOut)) {
        m_model.unsaved = true;
    } else {
        return;
    }
    FillOmegaGrid();
    Redraw();
}

// Row n of the grid is row n of the model and section n of the offer. OnSectionEdited and
// ModuleOfSectionRow rely on that, so the grid must not be sorted or filtered.
void CProduzioneInfoView::FillSectionGrid()
{
    const QScopedValueRollback filling(m_filling, true);
    COffer& offer = m_document.Offer();
    m_sections->setRowCount(static_cast<int>(m_model.sections.size()));
    for (int row = 0; row < std::ssize(m_model.sections); ++row) {
        const panel::SectionRow& values = m_model.sections[row];
        CBaseSect* section = offer.GetSection(row);
        // The model may have a row for which the offer gives no section; its sizes are still
        // shown, under an empty name.
        QTableWidgetItem* name = Cell(section ? section->GetSectionName() : QString(), false);
        // A narrow grid cuts a long name; the whole shows under the pointer.
        name->setToolTip(name->text());
        m_sections->setItem(row, SectionName, name);
        m_sections->setItem(row, SectionLength, Number(values.length));
        m_sections->setItem(row, SectionHeight, Number(values.height));
        m_sections->setItem(row, SectionDeltaX, Number(values.deltaX));
        m_sections->setItem(row, SectionDeltaY, Number(values.deltaY));
    }
    m_sections->resizeColumnsToContents();
}

// Shows the profiles of one face and records in m_omegaRows where each grid row comes from. If the
// model's profiles lie on faces A, B, B and face B is shown, m_omegaRows is {1, 2}, and grid row 0
// stands for model row 1.
void CProduzioneInfoView::FillOmegaGrid()
{
    const QScopedValueRollback filling(m_filling, true);
    m_omegaRows.clear();
    for (int index = 0; index < std::ssize(m_model.omegas); ++index)
        if (m_model.omegas[index].face == m_model.shownFace)
            m_omegaRows.push_back(index);
    m_omegas->setRowCount(static_cast<int>(m_omegaRows.size()));
    for (int row = 0; row < std::ssize(m_omegaRows); ++row) {
        const panel::OmegaRow& values = m_model.omegas[m_omegaRows[row]];
        // Named by the column's own word in the user's language: the row is a module's, which "Sect." would belie.
        m_omegas->setItem(row, OmegaModule, Cell(Format("%s %d", UiText(txt::Module), values.module + 1), false));
        m_omegas->setItem(row, OmegaFace, Cell(m_face->itemText(values.face), false));
        m_omegas->setItem(row, OmegaX, Number(values.omega.posx));
        m_omegas->setItem(row, OmegaY, Number(values.omega.posy));
        m_omegas->setItem(row, OmegaLength, Number(values.omega.lunghezza));
        QTableWidgetItem* horizontal = Check(values.omega.orizzontale);
        // The direction is shown but cannot be changed by a click, unlike the division tick, which
        // keeps the flag.
        horizontal->setFlags(horizontal->flags() & ~Qt::ItemIsUserCheckable);
        m_omegas->setItem(row, OmegaHorizontal, horizontal);
        m_omegas->setItem(row, OmegaDivision, Check(values.omega.soloDivisione));
        m_omegas->setItem(row, OmegaOrientation,
                          Cell(values.omega.orizzontale ? UiTextOr(txt::HorizontalProfile, "Orizzontale")
                                                        : UiTextOr(txt::VerticalProfile, "Verticale"),
                               false));
    }
    m_omegas->resizeColumnsToContents();
}

// Turns a grid row into an index of m_model.omegas. Qt gives -1 as the current row when there is
// none, and that comes out as -1 too, as does a row beyond the list.
int CProduzioneInfoView::OmegaRowAt(int gridRow) const
{
    return gridRow >= 0 && gridRow < std::ssize(m_omegaRows) ? m_omegaRows[gridRow] : -1;
}

void CProduzioneInfoView::OnSectionEdited(int row, int column)
{
    if (m_filling || row < 0 || row >= std::ssize(m_model.sections))
        return;
    panel::SectionRow& values = m_model.sections[row];
    // Indexed by the grid's column: the null entry stands for the name, which has no number behind
    // it. The fields must follow the order of the section columns.
    double* edited[] = {nullptr, &values.length, &values.height, &values.deltaX, &values.deltaY};
    // Must come before the array is used: it keeps out the null entry and any column past its end.
    if (column <= SectionName || column >= SectionColumns)
        return;
    *edited[column] = NumberIn(*m_sections, row, column, *edited[column]);
    // The edit stays in the model until the lengths are applied. The row is remembered so that
    // just the modules concerned need to be rebuilt; editing the same section twice still leaves
    // one entry.
    m_model.sectionsChanged = m_model.unsaved = true;
    m_editedSections.insert(row);
    m_applyLengths->setEnabled(true);
}

void CProduzioneInfoView::OnOmegaEdited(int row, int column)
{
    const int index = OmegaRowAt(row);
    if (m_filling || index < 0 || column < OmegaX)
        return;
    // A copy, not a reference: the mover works on the model that owns the row, while the old
    // values are still needed as fallbacks for the call.
    const panel::OmegaRow values = m_model.omegas[index];
    if (column > OmegaDivision || column == OmegaHorizontal)
        return;
    // Position, length and division are read together and passed in one call, whichever of them
    // was edited. The grid is then filled from the model, so it shows what the mover made of the
    // edit.
    const bool divisionOnly = m_omegas->item(row, OmegaDivision)->checkState() == Qt::Checked;
    panel::OmegaMover mover(m_document.Offer(), m_model);
    mover.EditProfile(values.module, values.face, values.index, NumberIn(*m_omegas, row, OmegaX, values.omega.posx),
                      NumberIn(*m_omegas, row, OmegaY, values.omega.posy),
                      NumberIn(*m_omegas, row, OmegaLength, values.omega.lunghezza), divisionOnly);
    FillOmegaGrid();
    Redraw();
}

void CProduzioneInfoView::OnApplyLengths()
{
    COffer& offer = m_document.Offer();
    // Set before the rebuild starts, so that whatever is built below already finds the offer
    // marked as having production changes.
    offer.modes.productionChanges = true;
    // Only the modules of the edited sections are built again; the others keep their edits.
    if (!panel::RebuildModulesOf(offer, m_model, m_editedSections)) {
        // The fallback when the modules cannot be rebuilt singly: all the sizes are applied and
        // the panels are worked out again for the whole structure.
        m_model.ApplySections(offer);
        m_model.RecomputePanels(offer, true);
    }
    m_editedSections.clear();
    m_model.sectionsChanged = false;
    // Read back from the offer, so both grids show the sizes and profiles as built and not as
    // typed.
    m_model.FillSections(offer);
    m_model.FillOmegas(offer);
    m_applyLengths->setEnabled(false);
    FillSectionGrid();
    FillOmegaGrid();
    Redraw();
}

void CProduzioneInfoView::OnStandardOmegas()
{
    m_model.StandardOmegas(m_document.Offer());
    FillSectionGrid();
    FillOmegaGrid();
    Redraw();
}

void CProduzioneInfoView::OnDeleteOmega()
{
    const int row = OmegaRowAt(m_omegas->currentRow());
    // The row is tested first, so no question appears when no profile is selected.
    if (row < 0 || !AskBeforeDestroying(UiTextOr(txt::DeleteOmegaQuestion, "Eliminare l'omega selezionato?")))
        return;
    panel::OmegaMover mover(m_document.Offer(), m_model);
    if (!mover.DeleteRow(row))
        return;
    FillOmegaGrid();
    // The cursor goes to the last row that remains, and nowhere when none does.
    if (const int rows = m_omegas->rowCount(); rows > 0)
        m_omegas->setCurrentCell(rows - 1, OmegaModule);
    else
        m_omegas->setCurrentCell(-1, -1);
    Redraw();
}

void CProduzioneInfoView::ShowReducedLayout()
{
    // A reduced drawing shows neither the sections' shifts nor divisions of their own, and the panel keeps only the
    // commands of what it draws; a hidden control takes no room.
    const bool reduced = GetConfigValue("CADRIDOTTO") == 1;
    for (const int column : {SectionDeltaX, SectionDeltaY})
        m_sections->setColumnHidden(column, reduced);
    m_omegas->setColumnHidden(OmegaDivision, reduced);
    static constexpr const char* kFullDrawingOnly[] = {"compartmentOnly",   "dimensionLayer", "panelDimensionLayer",
                                                       "omegaProfileLayer", "omegaLayer",     "dimensionTextSize",
                                                       "applyView",         "centreOmega",    "dimensionTextSizeLabel",
                                                       "editUnitSizes",     "moveAdjacent",   "autoRecalculation"};
    // Controls are looked up by object name and a name that is not found is passed over. Renaming
    // a control without changing this list would leave it visible in the reduced layout.
    for (const char* name : kFullDrawingOnly)
        if (auto* control = findChild<QWidget*>(name))
            control->setVisible(!reduced);
}

// Depends on shownFace and the unit's inspection side: with latoispezione 1 the button is off on
// side B, with any other value on side D. It has to be called after each change of the shown face.
void CProduzioneInfoView::UpdateCentreButton()
{
    // A profile of the wall that the unit is inspected from stays where the doors need it.
    const int inspected = m_document.Offer().unit.latoispezione == 1 ? wall::SideB : wall::SideD;
    m_centre->setEnabled(m_model.shownFace != inspected);
}

void CProduzioneInfoView::OnCentreOmega()
{
    panel::OmegaMover mover(m_document.Offer(), m_model);
    if (mover.CentreRow(OmegaRowAt(m_omegas->currentRow()))) {
        FillOmegaGrid();
        Redraw();
    }
}

void CProduzioneInfoView::OnUnitSizes()
{
    COffer& offer = m_document.Offer();
    // The new sizes replace the grid's profiles, so consent is asked when these were changed by
    // hand. It comes before the dialog, so a refusal costs the user no typing.
    if (m_model.omegasChanged &&
        !AskBeforeDestroying(UiTextOr(txt::OmegaChangesLost,
                                      "Le modifiche apportate alla griglia degli omega verranno perse.\nContinuare?")))
        return;
    CDlgSetDimZEL dialog(offer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    panel::ApplyExternalSizes(offer, m_model, dialog.Sizes());
    FillSectionGrid();
    FillOmegaGrid();
    Redraw();
}

void CProduzioneInfoView::OnRecalculate()
{
    // When the structure was not recalculated, the pending section edits and the apply button must
    // stay as they are.
    if (!panel::RecalculateStructure(m_document.Offer(), m_model))
        return;
    m_applyLengths->setEnabled(false);
    m_editedSections.clear();
    FillSectionGrid();
    FillOmegaGrid();
    Redraw();
}

void CProduzioneInfoView::OnStandardLengths()
{
    panel::StandardLengths(m_document.Offer(), m_model);
    panel::SwitchesOf(m_document.Offer()).panelSizeCheck = true;
    ShowSwitches();
    // If the box was off, ticking it runs its handler, which sets the model's flag as well; if it
    // was on, nothing is signalled and the flag already holds.
    m_autoRecalculation->setChecked(true);
    m_applyLengths->setEnabled(false);
    m_editedSections.clear();
    FillSectionGrid();
    FillOmegaGrid();
    Redraw();
}

// Gives the index of the first module that holds the row's section. A missing section ends the
// loop at once, and it gives -1 just as a section that no module holds does.
int CProduzioneInfoView::ModuleOfSectionRow(int sectionRow) const
{
    COffer& offer = m_document.Offer();
    const CBaseSect* section = offer.GetSection(sectionRow);
    const std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    for (int index = 0; section && index < std::ssize(modules); ++index)
        if (modules[index].Holds(section))
            return index;
    return -1;
}

void CProduzioneInfoView::OnJoinNext(int sectionRow)
{
    if (const int module = ModuleOfSectionRow(sectionRow);
        module >= 0 && panel::JoinNextModule(m_document.Offer(), m_model, module)) {
        FillOmegaGrid();
        Redraw();
    }
}

void CProduzioneInfoView::OnApplyView()
{
    // An empty text, one that is no number, or a size of zero or less leaves the present height.
    // The field is then written from the height in use: with 2.5 set, typing 0 brings 2.5 back.
    if (const std::optional<double> size = ParseNumber(m_textSize->text()); size && *size > 0)
        m_drawing.dimensionTextHeight = *size;
    m_textSize->setText(FormatNumber(m_drawing.dimensionTextHeight, 1));
    Redraw();
}

void CProduzioneInfoView::OnSave()
{
    if (panel::SaveProductionChanges(m_document.Offer(), m_model))
        ShowInformation(UiTextOr(txt::Saved, "Modifiche dell'esecutivo salvate con l'offerta."));
}

void CProduzioneInfoView::OnLoad()
{
    // A load that stops keeps what it set before (the stored outside sizes), which the drawing then shows.
    panel::LoadProductionChanges(m_document.Offer(), m_model);
    FillSectionGrid();
    FillOmegaGrid();
    Redraw();
}

void CProduzioneInfoView::OnGenerateXml()
{
    const COffer& offer = m_document.Offer();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // An empty text means success, otherwise it is the message to show. The wait cursor is taken
    // off before either message, which would otherwise open under it.
    const QString failure = unit_xml::Write(offer);
    QGuiApplication::restoreOverrideCursor();
    if (!failure.isEmpty())
        ShowError(failure);
    else
        ShowInformation(Format(UiTextOr(txt::XmlWritten, "File XML della macchina scritto in:\n%s"),
                               QDir::toNativeSeparators(unit_xml::FilePath(offer))));
}

// Combines the two view switches into one number: the sum of the flags of those that are on, and 0
// when both are off.
int CProduzioneInfoView::ToggleMode() const
{
    return (m_drawing.shown.plan ? ProductionDrawing::kWithPlan : 0) +
           (m_drawing.shown.titleBlock ? ProductionDrawing::kWithTitle : 0);
}

void CProduzioneInfoView::OnViewSwitch()
{
    // The drawing view builds the drawing as `ProductionDrawing::shown` now says, and so does every later build.
    if (!m_filling)
        Redraw();
}

void CProduzioneInfoView::OnOmegaRowSelected(int gridRow)
{
    const int index = OmegaRowAt(gridRow);
    // There may be no drawing yet, for instance while rows change before the first one is built;
    // the selection is then left out.
    cad::Drawing* drawing = m_drawing.Current();
    if (index < 0 || !drawing)
        return;
    panel::SelectProfileInDrawing(*drawing, m_document.Offer(), m_model.omegas[index], m_model.shownFace);
    if (drawingChanged)
        drawingChanged();
}

void CProduzioneInfoView::OnModulesBuilt()
{
    // The rows that no section rebuilt (the profiles added here) go back on the walls, before the panels develop;
    // the grid's edits are then the casing's, and none waits for the structure's recalculation.
    m_model.RecomputePanels(m_document.Offer(), false);
    FillOmegaGrid();
    // The drawing is built again once the casing is whole, and once however many times it was worked out meanwhile;
    // a command of the panel that draws again itself leaves nothing to do.
    if (std::exchange(m_redrawPending, true))
        return;
    // A delay of zero runs the call once control is back in the event loop, after the current work
    // has ended. With `this` as context, it is dropped if the panel is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Redraw clears the flag, so a command that has drawn meanwhile leaves it false and
        // nothing is drawn twice. A panel left in the meantime draws nothing either, but the flag
        // is cleared all the same, so that the next visit can queue again.
        if (m_redrawPending && m_entered)
            Redraw();
        m_redrawPending = false;
    });
}

void CProduzioneInfoView::Redraw()
{
    // Cleared before the hint is sent, so that modules reported as built while the hint is handled
    // can queue a new drawing.
    m_redrawPending = false;
    m_document.Offer().SendHint({Hint::RedrawProduction});
}
