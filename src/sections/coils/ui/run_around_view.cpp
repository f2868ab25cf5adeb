/*
 * Builds the form on which a run-around loop and its two coils are entered, calculated and read
 * back. The loop's data are bound to m_pair, and the rows of coil data to what CoilAt or ListsOf
 * gives for a side. AddForBoth makes such a row from one adding function, called first for the
 * section's own coil and then for the paired one, which has an editing condition of its own.
 * Changes that affect other data are passed to handlers of the selection, and the results are read
 * from m_pair and its paired data. The controls keep references to both objects, so these must
 * outlive the view.
 */
#include "sections/coils/ui/run_around_view.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/units.h"
#include "model/offer/offer.h"
#include "sections/coils/ui/coil_captions.h"
#include "ui/controls/flow_row.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"

#include <QPushButton>

namespace {

constexpr TextId kLoop{922502};
constexpr TextId kRole{147690};
constexpr TextId kMaker{913007};
constexpr TextId kFluid{147080};
constexpr TextId kGlycol{922509};
constexpr TextId kLeastEfficiency{922503};
constexpr TextId kLargestDrop{147270};
constexpr TextId kCalculationMode{168140};
constexpr TextId kCoils{922504};
constexpr TextId kSupplyAir{147880};
constexpr TextId kExhaustAir{147890};
constexpr TextId kHumidity{922505};
constexpr TextId kAirFlow{14590};
constexpr TextId kModel{922506};
constexpr TextId kWidth{103440};
constexpr TextId kHeight{103445};
constexpr TextId kRows{912011};
constexpr TextId kCircuits{912012};
constexpr TextId kConstruction{913006};
constexpr TextId kGeometry{47000};
constexpr TextId kTube{47010};
constexpr TextId kFin{47020};
constexpr TextId kFinPitch{47030};
constexpr TextId kSeparator{913008};
constexpr TextId kOverallSize{47805};
constexpr TextId kThermostat{47806};
constexpr TextId kPlaceOnly{105810};
constexpr TextId kDrainTray{12951};
constexpr TextId kEfficiency{147772};
constexpr TextId kFaceVelocity{47760};
constexpr TextId kSensibleRatio{913013};
constexpr TextId kLiquidInOut{922507};
constexpr TextId kSurface{922508};
constexpr TextId kPrice{913017};
constexpr TextId kManifoldSize{949001};

constexpr int kLargestSize = 32767;
constexpr int kMostCircuits = 999;

/// The unit stands after the second of two fields.
Caption UnitAt(RunAroundSelection::Side side, Caption unit)
{
    // In the width row, for instance, the own field gets no unit and the paired one gets "mm".
    return side == RunAroundSelection::Side::Paired ? unit : Caption();
}

} // namespace

CBatteriaRecuperoView::CBatteriaRecuperoView(RunAroundSelection& selection)
    : CoilView(selection), m_pairSelection(selection), m_pair(selection.Pair())
{
    setObjectName("runAroundCoil");
    Form& loop = MakeLoopForm();
    Form& coils = MakeCoilsForm();
    Form& materials = MakeMaterialsForm();
    Form& options = MakePairOptionsForm();
    QPushButton* calculate = MakeCalculateButton();
    m_binder.Show(calculate).EnabledIf([&] { return selection.CanCalculate(); });

    auto* note = new CLabel;
    note->setObjectName("pairNote");
    note->SetFontBold(true).SetTextColor(look::kMessage);
    m_binder.Bind(note, [&] { return selection.PairNote(); });
    Form& codes = *new Form(m_binder);
    using Side = RunAroundSelection::Side;
    AddCoilCode(codes, m_pair, [&selection] { return selection.ShownCode(Side::Own); });
    // Left empty until the pair is initialized, so no code appears for a coil that has not been
    // worked out.
    codes.Note("pairedCode",
               [this, &selection] { return m_pair.IsInitialized() ? selection.ShownCode(Side::Paired) : QString(); });
    Form& results = MakePairResultsForm();
    // As on a coil's form: the loop with its calculation, and the results, stay side by side.
    auto* row = new FlowRow(look::kSpacing, look::kSpacing);
    row->Add(VBox({loop, calculate, kStretch}), FlowRow::Line::First);
    row->Add(VBox({{coils, 1}, codes}));
    row->Add(VBox({materials, {options, 1}}));
    row->Add(results, FlowRow::Line::First);
    SetContent(VBox({row, HBox({{MakeEstimateNote(), 1}, {note, 1}}), kStretch}));
}

