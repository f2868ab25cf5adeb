/*
 * Builds the form of the plate exchanger section and ties its controls to the section's data and
 * to the selection. Inputs, accessories and options stand in tabs on the left; commands, the table
 * of candidates and the notes stand on the right. Edits are written through the binder straight
 * into the section or the unit's row, after which a handler of PlateSelection reacts to them.
 * Table and notes are filled by functions that read the selection anew, so they hold no results of
 * their own. A template unit gets a reduced form: its design case is only shown, and its limits,
 * pack sizes and further options are left out.
 */
#include "sections/recovery/plate/ui/plate_view.h"

#include "core/config.h"
#include "core/text_tools.h"
#include "core/units.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/sections/estimate_note.h"
#include "sections/recovery/plate/selection/plate_selection.h"
#include "ui/controls/combo.h"
#include "ui/controls/flow_row.h"
#include "ui/controls/form.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"
#include "ui/controls/result_table.h"
#include "ui/controls/section_grid.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr TextId kOutdoor{14500};
constexpr TextId kExhaust{14510};
constexpr TextId kModel{14540};
constexpr TextId kPower{14560};
constexpr TextId kAirFlow{14590};
constexpr TextId kTemperature{14600};
constexpr TextId kHumidity{14610};
constexpr TextId kMaxDrop{14620};
constexpr TextId kMinEfficiency{14625};
constexpr TextId kPacks{14638};
constexpr TextId kShortEfficiency{14647};
constexpr TextId kSupplyOutlet{14652};
constexpr TextId kExhaustOutlet{14654};
constexpr TextId kAccessories{25000};
constexpr TextId kAir{47040};
constexpr TextId kBypassRule{65524};
constexpr TextId kBypassDampers{65525};
constexpr TextId kSummerDesign{65527};
constexpr TextId kFixedWidth{130740};
constexpr TextId kFixedSide{130750};
constexpr TextId kVerification{131010};
constexpr TextId kEcodesign{131015};
constexpr TextId kPrintSummer{131020};
constexpr TextId kPrintWinter{131021};
constexpr TextId kEfficiency{256985};
constexpr TextId kOutletTemperature{256986};
constexpr TextId kOptions{913009};
constexpr TextId kFilter{918500};
constexpr TextId kSummerTemperature{919501};
constexpr TextId kSummerHumidity{919502};
constexpr TextId kFromUnit{919503};
constexpr TextId kPrice{919504};
constexpr TextId kOutdoorDrop{919505};
constexpr TextId kDryEfficiency{919507};
constexpr TextId kNotEurovent{919508};
constexpr TextId kAddSections{919509};
constexpr TextId kSummerResult{919510};

/// A column of the candidates' table.
struct CandidateColumn {
    ResultTable::Column heading;
    std::function<QVariant(const SRecuResult&)> cell;
};

// Heading and cell are kept in one entry, so that the two cannot get out of step when a column is
// added. Most cells are plain member pointers, which std::function calls with the candidate. The
// price column holds a reference to `selection`, which therefore has to outlive the table.
std::vector<CandidateColumn> CandidateColumns(const PlateSelection& selection, bool templateUnit)
{
    using R = SRecuResult;
    if (templateUnit) {
        return {{{kPower, "kW", 2}, &R::power},
                {{kDryEfficiency, "%", 2}, &R::ecoEfficiency},
                {{kEfficiency, "%", 2}, &R::efficiency},
                {{kOutletTemperature, "°C", 2}, &R::supplyOutletTemp}};
    }
    std::vector<CandidateColumn> columns{{{kModel}, &R::modelName},
                                         {{kPower, "kW", 2}, &R::power},
                                         {{kOutdoorDrop, "Pa", 0}, &R::supplyPressureDrop},
                                         {{kPacks, {}, 0}, &R::exchangerCount},
                                         {{kShortEfficiency, "%", 2}, &R::efficiency},
                                         {{kSupplyOutlet, "°C", 2}, &R::supplyOutletTemp},
                                         {{kExhaustOutlet, "°C", 2}, &R::exhaustOutletTemp}};
    // This is decided once, when the view is built; the currency in the heading is asked for
    // through a function instead.
    if (ArePricesShown()) {
        columns.push_back({{kPrice, [&selection] { return selection.Offer().GetSiglaValutaPrezzi(); }, 0},
                           [&selection](const R& candidate) {
                               // A candidate without a price to show gets an empty cell, not a
                               // zero.
                               const std::optional<double> price = selection.ShownPrice(candidate);
                               return price ? QVariant(*price) : QVariant();
                           }});
    }
    return columns;
}

} // namespace

