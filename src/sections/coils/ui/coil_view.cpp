/*
 * Makes the groups of controls from which the views of finned coils are built, and lays them out.
 * Inputs are bound to fields of m_coil or to accessors of m_selection, and most edits that affect
 * the choice of coil pass through Input to OnInputChanged; construction, target kind and some
 * check boxes have handlers of their own. Results are read from the coil whenever they are shown,
 * with a dash until it is initialized. A derived view makes the forms, adds its fluid and hands
 * everything to Arrange, which appends the last figures and sets the content. Many bindings hold
 * references, so the coil and the selection must outlive the view.
 */
#include "sections/coils/ui/coil_view.h"

#include "core/config.h"
#include "core/format.h"
#include "model/offer/offer.h"
#include "model/sections/estimate_note.h"
#include "sections/coils/coil_selection.h"
#include "sections/coils/ui/coil_captions.h"
#include "ui/controls/flow_row.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"

#include <QPushButton>

namespace {

/// °C: the widest inlet that a coil is given, where its type sets no limits.
constexpr double kColdestAir = -60;
constexpr double kHottestAir = 150;
constexpr TextId kConstruction{913006};
constexpr TextId kMaker{913007};
constexpr TextId kGeometry{47000};
constexpr TextId kTube{47010};
constexpr TextId kFin{47020};
constexpr TextId kFrame{47021};
constexpr TextId kFinPitch{47030};
constexpr TextId kSeparator{913008};
constexpr TextId kOptions{913009};
constexpr TextId kWidth{103440};
constexpr TextId kHeight{103445};
constexpr TextId kAirFlow{14590};
constexpr TextId kPlaceOnly{105810};
constexpr TextId kNoCoilSupplied{167670};
constexpr TextId kNotCertified{65530};
constexpr TextId kOverallSize{47805};
constexpr TextId kWetBulbKind{47150};
constexpr TextId kThermostat{47806};
constexpr TextId kNotCalculated{913011};
constexpr TextId kRowsAndCircuits{913012};
constexpr TextId kSensibleRatio{913013};
constexpr TextId kFaceVelocity{47760};
constexpr TextId kMakersAirDrop{98083};
constexpr TextId kWhenDry{922001};
constexpr TextId kSeparatorDrop{913014};
constexpr TextId kCoils{913015};
constexpr TextId kFinnedSize{98084};
constexpr TextId kOverall{98086};
constexpr TextId kPrice{913017};

constexpr char kNoFigure[] = "–";
constexpr int kLargestSize = 32767;

/// The text of the kind with this id, which a number's message calls it by.
QString KindText(const ChoiceList& kinds, int id)
{
    // A kind that is not in the list gives an empty text instead of an access at -1.
    const int place = kinds.IndexOf(id);
    return place < 0 ? QString() : kinds[place].text;
}

} // namespace

// Sets no content; that waits for Arrange, since the fluid's form comes from the derived view.
CoilView::CoilView(CoilSelection& selection)
    : CBaseView(selection.Coil()), m_selection(selection), m_coil(selection.Coil())
{
}

// Returns the binding so that a caller can go on to add a range or a condition.
Binding& CoilView::Input(Binding& binding)
{
    return binding.OnChange([this] { m_selection.OnInputChanged(); });
}

Binding& CoilView::NumberOfKind(Form& form, const QString& name, ChoiceList& kinds, Field<int> kind,
                                Field<double> value, int decimals)
{
    // Messages call the number by the kind chosen in place of its caption.
    Binding& number = Input(form.Number(name, {}, value, " ", decimals)).Called([&kinds, kind] {
        // The list is held by reference and must outlast the form, while the field is copied. The
        // name is looked up at each call and so follows the kind chosen last.
        return KindText(kinds, kind.get());
    });
    // The choice of kind is an input as well: the same number under another kind describes
    // different air.
    Input(form.ChoiceAsCaption(name + "Kind", kinds, kind));
    return number;
}

Binding& CoilView::Result(Form& form, const QString& name, Caption caption, std::function<double()> value, Caption unit,
                          int decimals)
{
    // The function is copied and called anew at each showing. It is not called at all before the
    // coil is initialized, so it may rely on the coil's results.
    return AddFigure(
        m_binder, form, name, caption,
        [=, this] { return m_coil.IsInitialized() ? DisplayNumber(value(), decimals) : kNoFigure; }, unit);
}

// Keeps a reference to the value and reads it later, so pass a lasting double such as a field of
// the coil. A temporary, or a number of another type that is converted on the way in, would
// dangle; use the overload with a function for those.
Binding& CoilView::Result(Form& form, const QString& name, Caption caption, const double& value, Caption unit,
                          int decimals)
{
    return Result(
        form, name, caption, [&value] { return value; }, unit, decimals);
}

