/*
 * Builds the view from three parts: the form for the entering air, the buttons and the results
 * column. The number fields are bound to the section's own members, while the results are read
 * back from it through callbacks, so the view holds no copy of the figures. Edits and commands go
 * to the selection. The callbacks refer to the section, the selection and the offer, so all three
 * must outlive the view's bindings.
 */
#include "sections/humidifiers/adiabatic/ui/adiabatic_view.h"

#include "model/offer/offer.h"
#include "model/sections/estimate_note.h"
#include "sections/humidifiers/adiabatic/adiabatic_humidifier.h"
#include "sections/humidifiers/adiabatic/adiabatic_selection.h"
#include "ui/controls/form.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"

#include <QBoxLayout>
#include <QPushButton>

namespace {

namespace txt {
constexpr TextId Calculate{10450};
constexpr TextId Efficiency{131600};
constexpr TextId Inlet{400012};
constexpr TextId Outlet{400013};
constexpr TextId Temperature{923505};
constexpr TextId Humidity{923506};
constexpr TextId TakeInletAir{923507};
constexpr TextId Water{923508};
constexpr TextId PressureDrop{912018};
} // namespace txt

} // namespace

CUmidificatoriView::CUmidificatoriView(AdiabaticHumidifier& section, QWidget* parent)
    : CBaseGrid(section, Length::Hidden, parent)
{
    // The cast is unchecked: the selection behind an AdiabaticHumidifier has to be an
    // AdiabaticSelection, otherwise every later use of it is undefined.
    auto& selection = static_cast<AdiabaticSelection&>(Selection());
    AddForm(MakeInletForm(section, selection));
    AddButtons(selection);
    AddColumn(VBox({MakeOutletForm(section, selection), kStretch}), 1);
}

QWidget* CUmidificatoriView::MakeInletForm(AdiabaticHumidifier& section, AdiabaticSelection& selection)
{
    const auto edited = [&] { selection.OnInletEdited(); };
    auto* form = new Form(m_binder, txt::Inlet);
    // The range bounds what is typed, not what can be calculated: CalcOutletAir separately refuses
    // an inlet above the section type's own TMAX.
    form->Number("inletTemperature", txt::Temperature, section.TempIn, "°C", 2).Range(-50, 80).OnChange(edited);
    form->Number("inletHumidity", txt::Humidity, section.UmRel, "%", 2).Range(0, 100).OnChange(edited);
    return form;
}

void CUmidificatoriView::AddButtons(AdiabaticSelection& selection)
{
    const auto add = [&](QPushButton* button, const std::function<void()>& command) {
        COffer& offer = selection.Offer();
        // The command is captured by value because the std::function made at the call dies once
        // `add` returns. The offer is marked as edited before the command runs.
        m_binder.Command(button, [&offer, command] {
            offer.MarkEdited();
            command();
        });
        button->setEnabled(!offer.session.EditsOwnTemplate());
        AddForm(button);
    };
    QPushButton* calculate = MakeMainButton("calculate", txt::Calculate, "calculate");
    // With calculation on request, taking the inlet air and calculating are separate commands;
    // otherwise the main button itself runs OnCalcolaUscita.
    if (selection.CalculatesOnRequest()) {
        add(MakeButton("takeInletAir", txt::TakeInletAir, "refresh"), [&] { selection.OnCalcolaUscita(); });
        add(calculate, [&] { selection.OnCalcola(); });
    } else {
        add(calculate, [&] { selection.OnCalcolaUscita(); });
    }
}

QWidget* CUmidificatoriView::MakeOutletForm(AdiabaticHumidifier& section, AdiabaticSelection& selection)
{
    auto* form = new Form(m_binder, txt::Outlet);
    const auto add = [&](const char* name, TextId caption, const std::function<double()>& value, const char* unit,
                         int decimals) -> Binding& { return form->Result(name, caption, value, unit, decimals); };
    const auto showsEfficiency = [&] { return selection.ShowsEfficiency(); };
    add(
        "outletTemperature", txt::Temperature, [&] { return section.TempOut; }, "°C", 2);
    add(
        "outletHumidity", txt::Humidity, [&] { return section.UmOut; }, "%", 2);
    // The stored efficiency is a fraction, so 0.85 is shown as 85.0 %.
    add(
        "efficiency", txt::Efficiency, [&] { return section.Efficienza * 100; }, "%", 1)
        .VisibleIf(showsEfficiency);
    add(
        "water", txt::Water, [&] { return section.ConsumoAcqua; }, "l/h", 1)
        .VisibleIf(showsEfficiency);
    add(
        "pressureDrop", txt::PressureDrop, [&] { return std::max(0.0, section.GetPressureDrop()); }, "Pa", 0);

    form->Note("calculation", [&] { return selection.CalculationText(); });
    // The note is looked up by its object name, so it must have been added to the form first,
    // under the same name.
    auto* outcome = form->findChild<CLabel*>("calculation");
    m_binder.Show(outcome, [outcome, &section] {
        outcome->SetTextColor(section.IsInitialized() ? look::kAccent : look::kAlert).SetFontBold(true);
    });
    form->Note("estimateNote", kEstimateNote);
    return form;
}
