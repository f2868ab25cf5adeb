/*
 * Shows the page on which a section's fan is chosen: three forms on top, the result list with the
 * accessories beside it, and two lines of notes below. The fields edit the section's request in
 * place, and most of them then call a handler of the FanSelection, which keeps the choices
 * consistent and selects again. Captions, visibility and table contents are given to the binder as
 * functions that read the current state, so the view stores no results of its own. A template unit
 * gets a reduced page, with fewer fields and a table of four columns.
 */
#include "sections/fans/ui/fan_view.h"

#include "core/config.h"
#include "core/format.h"
#include "core/units.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/ratings/ecodesign.h"
#include "sections/fans/fan_section.h"
#include "sections/fans/report/fan_curves.h"
#include "sections/fans/selection/fan_selection.h"
#include "ui/controls/form.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"
#include "ui/controls/section_grid.h"
#include "ui/unit/fan_curve_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

namespace txt {
constexpr TextId StaticPressure{14000};
constexpr TextId AirFlow{14590};
constexpr TextId UsefulPressure{14670};
constexpr TextId InternalPressure{14681};
constexpr TextId AddedPressure{14690};
constexpr TextId MotorMargin{14020};
constexpr TextId Tolerance{14021};
constexpr TextId Maker{917011};
constexpr TextId Series{14640};
constexpr TextId FanType{14645};
constexpr TextId FlowShare{917012};
constexpr TextId MotorType{14655};
constexpr TextId FanWall{12441};
constexpr TextId Inverted{105800};
constexpr TextId NotInEurovent{65530};
constexpr TextId Curve{917013};
constexpr TextId Fan{14628};
constexpr TextId Power{14900};
constexpr TextId Speed{14910};
constexpr TextId OutletSound{14920};
constexpr TextId InletSound{14930};
constexpr TextId DynamicPressure{14931};
constexpr TextId AbsorbedPower{256980};
constexpr TextId SoundPower{257503};
constexpr TextId SoundPressure{256981};
constexpr TextId Voltage{911197};
} // namespace txt

constexpr int kFormSpacing = 16;
const QColor kBelowErpTier(255, 255, 0);

} // namespace

// The cast is unchecked, so the section's Selection() must be a FanSelection. The view works on
// the section's own objects, which therefore have to outlive it.
CVentilView::CVentilView(CVentMandata& fan, QWidget* parent)
    : CBaseView(fan, parent), m_fan(fan), m_selection(static_cast<FanSelection&>(fan.Selection()))
{
    // The three columns share the width equally, and the stretch in the last one keeps the buttons
    // at its bottom.
    QLayout* forms =
        HBox({{MakePressureForm(), 1}, {MakeFanForm(), 1}, {VBox({MakeMotorForm(), kStretch, MakeCommands()}), 1}});
    forms->setSpacing(kFormSpacing);
    // The forms take the whole width and the accessories stand beside the list, so that in a large font neither the
    // forms nor the list's columns are cut to make room for the other.
    auto* accessories = new CSectionGrid(m_binder, fan);
    accessories->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    SetContent(VBox({forms, {HBox({{MakeResultTable(), 1}, accessories}), 1}, MakeNotes()}));
}

bool CVentilView::IsTemplateUnit() const
{
    return m_fan.Offer().modes.m_isTemplateUnit;
}

