/*
 * Decides when an adiabatic humidifier is calculated and shows what came of it. Changes to the
 * inlet air, the accessories or the whole unit arrive through separate handlers, which either
 * calculate at once or, for a pack on request, mark the result as out of date. They all end in
 * Calculate, which picks the method, stores the results in the section and notifies the view. The
 * configuration is read anew each time, so a changed setting takes effect at the next event.
 */
#include "sections/humidifiers/adiabatic/adiabatic_selection.h"

#include "core/config.h"
#include "core/format.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "sections/humidifiers/adiabatic/pack_calculator.h"
#include "sections/humidifiers/adiabatic/pack_catalogue.h"
#include "sections/humidifiers/adiabatic/pack_humidifier.h"
#include "sections/humidifiers/adiabatic/spray_humidifier.h"

namespace {

namespace txt {
constexpr TextId PumpOutside{103335};
constexpr TextId NoAirTreatment{923502};
constexpr TextId NoOutletAir{923503};
constexpr TextId OutletBeyondLimits{923504};
constexpr TextId NotYetCalculated{923514};
} // namespace txt

/// 0: a pack follows every change; 1: it is calculated on request only; else also with the whole unit.
int ImportSetting()
{
    return GetConfigInt("UMIDIF_PACCO_IMPORTA");
}

} // namespace

// The cast gives null for a section that is not a pack, and the other methods use that as the test
// for a spray humidifier.
AdiabaticSelection::AdiabaticSelection(AdiabaticHumidifier& section)
    : SectionSelection(section), m_humidifier(section), m_pack(dynamic_cast<CUmidifPacco*>(&section))
{
}

bool AdiabaticSelection::TreatsAir() const
{
    return Offer().unit.CALCOLATRATTAMENTI && m_humidifier.m_initialised;
}

bool AdiabaticSelection::CalculatesOnRequest() const
{
    // A spray humidifier is never calculated on request, whatever the setting.
    return m_pack && ImportSetting() != 0;
}

bool AdiabaticSelection::ShowsEfficiency() const
{
    return m_pack && GetConfigInt("PACCO_COMPUTE_EFF_CONSUMO") == 1;
}

QString AdiabaticSelection::CalculationText() const
{
    // The order sets the priority: a unit without air treatment hides everything else, and a
    // breach of the outlet limits goes before the text left by the last calculation.
    if (!Offer().unit.CALCOLATRATTAMENTI)
        return UiText(txt::NoAirTreatment);
    if (m_humidifier.RisultatoValido && m_humidifier.BreaksOutletLimits())
        return Format(UiText(txt::OutletBeyondLimits), m_humidifier.TypeInfo().TMIN, m_humidifier.TypeInfo().TMAX);
    if (m_outcome.isEmpty() && CalculatesOnRequest() && !m_humidifier.RisultatoValido)
        return UiText(txt::NotYetCalculated);
    return m_outcome;
}

void AdiabaticSelection::Calculate()
{
    using Method = CUmidifPacco::Method;
    AdiabaticHumidifier& section = m_humidifier;
    section.UpdateEfficiency();
    // Only a pack has a choice of methods; a spray humidifier always uses the curve.
    switch (m_pack ? CUmidifPacco::CalculationMethod() : Method::Curve) {
    case Method::Calculator: m_outcome = PackCalculator(*m_pack, calculatorPatience).CalcolaFisair(); break;
    case Method::Catalogue: m_outcome = CalcolaMunters(*m_pack); break;
    case Method::Curve:
        // Cleared first, so that a failed calculation can't pass off the previous outlet air as
        // its own.
        section.TempOut = section.UmOut = 0;
        section.RisultatoValido = section.CalcOutletAir(false);
        m_outcome = section.RisultatoValido ? QString() : UiText(txt::NoOutletAir);
        break;
    }
    // Has to precede the call of IsInitialized below, which looks at this flag through HasResult.
    section.m_outletFailed = !section.RisultatoValido;
    section.ConsumoAcqua = section.RisultatoValido ? section.EvaporatedWater() : 0;
    // Flow, base and height are stored with the result, as a record of the conditions that it was
    // calculated for.
    section.PortataCalcolo = Offer().GetPortata(section.GetPosition());
    section.BaseCalcolo = Offer().GetBase(section.GetPosition());
    section.AltezzaCalcolo = Offer().GetAlt(section.GetPosition());
    // IsInitialized sets the error from the result alone; this also marks a section that has not
    // been initialised.
    section.SetError(!section.IsInitialized());
    section.RequestUnitRefresh();
    NotifyChanged();
}

bool AdiabaticSelection::OnCalcola()
{
    if (!TreatsAir())
        return false;
    // Taken before the calculation, to refresh the fan views only if the drop really changes.
    const double drop = m_humidifier.GetPressureDrop();
    Calculate();
    if (m_humidifier.GetPressureDrop() != drop)
        Offer().UpdateVentViews(m_humidifier.GetPosition());
    return m_humidifier.IsInitialized();
}

