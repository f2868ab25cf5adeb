// The selection of a wheel from its inputs to the chosen candidate, whoever supplies it.

#include "sections/recovery/rotary/rotary_selection.h"

#include "core/config.h"
#include "core/format.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "model/offer/air_treatment.h"
#include "model/offer/offer.h"
#include "sections/filters/value_table.h"
#include "sections/recovery/standard_unit_heaters.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TextId kSameTemperatures{30070};
constexpr TextId kNoPressureDrop{30080};
constexpr TextId kPressureDropTooHigh{30150};
constexpr TextId kOutsideTemperatureLimits{919000};
constexpr TextId kFrostRisk{14666};
constexpr TextId kNoPrice{46005};
constexpr TextId kNoneFits{1140390};
constexpr TextId kNoneFound{1140391};

// The limit itself is allowed: 450 passes and anything above it is refused.
constexpr double kLargestDrop = 450;

double Round2(double value)
{
    return RoundDecimals(value, 2);
}

/// The unit's design case follows what the wheel was selected for.
void ShareConditions(const CRecupRotativoSect& wheel)
{
    // The wheel is const here, but the unit behind its offer is written. SetCandidate skips this
    // call for a summer calculation.
    UnitRow& unit = wheel.Offer().unit;
    unit.TEMPINVESTERNA = wheel.m_tempEsterna;
    unit.UMINVESTERNA = wheel.m_urEsterna;
    unit.TEMPINVRICIR = wheel.m_tempEspulsa;
    unit.UMINVRICIR = wheel.m_urEspulsa;
    ShareRecoveryFlows(wheel, wheel.m_portEsterna);
    UpdateTreatmentInlet(wheel.Offer());
}

SRecuResult DesignResult(const SRecRotResult& c)
{
    SRecuResult result;
    result.modelName = c.ModelText;
    result.exchangerCount = c.RotorCount;
    // packDepth carries the rotor's diameter and packSide its thickness. ClearCandidates and
    // CopySummerValues fill them the same way round, and SetCandidate reads the selected height
    // back from packDepth.
    result.packDepth = c.RotorDiameter;
    result.packSide = c.WheelDepth;
    // Not every candidate brings a casing size; the rotor's diameter stands in when it is 0 or
    // less.
    result.freeHeight = c.CasingSize > 0 ? WholePart(c.CasingSize) : c.RotorDiameter;
    result.packWeight = WholePart(c.ValueA);
    result.unitPrice = c.Price;
    // Rounding to two decimals comes first, so a drop of 119.999 becomes 120 before it is made
    // whole.
    result.supplyPressureDrop = WholePart(Round2(c.DpSupply));
    result.exhaustPressureDrop = WholePart(Round2(c.DpExtract));
    result.supplyPressureDropActual = c.DpSupplyActual;
    result.exhaustPressureDropActual = c.DpExtractActual;
    result.power = Round2(c.Power);
    result.efficiencyRatio = Round2(c.Efficiency);
    result.efficiency = c.RawEfficiency;
    result.supplyOutletTemp = Round2(c.SupplyOutletTemp);
    result.supplyOutletRH = Round2(c.SupplyOutletRH);
    result.exhaustOutletTemp = c.ExtractOutletTemp;
    result.exhaustOutletRH = Round2(c.ExtractOutletRH);
    result.output6 = c.ValueI;
    result.output13 = c.ValueH;
    result.ecoEfficiencyRatio = c.ValueD;
    result.ecoEfficiency = c.ValueF;
    result.ecoEfficiency2Ratio = c.ValueE;
    result.efficiency22Ratio = c.ValueB;
    result.balancedEfficiency = c.EcoEfficiency;
    result.balancedEfficiency2 = c.LibEcoEfficiency;
    result.ecodesignEfficiency = c.BalancedEfficiency;
    result.ecoReference1 = c.BalancedDpSupply;
    result.ecoReference2 = c.BalancedDpExtract;
    return result;
}

} // namespace

