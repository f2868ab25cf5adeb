/*
 * Builds the wizard page on which the air flows, the size, the dimensions and the casing of a unit
 * are chosen. The page holds no values of its own: its fields are bound to the SizeSelection, and
 * their changes call its handlers, which work out the consequences. Ruled ties a control to a
 * SizeField, through which the selection decides whether it is visible and enabled. Changes that
 * do not come from a bound field go through the binder's UserChange or Command. The selection must
 * outlive the page.
 */
#include "ui/unit/size_page.h"

#include "core/format.h"
#include "core/messages.h"
#include "formats/pictures/picture_image.h"
#include "ui/controls/edits.h"
#include "ui/controls/form.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"
#include "ui/unit/painted_area.h"
#include "ui/unit/size_table.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

namespace {

namespace txt {
constexpr TextId Air{905221};
constexpr TextId Series{26065};
constexpr TextId SupplyFlow{26000};
constexpr TextId ReturnFlow{26270};
constexpr TextId FlowUnit{905236};
constexpr TextId MaxVelocity{26010};
constexpr TextId Altitude{14595};
constexpr TextId AirDensity{905222};
constexpr TextId SupplyPressure{90193};
constexpr TextId ReturnPressure{90194};
constexpr TextId SoundDistance{3000832};
constexpr TextId InvertFlows{26025};
constexpr TextId Select{26020};
constexpr TextId Sizes{905223};
constexpr TextId EnterFlowHint{905224};
constexpr TextId CheckSizeHint{905225};
constexpr TextId OpenCatalogue{3000902};
constexpr TextId NoCatalogue{905226};

constexpr TextId Dimensions{905227};
constexpr TextId Base{167270};
constexpr TextId Height{167280};
constexpr TextId External{167250};
constexpr TextId ReturnExternal{167255};
constexpr TextId Passage{167265};
constexpr TextId Margins{905228};
constexpr TextId Steps{905229};
constexpr TextId ReturnSize{905230};
constexpr TextId FaceVelocity{905231};
constexpr TextId FixedDimensions{26075};
constexpr TextId OverallDimensions{26077};

constexpr TextId Options{905232};
constexpr TextId NoJunctions{26450};
constexpr TextId NoInspections{26452};
constexpr TextId SideBySide{26078};
constexpr TextId Packing{27105};
constexpr TextId HalfDirtyFilters{26091};
constexpr TextId OptimiseReturnHeight{26027};
constexpr TextId EuroventType{905204};

constexpr TextId Casing{905233};
constexpr TextId CasingCode{905234};
constexpr TextId Profile{26030};
constexpr TextId Panel{26060};
constexpr TextId Insulation{26040};
constexpr TextId InnerMaterial{26080};
constexpr TextId OuterMaterial{26090};
constexpr TextId Roof{26050};
constexpr TextId Compartment{26220};
constexpr TextId CompartmentSize{905235};
constexpr TextId Carpentry{26085};
constexpr TextId BaseFrame{26370};
constexpr TextId InspectionSide{26410};
constexpr TextId ConnectionSide{26420};
constexpr TextId TrayMaterial{26460};
constexpr TextId DamperMaterial{102860};
constexpr TextId CoilType{1001};
constexpr TextId TemplateType{26470};
constexpr TextId ColdCoil{26475};
constexpr TextId Modular{26471};
} // namespace txt

// Limits the figure as shown, so the bound is the same number in whatever unit the flow is
// displayed.
constexpr double kMaxFlow = 999999;
constexpr double kMaxDimension = 30000; // mm
constexpr double kMaxPressure = 10000;  // Pa
/// Room for the longest material or panel name, "Stainless sheet AISI 304" or "50 mm a taglio termico".
constexpr int kNameWidthInCharacters = 30;
/// The page's widest figure, a flow in m³/h or a dimension in millimetres, with room for the edit's frame.
constexpr const char* kWidestFigure = "0000000";
constexpr QSize kPictureSize{260, 160};

/// Several controls in the place of one.
QWidget* MakeRow(QLayout* controls)
{
    auto* row = new QWidget;
    row->setLayout(controls);
    controls->setContentsMargins({});
    controls->setSpacing(look::kRowSpacing);
    return row;
}

} // namespace