void AdiabaticSelection::OnCalcolaUscita()
{
    if (!TreatsAir())
        return;
    const std::pair before{m_humidifier.TempIn, m_humidifier.UmRel};
    m_humidifier.FindInletAir();
    // A pack on request whose inlet air is the same as before keeps its result. The others are
    // calculated regardless.
    if (!CalculatesOnRequest() || before != std::pair{m_humidifier.TempIn, m_humidifier.UmRel})
        OnInletEdited();
}

void AdiabaticSelection::OnInletEdited()
{
    if (!CalculatesOnRequest()) {
        OnCalcola();
        return;
    }
    m_pack->ClearPack();
    // Leaves the section without a result, so that it can't be taken for finished until someone
    // calculates it.
    m_pack->m_outletFailed = true;
    m_outcome.clear();
    m_pack->RequestUnitRefresh();
    NotifyChanged();
}

// Only a change of the air before the section calls for a new calculation; a pack calculated on request is then
// marked to calculate again rather than left showing the outlet of other inlet air.
void AdiabaticSelection::OnShown()
{
    OnUpstreamAirChanged();
}

void AdiabaticSelection::OnUpstreamAirChanged()
{
    // While a unit loads, the inlet air must stay as it was saved, so it is not looked up.
    if (!TreatsAir() || Offer().modes.m_bLoading)
        return;
    const std::pair before{m_humidifier.TempIn, m_humidifier.UmRel};
    m_humidifier.FindInletAir();
    if (before == std::pair{m_humidifier.TempIn, m_humidifier.UmRel})
        return;
    // With setting 1 a pack is only marked, while a spray humidifier still gets calculated, since
    // OnInletEdited makes that distinction. With the other settings both are calculated at once.
    if (ImportSetting() == 1)
        OnInletEdited();
    else
        OnCalcola();
}

// A unit that is being opened keeps the inlet air that it was saved with.
void AdiabaticSelection::OnRecalculated()
{
    if (!TreatsAir())
        return;
    const UnitModes& modes = Offer().modes;
    // Both flags are needed: the unit is still loading, but its sections are already there to be
    // calculated.
    const bool opening = modes.m_bLoading && modes.m_bSectionsLoaded;
    // A unit being opened passes this test, so even a pack on request is calculated once then.
    if (!opening && m_pack && ImportSetting() == 1)
        return;
    // With a nonzero setting other than 1, a pack is calculated with the whole unit, but on the
    // inlet air that it already holds.
    if (!opening && !CalculatesOnRequest())
        m_humidifier.FindInletAir();
    Calculate();
}

void AdiabaticSelection::ApplySprayRules()
{
    // The bank that sprays against the air needs the straightener before it.
    const bool twoBanks = m_humidifier.GetValAccessorio(acc::SprayBanks) == val::TwoSprayBanks;
    // With two banks the choice is locked and then forced to the required value; with one bank it
    // is free again and keeps its last value.
    Accessories().SetEnabled(acc::SprayStraightener, !twoBanks);
    if (twoBanks)
        Accessories().SetAccessorioValue(acc::SprayStraightener, val::WithSprayStraightener);
    const bool pump = m_humidifier.GetValAccessorio(acc::SprayWater) == val::SprayPump;
    m_humidifier.SetMessageId(pump ? txt::PumpOutside : TextId{});
    UpdateMessage(MessageSource::TextId, true);
}

void AdiabaticSelection::OnUpdate(const HintMessage& message)
{
    SectionSelection::OnUpdate(message);
    // Comes before the calculation below, which then works with the accessories that the rules
    // have settled.
    if (!m_pack && IsOneOf(message.hint, Hint::Recalculated, Hint::ReloadAccessories))
        ApplySprayRules();
    if (message.hint == Hint::Recalculated) {
        OnRecalculated();
    } else if (message.hint == Hint::SecondReheatPass && TreatsAir()) {
        m_humidifier.FindInletAir();
        Calculate();
        // The outlet becomes the running air of the unit, so it can be set only after Calculate.
        Offer().air.running = {m_humidifier.TempOut, m_humidifier.UmOut};
    }
}

void AdiabaticSelection::OnGridChanged(int accessory, int value)
{
    if (!m_pack)
        ApplySprayRules();
    // A pack is calculated again for its separator too: the calculator prices it and gives its pressure drop.
    const bool changesAir = IsOneOf(accessory, acc::PackWater, acc::PackSeparator, acc::PackDepth, acc::SprayWater,
                                    acc::SpraySeparator, acc::SprayBanks, acc::SecondSpraySeparator);
    // A pack on request keeps its inlet air here, even if the next step calculates it.
    if (TreatsAir() && !CalculatesOnRequest())
        m_humidifier.FindInletAir();
    // An accessory that changes the air brings on a calculation even for a pack on request. Any
    // other accessory does so only where results follow every change.
    if (TreatsAir() && (changesAir || !CalculatesOnRequest()))
        Calculate();
    if (changesAir)
        Offer().UpdateVentViews(m_humidifier.GetPosition());
    SectionSelection::OnGridChanged(accessory, value);
}