// Runs one selection from reset to unit update. Success is read from the candidate list and not
// from the steps' return values, because a step can return true and still leave the list empty.
// There is no early return: after a failure the unit and its coils must be brought up to date too.
bool RotarySelection::OnCalcola()
{
    // Taken before ClearCandidates wipes the results, as KeepCoilsOnOutlet needs the outlet from
    // before this run.
    const Outlet before = CurrentOutlet();
    m_wheel.m_daRicalcolare = false;
    m_wheel.SetError(false);
    m_wheel.SetMessageId({});
    ClearCandidates();
    // The steps are chained so that a refused input never reaches the suppliers. FillResultsGrid
    // can still remove every candidate, so the list is judged only after it.
    if (m_wheel.m_initialised && CheckInputs() && FindCandidates()) {
        WriteLog("rec rot eco fill 0 ");
        FillResultsGrid();
        WriteLog("rec rot eco fill 1 ");
    }

    m_wheel.m_calcolato = !m_candidates.empty();
    if (m_wheel.m_calcolato) {
        // The user's row is kept as a position, not as a model. Position 4 in a new list of three
        // is out of range and gives way to the cheapest candidate.
        const int kept = m_wheel.m_posizione;
        WriteLog("rec rot eco select 0 ");
        SetCandidate(kept >= 0 && kept < std::ssize(m_candidates) ? kept
                                                                  : FindBestCandidate(m_candidates, Best::Cheapest));
        WriteLog("rec rot eco setrecu 0 ");
        VerifyModel(Check::Summer);
        WriteLog("rec rot eco onverifica 0 ");
    } else {
        WriteLog("not verifica ");
        m_wheel.SetError(true);
    }
    // Done in both cases, so that a failed selection also reaches the unit.
    UpdateUnit();
    KeepCoilsOnOutlet(before);
    return m_wheel.m_calcolato;
}

bool RotarySelection::CheckInputs()
{
    // Missing flows end the run without a message. Both must be positive because the flow ratio
    // later divides by one of them.
    if (m_wheel.m_portEsterna <= 0 || m_wheel.m_portEspulsa <= 0)
        return false;
    // Only the first complaint that applies is shown. Equal temperatures are refused because the
    // efficiency divides by their difference.
    const TextId complaint = m_wheel.m_tempEsterna == m_wheel.m_tempEspulsa ? kSameTemperatures
                             : m_wheel.m_dpImpostata <= 0                   ? kNoPressureDrop
                             : m_wheel.m_dpImpostata > kLargestDrop         ? kPressureDropTooHigh
                                                                            : TextId{};
    if (complaint != TextId{}) {
        Inform(UiText(complaint));
        return false;
    }
    const UnitRow& unit = Offer().unit;
    // The wheel's own two temperatures are checked together with the unit's TEMPESTESTERNA and
    // TEMPESTRICIR, so one selection has to suit all four. Both limits are inclusive.
    const auto [lowest, highest] =
        std::minmax({m_wheel.m_tempEsterna, m_wheel.m_tempEspulsa, unit.TEMPESTESTERNA, unit.TEMPESTRICIR});
    if (lowest >= m_wheel.TypeInfo().TMIN && highest <= m_wheel.TypeInfo().TMAX)
        return true;
    // This one is left on the section as its message, unlike the complaints above, which are shown
    // at once.
    m_wheel.SetMessageId(kOutsideTemperatureLimits);
    return false;
}

bool RotarySelection::FindCandidates()
{
    // Verification and a given list of standard models come before the maker, so a supplier is
    // asked only in a free selection. These two branches return true even if they add nothing;
    // OnCalcola then finds the list empty.
    if (VerifiesOnly() || !m_wheel.m_modelliStd.empty())
        VerifyStandardModels();
    else if (m_wheel.m_marca == WheelMaker::Munters)
        AddMuntersCandidate();
    else
        return m_wheel.m_marca == WheelMaker::Recuperator ? SelectFromServer() : SelectFromLibrary();
    return true;
}

void RotarySelection::VerifyStandardModels()
{
    // Without a list, the size already held by the section is the one to verify.
    if (m_wheel.m_modelliStd.empty())
        return VerifyModel(Check::Design);
    for (const RecupModelInfo& model : m_wheel.m_modelliStd) {
        // VerifyModel works on the section, so each model's size is written there first. After the
        // loop the fields hold the last model, until SetCandidate replaces them with the chosen
        // one's.
        m_wheel.m_diamRuota = model.altezza;
        m_wheel.m_latoSelRot = model.lunghezza;
        m_wheel.m_passo = model.passoAletta;
        VerifyModel(Check::Design, nullptr, &model);
    }
}

