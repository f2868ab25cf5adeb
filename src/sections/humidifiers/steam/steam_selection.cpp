/*
 * Selects the steam equipment of a section and keeps its inputs in step with the unit around it.
 * Edits and hints lead to `Invalidate`, which drops the results, or to `Calculate`, which clears
 * the circuits, lets `Select` choose a path by kind and stores validity, error and message on the
 * section. An empty text id means success throughout. Steam flow and moisture are derived from
 * each other through the air flow. `m_inletFollows` tells whether the inlet air is taken from
 * upstream, and the air flow and size stored by `Calculate` let a later recalculation see what has
 * changed.
 */
#include "sections/humidifiers/steam/steam_selection.h"

#include "core/config.h"
#include "core/format.h"
#include "core/maker_flags.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "sections/humidifiers/steam/steam_sizing.h"

#include <cmath>

namespace {

namespace txt {
constexpr TextId FlowFollowedAir{10520};
constexpr TextId FogFlowTooLow{52300};
constexpr TextId FogFlowTooHigh{52310};
constexpr TextId Model{95000};
constexpr TextId CarelLimit{103360};
constexpr TextId ElsteamLimit{103362};
// The supply that each text names, as the electric heater's: single-phase (1) is not 168410's "Three-phase".
constexpr TextId ThreePhase{168410};
constexpr TextId SinglePhase{168420};
constexpr TextId BeyondSaturation{400008};
constexpr TextId FogChamberTooShort{507383};
constexpr TextId FogDoesNotFit{507384};
constexpr TextId FogFailed{507396};
constexpr TextId NoFlow{923002};
constexpr TextId OutsideLimits{923003};
} // namespace txt

using enum SteamKind;

// In kg/m³: it turns the air flow in m³/h into the kg/h that the moisture content refers to.
constexpr double kAirDensity = 1.2;
constexpr double kGramsPerKg = 1000;

TextId FogMessage(fog::Status status)
{
    using enum fog::Status;
    // The three statuses about nozzles, width and height share one text, and any status not listed
    // gets the general failure. Only `Ok` gives the empty id that `Calculate` takes as valid.
    switch (status) {
    case Ok: return {};
    case FlowTooLow: return txt::FogFlowTooLow;
    case FlowTooHigh: return txt::FogFlowTooHigh;
    case NozzlesDoNotFit:
    case ChamberTooNarrow:
    case ChamberTooLow: return txt::FogDoesNotFit;
    case ChamberTooShort: return txt::FogChamberTooShort;
    default: return txt::FogFailed;
    }
}

/// As far as the two decimals that are stored tell.
bool IsSameAir(const AirCondition& a, const AirCondition& b)
{
    // 20.00 and 20.004 count as equal, 20.00 and 20.02 do not. Both temperature and humidity must
    // agree.
    return std::abs(a.temperature - b.temperature) < 0.01 && std::abs(a.humidity - b.humidity) < 0.01;
}

AirCondition UpstreamAir(CUmidifVapore& section)
{
    // `FindInletAir` writes its result into the section, so the section's own values are saved
    // first. The exchange then returns what was found and puts the saved values back in one step.
    const AirCondition own{section.TempIn, section.UmRel};
    section.FindInletAir();
    return {std::exchange(section.TempIn, own.temperature), std::exchange(section.UmRel, own.humidity)};
}

} // namespace

SteamSelection::SteamSelection(CUmidifVapore& section)
    : SectionSelection(section), supplies{{CUmidifVapore::SinglePhase, txt::SinglePhase},
                                          {CUmidifVapore::ThreePhase, txt::ThreePhase}},
      m_steam(section)
{
    // Only makers whose flag is exactly 1 are offered, so the list can be empty.
    if (MakerFlag(MakerColumn::Carel) == 1)
        makers.Add(CUmidifVapore::Carel, "CAREL");
    if (MakerFlag(MakerColumn::Elsteam) == 1)
        makers.Add(CUmidifVapore::Elsteam, "ELSTEAM");
}

void SteamSelection::OnInitialUpdate()
{
    SectionSelection::OnInitialUpdate();
    // -1 means that no maker is configured; then the first one offered is taken. With an empty
    // list the section keeps the maker it has.
    if (const int preferred = GetConfigInt("DITTAPRODUTTORE"); preferred != -1)
        m_steam.costruttore = preferred;
    else if (!makers.IsEmpty())
        m_steam.costruttore = makers[0].id;
}

bool SteamSelection::IsTemplateUnit() const
{
    return Offer().modes.m_isTemplateUnit;
}

double SteamSelection::AirFlow() const
{
    return Offer().GetPortata(m_steam.GetPosition());
}

