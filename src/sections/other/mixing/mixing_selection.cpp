// The hints that a mixing box answers, and the sizing of its dampers.

#include "sections/other/mixing/mixing_selection.h"

#include "core/config.h"
#include "core/messages.h"
#include "core/program_state.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "sections/other/mixing/mixing_box.h"

#include <QScopedValueRollback>

#include <tuple>
#include <vector>

namespace {

constexpr TextId kSizeRefused{130405};
constexpr TextId kHeightRefused{130406};

// The setting DIMSERRFISSE; under any other value a size is kept unchecked
constexpr int kTypedSizesChecked = 0;
// Under this value Resize resets the manual flag from fixedSizeAvailable each time, whatever the
// user had chosen.
constexpr int kCatalogueSizesOnly = 1;

int SizePolicy()
{
    return GetConfigInt("DIMSERRFISSE");
}

} // namespace

// Gives each further damper its own selection. The part itself is skipped, because making a new
// one for it here would run this constructor again without end.
MixingSelection::MixingSelection(CCamereMiscela& part) : SectionSelection(part), m_part(part)
{
    for (CCamereMiscela* damper : part.Dampers())
        if (damper != &part)
            damper->SetSelection(std::make_unique<MixingSelection>(*damper));
}

// The reference cast throws std::bad_cast if the part holds another kind of selection, so the
// constructor of the box's selection must have run first.
MixingSelection& MixingSelection::Of(CCamereMiscela& part)
{
    return dynamic_cast<MixingSelection&>(part.Selection());
}

void MixingSelection::OnInitialUpdate()
{
    for (CCamereMiscela* damper : m_part.Dampers()) {
        Of(*damper).ReloadAccessories();
        Of(*damper).ApplyAccessoryRules();
    }
    // While a unit is loading, the design flows are left alone.
    if (!Offer().modes.m_bLoading)
        TakeDesignFlows();
}

void MixingSelection::OnUpdate(const HintMessage& message)
{
    // The qualified call runs the base handling only. Without it the box's own selection would
    // enter this method again and never return.
    for (CCamereMiscela* damper : m_part.Dampers())
        Of(*damper).SectionSelection::OnUpdate(message);

    switch (message.hint) {
    case Hint::Recalculated: OnRecalculated(); break;
    case Hint::RefreshMixingData:
        RefreshMixingData();
        if (!Offer().modes.m_bLoading)
            RunDamperSizing();
        break;
    case Hint::BeforeRecalculation:
    case Hint::BeforePrint:
    // Sizes that were typed but not yet confirmed are taken over first, so that the calculation,
    // the printout and the stored inputs do not miss them.
    case Hint::StoreInputs: ConfirmPendingSizes(); break;
    case Hint::UnitLoaded: NotifyAllParts(); break;
    case Hint::PriceComputed: LoadMixingData(); break;
    case Hint::StoreMixingData: StoreMixingData(); break;
    case Hint::LowerLineMoved:
    case Hint::UpperLineMoved:
        if (m_part.m_pCamera3) {
            ApplyVerticalRules();
            // Recalculated before the fans of both lines are updated, so that they see the new
            // pressure drops.
            m_part.Recalculate();
            Offer().UpdateVentViewsPerLinea(AirLine::Return);
            Offer().UpdateVentViewsPerLinea(AirLine::Supply, false);
        }
        break;
    case Hint::ReloadAccessories:
        for (CCamereMiscela* damper : m_part.Dampers())
            Of(*damper).ApplyAccessoryRules();
        NotifyAllParts();
        break;
    default: break;
    }
}

void MixingSelection::OnRecalculated()
{
    RefreshMixingData();
    // During loading the box is recalculated directly and not through Resize, which would also
    // clear manual positions and could reset the price.
    if (Offer().modes.m_bLoading) {
        for (CCamereMiscela* damper : m_part.Dampers())
            Of(*damper).ApplyAccessoryRules();
        m_part.Recalculate();
        return;
    }
    if (m_part.m_pCamera3)
        CheckVerticalExecution();
    RunDamperSizing();
}

void MixingSelection::OnShown()
{
    LoadMixingData();
}

void MixingSelection::OnHidden()
{
    ConfirmPendingSizes();
}

// Drops what was typed for this part without applying it, then sizes the dampers again. The result
// tells whether the box is initialised.
bool MixingSelection::OnCalcola()
{
    Resize([this] { typedWidth = typedHeight = std::nullopt; });
    return m_part.Box().IsInitialized();
}

void MixingSelection::RunDamperSizing()
{
    Resize([this] {
        // A typed size that is refused sends only its own damper back to automatic sizing; the
        // other dampers keep their manual sizes.
        for (CCamereMiscela* damper : m_part.Box().Dampers())
            if (damper->DamperState().MANUALE && !Of(*damper).AcceptTypedSize())
                damper->DamperState().MANUALE = false;
    });
}

