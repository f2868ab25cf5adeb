// A selection by Recuperator's server.

#include "core/log.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "makers/recovery/plate_server.h"
#include "model/offer/offer.h"
#include "sections/recovery/plate/selection/plate_suppliers.h"
#include "sections/recovery/plate/selection/standard_unit_recovery.h"

#include <algorithm>

using namespace plate_server;

namespace plate_suppliers {
namespace {

constexpr int kDamperUse = 121;
constexpr int kWithoutRecirculation = 316;
constexpr double kSeriesRebate = 0.975;

// The two code ranges lead to one unbroken series of text ids, ten apart: 922 gives 9220 + 1131000
// = 1140220 and 1001 gives 10010 + 1130220 = 1140230. Any other code gives an empty TextId, which
// the callers compare against to learn that there is no refusal.
TextId RefusalText(int code)
{
    if (code >= 901 && code <= 922)
        return TextId{10 * code + 1131000};
    return code >= 1001 && code <= 1012 ? TextId{10 * code + 1130220} : TextId{};
}

// Each test rules a model out by one value of its flag. With a bypass in the section a model whose
// `bypass` is 0 is dropped, without one a model whose `bypass` is 1; any other value suits both.
// `opzione3` works the same way against FIANCO, and `ricircolo` 1 is dropped only when the first
// damper is set to be without recirculation.
bool Suits(const RecupModelInfo& model, CRecupStaticoSect& section)
{
    if (model.ricircolo == 1 && section.FirstDamper().Has(kDamperUse, kWithoutRecirculation))
        return false;
    return model.bypass != (section.HasBypass() ? 0 : 1) && model.opzione3 != (section.Offer().unit.FIANCO ? 0 : 1);
}

/// The server works at sea level. Above it, it is given the mass flows.
Input CreaFileInput(CRecupStaticoSect& section, const PackQuery& pack)
{
    const UnitRow& unit = section.Offer().unit;
    const bool aloft = unit.ALTITUDINE != 0;
    // At altitude 0 the factor is 1 and the flows stay volumes. Otherwise the density is rounded
    // to one decimal before it multiplies them: 95000 Pa / 84134 = 1.129 becomes 1.1, so 10000
    // m³/h is sent as 11000 kg/h. The factor and `flowUnit` below depend on the same flag and must
    // change together.
    const double density = aloft ? RoundDecimals(unit.ATMPRESSSTD / kPressurePerDensity, 1) : 1;
    const double outdoor = density * section.m_portEsterna;
    const double exhaust = density * section.m_portEspulsa;
    // A standard unit has the pack that it has.
    const bool unlimited = section.Offer().modes.m_isTemplateUnit;
    // The second condition keeps the design flows and takes the unit's own states, which come back
    // as the summer figures. A fixed size is sent as it is and a free one negated: a width of 800
    // that is only the room's limit goes out as -800. For a template unit the limits are opened to
    // 500 and 10, so that its given pack is not turned down by the section's own.
    return {
        .flowUnit = aloft ? FlowUnit::KilogramsPerHour : FlowUnit::CubicMetresPerHour,
        .design = {{outdoor, section.m_tempEsterna, section.m_urEsterna},
                   {exhaust, section.m_tempEspulsa, section.m_urEspulsa}},
        .second = {{outdoor, unit.TEMPESTESTERNA, unit.UMESTESTERNA}, {exhaust, unit.TEMPESTRICIR, unit.UMESTRICIR}},
        .maxDrop = unlimited ? 500 : section.m_dpMax,
        .minEfficiency = unlimited ? 10 : section.m_minRend,
        .side = pack.sideFixed ? pack.side : -pack.side,
        .width = pack.widthFixed ? pack.width : -pack.width,
        .pitchType = pack.pitchType,
        .arrangement = Arrangement{pack.arrangement},
        .coating = GetCodiceConfigurazione(section, acc::PlateCoating),
        .sealed = GetCodiceConfigurazione(section, acc::PlateSealing) != 0,
        .reinforced = section.GetValAccessorio(acc::PlateStrength) == val::ReinforcedPlates,
        .bypass = section.HasBypass(),
        .bypassWidth = static_cast<double>(pack.bypassWidth)};
}

// The design condition fills the plain fields and the second condition the summer ones, from which
// SummerCopy() later makes a result of its own. A new figure therefore needs a place in both
// halves and a pair in that table.
SRecuResult PrendiRisultati(const Result& result)
{
    const Performance& design = result.design;
    const Performance& summer = result.second;
    SRecuResult c;
    c.resultCode = result.code;
    c.modelName = result.model.trimmed();
    c.exchangerCount = result.count;
    c.packWeight = result.weight;
    // The names cross here: the server's width becomes `packSide` and its side `packDepth`.
    // CalcBypassVariant() crosses them back when it sends a candidate's sizes again, so the two
    // places must agree.
    c.packSide = result.width;
    c.packDepth = result.side;
    c.freeHeight = result.freeWidth;
    c.bypassWidth = result.bypassWidth;
    c.maxDifferentialPressure = result.maxDifferentialPressure;
    c.ecodesignEfficiency = result.ecodesignEfficiency;
    c.bypassState = result.frost.onset;
    c.bypassFlow = result.frost.bypassFlow;
    c.bypassTemperature = result.frost.supplyTemperature;

    c.supplyOutletTemp = design.outdoor.temperature;
    c.supplyOutletRH = design.outdoor.humidity;
    c.output6 = design.outdoor.velocity;
    c.supplyPressureDrop = WholePart(design.outdoor.drop);
    c.supplyPressureDropActual = design.outdoor.actualDrop;
    c.exhaustOutletTemp = design.exhaust.temperature;
    c.exhaustOutletRH = design.exhaust.humidity;
    c.output13 = design.exhaust.velocity;
    c.exhaustPressureDrop = WholePart(design.exhaust.drop);
    c.exhaustPressureDropActual = design.exhaust.actualDrop;
    c.power = design.power;
    c.efficiency = design.efficiency;
    c.efficiencyRatio = design.referredEfficiency;
    c.ecoEfficiency = design.dryEfficiency;
    // This value for balanced flows is provisional. CalcEcodesignValues() replaces it when the two
    // design flows differ; when they are equal it is already the right one.
    c.balancedEfficiency = c.ecoEfficiencyRatio = design.referredDryEfficiency;

    c.summerSupplyOutletTemp = summer.outdoor.temperature;
    c.summerSupplyOutletRH = summer.outdoor.humidity;
    c.summerOutput6 = summer.outdoor.velocity;
    c.summerSupplyPressureDrop = WholePart(summer.outdoor.drop);
    c.summerPressureDropActual1 = summer.outdoor.actualDrop;
    c.summerExhaustOutletTemp = summer.exhaust.temperature;
    c.summerExhaustOutletRH = summer.exhaust.humidity;
    c.summerOutput13 = summer.exhaust.velocity;
    c.summerExhaustPressureDrop = WholePart(summer.exhaust.drop);
    c.summerPressureDropActual2 = summer.exhaust.actualDrop;
    c.summerPower = summer.power;
    c.summerEfficiency = summer.efficiency;
    c.summerEfficiencyRatio = summer.referredEfficiency;
    c.summerEcoEfficiency = summer.dryEfficiency;
    c.summerEcoEfficiencyRatio = summer.referredDryEfficiency;

    // A price of zero or less is kept as -1, which marks it as unknown. The candidate stays in the
    // list all the same, with a warning shown.
    c.unitPrice = result.price > 0 ? WithPriceFactor(result.price) : -1;
    if (c.unitPrice < 0)
        ShowWarning("Wrong Heat exchangers price");
    return c;
}

/// Repeats the run that gave the candidates, with balanced flows and then with dry air as its second condition.
void CalcEcodesignValues(Input input, std::vector<SRecuResult>& candidates)
{
    constexpr double kDry = 0.0001;
    // Only the second condition is replaced. The design case stays as in the first run, because
    // the answers are matched to the candidates by position and not by model name. The shorter of
    // the two lists sets the end, since ReadFitting() may have kept fewer candidates than the
    // server gave results.
    const auto repeat = [&](const Condition& second, auto read) {
        input.second = second;
        const std::vector<Result> results = Calculate(input).results;
        for (size_t i = 0; i < std::min(results.size(), candidates.size()); ++i)
            read(candidates[i], results[i].second);
    };
    const auto [outdoor, exhaust] = input.design;
    // The exhaust air is given the outdoor flow: with 10000 and 8000, both streams of the second
    // condition run at 10000, while the exhaust keeps its temperature and humidity.
    if (outdoor.flow != exhaust.flow) {
        repeat({outdoor, {outdoor.flow, exhaust.temperature, exhaust.humidity}},
               [](SRecuResult& c, const Performance& rated) { c.balancedEfficiency = rated.referredDryEfficiency; });
    }
    // This run always takes place, with the outdoor flow on both sides and nearly dry air at 5 °C
    // and 25 °C. Only the two drops are read from it, as the reference values of the candidate.
    repeat({{outdoor.flow, 5, kDry}, {outdoor.flow, 25, kDry}}, [](SRecuResult& c, const Performance& rated) {
        c.ecoReference1 = rated.outdoor.drop;
        c.ecoReference2 = rated.exhaust.drop;
    });
}

/// The results up to the first that is too wide.
std::vector<SRecuResult> ReadFitting(const Input& input, const Reply& answer, double room)
{
    std::vector<SRecuResult> candidates;
    for (const Result& result : answer.results) {
        // The width counts for all exchangers together: in a room of 2000, two of 900 pass with
        // 1800 and two of 1100 end the list with 2200. Ending it, instead of skipping one result,
        // keeps candidate i equal to result i, on which CalcEcodesignValues() relies.
        if (result.count == 0 || result.count * result.width > room)
            break;
        candidates.push_back(PrendiRisultati(result));
    }
    CalcEcodesignValues(input, candidates);
    return candidates;
}

/// Rates a candidate again as two packs in series; nothing when the server cannot, or they do not fit the unit.
std::optional<SRecuResult> CalcBypassVariant(const COffer& offer, Input input, const SRecuResult& single)
{
    // "2 x BI AL ..." is two exchangers side by side, of which the server rates one.
    const bool twin = single.modelName.startsWith(u'2');
    // For a twin the first two words, "2" and "x", are dropped, so that word 0 is the arrangement
    // and word 4 the pitch in both forms of the name. A name with fewer words yields empty
    // strings, hence pitch 0 and no special arrangement.
    const int divisor = twin ? 2 : 1;
    const QStringList words = single.modelName.split(u' ').mid(twin ? 2 : 0);
    // Every pitch letter is sent back, not only C, M and L: the pair is rated with the single pack's own plates.
    const auto letter = std::ranges::find_if(
        kPitchLetters, [&](const auto& entry) { return words.value(4).startsWith(QLatin1Char(entry.first)); });

    // One exchanger of a twin carries half the air, so 12000 becomes 6000 in all four streams, and
    // its width is halved to match further down. `input` is a copy, so the caller's flows stay
    // whole for the next candidate.
    for (Stream* stream : {&input.design.outdoor, &input.design.exhaust, &input.second.outdoor, &input.second.exhaust})
        stream->flow /= divisor;
    input.twoInSeries = true;
    // These limits replace the section's own, which were already applied to the single pack and
    // would otherwise be applied to the pair as well.
    input.maxDrop = 2000;
    input.minEfficiency = 0;
    // The sizes go out positive, that is as fixed ones in the sense of CreaFileInput(), so that
    // the pair is rated with the single pack's dimensions.
    input.side = single.packDepth;
    input.width = single.packSide / divisor;
    input.bypassWidth = single.bypassWidth;
    input.pitchType = letter == std::end(kPitchLetters) ? 0 : letter->second;
    input.aluzinc = single.modelName.contains("AZ");
    input.arrangement = words.value(0) == "BI"   ? Arrangement::Aluminium
                        : words.value(0) == "FI" ? Arrangement::Steel
                                                 : Arrangement::Any;

    const Reply answer = Calculate(input);
    if (answer.results.empty() || answer.results.front().price == 0 || RefusalText(answer.code) != TextId{})
        return {};
    std::vector<SRecuResult> rated = ReadFitting(input, answer, offer.GetBase(kWholeUnit));
    if (rated.empty())
        return {};
    // The rebate takes 2.5 % off, 1000 becoming 975. The test leaves an unknown price at -1, which
    // the factor would turn into -0.975.
    if (rated.front().unitPrice > 0)
        rated.front().unitPrice *= kSeriesRebate;
    return rated.front();
}

// One query to the server, whose candidates are added to those of earlier runs. `offered` is
// shared by the runs of all standard models, so the check for equal model names works across them.
void Run(CRecupStaticoSect& section, const RecupModelInfo* model, Offered& offered)
{
    COffer& offer = section.Offer();
    // MakePackQuery() comes first because it also changes the section: it settles the pack sizes
    // and, for a template unit, the outdoor air that CreaFileInput() then reads.
    const Input input = CreaFileInput(section, MakePackQuery(section, model));
    const Reply answer = Calculate(input);
    offered.refusal = RefusalText(answer.code);
    WriteLog("ONCALCOLA RECUP STATICO PrendiRisultati");
    if (offered.refusal != TextId{})
        return;

    for (const SRecuResult& single : ReadFitting(input, answer, section.GetMaxDimPiastre().width)) {
        std::optional<SRecuResult> candidate =
            section.HasPacksInSeries() ? CalcBypassVariant(offer, input, single) : single;
        // Two standard models may come to the same pack.
        if (!candidate || std::ranges::count(offered.candidates, candidate->modelName, &SRecuResult::modelName) > 0)
            continue;
        // The correction comes last, on the candidate that is really offered: in series that is
        // the pair, whose drops are not those of the single pack.
        CorrectPressureDrops(offer, *candidate);
        offered.candidates.push_back(*candidate);
    }
}

} // namespace

// Without standard models there is a single run with free sizes. With them there is one run for
// each that suits the section; when none does, the result is empty and carries no refusal.
Offered SelectFromServer(CRecupStaticoSect& section)
{
    WriteLog("ONCALCOLA RECUP STATICO CreaFileInput");
    Offered offered;
    if (section.m_modelliStd.empty())
        Run(section, nullptr, offered);
    for (const RecupModelInfo& model : section.m_modelliStd)
        if (Suits(model, section))
            Run(section, &model, offered);
    return offered;
}

} // namespace plate_suppliers
