/*
 * Builds the pane where a wheel's air conditions and limits are entered and one of the calculated
 * candidates is chosen. The forms are bound straight to the fields of the section and of the
 * offer's unit, so an edit needs no separate step to copy it back. Values, conditions and
 * changeable captions are passed as functions that look at the current state when called. Changes
 * that need more than a stored value, such as another maker or a chosen row, are handed to the
 * RotarySelection. The section and the selection must therefore outlive the view's bindings.
 */
#include "sections/recovery/rotary/ui/rotary_view.h"

#include "core/config.h"
#include "core/numbers.h"
#include "core/units.h"
#include "model/sections/estimate_note.h"
#include "sections/recovery/rotary/rotary_selection.h"
#include "ui/controls/flow_row.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"
#include "ui/controls/result_table.h"
#include "ui/controls/section_grid.h"

#include <QBoxLayout>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

namespace txt {
constexpr TextId Air{14580}, Outdoor{14500}, Exhaust{14510}, Flow{14590}, Temperature{14600}, Humidity{14610};
constexpr TextId MaxDrop{14620}, MinEfficiency{14625}, Supplier{919001}, SummerDesign{65527};
constexpr TextId SummerCheck{131010}, WinterCheck{10238}, PrintSummer{131020}, PrintWinter{131021};
constexpr TextId Leaving{14657}, Drop{14630}, Power{14560}, Efficiency{14550};
constexpr TextId NoEurovent{65530}, AcceptFrost{90862}, OwnController{65522}, ControllerNote{65523};
constexpr TextId ThermalEfficiency{131015}, BelowEcodesign{131016}, Presets{919002}, AddPresets{919003};
constexpr TextId Model{14628}, ModelPower{14560}, OutdoorDrop{14632}, ExhaustDrop{14635}, Count{14638};
constexpr TextId ModelEfficiency{14642}, OutletTemperature{14652}, OutletHumidity{14656}, Price{919004};
} // namespace txt

const QColor kBelowEcodesign(255, 255, 0);

// Governs the air conditions, both design and check ones. The limits and options stay editable
// whatever this setting is.
bool InputsAreEditable()
{
    return GetConfigInt("MODIFICA_INPUT_RECUP") != 0;
}

// Falls back to m³/h when the offer's unit is not found, so the entry for m³/h has to exist in the
// table.
const UnitOfMeasure& FlowUnit(const COffer& offer)
{
    const UnitOfMeasure* unit = FindUnitOfMeasure(offer.unit.UMPORTATA);
    return unit ? *unit : *FindUnitOfMeasure(kCubicMetresPerHour);
}

/// A flow that is kept in m³/h and shown in the offer's unit.
Field<double> FlowField(const COffer& offer, double& flow)
{
    // Both functions look up the offer's unit when called, so a change of unit alters what is
    // shown but not the flow kept. With m³/s, a kept 3600 is shown as 1, and typing 2 stores 7200.
    // They refer to the caller's offer and flow, which must live as long as the field.
    const UnitOfMeasure& kept = *FindUnitOfMeasure(kCubicMetresPerHour);
    return {[&] { return ConvertUnit(flow, kept, FlowUnit(offer)); },
            [&](double shown) { flow = ConvertUnit(shown, FlowUnit(offer), kept); }};
}

// The cells must stand in the order of the columns in MakeResults, since nothing but their
// position links the two.
ResultTable::Line LineOf(const RotarySelection& selection, const SRecRotResult& c)
{
    ResultTable::Line line;
    // The power is shown without its sign: -12.5 appears as 12.5.
    line.cells = {c.ModelText,  std::abs(c.Power), c.DpSupply,         c.DpExtract,
                  c.RotorCount, c.RawEfficiency,   c.SupplyOutletTemp, c.SupplyOutletRH};
    // The same condition adds the price column in MakeResults, which keeps cells and columns equal
    // in number. A price of 0 or less leaves the cell empty instead of showing a figure.
    if (RotarySelection::ShowsPrices())
        line.cells << (c.Price > 0 ? QVariant(selection.DisplayedPrice(c)) : QVariant());
    // The test uses the balanced efficiency, not the raw one in the table, so two rows that show
    // the same efficiency can differ in colour.
    if (selection.MissesEcodesign(c.BalancedEfficiency))
        line.background = kBelowEcodesign;
    return line;
}

} // namespace

CRecupRotativoView::CRecupRotativoView(RotarySelection& selection, QWidget* parent)
    : CBaseView(selection.Section(), parent), m_selection(selection)
{
    Form& air = MakeAirForm();
    Form& limits = MakeLimitsForm();
    QPushButton* calculate = MakeCalculateButton();
    Form& summer = MakeSummerForm();
    auto* accessories = new CSectionGrid(m_binder, Section());
    QWidget* results = MakeResults();
    // The inputs with the candidates under them stay in sight; the accessories give way below them where the pane is
    // too narrow.
    auto* columns = new FlowRow(look::kSpacing, look::kSpacing);
    // The accessory grid is added as a separate item of the flow, which lets it move below while
    // the forms, results and options stay together.
    columns->Add({VBox({HBox({air, VBox({limits, calculate}), summer}), {results, 1}, MakeOptionsForm()}), 1},
                 FlowRow::Line::First);
    columns->Add(accessories);
    SetContent(columns);
}

