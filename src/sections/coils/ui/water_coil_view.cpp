/*
 * Builds the form of a water coil from the parts offered by CoilView, adding the liquid's inputs
 * and results. Several inputs are pairs of a kind and a number, where the kind gives the number
 * its meaning. The rows that depend on the kind of selection ask it through functions, so the
 * selection must outlive the view.
 */
#include "sections/coils/ui/water_coil_view.h"

#include "sections/coils/ui/coil_captions.h"
#include "sections/coils/water_coil_selection.h"
#include "ui/controls/layouts.h"

namespace {

constexpr TextId kFluid{47080};
constexpr TextId kCheapestGeometry{913021};
constexpr TextId kCalculationMode{168140};
constexpr TextId kOutletHumidity{80850};
constexpr TextId kConnectionSize{912015};
constexpr TextId kFlowHeldBack{92330};

} // namespace

CBatteriaBaseView::CBatteriaBaseView(WaterCoilSelection& selection) : CoilView(selection)
{
    setObjectName("waterCoil");
    Form& air = MakeAirForm();
    // The asked humidity is kept in Umgout, and the row appears only when the selection takes it
    // as an input.
    Input(air.Number("outletHumidityAsked", kOutletHumidity, m_coil.Umgout, "%", 1)).Range(0, 100).VisibleIf([&] {
        return selection.TakesOutletHumidity();
    });
    Form& liquid = MakeLiquidForm(selection);

    Form& construction = MakeConstructionForm();
    Input(construction.Choice("liquid", kFluid, selection.liquids, m_coil.TipoLiq));
    Input(construction.Choice("mode", kCalculationMode, selection.calculationModes, m_coil.MODOCALCOLO)).VisibleIf([&] {
        return selection.OffersCalculationMode();
    });
    // Sizes are stored from 1 but listed from 0: a stored 1 is place 0, and picking place 2 stores
    // 3.
    const Field<int> connectionSize{[this] { return m_coil.COLLDIMENSIONE - 1; },
                                    [this](int place) { m_coil.COLLDIMENSIONE = place + 1; }};
    Input(construction.Choice("connectionSize", kConnectionSize, selection.connectionSizes, connectionSize))
        .VisibleIf([&] { return selection.OffersConnectionSize(); });
    Form& options = MakeOptionsForm();
    options.Check("autoCoil", kCheapestGeometry, m_coil.AUTOCOIL)
        .OnChange([&] { selection.OnAutoCoilChanged(); })
        .VisibleIf([&] { return selection.OffersAutoCoil(); });

    Form& results = MakeResultsForm();
    Result(results, "liquidFlow", coil_caption::LiquidFlow, m_coil.PortataLiq, "dm³/h", 0);
    Result(results.Beside(), "liquidVelocity", {}, m_coil.Velliq, "m/s", 2);
    // Read from TLOUT1 and not from Tlout, which holds the number entered beside the kind of
    // liquid input.
    Result(results, "liquidOutlet", coil_caption::LiquidOutlet, m_coil.TLOUT1, "°C", 2);
    Result(results, "liquidDrop", coil_caption::LiquidDrop, m_coil.DpLiq, "kPa", 1);
    // An empty text stands for no warning.
    results.Note("flowHeldBack",
                 [this] { return WaterCoilSelection::ShowsWaterHeldBack(m_coil) ? UiText(kFlowHeldBack) : QString(); });
    Arrange(air, liquid, construction, options, results);
}

Form& CBatteriaBaseView::MakeLiquidForm(WaterCoilSelection& selection)
{
    constexpr double kMostGlycol = 60; // %
    Form& form = *new Form(m_binder, coil_caption::Liquid);
    NumberOfKind(form, "glycol", selection.glycols, m_coil.TipoGlic, m_coil.PercGlicole, 0)
        .Range(0, kMostGlycol)
        .EnabledIf([&] { return selection.TakesGlycol(); });
    Input(form.Number("liquidInlet", coil_caption::InletTemperature, m_coil.Tlin, "°C", 1));
    // Tlout is whatever TipoPortLiq says it is, so code that reads it must look at the kind first.
    NumberOfKind(form, "liquidSide", selection.liquidInputs, m_coil.TipoPortLiq, m_coil.Tlout, 1);
    // CIRCUITIDPMAX likewise depends on TipoCircuiti and cannot be understood alone.
    NumberOfKind(form, "circuits", selection.circuitModes, m_coil.TipoCircuiti, m_coil.CIRCUITIDPMAX, 0);
    return form;
}
