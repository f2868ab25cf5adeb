// The wheels of Heatex, Klingenburg and Hoval, which the selection library selects and verifies.

#include "sections/recovery/rotary/rotary_selection.h"

#include "core/config.h"
#include "core/format.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "core/profile.h"
#include "makers/recovery/wheel_library.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "physics/gas.h"
#include "sections/filters/value_table.h"

#include <algorithm>
#include <cmath>

namespace {

namespace in = wheel::in;
namespace out = wheel::out;
using sirelib::Vector;

constexpr TextId kNoneFound{1140391};
constexpr TextId kNoSummerResult{29545};

// Equals 287 J/(kg K) times 293.15 K, so a pressure in pascals divided by it gives a density in
// kg/m³: 101325 Pa gives about 1.204.
constexpr double kPressurePerDensity = 84134.05; ///< Of dry air at 20 °C.
constexpr double kSensibleSpeed = 10;
constexpr double kHygroscopicSpeed = 17;
// Klingenburg's matrices and housings, by the place of their letter in the alphabet
constexpr int kKindC = 3;
constexpr int kKindD = 4;

double Round1(double value)
{
    return RoundDecimals(value, 1);
}

double Round2(double value)
{
    return RoundDecimals(value, 2);
}

// The ratio is worked out at standard pressure whatever the unit's site pressure is, so airs
// entered for different sites stay comparable.
double HumidityRatio(double temperature, double humidity)
{
    return CGas::GetHumidityRatio(temperature, humidity, CGas::kStandardPressure);
}

// `temperature` and `ratio` are slots in `answer`, not values. The result is capped at 100 because
// a ratio above saturation would otherwise give more than 100 %.
double RelativeHumidity(const Vector& answer, int temperature, int ratio)
{
    return std::min(CGas::GetRelHumidityFromRatio(answer[temperature], answer[ratio], 1.013), 100.0);
}

// Turns relative humidities into humidity ratios, the form that the Heatex and Klingenburg input
// takes. Both slots of each air are written together because the ratio depends on the temperature.
void SetAirs(Vector& input, AirCondition outdoor, AirCondition exhaust)
{
    input[in::SupplyTemperature] = outdoor.temperature;
    input[in::SupplyHumidity] = HumidityRatio(outdoor.temperature, outdoor.humidity);
    input[in::ExhaustTemperature] = exhaust.temperature;
    input[in::ExhaustHumidity] = HumidityRatio(exhaust.temperature, exhaust.humidity);
}

/// A name such as "RRS-ET-D17-1200" has the wave height, in tenths of a millimetre, after its second dash.
double WaveHeightOf(const QString& name, bool klingenburg)
{
    // For "RRS-ET-D17-1200" the rest is "D17-1200". A Klingenburg name skips the letter and reads
    // "17", which gives 1.7 mm; other names have their first three characters read as the number.
    const QString rest = name.section(u'-', 2);
    return WholePart(LeadingNumber(klingenburg ? rest.mid(1, 2) : rest.left(3))) / 10.0;
}

// Numbers the matrix by the letter that opens the name's third part: "RRS-ET-D17-1200" gives 'D' -
// 'A' + 1 = 4, which is kKindD. A name with no third part is judged by whether "ET-D" occurs after
// its first character, and counts as kind C otherwise.
int MatrixOf(const QString& name)
{
    const QString third = name.section(u'-', 2, 2);
    if (!third.isEmpty())
        return third.front().unicode() - 'A' + 1;
    return name.indexOf("ET-D") >= 1 ? kKindD : kKindC;
}

// Overwrites part of what AddLibraryCandidate has already filled in, so it must run after those
// assignments: `Power`, for one, is read back here already divided by 1000. Hoval's answer holds
// the summer case too, which is why the summer fields are filled here and not by a separate check.
void TakeHovalValues(SRecRotResult& c, const Vector& answer)
{
    namespace hoval = wheel::hoval;
    c.Efficiency = Round2(answer[out::Efficiency]);
    c.RawEfficiency = Round2(answer[hoval::Efficiency]);
    c.EcoEfficiency = Round2(answer[hoval::BalancedEfficiency]);
    c.ValueF = Round2(answer[out::HumidityEfficiency]);
    c.RotorSpeed = answer[out::Speed];
    c.DpSupplyActual = c.ValueJ = answer[hoval::ActualSupplyDrop];
    c.DpExtractActual = c.ValueK = answer[hoval::ActualExhaustDrop];
    c.ValueC = 1;
    c.RotorCount = WholePart(answer[hoval::Count]);
    c.Power = std::abs(Round2(c.Power));
    // The humidity slots are rounded as they stand, without RelativeHumidity: Hoval is given
    // relative humidities and its outlet values are taken as such, not as ratios.
    c.SupplyOutletRH = RoundDecimals(answer[out::SupplyHumidity], 0);
    c.ExtractOutletRH = RoundDecimals(answer[out::ExhaustHumidity], 0);
    c.SummerExtractOutletTemp = Round2(answer[hoval::SummerExhaustTemperature]);
    c.SummerExtractOutletRH = Round2(answer[hoval::SummerExhaustHumidity]);
    c.SummerSupplyOutletTemp = Round2(answer[hoval::SummerSupplyTemperature]);
    c.SummerSupplyOutletRH = Round2(answer[hoval::SummerSupplyHumidity]);
    c.SummerDpExtract = Round2(answer[hoval::SummerExhaustDrop]);
    c.SummerDpSupply = Round2(answer[hoval::SummerSupplyDrop]);
    // Comes straight from the answer, so it still needs the division by 1000. The sign is forced
    // negative, while the design power above is forced positive.
    c.SummerPower = -std::abs(Round2(answer[hoval::SummerPower] / 1000));
    c.SummerEfficiency = Round2(answer[hoval::SummerReferredEfficiency]);
    c.SummerRawEfficiency = Round2(answer[hoval::SummerEfficiency]);
    c.SummerValueC = Round2(answer[hoval::SummerHumidityEfficiency]);
}

} // namespace

