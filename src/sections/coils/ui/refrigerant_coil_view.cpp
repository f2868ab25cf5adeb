/*
 * Builds the form of a coil fed with refrigerant or steam. While the view is constructed,
 * IsEvaporator() decides which pair of state fields it gets, and those two fields share storage:
 * Tlin and Tlout hold evaporating and condensing temperature for an evaporator, but condensing or
 * steam temperature and a pressure in bar otherwise. Plain inputs are bound straight to the coil's
 * fields, while the fluid and the condenser state also go through m_refrigerant. Captions,
 * visibility and figures that depend on the coil's state are given as functions, so they can be
 * read again after a change.
 */
#include "sections/coils/ui/refrigerant_coil_view.h"

#include "sections/coils/refrigerant_selection.h"
#include "sections/coils/ui/coil_captions.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"

namespace {

constexpr TextId kFluid{47070};
constexpr TextId kPressure{47100};
constexpr TextId kSteamTemperature{47125};
constexpr TextId kSubcooling{47600};
constexpr TextId kSuperheat{47610};
constexpr TextId kEvaporatingTemperature{47650};
constexpr TextId kCondensingTemperature{922000};
constexpr TextId kGasCircuits{131440};
constexpr TextId kCalculationMode{168140};
constexpr TextId kConnectionSize{912015};

// Limits the subcooling of an evaporator as well as its superheat.
constexpr double kMostSuperheat = 50; // K

} // namespace

// The functions handed to the controls hold references to the selection and its section and go on
// being used after construction, so both must outlive the view.
RefrigerantCoilView::RefrigerantCoilView(RefrigerantCoilSelection& selection)
    : CoilView(selection), m_refrigerant(selection), m_section(selection.Refrigerant())
{
    setObjectName("refrigerantCoil");
    Form& air = MakeAirForm();
    Form& fluid = MakeFluidForm();

    Form& construction = MakeConstructionForm();
    Input(construction.Choice("gasCircuits", kGasCircuits, selection.gasCircuits, m_section.NCGAS)).VisibleIf([this] {
        return !m_section.IsSteam();
    });
    Input(construction.Choice("mode", kCalculationMode, selection.calculationModes, m_coil.MODOCALCOLO)).VisibleIf([&] {
        return selection.OffersCalculationMode();
    });
    // The condensing form counts the sizes from 1, the direct-expansion form from 0.
    const int first = m_coil.IsEvaporator() ? 0 : 1;
    // The list works with places from 0, so the stored size is shifted by first. A stored 3 is
    // place 3 on an evaporator and place 2 on a condenser; picking place 0 stores 0 or 1. The
    // value of first is copied, since it is gone once the constructor ends.
    const Field<int> connectionSize{[this, first] { return m_coil.DIMCOLL - first; },
                                    [this, first](int place) { m_coil.DIMCOLL = place + first; }};
    Input(construction.Choice("connectionSize", kConnectionSize, selection.connectionSizes, connectionSize))
        .VisibleIf([&] { return selection.OffersConnectionSize(); });
    Form& options = MakeOptionsForm();
    options.Note("note", [&] { return selection.Note(); })
        .VisibleIf([&] { return !selection.Note().isEmpty(); })
        .Widget<CLabel>()
        ->SetTextColor(look::kMessage);

    Form& results = MakeResultsForm();
    AddFluidResults(results);
    Arrange(air, fluid, construction, options, results);
}

Form& RefrigerantCoilView::MakeFluidForm()
{
    Form& form = *new Form(m_binder, coil_caption::Liquid);
    // Reading takes the stored id, but writing goes through SetFluid, so the selection learns of
    // the new fluid; binding TipoLiq directly would bypass it.
    const Field<int> fluid{[this] { return m_coil.TipoLiq; }, [this](int id) { m_refrigerant.SetFluid(id); }};
    form.Choice("fluid", kFluid, m_refrigerant.fluids, fluid);
    // Decided once: a coil that turned from evaporator to condenser would need a new view.
    if (m_coil.IsEvaporator())
        AddEvaporatorState(form);
    else
        AddCondenserState(form);
    return form;
}

void RefrigerantCoilView::AddEvaporatorState(Form& form)
{
    Input(form.Number("evaporating", kEvaporatingTemperature, m_coil.Tlin, "°C", 1));
    Input(form.Number("condensing", kCondensingTemperature, m_coil.Tlout, "°C", 1)).VisibleIf([this] {
        return m_refrigerant.OffersCondensingTemperature();
    });
    // The maker TPS rates with its own, which the form then shows.
    const auto asked = [this] { return m_coil.COSTRUTTORE != coil_maker::Tps; };
    Input(form.Number("superheat", kSuperheat, m_section.Surrisc, "K", 1)).Range(0, kMostSuperheat).EnabledIf(asked);
    Input(form.Number("subcooling", kSubcooling, m_section.Sottoraff, "K", 1))
        .Range(0, kMostSuperheat)
        .EnabledIf(asked);
}

void RefrigerantCoilView::AddCondenserState(Form& form)
{
    constexpr double kHighestPressure = 200; // bar
    // A function, not a fixed text, because the same field is captioned differently for steam and
    // for a condensing refrigerant.
    const auto caption = [this] { return UiText(m_section.IsSteam() ? kSteamTemperature : kCondensingTemperature); };
    // Temperature and pressure report to different handlers, which tells the selection which of
    // the two was entered.
    form.Number("condensing", caption, m_coil.Tlin, "°C", 1).OnChange([this] { m_refrigerant.OnTemperatureChanged(); });
    form.Number("pressure", kPressure, m_coil.Tlout, "bar", 2)
        .Range(0, kHighestPressure)
        .OnChange([this] { m_refrigerant.OnPressureChanged(); })
        .EnabledIf([this] { return m_refrigerant.CanEnterPressure(); });
}

void RefrigerantCoilView::AddFluidResults(Form& form)
{
    // Not every maker tells these: TPS may not, nor HCCOILS of a condenser; their 0 is no figure.
    const auto add = [this](Form& to, const QString& name, Caption caption, const double& value, Caption unit,
                            int decimals) {
        // The value is held by reference so that the text follows later calculations. Pass only
        // fields that live as long as the form, never a temporary.
        const auto text = [this, &value, decimals] {
            const int maker = m_coil.COSTRUTTORE;
            const bool mayBeSilent =
                maker == coil_maker::Tps || (maker == coil_maker::HcCoils && !m_coil.IsEvaporator());
            // A 0 from TPS gives a dash, and so does a 0 from HCCOILS for a condenser; a 0 from
            // HCCOILS for an evaporator, or from another maker, is displayed as a number. Positive
            // values pass for all makers.
            const bool told = value > 0 || !mayBeSilent;
            return m_coil.IsInitialized() && told ? DisplayNumber(value, decimals) : "–";
        };
        AddFigure(m_binder, to, name, caption, text, unit);
    };
    add(form, "fluidFlow", coil_caption::LiquidFlow, m_coil.PORTATALIQKG, "kg/h", 1);
    add(form.Beside(), "fluidVelocity", {}, m_coil.Velliq, "m/s", 2);
    add(form, "fluidDrop", coil_caption::LiquidDrop, m_coil.DpLiq, "kPa", 1);
    add(form.Beside(), "temperatureDrop", {}, m_section.DPLIQC, "K", 1);
}