double SteamSelection::FlowForMoisture() const
{
    // 5 g/kg in 10000 m³/h needs 5 / 1000 * 10000 * 1.2 = 60 kg/h. Rounding to whole numbers can
    // reach zero: 0.3 g/kg in 1000 m³/h is 0.36 and becomes 0, which `SelectSteam` refuses.
    return RoundDecimals(m_steam.DeltaX / kGramsPerKg * AirFlow() * kAirDensity, 0);
}

double SteamSelection::MoistureForFlow() const
{
    // The inverse of `FlowForMoisture`: 60 kg/h in 10000 m³/h add 5 g/kg. The divisor is zero when
    // the section has no air.
    return SafeDivide(m_steam.portataVapore * kGramsPerKg, AirFlow() * kAirDensity);
}

QString SteamSelection::ModelText() const
{
    const bool shown = GetConfigInt("MOSTRAMODELLOCAREL") == 1 || IsInternalUser();
    // The names come from the circuits, which are cleared when a selection fails, so a valid
    // result is required as well as the right to see them.
    if (!shown || m_steam.Kind() != Producers || !m_steam.RisultatoValido)
        return {};
    const QString first = Format("%s: %s", UiText(txt::Model), m_steam.circuits[0].name);
    return m_steam.HasTwoProducers() ? first + " + " + m_steam.circuits[1].name : first;
}

TextId SteamSelection::SelectFog()
{
    // This can also be called directly, so it drops the old result itself instead of relying on
    // `Calculate`.
    m_steam.RisultatoValido = false;
    m_steam.fogResult = {};
    // The parts are worked out only once the outlet air is known to be possible. On failure the
    // outlet is set back to zero so that no half-finished state remains.
    if (!m_steam.CalcOutletAir(true)) {
        m_steam.TempOut = m_steam.UmOut = 0;
        return txt::BeyondSaturation;
    }
    m_steam.CalcFogResults();
    return FogMessage(m_steam.fogResult.status);
}

TextId SteamSelection::CheckSteamFlow()
{
    const bool carel = m_steam.costruttore == CUmidifVapore::Carel;
    // A flow equal to the maximum still passes. Any maker other than Carel is held to ELSTEAM's
    // limit.
    if (m_steam.portataVapore <= GetConfigValue(carel ? "MAXPORTATAVAPCAREL" : "MAXPORTATAVAPELSTEAM"))
        return {};
    const TextId limit = carel ? txt::CarelLimit : txt::ElsteamLimit;
    // A quiet session suppresses only the warning; the limit is returned either way and fails the
    // selection.
    if (!Offer().session.quiet)
        ShowWarning(UiText(limit));
    return limit;
}

TextId SteamSelection::SelectSteam()
{
    if (m_steam.portataVapore <= 0 || AirFlow() <= 0)
        return txt::NoFlow;
    // The flow leads here: the moisture is recomputed from it and kept to one decimal, so the two
    // agree even if the flow was rounded.
    m_steam.DeltaX = RoundDecimals(MoistureForFlow(), 1);
    const TextId fault = m_steam.Kind() == Producers ? SelectProducers(m_steam) : SelectNetworkDistributors(m_steam);
    if (fault != TextId{})
        return fault;
    return m_steam.CalcLeavingAir() ? TextId{} : txt::BeyondSaturation;
}

TextId SteamSelection::Select()
{
    // Fog skips the maker's flow limit and the inlet temperature check below.
    if (m_steam.Kind() == Fog)
        return SelectFog();
    // A template unit is only prepared for network steam.
    const bool isSized = m_steam.Kind() == Producers || (m_steam.Kind() == Network && !IsTemplateUnit());
    // The flow limit applies to network steam as well as to producers, and is tested before the
    // inlet temperature.
    if (const TextId fault = isSized ? CheckSteamFlow() : TextId{}; fault != TextId{})
        return fault;
    if (!m_steam.IsWithinLimits(m_steam.TempIn))
        return txt::OutsideLimits;
    if (isSized)
        return SelectSteam();
    // Nothing is added to the air in this case, so it leaves as it entered and the section still
    // counts as valid.
    m_steam.TempOut = m_steam.TempIn;
    m_steam.UmOut = m_steam.UmRel;
    return {};
}

