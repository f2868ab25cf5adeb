// The rules between a plate exchanger's accessories, its supplier, its dampers and the unit's layout.

#include "sections/recovery/plate/selection/plate_selection.h"

#include "core/config.h"
#include "core/messages.h"
#include "core/program_state.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"

#include <QScopedValueRollback>

namespace {

constexpr TextId kBypassRequired{148061};

/// The accessories of an outer damper, each with its value for "none".
constexpr std::pair<int, int> kDamperParts[] = {
    {acc::RecoveryDamperKind, val::NoRecoveryDamper},   {acc::RecoveryDamperControl, val::NoRecoveryManual},
    {acc::RecoveryDamperGrille, val::NoRecoveryGrille}, {acc::RecoveryDamperJoint, val::NoRecoveryJoint},
    {acc::RecoveryDamperMesh, val::NoRecoveryMesh},     {acc::RecoveryDamperHood, val::NoRecoveryHood},
    {acc::RecoveryDamperServo, val::NoRecoveryServo}};

bool ChangesThePack(int accessory)
{
    return IsOneOf(accessory, acc::PlateCoating, acc::PlateSealing, acc::PlateBypass, acc::PlatePacks, acc::PlateFlow,
                   acc::PlatePitch, acc::PlateStrength, acc::PlateSeries);
}

} // namespace

/// What the supplier does not offer goes back to its default.
void PlateSelection::EnableSupplierAccessories()
{
    const PlateMaker maker = m_plate.m_marca;
    const bool klingenburg = maker == PlateMaker::KlingenburgSecond;
    const std::pair<int, bool> offered[]{
        {acc::PlateFlow, klingenburg},
        {acc::PlateCoating, !klingenburg},
        {acc::PlateBypass, !klingenburg},
        {acc::PlatePitch, IsOneOf(maker, PlateMaker::Recuperator, PlateMaker::Greenbox)},
        {acc::PlateSeries, maker == PlateMaker::Greenbox}};
    for (const auto& [accessory, enabled] : offered)
        Accessories().SetEnabled(accessory, enabled);
}

void PlateSelection::ChooseAccessory(int accessory, int value)
{
    // Refused before the section hears of it, because it would rearrange the unit at once.
    const bool stacking = accessory == acc::PlateMounting && value == val::PlateVertical;
    if (stacking && (Offer().unit.FIANCO || Offer().HasDisplacedMixingBox()))
        return NotifyChanged();
    RecoverySelection::ChooseAccessory(accessory, value);
}

void PlateSelection::OnGridChanged(int accessory, int value)
{
    // Recuperator's reinforced plates come only with the extra sealing.
    if (m_plate.m_marca == PlateMaker::Recuperator &&
        m_plate.GetValAccessorio(acc::PlateStrength) == val::ReinforcedPlates)
        Accessories().SetAccessorioValue(acc::PlateSealing, val::ExtraSealing);

    if (accessory == acc::PlatePacks) {
        if (value == val::PacksInSeries)
            Accessories().Choose(acc::PlateMounting, val::PlateHorizontal);
        Offer().SendHint(value == val::PacksInSeries ? Hint::RecoveryLabelsOn : Hint::RecoveryLabelsOff);
    }

    if (accessory == acc::PlateMounting) {
        OnMountingChanged();
    } else if (ChangesThePack(accessory)) {
        OnCalcola();
    } else if (IsOneOf(accessory, acc::PlateFilter, acc::PlateFilterClass, acc::PlateFilterDepth,
                       acc::PlateEliminator)) {
        m_plate.Recalculate();
        UpdateFans();
    }
    if (accessory == acc::PlateBypass)
        WarnOfMissingBypass();
    RecoverySelection::OnGridChanged(accessory, value);
}

void PlateSelection::OnMountingChanged()
{
    COffer& offer = Offer();
    if (m_plate.IsMountedVertically()) {
        Accessories().SetAccessorioValue(acc::PlatePacks, val::OnePack);
        if (CSerrandeSect& exhaust = m_plate.ThirdDamper(); exhaust.PositionValue() == val::RecoveryDamperOnTop)
            exhaust.Accessories().SetAccessorioValue(acc::RecoveryDamperPosition, val::RecoveryDamperOnEnd);
    }
    {
        const QScopedValueRollback paused(g_bRecalcEnabled, false);
        OnCalcola();
        offer.SetMacchina(kWholeUnit);
        for (AirLine line : {AirLine::Return, AirLine::Supply})
            offer.SendHint({Hint::Recalculated, CVentHint{line}});
    }
    UpdateFans();
}

/// A three-way box stands the unit upright or lays it flat around the plates: they are mounted to suit at once, as
/// the unit would have them when it is opened again, and calculated again like a mounting chosen here.
void PlateSelection::FollowUnitLayout()
{
    const bool vertical = Offer().unit.Verticale;
    if (m_followingUnit || Offer().modes.m_bLoading || !m_plate.HasAccessorio(acc::PlateMounting) ||
        !Accessories().IsAccessorioEnabled(acc::PlateMounting) || m_plate.IsMountedVertically() == vertical)
        return;
    const QScopedValueRollback following(m_followingUnit, true);
    // Past the refusal of ChooseAccessory: the unit has its layout already.
    RecoverySelection::ChooseAccessory(acc::PlateMounting, vertical ? val::PlateVertical : val::PlateHorizontal);
}

void PlateSelection::WarnOfMissingBypass() const
{
    if (Offer().unit.ECODESIGN && !m_plate.HasBypass() && !m_plate.m_bypassDampers)
        ShowWarning(UiText(kBypassRequired), "Ecodesign");
}

/// Other sections stand where that outer damper would be.
bool PlateSelection::IsFaceTaken(const CSerrandeSect& damper) const
{
    const UnitRow& unit = Offer().unit;
    const UnitLayout& layout = Offer().layout;
    if (&damper == &m_plate.FirstDamper())
        return !unit.Verticale && !layout.topBefore.IsEmpty();
    if (unit.FIANCO)
        return !layout.lowerBefore.IsEmpty();
    return !unit.Verticale && (m_plate.HasPacksInSeries() ? layout.lowerAfter.last > 0 : !layout.topAfter.IsEmpty());
}

void PlateSelection::FitDamperToLayout(CSerrandeSect& damper)
{
    if (GetConfigInt("NOSERRANDEREC") == 1)
        return;
    AccessoryList& rows = damper.Accessories();
    if (IsFaceTaken(damper)) {
        for (const auto& [accessory, none] : kDamperParts) {
            rows.DisableAccessorio(accessory);
            rows.SetAccessorioValue(accessory, none);
        }
    } else {
        for (const auto& [accessory, none] : kDamperParts)
            rows.EnableAccessorio(accessory);
        if (!damper.Exists())
            rows.SetAccessorioValue(acc::RecoveryDamperKind, val::WithRecoveryDamper);
        rows.SetEnabled(acc::RecoveryDamperServo, !damper.IsManual());
    }
    if (m_plate.IsInitialized())
        m_plate.Recalculate();
}