CSelAHUDlgPage1::CSelAHUDlgPage1(Binder& binder, SizeSelection& selection) : m_binder(binder), m_selection(selection)
{
    Form* air = MakeAirForm();
    Form* sizes = MakeSizeForm();
    Form* dimensions = MakeDimensionsForm();
    Form* options = MakeOptionsForm();
    Form* casing = MakeCasingForm();
    QWidget* picture = MakePicture();
    // Before the page is measured, or the window would keep room for the fields that are hidden.
    binder.Refresh();
    // Setting the layout also makes the forms children of the page, which the search for edits
    // below depends on.
    setLayout(
        HBox({{VBox({air, {sizes, 1}}), 1}, VBox({dimensions, {options, 1}}), {VBox({{casing, 1}, picture}), 1}}));
    layout()->setContentsMargins(look::kMargin, look::kMargin, look::kMargin, look::kMargin);
    // The edits give up the room of figures that never come, so that the casing's names fit beside them on a small
    // screen.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (dynamic_cast<CEditHNum*>(edit))
            edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(kWidestFigure));
}

// Gives a control the selection's two rules for its field and returns the binding, so that ranges
// and handlers can be chained on. Several controls may share one field and then appear and lock
// together, as the altitude and the air density do.
Binding& CSelAHUDlgPage1::Ruled(SizeField field, Binding& binding)
{
    return binding.VisibleIf([this, field] { return m_selection.IsVisible(field); }).EnabledIf([this, field] {
        return m_selection.IsEnabled(field);
    });
}

Form* CSelAHUDlgPage1::MakeAirForm()
{
    SizeSelection& s = m_selection;
    Form& form = *new Form(m_binder, txt::Air);
    Ruled(SizeField::Series, form.Choice("series", txt::Series, s.casing.series)).OnChange([&s] { s.OnSeries(); });

    Ruled(SizeField::SupplyFlow, AddFlow(form, "supplyFlow", txt::SupplyFlow, s.flows.supply));
    // The second edit is given the same flow as the first: one stored value, shown in two units.
    AddSecondFlow(form, "secondSupplyFlow", s.flows.supply, SizeField::SecondSupplyFlow);
    Ruled(SizeField::ReturnFlow, AddFlow(form, "returnFlow", txt::ReturnFlow, s.flows.extract));
    AddSecondFlow(form, "secondReturnFlow", s.flows.extract, SizeField::SecondReturnFlow);
    Ruled(SizeField::FlowUnit, form.Choice("flowUnit", txt::FlowUnit, s.flows.units, "")).OnChange([&s] {
        s.OnFlow();
    });

    Ruled(SizeField::MaxVelocity, form.Number("maxVelocity", txt::MaxVelocity, s.maxVelocity, "m/s", 2)).Range(0, 20);
    Ruled(SizeField::Altitude, form.Number("altitude", txt::Altitude, s.altitude, "m")).Range(-500, 9000).Live();
    // A result and not an entry: the density is asked of the selection and has no value of its own
    // here.
    Ruled(SizeField::Altitude, form.Result(
                                   "airDensity", txt::AirDensity, [&s] { return s.AirDensity(); }, "kg/m³", 2));
    Ruled(SizeField::SupplyPressure, form.Number("supplyPressure", txt::SupplyPressure, s.supplyPressure, "Pa"))
        .Range(0, kMaxPressure);
    Ruled(SizeField::ReturnPressure, form.Number("returnPressure", txt::ReturnPressure, s.returnPressure, "Pa"))
        .Range(0, kMaxPressure);
    Ruled(SizeField::SoundDistance, form.Number("soundDistance", txt::SoundDistance, s.Unit().DISTANZASOUND, "m", 1))
        .Range(1, 1000);
    Ruled(SizeField::InvertFlows, form.Check("invertFlows", txt::InvertFlows, s.invertFlows));
    // The sizes are looked up again on request through this button.
    form.Add(m_binder.Command(MakeMainButton("select", txt::Select), [&s] { s.RefreshSizes(); }));
    return &form;
}

