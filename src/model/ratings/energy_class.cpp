/*
 * Rates a ventilation unit's energy use by comparing the power its fans take with what a reference
 * unit of each class would need for the same duty. `CalcoloClasseEnergetica` has `InputReader`
 * walk the offer's sections into an `EnergyInputs`, and passes that to `RateEnergy`, which works
 * on these figures alone. `RateEnergy` tries the reference units from strictest to mildest:
 * `RateLine` corrects each air line's fan pressure to the reference, `ReferencePower` turns that
 * into kW, and the first class whose power is not exceeded wins. `ScriviClasseEnergetica` prints a
 * finished rating and calculates no class itself.
 */
#include "model/ratings/energy_class.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/ratings/rated_sections.h"
#include "model/sections/offer_lines.h"

#include <cmath>

namespace {

/// The unit that a class is measured against.
struct ReferenceUnit {
    double faceVelocity;
    double recoveryEfficiency;
    double recoveryDrop;
    // Base fan efficiency in per cent, which `ReferencePower` then corrects for the size of the
    // fan.
    double fanGrade;
};

// From strictest to mildest. A row's index is cast to `EnergyClass`, so the first row must stay A+
// and the fifth D; there is no row for E.
constexpr ReferenceUnit kClasses[] = {
    {1.4, 83, 250, 64}, {1.6, 78, 230, 62}, {1.8, 73, 210, 60}, {2.0, 68, 190, 57}, {2.2, 63, 170, 52}};

constexpr double kMostRecirculation = 0.85;
constexpr double kMildClimateAbove = 9;   // °C
constexpr double kElectricHeaterCost = 5; // per cent of recovery efficiency

// The class limit is judged on rounded figures too: a power ratio of 1.004 becomes 1.00 and still
// passes.
double Rounded(double value)
{
    return RoundDecimals(value, 2);
}

/// Gathers the inputs, section by section.
class InputReader {
public:
    explicit InputReader(const COffer& offer) : m_offer(offer) {}

    // Section order matters: a later section overwrites the drops, efficiency or recirculation
    // noted by an earlier one, while the temperature keeps the lowest value met.
    EnergyInputs Read()
    {
        ReadFace(m_in.supply, kWholeUnit);
        if (m_offer.HasReturnLine())
            ReadFace(m_in.exhaust, kReturnSide);
        for (CBaseSect* section : m_offer.Sections(true)) {
            if (const auto* fan = dynamic_cast<CVentMandata*>(section))
                ReadFan(*fan);
            else if (auto* recovery = dynamic_cast<CRecuperatoreSect*>(section))
                ReadRecovery(*recovery);
            else if (auto* box = dynamic_cast<CCamereMiscela*>(section))
                ReadMixingBox(*box);
            else if (section->Is(SectionType::ElectricHeater))
                LineOf(*section).hasElectricHeater = true;
            else if (auto* coil = dynamic_cast<CBatteriaSect*>(section))
                ReadCoil(*coil);
        }
        // Rounded last, because a run-around coil may still divide the efficiency after storing
        // it.
        m_in.recoveryEfficiency = Rounded(m_in.recoveryEfficiency);
        return m_in;
    }

private:
    EnergyInputs::Line& LineOf(const CBaseSect& section)
    {
        return section.GetAirLine() == AirLine::Return ? m_in.exhaust : m_in.supply;
    }

    // The first temperature stands in for the missing minimum, so the value stays empty until some
    // section reports one.
    void NoteTemperature(double t) { m_in.lowestTemperature = std::min(t, m_in.lowestTemperature.value_or(t)); }

    /// `flow` counts where the section states no share of its own.
    void NoteRecirculation(double share, double flow)
    {
        // A negative share means that none is stated. A flow of 3000 in a unit of 10000 then gives
        // 0.3, while 9000 is held at 0.85.
        if (share < 0)
            share = SafeDivide(flow, m_offer.GetPortata(kWholeUnit));
        m_in.recirculation = Rounded(std::clamp(share, 0.0, kMostRecirculation));
    }

    void ReadFace(EnergyInputs::Line& line, int position) const
    {
        const double flow = FlowPerSecond(m_offer, position);
        line.flow = Rounded(flow);
        // The factor 1e-6 turns mm² into m²: a face of 1000 by 500 is 0.5 m², so 1 m³/s passes it
        // at 2 m/s. The unrounded flow is used.
        line.faceVelocity =
            Rounded(SafeDivide(flow, m_offer.GetBaseInt(position) * 1e-6 * m_offer.GetAltInt(position)));
    }

