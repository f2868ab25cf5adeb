#include "sections/coils/ui/water_coil_view.h"

#include "sections/coils/ui/coil_captions.h"
#include "sections/coils/water_coil_selection.h"
#include "ui/controls/layouts.h"

namespace {

constexpr TextId kFluid{47080};
constexpr TextId kGlycol{913018};
constexpr TextId kLiquidInput{913019};
constexpr TextId kCircuits{913020};
constexpr TextId kCheapestGeometry{913021};
constexpr TextId kCalculationMode{168140};

} // namespace

CBatteriaBaseView::CBatteriaBaseView(WaterCoilSelection& selection) : CoilView(selection)
{
    setObjectName("waterCoil");
    Form& air = MakeAirForm();
    Form& liquid = MakeLiquidForm(selection);

    Form& construction = MakeConstructionForm();
    NumberOfKind(construction, "circuits", kCircuits, selection.circuitModes, m_coil.TipoCircuiti, m_coil.CIRCUITIDPMAX,
                 0);
    Input(construction.Choice("mode", kCalculationMode, selection.calculationModes, m_coil.MODOCALCOLO)).VisibleIf([&] {
        return selection.OffersCalculationMode();
    });
    construction.Check("autoCoil", kCheapestGeometry, m_coil.AUTOCOIL)
        .OnChange([&] { selection.OnAutoCoilChanged(); })
        .VisibleIf([&] { return selection.OffersAutoCoil(); });
    AddOptions(construction);

    Form& results = MakeResultsForm();
    Result(results, "liquidFlow", coil_caption::LiquidFlow, m_coil.PortataLiq, "dm³/h", 0);
    Result(results.Beside(), "liquidVelocity", {}, m_coil.Velliq, "m/s", 2);
    Result(results, "liquidOutlet", coil_caption::LiquidOutlet, m_coil.TLOUT1, "°C", 2);
    Result(results, "liquidDrop", coil_caption::LiquidDrop, m_coil.DpLiq, "kPa", 1);
    Arrange(VBox({air, liquid, kStretch}), VBox({construction, kStretch}), results);
}

Form& CBatteriaBaseView::MakeLiquidForm(WaterCoilSelection& selection)
{
    constexpr double kMostGlycol = 60; // %
    Form& form = *new Form(m_binder, coil_caption::Liquid);
    Input(form.Choice("liquid", kFluid, selection.liquids, m_coil.TipoLiq));
    NumberOfKind(form, "glycol", kGlycol, selection.glycols, m_coil.TipoGlic, m_coil.PercGlicole, 0)
        .Range(0, kMostGlycol);
    Input(form.Number("liquidInlet", coil_caption::InletTemperature, m_coil.Tlin, "°C", 1));
    NumberOfKind(form, "liquidSide", kLiquidInput, selection.liquidInputs, m_coil.TipoPortLiq, m_coil.Tlout, 1);
    return form;
}
