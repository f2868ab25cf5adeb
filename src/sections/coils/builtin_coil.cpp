/*
 * Calculates a water coil for its section, through the library or by looking it up in the
 * performance table, and writes the answer into the section. Design clears the old results and
 * works from what the section asks for; Store then writes the new coil. Rate works from the rows,
 * circuits and sizes that the section already holds, so a coil must have been stored before it.
 * Both ways answer in the same output places, which lets the storing methods serve either.
 */
#include "sections/coils/builtin_coil.h"

#include "core/numbers.h"
#include "model/offer/offer.h"
#include "sections/coils/coil_section.h"

#include <algorithm>

using namespace dbm;

namespace {

constexpr int kTableLookUpOption = 7;
/// The price structure prices a built-in coil; this only marks it as chosen.
constexpr double kTokenPrice = 1;

// A calculation that reports failure still counts when its code is OutsideRange or Approximate, or
// when it has no error and a power other than 0.
std::optional<Output> CallLibrary(const Input& input)
{
    Output output;
    const bool calculated = Calculate(input, output);
    const double code = output[out::Error];
    const bool usable =
        (code == 0 && output[out::Kilowatts] != 0) || code == +error::OutsideRange || code == +error::Approximate;
    return calculated || usable ? std::optional(output) : std::nullopt;
}

} // namespace

std::optional<Output> BuiltInCoil::Design()
{
    // Cleared first, so that a design that fails does not leave the figures of the previous coil.
    for (double* result : {&m_coil.DpAir, &m_coil.DpLiq, &m_coil.Tgout, &m_coil.Umgout, &m_coil.PortataLiq,
                           &m_coil.Potenza, &m_coil.Condensa, &m_coil.RappST})
        *result = 0;
    if (!m_coil.UsesPerformanceTable()) {
        m_coil.NBatt = 1;
        return CallLibrary(PreparaDatiDBM());
    }

    const Input input = PreparaDatiTabella();
    // Only a fixed number of rows with the circuits left open needs the search; otherwise one
    // look-up is enough.
    const bool searching = m_coil.TipoPotenza == coil_target::Rows && m_coil.TipoCircuiti == 0;
    return searching ? SearchCircuits(input) : LookUp(input, false);
}

/// Halves the circuits until the pressure drop passes its limit, then goes one step back.
std::optional<Output> BuiltInCoil::SearchCircuits(Input input)
{
    const int tubePitch = m_coil.TipoBatt == geometry::P60 ? 60 : m_coil.TipoBatt == geometry::P40 ? 40 : 30;
    const int passes = m_coil.target >= 8 ? 4 : 2;
    const auto with = [&](int circuits) {
        input[table::Circuits] = circuits;
        return LookUp(input, false);
    };
    // With a 40 mm pitch, an ALT of 640 and 8 rows there are 128 tubes, and 4 passes make 32
    // circuits. The search tries 32, 16 and 8; if 8 reaches the limit, 16 is looked up again and
    // returned. Fewer circuits carry more liquid each, so the drop grows as they are halved.
    for (int circuits = WholePart(m_coil.ALT * m_coil.target / tubePitch / passes);; circuits /= 2) {
        const std::optional<Output> output = with(circuits);
        if (!output)
            return std::nullopt;
        // CIRCUITIDPMAX is a pressure drop here, because the search runs only while TipoCircuiti
        // is 0. Stopping at 2 keeps the halving from going on to 0.
        if ((*output)[out::LiquidDrop] >= m_coil.CIRCUITIDPMAX || circuits <= 2)
            return with(circuits * 2);
    }
}

std::optional<Output> BuiltInCoil::LookUp(const Input& input, bool heating)
{
    // Only amounts grow with the number of coils; temperatures and pressure drops stay those of
    // one coil.
    Output output;
    if (!m_coil.CalcCoilBEA(input, output.values, heating))
        return std::nullopt;
    // The table answers for one coil, and knows nothing of its construction.
    for (const int place : {out::Capacity, out::LiquidFlow, out::Condensate})
        output[place] *= m_coil.NBatt;
    output[out::Rows] = input[table::Rows];
    output[out::Circuits] = input[table::Circuits];
    output[out::FinnedLength] = input[table::FinnedLength];
    output[out::FinnedHeight] = input[table::FinnedHeight];
    output[out::InletHumidity] = input[table::AirHumidity];
    return output;
}