QWidget* CVentilView::MakePressureForm()
{
    FanRequest& request = m_fan.request;
    const auto changed = [this] { m_selection.OnInputChanged(); };
    const auto designed = [this] { return !IsTemplateUnit(); };
    // A negative internal loss is shown as 0.
    const auto internal = [this] { return std::max(0, m_fan.duty.perditeInterne); };
    // Read again at each call, so a changed flow or display unit shows up. If the conversion
    // yields nothing, a default ConvertedValue stands in.
    const auto flow = [this] {
        return ConvertiUnita(-1, m_fan.Offer().unit.UMPORTATA, m_fan.duty.portata).value_or(ConvertedValue());
    };
    // Copies `flow` instead of referring to it, because the form keeps this function after the
    // method has returned.
    const auto flowText = [=] { return DisplayNumber(flow().value, flow().decimals); };

    auto* form = new Form(m_binder);
    form->ResultText("airFlow", txt::AirFlow, flowText, [=] { return flow().label; })
        .Widget<QLineEdit>()
        ->setAlignment(Qt::AlignRight);
    // In a template unit this field stays visible but locked, while the added pressure below
    // disappears.
    form->Number("usefulPressure", txt::UsefulPressure, request.staUtile, "Pa", 1)
        .Range(0, 10000)
        .OnChange(changed)
        .EnabledIf(designed);
    // Unlike the useful pressure, this may be negative and so lower the duty.
    form->Number("addedPressure", txt::AddedPressure, request.pressAgg, "Pa")
        .Range(-10000, 10000)
        .OnChange(changed)
        .VisibleIf(designed);
    form->Result("internalPressure", txt::InternalPressure, internal, "Pa");
    return form;
}

QWidget* CVentilView::MakeFanForm()
{
    // Both names refer to objects of the section, not to locals, so the functions below may
    // capture them by reference and still run after this method returns.
    FanSelection& selection = m_selection;
    FanRequest& request = m_fan.request;
    auto* form = new Form(m_binder);
    // With a single maker there is nothing to choose, and the field is hidden.
    form->Choice("maker", txt::Maker, selection.makers, request.marca)
        .OnChange([&] { selection.OnSelchangeMaker(); })
        .VisibleIf([&] { return selection.makers.Count() > 1; });
    form->Choice("series", txt::Series, selection.series, request.serie)
        .OnChange([&] { selection.OnSelchangeSeries(); })
        .EnabledIf([&] { return selection.CanChooseSeries(); });
    form->Choice("fanType", txt::FanType, selection.fanTypes, request.doppio)
        .OnChange([&] { selection.OnSelchangeFanType(); })
        .EnabledIf([this] { return !m_fan.IsFanWall(); })
        .VisibleIf([] { return GetConfigInt("HIDECOMBOTIPOVENT") != 1; });
    // Has a meaning only for a double fan. The range starts at 1 because the electric power is
    // divided by this share.
    form->Number("flowShare", txt::FlowShare, request.perc, "%")
        .Range(1, 100)
        .OnChange([&] { selection.OnInputChanged(); })
        .EnabledIf([&] { return selection.CanEditPercentage(); })
        .VisibleIf([&] { return request.doppio; });
    // A fan wall and a double fan exclude each other: this field is hidden for a double fan, and
    // the fan type is locked for a wall.
    form->Choice("fanWall", txt::FanWall, selection.fanWalls, request.nVentParete)
        .OnChange([&] { selection.OnSelchangeFanWall(); })
        .EnabledIf([&] { return selection.IsSelectedFanEC(); })
        .VisibleIf([&] { return !selection.fanWalls.IsEmpty() && !request.doppio; });
    // Hides the form as a whole for a template unit, on top of the conditions of its fields.
    m_binder.Show(form).VisibleIf([this] { return !IsTemplateUnit(); });
    return form;
}