void RotarySelection::AddMuntersCandidate()
{
    // The wheel's data are already stored with the unit; nothing is calculated by a supplier here.
    // A diameter of 0 or less means there are none, and no candidate is added.
    const MuntersWheel& given = Offer().UnitState<MuntersWheel>();
    if (given.diameter <= 0)
        return Inform(UiText(kNoneFound));
    // CheckInputs has made sure that the divisor is positive.
    const double flowRatio = m_wheel.m_portEsterna / m_wheel.m_portEspulsa;
    const QString type = LookUp<QString>({{0, "HPS"}, {1, "GTR"}, {2, "PPS"}, {3, "PPX"}}, given.TIPORUOTAHB, "NN");

    SRecRotResult& c = m_candidates.emplace_back();
    c.RotorCount = 1;
    c.CasingSize = c.RotorDiameter = c.ModelId = WholePart(given.diameter);
    c.WheelDepth = WholePart(given.SPESSRUOTAHB);
    // The text is also the key for the price lookup below, so its form must match the articles.
    // Diameter 1500, SPESSRUOTAHB 200, type 1 and epoxy foil give 1500x200GTR-SS.
    c.ModelText = Format("%.0fx%.0f%s-%s", given.diameter, given.SPESSRUOTAHB, type,
                         Has(acc::WheelFoil, val::EpoxyFoil) ? "SS" : "GS");
    c.DpSupply = given.supplyDrop;
    c.DpExtract = given.exhaustDrop;
    c.SupplyOutletTemp = given.supplyOutlet.temperature;
    c.SupplyOutletRH = given.supplyOutlet.humidity;
    c.ExtractOutletTemp = given.exhaustOutlet.temperature;
    c.ExtractOutletRH = given.exhaustOutlet.humidity;
    c.EcoEfficiency = given.ecoEfficiency;
    c.BalancedEfficiency = given.balancedEfficiency;
    c.BalancedDpSupply = given.balancedSupplyDrop;
    c.BalancedDpExtract = given.balancedExhaustDrop;
    // The share of the temperature difference that the supply air gains. From -5 outside and 20
    // extract to an outlet of 13.75 it is 18.75 / 25 = 75 %; with a flow ratio of 0.9 the line
    // below makes it 67.5 %.
    c.RawEfficiency =
        100 * std::abs((m_wheel.m_tempEsterna - c.SupplyOutletTemp) / (m_wheel.m_tempEsterna - m_wheel.m_tempEspulsa));
    c.Efficiency = c.RawEfficiency * flowRatio;
    c.ValueF = 100 * given.humidityEfficiency;
    c.ValueD = c.ValueF * flowRatio;
    c.ValueL = 1;
    c.RotorSpeed = 14;
    const CPrezziAccessor* article = CPrezzi::Seek(c.ModelText);
    // An unknown article gets -1, which the price order and SetCandidate both treat as a missing
    // price.
    c.Price = article ? CurrencyToDouble(article->price) : -1;
}

/// The heaters that a standard unit has around its wheel count in the wheel's pressure drop.
void RotarySelection::AddHeaterEffects(SRecRotResult& candidate)
{
    if (!VerifiesOnly())
        return;
    const StandardUnitHeaters& heaters = Offer().UnitState<StandardUnitHeaters>();
    // Both ratings may be fitted, and each fitted heater adds its own drop. The pre-heater adds
    // only that; the post-heater also warms the air, and this goes to the offer's afterAntifrost
    // while the candidate's outlet stays that of the bare wheel.
    for (const int rating : {0, 1}) {
        if (heaters.pre.fitted[rating])
            candidate.DpSupply += heaters.pre.drop[rating];
        if (!heaters.post.fitted[rating])
            continue;
        candidate.DpSupply += heaters.post.drop[rating];
        Offer().air.afterAntifrost = HeatedBy({candidate.SupplyOutletTemp, candidate.SupplyOutletRH},
                                              heaters.post.power[rating], Offer().GetPortata(kWholeUnit));
    }
}

// Wipes the results of the last run but leaves m_posizione alone, since OnCalcola uses it to find
// the kept row again. The new result takes its size from the wheel before the old one is
// overwritten.
void RotarySelection::ClearCandidates()
{
    m_candidates.clear();
    CRecupRotativoSect& s = m_wheel;
    s.m_dpRuotaEsterna = s.m_dpRuotaEspulsa = s.m_potenza = s.m_rendimento = s.m_valoreRisultato5 = 0;
    s.m_prezzoRuota = s.m_leakage = s.m_condensate = 0;
    s.m_frostRisk = s.m_summerFrostRisk = false;
    s.m_modello.clear();
    s.m_testoRisultato.clear();
    // The section keeps its size in the unit.
    s.m_risultato = {.packSide = s.WheelThickness(), .packDepth = s.WheelHeight()};
    s.m_risultatoEstivo.Reset();
}