    void ReadFan(const CVentMandata& fan)
    {
        // Without this flag `RateEnergy` stops at `NoFan` and compares nothing.
        m_in.hasFan = true;
        EnergyInputs::Line& line = LineOf(fan);
        line.internalDrop = fan.GetPerditeInterne();
        line.fanPressure = WholePart(fan.m_RisVent.totalPressure);
        line.fanPower = Rounded(fan.electrics.thirdPower);
    }

    void ReadRecovery(CRecuperatoreSect& recovery)
    {
        m_in.recoveryEfficiency = recovery.m_risultato.efficiency;
        m_in.supply.recoveryDrop = Rounded(recovery.GetPerditaCarico(RecoveryDrop::Outdoor));
        m_in.exhaust.recoveryDrop = Rounded(recovery.GetPerditaCarico(RecoveryDrop::Exhaust));
        NoteTemperature(recovery.m_tempEsterna);
        // What returns but is not expelled must be recirculated: 10000 returned and 7000 expelled
        // leave 3000.
        NoteRecirculation(recovery.GetRecirculationShare(), m_offer.GetPortata(kReturnSide) - recovery.m_portEspulsa);
    }

    void ReadMixingBox(CCamereMiscela& box)
    {
        if (!box.m_pCamera2)
            return;
        // Beside an exchanger the box only recirculates; on its own it stands in the place of one.
        if (box.m_pCamera3 && !IsRecovering())
            m_in.supply.recoveryDrop = m_in.exhaust.recoveryDrop = Rounded(box.GetPressureDrop(AirLine::Supply));
        // With `m_pCamera3` its own temperature counts; otherwise the lower of the two inlets
        // does.
        NoteTemperature(box.m_pCamera3 ? box.m_pCamera3->m_tInv1 : std::min(box.m_tInv1, box.m_pCamera2->m_tInv1));
        NoteRecirculation(box.GetRecirculationShare(), box.m_pCamera2->m_portata);
    }

    bool IsRecovering() const { return m_in.recoveryEfficiency > 0; }

    void ReadCoil(CBatteriaSect& coil)
    {
        if (coil.Is(SectionType::RunAroundCoil)) {
            ReadRunAroundCoil(coil);
        } else if (!coil.Is(SectionType::DirectExpansionCoil)) {
            // A cold water coil with `VERIFICA` set reports a second temperature, and the lower
            // one stands. Direct expansion coils report none.
            NoteTemperature(coil.Tgin);
            if (coil.Is(SectionType::ColdWaterCoil) && coil.VERIFICA)
                NoteTemperature(coil.TGINVER);
        }
    }

    // Of a pair, the return coil gives only the exhaust drop, and the supply coil gives all the
    // rest. A coil that stands alone fills in the drops of both lines, whichever line it is on.
    void ReadRunAroundCoil(CBatteriaSect& coil)
    {
        const bool isAlone = m_offer.CheckTrattamento(Treatment::RunAroundCoil) == 1;
        const bool isOnReturn = coil.GetAirLine() == AirLine::Return;
        if (isOnReturn || isAlone)
            m_in.exhaust.recoveryDrop = Rounded(coil.GetPairedCoilValue(AirLine::Return));
        if (isOnReturn && !isAlone)
            return;

        const double efficiency = coil.GetRecoveryEfficiency();
        // Accepts a fraction or a percentage: 0.68 becomes 68, and 68 stays as it is.
        m_in.recoveryEfficiency = efficiency <= 1 ? efficiency * 100 : efficiency;
        m_in.supply.recoveryDrop = Rounded(coil.GetPairedCoilValue(AirLine::Supply));
        // A coil on the return line does not meet outdoor air, so the offer's outdoor temperature
        // takes the place of `Tgin`.
        NoteTemperature(isOnReturn ? m_offer.unit.TEMPINVESTERNA : coil.Tgin);
        if (isOnReturn)
            return;
        NoteRecirculation(-1, m_offer.GetPortata(kWholeUnit) - coil.PORT);
        // Corrects for unequal flows: 8100 on the return against 10000 on the supply gives √0.81 =
        // 0.9, so 63 % becomes 70 %. The clamp keeps the divisor between about 0.77 and 1.10.
        if (!isAlone)
            m_in.recoveryEfficiency /= std::sqrt(std::clamp(SafeDivide(ReturnCoilFlow(), coil.PORT), 0.6, 1.2));
    }

    double ReturnCoilFlow() const
    {
        // The unit's return flow serves only until a run-around coil on that line gives its own.
        double flow = m_offer.GetPortata(kReturnSide);
        for (CBaseSect* section : m_offer.Sections(true)) {
            if (const CBatteriaSect* coil = AsRunAroundCoil(section); coil && coil->GetAirLine() == AirLine::Return)
                flow = coil->PORT;
        }
        return flow;
    }