Form& CoilView::MakeAirForm()
{
    Form& form = *new Form(m_binder, coil_caption::Air);
    // The limits that the view's heading gives and the calculation applies, so that the edit refuses what they would.
    const infoCfgSezione& type = m_coil.TypeInfo();
    // The type's limits count only when the upper one exceeds the lower. With both at 0 the range
    // becomes -60 to 150 °C.
    const bool limited = type.TMAX > type.TMIN;
    Input(form.Number("airInlet", coil_caption::InletTemperature, m_coil.Tgin, "°C", 1))
        .Range(limited ? type.TMIN : kColdestAir, limited ? type.TMAX : kHottestAir);
    // TipoUmgin counts from 1 and the ids of the list from 0: a stored 2 selects id 1, and
    // choosing id 0 stores 1.
    const Field<int> humidityKind{[this] { return m_coil.TipoUmgin - 1; },
                                  [this](int index) { m_coil.TipoUmgin = index + 1; }};
    // A relative humidity is a share and a humidity ratio a mass; a wet bulb is a temperature like the inlet's.
    NumberOfKind(form, "humidity", m_selection.humidityKinds, humidityKind, m_coil.Umgin, 1)
        .Range([this, type, limited] {
            constexpr double kMostMoisture = 100; // % or g/kg
            // The wet bulb is recognised by its text, not by a fixed number, and the test is made
            // when the range is asked for. Changing the kind therefore changes the limits of the
            // same edit.
            if (KindText(m_selection.humidityKinds, m_coil.TipoUmgin - 1) == UiText(kWetBulbKind))
                return std::pair(limited ? type.TMIN : kColdestAir, limited ? type.TMAX : kHottestAir);
            return std::pair(0.0, kMostMoisture);
        });
    // Another kind of target takes the coil's own figure of that kind, which the coil found meets.
    Input(form.Number("target", {}, m_coil.target, " ", 1)).Called([this] {
        return KindText(m_selection.requirements, m_coil.TipoPotenza);
    });
    // Writing goes through ChangeTargetKind, which also has to convert the target; storing
    // TipoPotenza alone would leave the old number under a new meaning.
    const Field<int> targetKind{[this] { return m_coil.TipoPotenza; },
                                [this](int kind) { m_selection.ChangeTargetKind(kind); }};
    // Not wrapped in Input, unlike the number beside it, because the coil already found still
    // meets the converted target.
    form.ChoiceAsCaption("targetKind", m_selection.requirements, targetKind);
    return form;
}

Form& CoilView::MakeConstructionForm()
{
    Form& form = *new Form(m_binder, kConstruction);
    CoilConstruction& lists = m_selection.construction;
    const auto changed = [this] { m_selection.OnConstructionChanged(); };
    // While AUTOCOIL is set, geometry and pitch are shown but locked. Tube and fin stay open to
    // the user.
    const auto manual = [this] { return !m_coil.AUTOCOIL; };
    const auto offered = [this] { return m_selection.OffersConstruction(); };
    // With a single maker there is nothing to choose, and the row disappears.
    form.Choice("maker", kMaker, m_selection.makers, m_coil.COSTRUTTORE)
        .OnChange([this] { m_selection.OnSelchangeCostruttore(); })
        .VisibleIf([this] { return m_selection.makers.Count() > 1; });
    form.Choice("geometry", kGeometry, m_selection.geometries, m_coil.TipoBatt)
        .OnChange([this] { m_selection.OnGeometryChanged(); })
        .VisibleIf(offered)
        .EnabledIf(manual);
    // Tube, fin and pitch are bound to their lists alone, without a field of the coil. The
    // selection lives in the list, and OnConstructionChanged is what passes on a change.
    form.Choice("tube", kTube, lists.tubes).OnChange(changed).VisibleIf(offered);
    form.Choice("fin", kFin, lists.fins).OnChange(changed).VisibleIf(offered);
    form.Choice("finPitch", kFinPitch, lists.pitches).OnChange(changed).VisibleIf(offered).EnabledIf(manual);
    Input(form.Choice("frame", kFrame, m_selection.frames, m_coil.TELAIO));
    form.Choice("separator", kSeparator, m_selection.separators, m_coil.Separatore)
        .OnChange([this] { m_selection.OnSeparatorChanged(); })
        .VisibleIf([this] { return m_selection.OffersSeparator(); });
    return form;
}

