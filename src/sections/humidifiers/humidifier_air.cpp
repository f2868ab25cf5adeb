// The air that a humidifier gets from its unit, and what the water does to it.

#include "sections/humidifiers/humidifier.h"

#include "core/numbers.h"
#include "model/offer/air_treatment.h"
#include "model/offer/offer.h"
#include "physics/gas.h"

#include <cmath>

namespace {

constexpr double kLowestInlet = -10;
constexpr double kSaturated = 100;
constexpr double kGramsPerKg = 1000;
constexpr double kPressure = CUmidificatore::kAirPressure;

// Gives two section positions that bound the search and the air to fall back on. The order of the
// cases matters: a return section above and well past the joint would also satisfy the plain
// `position > joint` test below it.
UpstreamSearch UpstreamOf(const CBaseSect& section)
{
    const COffer& offer = section.Offer();
    const UnitRow& unit = offer.unit;
    const UnitLayout& layout = offer.layout;
    const int position = section.GetPosition();
    const int joint = unit.PosRipresa;
    if (position > joint + 1 && joint != kNoSection && section.m_returnLine && layout.onTop)
        return {layout.topAfter.last, position, {unit.TEMPESTRICIR, unit.UMESTRICIR}};
    if (position > joint)
        return {position - 2, joint, offer.air.winterInlet};
    if (section.m_returnLine) {
        // The fallback is the winter inlet both when the return section is no heat source and when
        // it has no heated air to offer.
        const auto* recovery = dynamic_cast<const HeatSourceRole*>(offer.GetReturnSection());
        return {layout.lowerBefore.last, position,
                (recovery ? recovery->HeatedAir() : std::nullopt).value_or(offer.air.winterInlet)};
    }
    if (layout.onTop)
        return {position - 2, layout.topBefore.first, {unit.TEMPINVESTERNA, unit.UMINVESTERNA}};
    return {kNoSection, 0, offer.air.winterInlet};
}

/// The temperature at which the rising `enthalpyAt` comes within `tolerance` (J/kg) of `enthalpy`, by halving.
template <class Function>
double TemperatureOf(Function enthalpyAt, double enthalpy, double low, double high, double tolerance, double finest)
{
    // Needs a function that rises between `low` and `high`. From -10 to 30 the first try is 10; if
    // the enthalpy there is too high, the search goes on between -10 and 10. An interval 40
    // degrees wide falls below a `finest` of 0.0001 after 19 halvings. The negated comparison also
    // ends the loop when a bound is NaN.
    for (;;) {
        const double middle = (low + high) / 2;
        const double excess = enthalpyAt(middle) - enthalpy;
        if (std::abs(excess) < tolerance || !(high - low >= finest))
            return middle;
        (excess > 0 ? high : low) = middle;
    }
}

bool IsPossibleHumidity(double humidity)
{
    return humidity >= 0 && humidity <= kSaturated;
}

/// %, at a face velocity in m/s.
double PackEfficiency(int depth, double v)
{
    const double common = -1.06666666666657 * v * v * v;
    // The four thinner packs share one curve, shifted by a constant. At 2 m/s Pack100 gives about
    // 69.9 %, Pack150 74.9 % and Pack200, on its own curve, 89.2 %.
    const double thinPack = common + 10.1142857142851 * v * v - 32.3904761904751 * v + 102.8;
    switch (depth) {
    case val::Pack75: return thinPack - 2.5;
    case val::Pack100: return thinPack;
    case val::Pack125: return thinPack + 2.5;
    case val::Pack150: return thinPack + 5;
    case val::Pack200: return common + 8.31428571428514 * v * v - 23.2904761904751 * v + 111.02;
    default: return 0;
    }
}

} // namespace

void CUmidificatore::FindInletAir()
{
    const AirCondition air = FindUpstreamAir(*this, UpstreamOf(*this));
    TempIn = air.temperature;
    UmRel = air.humidity;
}

double CUmidificatore::GetMinInletTemp() const
{
    // A type without a lower limit still needs a finite start for the temperature searches, hence
    // -10 °C. IsWithinLimits compares with the raw TMIN, so this substitute rejects no air.
    return TypeInfo().TMIN > -kNoTemperatureLimit ? TypeInfo().TMIN : kLowestInlet;
}

double CUmidificatore::GetMaxInletTemp() const
{
    return TypeInfo().TMAX;
}

bool CUmidificatore::IsWithinLimits(double temperature) const
{
    return temperature >= TypeInfo().TMIN && temperature <= TypeInfo().TMAX;
}

