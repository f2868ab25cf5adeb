/*
 * Edits the design data of a pressurised-water humidifier directly in the section, so a snapshot
 * of the inputs is taken before the form exists and written back on Cancel. Moisture and water
 * flow drive each other: a change to one recomputes the other. Calculate works out the outlet air,
 * then selects the pump, and copies the outcome into members that the result form reads. OK works
 * out the outlet air once more and refuses to go on without it.
 */
#include "sections/humidifiers/steam/ui/fog_dialog.h"

#include "core/messages.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/estimate_note.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace txt {
constexpr TextId InvalidAir{30240};
constexpr TextId Calculate{47090};
constexpr TextId Temperature{95020};
constexpr TextId Probes{507363};
constexpr TextId Kit{507366};
constexpr TextId Title{507369};
constexpr TextId Moisture{507370};
constexpr TextId SafetyFactor{507371};
constexpr TextId Humidity{507372};
constexpr TextId Duty{507373};
constexpr TextId Circuits{507374};
constexpr TextId NozzleFlow{507375};
constexpr TextId PumpMaterial{507376};
constexpr TextId PumpDamper{507377};
constexpr TextId Overlap{507378};
constexpr TextId WaterFlow{507379};
constexpr TextId Model{507380};
constexpr TextId Outlet{507381};
constexpr TextId NoOutletAir{507382};
constexpr TextId Construction{923020};
constexpr TextId PumpCapacity{923021};
} // namespace txt

constexpr double kUsualMoisture = 5;

/// Entries with consecutive texts and ids.
ChoiceList Numbered(int firstText, int count, int firstId = 0)
{
    ChoiceList list;
    for (int i = 0; i < count; ++i)
        list.Add(firstId + i, TextId{firstText + i});
    return list;
}

// A tuple of references, used both to read the snapshot and to write it back. An input added to
// the forms must be added here too, or Cancel will not restore it.
auto Inputs(CUmidifVapore& s)
{
    return std::tie(s.TempIn, s.UmRel, s.DeltaX, s.portataVapore, s.FattSic, s.fogOptions);
}

} // namespace

CDlgUmH2OPress::CDlgUmH2OPress(SteamSelection& selection, QWidget* parent)
    : FormDialog("fogDialog", txt::Title, parent), m_selection(selection), m_section(selection.Steam()),
      m_circuits(Numbered(507353, 4, 1)), m_nozzles(Numbered(507357, 2)), m_materials(Numbered(507359, 2)),
      m_dampers(Numbered(507361, 2)), m_probes(Numbered(507364, 2)), m_kits(Numbered(507367, 2))
{
    // Turns the references into values. Without this step the snapshot would refer to the
    // section's own fields and change along with them.
    const auto copy = [](const auto&... values) { return std::tuple(values...); };
    m_undo = [this, before = std::apply(copy, Inputs(m_section))] { Inputs(m_section) = before; };

    auto* calculate = MakeMainButton("calculateFog", txt::Calculate, "calculate");
    m_binder.Command(calculate, [this] { OnCalcola(); });
    SetContent(HBox({VBox({MakeDutyForm(), MakeOptionsForm()}), VBox({MakeResultForm(), calculate, kStretch})}));
}

void CDlgUmH2OPress::RestoreWhenEmptied(Binding& binding)
{
    auto* edit = binding.Widget<QLineEdit>();
    // The signal textEdited comes only from the user's typing, so the setText below does not start
    // this handler again.
    connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
        if (!text.isEmpty())
            return;
        // The moisture is set first, since the flow is worked out from it. Both change together,
        // whichever of the two fields was emptied.
        m_section.DeltaX = kUsualMoisture;
        m_section.portataVapore = m_selection.FlowForMoisture();
        // Both fields share this handler, and the object name tells which value belongs in this
        // one.
        edit->setText(FormatNumber(edit->objectName() == "moisture" ? kUsualMoisture : m_section.portataVapore, 0));
        m_binder.Refresh();
        // Selected, so that the next key replaces the suggested value instead of adding to it.
        edit->selectAll();
    });
}

