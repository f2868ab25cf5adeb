/*
 * Selects the burner for a gas heater and reports why when none will do. OnCalcolo is the centre:
 * it clears the old result, checks the input, finds a catalogue row, copies it into the section's
 * result, checks that result and last adds the bought parts. In Calculation mode the power comes
 * from the request; in Choice mode the user's model decides and its nominal power becomes the
 * request. The other handlers either void the selection or lead back to OnCalcolo, and refusals
 * leave an error and a message on the section.
 */
#include "sections/other/gas_heater/gas_heater_selection.h"

#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/catalogue/series.h"
#include "model/offer/offer.h"
#include "physics/gas.h"

#include <algorithm>

namespace {

namespace txt {
constexpr TextId Power{47240};
constexpr TextId OutletTemperature{47250};
constexpr TextId NoAirFlow{47620};
constexpr TextId NoPower{148010};
constexpr TextId OutletNotAboveInlet{47470};
constexpr TextId TooHotForFan{30125};
constexpr TextId StageNotOffered{166800};
constexpr TextId PressureDropOutOfRange{166801};
constexpr TextId OutletTooHot{166802};
constexpr TextId NotForThisApplication{166803};
constexpr TextId InletTooCold{166804};
constexpr TextId DoesNotFit{166805};
constexpr TextId NoBurner{920040};
constexpr TextId NoModules{920048};
} // namespace txt

constexpr double kPressure = CGas::kRoundedPressure;
// FindBurner passes over burners above this drop, while CheckResult refuses only above the higher
// limit.
constexpr double kWantedPressureDrop = 400;
constexpr double kHighestPressureDrop = 1000;
constexpr double kHottestOutlet = 80;
constexpr double kColdestInletOfPlainExchanger = 5;
constexpr int kApplicationWithoutGas = 1;

/// kW for each kelvin, for an air flow in m³/h.
double CapacityRate(double airFlow)
{
    constexpr double kDensity = 1.204;
    constexpr double kKcalPerKgKelvin = 0.24;
    constexpr double kKcalPerKilowattHour = 860;
    // 5000 m³/h gives 5000 * 1.204 * 0.24 / 860 = 1.68 kW for each kelvin.
    return airFlow * kDensity * kKcalPerKgKelvin / kKcalPerKilowattHour;
}

/// Of the same air at another temperature.
double HumidityAt(double t, double fromTemperature, double fromHumidity)
{
    // Heating adds no water, so the humidity ratio is kept and only the relative humidity changes
    // with the temperature.
    return CGas::GetRelHumidityFromRatio(t, CGas::GetHumidityRatio(fromTemperature, fromHumidity, kPressure),
                                         kPressure);
}

} // namespace

GasHeaterSelection::Mode GasHeaterSelection::CurrentMode()
{
    return static_cast<Mode>(GetConfigInt("TIPOCALCOLOGASHEATER"));
}

GasHeaterSelection::GasHeaterSelection(CGasHeater& section)
    : SectionSelection(section), requestKinds{{static_cast<int>(CGasHeater::Request::Power), txt::Power},
                                              {static_cast<int>(CGasHeater::Request::OutletTemperature),
                                               txt::OutletTemperature}},
      m_heater(section)
{
}

void GasHeaterSelection::OnInitialUpdate()
{
    SectionSelection::OnInitialUpdate();
    m_heater.SetInletAirConditions();
}

// Returns false so that a check can refuse and return in one statement. The error it sets also
// keeps IsInitialized false, even where the burner's power is already in the result.
bool GasHeaterSelection::Refuse(TextId message)
{
    m_heater.SetError(true);
    m_heater.SetMessageId(message);
    UpdateMessage(MessageSource::TextId, true);
    return false;
}

bool GasHeaterSelection::Refuse(const QString& message)
{
    m_heater.SetError(true);
    m_heater.SetMessage(message);
    UpdateMessage(MessageSource::Text, true);
    return false;
}

bool GasHeaterSelection::CheckInput()
{
    // With a model picked by the user there is no request to check, and the application and cold
    // inlet tests below are passed over too.
    if (CurrentMode() == Mode::Choice)
        return true;
    const bool byPower = m_heater.m_tipoPotenza == CGasHeater::Request::Power;
    // The first fault wins, so a missing air flow is reported before the request is judged. These
    // faults only raise a warning; the two tests further down go through Refuse and mark the
    // section.
    const TextId fault = m_heater.m_portataAria <= 0                         ? txt::NoAirFlow
                         : byPower && m_heater.m_potenza <= 0                ? txt::NoPower
                         : !byPower && m_heater.m_potenza <= m_heater.m_tgin ? txt::OutletNotAboveInlet
                                                                             : TextId{};
    if (fault != TextId{}) {
        ShowWarning(UiText(fault));
        return false;
    }

    const auto& applications = catalogue::Applications();
    const int index = Offer().unit.ECO_TIPOUTA;
    // ECO_TIPOUTA is a position in the list, not an id, so its range is tested before it is used.
    if (index >= 0 && index < std::ssize(applications) && applications[index].id == kApplicationWithoutGas)
        return Refuse(txt::NotForThisApplication);
    if (m_heater.m_tgin < kColdestInletOfPlainExchanger && m_heater.HasPlainExchanger())
        return Refuse(txt::InletTooCold);
    return true;
}