/// The design case and the kind of wheel, as a selection and a verification both tell them.
Vector RotarySelection::CommonInput() const
{
    const double pressure = Offer().unit.ATMPRESSSTD;
    const bool plainFoil = Has(acc::WheelFoil, val::PlainFoil);
    const bool sensible = Has(acc::WheelRotor, val::SensibleRotor);
    const bool sorption = Has(acc::WheelRotor, val::SorptionRotor);
    const bool hygroscopic = Has(acc::WheelRotor, val::HygroscopicRotor);

    Vector input{};
    input[in::Family] = wheel::Heatex;
    input[in::SupplyFlow] = m_wheel.m_portEsterna;
    input[in::ExhaustFlow] = m_wheel.m_portEspulsa;
    // Pascals become bar: 101325 Pa is sent as 1.01325.
    input[in::SupplyPressure] = input[in::ExhaustPressure] = input[in::SitePressure] = pressure * 1e-5;
    SetAirs(input, {m_wheel.m_tempEsterna, m_wheel.m_urEsterna}, {m_wheel.m_tempEspulsa, m_wheel.m_urEspulsa});
    // The order decides when several accessories apply: hygroscopic wins over sorption, and the
    // foil counts only when the rotor is neither. Klingenburg's branch below replaces this code
    // with its own numbering, and Hoval's selection looks up another.
    input[in::Rotor] = hygroscopic ? 6 : sorption ? 5 : plainFoil ? 0 : 1;
    input[in::Position] = 2;
    input[in::Drive] = Has(acc::WheelDrive, val::ConstantSpeed) ? 1 : 2;
    input[in::Seals] = input[in::Purge] = input[in::Count] = 1;

    if (m_wheel.m_marca == WheelMaker::Heatex) {
        // Rescales the flows by the density at 20 °C and site pressure over the density that
        // GetDensity gives for zero arguments at standard pressure. The mass flow stays the same
        // while the volume is restated at the reference density.
        const double toNormal = pressure / kPressurePerDensity / CGas::GetDensity(0, 0, CGas::kStandardPressure);
        input[in::SupplyFlow] *= toNormal;
        input[in::ExhaustFlow] *= toNormal;
        input[in::Casing] = 3;
        input[in::Matrix] = 1;
    } else if (IsKlingenburg()) {
        const bool second = m_wheel.m_marca == WheelMaker::KlingenburgSecond;
        input[in::Family] = second ? wheel::KlingenburgSecond : wheel::Klingenburg;
        input[in::PriceFactor] = GetConfigValue("ROTKLIN_PRICE_FACTOR");
        input[in::Rotor] = sensible ? (plainFoil ? 1 : 3) : sorption ? 6 : 2;
        // A housing chosen as an accessory goes before the configured one. VerificationInput may
        // replace either with the housing of the wheel being checked.
        input[in::Housing] = m_wheel.HasAccessorio(acc::KlingenburgHousing)
                                 ? Accessories().Chosen(acc::KlingenburgHousing).VAL1
                                 : GetConfigValue("ROTKLINHOUSING");
        // The two Klingenburg families read their matrix from different slots. Kind C goes with a
        // sensible rotor that is not plain foil and, in the second family only, with a sorption
        // rotor; other combinations get kind D.
        input[second ? in::SecondMatrix : in::Matrix] =
            (sensible && !plainFoil) || (second && sorption) ? kKindC : kKindD;
    }
    return input;
}

