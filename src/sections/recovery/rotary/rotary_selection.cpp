// What the wheel's form decides: its lists, its accessory rules and its reactions to the unit.

#include "sections/recovery/rotary/rotary_selection.h"

#include "core/config.h"
#include "core/format.h"
#include "core/maker_flags.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/program_state.h"
#include "core/user.h"
#include "model/offer/document.h"
#include "model/sections/accessory_list.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <numeric>

namespace {

constexpr TextId kBoxesOnly{17250};
constexpr TextId kFilterAndBoxes{17260};
constexpr TextId kNeedsSpeedControl{148061};

// The two Klingenburg entries share one flag and one label, and the values they accept do not
// overlap: 1 or 33 lists the first, 3 or 32 the second, so the label never shows twice. The order
// matters as well, because ApplyMakerRules falls back on the last entry.
ChoiceList OfferedMakers()
{
    const int klingenburg = MakerFlag(MakerColumn::Klingenburg);
    const std::tuple<WheelMaker, const char*, bool> all[]{
        {WheelMaker::Recuperator, "RECUPERATOR", MakerFlag(MakerColumn::Recuperator) != 0},
        {WheelMaker::Heatex, "HEATEX", MakerFlag(MakerColumn::Heatex) != 0},
        {WheelMaker::Klingenburg, "KLINGENBURG", IsOneOf(klingenburg, 1, 33)},
        {WheelMaker::KlingenburgSecond, "KLINGENBURG", IsOneOf(klingenburg, 3, 32)},
        {WheelMaker::Hoval, "HOVAL", MakerFlag(MakerColumn::Hoval) != 0},
        {WheelMaker::Munters, "MUNTERS", MakerFlag(MakerColumn::Munters) != 0}};
    ChoiceList list;
    for (const auto& [maker, name, offered] : all)
        if (offered)
            list.Add(static_cast<int>(maker), name);
    return list;
}

} // namespace

RotarySelection::RotarySelection(CRecupRotativoSect& section) : RecoverySelection(section), m_wheel(section) {}

// The makers must be filled before ApplyMakerRules runs, since it looks for the stored supplier in
// that list.
void RotarySelection::OnInitialUpdate()
{
    RecoverySelection::OnInitialUpdate();
    presets = {{0, kBoxesOnly}, {1, kFilterAndBoxes}};
    presets.SelectIndex(1);
    makers = OfferedMakers();
    ApplyMakerRules();
}

void RotarySelection::ApplyMakerRules()
{
    // A stored supplier that is no longer offered gives way to the last one in the list. With an
    // empty list the stored one stays, as there is no last entry to index.
    if (!makers.IsEmpty() && makers.IndexOf(static_cast<int>(m_wheel.m_marca)) < 0)
        m_wheel.m_marca = WheelMaker{makers[makers.Count() - 1].id};
    if (GetConfigInt("VERIFICA_ESTIVA_RECUP") == 0)
        m_wheel.m_stampaVerifica = false;
    // OffersVariatore is also false when the setting is 0, so the setting is tested separately:
    // with it off, a stored flag is left alone. It is cleared only where the setting is on and the
    // supplier or the unit does not qualify.
    if (GetConfigInt("VARIATORE_PER_ECO") != 0 && !OffersVariatore())
        m_wheel.m_variatore = false;

    AccessoryList& rows = Accessories();
    const bool hoval = m_wheel.m_marca == WheelMaker::Hoval;
    rows.SetEnabled(acc::WheelDrive, m_wheel.m_marca != WheelMaker::KlingenburgSecond);
    rows.SetEnabled(acc::HovalMatrix, hoval);
    rows.SetEnabled(acc::KlingenburgHousing, IsKlingenburg());
    rows.SetEnabled(acc::WheelFoil, Has(acc::WheelRotor, val::SensibleRotor));
    if (hoval)
        rows.SetAccessorioValue(acc::WheelFoil, val::PlainFoil);
}