bool SteamSelection::Calculate()
{
    m_steam.circuits = {};
    m_steam.TempOut = m_steam.UmOut = 0;
    // `OnRecalculated` compares the unit with these three values to decide whether the result
    // still fits.
    m_steam.PortataCalcolo = AirFlow();
    m_steam.BaseCalcolo = Offer().GetBase(m_steam.GetPosition());
    m_steam.AltezzaCalcolo = Offer().GetAlt(m_steam.GetPosition());
    // The standard producer sets the steam flow and the supply, so it must be loaded before
    // `Select` reads them.
    if (IsTemplateUnit() && m_steam.Kind() == Producers)
        LoadStandardProducers();

    const TextId fault = Select();
    m_steam.RisultatoValido = fault == TextId{};
    // A selection can fail after some circuits were filled, for instance when the leaving air is
    // beyond saturation.
    if (!m_steam.RisultatoValido)
        m_steam.circuits = {};
    m_steam.SetError(!m_steam.RisultatoValido);
    // On success the id is empty, which clears the message of an earlier failure.
    m_steam.SetMessageId(fault);

    Offer().ResetPrice();
    m_steam.RequestUnitRefresh();
    Offer().UpdateVentViews(m_steam.GetPosition());
    UpdateMessage(MessageSource::TextId, !m_steam.RisultatoValido);
    return m_steam.RisultatoValido;
}

bool SteamSelection::OnCalcola()
{
    // The result is not needed, because the calculation runs whether or not the inlet air changed.
    FollowUpstream();
    // Calling an empty `std::function` throws, so the editor is opened only if a view has set one.
    if (m_steam.Kind() == Fog && editFog)
        editFog();
    return Calculate();
}

void SteamSelection::LoadStandardProducers()
{
    standardProducers.Load(CDBMacchine(),
                           "SELECT * FROM [UMIDIFICATORE_STD] WHERE IDMACCHINA = ? ORDER BY IDPRODUTTORESTD",
                           {Offer().unit.IDMacchina}, ChoiceList::Translated("IDDESCR"), "IDPRODUTTORESTD");
    // A stored position that cannot be selected is reset to 0 and the first producer is tried.
    if (!standardProducers.SelectIndex(m_steam.posComboProduttori))
        standardProducers.SelectIndex(m_steam.posComboProduttori = 0);
    m_steam.portataVapore = WholePart(standardProducers.SelectedRow().Double("PORTATA"));
    m_steam.TipoProduttore = CUmidifVapore::ThreePhase;
}

void SteamSelection::OnSelchangeProducer()
{
    m_steam.posComboProduttori = standardProducers.SelectedIndex();
    Calculate();
}

void SteamSelection::OnSelchangeProducerType()
{
    Calculate();
}

void SteamSelection::Invalidate()
{
    // Inputs stay as they are; only what was calculated from them is dropped, so that old results
    // do not stand beside new inputs.
    m_steam.RisultatoValido = false;
    m_steam.circuits = {};
    m_steam.fogResult = {};
    m_steam.TempOut = m_steam.UmOut = 0;
    m_steam.SetMessageId({});
    m_steam.RequestUnitRefresh();
}

void SteamSelection::OnFlowChanged()
{
    // Only the other quantity is written, so the flow just typed stays as it is.
    // `OnMoistureChanged` does the same in reverse.
    m_steam.DeltaX = RoundDecimals(MoistureForFlow(), 1);
    Invalidate();
}

void SteamSelection::OnMoistureChanged()
{
    m_steam.portataVapore = FlowForMoisture();
    Invalidate();
}

void SteamSelection::OnInletTyped()
{
    // Typed values must survive later changes upstream, until `OnInletAir` turns the following on
    // again.
    m_inletFollows = false;
    if (m_steam.AddsWater())
        Invalidate();
    else
        Calculate();
}

bool SteamSelection::FollowUpstream()
{
    // The comparison comes last because it has to search for the upstream air; it is skipped when
    // the inlet does not follow or the unit calculates no treatments.
    if (!m_inletFollows || !Offer().unit.CALCOLATRATTAMENTI ||
        IsSameAir(UpstreamAir(m_steam), {m_steam.TempIn, m_steam.UmRel}))
        return false;
    m_steam.FindInletAir();
    return true;
}

void SteamSelection::OnInletAir()
{
    if (!Offer().unit.CALCOLATRATTAMENTI)
        return;
    m_inletFollows = true;
    m_steam.FindInletAir();
    Calculate();
}

void SteamSelection::OnUpstreamAirChanged()
{
    if (!m_inletFollows || !Offer().unit.CALCOLATRATTAMENTI || Offer().modes.m_bLoading)
        return;
    m_steam.FindInletAir();
    // A section without a valid result gets the new inlet air but is not selected unasked.
    if (m_steam.RisultatoValido)
        Calculate();
    NotifyChanged();
}

void SteamSelection::OnShown()
{
    if (!FollowUpstream())
        return;
    // Reached only if the inlet air really changed, so merely showing the form does not mark the
    // offer as edited.
    Offer().MarkEdited();
    Calculate();
}

