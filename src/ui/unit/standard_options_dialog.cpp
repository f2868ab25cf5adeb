#include "ui/unit/standard_options_dialog.h"

#include "ui/controls/edits.h"
#include "ui/controls/form.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"
#include "ui/unit/accessories_page.h"

namespace {

using Season = StandardUnitOptions::Season;
using Box = StandardUnitOptions::Box;

constexpr TextId kTitle{25000};
constexpr TextId kDesignConditions{3000808};
constexpr TextId kAirTemperature{3000809};
constexpr TextId kAirHumidity{3000810};
constexpr TextId kLiquidIn{3000811};
constexpr TextId kLiquidOut{3000812};
constexpr TextId kSummer{3000813};
constexpr TextId kWinter{3000814};
constexpr TextId kCapacity{3000815};
constexpr TextId kLiquid{3000816};
constexpr TextId kAirOutlet{80840};
constexpr TextId kAirOutletHumidity{80850};
constexpr TextId kCheckKind{925600};
constexpr TextId kSummerCheck{925601};
constexpr TextId kWinterCheck{925602};
constexpr TextId kAirDrop{925603};
constexpr TextId kLiquidDrop{925604};
constexpr TextId kFurtherOptions{925605};
constexpr TextId kHeaterInlet{925606};
constexpr TextId kHeaterOutlet{925607};
constexpr TextId kModulatingHeater{925608};

const char* SeasonName(Season season)
{
    return season == Season::Summer ? "summer" : "winter";
}

} // namespace

CAccessoriQuilmarDlg::CAccessoriQuilmarDlg(COffer& offer, QWidget* parent)
    : FormDialog("unitOptions", kTitle, parent), m_options(offer)
{
    const auto clicked = [this](int option, bool checked) {
        if (option == unit_option::kAntifrostHeater && checked)
            ShowAntifrostNotice(this);
        m_options.OnOptionClicked(option, checked);
    };
    QBoxLayout* content = VBox({new CSelAccessori(m_binder, m_options.options, clicked)});
    if (!m_options.GridOptions().empty()) {
        auto* further = new Form(m_binder, kFurtherOptions);
        for (const StandardUnitOptions::GridOption& row : m_options.GridOptions())
            further->Check(QString("gridOption%1").arg(row.option), row.text,
                           Field<bool>([this, option = row.option] { return m_options.IsGridChecked(option); },
                                       [this, option = row.option](bool on) { m_options.SetGridChecked(option, on); }));
        content->addWidget(further);
    }
    if (m_options.IsCompactSeries()) {
        content->addLayout(HBox({SeasonForm(), HeaterForm()}));
        content->addWidget(FrostWarning());
    }
    content->addLayout(CoilForms());
    SetContent(content);
}

QWidget* CAccessoriQuilmarDlg::SeasonForm()
{
    auto* check = new Form(m_binder, kCheckKind);
    check
        ->Radio(Field<int>([this] { return static_cast<int>(m_options.CheckedSeason()); },
                           [this](int season) { m_options.ChooseSeason(static_cast<Season>(season)); }),
                {{0, "summerCheck", kSummerCheck}, {1, "winterCheck", kWinterCheck}}, Qt::Horizontal)
        .EnabledIf([this] { return m_options.CanChooseSeason(); });
    return check;
}

QWidget* CAccessoriQuilmarDlg::FrostWarning()
{
    auto* warning = new CLabel;
    warning->setObjectName("frostWarning");
    warning->setWordWrap(true);
    warning->SetTextColor(look::kAlert);
    m_binder.Bind(warning, [this] { return m_options.FrostWarning(); });
    return warning;
}

QWidget* CAccessoriQuilmarDlg::HeaterForm()
{
    auto* form = new Form(m_binder, kModulatingHeater);
    const auto row = [this, form](const QString& name, TextId caption, AirCondition& air) {
        const auto chosen = [this] { return m_options.options.IsChecked(unit_option::kModulatingAntifrostHeater); };
        // A state that nothing has worked out leaves its boxes empty.
        for (Binding* box : {&form->Result(
                                 name + "Temperature", caption, [&air] { return air.temperature; }, "°C", 2),
                             &form->Beside().Result(
                                 name + "Humidity", {}, [&air] { return air.humidity; }, "%", 2)})
            box->EnabledIf(chosen).Widget<CEditHNum>()->SetZeroAsEmpty(true);
    };
    row("heaterInlet", kHeaterInlet, m_options.heater.inlet);
    row("heaterOutlet", kHeaterOutlet, m_options.heater.outlet);
    return form;
}

QLayout* CAccessoriQuilmarDlg::CoilForms()
{
    QBoxLayout* seasons = HBox({});
    for (const Season season : {Season::Summer, Season::Winter}) {
        auto* form = new Form(m_binder, season == Season::Summer ? kSummer : kWinter);
        CoilCondition& conditions = m_options.Conditions(season);
        const QString prefix = SeasonName(season);
        const auto box = [&](const char* name, TextId caption, double& value, const char* unit, Box kind) {
            form->Number(prefix + name, caption, value, unit, 1).EnabledIf([this, season, kind] {
                return m_options.IsEnabled(season, kind);
            });
        };
        box("AirTemperature", kAirTemperature, conditions.air.temperature, "°C", Box::AirTemperature);
        box("AirHumidity", kAirHumidity, conditions.air.humidity, "%", Box::AirHumidity);
        box("LiquidIn", kLiquidIn, conditions.liquidIn, "°C", Box::LiquidIn);
        box("LiquidOut", kLiquidOut, conditions.liquidOut, "°C", Box::LiquidOut);

        // The results of the coil, as the unit was last calculated.
        const auto result = [this, season](double StandardUnitOptions::CoilResult::*value) {
            return [this, season, value] {
                const auto found = m_options.Result(season);
                return found ? (*found).*value : 0.0;
            };
        };
        using R = StandardUnitOptions::CoilResult;
        form->Result(prefix + "Capacity", kCapacity, result(&R::capacity), "kW", 2);
        form->Result(prefix + "OutletTemperature", kAirOutlet, result(&R::outletTemperature), "°C", 1);
        form->Result(prefix + "OutletHumidity", kAirOutletHumidity, result(&R::outletHumidity), "%", 1);
        form->Result(prefix + "AirDrop", kAirDrop, result(&R::airPressureDrop), "Pa", 1);
        form->Result(prefix + "LiquidFlow", kLiquid, result(&R::liquidFlow), "l/h", 0);
        form->Result(prefix + "LiquidInResult", kLiquidIn, result(&R::liquidIn), "°C", 2);
        form->Result(prefix + "LiquidOutResult", kLiquidOut, result(&R::liquidOut), "°C", 2);
        form->Result(prefix + "LiquidDrop", kLiquidDrop, result(&R::liquidPressureDrop), "kPa", 1);
        seasons->addWidget(form, 1);
    }
    auto* caption = new CLabel;
    caption->SetFontBold(true);
    m_binder.Bind(caption, kDesignConditions);
    return VBox({caption, seasons});
}

bool CAccessoriQuilmarDlg::OnOK()
{
    m_options.OnOK();
    return true;
}