Form& CBatteriaRecuperoView::MakeLoopForm()
{
    constexpr double kMostGlycol = 60; // %
    // A reference to the member's object, not a copy: the lambdas that capture it by reference
    // stay valid after this method returns, which they would not with a local object.
    RunAroundSelection& selection = m_pairSelection;
    Form& form = *new Form(m_binder, kLoop);
    // A section that follows its partner still shows the controls tied to this condition, but they
    // cannot be changed here.
    const auto leads = [&] { return !selection.FollowsPartner(); };
    const auto tps = [this] { return m_pair.COSTRUTTORE == coil_maker::Tps; };
    // Copies tps instead of referring to it, because both conditions are used by the controls long
    // after these locals are gone. The two are opposites: TPS is asked for a least efficiency,
    // other makers for a largest drop, a flow and a calculation mode.
    const auto builtIn = [tps] { return !tps(); };
    form.Choice("role", kRole, selection.roles, m_pair.TipoRecupero).OnChange([&] { selection.OnSelchangeRole(); });
    // With a single maker there is nothing to choose, so the row is hidden.
    form.Choice("maker", kMaker, selection.makers, m_pair.COSTRUTTORE)
        .OnChange([&] { selection.OnSelchangeCostruttore(); })
        .EnabledIf(leads)
        .VisibleIf([&] { return selection.makers.Count() > 1; });
    form.Choice("liquid", kFluid, selection.liquids, m_pair.TipoLiq);
    Input(form.Choice("glycolKind", {}, selection.glycols, m_pair.TipoGlic)).EnabledIf(leads);
    Input(form.Number("glycol", kGlycol, m_pair.PercGlicole, "%")).Range(0, kMostGlycol).EnabledIf(leads);
    Input(form.Number("leastEfficiency", kLeastEfficiency, m_pair.EFFMIN, "%"))
        .Range(0, 100)
        .EnabledIf(leads)
        .VisibleIf(tps);
    Input(form.Number("largestDrop", kLargestDrop, m_pair.CIRCUITIDPMAX, "kPa")).EnabledIf(leads).VisibleIf(builtIn);
    Input(form.Number("askedFlow", coil_caption::LiquidFlow, m_pair.PORTATALIQVER, "l/h")).VisibleIf(builtIn);
    // A new mode leads straight to OnCalcola, without waiting for the calculate button.
    form.Choice("mode", kCalculationMode, selection.calculationModes, m_pair.TOLLERANZA)
        .OnChange([&] { selection.OnCalcola(); })
        .VisibleIf(builtIn);
    form.Choice("model", kModel, selection.models).OnChange([&] { selection.OnModelChanged(); }).VisibleIf([&] {
        return selection.CanEditPairedCoil();
    });
    form.Check("thermostat", kThermostat, m_pair.TERMOSTATO).VisibleIf(CBatteriaSect::HasTermostatoOption);
    return form;
}

Form& CBatteriaRecuperoView::MakeTwoCoilForm(Caption title)
{
    Form& form = *new Form(m_binder, title);
    // The first column belongs to the section's own coil. When the pair is heating, that coil
    // stands in the supply air and the paired one in the exhaust air; otherwise the headings
    // change places. They are functions so that a change of role can turn them round.
    form.Headings({[this] { return UiText(m_pair.IsHeating() ? kSupplyAir : kExhaustAir); },
                   [this] { return UiText(m_pair.IsHeating() ? kExhaustAir : kSupplyAir); }});
    return form;
}

void CBatteriaRecuperoView::AddForBoth(Form& form, const QString& name, Caption caption,
                                       const std::function<Binding&(Form&, const QString&, Caption, Side)>& add,
                                       const std::function<bool()>& enabled)
{
    // The own control comes first, as Beside() below continues the row it begins. An empty enabled
    // means no condition; it is tested before the call because calling an empty std::function
    // throws.
    add(form, name, caption, Side::Own).EnabledIf([enabled] { return !enabled || enabled(); });
    // The paired control has no caption, since it shares the row's, and its name gets a suffix to
    // stay distinct, such as "widthPaired". It needs the right to edit the paired coil on top of
    // the row's own condition.
    add(form.Beside(), name + "Paired", {}, Side::Paired).EnabledIf([enabled, this] {
        return m_pairSelection.CanEditPairedCoil() && (!enabled || enabled());
    });
}