// A hint that is not listed returns before NotifyChanged, so only the listed ones refresh the
// form. PressuresChanged has a case of its own merely to reach that call.
void RotarySelection::OnUpdate(const HintMessage& message)
{
    RecoverySelection::OnUpdate(message);
    const COffer& offer = Offer();
    switch (message.hint) {
    case Hint::Recalculated:
        // The rules come first because the calculation reads the supplier and accessories they may
        // change. While an offer loads, or when a recalculation is pending, the whole selection
        // runs again; otherwise a wheel that has a model is just recalculated, and one without is
        // left as it is.
        ApplyMakerRules();
        m_wheel.UpdateOuterDampers(false);
        if (offer.modes.m_bLoading || m_wheel.m_daRicalcolare)
            OnCalcola();
        else if (!m_wheel.m_modello.isEmpty())
            m_wheel.Recalculate();
        break;
    case Hint::SecondReheatPass:
    case Hint::SizeChanged:
        // A standard unit is verified in the season for which its treatment is designed.
        if (VerifiesOnly() && offer.unit.CALCOLATRATTAMENTI == (message.hint == Hint::SecondReheatPass)) {
            // The comparison lets exactly one of the two hints through: SecondReheatPass when
            // CALCOLATRATTAMENTI is true, SizeChanged when it is false. A standard unit is
            // therefore not verified on both.
            m_wheel.LoadCondizioniOfferta();
            OnCalcola();
        }
        break;
    case Hint::ReloadAccessories: ApplyMakerRules(); break;
    case Hint::LowerLineMoved:
    case Hint::UpperLineMoved: m_wheel.UpdateOuterDampers(false); break;
    case Hint::PressuresChanged: break;
    default: return;
    }
    NotifyChanged();
}

void RotarySelection::OnGridChanged(int accessory, int value)
{
    ApplyMakerRules();
    if (accessory == acc::WheelArrangement)
        ChangeArrangement();
    OnCalcola();
    RecoverySelection::OnGridChanged(accessory, value);
}

// A displaced mixing box rules out any arrangement but the in-line one, so the choice is put back
// and the unit is not recalculated here.
void RotarySelection::ChangeArrangement()
{
    COffer& offer = Offer();
    if (offer.HasDisplacedMixingBox())
        return Accessories().SetAccessorioValue(acc::WheelArrangement, val::WheelInLine);
    // The rollback restores the previous value on every way out, not simply true, so a caller that
    // had already paused recalculation keeps it paused.
    const QScopedValueRollback paused(g_bRecalcEnabled, false);
    offer.Document()->Editor().RecalcUnit();
}

void RotarySelection::OnSelchangeMarca()
{
    ApplyMakerRules();
    // The number of a candidate means nothing in another supplier's list.
    m_wheel.m_posizione = CRecupRotativoSect::kNoCandidate;
    OnCalcola();
}

void RotarySelection::OnCandidateChosen(int index)
{
    // The outlet must be read before SetCandidate overwrites the wheel's air states;
    // KeepCoilsOnOutlet needs the old one.
    const Outlet before = CurrentOutlet();
    SetCandidate(index);
    // SetCandidate accepts an index outside the list, but this access does not. With -1 nothing is
    // copied or verified, yet the unit is still refreshed and marked as edited.
    if (index >= 0 && index < std::ssize(m_candidates))
        VerifyModel(Check::Summer, &m_candidates[index]);
    UpdateUnit();
    KeepCoilsOnOutlet(before);
    Offer().MarkEdited();
}

void RotarySelection::OnVariatoreChanged()
{
    if (!Offer().unit.ECODESIGN)
        return;
    if (Has(acc::WheelDrive, val::ConstantSpeed) && !m_wheel.m_variatore)
        ShowWarning(UiText(kNeedsSpeedControl), "Ecodesign");
    // The warning does not block: the wheel is recalculated whatever the user has chosen.
    m_wheel.Recalculate();
    UpdateUnit();
}

