/*
 * Sizes the electric heater from a power or a temperature rise and picks its model from the
 * catalogue. An edit only marks the result as out of date; OnCalcola clears the old result, runs
 * Calculate and publishes the outcome. Calculate takes the inlet air, the supply's limit, the
 * catalogue's power, the duty, the outlet limits and the model in that order, and its steps share
 * the heater object, so each builds on what the earlier ones wrote there. The power leads: the
 * rise is a starting point only while `potenza` is 0. The configured mode decides how the
 * catalogue is searched.
 */
#include "sections/coils/electric_heater_selection.h"

#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "physics/gas.h"
#include "sections/coils/electric_heater.h"
#include "sections/coils/held_coil_messages.h"

namespace {

using Heater = CBatteriaElettricaSect;

constexpr TextId kOutletTooHot{30120};
constexpr TextId kOutletWarning{30121};
constexpr TextId kNoHeater{30315};
constexpr TextId kPowerTooHigh{30316};
constexpr TextId kInletOutsideLimits{90153};
constexpr TextId kStages{102360};
constexpr TextId kSinglePhaseCapped{950000};
constexpr TextId kNoSinglePhaseHeater{950001};
constexpr int kSinglePhaseSupply = 2; ///< `supplyOption` of the 240 V supply

constexpr double kAirDensity = 1.2;       // kg/m³
constexpr double kAirSpecificHeat = 0.24; // kcal/(kg K)
constexpr double kAirPressure = CGas::kRoundedPressure;
constexpr double kHighestPower = 500; // kW
constexpr int kPhases = 3;
constexpr int kMineralWool = 2;

/// kW for each kelvin.
double CapacityRate(const Heater& heater)
{
    // PORT is in m³/h, so the product is in kcal/h for each kelvin. 3000 m³/h give 3000 * 1.2 *
    // 0.24 = 864 kcal/h, or about 1 kW for each kelvin.
    return heater.PORT * kAirDensity * kAirSpecificHeat / kKcalPerKw;
}

/// The relative humidity of the heater's inlet air once it is at `temperature`.
double HumidityAt(const Heater& heater, double temperature)
{
    // Heating adds no water, so the inlet's humidity ratio also holds at the outlet and the
    // relative humidity falls as the air warms. Tgin and Umgin must hold the inlet in question
    // when this is called.
    const double moisture = CGas::GetHumidityRatio(heater.Tgin, heater.Umgin, kAirPressure);
    return CGas::GetRelHumidityFromRatio(temperature, moisture, kAirPressure);
}

bool IsWithinLimits(const Heater& heater, double temperature)
{
    return temperature >= heater.TypeInfo().TMIN && temperature <= heater.TypeInfo().TMAX;
}

} // namespace

ElectricHeaterSelection::ElectricHeaterSelection(Heater& heater) : SectionSelection(heater), m_heater(heater) {}

ElectricHeaterSelection::Mode ElectricHeaterSelection::GetMode()
{
    return static_cast<Mode>(GetConfigInt("TIPOCALCBATTELET"));
}

// In the stepped, next-power and list modes the calculation overwrites `nstadi` with its own
// count, so a number typed there would be lost.
bool ElectricHeaterSelection::AcceptsStages()
{
    return !IsOneOf(GetMode(), Mode::InSteps, Mode::Custom, Mode::NextPower, Mode::FromList);
}

bool ElectricHeaterSelection::AcceptsTemperatureRise()
{
    return !IsOneOf(GetMode(), Mode::Custom, Mode::FromList);
}

// When the unit calculates its treatments, RefreshInletConditions replaces Tgin and Umgin before
// each calculation, and typed values would not last.
bool ElectricHeaterSelection::AcceptsInlet() const
{
    return !Offer().unit.CALCOLATRATTAMENTI;
}

void ElectricHeaterSelection::OnInitialUpdate()
{
    SectionSelection::OnInitialUpdate();
    m_canCalculate = !Offer().session.EditsOwnTemplate();
    m_heater.Tgin = Offer().unit.TEMPINVESTERNA;
    m_heater.Umgin = Offer().unit.UMINVESTERNA;
    // A negative setting counts as 0. With neither a rise nor a power, CheckInletTemperature stops
    // the calculation until the user enters one.
    m_heater.DELTA = std::max(GetConfigValue("STD_DELTAT_BATTELET"), 0.0);
    m_heater.nstadi = std::max(GetConfigInt("STD_STADI_BATTELET"), 0);
    // This has to follow the defaults above, because the selected row replaces the default number
    // of stages.
    if (GetMode() == Mode::FromList)
        FillModels(false);
}