/// The largest casing that the supplier may offer, mm.
double RotarySelection::AvailableSide() const
{
    const COffer& offer = Offer();
    const bool server = m_wheel.m_marca == WheelMaker::Recuperator;
    // With this setting the catalogue's side rules. The server is offered 100 mm more, and Fits
    // later lets through only the exact side.
    if (GetConfigInt("LATOEFFETTIVORECUPERATOREROT") == 1)
        return m_wheel.m_datiCatalogo.side + (server ? 100 : 0);
    const int walls = offer.GetSpessPannPos();
    if (!offer.unit.FIANCO) {
        // Across the unit the base plus the allowance counts, and outside the server also the
        // height of two rows. Base 1600 and allowance 50 give 1650, but with an outer row height
        // of 800 and walls of 50 the limit is 1550.
        const double width = offer.GetBase(kWholeUnit) + m_wheel.GetParameter("LARGHRECROTSUP");
        return server ? std::trunc(width) : std::min(width, 2 * offer.GetAltEsterna(kWholeUnit) - walls);
    }
    const int frame = 2 * offer.GetProf();
    // With FIANCO the width is worked out differently for each maker, and the height of one row
    // caps it in the end.
    const double width = server ? 2 * offer.GetBaseEsterna(kWholeUnit) - walls
                         : m_wheel.m_marca == WheelMaker::KlingenburgSecond ? offer.GetBaseEsternaTot() - frame
                                                                            : m_wheel.GetBaseOmega() + frame - walls;
    return std::min<double>(width, offer.GetAlt(kWholeUnit));
}

bool RotarySelection::Fits(const SRecRotResult& candidate) const
{
    const COffer& offer = Offer();
    const int position = m_wheel.GetPosition();
    const int side = candidate.RotorDiameter;
    const double allowance = m_wheel.GetParameter("LARGHRECROTSUP");
    const double width = std::min<double>(m_wheel.m_largRuota, offer.GetBase(position)) + allowance;
    // With FIANCO only the height of the row can refuse a wheel. Otherwise all rotors stand next
    // to each other, so two of 900 need a width of 1800, and one rotor must also fit the height of
    // both rows.
    const bool oversize = offer.unit.FIANCO ? side > offer.GetAlt(position) + allowance
                                            : candidate.RotorCount * side > width ||
                                                  side > 2 * offer.GetAltEsterna(position) - offer.GetSpessPannPos();
    // An oversize wheel is dropped only in a free selection. One that is being verified or comes
    // from the standard models stays, unless the fixed measures below refuse it.
    if (oversize && !VerifiesOnly() && m_wheel.m_modelliStd.empty())
        return false;
    // Fixed measures cannot give way, so here an oversize wheel is refused even in a verification.
    // Infill is needed both above and below the wheel, hence twice the configured value.
    if (offer.unit.MISUREFISSATE && offer.IsStacked() && offer.layout.topBefore.IsEmpty()) {
        const double height = 2 * offer.GetAlt(position) - 2 * GetConfigValue("TAMPSUPRECHORZROT");
        if (oversize || (!offer.unit.FIANCO && side > height))
            return false;
    }
    // Only the server under the catalogue setting has to hit the side exactly, because
    // AvailableSide asked it for 100 mm more.
    return GetConfigInt("LATOEFFETTIVORECUPERATOREROT") != 1 || m_wheel.m_marca != WheelMaker::Recuperator ||
           side == m_wheel.m_datiCatalogo.side;
}

void RotarySelection::FillResultsGrid()
{
    const size_t removed =
        std::erase_if(m_candidates, [&](const SRecRotResult& candidate) { return !Fits(candidate); });
    // Told only when the fit check itself emptied the list. A list that arrived empty is no matter
    // of size.
    if (removed > 0 && m_candidates.empty())
        Inform(UiText(m_wheel.m_marca == WheelMaker::Heatex ? kNoneFound : kNoneFits));
}

// The pair sorts real prices ahead of missing ones and then by amount: of -1, 0, 5200 and 4800 the
// last is chosen. If no candidate has a price, one is still returned. Among equals the first wins,
// and an empty list gives kNoCandidate.
int RotarySelection::FindBestCandidate(const std::vector<SRecRotResult>& candidates, Best best)
{
    // A price of 0 or less is a missing one or an error code, and never a bargain.
    const auto found =
        best == Best::Cheapest
            ? std::ranges::min_element(candidates, {}, [](const auto& c) { return std::pair(c.Price <= 0, c.Price); })
            : std::ranges::max_element(candidates, {}, &SRecRotResult::Efficiency);
    return found == candidates.end() ? CRecupRotativoSect::kNoCandidate : static_cast<int>(found - candidates.begin());
}