Form& CBatteriaRecuperoView::MakeCoilsForm()
{
    RunAroundSelection& selection = m_pairSelection;
    Form& form = MakeTwoCoilForm(kCoils);
    // Makes an adding function for AddForBoth. The argument value is a function that picks a field
    // from a PairCoil, so the same row description serves both sides.
    const auto number = [&](auto value, Caption unit, int decimals, double least, double most) {
        // Everything but the selection and this is copied, because the parameters of number are
        // gone by the time AddForBoth calls the result.
        return [=, &selection, this](Form& to, const QString& name, Caption caption, Side side) -> Binding& {
            return Input(to.Number(name, caption, value(selection.CoilAt(side)), UnitAt(side, unit), decimals))
                .Range(least, most);
        };
    };
    // Lets a number field, which works with double, edit an int. Entries are rounded to the
    // nearest whole number: 2.4 stores 2 and 2.6 stores 3. The argument must refer to the stored
    // field, as both functions keep that reference.
    const auto whole = [](int& value) {
        return Field<double>{[&value] { return 1.0 * value; }, [&value](double entered) { value = qRound(entered); }};
    };
    // The flow is stored in cubic metres per hour and shown in the offer's unit. If that unit is
    // litres per second, a stored 3600 is shown as 1000, and an entered 500 is stored as 1800.
    // Both functions keep a copy of coil, so its flow must refer to the stored figure for an entry
    // to reach it.
    const auto flow = [this](const PairCoil& coil) {
        // A conversion without a result falls back to the value of a default ConvertedValue.
        const auto convert = [](int from, int to, double value) {
            return ConvertiUnita(from, to, value).value_or(ConvertedValue{}).value;
        };
        // Kept by reference, so a change of the offer's unit takes effect without rebuilding the
        // form.
        const int& unit = m_pair.Offer().unit.UMPORTATA;
        return Field<double>{[=, &unit] { return convert(kCubicMetresPerHour, unit, coil.flow); },
                             [=, &unit](double shown) { coil.flow = convert(unit, kCubicMetresPerHour, shown); }};
    };
    // Applies to the width and height rows; the other rows pass no condition.
    const auto sizes = [&] { return selection.CanEditSizes(); };

    AddForBoth(form, "airInlet", coil_caption::InletTemperature,
               number([](const PairCoil& c) { return Field<double>(c.temperature); }, "°C", 1, -60, 150));
    AddForBoth(form, "humidity", kHumidity,
               number([](const PairCoil& c) { return Field<double>(c.humidity); }, "%", 0, 0, 100));
    // The unit is a function because the offer can change it. The limits apply to the figure as
    // shown, so the largest flow that can be stored depends on the unit.
    AddForBoth(form, "airFlow", kAirFlow,
               number(
                   flow, [&] { return selection.AirFlowUnit(); }, 0, 0, 1e6));
    // A width or height starts from 1 mm, whereas the number of circuits below may be 0.
    AddForBoth(form, "width", kWidth,
               number([=](const PairCoil& c) { return whole(c.width); }, "mm", 0, 1, kLargestSize), sizes);
    AddForBoth(form, "height", kHeight,
               number([=](const PairCoil& c) { return whole(c.height); }, "mm", 0, 1, kLargestSize), sizes);
    // The handler gets no side, unlike those for geometry, tube, fin and pitch, so it has to serve
    // a change on either coil.
    AddForBoth(form, "rows", kRows, [&](Form& to, const QString& name, Caption caption, Side side) -> Binding& {
        return to.Choice(name, caption, selection.rows, selection.CoilAt(side).rows).OnChange([&] {
            selection.OnRowsChanged();
        });
    });
    AddForBoth(form, "circuits", kCircuits,
               number([=](const PairCoil& c) { return whole(c.circuits); }, {}, 0, 0, kMostCircuits));
    return form;
}

Form& CBatteriaRecuperoView::MakeMaterialsForm()
{
    RunAroundSelection& selection = m_pairSelection;
    Form& form = MakeTwoCoilForm(kConstruction);
    // Hides the whole form, headings included, when TIPOSELEZIONE is not 0.
    m_binder.Show(&form).VisibleIf([this] { return m_pair.TIPOSELEZIONE == 0; });
    // The pointer to member names which list to take, tubes, fins or pitches, and ListsOf(side)
    // supplies the coil's own set. One function thus covers three rows on both sides.
    const auto list = [&](ChoiceList CoilConstruction::*entries) {
        return [&selection, entries](Form& to, const QString& name, Caption caption, Side side) -> Binding& {
            return to.Choice(name, caption, selection.ListsOf(side).*entries).OnChange([&selection, side] {
                selection.OnTubeFinOrPitchChanged(side);
            });
        };
    };
    // Both coils choose from the same geometries, but the handler is told the side, because the
    // tubes, fins and pitches are kept for each side.
    AddForBoth(form, "geometry", kGeometry, [&](Form& to, const QString& name, Caption caption, Side side) -> Binding& {
        return to.Choice(name, caption, selection.geometries, selection.CoilAt(side).geometry)
            .OnChange([&selection, side] { selection.OnSelchangeGeometry(side); });
    });
    AddForBoth(form, "tube", kTube, list(&CoilConstruction::tubes));
    AddForBoth(form, "fin", kFin, list(&CoilConstruction::fins));
    AddForBoth(form, "finPitch", kFinPitch, list(&CoilConstruction::pitches));
    // HCCOILS sizes the manifolds as it is told.
    AddForBoth(form, "manifold", kManifoldSize,
               [&](Form& to, const QString& name, Caption caption, Side side) -> Binding& {
                   // Visibility is set here and enabling by AddForBoth on the returned binding;
                   // the two conditions work independently.
                   return to.Choice(name, caption, selection.manifolds, selection.CoilAt(side).manifold)
                       .OnChange([&selection] { selection.OnInputChanged(); })
                       .VisibleIf([this] { return m_pair.COSTRUTTORE == coil_maker::HcCoils; });
               });
    return form;
}