void ElectricHeaterSelection::OnUpdate(const HintMessage& message)
{
    COffer& offer = Offer();
    SectionSelection::OnUpdate(message);
    switch (message.hint) {
    case Hint::Recalculated: OnRecalculated(message); break;
    case Hint::SizeChanged: FirstReheatPass(); break;
    case Hint::SecondReheatPass:
        // The order of the conditions matters: OnCalcola runs only for a reheater in a unit with
        // CALCOLOPOST, and its outlet air is passed on only if the calculation succeeds.
        if (m_heater.reheater && offer.unit.CALCOLOPOST && OnCalcola())
            offer.air.secondReheat = {m_heater.Tgout, m_heater.Umgout};
        break;
    case Hint::RecalculateAll:
        // A regression run starts from set values, so that its result does not depend on earlier
        // entries. The inlet of 17 °C lasts only if the unit does not calculate its treatments.
        if (offer.session.regressionRun) {
            m_heater.nstadi = 3;
            m_heater.potenza = 10;
            m_heater.Tgin = 17;
        }
        OnCalcola();
        break;
    default: break;
    }
}

void ElectricHeaterSelection::OnRecalculated(const HintMessage& message)
{
    const UnitModes& modes = Offer().modes;
    const bool loading = modes.m_bLoading && modes.m_bSectionsLoaded;
    m_canCalculate = true;
    // WarnOfHotAir also depends on the insulation and on the heater's place relative to the fan,
    // so a heater that was accepted before is tested again.
    if (m_heater.calculated && WarnOfHotAir())
        m_heater.calculated = false;

    const auto* refresh = message.As<RefreshHint>();
    const bool concerned =
        refresh && (refresh->cause == RefreshHint::Cause::Size ||
                    (refresh->cause == RefreshHint::Cause::Section && refresh->position == m_heater.GetPosition()));
    if (GetMode() == Mode::FromList && (loading || concerned))
        FillModels(loading);
    if (loading || modes.m_isTemplateUnit)
        OnCalcola();
    // This comes after OnCalcola, so that a heater without a power or a rise never leaves here
    // marked as calculated.
    if (m_heater.potenza == 0 || m_heater.DELTA == 0)
        m_heater.calculated = false;
    NotifyChanged();
}

void ElectricHeaterSelection::FillModels(bool loading)
{
    // The index is read before Load replaces the rows.
    const int index = models.SelectedIndex();
    models.Load(CDBMacchine(),
                "SELECT IDMODELLO, POTENZA, NSTADI FROM [BATTERIE ELETTRICHE] WHERE IDMACCHINA IN (?, ?) "
                "ORDER BY POTENZA, NSTADI, IDMODELLO",
                {Offer().unit.IDMacchina, Heater::kEveryUnit},
                ChoiceList::Joined({{"POTENZA", " ; kW"}, {"NSTADI", "; " + UiText(kStages)}}));
    // Loading restores the saved model by its id. Otherwise the same place in the list is kept,
    // where a new unit size may bring another model. If that fails the first row is selected, and
    // its power and stages are then taken.
    if (!(loading ? models.SelectID(m_heater.IdBatteria) : models.SelectIndex(index)))
        models.SelectIndex(0);
    TakeListedModel();
}

void ElectricHeaterSelection::TakeListedModel()
{
    if (const Row row = models.SelectedRow()) {
        m_heater.potenza = row.Double("POTENZA");
        m_heater.nstadi = row.Int("NSTADI");
        m_heater.IdBatteria = row.Int("IDMODELLO");
    }
}