Form& CoilView::MakeOptionsForm()
{
    Form& form = *new Form(m_binder, kOptions);
    // The setting is read at each evaluation, not once when the form is made. Any value other than
    // 1 hides the air flow and both sizes.
    const auto editable = [] { return GetConfigInt("MODDIMMAC") == 1; };
    // The flow passes through the selection in both directions, and its unit is a function too, so
    // number and unit can change together.
    const Field<double> flow{[this] { return m_selection.AirFlow(); }, [this](double f) { m_selection.SetAirFlow(f); }};
    Input(form.Number("airFlow", kAirFlow, flow, [this] { return m_selection.AirFlowUnit(); })).VisibleIf(editable);
    // A coil chosen by its overall size shows the face that it got.
    const auto addSize = [&](const QString& name, TextId caption, int& asked, double& found) {
        // Shows the face found while DIMFT is set, otherwise the size asked for. An edit writes
        // only the size asked for, rounded to whole millimetres: 612.6 is stored as 613.
        const Field<double> size{[&, this] { return m_coil.DIMFT ? found : asked; },
                                 [&asked](double mm) { asked = qRound(mm); }};
        // Locked while DIMFT is set, because the number shown is then a result and an edit would
        // land in the other field.
        Input(form.Number(name, caption, size, "mm")).Range(1, kLargestSize).VisibleIf(editable).EnabledIf([this] {
            return !m_coil.DIMFT;
        });
    };
    addSize("width", kWidth, m_coil.BASE, m_coil.BASEBATT);
    addSize("height", kHeight, m_coil.ALT, m_coil.ALTBATT);

    form.Check("overallSize", kOverallSize, m_coil.DIMFT)
        .OnChange([this] { m_selection.OnOverallSizeChanged(); })
        .VisibleIf([this] { return m_selection.OffersOverallSize(); })
        .EnabledIf([this] { return m_selection.CanChangeOverallSize(); });
    // This box and the next one only set their field; neither reports to the selection, so ticking
    // them does not count as a changed input.
    form.Check("thermostat", kThermostat, m_coil.TERMOSTATO).VisibleIf(CBatteriaSect::HasTermostatoOption);
    form.Check("notCertified", kNotCertified, m_coil.m_noEurovent).VisibleIf([this] {
        return m_coil.Offer().unit.EUROVENT;
    });
    form.Check("placeOnly", kPlaceOnly, m_coil.PREDISP)
        .OnChange([this] { m_selection.OnPredispChanged(); })
        .VisibleIf([this] { return m_selection.OffersPredisp(); });
    // The warning follows PREDISP itself, so it remains visible for a coil that has the mark even
    // where the check box is not offered.
    form.Note("placeOnlyNote", kNoCoilSupplied)
        .VisibleIf([this] { return m_coil.PREDISP != 0; })
        .Widget<CLabel>()
        ->SetTextColor(look::kMessage);
    return form;
}

Form& CoilView::MakeResultsForm()
{
    Form& form = *new Form(m_binder, coil_caption::Results);
    const auto cooling = [this] { return m_coil.IsCooling(); };
    AddCoilCode(form, m_coil);
    // Potenza is kept in kcal/h, the unit of the figure beside this one. The division makes
    // kilowatts of it: 8600 kcal/h is about 10 kW.
    Result(
        form, "capacity", coil_caption::Capacity, [this] { return m_coil.Potenza / kKcalPerKw; }, "kW", 2);
    Result(form.Beside(), "capacityKcal", {}, m_coil.Potenza, "kcal/h", 0);
    Result(form, "sensibleRatio", kSensibleRatio, m_coil.RappST, {}, 2).VisibleIf(cooling);
    Result(form, "airOutlet", coil_caption::AirOutlet, m_coil.Tgout, "°C", 1);
    Result(form.Beside(), "outletHumidity", {}, m_coil.Umgout, "%", 1);
    Result(
        form, "faceVelocity", kFaceVelocity, [this] { return m_coil.FaceVelocity(); }, "m/s", 2);
    Result(form.Beside(), "ratedAirFlow", {}, m_coil.PORT, "m³/h", 0);
    Result(form, "airDrop", coil_caption::AirDrop, m_coil.DpAir, "Pa", 1);
    // Asked once, while the form is built, so the row exists or not for the life of the view. The
    // conditions given to VisibleIf are functions and can change their answer later.
    if (m_coil.IsEvaporator())
        Result(form.Beside(), "dryAirDrop", {}, m_coil.dryDpAir, kWhenDry, 1);
    // Appears only for a hydronic cooling coil whose shown drop is above the dry one; otherwise it
    // would add nothing to the figures above.
    Result(form, "makersAirDrop", kMakersAirDrop, m_coil.shownDpAir, "Pa", 1).VisibleIf([this] {
        return m_coil.IsCooling() && m_coil.IsHydronic() && m_coil.shownDpAir > m_coil.dryDpAir;
    });
    const auto separatorDrop = [this] {
        // Called for its effect on the coil, not for its result: separatorPressureDrop is read
        // only after it.
        m_coil.GetPressureDrop(); // brings it up to date
        return m_coil.separatorPressureDrop;
    };
    Result(form, "separatorDrop", kSeparatorDrop, separatorDrop, "Pa", 1).VisibleIf([this] {
        return m_coil.Separatore > 0;
    });
    return form;
}