CRecupStaticoView::CRecupStaticoView(PlateSelection& selection)
    : CBaseView(selection.Section()), m_selection(selection), m_plate(selection.Plate()),
      m_template(selection.Offer().modes.m_isTemplateUnit)
{
    QWidget* accessories = new CSectionGrid(m_binder, m_plate);
    QWidget* candidates = MakeCandidates();
    // The lists take the height that there is, and do not push the notes out of sight.
    for (QWidget* list : {accessories, candidates})
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

    auto* inputs = new QTabWidget;
    inputs->setObjectName("inputs");
    for (const auto& [title, layout] : {std::pair{kAir, VBox({MakeDesignCase(), kStretch})},
                                        {kAccessories, VBox({accessories})},
                                        {kOptions, VBox({MakeOptions(), kStretch})}}) {
        inputs->addTab(MakePage(layout), UiText(title));
        layout->setContentsMargins(0, look::kRowSpacing, 0, 0);
    }
    SetContent(HBox({inputs, {VBox({MakeCommands(), {candidates, 1}, MakeNotes()}), 1}}));
}

Form* CRecupStaticoView::MakeDesignCase()
{
    auto* form = new Form(m_binder);
    UnitRow& unit = m_plate.Offer().unit;
    // A handler that calls through a member function pointer holds the selection itself, never `this`: built with
    // GCC 12's undefined-behaviour checks, `(m_selection.*handler)()` in a lambda takes a stack address for the view.
    const auto addPair = [&](const QString& name, TextId caption, double& outdoor, double& exhaust, const char* symbol,
                             void (PlateSelection::*edited)()) {
        // The unit symbol also chooses the range: 0 to 100 for humidities, -100 to 200 for
        // temperatures. A pair with another unit would get the temperature range.
        const bool percent = *symbol == '%';
        // Both fields share one line and one handler; the caption stands at the first and the unit
        // at the second. The object names are put together from the prefix and `name`, as in
        // "outdoorHumidity".
        for (Binding* field : {&form->Number("outdoor" + name, caption, outdoor, {}, 1),
                               &form->Beside().Number("exhaust" + name, {}, exhaust, symbol, 1)})
            field->Range(percent ? 0 : -100, percent ? 100 : 200)
                .EnabledIf([this] { return !m_template; })
                .OnChange([&selection = m_selection, edited] { (selection.*edited)(); });
    };
    form->Headings({kOutdoor, kExhaust});
    AddFlows(*form);
    using S = PlateSelection;
    // The design states belong to the section and the summer states to the unit's row, hence the
    // two handlers. In each pair the outdoor air comes first, matching the headings above.
    addPair("Temperature", kTemperature, m_plate.m_tempEsterna, m_plate.m_tempEspulsa, "°C", &S::OnInputEdited);
    addPair("Humidity", kHumidity, m_plate.m_urEsterna, m_plate.m_urEspulsa, "%", &S::OnInputEdited);
    addPair("SummerTemperature", kSummerTemperature, unit.TEMPESTESTERNA, unit.TEMPESTRICIR, "°C", &S::OnSummerEdited);
    addPair("SummerHumidity", kSummerHumidity, unit.UMESTESTERNA, unit.UMESTRICIR, "%", &S::OnSummerEdited);
    // The limits below would have no effect for a template unit, since CreaFileInput() sends fixed
    // ones in their place.
    if (m_template)
        return form;

    for (Binding* limit : {&form->Number("maxDrop", kMaxDrop, m_plate.m_dpMax, "Pa").Range(0, 9999),
                           &form->Number("minEfficiency", kMinEfficiency, m_plate.m_minRend, "%", 1).Range(0, 100)})
        limit->OnChange([this] { m_selection.OnInputEdited(); });
    if (m_selection.MayEditPack())
        AddPackSizes(*form);
    return form;
}