void ElectricHeaterSelection::FirstReheatPass()
{
    COffer& offer = Offer();
    Heater& heater = m_heater;
    if (!heater.reheater)
        return;
    // Without VERIFICAPOST the heater is sized here, unless CALCOLOPOST leaves that to the second
    // pass. With it the power stays as it is, and only the effect on the summer air is worked out.
    if (!offer.unit.VERIFICAPOST) {
        if (!offer.unit.CALCOLOPOST && OnCalcola())
            offer.air.reheat = {heater.Tgout, heater.Umgout};
    } else if (heater.potenza > 0) {
        // What the heater, sized for winter, does to the summer air.
        const AirCondition design{heater.Tgin, heater.Umgin};
        // Puts the summer inlet into Tgin and Umgin for the moment. The outlet and its humidity
        // are computed from those fields, so both lines must run before the design values return.
        // With 6 kW at 1 kW for each kelvin, 14 °C becomes 20 °C.
        heater.SetInletAirConditions(true, false);
        const double outlet = RoundDecimals(heater.Tgin + SafeDivide(heater.potenza, CapacityRate(heater)), 2);
        offer.air.reheat = {outlet, RoundDecimals(HumidityAt(heater, outlet), 0)};
        // The exchange hands the summer value to the VER field and restores the design value in
        // one step.
        heater.TGINVER = std::exchange(heater.Tgin, design.temperature);
        heater.UMGINVER = std::exchange(heater.Umgin, design.humidity);
        heater.TGOUTVER = heater.Tgout;
        heater.UMGOUTVER = heater.Umgout;
    }
}

void ElectricHeaterSelection::OnGridChanged(int accessory, int value)
{
    m_heater.calculated = false;
    SectionSelection::OnGridChanged(accessory, value);
}

void ElectricHeaterSelection::OnEdited()
{
    m_heater.calculated = false;
    Offer().MarkEdited();
    m_heater.RequestUnitRefresh();
}

void ElectricHeaterSelection::OnPowerEdited()
{
    m_cappedBySupply = false;
    // While the power is still to be found, a change of the stages leaves the temperature rise to find it from.
    if (m_heater.potenza != 0)
        m_heater.DELTA = 0;
    OnEdited();
}

void ElectricHeaterSelection::OnTemperatureRiseEdited()
{
    m_cappedBySupply = false;
    // A power of 0 tells CompleteDuty to start from the rise. Once that has found a power, later
    // runs keep the power and let the rise follow the air flow.
    m_heater.potenza = 0;
    OnEdited();
}

void ElectricHeaterSelection::OnSelchangeModello()
{
    TakeListedModel();
    OnCalcola();
}

void ElectricHeaterSelection::OnInletFromUnit()
{
    RefreshInletConditions();
    if (Offer().unit.CALCOLATRATTAMENTI && m_heater.IsInitialized())
        OnCalcola();
    NotifyChanged();
}

void ElectricHeaterSelection::RefreshInletConditions()
{
    const UnitRow& unit = Offer().unit;
    if (unit.IDMacchina <= 0 || !unit.CALCOLATRATTAMENTI)
        return;
    m_heater.CheckPostRiscaldamento();
    // Only a reheater in a unit without CALCOLOPOST takes the summer inlet. Other heaters are
    // sized for winter, and SetInletAirConditions expects the opposite flag, true for summer.
    m_heater.TRATINVERNO = !m_heater.reheater || unit.CALCOLOPOST;
    m_heater.SetInletAirConditions(!m_heater.TRATINVERNO, false);
}

bool ElectricHeaterSelection::OnCalcola()
{
    // Calculate may return at several points, so the old model, messages and price are cleared
    // first. Otherwise a refusal would leave them standing beside the new state.
    m_heater.modelId = Heater::kNoModel;
    m_heater.calculated = false;
    m_heater.SetMessageId({});
    m_heater.SetMessage({});
    Offer().ResetPrice();

    m_heater.calculated = Calculate();
    m_heater.SetError(!m_heater.calculated);
    if (m_heater.calculated)
        Offer().UpdateVentViews(m_heater.GetPosition());
    // A text already filled with its values takes precedence over a plain text id. Calculate may
    // set either, so the choice is made after it.
    UpdateMessage(m_heater.GetMessage().isEmpty() ? MessageSource::TextId : MessageSource::Text, true);
    m_heater.RequestUnitRefresh();
    return m_heater.calculated;
}