Vector RotarySelection::BuildSelectionInput()
{
    Vector input = CommonInput();
    // The diameter is fixed to the catalogue wheel's side only when the setting is 1; otherwise 0
    // is sent.
    input[in::Diameter] = GetConfigInt("LATOEFFETTIVORECUPERATOREROT") == 1 ? m_wheel.m_datiCatalogo.side : 0;
    input[in::Speed] = Has(acc::WheelRotor, val::HygroscopicRotor) ? kHygroscopicSpeed : kSensibleSpeed;
    input[in::MaxPressureDrop] = m_wheel.m_dpImpostata;
    input[in::MinEfficiency] = m_wheel.m_minRend;
    if (IsKlingenburg()) {
        // The setting is in tenths: 19 is sent as 1.9, and a negative value becomes 0.
        input[in::WaveHeight] = std::max(GetConfigValue("ROTKLIN_WAVE_HEIGHT"), 0.0) / 10;
        input[m_wheel.m_marca == WheelMaker::Klingenburg ? in::Room : in::SecondRoom] = AvailableSide();
        // Leaves before the price factor is set to 1, so Klingenburg keeps the configured factor
        // from CommonInput.
        return input;
    }
    input[in::PriceFactor] = 1;
    if (m_wheel.m_marca != WheelMaker::Hoval)
        return input;

    const UnitRow& unit = Offer().unit;
    input[in::Family] = wheel::Hoval;
    // Puts the relative humidities back over the ratios that CommonInput wrote, since
    // TakeHovalValues reads relative humidities from the answer as well.
    input[in::SupplyHumidity] = m_wheel.m_urEsterna;
    input[in::ExhaustHumidity] = m_wheel.m_urEspulsa;
    input[in::WaveHeight] = LookUp<double>({{2027, 1.4}, {2028, 1.6}, {2029, 1.9}, {2030, 2.9}},
                                           m_wheel.GetValAccessorio(acc::HovalMatrix));
    input[in::Rotor] = LookUp<double>({{val::SensibleRotor, 1}, {val::HygroscopicRotor, 2}, {val::SorptionRotor, 3}},
                                      m_wheel.GetValAccessorio(acc::WheelRotor), input[in::Rotor]);
    input[in::PurgePressure] = input[in::DiameterStep] = 50;
    input[in::Options] = 1111;
    input[in::Casing] = 1;
    // Clears the general codes set by CommonInput. The drive moves to its own slot with the
    // numbering turned round: there 1 means variable speed, whereas the general slot uses 1 for
    // constant speed.
    input[in::Position] = input[in::Drive] = input[in::Count] = 0;
    input[in::HovalDrive] = Has(acc::WheelDrive, val::VariableSpeed) ? 1 : 2;
    input[in::Purge] = 2;
    input[in::SecondRoom] = AvailableSide();
    input[in::SummerSupplyTemperature] = unit.TEMPESTESTERNA;
    input[in::SummerSupplyHumidity] = unit.UMESTESTERNA;
    input[in::SummerExhaustTemperature] = unit.TEMPESTRICIR;
    input[in::SummerExhaustHumidity] = unit.UMESTRICIR;
    return input;
}

// Runs the whole selection: builds the input, has the library select, turns each usable answer
// into a candidate and then completes the eco efficiencies. It returns whether there are
// candidates, not whether the library answered, because AddLibraryCandidate can reject every
// answer.
bool RotarySelection::SelectFromLibrary()
{
    const Vector input = BuildSelectionInput();
    const int count = sirelib::SelectRec(input);
    if (GetProfileInt("Options", "KEYTEST") == 1)
        for (int place = 0; place < std::ssize(input); ++place)
            WriteLog("vInp[%d] = %.2f", place, input[place]);

    for (int index = 0; index < count; ++index) {
        Vector answer;
        // The library counts its results from 1, the loop from 0.
        sirelib::GetRecResults(index + 1, answer);
        AddLibraryCandidate(answer, index);
    }
    if (m_candidates.empty())
        Inform(UiText(kNoneFound));
    // Must wait until the loop has read every result: it may call SelectRec again through
    // VerifyModel, and GetRecResults names no selection, so later reads would concern the new one.
    FillEcoEfficiency();
    return !m_candidates.empty();
}