    const COffer& m_offer;
    EnergyInputs m_in;
};

/// kW that a fan of the grade takes. Its efficiency depends on that very power, so this iterates; nothing when it
/// does not settle.
std::optional<double> ReferencePower(double pressure, double flow, double grade)
{
    constexpr int kMostIterations = 1000;
    constexpr double kLeastPressure = 0.1;
    constexpr double kLargeFan = 10; // kW
    // The corrections can use up the whole pressure. A token pressure then keeps the power above
    // zero for a line with flow, and the logarithm is not needed.
    if (pressure <= 0)
        return kLeastPressure * flow / (grade / 100) / 1000;

    double watts = pressure * flow / (grade / 100);
    // For 500 Pa, 2 m³/s and grade 60 the start is 1667 W; the efficiency there is 51.8 %, which
    // gives 1929 W, then 1905 W, until two steps differ by less than 0.005 W. An efficiency below
    // zero makes `watts` negative and ends the loop without a result.
    for (int i = 0; i < kMostIterations && watts > 0; ++i) {
        const double kw = watts / 1000;
        const double efficiency = grade + (kw > kLargeFan ? 1.1 * std::log(kw) - 2.6 : 4.56 * std::log(kw) - 10.5);
        const double previous = std::exchange(watts, pressure * flow / (efficiency / 100));
        if (std::abs(previous - watts) < 0.005)
            return watts / 1000;
    }
    return std::nullopt;
}

// An empty optional means that no reference power was found and the class must be skipped. A line
// without air or fan pressure is no failure: it returns an unfilled `Line`, so a unit with one air
// line can still be rated.
std::optional<EnergyRating::Line> RateLine(const EnergyRating& rating, const EnergyInputs::Line& line,
                                           const ReferenceUnit& reference)
{
    EnergyRating::Line rated;
    if (line.faceVelocity <= 0 || line.fanPressure <= 0)
        return rated;

    const bool recoveryCounts = rating.kind == ClimateKind::Heating;
    // Pa that the unit loses by its faster air. At 2.0 m/s against 1.6 the bracket is 1 − 0.8^1.4
    // = 0.27, so 200 Pa gives about 54 Pa. A slower unit gets a negative figure, which raises the
    // allowed pressure. When heating, the recovery's drop is left out here because it is compared
    // on its own below.
    rated.velocityCredit = (1 - std::pow(reference.faceVelocity / line.faceVelocity, 1.4)) *
                           (line.internalDrop - (recoveryCounts ? line.recoveryDrop : 0));
    if (recoveryCounts) {
        // In points of efficiency: 68 % against a reference of 73 % is 5, and an electric heater
        // makes it 10. At a climate factor of 15.65 without recirculation that costs 156.5 Pa;
        // recirculated air needs no recovery and reduces it.
        const double shortfall = reference.recoveryEfficiency - rating.inputs.recoveryEfficiency +
                                 (line.hasElectricHeater ? kElectricHeaterCost : 0);
        rated.recoveryDifference = line.recoveryDrop - reference.recoveryDrop;
        rated.recoveryCredit = shortfall * rating.climateFactor * (1 - rating.inputs.recirculation);
    }
    // The pressure the reference fan would face on this duty: the higher the unit's excess losses,
    // the less power it is allowed.
    const double pressure = line.fanPressure - rated.recoveryDifference - rated.velocityCredit - rated.recoveryCredit;
    const std::optional<double> power = ReferencePower(pressure, line.flow, reference.fanGrade);
    if (!power)
        return std::nullopt;
    rated.referencePower = *power;
    return rated;
}

/// A row for each value; their texts are numbered in steps of ten.
void WriteValues(OfferLines& lines, int firstText, std::initializer_list<double> values)
{
    for (const double value : values) {
        lines.Add(UiText(TextId{firstText})).Set(OfferLines::kAmountColumn, FormatNumber(value, 2));
        firstText += 10;
    }
}

} // namespace