bool ElectricHeaterSelection::Calculate()
{
    Heater& heater = m_heater;
    RefreshInletConditions();
    if (!CheckInletTemperature())
        return false;
    // The supply has to be read before KeepWithinSupply, whose limit depends on it.
    if (heater.HasAccessorio(Heater::kSupplyAccessory))
        heater.supplyOption = WholePart(Accessories().Chosen(Heater::kSupplyAccessory).VAL1);
    heater.Spessore = GetConfigInt("SPESSOREBATTELETTRICA");

    if (!KeepWithinSupply())
        return false;
    // The listed power replaces the wanted one before CompleteDuty, so that the rise and the
    // outlet temperature belong to the heater really chosen.
    if (IsOneOf(GetMode(), Mode::NextPower, Mode::FromList) && !RaiseToCataloguePower())
        return Refuse(kNoHeater);
    CompleteDuty();
    heater.ALTBATT = Offer().GetAlt1(heater.GetPosition());
    heater.BASEBATT = Offer().GetBase1(heater.GetPosition());
    if (!CheckOutletLimit())
        return false;
    if (heater.potenza > kHighestPower) {
        // With power and rise both at 0, a further run stops in CheckInletTemperature until one of
        // them is set again.
        heater.potenza = heater.Tgout = heater.DELTA = 0;
        return Refuse(kPowerTooHigh);
    }

    // A heater chosen by its stages that fits nowhere is told too, not left for the user to guess.
    if (!ChooseModel() || (GetConfigInt("TIPOPRICEBATTELET") == 0 && !CPrezzi::Seek(Heater::GetCostoKwCode())))
        return Refuse(kNoHeater);
    // Whole stages and the catalogue's next power may not pass the supply's limit either.
    if (const double cap = SupplyCap(); cap > 0 && heater.potenza > cap)
        return RefuseBeyondSupply(cap);
    // Whole stages may have raised the power.
    return CheckOutletLimit() && heater.DELTA > 0 && IsWithinLimits(heater, heater.Tgout) && !WarnOfHotAir();
}

// Zero means that there is no limit, either because the supply is another one or because the
// setting is 0 or negative.
double ElectricHeaterSelection::SupplyCap() const
{
    return m_heater.supplyOption == kSinglePhaseSupply ? std::max(GetConfigValue("MAXPOTBATTELETMONOFASE"), 0.0) : 0;
}

bool ElectricHeaterSelection::KeepWithinSupply()
{
    const double cap = SupplyCap();
    if (cap <= 0)
        return true;
    // The limit applies to power, so a duty given only as a rise is converted first.
    if (m_heater.potenza == 0)
        CompleteDuty();
    const QString capped = UiText(kSinglePhaseCapped).replace("(V1)", FormatNumber(cap, 1));
    if (m_heater.potenza <= cap) {
        // OnCalcola clears the message on each run, while the reduced power from an earlier run
        // already lies within the limit. The flag keeps the explanation on show until the power or
        // the rise is edited.
        if (m_cappedBySupply)
            m_heater.SetMessage(capped);
        return true;
    }
    // The largest heater that the catalogue lists within the limit, or the limit itself where it lists none.
    const bool listed = IsOneOf(GetMode(), Mode::ByStages, Mode::NextPower, Mode::FromList);
    const Row largest =
        listed ? CDBMacchine().QueryRow("SELECT MAX(POTENZA) AS POTENZA FROM [BATTERIE ELETTRICHE] WHERE POTENZA <= ? "
                                        "AND IDMACCHINA IN (?, ?)",
                                        {cap, Offer().unit.IDMacchina, Heater::kEveryUnit})
               : Row();
    // With a limit of 5 kW and listed heaters of 3, 4.5 and 6 kW, a wish for 7 kW becomes 4.5. In
    // modes that do not look for a listed power it becomes 5.
    const double power = listed ? largest.Double("POTENZA") : cap;
    if (power <= 0)
        return RefuseBeyondSupply(cap);
    m_heater.potenza = power;
    m_heater.DELTA = 0;
    m_cappedBySupply = true;
    m_heater.SetMessage(capped);
    return true;
}

bool ElectricHeaterSelection::RefuseBeyondSupply(double cap)
{
    // Refuse sets the plain text id, then the same text with the limit filled in is set as the
    // message, which OnCalcola prefers.
    Refuse(kNoSinglePhaseHeater);
    m_heater.SetMessage(UiText(kNoSinglePhaseHeater).replace("(V1)", FormatNumber(cap, 1)));
    return false;
}