QWidget* CDlgUmH2OPress::MakeDutyForm()
{
    CUmidifVapore& s = m_section;
    // Only a note for OnOK: the selection must not hear of typed inlet air that Cancel may still
    // take back.
    const auto typed = [this] { m_inletTyped = true; };
    auto* form = new Form(m_binder, txt::Duty);
    form->Number("inletTemperature", txt::Temperature, s.TempIn, "°C", 2).Range(-50, 80).OnChange(typed);
    form->Number("inletHumidity", txt::Humidity, s.UmRel, "%", 2).Range(0, 100).OnChange(typed);
    RestoreWhenEmptied(
        form->Number("moisture", txt::Moisture, s.DeltaX, "g/kg", 2).Range(0, 100).Live().OnChange([this] {
            m_section.portataVapore = m_selection.FlowForMoisture();
        }));
    RestoreWhenEmptied(
        form->Number("waterFlow", txt::WaterFlow, s.portataVapore, "kg/h", 1).Range(0, 10000).Live().OnChange([this] {
            // The safety factor is a percentage on top: with 10 and a moisture of 4 for the flow,
            // the field gets 4.4.
            m_section.DeltaX = RoundDecimals((1 + m_section.FattSic / 100) * m_selection.MoistureForFlow(), 2);
        }));
    form->Number("safetyFactor", txt::SafetyFactor, s.FattSic, "%", 1).Range(0, 99);
    form->Number("overlap", txt::Overlap, s.fogOptions.sovrCurve, "%", 1).Range(0, 100);
    return form;
}

QWidget* CDlgUmH2OPress::MakeOptionsForm()
{
    FogOptions& options = m_section.fogOptions;
    auto* form = new Form(m_binder, txt::Construction);
    form->Choice("circuits", txt::Circuits, m_circuits, options.ncircuiti);
    form->Choice("nozzleFlow", txt::NozzleFlow, m_nozzles, options.portataind);
    form->Choice("pumpMaterial", txt::PumpMaterial, m_materials, options.matpompa);
    form->Choice("pumpDamper", txt::PumpDamper, m_dampers, options.smorzpompa);
    form->Choice("probes", txt::Probes, m_probes, options.tipoSonda);
    QWidget* kit = form->Choice("kit", txt::Kit, m_kits, options.tipokit).Widget();
    // Measures the second entry, so the list needs at least two. The kit field becomes as wide as
    // the wider of the kit and probe texts requires.
    const auto room = [this](const ChoiceList& list) { return fontMetrics().horizontalAdvance(list[1].text + "MMMM"); };
    kit->setMinimumWidth(std::max(room(m_kits), room(m_probes)));
    return form;
}

QWidget* CDlgUmH2OPress::MakeResultForm()
{
    const auto temperature = [this] { return m_section.TempOut; };
    const auto humidity = [this] { return m_section.UmOut; };
    const auto capacity = [this] { return m_capacity; };
    auto* form = new Form(m_binder, txt::Outlet);
    form->Result("outletTemperature", txt::Temperature, temperature, "°C", 2);
    form->Result("outletHumidity", txt::Humidity, humidity, "%", 2);
    form->ResultText("model", txt::Model, [this] { return m_model; });
    form->Result("capacity", txt::PumpCapacity, capacity, "kg/h", 1);
    form->Note("estimate", kEstimateNote);
    return form;
}

void CDlgUmH2OPress::OnCalcola()
{
    // The selection runs only once the outlet air is known.
    const TextId fault = m_section.CalcOutletAir(true) ? m_selection.SelectFog() : txt::NoOutletAir;
    // On a fault the model and capacity of the last successful selection stay on display.
    if (fault != TextId{}) {
        ShowWarning(UiText(fault));
        return;
    }
    m_model = QString::fromStdString(m_section.fogResult.pumpModel);
    m_capacity = m_section.fogResult.pumpCapacity;
}

bool CDlgUmH2OPress::OnOK()
{
    // Repeated here because the inputs may have changed since Calculate, or Calculate may never
    // have been pressed. The pump is not selected again.
    if (!m_section.CalcOutletAir(true)) {
        ShowWarning(UiText(txt::InvalidAir));
        return false;
    }
    if (m_inletTyped)
        m_selection.OnInletTyped();
    m_section.Offer().MarkEdited();
    return true;
}

void CDlgUmH2OPress::reject()
{
    FormDialog::reject();
    // Puts back the fields named in Inputs, including a moisture or flow that was recomputed from
    // the other.
    m_undo();
}