/// The inlet humidity is not stored. It is that of the air upstream, brought to the inlet temperature.
void GasHeaterSelection::FollowInletHumidity()
{
    // SetInletAirConditions overwrites both temperature and humidity, so the inlet temperature is
    // put aside here and restored at the end. Bringing the air to a lower temperature can take the
    // computed humidity above 100 %, hence the cap.
    const double inlet = m_heater.m_tgin;
    m_heater.SetInletAirConditions();
    m_heater.m_urIn = std::min(100.0, HumidityAt(inlet, m_heater.m_tgin, m_heater.m_urIn));
    m_heater.m_tgin = inlet;
}

const Burner* GasHeaterSelection::FindBurner(double power) const
{
    // Takes the first match in the catalogue's order, not the closest in power, so the order of
    // the rows decides which burner is offered. The drop is tested together with the model or
    // power, so a row that loses too much pressure is skipped and the search goes on.
    const auto found = std::ranges::find_if(Burners(), [&](const Burner& burner) {
        const bool isWanted =
            CurrentMode() == Mode::Choice ? EqualsNoCase(burner.MODELLO, m_heater.m_modSel) : burner.POTENZA >= power;
        return isWanted && burner.PressureDrop(m_heater.m_portataAria) <= kWantedPressureDrop;
    });
    return found == Burners().end() ? nullptr : &*found;
}

void GasHeaterSelection::TakeBurner(const Burner& burner, double power)
{
    CGasHeater::Result& result = m_heater.result;
    result.burner = burner;
    result.m_modello = burner.MODELLO;
    result.m_potenzaBruciatore = burner.POTENZA;
    result.m_potenzaRichiesta = power;
    // At 5000 m³/h, 33.6 kW raises the air by 33.6 / 1.68 = 20 K, so an inlet of 10 °C leaves at
    // 30 °C.
    result.m_tgout = RoundDecimals(m_heater.m_tgin + SafeDivide(power, CapacityRate(m_heater.m_portataAria)), 2);
    result.m_urOut = RoundDecimals(HumidityAt(result.m_tgout, m_heater.m_tgin, m_heater.m_urIn), 0);
}

bool GasHeaterSelection::IsTooHotForFan()
{
    const double limit = GetConfigValue("MAXTEMPWARNING");
    // A limit of 0 or less turns the check off, and a heater downstream of the fan is exempt.
    if (m_heater.IsDownstreamOfFan() || limit <= 0 || m_heater.result.m_tgout <= limit)
        return false;
    ShowWarning(UiText(txt::TooHotForFan));
    // Refuse returns false, so the negation reports that the air is too hot.
    return !Refuse(txt::TooHotForFan);
}

bool GasHeaterSelection::CheckResult()
{
    CGasHeater::Result& result = m_heater.result;
    // Reads the burner and the outlet temperature from the section's result, so TakeBurner must
    // have run before.
    if (const double drop = m_heater.GetPressureDrop(); drop > kHighestPressureDrop || drop <= 0)
        return Refuse(txt::PressureDropOutOfRange);
    if (result.m_tgout > kHottestOutlet) {
        QString text = UiText(txt::OutletTooHot);
        ReplacePlaceholder("(V1)", text, Format("%d", kHottestOutlet));
        return Refuse(text);
    }
    if (IsTooHotForFan()) {
        result.m_potenzaBruciatore = 0;
        return false;
    }

    const double spareWidth = Offer().GetBase(m_heater.GetPosition()) - result.burner.BASE;
    const double spareHeight = Offer().GetAlt(m_heater.GetPosition()) - result.burner.ALTEZZA;
    // Both margins must be at least 0: a burner 20 mm wider than the section gives -20 and is
    // refused however much height is left. A template unit passes whatever its size.
    if ((spareWidth >= 0 && spareHeight >= 0) || Offer().modes.m_isTemplateUnit)
        return true;
    const QString text = UiText(txt::DoesNotFit) + Format("\nDiff. X %.0f - Diff. Y %.0f", spareWidth, spareHeight);
    if (!Offer().session.quiet)
        ShowWarning(text);
    return Refuse(text);
}

void GasHeaterSelection::TakeModules(int stage)
{
    CGasHeater::Result& result = m_heater.result;
    const int size = result.burner.TAGLIABRUCIATORE;
    const auto modules = LoadBurnerModules(size, stage, m_heater.GetValAccessorio(acc::BurnerFlue) == val::WithFlue);
    if (!modules) {
        result.m_potenzaBruciatore = 0;
        Refuse(txt::NoModules);
        return;
    }
    const char* kind = m_heater.HasPlainExchanger() ? "ME1" : "ME2";
    result.modules = *modules;
    // first(2) needs at least two codes in the list. The full name replaces the bare model that
    // TakeBurner wrote.
    result.m_modello = Format("%s-%s %s", result.burner.MODELLO, kind, modules->m_codiciModuli.first(2).join(' '));
    result.m_descrSelezione = Format("%s-%d", kind, size);
    // An error from an earlier attempt is cleared only here, once every check has passed and the
    // parts are found.
    m_heater.SetError(false);
    m_heater.SetMessageId({});
    UpdateMessage();
}

