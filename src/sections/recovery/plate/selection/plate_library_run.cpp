// A selection by the library that serves all suppliers but Recuperator, and the further runs for one of its packs.

#include "core/format.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/profile.h"
#include "makers/recovery/plate_library.h"
#include "model/offer/offer.h"
#include "physics/gas.h"
#include "sections/recovery/plate/selection/plate_library_answer.h"
#include "sections/recovery/plate/selection/plate_suppliers.h"

#include <algorithm>

using namespace plate_library;
using sirelib::Vector;

namespace plate_suppliers {
namespace {

using enum PlateMaker;

// Shown as the refusal when the library's counts add up to 0, and for every supplier but Recutech
// also when they add up to less.
constexpr TextId kNothingFound{1140391};
constexpr TextId kNoLongerMade{1300000};
constexpr TextId kPriceOnRequest{1300001};
// The one value of SERIEMAC for which ApplySupplierOverrides sends Recutech a customer range of
// its own.
constexpr int kSeriesWithOwnRecutechRange = 8;

// One air stream ahead of the exchanger: the total flow for all packs, which PutStreams divides,
// and the humidity as the section or the unit holds it, which PutStreams converts where the
// supplier needs it.
struct Stream {
    double flow;
    AirCondition air;
};

// The case for which a known pack is run again. Summer takes the unit's own temperatures and
// humidities; Ecodesign takes the same temperatures with dry air; Balanced takes the section's
// design temperatures, dry, with the exhaust flow made equal to the outdoor flow.
enum class Verification { Summer, Balanced, Ecodesign };

// KlingenburgSecond is the one maker with two families, chosen by the shape of the pack. Heatex
// has no case of its own and comes out of the default, as would a maker added without a case here.
Family FamilyOf(const CRecupStaticoSect& section)
{
    switch (section.m_marca) {
    case Klingenburg: return kKlingenburgFirst;
    case KlingenburgSecond: return section.HasUprightPack() ? kKlingenburgCounter : kKlingenburgCross;
    case Recutech: return kRecutech;
    case Hoval: return kHoval;
    case Greenbox: return kGreenbox;
    default: return kHeatex;
    }
}

/// The streams through one of `packs` packs, in the supplier's units.
void PutStreams(const CRecupStaticoSect& section, const Stream& outdoor, const Stream& exhaust, int packs,
                Vector& input)
{
    const double pressure = section.Offer().unit.ATMPRESSSTD;
    // Hoval gets the whole flow, because PutHovalOptions tells it the pack arrangement through the
    // stages. For the others a flow of 6000 through 2 packs goes in as 3000; a count of 0 is taken
    // as one pack, which avoids a division by zero.
    double share = section.m_marca == Hoval ? 1 : 1.0 / std::max(packs, 1);
    // Heatex's flow is also scaled by the unit's air pressure against the standard density, on top
    // of the division by packs.
    if (section.m_marca == Heatex)
        share *= pressure / kPressurePerDensity / CGas::GetDensity(0, 0, CGas::kStandardPressure);
    // Recutech and Hoval take the humidity as the stream holds it; the others take a humidity
    // ratio, worked out at standard pressure even when the unit has another one.
    const auto humidity = [&](const AirCondition& air) {
        return IsOneOf(section.m_marca, Recutech, Hoval)
                   ? air.humidity
                   : CGas::GetHumidityRatio(air.temperature, air.humidity, CGas::kStandardPressure);
    };
    input[in::OutdoorFlow] = outdoor.flow * share;
    input[in::OutdoorTemperature] = outdoor.air.temperature;
    input[in::OutdoorHumidity] = humidity(outdoor.air);
    input[in::ExhaustFlow] = exhaust.flow * share;
    input[in::ExhaustTemperature] = exhaust.air.temperature;
    input[in::ExhaustHumidity] = humidity(exhaust.air);
    // One pressure serves both streams and the general place. The factor turns pascals into bar:
    // 101325 goes in as 1.01325.
    input[in::OutdoorPressure] = input[in::ExhaustPressure] = input[in::Pressure] = pressure * 1e-5;
}

// Has to come last in Construction, because it writes over places that were filled before, among
// them the family that FamilyOf has given for Klingenburg.
void ApplySupplierOverrides(const CRecupStaticoSect& section, Vector& input)
{
    if (section.m_marca == Recutech && section.Offer().unit.SERIEMAC == kSeriesWithOwnRecutechRange)
        input[in::CustomerRange] = 333;
    if (section.m_marca == Klingenburg) {
        input[in::Family] = kKlingenburgCounter;
        input[in::Mode] = kFirstRangeMode;
    }
}

// Hoval has its own coding for several places that Construction fills differently for the others,
// so Construction returns right after this. The summer conditions go along with every request,
// whatever case the two streams describe.
void PutHovalOptions(const CRecupStaticoSect& section, Vector& input)
{
    const UnitRow& unit = section.Offer().unit;
    // For Hoval code 1 means a bypass, while Construction looks for code 2 with the other
    // suppliers.
    const bool bypass = GetCodiceConfigurazione(section, acc::PlateBypass) == 1;
    input[in::Stages] = GetCodiceConfigurazione(section, acc::PlatePacks);
    input[in::Tolerance] = 1;
    input[in::Sealing] = GetCodiceConfigurazione(section, acc::PlateSealing);
    input[in::Bypass] = input[in::BypassDampers] = bypass;
    input[in::BypassWidth] = bypass ? 0 : -1;
    input[in::BypassPlace] = bypass ? 2 : 0;
    input[in::SummerOutdoorTemperature] = unit.TEMPESTESTERNA;
    input[in::SummerOutdoorHumidity] = unit.UMESTESTERNA;
    input[in::SummerExhaustTemperature] = unit.TEMPESTRICIR;
    input[in::SummerExhaustHumidity] = unit.UMESTRICIR;
}

/// An input that names the supplier and how the pack is built.
Vector Construction(const CRecupStaticoSect& section)
{
    // The braces set every place to zero, so a place that nobody fills below goes to the library
    // as 0 and not as a leftover.
    Vector input{};
    input[in::Family] = FamilyOf(section);
    input[in::Coating] = GetCodiceConfigurazione(section, acc::PlateCoating);
    if (section.m_marca == Hoval) {
        PutHovalOptions(section, input);
        return input;
    }
    const bool bypass = GetCodiceConfigurazione(section, acc::PlateBypass) == 2;
    // The truth value is stored as a number: 1 for Heatex and Klingenburg, 0 for the rest.
    input[in::Stages] = IsOneOf(section.m_marca, Heatex, Klingenburg);
    input[in::Tolerance] = section.m_marca == Recutech ? 0 : 1.1;
    // Any sealing code but 0 counts as the extra sealing here; Hoval alone gets the code itself.
    input[in::Sealing] = GetCodiceConfigurazione(section, acc::PlateSealing) != 0 ? 7 : 2;
    input[in::Pass] = 2;
    input[in::Bypass] = bypass;
    input[in::BypassDampers] = bypass ? 2 : 0;
    input[in::Framed] = 1;
    ApplySupplierOverrides(section, input);
    return input;
}

// Where this is false, both CreaFileInput and PutModel send -1 as the pitch instead of a value.
bool HasChoiceOfPitch(const CRecupStaticoSect& section)
{
    return !IsOneOf(section.m_marca, Recutech, Hoval) && !section.HasUprightPack();
}

// The input for an open search within the section's limits. For Hoval it is not complete yet:
// SelectFromLibrary still has to set the pass.
Vector CreaFileInput(const CRecupStaticoSect& section, const PackQuery& pack)
{
    Vector input = Construction(section);
    PutStreams(section, {section.m_portEsterna, {section.m_tempEsterna, section.m_urEsterna}},
               {section.m_portEspulsa, {section.m_tempEspulsa, section.m_urEspulsa}}, section.m_datiCatalogo.count,
               input);
    // The sign tells the library how to read a size: a fixed side of 850 goes in as -850, a free
    // one as 850. PutModel uses the same sign to ask for one exact pack.
    input[in::Side] = pack.sideFixed ? -pack.side : pack.side;
    input[in::Width] = pack.widthFixed ? -pack.width : pack.width;
    input[in::MaxDrop] = section.m_dpMax;
    input[in::MinEfficiency] = section.m_minRend;
    input[in::Pitch] = HasChoiceOfPitch(section) ? section.m_plateSpacing : -1;
    if (section.m_marca == Greenbox) {
        input[in::SeriesV] = section.GetValAccessorio(acc::PlateSeries) == val::PlateSeriesV;
        input[in::PitchType] = pack.pitchType;
        input[in::SideBySide] = section.Offer().unit.FIANCO;
    }
    if (section.m_marca == Recutech && section.HasBypass())
        input[in::BypassShare] = 15;
    return input;
}

/// Asks for exactly this pack, whose pitch and series only its name tells.
void PutModel(const CRecupStaticoSect& section, const SRecuResult& pack, Vector& input)
{
    const PlateMaker maker = section.m_marca;
    const QString& name = pack.modelName;
    input[in::Side] = -pack.packDepth;
    // For KlingenburgSecond the bypass is taken off the width: a packSide of 1000 with a
    // bypassWidth of 100 asks for -900. A negative bypassWidth counts as none.
    input[in::Width] = -pack.packSide + (maker == KlingenburgSecond ? std::max(pack.bypassWidth, 0) : 0);
    // Only Greenbox is held to the section's own limits again. The others get fixed figures, so
    // the user's limits have no part in the repeated run.
    input[in::MaxDrop] = maker == Greenbox ? section.m_dpMax : 5000;
    input[in::MinEfficiency] = maker == Greenbox ? section.m_minRend : 100;
    // The Klingenburg names carry the pitch in the third field between dashes, so "A-B-5-C" gives
    // 5. The other names carry it in tenths in the three characters from position 12, so "050"
    // gives 5. A change in how names are written breaks this.
    input[in::Pitch] = !HasChoiceOfPitch(section)                       ? -1
                       : IsOneOf(maker, Klingenburg, KlingenburgSecond) ? LeadingNumber(name.section(u'-', 2))
                                                                        : LeadingNumber(name.mid(12, 3)) / 10;
    if (maker != Greenbox)
        return;
    // Greenbox tells the series by the first letter of the name and the pitch type by the third.
    // If no letter of the table matches, the type stays at the 0 from Construction.
    input[in::SeriesV] = name.startsWith(u'V');
    for (const auto& [letter, type] : kGreenboxPitches)
        if (name.mid(2, 1) == QLatin1Char(letter))
            input[in::PitchType] = type;
}

// Runs one known pack again under other air conditions; empty when the library finds nothing or
// reports an error through a negative count.
std::optional<SRecuResult> OnVerifica(const CRecupStaticoSect& section, Verification kind, const SRecuResult& pack)
{
    const UnitRow& unit = section.Offer().unit;
    Stream outdoor{section.m_portEsterna, {unit.TEMPESTESTERNA, unit.UMESTESTERNA}};
    Stream exhaust{section.m_portEspulsa, {unit.TEMPESTRICIR, unit.UMESTRICIR}};
    if (kind == Verification::Balanced) {
        outdoor.air.temperature = section.m_tempEsterna;
        // The exhaust takes over the outdoor flow, so the two streams are equal whatever the
        // unit's real flows are.
        exhaust = {outdoor.flow, {section.m_tempEspulsa}};
    }
    // With dry air no condensation can add to the efficiency, which leaves the sensible heat
    // alone.
    if (kind != Verification::Summer)
        outdoor.air.humidity = exhaust.air.humidity = 0;

    Vector input = Construction(section);
    // An upright pack brings its own number of exchangers with the answer; for the others the
    // count set in the section holds.
    PutStreams(section, outdoor, exhaust, section.HasUprightPack() ? pack.exchangerCount : section.m_datiCatalogo.count,
               input);
    PutModel(section, pack, input);
    const int count = sirelib::SelectRec(input);
    if (count <= 0)
        return {};
    Vector values;
    sirelib::GetRecResults(count, values);
    // The pack is already in the list, so it is read without the price and the tests of
    // PrendiRisultati, which could drop it.
    return ReadAnswer(section, values, sirelib::RecModelInfo(0));
}

/// Makes up for the efficiencies that the selection itself has not answered.
void CalcEcodesignValues(const CRecupStaticoSect& section, SRecuResult& c)
{
    // The answer's own figure is preferred, and a run is made only when it is 0 or less. A
    // candidate can thus cost up to two more library runs.
    c.balancedEfficiency = c.balancedEfficiency2;
    if (c.balancedEfficiency <= 0)
        c.balancedEfficiency = OnVerifica(section, Verification::Balanced, c).value_or(SRecuResult{}).ecoEfficiency;
    if (c.ecodesignEfficiency > 0)
        return;
    // When this run finds nothing, the three values stay as the selection left them.
    if (const std::optional<SRecuResult> dry = OnVerifica(section, Verification::Ecodesign, c)) {
        c.ecodesignEfficiency = dry->ecoEfficiency;
        c.ecoEfficiencyRatio = dry->ecoEfficiencyRatio;
        c.ecoEfficiency2Ratio = dry->ecoEfficiency2Ratio;
    }
}

/// Returns the library's count.
int RunPass(const CRecupStaticoSect& section, const Vector& input, int pass, Offered& offered)
{
    const int count = sirelib::SelectRec(input);
    WriteLog("%d", count);
    // The answers are numbered from 1. A count of 0 or a negative error number skips the loop and
    // goes back to the caller as it is.
    for (int index = 1; index <= count; ++index) {
        Vector values;
        sirelib::GetRecResults(index, values);
        // These two prices are codes, not amounts. The remark belongs to the whole list, so the
        // last such answer decides its text.
        if (section.m_marca == KlingenburgSecond && IsOneOf(values[out::Price], -2000.0, -1000.0))
            offered.remark = values[out::Price] == -2000 ? kNoLongerMade : kPriceOnRequest;
        if (const auto candidate = PrendiRisultati(section, values, sirelib::RecModelInfo(index), pass)) {
            WriteLog(candidate->modelName);
            offered.candidates.push_back(*candidate);
        }
    }
    return count;
}

} // namespace

// Recutech reports an error as a negative count, and the caller passes it without the sign: -3
// leads to text 1140574.
TextId RecutechText(int number)
{
    return TextId{1140571 + number};
}

Offered SelectFromLibrary(CRecupStaticoSect& section)
{
    // A template unit with standard models searches for the first of them; otherwise the query
    // comes from the section alone.
    const bool standard = section.Offer().modes.m_isTemplateUnit && !section.m_modelliStd.empty();
    Vector input = CreaFileInput(section, MakePackQuery(section, standard ? &section.m_modelliStd.front() : nullptr));
    if (GetProfileInt("Options", "KEYTEST", 0) == 1)
        for (int place = 0; place < std::ssize(input); ++place)
            WriteLog("vInp[%d] = %.2f", place, input[place]);

    Offered offered;
    const bool hoval = section.m_marca == Hoval;
    int total = 0;
    // Hoval is asked twice, with pass 1 and pass 2, and both lists are joined. The others are
    // asked once and keep the pass that Construction has set.
    for (int pass = 1; pass <= (hoval ? 2 : 1); ++pass) {
        if (hoval)
            input[in::Pass] = pass;
        total += RunPass(section, input, pass, offered);
    }
    // Recutech's count 0 says nothing of its own: the user is still told that no pack fits.
    if (total <= 0)
        offered.refusal = section.m_marca == Recutech && total < 0 ? RecutechText(-total) : kNothingFound;
    // Waits until all passes are read: the library hands out answers by index alone, and these
    // further runs call SelectRec again.
    for (SRecuResult& candidate : offered.candidates)
        CalcEcodesignValues(section, candidate);
    return offered;
}

// Gives the summer result of a chosen candidate. Outlet conditions and power are rounded to two
// decimals; the efficiencies keep their full precision.
std::optional<SRecuResult> VerifyInLibrary(CRecupStaticoSect& section, const SRecuResult& candidate)
{
    std::optional<SRecuResult> summer = OnVerifica(section, Verification::Summer, candidate);
    if (summer)
        for (double* value : {&summer->supplyOutletTemp, &summer->supplyOutletRH, &summer->exhaustOutletTemp,
                              &summer->exhaustOutletRH, &summer->power})
            *value = RoundDecimals(*value, 2);
    return summer;
}

} // namespace plate_suppliers