// The flows are stored in one unit, which ConvertiUnita() knows as -1, and shown in the one that
// the offer has chosen. Both directions pass through the same conversion, so the section never
// holds a flow in the displayed unit.
void CRecupStaticoView::AddFlows(Form& form)
{
    // The unit is looked up at each call, so values and label follow a change of it.
    const auto shownUnit = [this] { return m_plate.Offer().unit.UMPORTATA; };
    const auto converted = [](int from, int to, double flow) {
        return ConvertiUnita(from, to, flow).value_or(ConvertedValue{});
    };
    // The closures are copied, but `flow` is held by reference: it has to be a member of the
    // section, as here, and not a local variable.
    const auto field = [=](double& flow) {
        return Field<double>([=, &flow] { return converted(-1, shownUnit(), flow).value; },
                             [=, &flow](double shown) { flow = converted(shownUnit(), -1, shown).value; });
    };
    // Converting a flow of 1 serves only to get at the label that comes with the result. The
    // decimals are taken the same way, but once, while the form is built.
    const auto label = [=] { return converted(-1, shownUnit(), 1).label; };
    const int decimals = converted(-1, shownUnit(), 1).decimals;
    for (Binding* flow : {&form.Number("outdoorFlow", kAirFlow, field(m_plate.m_portEsterna), {}, decimals),
                          &form.Beside().Number("exhaustFlow", {}, field(m_plate.m_portEspulsa), label, decimals)})
        flow->Range(0, 1e6).EnabledIf([this] { return !m_template; }).OnChange([this] { m_selection.OnInputEdited(); });
}

void CRecupStaticoView::AddPackSizes(Form& form)
{
    // A size that the brand's sizing fixes keeps its box checked; a width that the room gives is only shown. The
    // handlers hold the selection, as in MakeDesignCase().
    const auto add = [&](const QString& name, TextId caption, bool& fixed, int& size, bool byBrand, bool byRoom,
                         void (PlateSelection::*toggled)()) {
        // The box decides whether the size beside it may be edited. With the box clear the number
        // stays visible but locked, and MakePackQuery() may fill it from the room.
        auto* box = new QCheckBox;
        box->setObjectName(name + "Fixed");
        form.Add(m_binder.Bind(box, fixed)
                     .EnabledIf([byBrand] { return !byBrand; })
                     .OnChange([&selection = m_selection, toggled] { (selection.*toggled)(); }),
                 caption);
        // `fixed` is captured by reference, so the field opens and closes as the box is ticked.
        // `byRoom` is a copy, taken when the form is built, and keeps the field locked even with
        // the box ticked.
        form.Beside()
            .Number(name, {}, size, "mm")
            .Range(0, 9999)
            .EnabledIf([&fixed, byRoom] { return fixed && !byRoom; })
            .OnChange([this] { m_selection.OnInputEdited(); });
    };
    using S = PlateSelection;
    // Width and side differ in their last flag: only a width can be locked because the room gives
    // it.
    add("packWidth", kFixedWidth, m_plate.m_latoEff, m_plate.m_datiCatalogo.width, S::BrandFixesWidth(),
        S::RoomGivesWidth(), &S::OnLatoEffettivo);
    add("plateSide", kFixedSide, m_plate.m_altEff, m_plate.m_datiCatalogo.side, S::BrandFixesSide(), false,
        &S::OnAltezzaEffettiva);
}