void RotarySelection::AddLibraryCandidate(const Vector& answer, int index)
{
    constexpr int kUsualDepth = 200;
    // An answer with an error or without a positive efficiency adds nothing, so callers must not
    // assume that the list has grown.
    if (answer[out::Error] != 0 || answer[out::Efficiency] <= 0)
        return;

    SRecRotResult& c = m_candidates.emplace_back();
    c.RotorCount = 1;
    c.ModelText = sirelib::RecModelInfo(index + 1);
    c.WheelDepth = answer[out::Depth] != 0 ? WholePart(answer[out::Depth]) : kUsualDepth;
    c.RotorDiameter = WholePart(answer[out::Side]);
    // Despite its name, `ModelId` holds the wheel's diameter; VerificationInput sends it back as
    // the diameter to check. `RotorDiameter` above takes the side.
    c.ModelId = WholePart(answer[out::Diameter]);
    c.CasingSize = answer[out::CasingWidth];
    c.PitchCode = answer[out::WaveHeight];
    // Only Klingenburg's speed is read from the answer here; the others get the speed that the
    // selection asked for, and TakeHovalValues then replaces Hoval's.
    c.RotorSpeed = IsKlingenburg()                               ? answer[out::Speed]
                   : Has(acc::WheelRotor, val::HygroscopicRotor) ? kHygroscopicSpeed
                                                                 : kSensibleSpeed;
    c.Price = answer[out::Price];
    // The price list is asked by model text only when the library gives no positive price. This
    // comes before the multiplier, so a price from either source is multiplied.
    if (const CPrezziAccessor* article = c.Price <= 0 ? CPrezzi::Seek(c.ModelText) : nullptr)
        c.Price = CurrencyToDouble(article->price);
    // An error code in place of the price stays as it is.
    if (const double multiplier = GetConfigValue("MOLTPRICE_RECROT"); multiplier > 0 && c.Price > 0)
        c.Price *= multiplier;

    c.RawEfficiency = c.EcoEfficiency = answer[out::Efficiency];
    // Refers the efficiency to the exhaust flow: 75 % with 8000 supply and 10000 exhaust gives 60
    // %. With 10000 and 7000 it would be about 107 %, so it is capped at 100.
    c.Efficiency = std::min(100.0, m_wheel.m_portEsterna * c.RawEfficiency / m_wheel.m_portEspulsa);
    c.Power = answer[out::Power] / 1000;
    c.SupplyOutletTemp = answer[out::SupplyTemperature];
    c.SupplyOutletRH = RoundDecimals(RelativeHumidity(answer, out::SupplyTemperature, out::SupplyHumidity), 0);
    c.ExtractOutletTemp = answer[out::ExhaustTemperature];
    c.ExtractOutletRH = RoundDecimals(RelativeHumidity(answer, out::ExhaustTemperature, out::ExhaustHumidity), 0);
    c.DpSupply = answer[out::SupplyDrop];
    c.DpExtract = answer[out::ExhaustDrop];
    c.DpSupplyActual = answer[out::ActualSupplyDrop];
    c.DpExtractActual = answer[out::ActualExhaustDrop];
    // If either actual drop is missing, both are estimated, so that the pair rests on one basis.
    // The factor is the outdoor air's density over 1.2 kg/m³: at 101325 Pa and -10 °C it is about
    // 1.118, so 100 Pa becomes about 111.8 Pa.
    if (c.DpSupplyActual <= 0 || c.DpExtractActual <= 0) {
        const double relativeDensity = Offer().unit.ATMPRESSSTD / ((m_wheel.m_tempEsterna + 273.15) * 287) / 1.2;
        c.DpSupplyActual = Round2(c.DpSupply * relativeDensity);
        c.DpExtractActual = Round2(c.DpExtract * relativeDensity);
    }
    c.BalancedEfficiency = Round2(answer[out::ReferenceEfficiency]);
    c.BalancedDpSupply = Round2(answer[out::ReferenceSupplyDrop]);
    c.BalancedDpExtract = Round2(answer[out::ReferenceExhaustDrop]);
    c.LibEcoEfficiency = answer[out::BalancedEfficiency];
    c.ValueA = answer[out::Weight];
    c.ValueD = answer[out::ReferredHumidityEfficiency];
    c.ValueF = answer[out::HumidityEfficiency];
    c.ValueH = answer[out::ExhaustVelocity];
    c.ValueI = answer[out::SupplyVelocity];
    c.ValueL = answer[out::Leakage];
    c.ValueO = WholePart(answer[out::Warning]);

    if (m_wheel.m_marca == WheelMaker::KlingenburgSecond) {
        // `std::exchange` moves the referred humidity efficiency from `ValueD` to `ValueB` and
        // leaves the raw efficiency in `ValueD`. It relies on `ValueD` having been filled above.
        c.ValueB = std::exchange(c.ValueD, c.RawEfficiency);
        c.ValueE = answer[out::TotalEfficiency];
        c.FrostFlag = c.ValueO == wheel::kSecondFrostWarning;
    } else if (m_wheel.m_marca == WheelMaker::Klingenburg) {
        c.FrostFlag = c.ValueO == wheel::kFrostWarning;
    } else if (m_wheel.m_marca == WheelMaker::Hoval) {
        TakeHovalValues(c, answer);
    }
    AddHeaterEffects(c);
}

