/*
 * Builds the panel that asks what the burner must deliver and shows the one selected. The
 * constructor stacks a request form and a calculate button and puts the result form in a column
 * beside them. Request rows are bound to the heater's fields and report changes to the selection,
 * while result rows fetch their values through callbacks. The mode setting decides which rows are
 * built.
 */
#include "sections/other/gas_heater/ui/gas_heater_view.h"

#include "sections/other/gas_heater/gas_heater_selection.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"

#include <QBoxLayout>
#include <QPushButton>

namespace {

namespace txt {
constexpr TextId Request{920041};
constexpr TextId Burner{920042};
constexpr TextId RequestKind{920043};
constexpr TextId RequiredValue{920044};
constexpr TextId TakeInletAir{920045};
constexpr TextId Humidity{920046};
constexpr TextId AvailableModels{920047};
constexpr TextId InletTemperature{29010};
constexpr TextId OutletTemperature{29020};
constexpr TextId RequiredPower{148000};
constexpr TextId BurnerPower{14800};
constexpr TextId PressureDrop{19007};
constexpr TextId Model{26180};
} // namespace txt

using Mode = GasHeaterSelection::Mode;

bool PicksModel()
{
    return GasHeaterSelection::CurrentMode() == Mode::Choice;
}

} // namespace

CGasHeaterView::CGasHeaterView(CGasHeater& section, QWidget* parent) : CBaseGrid(section, Length::Hidden, parent)
{
    // With mode None no form is added and Selection() is not called.
    if (GasHeaterSelection::CurrentMode() == Mode::None)
        return;
    // The downcast is unchecked: for every mode other than None, Selection() must really be a
    // GasHeaterSelection.
    AddForm(MakeRequestForm(section, static_cast<GasHeaterSelection&>(Selection())));
    AddForm(MakeCalculateButton());
    AddColumn(VBox({MakeResultForm(section), kStretch}), 1);
}

QWidget* CGasHeaterView::MakeRequestForm(CGasHeater& section, GasHeaterSelection& selection)
{
    // The callbacks refer to the section and the selection themselves, so both must outlive the
    // form.
    const auto changed = [&] { selection.OnInputChanged(); };
    auto* form = new Form(m_binder, txt::Request);
    form->Number("inletTemperature", txt::InletTemperature, section.m_tgin, "°C", 2).Range(-50, 80).OnChange(changed);
    if (PicksModel()) {
        form->Number("inletHumidity", txt::Humidity, section.m_urIn, "%").Range(0, 100).OnChange(changed);
        form->Choice("model", txt::AvailableModels, selection.models).OnChange([&] { selection.OnModelChosen(); });
    } else {
        // The same m_potenza is a power or a temperature depending on the request kind, so its
        // unit is a callback and not a fixed text.
        const auto unit = [&] { return QString(section.m_tipoPotenza == CGasHeater::Request::Power ? "kW" : "°C"); };
        form->Choice("requestKind", txt::RequestKind, selection.requestKinds, section.m_tipoPotenza).OnChange(changed);
        form->Number("requiredValue", txt::RequiredValue, section.m_potenza, unit, 2).OnChange(changed);
    }
    form->Button("takeInletAir", txt::TakeInletAir, "refresh", [&] { selection.OnTakeInletAir(); });
    return form;
}

QWidget* CGasHeaterView::MakeResultForm(CGasHeater& section)
{
    const CGasHeater::Result& result = section.result;
    auto* form = new Form(m_binder, txt::Burner);
    form->ResultText("burnerModel", txt::Model, [&] { return result.m_modello; });
    form->Result(
        "power", PicksModel() ? txt::BurnerPower : txt::RequiredPower, [&] { return result.m_potenzaRichiesta; }, "kW",
        2);
    form->Result(
        "outletTemperature", txt::OutletTemperature, [&] { return result.m_tgout; }, "°C", 2);
    form->Result(
            "outletHumidity", txt::Humidity, [&] { return result.m_urOut; }, "%")
        .VisibleIf(PicksModel);
    // A negative value from GetPressureDrop is shown as 0.
    form->Result(
        "pressureDrop", txt::PressureDrop, [&] { return std::max(0.0, section.GetPressureDrop()); }, "Pa", 1);
    return form;
}
