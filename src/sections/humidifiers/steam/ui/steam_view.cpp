/*
 * Lays out the steam humidifier's form: inlet air, duty and the calculate button, with the outlet
 * air and the selected parts in a column of their own. One set of forms serves the different kinds
 * of humidifier, because captions, visibility and enabling are functions that read the section's
 * present state. Edits go into the section's fields and then to a handler of SteamSelection, and
 * the result fields read the section again. The constructor also gives the selection the function
 * that opens the fog dialog.
 */
#include "sections/humidifiers/steam/ui/steam_view.h"

#include "core/format.h"
#include "model/offer/offer.h"
#include "model/sections/estimate_note.h"
#include "sections/humidifiers/steam/steam_selection.h"
#include "sections/humidifiers/steam/ui/fog_dialog.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"

#include <QBoxLayout>
#include <QPushButton>

namespace {

namespace txt {
constexpr TextId SteamFlow{10510};
constexpr TextId PressureDrop{19007};
constexpr TextId Temperature{95020};
constexpr TextId StandardProducer{168400};
constexpr TextId Inlet{400012};
constexpr TextId Outlet{400013};
constexpr TextId Moisture{507370};
constexpr TextId Humidity{507372};
constexpr TextId WaterFlow{507379};
constexpr TextId Pump{507380};
constexpr TextId TakeInletAir{920045};
constexpr TextId Duty{923010};
constexpr TextId Maker{923011};
constexpr TextId Supply{923012};
constexpr TextId Selection{923013};
constexpr TextId Power{923014};
constexpr TextId Current{923015};
constexpr TextId Distributors{923016};
constexpr TextId Nozzles{923017};
constexpr TextId Absorption{923018};
constexpr TextId ProducerCapacity{923019};
} // namespace txt

using enum SteamKind;

/// "2 x 850 mm", and so on for a second producer.
QString DistributorsOf(const CUmidifVapore& section)
{
    QStringList sets;
    for (const SteamCircuit& circuit : section.circuits)
        if (circuit.distributors > 0)
            sets << Format("%d × %d mm", circuit.distributors, circuit.length);
    return sets.join(" + ");
}

} // namespace

CUmidifVaporeView::CUmidifVaporeView(SteamSelection& selection, QWidget* parent)
    : CBaseGrid(selection.Section(), Length::Hidden, parent), m_selection(selection)
{
    // The selection keeps this function and may outlive the view. The QPointer turns null when the
    // widget is destroyed, so a late call does nothing, as does one while the view is hidden. The
    // selection itself can be captured by reference, since the function is stored in it.
    selection.editFog = [view = QPointer<QWidget>(this), &selection] {
        if (view && view->isVisible())
            CDlgUmH2OPress(selection, view).exec();
    };
    AddForm(MakeInletForm());
    AddForm(MakeDutyForm());
    AddForm(MakeCalculateButton());
    AddColumn(VBox({MakeOutletForm(), MakePartsForm(), kStretch}), 1);
}

QWidget* CUmidifVaporeView::MakeInletForm()
{
    CUmidifVapore& section = m_selection.Steam();
    const COffer& offer = section.Offer();
    const auto typed = [this] { m_selection.OnInletTyped(); };
    const auto take = [this] { m_binder.UserChange([this] { m_selection.OnInletAir(); }); };
    auto* form = new Form(m_binder, txt::Inlet);
    form->Number("inletTemperature", txt::Temperature, section.TempIn, "°C", 2).Range(-50, 80).OnChange(typed);
    form->Number("inletHumidity", txt::Humidity, section.UmRel, "%", 2).Range(0, 100).OnChange(typed);
    // The button needs both: a unit with CALCOLATRATTAMENTI set, and a session that is not editing
    // its own template.
    form->Button("takeInletAir", txt::TakeInletAir, "refresh", take).EnabledIf([&offer] {
        return offer.unit.CALCOLATRATTAMENTI && !offer.session.EditsOwnTemplate();
    });
    return form;
}