// Takes the library's balanced efficiency and, where that is not positive, rates the wheel again
// with equal flows. The pointer handed to VerifyModel stays valid because a balanced check writes
// to the candidate and never appends to the list.
void RotarySelection::FillEcoEfficiency()
{
    for (SRecRotResult& candidate : m_candidates) {
        candidate.EcoEfficiency = candidate.LibEcoEfficiency;
        if (candidate.EcoEfficiency <= 0)
            VerifyModel(Check::BalancedFlows, &candidate);
    }
}

/// A standard unit is verified at the unit's own outdoor temperature.
void RotarySelection::ApplyDesignTemperature(Vector& input)
{
    // Also changes the wheel's stored outdoor temperature, which AddLibraryCandidate then uses
    // when it estimates the actual drops.
    if (VerifiesOnly())
        input[in::SupplyTemperature] = m_wheel.m_tempEsterna = Offer().unit.TEMPINVESTERNA;
}

Vector RotarySelection::VerificationInput(Check check, const SRecRotResult* candidate, const RecupModelInfo* model)
{
    constexpr double kAnyDrop = 5000;
    const UnitRow& unit = Offer().unit;
    const bool design = check == Check::Design;
    const QString& name = candidate ? candidate->ModelText : m_wheel.m_modello;

    Vector input = CommonInput();
    input[in::SitePressure] = CGas::kStandardPressure;
    // Replaces the selection's limit with a very high one, since a given wheel is to be rated, not
    // sorted out by its drop.
    input[in::MaxPressureDrop] = kAnyDrop;
    input[in::Speed] = Has(acc::WheelRotor, val::SensibleRotor) ? kSensibleSpeed : kHygroscopicSpeed;
    // A candidate brings its diameter in `ModelId`; without one the section's wheel is meant, and
    // a design check falls back on the selected side when that diameter is 0.
    input[in::Diameter] = candidate ? candidate->ModelId : m_wheel.m_diamRuota;
    if (design && input[in::Diameter] == 0)
        input[in::Diameter] = m_wheel.m_latoSelRot;
    // A standard model keeps its wave height in tenths of a millimetre.
    input[in::WaveHeight] = Round1(!design ? WaveHeightOf(name, IsKlingenburg())
                                   : model ? m_wheel.m_passo / 10
                                           : m_wheel.m_passo);
    // Only the design check keeps the airs from CommonInput. The balanced check, like the summer
    // one, is rated with the unit's summer airs.
    if (design)
        ApplyDesignTemperature(input);
    else
        SetAirs(input, {unit.TEMPESTESTERNA, unit.UMESTESTERNA}, {unit.TEMPESTRICIR, unit.UMESTRICIR});
    // Copies the supply flow after CommonInput has rescaled it, so the two flows are equal on the
    // same basis.
    if (check == Check::BalancedFlows)
        input[in::ExhaustFlow] = input[in::SupplyFlow];
    if (!IsKlingenburg())
        return input;

    const bool second = m_wheel.m_marca == WheelMaker::KlingenburgSecond;
    if (second && input[in::WaveHeight] == 0)
        input[in::WaveHeight] = std::max(GetConfigValue("ROTKLIN_WAVE_HEIGHT"), 0.0) / 10;
    if (second && m_wheel.m_modelliStd.empty())
        input[in::SecondRoom] = AvailableSide();
    // A standard model states its own housing. Otherwise only the first Klingenburg family,
    // outside a design check, reads it from the name; the remaining cases keep the housing from
    // CommonInput.
    if (model)
        input[in::Housing] = model->opzione1;
    else if (!second && !design)
        input[in::Housing] = name.indexOf("E-") > 0 ? kKindD : kKindC;
    input[in::SecondMatrix] = model ? model->opzione2 : design && !second ? kKindD : MatrixOf(name);
    return input;
}

