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

/// The columns of the ducted series' options.
constexpr int kDuctedColumns = 2;

QString SeasonName(Season season)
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
    if (m_options.IsCompactSeries()) {
        SetContent(VBox({new CSelAccessori(m_binder, m_options.options, clicked), HBox({SeasonForm(), HeaterForm()}),
                         FrostWarning(), CoilForm()}));
        return;
    }
    // The ducted series' many options go on the left of the coils, so that the dialog fits a laptop's screen.
    QBoxLayout* options = VBox({new CSelAccessori(m_binder, m_options.options, clicked, kDuctedColumns)});
    if (!m_options.GridOptions().empty()) {
        auto* further = new Form(m_binder, kFurtherOptions);
        for (const StandardUnitOptions::GridOption& row : m_options.GridOptions())
            further->Check(QString("gridOption%1").arg(row.option), row.text,
                           Field<bool>([this, option = row.option] { return m_options.IsGridChecked(option); },
                                       [this, option = row.option](bool on) { m_options.SetGridChecked(option, on); }));
        options->addWidget(further);
    }
    options->addStretch();
    SetContent(HBox({{options, 1}, CoilForm()}));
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

QWidget* CAccessoriQuilmarDlg::CoilForm()
{
    using R = StandardUnitOptions::CoilResult;
    struct Input {
        const char* name;
        TextId caption;
        const char* unit;
        Box box;
        double& (*value)(CoilCondition&);
    };
    static constexpr Input kInputs[] = {
        {"AirTemperature", kAirTemperature, "°C", Box::AirTemperature,
         [](CoilCondition& coil) -> double& { return coil.air.temperature; }},
        {"AirHumidity", kAirHumidity, "%", Box::AirHumidity,
         [](CoilCondition& coil) -> double& { return coil.air.humidity; }},
        {"LiquidIn", kLiquidIn, "°C", Box::LiquidIn, [](CoilCondition& coil) -> double& { return coil.liquidIn; }},
        {"LiquidOut", kLiquidOut, "°C", Box::LiquidOut, [](CoilCondition& coil) -> double& { return coil.liquidOut; }},
    };
    struct Output {
        const char* name;
        TextId caption;
        const char* unit;
        int decimals;
        double R::*value;
    };
    static constexpr Output kOutputs[] = {
        {"Capacity", kCapacity, "kW", 2, &R::capacity},
        {"OutletTemperature", kAirOutlet, "°C", 1, &R::outletTemperature},
        {"OutletHumidity", kAirOutletHumidity, "%", 1, &R::outletHumidity},
        {"AirDrop", kAirDrop, "Pa", 1, &R::airPressureDrop},
        {"LiquidFlow", kLiquid, "l/h", 0, &R::liquidFlow},
        {"LiquidInResult", kLiquidIn, "°C", 2, &R::liquidIn},
        {"LiquidOutResult", kLiquidOut, "°C", 2, &R::liquidOut},
        {"LiquidDrop", kLiquidDrop, "kPa", 1, &R::liquidPressureDrop},
    };

    // A row a quantity, a column a season; the results are those of the coil as the unit was last calculated.
    auto* form = new Form(m_binder, kDesignConditions);
    form->Headings({kSummer, kWinter});
    // The winter field goes beside the summer one, under the row's caption.
    const auto place = [form](Season season, TextId caption) {
        return season == Season::Summer ? std::pair(form, Caption(caption)) : std::pair(&form->Beside(), Caption());
    };
    for (const Input& input : kInputs)
        for (const Season season : {Season::Summer, Season::Winter}) {
            const auto [column, caption] = place(season, input.caption);
            column
                ->Number(SeasonName(season) + input.name, caption, input.value(m_options.Conditions(season)),
                         input.unit, 1)
                .EnabledIf([this, season, box = input.box] { return m_options.IsEnabled(season, box); });
        }
    for (const Output& output : kOutputs)
        for (const Season season : {Season::Summer, Season::Winter}) {
            const auto [column, caption] = place(season, output.caption);
            const auto shown = [this, season, value = output.value] {
                const auto found = m_options.Result(season);
                return found ? (*found).*value : 0.0;
            };
            column->Result(SeasonName(season) + output.name, caption, shown, output.unit, output.decimals);
        }
    return form;
}

bool CAccessoriQuilmarDlg::OnOK()
{
    m_options.OnOK();
    return true;
}