bool CUmidificatore::BreaksOutletLimits() const
{
    return Offer().unit.CALCOLATRATTAMENTI && !IsWithinLimits(TempOut);
}

void CUmidificatore::ClearResults(bool keep)
{
    if (!keep)
        TempIn = UmRel = 0;
}

bool CUmidificatore::CalcOutletAir(bool useDeltaX)
{
    // Zero temperature together with zero humidity stands for no inlet air, as ClearResults leaves
    // it. Air at 0 °C with some humidity is calculated normally.
    if (TempIn == 0 && UmRel == 0) {
        TempOut = UmOut = 0;
        return true;
    }
    // With the calculation switched off, the outlet values already held are kept.
    if (!CalcolaUscita)
        return true;
    if (TempIn > GetMaxInletTemp()) {
        TempOut = UmOut = 0;
        return false;
    }

    const double coldest = GetMinInletTemp();
    const double enthalpy = CGas::GetEnthalpyFromRH(TempIn, UmRel, kPressure);
    const double inletRatio = CGas::GetHumidityRatio(TempIn, UmRel, kPressure);
    double added = DeltaX;
    if (!useDeltaX) {
        // The saturation temperature is sought between `coldest` and the inlet, so an inlet at or
        // below `coldest` leaves nothing to search.
        if (coldest >= TempIn)
            return false;
        const auto saturated = [](double t) { return CGas::GetEnthalpyFromRH(t, kSaturated, kPressure); };
        const double saturation = TemperatureOf(saturated, enthalpy, coldest, TempIn, 20, 0.0001);
        // The efficiency is the share of the way to saturation at equal enthalpy. From 7 g/kg with
        // saturation at 12 g/kg, 0.7 adds 3.5 g/kg; a FattSic of 10 then reduces that to 3.15, for
        // a final ratio of 10.15 g/kg.
        added = Efficienza * (CGas::GetHumidityRatio(saturation, kSaturated, kPressure) - inletRatio);
    }

    const double ratio = inletRatio + (1 - FattSic / 100) * added;
    const auto wetted = [ratio](double t) { return CGas::GetEnthalpy(t, ratio / kGramsPerKg, kPressure); };
    // The enthalpy stays that of the inlet while the water increases, so the air must cool; that
    // is why TempIn is the upper bound.
    const double temperature = TemperatureOf(wetted, enthalpy, coldest, TempIn, 50, 0.001);
    const double humidity = CGas::GetRelHumidityFromRatio(temperature, ratio, kPressure);
    // Too much water shows up as a humidity above 100 %. The outlet members are written only after
    // this test.
    if (!IsPossibleHumidity(humidity))
        return false;
    TempOut = RoundDecimals(temperature, 2);
    UmOut = RoundDecimals(humidity, 2);
    return true;
}

bool CUmidificatore::CalcLeavingAir()
{
    const double ratio = DeltaX + (1 - FattSic / 100) * CGas::GetHumidityRatio(TempIn, UmRel, kPressure);
    const double humidity = CGas::GetRelHumidityFromRatio(TempIn, ratio, kPressure);
    const bool possible = IsPossibleHumidity(humidity);
    // The temperature does not change. Zeroing both values on failure makes OutletAir report no
    // outlet air.
    TempOut = possible ? TempIn : 0;
    UmOut = possible ? RoundDecimals(humidity, 2) : 0;
    return possible;
}

double CUmidificatore::GetSaturationEfficiency(double velocity)
{
    double percent = 0;
    if (Is(SectionType::PackHumidifier))
        percent = PackEfficiency(GetValAccessorio(acc::PackDepth), velocity);
    else if (Is(SectionType::SprayHumidifier))
        percent = 62.4 - 7.4 * velocity + (GetValAccessorio(acc::SprayBanks) == val::TwoSprayBanks ? 5 : 0);
    return RoundDecimals(percent / 100, 2);
}

std::optional<AirCondition> CUmidificatore::OutletAir(bool) const
{
    return TempOut == 0 && UmOut == 0 ? std::nullopt : std::optional(AirCondition{TempOut, UmOut});
}

// In the supply air a humidifier works in winter; in the return air it cools the exhaust in summer.
void CUmidificatore::PropagateAirConditions()
{
    // Without outlet air neither point is added, so the chart points come in pairs, inlet before
    // outlet.
    if (!OutletAir(m_returnLine))
        return;
    Offer().air.chartPoints.push_back({TempIn, UmRel, !m_returnLine, false, {}});
    Offer().air.chartPoints.push_back({TempOut, UmOut, !m_returnLine, false, {}});
}
