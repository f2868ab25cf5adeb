/*
 * Builds the tabs of a mixing box, one for each damper, and ties their fields to the damper's data
 * and to its MixingSelection. Fields are mostly pairs of functions: one reads the present value
 * for display, the other passes on what the user typed, in most cases to the selection, which
 * applies the rules. Conditions for showing and enabling are functions as well, so they follow the
 * unit's state. The functions hold references to the damper, the selection and the offer, which
 * must therefore outlive the form. Flows are kept in m³/h and converted only at the edge of the
 * form.
 */
#include "sections/other/mixing/ui/mixing_view.h"

#include "core/config.h"
#include "core/units.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "sections/other/mixing/mixing_box.h"
#include "sections/other/mixing/mixing_selection.h"
#include "ui/controls/form.h"
#include "ui/controls/layouts.h"

#include <QPushButton>

namespace {

using Air = MixingSelection::Air;

constexpr TextId kVertical{14875};
constexpr TextId kOutdoorAir{15000};
constexpr TextId kDamper{15010};
constexpr TextId kRecirculatedAir{15015};
constexpr TextId kExhaustAir{15020};
constexpr TextId kSupplyDamper{15025};
constexpr TextId kSectionLength{90110};
constexpr TextId kSizingFlow{131390};
constexpr TextId kMixing{131400};
constexpr TextId kManualSizes{131401};
constexpr TextId kConfirmSizes{131403};
constexpr TextId kUpperLeftPosition{131404};
constexpr TextId kMixingFlow{131410};
constexpr TextId kWinter{400010};
constexpr TextId kSummer{400011};
constexpr TextId kSize{914010};
constexpr TextId kCount{914011};
constexpr TextId kVelocity{914012};
constexpr TextId kPressureDrop{914013};
constexpr TextId kMixedWinter{914014};
constexpr TextId kMixedSummer{914015};
constexpr TextId kTreatmentIsOff{914016};

constexpr double kLargestFlow = 9'999'999;
constexpr double kLargestSize = 9999;

// The outdoor damper is settled first, whatever the number of dampers. In a box with a second
// damper, the part that holds the third one is the exhaust and the other is recirculated air.
TextId TabLabel(CCamereMiscela& part)
{
    const CCamereMiscela& box = part.Box();
    if (&part == box.OutdoorDamper())
        return kOutdoorAir;
    if (box.m_pCamera2)
        return part.m_pCamera3 ? kExhaustAir : kRecirculatedAir;
    const int returnIndex = box.Offer().unit.PosRipresa;
    // Positions count from 1 and the return index from 0. With an index of 3 the return section is
    // at position 4, so a box at position 3 is a plain damper and one at position 5 a supply
    // damper.
    return returnIndex == kNoSection || box.GetPosition() <= returnIndex ? kDamper : kSupplyDamper;
}

bool SizesAreFixed()
{
    return GetConfigInt("DIMSERRFISSE") == 1;
}

bool PositionIsHidden()
{
    return GetConfigInt("HIDEPOSSERRANDA") == 1;
}

// A measure of -1 stands for the m³/h in which flows are kept. A conversion that fails gives the
// value of an empty ConvertedValue, not an exception.
double ConvertFlow(int from, int to, double flow)
{
    return ConvertiUnita(from, to, flow).value_or(ConvertedValue{}).value;
}

// An unknown measure is shown in whole numbers.
int FlowDecimals(const COffer& offer)
{
    const UnitOfMeasure* measure = FindUnitOfMeasure(offer.unit.UMPORTATA);
    return measure ? measure->decimals : 0;
}

// Shows the typed size if there is one, else the damper's present size. Typing fills only `typed`;
// the damper stays as it is until the selection confirms the size. Both arguments are kept by
// reference, so they must be members that live as long as the form.
Field<double> TypedSize(std::optional<double>& typed, const double& present)
{
    return {[&typed, &present] { return typed.value_or(present); }, [&typed](double size) { typed = size; }};
}

} // namespace

CBaseGridRT::CBaseGridRT(CCamereMiscela& part)
    : CBaseGrid(part, Length::Hidden), m_part(part), m_selection(MixingSelection::Of(part))
{
    AddForm(MakeSizing());
    AddColumn(VBox({MakeMixing(), MakeCommands(), kStretch}));
}