void CoilView::Arrange(Form& air, Form& fluid, Form& construction, Form& options, Form& results)
{
    // Makes the text of two figures, such as "4 / 12". The lambda keeps references to both values,
    // so they must be fields of the coil, and the format has to suit their types.
    const auto pair = [this](const char* format, const auto& first, const auto& second) {
        return [&, this, format] { return m_coil.IsInitialized() ? Format(format, first, second) : kNoFigure; };
    };
    AddFigure(m_binder, results, "rows", kRowsAndCircuits, pair("%d / %d", m_coil.Ranghi, m_coil.NCircuiti));
    // The count is given as a function, which is evaluated at each showing and leaves no reference
    // to a converted value.
    Result(
        results, "coils", kCoils, [this] { return m_coil.NBatt; }, {}, 0);
    Result(results.Beside(), "surface", {}, m_coil.Superficie, "m²", 1);
    AddFigure(m_binder, results, "finnedSize", kFinnedSize, pair("%.0f x %.0f", m_coil.BASEBATT, m_coil.ALTBATT), "mm");
    // A total length of 0 or less hides the row, which would otherwise show a size with a zero in
    // it.
    AddFigure(m_binder, results, "overall", kOverall, pair("%.0f x %.0f", m_coil.COILLENTOT, m_coil.ALTFUORITUTTO),
              "mm")
        .VisibleIf([this] { return m_coil.COILLENTOT > 0; });
    // The price goes among the options, not the results. An empty text hides the row together with
    // its caption.
    AddFigure(m_binder, options, "price", kPrice, [this] { return m_selection.PriceText(); }).VisibleIf([this] {
        return !m_selection.PriceText().isEmpty();
    });

    QPushButton* calculate = MakeCalculateButton();
    // The button tests m_initialised itself, whereas the figures ask IsInitialized.
    m_binder.Show(calculate).EnabledIf([this] { return m_coil.m_initialised; });
    connect(calculate, &QPushButton::clicked, this, [this] { m_selection.MarkCalculatedByUser(); });
    QPushButton* fromUnit = MakeButton("inletFromUnit", coil_caption::FromUnit, "refresh");
    // Taking the inlet from the unit changes the coil without an edit in a field, so the offer is
    // marked as edited here, before the selection acts.
    const auto takeInlet = [this] {
        m_coil.Offer().MarkEdited();
        m_selection.OnInletFromUnit();
    };
    m_binder.Command(fromUnit, takeInlet).EnabledIf([this] { return m_coil.Offer().unit.CALCOLATRATTAMENTI; });
    // The inputs with their commands, and the results, stay side by side; construction and options give way below
    // them where the pane is too narrow for all four.
    auto* row = new FlowRow(look::kSpacing, look::kSpacing);
    // Both parts marked Line::First share the first line at any width. The order of the calls sets
    // the order of the parts, with construction and options between the inputs and the results.
    row->Add(VBox({air, fluid, HBox({calculate, fromUnit, kStretch}), kStretch}), FlowRow::Line::First);
    row->Add(construction);
    row->Add(options);
    row->Add(results, FlowRow::Line::First);
    SetContent(VBox({row, MakeEstimateNote(), kStretch}));
}

void AddCoilCode(Form& form, CBatteriaSect& coil, const std::function<QString()>& shown)
{
    // The coil is held by reference and `shown` is copied, so a lambda passed in place is fine.
    // Until the coil is initialized neither source is asked, and the line says that nothing is
    // calculated.
    form.Note("coilCode",
              [&coil, shown] {
                  if (!coil.IsInitialized())
                      return UiText(kNotCalculated);
                  return shown ? shown() : coil.GetCoilCode();
              })
        .Widget<CLabel>()
        ->SetFontBold(true)
        .SetTextColor(look::kAccent);
}

Binding& AddFigure(Binder& binder, Form& form, const QString& name, Caption caption, Caption text, Caption unit)
{
    auto* label = new CLabel;
    // The object name is the handle by which the label can be found among the view's children.
    label->setObjectName(name);
    label->SetFontBold(true).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A missing unit is replaced by a blank, so the form still receives a unit text for the row.
    return form.Add(binder.Bind(label, text), caption, unit.IsSet() ? unit : " ");
}

QWidget* MakeEstimateNote()
{
    // The label has no parent here; the layout that the caller puts it into has to take it over.
    auto* note = new CLabel(UiText(kEstimateNote));
    note->setObjectName("estimate");
    // The setters return the label itself, so the address taken at the end is that of `note`.
    return &note->SetFontItalic(true).SetTextColor(look::kMutedText);
}