// Adds an edit for a flow in the unit currently chosen. The flow is stored as a whole number in
// one fixed unit and converted on each reading and writing, so choosing another unit changes the
// figure shown and not the stored flow.
Binding& CSelAHUDlgPage1::AddFlow(Form& form, const QString& name, TextId caption, int& flow)
{
    const AirFlows& flows = m_selection.flows;
    auto* edit = new CEditHNum;
    edit->setObjectName(name);
    // The number of decimals belongs to the unit, so it is set again whenever the binder shows the
    // edit.
    m_binder.Show(edit, [edit, &flows] { edit->SetDecimals(flows.Unit().decimals); });
    // Both captured names are references to parts of the selection, so these functions remain
    // valid after the method has returned.
    Binding& binding = m_binder.Bind(edit, {[&] { return AirFlows::InUnit(flow, flows.Unit()); },
                                            [&](double shown) { flow = AirFlows::FromUnit(shown, flows.Unit()); }});
    binding.Range(0, kMaxFlow).OnChange([this] { m_selection.OnFlow(); });
    // The label is a function too, because it has to follow the chosen unit.
    return form.Add(binding, caption, [&flows] { return flows.Unit().label; });
}

void CSelAHUDlgPage1::AddSecondFlow(Form& form, const QString& name, int& flow, SizeField field)
{
    // Unlike the unit of the main edit, this one is settled when the page is built. It is a local
    // value, so the functions below must copy it, while the flow is captured by reference to reach
    // the selection.
    const UnitOfMeasure unit = AirFlows::SecondUnit();
    const Field<double> converted([&flow, unit] { return AirFlows::InUnit(flow, unit); },
                                  [&flow, unit](double shown) { flow = AirFlows::FromUnit(shown, unit); });
    Ruled(field, form.Number(name, {}, converted, unit.label, unit.decimals)).Range(0, kMaxFlow);
}

Form* CSelAHUDlgPage1::MakeSizeForm()
{
    SizeSelection& s = m_selection;
    Form& form = *new Form(m_binder, txt::Sizes);
    auto* table = new SizeTable;
    form.Add(m_binder.Show(table, [table, &s] { table->ShowSizes(s); }));
    // A row is chosen in the table and not in a bound field, so the handler runs inside UserChange
    // for the other controls to follow the new size.
    connect(table, &ResultTable::RowChosen, this,
            [this](int row) { m_binder.UserChange([&] { m_selection.OnSizeChecked(row); }); });

    // Guides the user in two stages: first to enter a flow while there are no sizes, then to check
    // one of those listed. Once a size is checked the hint disappears.
    const auto nextStep = [&s] { return UiText(s.Sizes().empty() ? txt::EnterFlowHint : txt::CheckSizeHint); };
    form.Note("sizeHint", nextStep)
        .VisibleIf([&s] { return !s.CheckedSize(); })
        .Widget<CLabel>()
        ->SetTextColor(look::kMutedText);
    Ruled(SizeField::SeriesNote, form.Note("note", [&s] { return s.Note(); }));
    Ruled(SizeField::Catalogue, form.Button("catalogue", txt::OpenCatalogue, "glossary", [this] { OpenCatalogue(); }));
    return &form;
}