// `flow` is kept by reference and must not be a temporary, while `store` is copied because the
// parameter ends with this call. The measure is read at each use, so the number follows a change
// of the unit's measure.
Field<double> CBaseGridRT::FlowField(const double& flow, std::function<void(double)> store)
{
    const UnitRow& unit = m_part.Offer().unit;
    return {[&] { return ConvertFlow(-1, unit.UMPORTATA, flow); },
            [&unit, store](double shown) { store(ConvertFlow(unit.UMPORTATA, -1, shown)); }};
}

// A function rather than a fixed text, so that the label changes along with the converted number.
Caption CBaseGridRT::FlowUnit() const
{
    return [this] {
        const UnitOfMeasure* measure = FindUnitOfMeasure(m_part.Offer().unit.UMPORTATA);
        return measure ? measure->label : QString();
    };
}

Form* CBaseGridRT::MakeSizing()
{
    const infoSerranda& damper = m_part.Damper();
    const auto canType = [this] { return m_selection.CanTypeSizes(); };
    const auto showsPosition = [] { return !PositionIsHidden(); };
    const int decimals = FlowDecimals(m_part.Offer());
    Form& form = *new Form(m_binder, kDamper);

    // The lower limit is the smallest step that the decimals can show, which keeps zero out: 1
    // with no decimals, 0.01 with two.
    form.Number("sizingFlow", kSizingFlow,
                FlowField(m_part.m_portataDim, [this](double flow) { m_selection.SetSizingFlow(flow); }), FlowUnit(),
                decimals)
        .Range(std::pow(10, -decimals), kLargestFlow);
    form.Check("manualSizes", kManualSizes,
               {[this] { return m_part.DamperState().MANUALE; }, [this](bool on) { m_selection.OnManualSizes(on); }})
        .VisibleIf([] { return IsInternalUser() && !SizesAreFixed(); });
    form.Number("width", kSize, TypedSize(m_selection.typedWidth, damper.width), "×")
        .Range(1, kLargestSize)
        .EnabledIf(canType);
    form.Beside()
        .Number("height", {}, TypedSize(m_selection.typedHeight, damper.height), "mm")
        .Range(1, kLargestSize)
        .EnabledIf(canType);
    // Only the first position is shown, so posX and posY must have at least one entry whenever the
    // form reads them.
    form.Result(
            "positionX", kUpperLeftPosition, [&damper] { return damper.posX.front(); }, "/")
        .VisibleIf(showsPosition);
    form.Beside()
        .Result(
            "positionY", {}, [&damper] { return damper.posY.front(); }, "mm")
        .VisibleIf(showsPosition);
    // A count below 1 is shown as one damper.
    form.Result("count", kCount, [&damper] { return std::max(damper.count, 1); });
    form.Result(
        "velocity", kVelocity, [this] { return m_part.DamperVelocity(); }, "m/s", 2);
    // A negative drop is shown as 0.
    form.Result(
        "pressureDrop", kPressureDrop,
        [this] {
            // The box's own damper of three is the one in the return air.
            return std::max(m_part.Box().GetPressureDrop(m_part.m_pCamera3 ? AirLine::Return : AirLine::Supply), 0.0);
        },
        "Pa");
    form.Result(
        "sectionLength", kSectionLength, [this] { return std::max(m_part.Box().GetLength(), 0); }, "mm");
    // Offered only on the tab of the part that holds the third damper, since the command turns the
    // whole box and not one damper.
    form.Check("vertical", kVertical,
               {[this] { return m_part.Offer().unit.Verticale; }, [this](bool on) { m_selection.OnVerticale(on); }})
        .VisibleIf([this] { return m_part.m_pCamera3 && GetConfigInt("CAM3SERR_POSNOCHANGE") != 1; });
    return &form;
}