QWidget* CUmidifVaporeView::MakeDutyForm()
{
    CUmidifVapore& section = m_selection.Steam();
    const auto isTemplate = [&section] { return section.Offer().modes.m_isTemplateUnit; };
    const auto hasProducers = [&section] { return section.Kind() == Producers; };
    // In the Fog kind the flow and moisture are shown here but cannot be edited; they are typed in
    // the fog dialog. The small predicates are captured by value because the form calls them after
    // this method has returned.
    const auto isTyped = [=, &section] { return section.Kind() != Fog && !isTemplate(); };
    // A function and not a fixed text, so that the caption follows the kind when it changes.
    const auto flowCaption = [&section] { return UiText(section.Kind() == Fog ? txt::WaterFlow : txt::SteamFlow); };
    const auto reselect = [this] { m_selection.OnSelchangeProducerType(); };

    auto* form = new Form(m_binder, txt::Duty);
    form->Number("steamFlow", flowCaption, section.portataVapore, "kg/h", 1)
        .Range(0, 10000)
        .OnChange([this] { m_selection.OnFlowChanged(); })
        .EnabledIf(isTyped);
    form->Number("moisture", txt::Moisture, section.DeltaX, "g/kg", 2)
        .Range(0, 100)
        .OnChange([this] { m_selection.OnMoistureChanged(); })
        .EnabledIf(isTyped);
    // With a single maker there is nothing to choose, and the field stays hidden.
    form->Choice("maker", txt::Maker, m_selection.makers, section.costruttore).OnChange(reselect).VisibleIf([=, this] {
        return hasProducers() && m_selection.makers.Count() > 1;
    });
    // This field and the standard producer below exclude each other: a template unit picks a
    // standard producer, any other unit picks the supply.
    form->Choice("supply", txt::Supply, m_selection.supplies, section.TipoProduttore).OnChange(reselect).VisibleIf([=] {
        return hasProducers() && !isTemplate();
    });
    form->Choice("standardProducer", txt::StandardProducer, m_selection.standardProducers)
        .OnChange([this] { m_selection.OnSelchangeProducer(); })
        .VisibleIf([=] { return hasProducers() && isTemplate(); });
    // The form disappears when the section adds no water, and for Network in a template unit,
    // where the flow and moisture are disabled and the producer fields hidden, so that nothing
    // could be entered.
    m_binder.Show(form).VisibleIf(
        [=, &section] { return section.AddsWater() && !(section.Kind() == Network && isTemplate()); });
    return form;
}

QWidget* CUmidifVaporeView::MakeOutletForm()
{
    CUmidifVapore& section = m_selection.Steam();
    // Air that leaves a humidifier holds some moisture: a dry outlet is one not worked out yet.
    const auto figure = [&section](const double& value) {
        return [&section, &value] { return section.UmOut > 0 ? DisplayNumber(value, 2) : QStringLiteral("–"); };
    };
    // The pressure drop does not go through the figure helper, so it is shown as a number even
    // while the outlet air is a dash.
    const auto drop = [&section] { return section.GetPressureDrop(); };
    auto* form = new Form(m_binder, txt::Outlet);
    form->ResultText("outletTemperature", txt::Temperature, figure(section.TempOut), "°C");
    form->ResultText("outletHumidity", txt::Humidity, figure(section.UmOut), "%");
    form->Result("pressureDrop", txt::PressureDrop, drop, "Pa");
    return form;
}

QWidget* CUmidifVaporeView::MakePartsForm()
{
    const CUmidifVapore& section = m_selection.Steam();
    // Makes a visibility condition for one kind. The kind is copied, as the parameter ends with
    // the call.
    const auto is = [&section](SteamKind kind) { return [&section, kind] { return section.Kind() == kind; }; };
    // Adds one field over both circuits: producers of 240 and 60 kg/h show 300. An unused second
    // circuit must therefore hold zeros.
    const auto total = [&section](double SteamCircuit::*value) {
        return [&section, value] { return section.circuits[0].*value + section.circuits[1].*value; };
    };
    // The fog result describes one system, so the pump and the nozzles are multiplied by the
    // number of systems: 12 nozzles in 2 systems show 24.
    const auto pump = [&section] {
        return Format("%d × %s", section.FogSystems(), QString::fromStdString(section.fogResult.pumpModel));
    };
    const auto nozzles = [&section] { return section.fogResult.nozzles * section.FogSystems(); };
    // A share turned into a percentage: 0.85 shows as 85. It is the same for each system and is
    // not multiplied.
    const auto absorption = [&section] { return section.fogResult.absorption * 100; };
    const auto model = [this] { return m_selection.ModelText(); };

    auto* form = new Form(m_binder, txt::Selection);
    form->Note("model", model).VisibleIf([=] { return !model().isEmpty(); });
    form->Result("capacity", txt::ProducerCapacity, total(&SteamCircuit::capacity), "kg/h", 1).VisibleIf(is(Producers));
    form->Result("power", txt::Power, total(&SteamCircuit::power), "kW", 1).VisibleIf(is(Producers));
    form->Result("current", txt::Current, total(&SteamCircuit::current), "A", 1).VisibleIf(is(Producers));
    // Distributors also exist without a producer of the section's own, so this line stays for the
    // kinds where capacity, power and current are hidden.
    form->ResultText("distributors", txt::Distributors, [&section] { return DistributorsOf(section); })
        .VisibleIf([&section] { return section.Kind() != Fog; });
    form->ResultText("pump", txt::Pump, pump).VisibleIf(is(Fog));
    form->Result("nozzles", txt::Nozzles, nozzles).VisibleIf(is(Fog));
    form->Result("absorption", txt::Absorption, absorption, "%").VisibleIf(is(Fog));
    form->Note("estimate", kEstimateNote).VisibleIf(is(Fog));
    // Nothing is shown until there is a valid result. For steam the first circuit is test enough,
    // because it is filled before the second.
    m_binder.Show(form).VisibleIf([&section] {
        return section.RisultatoValido && (section.Kind() == Fog || section.circuits[0].distributors > 0);
    });
    return form;
}