bool ElectricHeaterSelection::CheckInletTemperature()
{
    Heater& heater = m_heater;
    if (heater.potenza == 0 && heater.DELTA == 0)
        return false;
    // At least one stage is needed, and that one counts as included in the price, so it brings no
    // supplement.
    if (heater.nstadi < 1)
        heater.nstadi = heater.baseStages = 1;
    if (IsWithinLimits(heater, heater.Tgin))
        return true;
    const infoCfgSezione& limits = heater.TypeInfo();
    ShowWarning(UiText(kInletOutsideLimits).replace("(V1)", Format("%.0f/+%.0f °C", limits.TMIN, limits.TMAX)));
    return false;
}

void ElectricHeaterSelection::CompleteDuty()
{
    Heater& heater = m_heater;
    // At 1 kW for each kelvin a rise of 12 K gives 12 kW, and a power of 15 kW gives 15 K whatever
    // rise stood there before. Calling this again after the power has changed is thus enough to
    // bring the rise, outlet temperature and humidity into line.
    if (heater.potenza == 0)
        heater.potenza = RoundDecimals(heater.DELTA * CapacityRate(heater), 2);
    else
        heater.DELTA = RoundDecimals(SafeDivide(heater.potenza, CapacityRate(heater)), 2);
    heater.Tgout = heater.Tgin + heater.DELTA;
    heater.UMGIN1 = heater.Umgin;
    heater.Umgout = heater.Umgin == 0 ? 0 : RoundDecimals(HumidityAt(heater, heater.Tgout), 2);
}

bool ElectricHeaterSelection::CheckOutletLimit()
{
    const double limit = GetConfigValue("MAXTEMPOUT");
    // The standard-unit table tries sizes whose heaters are not yet sized for them; any other run refuses too hot air.
    if (m_heater.Tgout <= limit || Offer().session.selectingStandardUnit)
        return true;
    ShowOrHold(m_heater, UiText(kOutletTooHot).replace("(V1)", Format("%.0f", limit)));
    return false;
}

bool ElectricHeaterSelection::WarnOfHotAir()
{
    const double limit = GetConfigValue("MAXTEMPWARNING");
    // True means that the air is too warm, and callers then treat the heater as not calculated.
    // With a warning at 40 °C and a maximum of 50 °C, 45 °C warns. A warning limit of 0 turns the
    // test off.
    const bool hot = limit > 0 && m_heater.Tgout > limit && m_heater.Tgout < GetConfigValue("MAXTEMPOUT");
    // Mineral wool insulation with the heater downstream of the fan is exempt from the warning,
    // though not from the maximum in CheckOutletLimit.
    if (!hot || (Offer().build.insulationKind == kMineralWool && m_heater.IsDownstreamOfFan()))
        return false;
    ShowWarning(UiText(kOutletWarning));
    return true;
}

// Clears the sizes and the model, so that no heater remains from a failed search. It returns false
// in each case, which lets a caller refuse and leave in one statement.
bool ElectricHeaterSelection::Refuse(TextId message)
{
    m_heater.ALTBATT = m_heater.BASEBATT = m_heater.ALT = m_heater.BASE = 0;
    m_heater.heaterCode.clear();
    m_heater.modelId = Heater::kNoModel;
    m_heater.SetMessageId(message);
    return false;
}

// Takes the smallest listed power that is not below the wanted one: 13 kW becomes 15 where the
// list has 12 and 15. Stages and code come from the same row, and false means that no listed
// heater is strong enough.
bool ElectricHeaterSelection::RaiseToCataloguePower()
{
    const bool listed = GetMode() == Mode::FromList;
    if (listed)
        TakeListedModel();
    else if (m_heater.potenza == 0)
        CompleteDuty();
    // Of models with the same power, the one that the user has picked.
    const Row row =
        CDBMacchine().QueryRow("SELECT * FROM [BATTERIE ELETTRICHE] WHERE POTENZA >= ? AND IDMACCHINA IN (?, ?) "
                               "ORDER BY POTENZA, IDMODELLO <> ?, IDMODELLO",
                               {RoundDecimals(m_heater.potenza, 2), Offer().unit.IDMacchina, Heater::kEveryUnit,
                                listed ? m_heater.IdBatteria : 0});
    if (!row)
        return false;
    m_heater.potenza = row.Double("POTENZA");
    m_heater.nstadi = row.Int("NSTADI");
    m_heater.baseStages = row.Int("NSTADIBASE");
    m_heater.heaterCode = row.Text("CODICE");
    return true;
}