QLayout* CBaseGridRT::MakeCommands()
{
    QPushButton* calculate = MakeCalculateButton();
    m_binder.Show(calculate).VisibleIf([] { return IsInternalUser() && !SizesAreFixed(); }).EnabledIf([this] {
        return !m_part.Offer().session.m_bTemplateEditing;
    });
    QPushButton* confirm = MakeButton("confirmSizes", kConfirmSizes);
    // Hidden only when the sizes are fixed and the position is hidden too; either setting alone
    // leaves the button in place. It can be pressed under the same condition as the size fields
    // can be typed in.
    m_binder.Command(confirm, [this] { m_selection.OnConfirmSizes(); })
        .VisibleIf([] { return IsInternalUser() && !(SizesAreFixed() && PositionIsHidden()); })
        .EnabledIf([this] { return m_selection.CanTypeSizes(); });
    return HBox({calculate, confirm, kStretch});
}

Form* CBaseGridRT::MakeMixing()
{
    const COffer& offer = m_part.Offer();
    // The inputs write into the damper's own members. StoreMixingData then reads all of them, so
    // one changed field sends the damper's whole air to the design conditions.
    const auto store = [this] { m_selection.StoreMixingData(); };
    // Exhaust is left out because it has a flow but no temperature or humidity among the design
    // conditions.
    const auto hasState = [this] {
        return m_selection.StandsFor() == Air::Outdoor || m_selection.StandsFor() == Air::Recirculated;
    };
    // Without a second damper there is no split to choose, so the flow cannot be edited and no
    // mixed result is shown.
    const auto mixes = [this] { return m_part.Box().m_pCamera2 && m_selection.StandsFor() != Air::None; };
    Form& form = *new Form(m_binder, kMixing);

    form.Number("mixingFlow", kMixingFlow,
                FlowField(m_part.m_portata, [this](double flow) { m_part.m_portata = flow; }), FlowUnit(),
                FlowDecimals(offer))
        .Range(0, kLargestFlow)
        .OnChange(store)
        .EnabledIf(mixes);
    const auto addInputs = [&](const QString& season, TextId caption, double& temperature, double& humidity) {
        form.Number(season + "Temperature", caption, temperature, "°C", 1)
            .Range(-60, 90)
            .OnChange(store)
            .VisibleIf(hasState);
        form.Beside()
            .Number(season + "Humidity", {}, humidity, "%", 1)
            .Range(0, 100)
            .OnChange(store)
            .VisibleIf(hasState);
    };
    addInputs("winter", kWinter, m_part.m_tInv1, m_part.m_urInv1);
    addInputs("summer", kSummer, m_part.m_tInv2, m_part.m_urInv2);
    // `air` is kept by reference, so the results follow the offer's inlet conditions. Pass a
    // member of the offer here, never a local copy.
    const auto addResult = [&](const QString& name, TextId caption, const AirCondition& air) {
        form.Result(
                name + "Temperature", caption, [&air] { return air.temperature; }, "°C", 1)
            .VisibleIf(mixes);
        form.Beside()
            .Result(
                name + "Humidity", {}, [&air] { return air.humidity; }, "%", 1)
            .VisibleIf(mixes);
    };
    addResult("mixedWinter", kMixedWinter, offer.air.winterInlet);
    addResult("mixedSummer", kMixedSummer, offer.air.summerInlet);
    // Tells the user why the inputs above are missing: with the treatment off, StandsFor gives
    // None.
    form.Note("treatmentIsOff", kTreatmentIsOff).VisibleIf([&offer] { return !offer.unit.CALCOLATRATTAMENTI; });
    return &form;
}

CCameraMiscelaView::CCameraMiscelaView(CCamereMiscela& box, QWidget* parent) : CTabFormView(box, parent), m_box(box)
{
    for (CCamereMiscela* part : box.Dampers()) {
        const QString label = UiText(TabLabel(*part));
        AddTabView(label, new CBaseGridRT(*part), label);
    }
}

// Moving the box past the return section can change its label between damper and supply damper.
// Tab 0 has to be the box's own, so Dampers() must list the box first. The label depends on the
// position in the unit, so it is read only while the view is attached.
void CCameraMiscelaView::OnUnitChanged()
{
    CTabFormView::OnUnitChanged();
    if (IsAttached())
        SetTabLabel(0, UiText(TabLabel(m_box)));
}
