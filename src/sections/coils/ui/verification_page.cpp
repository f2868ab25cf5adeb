/*
 * Lets the user check an already chosen coil at winter conditions, with the inputs on the left and
 * the outcome on the right. The inputs are bound to separate winter fields of the coil, and
 * changes to them are reported to CoilVerification, which also runs the calculation. The outcome
 * is read back from the coil's fields once there is a positive winter capacity. Entering the tab
 * lets the verification prepare itself before the base class takes over.
 */
#include "sections/coils/ui/verification_page.h"

#include "core/texts.h"
#include "model/offer/offer.h"
#include "sections/coils/coil_selection.h"
#include "sections/coils/ui/coil_captions.h"
#include "sections/coils/ui/coil_view.h"
#include "ui/controls/label.h"
#include "ui/controls/layouts.h"
#include "ui/controls/look.h"

#include <QPushButton>

namespace {

constexpr TextId kAirInlet{913003};
constexpr TextId kInletHumidity{16010};
constexpr TextId kLiquidInlet{16030};
constexpr TextId kRefrigerantTemperature{47120};
constexpr TextId kConditions{16040};
constexpr TextId kOutcome{16050};
constexpr TextId kPrint{16060};
constexpr TextId kMaximum{16065};
constexpr TextId kCalculate{47090};
constexpr TextId kLiquidInAndOut{913022};
constexpr TextId kFlowHeldBack{92330};

} // namespace

CBatteriaVerificaPage::CBatteriaVerificaPage(CoilSelection& selection)
    : CBaseView(selection.Coil()), m_selection(selection), m_verification(selection.verification)
{
    setObjectName("verification");
    Form& conditions = MakeConditions();
    QPushButton* calculate = MakeMainButton("verify", kCalculate, "calculate");
    m_binder
        .Command(calculate,
                 [this] {
                     // The offer is marked as edited before calculating, so it counts as edited
                     // whatever the calculation brings.
                     m_selection.Offer().MarkEdited();
                     m_verification.OnCalcola();
                 })
        .EnabledIf([this] { return m_selection.Coil().IsInitialized(); });
    SetContent(
        VBox({HBox({{VBox({conditions, calculate}), 1}, {MakeResults(), 1}, kStretch}), MakeEstimateNote(), kStretch}));
}

void CBatteriaVerificaPage::OnEnter()
{
    // Without attached data the verification is not told, but the base class is still called. The
    // order matters: what OnTabEntered changes is in place before CBaseView::OnEnter runs.
    if (IsAttached())
        m_verification.OnTabEntered();
    CBaseView::OnEnter();
}

Form& CBatteriaVerificaPage::MakeConditions()
{
    CBatteriaSect& coil = m_selection.Coil();
    // These three hold nothing but this, so they can be copied into the controls and used after
    // the method returns.
    const auto changed = [this] { m_verification.OnInputChanged(); };
    // At the maximum there is no target to reach, so its value and its kind are both hidden.
    const auto required = [this] { return !m_verification.IsAtMaximum(); };
    const auto liquidFree = [this] { return m_verification.CanChangeLiquid(); };

    Form& form = *new Form(m_binder, kConditions);
    form.Number("winterAir", kAirInlet, coil.TGINVER, "°C", 1).Range(-60, 150).OnChange(changed);
    form.Number("winterHumidity", kInletHumidity, coil.UMGINVER, "%", 1).Range(0, 100).OnChange(changed);
    // The caption is picked once, when the page is built, from the kind of coil.
    form.Number("winterLiquid", coil.IsEvaporator() ? kRefrigerantTemperature : kLiquidInlet, coil.TLINVER, "°C", 1)
        .OnChange(changed);
    // The number has no caption or real unit because the choice added next says what it stands
    // for. The two are enabled by the same condition and should stay together.
    form.Number("winterLiquidSide", {}, coil.PORTATALIQVER, " ", 1).OnChange(changed).EnabledIf(liquidFree);
    // Changing the kind alters the meaning of the number beside it, hence a handler other than
    // OnInputChanged.
    form.ChoiceAsCaption("winterLiquidSideKind", m_verification.liquidInputs, coil.liquidInputKind)
        .OnChange([this] { m_verification.OnLiquidInputChanged(); })
        .EnabledIf(liquidFree);
    // As with the liquid, the meaning of this number comes from the choice that follows it.
    form.Number("winterTarget", {}, coil.TEMPUSCITAFREDDAVER, " ", 1).OnChange(changed).VisibleIf(required);
    form.ChoiceAsCaption("winterTargetKind", m_verification.requirements, coil.TIPOPOTENZAVER)
        .OnChange(changed)
        .VisibleIf(required);
    form.Check("maximum", kMaximum, coil.RESAMAX)
        .OnChange([this] { m_verification.OnResaMassima(); })
        .VisibleIf(CoilVerification::OffersMaximum);
    form.Check("printVerification", kPrint, coil.STAMPAVERIFICA);
    form.Button("winterFromUnit", coil_caption::FromUnit, "refresh", [this] {
        // Taking over the unit's inlet conditions replaces inputs, so it counts as an edit, as
        // calculating does.
        m_selection.Offer().MarkEdited();
        m_verification.OnInletFromUnit();
    });
    return form;
}

