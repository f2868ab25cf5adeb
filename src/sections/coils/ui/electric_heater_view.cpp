/*
 * Builds the view of an electric heater in three columns: the duty with its commands, the results
 * and the section grid. The inputs write straight into m_heater and then call the handler of
 * m_selection that belongs to the edit. The selection also decides, through its mode and its
 * Accepts functions, which inputs are open. The results are formatted from m_heater when shown,
 * and stay blank until it is marked as calculated.
 */
#include "sections/coils/ui/electric_heater_view.h"

#include "core/format.h"
#include "model/offer/offer.h"
#include "sections/coils/electric_heater.h"
#include "sections/coils/electric_heater_selection.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"
#include "ui/controls/section_grid.h"

#include <QPushButton>

namespace {

constexpr TextId kTitle{10240};
constexpr TextId kPower{14560};
constexpr TextId kPressureDrop{14630};
constexpr TextId kInletTemperature{29010};
constexpr TextId kOutletTemperature{29020};
constexpr TextId kStages{29030};
constexpr TextId kTemperatureRise{29050};
constexpr TextId kSize{70720};
constexpr TextId kModel{912020};
constexpr TextId kResults{912021};
constexpr TextId kInletFromUnit{912022};
constexpr TextId kInletHumidity{912023};
constexpr TextId kOutletHumidity{912024};
constexpr TextId kLength{912025};
constexpr TextId kAirVelocity{912003};

} // namespace

// The cast is to a reference, so a heater with any other kind of selection makes the constructor
// throw std::bad_cast instead of leaving a null behind.
CBatteriaElettricaView::CBatteriaElettricaView(CBatteriaElettricaSect& heater)
    : CBaseView(heater), m_heater(heater), m_selection(dynamic_cast<ElectricHeaterSelection&>(heater.Selection()))
{
    Form* duty = MakeDuty();
    QPushButton* calculate = MakeCalculateButton();
    m_binder.Show(calculate).EnabledIf([this] { return m_selection.CanCalculate(); });
    QPushButton* fromUnit = MakeButton("inletFromUnit", kInletFromUnit);
    m_binder.Command(fromUnit, [this] { m_selection.OnInletFromUnit(); }).EnabledIf([this] {
        return m_heater.Offer().unit.CALCOLATRATTAMENTI;
    });
    // Equal weights of 1 give the three columns the same share of the width.
    SetContent(HBox({{VBox({duty, HBox({calculate, fromUnit, kStretch}), kStretch}), 1},
                     {VBox({MakeResults(), kStretch}), 1},
                     {new CSectionGrid(m_binder, heater), 1}}));
}

Form* CBatteriaElettricaView::MakeDuty()
{
    using Selection = ElectricHeaterSelection;
    auto* form = new Form(m_binder, kTitle);
    // The list of models is visible only in the mode FromList. GetMode is static, so the condition
    // needs nothing from the view.
    form->Choice("model", kModel, m_selection.models)
        .VisibleIf([] { return Selection::GetMode() == Selection::Mode::FromList; })
        .OnChange([this] { m_selection.OnSelchangeModello(); });
    // Temperature and humidity share one condition and one handler, so the loop keeps them from
    // drifting apart. It holds pointers because an initializer list cannot hold references.
    for (Binding* inlet :
         {&form->Number("inletTemperature", kInletTemperature, m_heater.Tgin, "°C", 1).Range(-100, 200),
          &form->Number("inletHumidity", kInletHumidity, m_heater.Umgin, "%", 1).Range(0, 100)})
        inlet->EnabledIf([this] { return m_selection.AcceptsInlet(); }).OnChange([this] { m_selection.OnEdited(); });
    // Power and temperature rise report to different handlers, which lets the selection tell which
    // of the two the user set. Binding both to one handler would lose that.
    form->Number("power", kPower, m_heater.potenza, "kW", 2)
        .Range(0, 9999)
        .EnabledIf(Selection::AcceptsPower)
        .OnChange([this] { m_selection.OnPowerEdited(); });
    form->Number("temperatureRise", kTemperatureRise, m_heater.DELTA, "°C", 2)
        .Range(0, 999)
        .EnabledIf(Selection::AcceptsTemperatureRise)
        .OnChange([this] { m_selection.OnTemperatureRiseEdited(); });
    // A change of stages goes to the same handler as an edit of the power.
    form->Number("stages", kStages, m_heater.nstadi).Range(0, 99).EnabledIf(Selection::AcceptsStages).OnChange([this] {
        m_selection.OnPowerEdited();
    });
    return form;
}

Form* CBatteriaElettricaView::MakeResults()
{
    auto* form = new Form(m_binder, kResults);
    // The parameter `text` ends with this call, so the inner lambda copies it. Capturing it by
    // reference would leave the form calling a function that no longer exists.
    const auto add = [&](const char* name, TextId caption, const char* unit, std::function<QString()> text) {
        // Before a calculation the result is an empty text, and the formatting function is not
        // called.
        form->ResultText(
            name, caption, [this, text] { return m_heater.calculated ? DisplayText(text()) : QString(); }, unit);
    };
    add("heaterCode", kModel, "", [this] { return m_heater.heaterCode; });
    add("outletTemperature", kOutletTemperature, "°C", [this] { return Format("%.1f", m_heater.Tgout); });
    add("outletHumidity", kOutletHumidity, "%", [this] { return Format("%.1f", m_heater.Umgout); });
    // Both sides of the face are rounded to whole millimetres, as in "600 x 400".
    add("face", kSize, "mm", [this] { return Format("%.0f x %.0f", m_heater.BASEBATT, m_heater.ALTBATT); });
    add("velocity", kAirVelocity, "m/s", [this] { return Format("%.2f", m_heater.FaceVelocity()); });
    add("pressureDrop", kPressureDrop, "Pa", [this] { return Format("%.0f", m_heater.GetPressureDrop()); });
    add("length", kLength, "mm", [this] { return QString::number(m_heater.GetLength()); });
    return form;
}