// Outdoor air fills the first column and exhaust air the second. The unit is written only after
// the second input, as it holds for both.
Form& CRecupRotativoView::MakeAirForm()
{
    CRecupRotativoSect& wheel = m_selection.Wheel();
    const COffer& offer = wheel.Offer();
    const Caption unit = [&] { return FlowUnit(offer).label; };
    // Read once, when the form is built, unlike the unit's caption, which is looked up each time
    // it is asked for.
    const int decimals = FlowUnit(offer).decimals;

    Form& form = *new Form(m_binder, txt::Air);
    form.Headings({txt::Outdoor, txt::Exhaust});
    // A braced list is evaluated from left to right, so each Beside() follows the input whose line
    // it joins. Reordering the entries would pair the wrong inputs. Gathering them here puts all
    // six under one condition.
    for (Binding* input :
         {&form.Number("outdoorFlow", txt::Flow, FlowField(offer, wheel.m_portEsterna), {}, decimals).Range(0, 1e6),
          &form.Beside().Number("exhaustFlow", {}, FlowField(offer, wheel.m_portEspulsa), unit, decimals).Range(0, 1e6),
          &form.Number("outdoorTemperature", txt::Temperature, wheel.m_tempEsterna, {}, 1),
          &form.Beside().Number("exhaustTemperature", {}, wheel.m_tempEspulsa, "°C", 1),
          &form.Number("outdoorHumidity", txt::Humidity, wheel.m_urEsterna).Range(0, 100),
          &form.Beside().Number("exhaustHumidity", {}, wheel.m_urEspulsa, "%").Range(0, 100)})
        input->EnabledIf(InputsAreEditable);
    form.Result("outdoorDrop", txt::Drop, [&] { return wheel.m_dpRuotaEsterna; });
    form.Beside().Result(
        "exhaustDrop", {}, [&] { return wheel.m_dpRuotaEspulsa; }, "Pa");
    form.Result(
            "thermalEfficiency", txt::ThermalEfficiency, [&] { return wheel.m_risultato.ecodesignEfficiency; }, "%", 2)
        .VisibleIf([] { return GetConfigInt("ECODESIGN") == 1; });
    return form;
}

Form& CRecupRotativoView::MakeLimitsForm()
{
    CRecupRotativoSect& wheel = m_selection.Wheel();
    Form& form = *new Form(m_binder, txt::Supplier);
    // Hidden when there is no more than one maker to choose from.
    form.Choice("maker", {}, m_selection.makers, wheel.m_marca)
        .OnChange([this] { m_selection.OnSelchangeMarca(); })
        .VisibleIf([this] { return m_selection.makers.Count() > 1; });
    // No range is set here. A value below 1 is held as typed, but ReadInputs replaces it with
    // kUsualMaxDrop when it next reads the stored row.
    form.Number("maxDrop", txt::MaxDrop, wheel.m_dpImpostata, "Pa");
    // 0 is accepted, but once stored it is read back by ReadInputs as the usual 50.
    form.Number("minEfficiency", txt::MinEfficiency, wheel.m_minRend, "%").Range(0, 100);
    form.Check("summerDesign", txt::SummerDesign, wheel.m_calcEstivo).VisibleIf([] {
        return GetConfigInt("SHOW_CALCOLOESTIVO") == 1;
    });
    form.Check("noEurovent", txt::NoEurovent, wheel.m_noEurovent).VisibleIf([&] {
        return wheel.Offer().unit.EUROVENT;
    });
    return form;
}

// Shows the check for the season the wheel is not designed for. When m_calcEstivo is set the
// design case is summer, so the title and the print option speak of winter, although the names
// here say summer.
Form& CRecupRotativoView::MakeSummerForm()
{
    CRecupRotativoSect& wheel = m_selection.Wheel();
    UnitRow& unit = wheel.Offer().unit;
    const SRecuResult& summer = wheel.m_risultatoEstivo;

    Form& form = *new Form(m_binder, [&] { return UiText(wheel.m_calcEstivo ? txt::WinterCheck : txt::SummerCheck); });
    // These inputs write to the offer's unit row, not to the wheel, so whatever else uses the
    // unit's conditions sees the change. Save copies them into the wheel's row as well.
    for (Binding* input : {&form.Number("summerOutdoorTemperature", txt::Outdoor, unit.TEMPESTESTERNA, "°C", 1),
                           &form.Beside().Number("summerOutdoorHumidity", {}, unit.UMESTESTERNA, "%").Range(0, 100),
                           &form.Number("summerExhaustTemperature", txt::Exhaust, unit.TEMPESTRICIR, "°C", 1),
                           &form.Beside().Number("summerExhaustHumidity", {}, unit.UMESTRICIR, "%").Range(0, 100)})
        input->EnabledIf(InputsAreEditable);
    form.Result(
        "summerOutletTemperature", txt::Leaving, [&] { return summer.supplyOutletTemp; }, "°C", 1);
    form.Beside().Result(
        "summerOutletHumidity", {}, [&] { return summer.supplyOutletRH; }, "%");
    form.Result(
        "summerPower", txt::Power, [&] { return summer.power; }, "kW", 1);
    form.Beside().Result(
        "summerDrop", {}, [&] { return summer.supplyPressureDrop; }, "Pa");
    form.Result(
        "summerEfficiency", txt::Efficiency, [&] { return summer.efficiency; }, "%", 1);
    // The caption is a function so that it changes together with the form's title when the design
    // season is switched.
    form.Check(
        "printVerification", [&] { return UiText(wheel.m_calcEstivo ? txt::PrintWinter : txt::PrintSummer); },
        wheel.m_stampaVerifica);
    // Hides the form as a whole, whatever the state of its inputs.
    m_binder.Show(&form).VisibleIf([] { return GetConfigInt("VERIFICA_ESTIVA_RECUP") != 0; });
    return form;
}