Form& CBatteriaVerificaPage::MakeResults()
{
    CBatteriaSect& coil = m_selection.Coil();
    Form& form = *new Form(m_binder, kOutcome);
    // A positive winter capacity is the sign that there is an outcome. While it is 0, all figures
    // made here are dashes, even the liquid inlet, which is an input. The value is kept by
    // reference and must be a field of the coil, while the divisor is copied.
    const auto figure = [&coil](const double& value, int decimals, double divisor = 1) {
        return [&coil, &value, decimals, divisor] {
            return coil.IsInitialized() && coil.POTENZAVER > 0 ? DisplayNumber(value / divisor, decimals) : "–";
        };
    };
    // Besides the liquid's figures this also holds the pressure drop of the air.
    const auto& liquid = coil.verification;
    AddCoilCode(form, coil);
    // The capacity is stored in kcal/h and shown twice, divided for kW and as it is. About 8600
    // kcal/h reads as 10 kW.
    AddFigure(m_binder, form, "winterCapacity", coil_caption::Capacity, figure(coil.POTENZAVER, 2, kKcalPerKw), "kW");
    AddFigure(m_binder, form.Beside(), "winterKcal", {}, figure(coil.POTENZAVER, 0), "kcal/h");
    AddFigure(m_binder, form, "winterOutlet", coil_caption::AirOutlet, figure(coil.TGOUTVER, 1), "°C");
    AddFigure(m_binder, form.Beside(), "winterOutletHumidity", {}, figure(coil.UMGOUTVER, 1), "%");
    AddFigure(m_binder, form, "winterAirDrop", coil_caption::AirDrop, figure(liquid.airPressureDrop, 1), "Pa");
    AddFigure(m_binder, form, "winterLiquidIn", kLiquidInAndOut, figure(coil.TLINVER, 2), "°C");
    AddFigure(m_binder, form.Beside(), "winterLiquidOut", {}, figure(coil.TLOUTVER, 2), "°C");
    AddFigure(m_binder, form, "winterFlow", coil_caption::LiquidFlow, figure(liquid.liquidFlow, 0),
              coil.IsEvaporator() ? "kg/h" : "dm³/h");
    // The flag alone is not enough: the note also needs VERIFICA to be set, and is empty
    // otherwise.
    form.Beside().Note("winterFlowHeldBack", [&coil] {
        return coil.VERIFICA && coil.verification.heldBack ? UiText(kFlowHeldBack) : QString();
    });
    auto* velocity = AddFigure(m_binder, form, "winterVelocity", coil_caption::LiquidVelocity,
                               figure(liquid.liquidVelocity, 2), "m/s")
                         .Widget<CLabel>();
    // The colour is set in both cases, since an alert colour left from an earlier outcome would
    // otherwise remain. The normal colour is read from the palette each time, so it follows the
    // page's current look.
    m_binder.Show(velocity, [this, velocity] {
        velocity->SetTextColor(m_verification.IsVelocityUnsuitable() ? look::kAlert : palette().text().color());
    });
    AddFigure(m_binder, form, "winterLiquidDrop", coil_caption::LiquidDrop, figure(liquid.liquidPressureDrop, 1),
              "kPa");
    form.Note("winterMessage", [this] { return m_verification.MessageText(); })
        .Widget<CLabel>()
        ->SetTextColor(look::kAlert)
        .SetFontBold(true);
    return form;
}