EnergyRating RateEnergy(const EnergyInputs& inputs, std::optional<ClimateKind> fixedKind)
{
    EnergyRating rating{.inputs = inputs};
    const double t = inputs.lowestTemperature.value_or(0);
    if (inputs.lowestTemperature)
        rating.kind = t > kMildClimateAbove ? ClimateKind::Mild : ClimateKind::Heating;
    // A kind set by the caller overrides the one from the temperature, where exactly 9 °C still
    // counts as heating.
    rating.kind = fixedKind.value_or(rating.kind);
    if (!inputs.hasFan) {
        rating.energyClass = EnergyClass::NoFan;
        return rating;
    }

    // Pa per point of missing efficiency: 15.65 at −10 °C, 8.1 at 0 °C and about 0.7 at 9 °C.
    // Without a known temperature 0 °C is used.
    rating.climateFactor = 8.1 - (0.0035 * t + 0.79) * t;
    for (const ReferenceUnit& reference : kClasses) {
        const auto supply = RateLine(rating, inputs.supply, reference);
        const auto exhaust = RateLine(rating, inputs.exhaust, reference);
        if (!supply || !exhaust)
            continue;
        rating.supply = *supply;
        rating.exhaust = *exhaust;
        rating.powerRatio =
            Rounded(SafeDivide(inputs.supply.fanPower + inputs.exhaust.fanPower, rating.ReferencePower()));
        // A ratio of 0 shows no fan power to judge and earns no class. When no row passes, the
        // figures of the last row that could be rated remain.
        if (rating.powerRatio > 0 && rating.powerRatio <= 1) {
            rating.energyClass = static_cast<EnergyClass>(&reference - kClasses);
            break;
        }
    }
    return rating;
}

EnergyRating CalcoloClasseEnergetica(const COffer& offer)
{
    // Zero leaves the choice to the temperature; another value must be a number of `ClimateKind`.
    const int fixedKind = offer.unit.TIPOEURO;
    return RateEnergy(InputReader(offer).Read(),
                      fixedKind != 0 ? std::optional(static_cast<ClimateKind>(fixedKind)) : std::nullopt);
}

QString EnergyClassName(EnergyClass energyClass)
{
    // `value` gives an empty name for an index outside the list.
    return QStringList{"A+", "A", "B", "C", "D", "E"}.value(static_cast<int>(energyClass));
}

void ScriviClasseEnergetica(const EnergyRating& rating, OfferLines& lines)
{
    constexpr TextId kTitle{180000}, kInputs{180010}, kRecirculation{180160}, kResults{180170}, kClass{180220};
    constexpr TextId kClimateFactor{180290};
    constexpr int kFirstInput = 180020, kReferencePower = 180180, kClassA = 180230, kFirstFigure = 180300;

    const EnergyInputs& in = rating.inputs;
    lines.AddHeading(UiText(kTitle)).Add().Add(UiText(kInputs));
    // The order is tied to the texts: fourteen values run from 180020 to 180150, just before
    // `kRecirculation`. A value added or moved here shifts the labels after it.
    WriteValues(lines, kFirstInput,
                {in.supply.internalDrop, in.exhaust.internalDrop, in.supply.recoveryDrop, in.exhaust.recoveryDrop,
                 in.supply.fanPressure, in.exhaust.fanPressure, in.supply.fanPower, in.exhaust.fanPower,
                 in.recoveryEfficiency, in.supply.faceVelocity, in.exhaust.faceVelocity, in.supply.flow,
                 in.exhaust.flow, in.lowestTemperature.value_or(0)});
    lines.Add(UiText(kRecirculation))
        .Set(OfferLines::kAmountColumn, Format("%.2f (%.0f%s)", in.recirculation, in.recirculation * 100, "%"));

    lines.Add().Add(UiText(kResults));
    WriteValues(lines, kReferencePower, {rating.ReferencePower()});
    lines.Add(UiText(TextId{kReferencePower + 10 * std::clamp(static_cast<int>(rating.kind), 1, 3)}));
    const int classIndex = static_cast<int>(rating.energyClass);
    QString classText = UiText(kClass);
    // A+ has no text of its own: index 0 shares the text of A, 180230, and adds the plus sign;
    // index 2 takes 180240.
    ReplacePlaceholder("(V1)", classText,
                       UiText(TextId{kClassA + 10 * std::max(classIndex - 1, 0)}) + (classIndex == 0 ? "+" : ""));
    lines.Add(classText);
    // From E on no reference unit was matched, so there are no figures of a reached class to
    // print.
    if (rating.energyClass >= EnergyClass::E)
        return;

    lines.Add(UiText(kClimateFactor))
        .Set(OfferLines::kAmountColumn,
             rating.kind == ClimateKind::Unknown ? "-" : FormatNumber(rating.climateFactor, 2));
    const EnergyRating::Line &supply = rating.supply, &exhaust = rating.exhaust;
    WriteValues(lines, kFirstFigure,
                {supply.velocityCredit, exhaust.velocityCredit, exhaust.recoveryDifference, supply.recoveryDifference,
                 supply.recoveryCredit, exhaust.recoveryCredit, supply.referencePower, exhaust.referencePower,
                 rating.powerRatio});
}