std::optional<Output> BuiltInCoil::Rate(const CoilOperatingPoint& point)
{
    if (m_coil.UsesPerformanceTable()) {
        // Building this input also sets the section's frame when the tube needs a particular one,
        // even if the option then refuses the look-up.
        const Input input = TableCheckInput(point);
        return m_coil.Offer().m_accessori[kTableLookUpOption].value != 0 ? LookUp(input, true) : std::nullopt;
    }
    Input input = LibraryInput(point);
    input[in::Request] = m_coil.Ranghi;
    input[in::Circuits] = m_coil.NCircuiti;
    Output output;
    // Stricter than CallLibrary: an answer that would pass there for its code alone is dropped
    // here.
    return Calculate(input, output) ? std::optional(output) : std::nullopt;
}

void BuiltInCoil::StorePerformance(const Output& output)
{
    const auto rounded = [&](int place) { return RoundDecimals(output[place], 2); };
    CBatteriaSect& coil = m_coil;
    coil.Potenza = rounded(out::Capacity);
    coil.Tgout = rounded(out::AirTemperature);
    coil.Umgout = rounded(out::AirHumidity);
    coil.UMGIN1 = rounded(out::InletHumidity);
    coil.RappST = rounded(out::SensibleRatio);
    coil.Condensa = rounded(out::Condensate);
    coil.DpAir = rounded(out::AirDrop);
    coil.TLOUT1 = rounded(out::LiquidOut);
    coil.PortataLiq = rounded(out::LiquidFlow);
    coil.DpLiq = rounded(out::LiquidDrop);
    coil.Velliq = rounded(out::LiquidVelocity);
    if (coil.UsesExtendedResult())
        coil.PORTATALIQKG = output[out::LiquidMassFlow];
}

void BuiltInCoil::Store(const Output& output)
{
    const auto rounded = [&](int place) { return RoundDecimals(output[place], 2); };
    CBatteriaSect& coil = m_coil;
    StorePerformance(output);

    coil.Ranghi = WholePart(output[out::Rows]);
    coil.NCircuiti = WholePart(output[out::Circuits]);
    coil.coilPrice = kTokenPrice;
    coil.coilCode = output.code;
    coil.Collin = output.inletConnection;
    coil.Collout = output.outletConnection;
    coil.coilWeight = rounded(out::Weight);
    coil.Superficie = rounded(out::Surface);
    coil.liquidVolume = output[out::Volume];
    coil.QUOTAD = coil.QUOTADMAX = output[out::ManifoldRoom];
    coil.Spessore = WholePart(output[out::Depth]);
    // The depth includes a built-in separator, which is taken off to leave the coil's own. A depth
    // no greater than the separator's is kept whole, and the separator's pressure drop then stays
    // as it was.
    if (IsBuiltInSeparator(coil.Separatore) && coil.Spessore > kSeparatorDepth) {
        coil.Spessore -= kSeparatorDepth;
        coil.separatorPressureDrop = rounded(out::SeparatorDrop);
    }
    // The height of one coil: 1800 in two coils gives 900. StoreExtended must come later, as it
    // replaces this when the answer has a finned height.
    coil.ALTBATT = coil.ALT / coil.NBatt;

    if (coil.UsesExtendedResult())
        StoreExtended(output);
    coil.Velgas = RoundDecimals(coil.FaceVelocity(), 2);
}

void BuiltInCoil::StoreExtended(const Output& output)
{
    CBatteriaSect& coil = m_coil;
    coil.shownDpAir = output[out::ShownAirDrop];
    coil.dryDpAir = output[out::DryAirDrop];
    coil.PORTATALIQKG = output[out::LiquidMassFlow];
    // Without a finned height in the answer, the sizes already in the section stay.
    if (output[out::FinnedHeight] > 0) {
        coil.ALTBATT = output[out::FinnedHeight];
        coil.BASEBATT = output[out::FinnedLength];
    }
    coil.COILLENTOT = output[out::OverallLength];
    coil.ALTFUORITUTTO = output[out::OverallHeight];
    coil.tubeThickness = output[out::TubeWall];
    coil.finThickness = output[out::FinThickness];
    coil.frameThickness = output[out::FrameThickness];
    coil.manifoldSpacingHeight = output[out::SpacingInHeight];
    coil.manifoldSpacingDepth = output[out::SpacingInDepth];
    // An answer without this spacing gets it from the gaps between rows: 4 rows give 3 x 26 = 78
    // for P3012 and 3 x 30 = 90 for the others.
    if (coil.manifoldSpacingDepth == 0)
        coil.manifoldSpacingDepth = (coil.Ranghi - 1) * (coil.TipoBatt == geometry::P3012 ? 26 : 30);
}