QWidget* CVentilView::MakeMotorForm()
{
    FanSelection& selection = m_selection;
    FanRequest& request = m_fan.request;
    // The caption is a function because the maker can change while the page is open.
    const auto margin = [this] {
        return UiText(m_fan.IsMadeBy(FanMaker::EbmPapst) ? txt::Tolerance : txt::MotorMargin);
    };
    const auto designed = [this] { return !IsTemplateUnit(); };

    auto* form = new Form(m_binder);
    // `designed` is a local object and has to be copied into the condition; captured by reference
    // it would dangle once the form is built. A fan with an EC motor has no poles to choose, so
    // the field goes.
    form->Choice("motorType", txt::MotorType, selection.motorTypes, request.motore)
        .OnChange([&] { selection.OnSelchangeMotorType(); })
        .EnabledIf([&] { return selection.CanChooseMotorType(); })
        .VisibleIf([=, &selection] { return designed() && !selection.IsSelectedFanEC(); });
    // The percentage is added to the absorbed power when a motor is sought, so the upper end of
    // 200 asks for three times that power.
    form->Number("motorMargin", margin, request.incrPotenza, "%")
        .Range(0, 200)
        .OnChange([&] { selection.OnInputChanged(); })
        .EnabledIf([&] { return selection.CanEditMargin(); })
        .VisibleIf(designed);
    form->Check("inverted", txt::Inverted, request.inv)
        .OnChange([&] { selection.OnInvertiVentilatore(); })
        .VisibleIf(designed);
    // Has no handler, so ticking it starts no new selection from here.
    form->Check("notInEurovent", txt::NotInEurovent, m_fan.m_noEurovent).VisibleIf([this] {
        return m_fan.Offer().unit.EUROVENT;
    });
    return form;
}

QLayout* CVentilView::MakeNotes()
{
    // Stays blank until a row is chosen, since the motor and the other texts describe the chosen
    // fan.
    const auto chosen = [this] {
        if (IsTemplateUnit() || m_selection.ChosenRow() < 0)
            return QString();
        QStringList parts{Format("%s %.0f Pa", UiText(txt::StaticPressure), m_fan.duty.designPressure),
                          m_selection.MotorText(), m_selection.InfoText(), m_selection.AtexText()};
        // A text that does not apply is empty; left in, it would put two separators side by side.
        parts.removeAll(QString());
        return DisplayText(parts.join("  |  "));
    };
    // Depends on there being results, not on a chosen row, so the source is named even before a
    // fan is picked.
    const auto source = [this] { return m_selection.Rows().empty() ? QString() : UiText(m_selection.SourceNote()); };
    QLayout* notes = VBox({MakeNote("chosenFan", chosen, true), MakeNote("sourceNote", source, false)});
    notes->setSpacing(0);
    return notes;
}

QLayout* CVentilView::MakeCommands()
{
    QPushButton* calculate = MakeCalculateButton();
    QPushButton* curve = MakeButton("fanCurve", txt::Curve, "chart");
    // RefreshCurveData runs as part of the condition, and the test before it keeps it from running
    // on a section that is not initialized.
    m_binder.Command(curve, [this] { OnFanCurve(); })
        .EnabledIf([this] { return m_fan.IsInitialized() && RefreshCurveData(m_fan); })
        .VisibleIf([this] { return GetConfigInt("DISEGNAGRAFVENT") == 1 && !IsTemplateUnit(); });
    return HBox({calculate, curve});
}

QWidget* CVentilView::MakeNote(const QString& name, Caption text, bool bold)
{
    auto* label = new CLabel;
    label->setObjectName(name);
    // The width of the text is ignored in the layout, so a long note cannot force the page wider.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->SetFontBold(bold);
    m_binder.Bind(label, std::move(text));
    return label;
}

// The order and number of the columns must match the cells that Lines() fills in, for both kinds
// of unit. A full list has twelve columns, or thirteen with the price.
std::vector<ResultTable::Column> CVentilView::Columns() const
{
    if (IsTemplateUnit()) {
        return {{txt::AbsorbedPower, "kW", 2},
                {txt::SoundPower, "dB(A)", 1},
                {txt::SoundPressure, "dB(A)", 1},
                {txt::Voltage, "V", 1}};
    }
    std::vector<ResultTable::Column> columns{{txt::Fan},
                                             {txt::Power, "kW", 2},
                                             {txt::Speed, "rpm", 0},
                                             {txt::OutletSound, "dB(A)", 1},
                                             {txt::InletSound, "dB(A)", 1},
                                             {"η", "%", 2},
                                             {txt::DynamicPressure, "Pa", 0},
                                             {"Mot.", "kW", 2},
                                             {"Vel.", "m/s", 1}};
    // Lines() makes the same test before it adds the price cell; if the two differed, every later
    // figure would stand under the wrong heading.
    if (ArePricesShown())
        columns.push_back({m_fan.Offer().GetSiglaValutaPrezzi(), {}, 2});
    columns.push_back({"SFP", SfpUnit().label, 2, true});
    // The column is in the list with or without a fan wall and only its flag differs, so its cell
    // is always needed.
    columns.push_back({"Nr Fans", {}, 0, !m_fan.IsFanWall()});
    columns.push_back({"ERP", {}, 0});
    return columns;
}