QLayout* CRecupStaticoView::MakeCommands()
{
    auto* supplier = new CDAOCombo;
    supplier->setObjectName("supplier");
    // With a single supplier there is nothing to choose, so the list is hidden; the section's
    // maker stays bound to it.
    m_binder.Bind(supplier, m_selection.suppliers, m_plate.m_marca)
        .VisibleIf([this] { return m_selection.suppliers.Count() > 1; })
        .OnChange([this] { m_selection.OnSelchangeMarca(); });

    QPushButton* fromUnit = MakeButton("fromUnit", kFromUnit);
    // The action runs inside UserChange(), as the choice of a table row does, because it changes
    // the section by a command and not through a bound field.
    m_binder.Command(fromUnit, [this] { m_binder.UserChange([this] { m_selection.OnTrattamento(); }); })
        .EnabledIf([this] { return m_plate.Offer().unit.CALCOLATRATTAMENTI || m_plate.m_calcEstivo; });

    auto* preset = new CDAOCombo;
    preset->setObjectName("intakePreset");
    supplier->KeepWhole();
    preset->KeepWhole();
    QPushButton* add = MakeButton("addSections", "+");
    add->setToolTip(UiText(kAddSections));
    // One condition serves the list of presets and its button, so that neither is ever shown
    // without the other.
    const auto canAdd = [this] { return !m_template && m_selection.CanAddSections(); };
    m_binder.Bind(preset, m_selection.intakePresets).VisibleIf(canAdd);
    m_binder.Command(add, [this] { m_selection.OnAddSections(); }).VisibleIf(canAdd);
    // The sections to add go below the calculation where the column is too narrow for both.
    auto* commands = new FlowRow(look::kSpacing, look::kSpacing);
    commands->Add({HBox({supplier, MakeCalculateButton(), fromUnit, kStretch}), 1}, FlowRow::Line::First);
    commands->Add(HBox({preset, add}));
    return commands;
}

QWidget* CRecupStaticoView::MakeCandidates()
{
    // The columns are local, so the function that fills the table below takes a copy of them.
    // Headings and cells come from the same list and thus keep the same order.
    const std::vector<CandidateColumn> columns = CandidateColumns(m_selection, m_template);
    std::vector<ResultTable::Column> headings;
    for (const CandidateColumn& column : columns)
        headings.push_back(column.heading);

    auto* table = new ResultTable("candidates", headings);
    // The template unit's columns are others than those of the full list.
    if (!m_template)
        table->KeepColumnWidths("Recuperatore");
    m_binder.Show(table, [this, table, columns] {
        std::vector<ResultTable::Line> lines;
        // Rows() gives indexes into Candidates(), so a row number is not a candidate's number:
        // with rows 0, 2 and 5, the second line shows candidate 2.
        for (int index : m_selection.Rows()) {
            const SRecuResult& candidate = m_selection.Candidates()[index];
            ResultTable::Line& line = lines.emplace_back();
            for (const CandidateColumn& column : columns)
                line.cells += column.cell(candidate);
            // Such a candidate is only marked by its colour; it stays in the table and can be
            // chosen like the others.
            if (m_selection.FailsEcodesign(candidate))
                line.background = Qt::yellow;
        }
        table->SetRows(lines, m_selection.ChosenRow());
    });
    // The table reports a row, which is turned back into a candidate's index through Rows(). That
    // list is read inside UserChange() and not before it, since the candidates may have changed by
    // then.
    connect(table, &ResultTable::RowChosen, this, [this](int row) {
        m_binder.UserChange([this, row] {
            // An edit that was still pending has emptied the list.
            if (const std::vector<int> rows = m_selection.Rows(); row < std::ssize(rows))
                m_selection.OnSelectResult(rows[row]);
        });
    });
    return table;
}