// Makes one candidate the section's result and passes it on to the unit. An index outside the list
// is stored as the position, but everything else stays as it was.
void RotarySelection::SetCandidate(int index)
{
    CRecupRotativoSect& s = m_wheel;
    s.m_posizione = index;
    if (index < 0 || index >= std::ssize(m_candidates))
        return;
    const SRecRotResult& c = m_candidates[index];
    // A missing price is reported but does not stop the selection.
    if (c.Price <= 0 && !VerifiesOnly())
        ReportMissingPrice(c.Price);

    s.m_risultato = DesignResult(c);
    s.m_altRecSel = s.m_risultato.packDepth;
    s.m_modello = c.ModelText;
    s.m_testoRisultato = c.SecondText;
    s.m_dpRuotaEsterna = Round2(c.DpSupply);
    s.m_dpRuotaEspulsa = Round2(c.DpExtract);
    s.m_potenza = Round2(c.Power);
    s.m_rendimento = Round2(c.Efficiency);
    s.m_prezzoRuota = c.Price;
    // The chosen size goes back into the section's inputs, so a later verification starts from
    // this wheel.
    s.m_latoSelRot = c.RotorDiameter;
    s.m_diamRuota = c.ModelId;
    s.m_pesoRuota = c.ValueA;
    s.m_valoreRisultato5 = c.RotorSpeed;
    s.m_passo = c.PitchCode;
    s.m_condensate = c.ValueM;
    // ValueL is taken as leakage for these two makers only; for the others it must not show up as
    // such.
    s.m_leakage = IsOneOf(s.m_marca, WheelMaker::Recuperator, WheelMaker::Klingenburg) ? c.ValueL : 0;
    s.m_frostRisk = c.FrostFlag;
    CopySummerValues(c);
    // A summer design case must not take the place of the unit's winter.
    if (!s.m_calcEstivo)
        ShareConditions(s);

    // While an offer is loading, the stored m_brina must survive the selection.
    if (!Offer().modes.m_bLoading)
        s.m_brina = false;
    // Replaces whatever message was there, so without frost risk the section ends with none.
    // Recalculate comes last because the results must be in place by then.
    s.SetMessageId(s.m_frostRisk ? kFrostRisk : TextId{});
    s.Recalculate();
}

void RotarySelection::ReportMissingPrice(double price) const
{
    static const Wordings klingenburgErrors{
        {0, "No error"},
        {-50, "Risk of freezing / performance data without consideration of freezing limit"},
        {-15, "Price on request"},
        {-12, "Pressure drop"},
        {-8, "Velocity in blower stream"},
        {-7, "Air-volume ratio for supply / exhaust air"},
        {-6, "Rotor diameter"},
        {-5, "Type of rotor matrix"},
        {-4, "Relative humidity"},
        {-3, "Temperature"},
        {-2, "Air volume"},
        {-1, "Air pressure"}};
    // Only this maker puts its error codes in the price. A code that is not in the list gets the
    // general text, as do all other makers.
    const bool coded = m_wheel.m_marca == WheelMaker::KlingenburgSecond;
    Inform(coded ? LookUp(klingenburgErrors, WholePart(price), UiText(kNoPrice)) : UiText(kNoPrice));
}

void RotarySelection::CopySummerValues(const SRecRotResult& c)
{
    // The reset comes first, so a field that is not copied below holds its default and nothing
    // from the candidate chosen before.
    SRecuResult& summer = m_wheel.m_risultatoEstivo = {};
    summer.exchangerCount = c.RotorCount;
    summer.packDepth = c.RotorDiameter;
    summer.packSide = c.WheelDepth;
    // The sign is turned: a SummerPower of -12.5 is stored as 12.5.
    summer.power = -c.SummerPower;
    summer.efficiencyRatio = c.SummerEfficiency;
    summer.efficiency = c.SummerRawEfficiency;
    summer.ecoEfficiencyRatio = c.SummerValueB;
    summer.ecoEfficiency = c.SummerValueC;
    summer.ecoEfficiency2Ratio = c.SummerValueD;
    summer.supplyOutletTemp = c.SummerSupplyOutletTemp;
    summer.supplyOutletRH = c.SummerSupplyOutletRH;
    summer.exhaustOutletTemp = c.SummerExtractOutletTemp;
    summer.exhaustOutletRH = c.SummerExtractOutletRH;
    summer.supplyPressureDrop = WholePart(c.SummerDpSupply);
    summer.exhaustPressureDrop = WholePart(c.SummerDpExtract);
    summer.output6 = c.ValueI;
    summer.output13 = c.ValueH;
    m_wheel.m_summerFrostRisk = c.ValueG == 1;
}