bool GasHeaterSelection::OnCalcolo()
{
    m_heater.ResetSelection();
    // The air flow is noted before the input check, so a flow of a resized unit is the one that is checked.
    m_heater.NoteUnit();
    if (CurrentMode() != Mode::Choice || Offer().modes.m_bLoading)
        FollowInletHumidity();

    if (CheckInput()) {
        const bool byPower = m_heater.m_tipoPotenza == CGasHeater::Request::Power;
        const double rise = m_heater.m_potenza - m_heater.m_tgin;
        // A wanted outlet temperature is turned into power: from 10 °C to 30 °C at 1.68 kW/K is
        // 33.6 kW.
        const double power =
            byPower ? m_heater.m_potenza : RoundDecimals(CapacityRate(m_heater.m_portataAria) * rise, 2);
        // The accessory's value 991 gives stage 1, 992 stage 2 and 993 stage 3, as in
        // Burner::Stage.
        const int stage = m_heater.GetValAccessorio(acc::BurnerStage) - val::BeforeFirstStage;
        if (const Burner* burner = FindBurner(power)) {
            // The result is filled before the stage and the limits are checked, because
            // CheckResult reads it. A refused burner's data therefore stay in the result, and
            // IsInitialized tells whether they count.
            TakeBurner(*burner, CurrentMode() == Mode::Choice ? burner->POTENZA : power);
            if (!burner->Offers(stage))
                Refuse(txt::StageNotOffered);
            else if (CheckResult())
                TakeModules(stage);
            Offer().UpdateVentViews(m_heater.GetPosition());
        } else {
            // Said in the label: a silent reset would leave the user guessing why the results are empty.
            Refuse(txt::NoBurner);
        }
    }
    m_heater.RequestUnitRefresh();
    NotifyChanged();
    return m_heater.IsInitialized();
}

void GasHeaterSelection::OnInputChanged()
{
    // Only the first change after a valid selection resets the price and refreshes the unit; until
    // the next selection the power is already 0 and further edits end here.
    if (std::exchange(m_heater.result.m_potenzaBruciatore, 0) == 0)
        return;
    Offer().ResetPrice();
    m_heater.RequestUnitRefresh();
}

void GasHeaterSelection::OnTakeInletAir()
{
    if (Offer().unit.CALCOLATRATTAMENTI) {
        m_heater.SetMessageId({});
        m_heater.SetInletAirConditions();
    }
    OnInputChanged();
}

void GasHeaterSelection::RefillModels(bool keepChoice)
{
    models.Clear();
    for (const QString& model : m_heater.m_models)
        models.Add(models.Count(), model);
    // A model that is no longer in the list cannot be selected again, so the first one takes its
    // place. OnModelChosen then stores the selected text in m_modSel and recalculates.
    if (!keepChoice || !models.SelectText(m_heater.m_modSel))
        models.SelectIndex(0);
    OnModelChosen();
}

void GasHeaterSelection::OnModelChosen()
{
    m_heater.m_modSel = models.GetSelectedText();
    OnCalcolo();
}

void GasHeaterSelection::OnRecalculated(const RefreshHint* cause)
{
    if (CurrentMode() == Mode::Calculation && m_heater.IsInitialized())
        IsTooHotForFan();
    // A hint without a cause refills nothing. A change of size concerns this section wherever it
    // occurred, other causes only at its own position.
    const bool concernsThis =
        cause && (cause->cause == RefreshHint::Cause::Size || cause->position == m_heater.GetPosition());
    if (CurrentMode() == Mode::Choice && concernsThis)
        RefillModels(false);
}

void GasHeaterSelection::OnUpdate(const HintMessage& message)
{
    SectionSelection::OnUpdate(message);
    const UnitModes& modes = Offer().modes;
    const bool isRecalculated = message.hint == Hint::Recalculated;
    // Both ways in which a load ends come here. The models are refilled with the choice kept, so
    // the stored model is selected again if the catalogue still offers it, whereas OnRecalculated
    // goes back to the first.
    if (message.hint == Hint::UnitLoaded || (isRecalculated && modes.m_bLoading && modes.m_bSectionsLoaded)) {
        if (CurrentMode() == Mode::Choice)
            RefillModels(true);
        else if (CurrentMode() == Mode::Calculation)
            OnCalcolo();
    } else if (isRecalculated) {
        OnRecalculated(message.As<RefreshHint>());
    }
}

void GasHeaterSelection::OnGridChanged(int accessory, int value)
{
    // These accessories decide the exchanger, the stage and the parts, so they call for a new
    // selection. BurnerCompartment is left out because only BuildWalls reads it here.
    if (IsOneOf(accessory, acc::BurnerExchanger, acc::BurnerStage, acc::BurnerFlue))
        OnCalcolo();
    SectionSelection::OnGridChanged(accessory, value);
}