// Everything here but the closing estimate note appears only under its own condition, so the form
// can shrink to that one line.
Form& CRecupRotativoView::MakeOptionsForm()
{
    CRecupRotativoSect& wheel = m_selection.Wheel();
    // Shared by the list of presets and its button, so that neither is shown without the other.
    const auto canAddPresets = [this] { return m_selection.CanAddPresetSections(); };

    Form& form = *new Form(m_binder);
    form.Note("filterText", [this] { return DisplayText(m_selection.FilterText()); }).VisibleIf([&] {
        return wheel.HasInnerFilter();
    });
    form.Check("acceptFrost", txt::AcceptFrost, wheel.m_brina).VisibleIf([&] { return wheel.m_frostRisk; });
    form.Check("ownController", txt::OwnController, wheel.m_variatore)
        .OnChange([this] { m_selection.OnVariatoreChanged(); })
        .VisibleIf([this] { return m_selection.OffersVariatore(); });
    form.Note("controllerNote", txt::ControllerNote).VisibleIf([&] { return wheel.LacksSpeedControl(); });
    // The text holds the mark (V1), which is replaced by the limit, so the note states the same
    // constant that RotarySelection defines.
    form.Note("ecodesignNote",
              [] {
                  return UiText(txt::BelowEcodesign)
                      .replace("(V1)", QString::number(RotarySelection::kLeastEcoEfficiency));
              })
        .VisibleIf([&] {
            // Without a chosen model the note stays hidden, whatever efficiency the result holds.
            return !wheel.m_modello.isEmpty() && m_selection.MissesEcodesign(wheel.m_risultato.ecodesignEfficiency);
        });
    form.Choice("presets", txt::Presets, m_selection.presets).VisibleIf(canAddPresets);
    form.Beside()
        .Button("addPresets", txt::AddPresets, {}, [this] { m_selection.OnAddPresetSections(); })
        .VisibleIf(canAddPresets);
    form.Note("estimateNote", kEstimateNote);
    return form;
}

// Builds the table and ties it to the selection in both directions: a refresh fills the rows from
// the candidates, and a chosen row goes back as a candidate's index.
QWidget* CRecupRotativoView::MakeResults()
{
    std::vector<ResultTable::Column> columns{{txt::Model},
                                             {txt::ModelPower, "kW", 1},
                                             {txt::OutdoorDrop, "Pa", 0},
                                             {txt::ExhaustDrop, "Pa", 0},
                                             {txt::Count, {}, 0},
                                             {txt::ModelEfficiency, "%", 1},
                                             {txt::OutletTemperature, "°C", 1},
                                             {txt::OutletHumidity, "%", 0}};
    // Whether there is a price column is settled here, when the table is built, and LineOf asks
    // the same question for each row.
    if (RotarySelection::ShowsPrices())
        columns.push_back({txt::Price, Section().Offer().GetSiglaValutaPrezzi(), 0});
    auto* table = new ResultTable("results", columns);
    table->KeepColumnWidths("RecuperatoreR");

    // Refills all the rows at each refresh. m_posizione is an index into the candidates, while the
    // table needs a row number: with a row order of 4, 1, 7 and m_posizione 7, row 2 is marked.
    m_binder.Show(table, [this, table] {
        std::vector<ResultTable::Line> lines;
        int chosen = -1;
        for (const int index : m_selection.RowOrder()) {
            // If the chosen candidate is not among the rows, chosen stays -1 and no row matches
            // it.
            if (index == m_selection.Wheel().m_posizione)
                chosen = static_cast<int>(lines.size());
            lines.push_back(LineOf(m_selection, m_selection.Candidates()[index]));
        }
        table->SetRows(lines, chosen);
    });
    connect(table, &ResultTable::RowChosen, this, [this](int row) {
        // Turns the row back into a candidate's index through the same order that filled the
        // table: with 4, 1, 7, row 0 gives candidate 4. The order must not change between a
        // refresh and a choice, or the row would stand for another candidate.
        m_binder.UserChange([&] { m_selection.OnCandidateChosen(m_selection.RowOrder().at(row)); });
    });
    return table;
}