Form& CBatteriaRecuperoView::MakePairOptionsForm()
{
    RunAroundSelection& selection = m_pairSelection;
    Form& form = *new Form(m_binder);
    // Two separate conditions: the row appears if the selection offers a separator, and can be
    // changed if the pair works in cooling.
    form.Choice("separator", kSeparator, selection.separators, m_pair.Separatore)
        .OnChange([&] { selection.OnPairSeparatorChanged(); })
        .EnabledIf([this] { return m_pair.WorksInCooling(); })
        .VisibleIf([&] { return selection.OffersPairSeparator(); });
    // Shares its handler with placeOnly below, so a change to OnPredispChanged affects both
    // options.
    form.Check("drainTray", kDrainTray, m_pair.CONVASCA).OnChange([&] { selection.OnPredispChanged(); });
    form.Check("overallSize", kOverallSize, m_pair.DIMFT).OnChange([&] { selection.OnFixedSizeChanged(); });
    form.Check("placeOnly", kPlaceOnly, m_pair.PREDISP).OnChange([&] { selection.OnPredispChanged(); });
    return form;
}

Form& CBatteriaRecuperoView::MakePairResultsForm()
{
    Form& form = *new Form(m_binder, coil_caption::Results);
    const PairedCoilData& paired = m_pair.paired;
    // Shows two figures as one text, such as "21.5 / 8.0", or a single dash until the pair is
    // initialized. Both values are held by reference to be read after each calculation, so they
    // must be double fields that outlive the form.
    const auto both = [&](const QString& name, Caption caption, const double& own, const double& other, Caption unit,
                          int decimals) {
        AddFigure(
            m_binder, form, name, caption,
            [&own, &other, decimals, this] {
                return m_pair.IsInitialized() ? DisplayNumber(own, decimals) + " / " + DisplayNumber(other, decimals)
                                              : "–";
            },
            unit);
    };
    // Computed on each reading, because the stored capacity is not in kW and has to be divided
    // first.
    Result(
        form, "capacity", coil_caption::Capacity, [this] { return m_pair.Potenza / kKcalPerKw; }, "kW", 2);
    Result(
        form, "efficiency", kEfficiency, [this] { return m_pair.GetRecoveryEfficiency(); }, "%", 1);
    both("airOutlet", coil_caption::AirOutlet, m_pair.Tgout, paired.outletTemperature, "°C", 1);
    both("outletHumidity", kHumidity, m_pair.Umgout, paired.outletHumidity, "%", 0);
    both("faceVelocity", kFaceVelocity, m_pair.Velgas, paired.faceVelocity, "m/s", 2);
    both("airDrop", coil_caption::AirDrop, m_pair.DpAir, paired.airDrop, "Pa", 0);
    both("liquidDrop", coil_caption::LiquidDrop, m_pair.DpLiq, paired.liquidDrop, "kPa", 0);
    // Here the two figures are not one for each coil: they are the inlet and outlet temperature of
    // the liquid, both taken from m_pair.
    both("liquidInOut", kLiquidInOut, m_pair.Tlin, m_pair.Tlout, "°C", 1);
    Result(form, "liquidFlow", coil_caption::LiquidFlow, m_pair.PortataLiq, "l/h", 0);
    Result(form, "liquidVelocity", coil_caption::LiquidVelocity, m_pair.Velliq, "m/s", 2);
    // Hidden unless the pair is cooling.
    Result(form, "sensibleRatio", kSensibleRatio, m_pair.RappST, {}, 2).VisibleIf([this] {
        return m_pair.IsCooling();
    });
    Result(form, "surface", kSurface, m_pair.Superficie, "m²", 1);
    // The text decides its own visibility: an empty price hides the row rather than leaving a
    // caption with nothing after it.
    AddFigure(m_binder, form, "price", kPrice, [this] { return m_pairSelection.PairPriceText(); }).VisibleIf([this] {
        return !m_pairSelection.PairPriceText().isEmpty();
    });
    return form;
}