/// What a new section starts from: the air upstream, the usual moisture, and a supply that can give it.
void SteamSelection::ProposeDuty()
{
    // Four zeros are taken as a section whose air was never filled in; a single nonzero value
    // keeps what is there.
    if (m_steam.TempIn == 0 && m_steam.UmRel == 0 && m_steam.TempOut == 0 && m_steam.UmOut == 0)
        m_steam.FindInletAir();
    m_steam.PortataCalcolo = AirFlow();
    m_steam.portataVapore = FlowForMoisture();
    // The supply is only ever raised to three-phase here, never set back to single-phase.
    if (m_steam.portataVapore > LargestSinglePhaseProducer(m_steam.costruttore))
        m_steam.TipoProduttore = CUmidifVapore::ThreePhase;
}

void SteamSelection::OnUnitLoaded()
{
    if (m_steam.TempIn == 0 && m_steam.UmRel == 0 && m_steam.portataVapore == 0)
        ProposeDuty();
    Calculate();
}

void SteamSelection::OnRecalculated(const RefreshHint* cause)
{
    // Whether the inlet was typed is inferred while loading: if the section's air matches the air
    // upstream it goes on following, otherwise it counts as typed.
    if (Offer().modes.m_bLoading) {
        // By now the heaters upstream have their results.
        m_inletFollows = IsSameAir(UpstreamAir(m_steam), {m_steam.TempIn, m_steam.UmRel});
        return;
    }
    const int position = m_steam.GetPosition();
    // Both comparisons must be made before the stored air flow is overwritten below.
    const bool newFlow = m_steam.PortataCalcolo != AirFlow();
    const bool newSize =
        m_steam.BaseCalcolo != Offer().GetBase(position) || m_steam.AltezzaCalcolo != Offer().GetAlt(position);
    // Zero means that no duty has been proposed yet. Otherwise the moisture is held and the steam
    // follows the air: at 5 g/kg, going from 10000 to 12000 m³/h raises 60 kg/h to 72.
    if (m_steam.PortataCalcolo == 0) {
        ProposeDuty();
    } else if (newFlow) {
        m_steam.PortataCalcolo = AirFlow();
        m_steam.portataVapore = FlowForMoisture();
    }

    const bool concernsThis = cause && (cause->cause == RefreshHint::Cause::Size || cause->position == position);
    const bool wasSelected = m_steam.RisultatoValido || !m_steam.AddsWater();
    // A section already selected is recalculated when its air flow or size changed. One without a
    // result is left alone, except in a template unit when the cause is a size or this very
    // position.
    if (wasSelected ? !newFlow && !newSize : !(IsTemplateUnit() && concernsThis))
        return;
    // `Calculate` writes its own message, so this notice has to be set afterwards, and only on
    // success.
    if (Calculate() && newFlow && m_steam.Kind() == Producers)
        m_steam.SetMessageId(txt::FlowFollowedAir);
    NotifyChanged();
}

void SteamSelection::OnUpdate(const HintMessage& message)
{
    SectionSelection::OnUpdate(message);
    switch (message.hint) {
    case Hint::UnitLoaded: OnUnitLoaded(); break;
    case Hint::Recalculated: OnRecalculated(message.As<RefreshHint>()); break;
    // No cause is passed, so a section that adds water and has no valid result is not selected by
    // being placed.
    case Hint::SectionPlaced:
        if (const auto* placed = message.As<SectionHint>(); placed && placed->section == &m_steam)
            OnRecalculated(nullptr);
        break;
    case Hint::SecondReheatPass:
        // A valid section takes the new inlet air and is recalculated, which also turns the
        // following on again; otherwise only the inlet air is refreshed.
        if (Offer().unit.CALCOLATRATTAMENTI)
            m_steam.RisultatoValido ? OnInletAir() : m_steam.FindInletAir();
        NotifyChanged();
        break;
    case Hint::ShowSectionValues: NotifyChanged(); break;
    default: break;
    }
}

void SteamSelection::OnGridChanged(int accessory, int value)
{
    if (accessory == acc::SteamKind) {
        // The safety factor belongs to pressurised water: no other form shows it.
        m_steam.FattSic = 0;
        // Results of the former kind do not apply to the new one, so they go even when there is no
        // air to calculate with.
        Invalidate();
        if (AirFlow() > 0)
            OnCalcola();
    } else if (accessory == acc::ProducerRange ||
               (m_steam.Kind() == Fog && IsOneOf(accessory, acc::SteamLength, acc::SteamSeparator))) {
        Calculate();
    } else if (accessory == acc::SteamSeparator) {
        // Outside fog a change of separator does not touch the selection, so updating the views is
        // enough.
        Offer().UpdateVentViews(m_steam.GetPosition());
    }
    SectionSelection::OnGridChanged(accessory, value);
}