// While an offer loads, only the form is notified: the price is kept and no refresh is requested.
// The fan views of both air lines wait until the wheel is initialized.
void RotarySelection::UpdateUnit()
{
    COffer& offer = Offer();
    if (!offer.modes.m_bLoading) {
        offer.ResetPrice();
        m_wheel.RequestUnitRefresh();
        if (m_wheel.IsInitialized()) {
            offer.UpdateVentViewsPerLinea(AirLine::Return);
            offer.UpdateVentViewsPerLinea(AirLine::Supply);
        }
    }
    NotifyChanged();
}

bool RotarySelection::CanAddPresetSections() const
{
    const COffer& offer = Offer();
    return offer.layout.topBefore.IsEmpty() && !offer.HasDisplacedMixingBox() && !offer.unit.Verticale;
}

void RotarySelection::OnAddPresetSections()
{
    if (!CanAddPresetSections())
        return;
    COffer& offer = Offer();
    UnitEditor& editor = offer.Document()->Editor();
    // The section count is read at each call, not once beforehand, so that each new section goes
    // behind those just added.
    const auto append = [&](SectionType type, bool onTop) {
        editor.OnAddSection(type, {.index = offer.GetSectionCount(), .onTop = onTop});
    };
    offer.modes.m_nSezCorrente = -1;
    if (presets.GetSelectedID() == 1)
        append(SectionType::CellAndBagFilter, true);
    append(SectionType::OneWayMixingBox, true);
    append(SectionType::OneWayMixingBox, false);
    editor.RicomponiModuli();
    UpdateUnit();
}

// Candidates without a price go last: prices 0, 900, 700 give the order 2, 1, 0. Equal prices keep
// their list order. The candidates themselves are not moved, so a stored candidate number stays
// valid.
std::vector<int> RotarySelection::RowOrder() const
{
    std::vector<int> order(m_candidates.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(
        order, {}, [&](int index) { return std::pair(m_candidates[index].Price <= 0, m_candidates[index].Price); });
    return order;
}

bool RotarySelection::ShowsPrices()
{
    return IsInternalUser() || GetConfigInt("VISUALIZZAPREZZI") == 1;
}

double RotarySelection::DisplayedPrice(const SRecRotResult& candidate) const
{
    return ListPriceOf(candidate.Price);
}

// The limit itself passes: 67 is not marked, 66.9 is, and only in a unit under Ecodesign.
bool RotarySelection::MissesEcodesign(double balancedEfficiency) const
{
    return Offer().unit.ECODESIGN && balancedEfficiency < kLeastEcoEfficiency;
}

bool RotarySelection::OffersVariatore() const
{
    return GetConfigInt("VARIATORE_PER_ECO") != 0 && m_wheel.m_marca == WheelMaker::KlingenburgSecond &&
           Offer().unit.ECODESIGN;
}

QString RotarySelection::FilterText() const
{
    CFiltriACellaRec* filter = m_wheel.GetFiltroInterno();
    if (!filter)
        return {};
    QStringList groups;
    for (const int group : {cell_group::Whole, cell_group::Half})
        if (const GruppoCelle& cells = filter->Gruppi[group]; cells.NCelle > 0)
            groups << Format("N.%d %s", cells.NCelle, cells.Dimensioni());
    // The filter is asked for its drop only when it has cells. With no positive drop, the text
    // ends after the cell groups.
    const double drop = groups.isEmpty() ? 0 : filter->GetPressureDrop();
    if (drop <= 0)
        return groups.join(" + ");
    return groups.join(" + ") +
           Format(" - %.1f Pa - I: %.1f Pa - F: %.1f Pa ", drop, filter->DpInizialeFiltro, filter->DpFinaleFiltro);
}

bool RotarySelection::VerifiesOnly() const
{
    return Offer().modes.m_isTemplateUnit;
}

bool RotarySelection::IsKlingenburg() const
{
    return IsOneOf(m_wheel.m_marca, WheelMaker::Klingenburg, WheelMaker::KlingenburgSecond);
}

// Quiet and unattended sessions swallow the text, so callers must report failure through their
// return value too.
void RotarySelection::Inform(const QString& text) const
{
    if (!Offer().session.quiet && !Offer().session.unattended)
        ShowInformation(text);
}