QString CRecupStaticoView::SummerText() const
{
    const SRecuResult& summer = m_plate.m_risultatoEstivo;
    // An exchanger count of zero means that there is no summer result. The empty text then hides
    // the whole note, title included.
    if (summer.exchangerCount == 0)
        return {};
    QString text = UiText(kSummerResult);
    // The values fill (V1) to (V4) in the order of the list, so a change of that order would put
    // figures under the wrong words. The pressure drop goes to (V5) separately, as it is shown
    // without the one decimal of the others.
    int place = 0;
    for (double value : {summer.supplyOutletTemp, summer.supplyOutletRH, summer.power, summer.efficiency})
        ReplacePlaceholder(QString("(V%1)").arg(++place), text, DisplayNumber(value, 1));
    ReplacePlaceholder("(V5)", text, QString::number(summer.supplyPressureDrop));
    return text;
}

QLayout* CRecupStaticoView::MakeNotes()
{
    // A note is visible only while its text is not empty, so a text function hides its note by
    // returning an empty string. The function is called both for the visibility and for the
    // content, and should therefore be cheap and change nothing. An empty title leaves out the
    // colon too.
    const auto note = [this](const char* name, TextId title, std::function<QString()> text) {
        auto* label = new CLabel;
        label->setObjectName(name);
        // A long note goes on to a further line, beside the inputs, rather than widen the form.
        label->setWordWrap(true);
        // The captures are copies: `text` has to live on in the binder after MakeNotes() has
        // returned.
        m_binder.Bind(label, [=] { return title == TextId{} ? text() : UiText(title) + ": " + text(); }).VisibleIf([=] {
            return !text().isEmpty();
        });
        return label;
    };
    // The efficiency belongs to the chosen candidate, so without a chosen row there is nothing to
    // show. The configuration and the kind of unit can hide it as well.
    const auto ecodesign = [this] {
        const bool shown = GetConfigInt("ECODESIGN") == 1 && !m_template && m_selection.ChosenRow() >= 0;
        return shown ? DisplayNumber(m_plate.GetEfficienza(), 2) + " %" : QString();
    };
    // The warnings are joined into one label, a line for each, and carry no title.
    CLabel* warnings = note("warnings", {}, [this] { return m_selection.Warnings().join('\n'); });
    warnings->SetFontBold(true).SetTextColor(look::kAlert);
    CLabel* estimate = note("estimate", {}, [] { return UiText(kEstimateNote); });
    estimate->SetFontItalic(true).SetTextColor(look::kMutedText);

    QBoxLayout* notes =
        VBox({warnings, note("ecodesign", kEcodesign, ecodesign),
              note("summer", kVerification, [this] { return SummerText(); }),
              note("filter", kFilter, [this] { return DisplayText(m_selection.FilterLabel()); }), estimate});
    notes->setSpacing(look::kRowSpacing);
    return notes;
}

Form* CRecupStaticoView::MakeOptions()
{
    auto* form = new Form(m_binder);
    // The flag is read through a function, so that the controls tied to it appear and vanish with
    // the unit's setting.
    const auto ecodesign = [this] { return m_plate.Offer().unit.ECODESIGN; };
    form->Check("summerDesign", kSummerDesign, m_plate.m_calcEstivo).VisibleIf([] {
        return GetConfigInt("SHOW_CALCOLOESTIVO") == 1;
    });
    form->Check("notEurovent", kNotEurovent, m_plate.m_noEurovent).VisibleIf(ecodesign);
    // A template unit ends here, with the summer and Eurovent boxes only.
    if (m_template)
        return form;
    // The caption names the season that is not the design case: with a summer design the box
    // offers to print the winter verification, otherwise the summer one. It is a function because
    // the box above can switch the season while the form is open.
    form->Check(
        "printSummer", [this] { return UiText(m_plate.m_calcEstivo ? kPrintWinter : kPrintSummer); },
        m_plate.m_stampaVerifica);
    // Unlike the other boxes here this one has a handler, so that the selection can react to the
    // change of the bypass dampers.
    form->Check("bypassDampers", kBypassDampers, m_plate.m_bypassDampers)
        .VisibleIf(ecodesign)
        .OnChange([this] { m_selection.OnBypassDampers(); })
        .Widget()
        ->setToolTip(UiText(kBypassRule));
    return form;
}