void CSelAHUDlgPage1::OpenCatalogue()
{
    // The same warning covers an empty file name and a file that the system could not open. The
    // name is tested first, so that an empty one is never passed on.
    const QString file = SizeSelection::CatalogueFile();
    if (file.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        ShowWarning(UiText(txt::NoCatalogue));
}

Form* CSelAHUDlgPage1::MakeDimensionsForm()
{
    SizeSelection& s = m_selection;
    // The functions below capture by reference and run long after this method has returned. That
    // works because s and d are themselves references to the selection's objects; a local value
    // captured in this way would dangle.
    CasingDimensions& d = s.dimensions;
    Form& form = *new Form(m_binder, txt::Dimensions);
    // Starts a row with the base; addHeight then puts the height beside it. Each addHeight must
    // therefore directly follow what it belongs to.
    const auto addBase = [&](SizeField field, const QString& name, TextId caption, int& value) -> Binding& {
        return Ruled(field, form.Number(name, caption, value)).Range(0, kMaxDimension);
    };
    const auto addHeight = [&](SizeField field, const QString& name, int& value) -> Binding& {
        return Ruled(field, form.Beside().Number(name, {}, value, "mm")).Range(0, kMaxDimension);
    };

    form.Headings({txt::Base, txt::Height});
    // The order matters: the dimensions take in the new base first, and only then does the
    // selection run the handler that the box for overall dimensions also calls. The external
    // height does the same.
    addBase(SizeField::ExternalSize, "externalBase", txt::External, d.base.external).OnChange([&] {
        d.OnExternalBase();
        s.OnOverallDimensions();
    });
    addHeight(SizeField::ExternalSize, "externalHeight", d.height.external).OnChange([&] {
        d.OnExternalHeight();
        s.OnOverallDimensions();
    });
    form.Add(MakeSteps("base", [&](int direction) { d.StepBase(direction); }), txt::Steps, "");
    // A step in height also depends on the checked size. It is asked for at each click, as the
    // user may have checked another one since, or none.
    form.Beside().Add(MakeSteps("height", [&](int direction) { d.StepHeight(direction, s.CheckedSize()); }), {}, "");
    addBase(SizeField::Passage, "passageBase", txt::Passage, d.base.passage).OnChange([&] { d.OnPassageBase(); });
    addHeight(SizeField::Passage, "passageHeight", d.height.passage).OnChange([&] { d.OnPassageHeight(); });
    addBase(SizeField::Margins, "marginBase", txt::Margins, d.base.margin).OnChange([&] { d.OnMarginBase(); });
    addHeight(SizeField::Margins, "marginHeight", d.height.margin).OnChange([&] { d.OnMarginHeight(); });
    // The caption stays readable beside a width that can never be edited.
    Binding& returnBase = addBase(SizeField::ReturnBase, "returnBase", txt::ReturnExternal, d.base.returnSide);
    // The base takes over the rule of the return height beside it, so the two are enabled
    // together.
    returnBase.EnabledIf([&s] { return s.IsEnabled(SizeField::ReturnHeight); }).Widget<CEditH>()->SetArrowCursor();
    addHeight(SizeField::ReturnHeight, "returnHeight", d.height.returnSide);
    Ruled(SizeField::ReturnHeightList, form.Choice("returnHeights", txt::ReturnSize, s.returnHeights)).OnChange([&s] {
        s.OnReturnHeight();
    });
    Ruled(SizeField::PassageVelocity,
          form.Result(
              "faceVelocity", txt::FaceVelocity, [&s] { return s.GetFaceVelocity(); }, "m/s", 2));
    Ruled(SizeField::FixedDimensions, form.Check("fixedDimensions", txt::FixedDimensions, s.Unit().MISUREFISSATE))
        .OnChange([&s] { s.OnFixedDimensions(); });
    Ruled(SizeField::OverallDimensions, form.Check("overallDimensions", txt::OverallDimensions, s.Unit().FUORITUTTO))
        .OnChange([&s] { s.OnOverallDimensions(); });

    // Hides the whole form for a guided series, whatever the rules of the single fields say.
    m_binder.Show(&form).VisibleIf([&s] { return !s.casing.Series().guided; });
    return &form;
}

// Makes a minus and a plus button that call the step with -1 and 1. Their names derive from the
// given one: "base" gives "baseLess" and "baseMore".
Binding& CSelAHUDlgPage1::MakeSteps(const QString& name, const std::function<void(int)>& step)
{
    const auto makeButton = [&](const char* suffix, const QString& sign, int direction) {
        auto* button = new QToolButton;
        button->setObjectName(name + suffix);
        button->setText(sign);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // A click leaves the keyboard focus where it was, for instance in the edit being filled
        // in.
        button->setFocusPolicy(Qt::NoFocus);
        // The step is copied, since the function passed in is gone by the time a button is
        // clicked.
        m_binder.Command(button, [step, direction] { step(direction); });
        return button;
    };
    // The rule is set on the row, so both buttons appear and lock together.
    return Ruled(SizeField::SizeSteps,
                 m_binder.Show(MakeRow(HBox({makeButton("Less", "−", -1), makeButton("More", "+", 1)}))));
}

Form* CSelAHUDlgPage1::MakeOptionsForm()
{
    SizeSelection& s = m_selection;
    UnitRow& unit = s.Unit();
    Form& form = *new Form(m_binder, txt::Options);
    // The box says the opposite of what is stored: ticking it sets AUTOISPEZIONE to false, and a
    // unit with AUTOISPEZIONE true shows it empty.
    const Field<bool> noInspections([&unit] { return !unit.AUTOISPEZIONE; },
                                    [&unit](bool off) { unit.AUTOISPEZIONE = !off; });

    Ruled(SizeField::NoAutomaticJunctions, form.Check("noJunctions", txt::NoJunctions, unit.AUTOGIUNZIONE));
    Ruled(SizeField::NoAutomaticInspections, form.Check("noInspections", txt::NoInspections, noInspections));
    // Bound straight to the unit row like its neighbours, but this change also has consequences
    // that the selection must work out.
    Ruled(SizeField::SideBySide, form.Check("sideBySide", txt::SideBySide, unit.FIANCO)).OnChange([&s] {
        s.OnSideBySide();
    });
    Ruled(SizeField::OptimiseReturnHeight,
          form.Check("optimiseReturn", txt::OptimiseReturnHeight, unit.OTTIMIZZAHRIPRESA));
    Ruled(SizeField::HalfDirtyFilters, form.Check("halfDirtyFilters", txt::HalfDirtyFilters, unit.FILTRIMEDI));
    Ruled(SizeField::Packing, form.Check("packing", txt::Packing, unit.IMBALLAGGIO));
    Ruled(SizeField::Eurovent, form.Check("eurovent", "Eurovent", unit.EUROVENT)).OnChange([&s] { s.OnEurovent(); });
    Ruled(SizeField::EuroventType, form.Choice("euroventType", txt::EuroventType, s.casing.euroventType));
    return &form;
}

// The order of the calls is the order of the rows: panel choices first, then the rest of the
// casing, then the plant choices.
Form* CSelAHUDlgPage1::MakeCasingForm()
{
    SizeSelection& s = m_selection;
    CasingChoices& c = s.casing;
    Form& form = *new Form(m_binder, txt::Casing);
    AddPanelChoices(form);
    Ruled(SizeField::Carpentry, form.Choice("carpentry", txt::Carpentry, c.carpentry));
    Ruled(SizeField::TrayMaterial, form.Choice("trayMaterial", txt::TrayMaterial, c.trayMaterial));
    Ruled(SizeField::DamperMaterial, form.Choice("damperMaterial", txt::DamperMaterial, c.damperMaterial));
    Ruled(SizeField::BaseFrame, form.Choice("baseFrame", txt::BaseFrame, c.baseFrame)).OnChange([&s] {
        s.OnBaseFrame();
    });
    Ruled(SizeField::BaseFrameHeight, form.Beside().Number("baseFrameHeight", {}, c.baseFrameHeight, "mm"))
        .Range(0, 2000);
    Ruled(SizeField::Roof, form.Choice("roof", txt::Roof, c.roof));
    Ruled(SizeField::InspectionSide, form.Choice("inspectionSide", txt::InspectionSide, c.inspectionSide));
    Ruled(SizeField::ConnectionSide, form.Choice("connectionSide", txt::ConnectionSide, c.connectionSide))
        .OnChange([&s] { s.OnConnectionSide(); });
    Ruled(SizeField::Compartment, form.Choice("compartment", txt::Compartment, c.compartment)).OnChange([&s] {
        s.OnCompartment();
    });

    // The three edits share one row and one rule, so they are not ruled singly.
    Ruled(SizeField::CompartmentSize, form.Add(m_binder.Show(MakeCompartmentSize()), txt::CompartmentSize));

    AddPlantChoices(form);

    // The names get the spare room, not the few digits beside them.
    constexpr int kFiguresColumn = 4;
    // The lookups here and below come last because they find only what has already been added; a
    // null result would be dereferenced.
    form.findChild<QGridLayout*>()->setColumnStretch(kFiguresColumn, 0);
    // The names must match those given to the choices above and in AddPanelChoices. The width
    // follows the page's font: at an average of 7 pixels a character, 30 characters reserve 210.
    for (const char* name : {"innerMaterial", "outerMaterial", "panel", "baseFrame"})
        form.findChild<QWidget*>(name)->setMinimumWidth(kNameWidthInCharacters * fontMetrics().averageCharWidth());
    return &form;
}

QWidget* CSelAHUDlgPage1::MakeCompartmentSize()
{
    UnitRow& unit = m_selection.Unit();
    // Each edit writes directly to the unit row, whose value is passed by reference.
    const auto makeEdit = [this](const char* name, double& value) {
        auto* edit = new CEditHNum;
        edit->setObjectName(name);
        m_binder.Bind(edit, value).Range(0, kMaxDimension);
        return edit;
    };
    auto* millimetres = new CLabel("mm");
    millimetres->SetTextColor(look::kMutedText);
    return MakeRow(HBox({new CLabel("B"), makeEdit("compartmentBase", unit.BVANO), new CLabel("H"),
                         makeEdit("compartmentHeight", unit.HVANO), new CLabel("L"),
                         makeEdit("compartmentLength", unit.LVANO), millimetres}));
}

// Changes of profile and panel go to the selection, while those of insulation, materials and outer
// thickness are settled within the casing choices alone.
void CSelAHUDlgPage1::AddPanelChoices(Form& form)
{
    SizeSelection& s = m_selection;
    CasingChoices& c = s.casing;
    Ruled(SizeField::Profile, form.Choice("profile", txt::Profile, c.profile)).OnChange([&s] { s.OnProfile(); });
    Ruled(SizeField::Panel, form.Choice("panel", txt::Panel, c.panel)).OnChange([&s] { s.OnPanel(); });
    auto* code = new CLabel;
    code->setObjectName("casingCode");
    code->SetTextColor(look::kMessage).SetFontBold(true).setAlignment(Qt::AlignCenter);
    code->setToolTip(UiText(txt::CasingCode));
    // The code is only read, never entered: the binder asks the casing choices for it, so it
    // follows them without a handler here. It shares the panel's rule because it stands in the
    // panel's row.
    Ruled(SizeField::Panel, form.Beside().Add(m_binder.Bind(code, [&c] { return c.Code(); })));
    Ruled(SizeField::Insulation, form.Choice("insulation", txt::Insulation, c.insulation)).OnChange([&c] {
        c.OnInsulation();
    });
    Ruled(SizeField::InnerMaterial, form.Choice("innerMaterial", txt::InnerMaterial, c.inner.material)).OnChange([&c] {
        c.OnInnerMaterial();
    });
    Ruled(SizeField::InnerThickness, form.Beside().Choice("innerThickness", {}, c.inner.thickness, "mm"));
    Ruled(SizeField::OuterMaterial, form.Choice("outerMaterial", txt::OuterMaterial, c.outer.material)).OnChange([&c] {
        c.OnOuterMaterial();
    });
    Ruled(SizeField::OuterThickness, form.Beside().Choice("outerThickness", {}, c.outer.thickness, "mm"))
        .OnChange([&c] { c.OnOuterThickness(); });
}

// As with the panel, the handlers differ in reach: the two coil choices concern the whole
// selection, the modular and template choices only the plant's own lists.
void CSelAHUDlgPage1::AddPlantChoices(Form& form)
{
    SizeSelection& s = m_selection;
    PlantChoices& p = s.plant;
    Ruled(SizeField::Modular, form.Choice("modular", txt::Modular, p.modular)).OnChange([&p] { p.OnModular(); });
    Ruled(SizeField::CoilType, form.Choice("coilType", txt::CoilType, p.coilType)).OnChange([&s] { s.OnCoilType(); });
    Ruled(SizeField::ColdCoil, form.Choice("coldCoil", txt::ColdCoil, p.coldCoil)).OnChange([&s] { s.OnColdCoil(); });
    Ruled(SizeField::TemplateType, form.Choice("templateType", txt::TemplateType, p.templateType)).OnChange([&p] {
        p.OnTemplateType();
    });
}

QWidget* CSelAHUDlgPage1::MakePicture()
{
    auto* area = new PaintedArea("picture", kPictureSize, [this](QPainter& painter, const QRectF& room) {
        // The name is asked for at each repaint, so the area needs no word of which picture is
        // due.
        const QString name = m_selection.PictureName();
        // With no name, or a picture that cannot be loaded, the area simply stays blank.
        if (CDib picture; !name.isEmpty() && picture.Load(name + ".bmp")) {
            // Fits the picture into the area without distorting it and centres it. A square
            // picture of 400 by 400 in an area of 260 by 160 becomes 160 by 160, with 50 free on
            // the left and on the right.
            QRectF target({}, picture.Size().scaled(room.size(), Qt::KeepAspectRatio));
            target.moveCenter(room.center());
            picture.Draw(painter, target);
        }
    });
    // The binder cannot see what the paint function reads, so each refresh asks for a repaint;
    // otherwise the old picture would remain after a change of selection.
    Ruled(SizeField::Picture, m_binder.Show(area, [area] { area->update(); }));
    return area;
}