void MixingSelection::SetSizingFlow(double flow)
{
    // In a three-way box every damper except the second sub-damper is limited by the return flow,
    // not by the flow of its own row. A request for 5000 where 4200 is available is stored as
    // 4200.
    const bool carriesReturnAir = m_part.Box().m_pCamera3 && m_part.m_ruolo != MixingRole::SecondSubDamper;
    const int available = Offer().GetPortata(carriesReturnAir ? kReturnSide : m_part.GetPosition());
    m_part.m_portataDim = std::min<double>(flow, available);
    RunDamperSizing();
}

bool MixingSelection::CanTypeSizes() const
{
    return m_part.DamperState().MANUALE && SizePolicy() == kTypedSizesChecked;
}

// Only switching manual sizes off under the checked policy sizes the dampers anew. Switching them
// on just sets the flag, so the present size remains as the starting point.
void MixingSelection::OnManualSizes(bool manual)
{
    m_part.DamperState().MANUALE = manual;
    if (!manual && SizePolicy() == kTypedSizesChecked)
        OnCalcola();
}

void MixingSelection::OnConfirmSizes()
{
    RunDamperSizing();
}

void MixingSelection::ConfirmPendingSizes()
{
    // One pending value on any damper triggers a single run for the whole box, and with none
    // pending nothing is recalculated.
    if (std::ranges::any_of(m_part.Box().Dampers(),
                            [](CCamereMiscela* d) { return Of(*d).typedWidth || Of(*d).typedHeight; }))
        OnConfirmSizes();
}

bool MixingSelection::AcceptTypedSize()
{
    infoSerranda& damper = m_part.Damper();
    const bool heightEdited = typedHeight.has_value();
    // Reading a typed value also clears it, even if the size is then refused, so the same warning
    // does not come back at the next confirmation. A side that was not typed keeps its present
    // value.
    const double width = std::exchange(typedWidth, {}).value_or(damper.width);
    double height = std::exchange(typedHeight, {}).value_or(damper.height);

    const DamperAccessories& set = m_part.OwnAccessories();
    const int position = m_part.DamperPosition();
    const bool internal =
        m_part.IsInternalDamper(position) || (m_part.Has(set.internal) && !m_part.Is(SectionType::MixingSubDamper));
    // The flow is shared among the dampers: 6000 over 2 gives 3000 each. A count of 0 is treated
    // as 1 to avoid dividing by zero.
    const double flow = m_part.m_portataDim / std::max(damper.count, 1);
    if (SizePolicy() == kTypedSizesChecked && !m_part.CheckDamperSize(width, height, position, internal, flow)) {
        ShowWarning(UiText(heightEdited ? kHeightRefused : kSizeRefused));
        return false;
    }
    damper.SetSize(width, height);
    return true;
}

// Every change of size goes through here. It compares sizes and pressure drops from before and
// after the change, so the price is reset and the fans are updated only if their inputs really
// differ.
void MixingSelection::Resize(const std::function<void()>& change)
{
    CCamereMiscela& box = m_part.Box();
    const auto drops = [&] {
        return std::pair{box.GetPressureDrop(AirLine::Supply), box.GetPressureDrop(AirLine::Return)};
    };
    // A damper's size is an input of its price.
    const auto sizes = [&] {
        std::vector<std::tuple<double, double, int, bool>> all;
        for (CCamereMiscela* damper : box.Dampers())
            all.emplace_back(damper->Damper().width, damper->Damper().height, damper->Damper().count,
                             damper->DamperState().MANUALE);
        return all;
    };
    // Both snapshots must be taken before the change runs, or the comparisons below would find no
    // difference.
    const auto before = drops();
    const auto sizesBefore = sizes();
    change();
    for (CCamereMiscela* damper : box.Dampers()) {
        // The form offers no way to place a damper by hand.
        damper->DamperState().POSSERR = false;
        // Runs after the change, so the catalogue policy has the last word on the manual flag
        // before the box is recalculated.
        if (SizePolicy() == kCatalogueSizesOnly)
            damper->DamperState().MANUALE = damper->DamperState().fixedSizeAvailable;
    }
    box.Recalculate();
    if (sizes() != sizesBefore)
        Offer().ResetPrice();
    if (drops() != before)
        UpdateFans();
    box.RequestUnitRefresh();
    NotifyAllParts();
}

void MixingSelection::UpdateFans()
{
    COffer& offer = Offer();
    if (offer.modes.m_bLoading || offer.session.quiet || !offer.CheckSezioni())
        return;
    // Recalculation is enabled for the fan update only; the earlier value returns when the method
    // ends, also after an exception.
    const QScopedValueRollback resumed(g_bRecalcEnabled, true);
    offer.UpdateVentViews(m_part.GetPosition());
    // A three-way box also updates the fans of the other air line, whichever row it stands in.
    if (m_part.Box().m_pCamera3)
        offer.UpdateVentViewsPerLinea(offer.LineAt(m_part.GetPosition()) == AirLine::Supply ? AirLine::Return
                                                                                            : AirLine::Supply);
}

void MixingSelection::NotifyAllParts()
{
    // Goes through the box, so a change made on one sub-damper reaches the selections of all the
    // others.
    for (CCamereMiscela* damper : m_part.Box().Dampers())
        Of(*damper).NotifyChanged();
}