/// Rates one given wheel: `candidate`, or else the section's. The other suppliers answer all this with the selection.
void RotarySelection::VerifyModel(Check check, SRecRotResult* candidate, const RecupModelInfo* model)
{
    // For Check::BalancedFlows `candidate` must not be null, because the result is written into
    // it.
    if (m_wheel.m_marca != WheelMaker::Heatex && !IsKlingenburg())
        return;
    std::optional<Vector> answer;
    // Exactly one result counts as a rating; with none or several, `answer` stays empty.
    if (sirelib::SelectRec(VerificationInput(check, candidate, model)) == 1)
        sirelib::GetRecResults(1, answer.emplace());

    // The summer check is passed on even without an answer, so that the old result is cleared and
    // the message set. The other checks leave everything unchanged in that case.
    if (check == Check::Summer)
        StoreSummerCheck(answer);
    else if (answer && check == Check::Design)
        AddLibraryCandidate(*answer, 0);
    else if (answer)
        candidate->EcoEfficiency = (*answer)[out::Efficiency];
}

void RotarySelection::StoreSummerCheck(const std::optional<Vector>& rated)
{
    // Emptied before the answer is examined, so a failed check cannot leave the figures of an
    // earlier one behind.
    SRecuResult& summer = m_wheel.m_risultatoEstivo = {};
    m_wheel.m_summerFrostRisk = false;
    if (!rated || (*rated)[out::Efficiency] <= 0)
        return m_wheel.SetMessageId(kNoSummerResult);

    const Vector& answer = *rated;
    summer.exchangerCount = m_wheel.m_risultato.exchangerCount;
    summer.packDepth = WholePart(answer[out::Side]);
    summer.packWeight = WholePart(answer[out::Weight]);
    summer.supplyOutletTemp = Round1(answer[out::SupplyTemperature]);
    summer.supplyOutletRH = Round1(RelativeHumidity(answer, out::SupplyTemperature, out::SupplyHumidity));
    summer.exhaustOutletTemp = Round1(answer[out::ExhaustTemperature]);
    summer.exhaustOutletRH = Round1(RelativeHumidity(answer, out::ExhaustTemperature, out::ExhaustHumidity));
    // GetPressureDrop compares these drops with the design ones and counts the larger on each
    // side, so they affect the fans' pressure as well as the summer display.
    summer.supplyPressureDrop = WholePart(answer[out::SupplyDrop]);
    summer.exhaustPressureDrop = WholePart(answer[out::ExhaustDrop]);
    summer.power = std::abs(Round2(answer[out::Power] / 1000));
    summer.efficiency = answer[out::Efficiency];
    // The same referral to the exhaust flow, with the same cap at 100, as for a candidate's
    // `Efficiency`.
    summer.efficiencyRatio = std::min(100.0, Round2(m_wheel.m_portEsterna * summer.efficiency / m_wheel.m_portEspulsa));
    // `ecoEfficiency` carries the humidity efficiency here, not the balanced-flow value that a
    // candidate's `EcoEfficiency` holds.
    summer.ecoEfficiency = answer[out::HumidityEfficiency];
    summer.output6 = answer[out::SupplyVelocity];
    summer.output13 = answer[out::ExhaustVelocity];
    if (m_wheel.m_marca == WheelMaker::KlingenburgSecond) {
        summer.ecoEfficiencyRatio = answer[out::Efficiency];
        summer.ecoEfficiency2Ratio = answer[out::ReferredHumidityEfficiency];
    }
}