std::vector<ResultTable::Line> CVentilView::Lines() const
{
    std::vector<ResultTable::Line> lines;
    // Keeps the order of Rows(), because the position of a line is used as the index for
    // ChosenRow() and ChooseRow().
    for (const FanRow& row : m_selection.Rows()) {
        const RISVENT& fan = row.fan;
        ResultTable::Line& line = lines.emplace_back();
        if (IsTemplateUnit()) {
            // The figures of the unit's summary, so that the table and the panel agree on the chosen fan.
            const FanResults results = m_fan.ResultsOf(fan);
            line.cells = {results.absorbedPower, results.soundPower, results.soundPressure, results.voltage};
            continue;
        }
        line.cells = {row.name,       fan.absorbedPower,   fan.speed,      fan.soundPowerA, fan.soundPowerInletA,
                      row.efficiency, fan.dynamicPressure, row.motorPower, row.velocity};
        // A fan whose motor or parts the price list lacks has no price to show.
        if (ArePricesShown())
            line.cells += row.price && !row.price->IsNegative() ? QVariant(row.price->ToDouble()) : QVariant("N.A.");
        line.cells << row.sfp << fan.fanCount;
        // A fan without a tier gets an empty cell rather than a 0.
        line.cells += fan.erpYear > 0 ? QVariant(fan.erpYear) : QVariant();
        // The name of a fan that a casing of fixed size lacks room for; choosing it says how many mm.
        if (row.missingWidth > 0)
            line.cellColours = {look::kAlert};
        // A missing tier counts as below the current one: where Ecodesign applies, 2013 and 0 are
        // both coloured, 2015 is not.
        if (m_fan.Offer().unit.ECODESIGN && fan.erpYear < kCurrentErpTier)
            line.background = kBelowErpTier;
    }
    return lines;
}

QWidget* CVentilView::MakeResultTable()
{
    auto* table = new ResultTable("fans");
    // The template unit's few columns would take the widths of the full list's first ones.
    if (!IsTemplateUnit())
        table->KeepColumnWidths("Ventilatore");
    // `shown` lives in the function between refreshes and holds the last layout. It starts at zero
    // columns, which no real layout has, so the first refresh always sets them.
    m_binder.Show(table, [=, this, shown = std::pair<size_t, bool>()]() mutable {
        std::vector<ResultTable::Column> columns = Columns();
        // The column count alone would miss a switch to or from a fan wall, which changes a flag
        // and not the number. Columns are set again only on a change, and before the rows that
        // have to fit them.
        if (const std::pair layout(columns.size(), m_fan.IsFanWall()); std::exchange(shown, layout) != layout)
            table->SetColumns(std::move(columns));
        table->SetRows(Lines(), m_selection.ChosenRow());
    });
    connect(table, &ResultTable::RowChosen, this,
            [this](int index) { m_binder.UserChange([&] { m_selection.ChooseRow(index); }); });
    return table;
}

void CVentilView::OnFanCurve()
{
    // Holds `curveRefresh` at true while the dialog is open, as exec() returns only when it
    // closes. The former value comes back on every way out, an exception included.
    const QScopedValueRollback showing(m_fan.curveRefresh, true);
    CDlgVentGraph(m_fan, m_fan.curveLogScale, !HasCurvePicture(m_fan), this).exec();
}