bool ElectricHeaterSelection::ChooseModel()
{
    switch (GetMode()) {
    case Mode::ByStages: return ChooseByStages();
    case Mode::InSteps: return ChooseInSteps();
    case Mode::Custom: return false;
    // The next-power and list modes already have their row from RaiseToCataloguePower, so nothing
    // is left to choose.
    default: return true;
    }
}

void ElectricHeaterSelection::TakeModel(const Row& row)
{
    m_heater.ALTBATT = m_heater.ALT = row.Int("ALT");
    m_heater.BASEBATT = m_heater.BASE = row.Int("BASE");
    m_heater.heaterCode = row.Text("CODICE");
    m_heater.modelId = row.Int("IDMODELLO");
    m_heater.baseStages = row.Int("NSTADIBASE");
    m_heater.NBatt = 1;
}

bool ElectricHeaterSelection::ChooseByStages()
{
    const COffer& offer = Offer();
    const int position = m_heater.GetPosition();
    const double frameHeight =
        GetConfigValue("HTELAIOBATTELETTRICASOTTO") + GetConfigValue("HTELAIOBATTELETTRICASOPRA");
    const double frameWidth =
        GetConfigValue("BTELAIOBATTELETTRICAATTACCHI") + GetConfigValue("BTELAIOBATTELETTRICACURVE");
    // The widest heaters come first, and among equal widths the weakest that still suffices. The
    // first row to pass the checks below wins, so the sort order is part of the choice.
    for (const Row& row : CDBMacchine().OpenQuery(
             "SELECT * FROM [BATTERIE ELETTRICHE] WHERE POTENZA >= ? AND NSTADI = ? AND BASE <= ? AND ALT <= ? "
             "AND IDMACCHINA = ? ORDER BY BASE DESC, POTENZA, NSTADI, CODICE",
             {RoundDecimals(m_heater.potenza, 2), m_heater.nstadi, offer.GetBase1(position), offer.GetAlt1(position),
              Heater::kEveryUnit})) {
        const double height = row.Double("ALT");
        // The air flow goes from m³/h to m³/s and the area from mm² to m². 3600 m³/h through 1000
        // by 500 mm are 1 / 0.5 = 2 m/s.
        const double width = row.Double("BASE");
        // In slow air the elements overheat.
        const double velocity = SafeDivide(offer.GetPortata(position) / 3600.0, height * width / 1e6);
        // The query compares the bare heater with the section's inner size. Here its frame is
        // added and must be strictly smaller than the outer size.
        if (velocity >= GetConfigValue("VELMINBATTERIAELETTRICA") && height + frameHeight < offer.GetAlt(position) &&
            width + frameWidth < offer.GetBase(position)) {
            TakeModel(row);
            return true;
        }
    }
    return false;
}

bool ElectricHeaterSelection::ChooseInSteps()
{
    const int position = m_heater.GetPosition();
    const Row row =
        CDBMacchine().QueryRow("SELECT * FROM [BATTERIE ELETTRICHE] WHERE BASE <= ? AND ALT <= ? AND IDMACCHINA = ? "
                               "ORDER BY BASE DESC, POTENZA, NSTADI, CODICE",
                               {Offer().GetBase1(position), Offer().GetAlt1(position), Heater::kEveryUnit});
    // Here POTENZA is that of one element, and NSTADI and NSTADIBASE are the fewest and the most of them.
    const double element = row.Double("POTENZA");
    const int most = row.Int("NSTADIBASE");
    // Also protects the loop below, which would never end for an element of 0 kW.
    if (element <= 0 || m_heater.potenza > most * element)
        return false;
    // Elements are added three at a time, one for each phase. For 10 kW from elements of 1.5 kW
    // the count goes 0, 3, 6, 9 and stops at 9, as 13.5 kW suffice while 9 do not.
    int count = 0;
    while (m_heater.potenza > RoundDecimals(count * element, 2))
        count += kPhases;
    // Steps of three can overshoot the most allowed: with 10 elements of 1.5 kW, a wish for 15 kW
    // passes the check above but needs a count of 12.
    if (count < row.Int("NSTADI") || count > most)
        return false;

    TakeModel(row);
    m_heater.nstadi = count;
    m_heater.potenza = RoundDecimals(count * element, 2);
    // The power has grown to whole steps, so the rise and outlet air are derived again. Calculate
    // then repeats its supply and outlet checks on them.
    CompleteDuty();
    return true;
}
