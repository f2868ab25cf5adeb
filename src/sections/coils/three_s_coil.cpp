/*
 * Turns a coil section into a request to the 3S library and the library's answer back into fields
 * of the section. `DesignRequest` gathers the design conditions, `Call` runs the calculation, and
 * `ErrorOf` and `Read` judge the answer, `Read` storing a found coil in the section. `Verify`
 * builds its own request from the verification conditions and from the rows and circuits that the
 * section already holds, so a design must have been stored before it. The section keeps flows per
 * hour and the library per second, hence the factors of 3600 in both directions.
 */
#include "sections/coils/three_s_coil.h"

#include "core/format.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "sections/coils/coil_humidity.h"
#include "sections/coils/refrigerant_section.h"

#include <exception>

using namespace three_s;

namespace three_s_coil {
namespace {

constexpr double kPascalsPerDensity = 84134.05; // of air at 20 °C: 287 × 293.15
constexpr double kNotZero = 0.01;               // the library reads 0 as not given

double NonZero(double value)
{
    // An inlet of exactly 0 °C is sent as 0.01, since a plain 0 would count as a missing
    // temperature.
    return value == 0 ? kNotZero : value;
}

/// Of the humidity kind that the coil's inlet is given by.
void PutInletHumidity(const CBatteriaSect& coil, Request& request)
{
    if (coil.TipoUmgin == kWetBulb)
        request.PutFloat(in::WetBulb, coil.Umgin);
    else
        request.PutFloat(in::AirHumidity, InletRelativeHumidity(coil));
}

int RefrigerantCode(int fluid)
{
    // A fluid outside these four gives `None` and no error, so the request is still sent.
    switch (fluid) {
    case 4: return refrigerant::R134a;
    case 12: return refrigerant::R407C;
    case 13: return refrigerant::R404A;
    case 16: return refrigerant::R410A;
    default: return refrigerant::None;
    }
}

/// The whole-part texts of the answer end inside their fields, whatever the library wrote.
void EndTexts(Answer& answer)
{
    // `Read` runs this before it takes any text from the answer; without the terminators a text
    // could run on into the next field.
    for (const int end : {71, 151, 243, 251, 259})
        answer.EndText(end);
}

} // namespace

int GeometryCode(int geometry)
{
    // The section's `G3` is the library's `P40`; `Read` uses a row pitch of 40 for the same
    // geometry.
    switch (geometry) {
    case coil_geometry::P60: return geometry::P60;
    case coil_geometry::P30: return geometry::P30;
    case coil_geometry::G3: return geometry::P40;
    case coil_geometry::P3012: return geometry::P3012;
    default: return 0;
    }
}

// The coil is not const because its relative inlet humidity is stored on the way. Only direct
// expansion and steam get fields of their own below; for water and glycol nothing of the liquid
// but its inlet temperature is put here.
Request DesignRequest(CBatteriaSect& coil, int kind)
{
    const COffer& offer = coil.Offer();
    const int position = coil.GetPosition();
    Request request;
    request.PutFloat(in::AirFlow, coil.PORT / 3600);
    // At altitude 0 the density is sent as 0, that is, as not given. Otherwise it follows from the
    // pressure: 101325 Pa / 84134.05 gives about 1.204 kg/m³.
    request.PutFloat(in::AirDensity, offer.unit.ALTITUDINE != 0 ? offer.unit.ATMPRESSSTD / kPascalsPerDensity : 0);
    request.PutFloat(in::AirTemperature, NonZero(coil.Tgin));
    PutInletHumidity(coil, request);
    // Kept as relative humidity even when the request itself carries the wet bulb.
    coil.UMGIN1 = InletRelativeHumidity(coil);
    // One target field serves four meanings, so exactly one duty is put into the request; an
    // unknown kind puts none.
    switch (coil.TargetKind()) {
    case coil_target::Kcal: request.PutFloat(in::Capacity, coil.target / kKcalPerKw); break;
    case coil_target::Kilowatt: request.PutFloat(in::Capacity, coil.target); break;
    case coil_target::OutletTemperature: request.PutFloat(in::AirOutlet, NonZero(coil.target)); break;
    case coil_target::Rows: request.PutInt(in::Rows, WholePart(coil.target)); break;
    default: break;
    }
    request.PutInt(in::Kind, kind);
    request.PutFloat(in::FluidIn, coil.Tlin);
    request.PutInt(in::Geometry, GeometryCode(coil.TipoBatt));
    // The section counts fin types from 0 and the library from 1: 0 to 3 become 1 to 4, and
    // anything else becomes 0.
    request.PutInt(in::FinType, (coil.TipoAletta >= 0 && coil.TipoAletta <= 3) ? coil.TipoAletta + 1 : 0);
    request.PutFloat(in::FinPitch, coil.PassoAlette);
    request.PutInt(in::Width, offer.GetBase1(position));
    request.PutInt(in::Height, offer.GetAlt1(position));
    // `P3012` is marked for every kind but steam, which is why the geometry alone does not decide.
    const bool marked = IsOneOf(coil.TipoBatt, coil_geometry::P60, coil_geometry::P30, coil_geometry::G3) ||
                        (kind != kind::Steam && coil.TipoBatt == coil_geometry::P3012);
    request.PutFloat(in::Marker, marked ? 1 : 0);
    const bool water = IsOneOf(kind, kind::Water, kind::Glycol);
    // Two different flags of the unit feed the same field: the one for ecodesign with water or
    // glycol, the one for Eurovent with refrigerant and steam.
    request.PutInt(in::Certified, water ? offer.unit.ECODESIGN : offer.unit.EUROVENT);

    if (kind == kind::DirectExpansion) {
        // The cast is unchecked: a caller may pass `DirectExpansion` only with a section that
        // really is a `RefrigerantCoilSect`.
        const auto& evaporator = static_cast<const RefrigerantCoilSect&>(coil);
        const int fluid = RefrigerantCode(coil.TipoLiq);
        request.PutInt(in::Refrigerant, fluid);
        request.PutFloat(in::FluidOut, coil.Tlout);
        request.PutFloat(in::MaxFluidDrop, 1000);
        request.PutInt(in::Options, 1);
        request.PutFloat(in::TubeFactor, fluid == refrigerant::R410A ? 0.7 : 0);
        request.PutFloat(in::GasCircuits, evaporator.NCGAS);
    } else if (kind == kind::Steam) {
        request.PutInt(in::Version, 1);
        request.PutInt(in::Options, 5);
        request.PutFloat(in::SteamLimit, 215);
        // For steam, `Tlout` holds the pressure and not an outlet temperature.
        request.PutFloat(in::SteamPressure, coil.Tlout);
        // `CIRCUITIDPMAX` is a pressure drop limit when `TipoCircuiti` is 0 and a number of
        // circuits otherwise, so only one of the two fields is sent.
        if (coil.TipoCircuiti == 0)
            request.PutFloat(in::MaxFluidDrop, coil.CIRCUITIDPMAX);
        else
            request.PutInt(in::Circuits, WholePart(coil.CIRCUITIDPMAX));
    }
    return request;
}

bool Call(const Request& request, Answer& answer)
{
    // Cleared first so that nothing of an earlier calculation survives, and again after an
    // exception, because the library may have written part of an answer by then.
    answer = {};
    try {
        Calculate(request.Bytes(), answer.Bytes());
    } catch (const std::exception&) {
        answer = {};
        return false;
    }
    return true;
}

QString ErrorOf(const Answer& answer)
{
    const QString message = answer.Text(out::Message);
    // Only a message with "ERR" in capitals counts as a refusal; any other text is dropped and
    // reads as success.
    return message.contains("ERR") ? message : QString();
}

bool Read(Answer& answer, CBatteriaSect& coil, bool inletHeader)
{
    EndTexts(answer);
    const double price = answer.Float(out::Price);
    // The price decides whether there is a coil. Without one only `Ranghi` is reset, and the other
    // fields keep what they held, so callers must heed the result.
    if (price <= 0) {
        coil.Ranghi = 0;
        return false;
    }
    const QString code = answer.Text(out::Code);
    // The code ends at the first run of four blanks: "AB 12    X" with 8 circuits becomes "AB 12
    // NC 8". Without such a run only the circuits part remains.
    const qsizetype blanks = code.indexOf("    ");
    coil.NBatt = 1; // the library sizes one coil to the passage
    coil.NCircuiti = answer.Short(out::Circuits);
    coil.coilCode = (blanks < 0 ? QString() : code.left(blanks)) + Format(" NC %d", coil.NCircuiti);
    coil.coilPrice = price;
    coil.Ranghi = answer.Short(out::Rows);
    coil.Potenza = answer.Float(out::Capacity) * kKcalPerKw;
    coil.Tgout = answer.Float(out::AirOutlet);
    coil.Umgout = RoundDecimals(answer.Float(out::OutletHumidity), 1);
    coil.RappST = answer.Float(out::SensibleRatio);
    coil.BASEBATT = answer.Int(out::FinnedLength);
    coil.ALTBATT = answer.Int(out::FinnedHeight);
    coil.PortataLiq = coil.PORTATALIQKG = answer.Float(out::FluidFlow) * 3600;
    coil.Velgas = answer.Float(out::FaceVelocity);
    coil.DpAir = answer.Float(out::AirDrop);
    // When cooling, the dry drop is estimated from the wet one by the sensible ratio, but never
    // below half: 100 Pa gives 80 at a ratio of 0.8 and 50 at 0.3. `RappST` must therefore be read
    // first.
    coil.shownDpAir = coil.dryDpAir = coil.IsCooling() ? coil.DpAir * std::max(coil.RappST, 0.5) : coil.DpAir;
    coil.TLOUT1 = answer.Float(out::FluidOut);
    coil.Velliq = answer.Float(out::FluidVelocity);
    coil.DpLiq = answer.Float(out::FluidDrop);
    coil.Collin = answer.Text(out::InletSize);
    coil.Collout = answer.Text(out::OutletSize);
    coil.COILLENTOT = answer.Float(out::OverallLength);
    coil.ALTFUORITUTTO = answer.Float(out::OverallHeight);
    coil.Spessore = WholePart(answer.Float(out::Depth));
    coil.coilWeight = answer.Float(out::Weight);
    coil.liquidVolume = answer.Float(out::Volume) / 1000;
    coil.Superficie = answer.Float(out::Surface);
    coil.Condensa = answer.Float(out::Condensate);

    const double header = coil.GetDiametroCollettore(inletHeader);
    coil.QUOTAD = coil.QUOTADMAX = header + 40;
    const double rowPitch = coil.TipoBatt == coil_geometry::G3 ? 40 : 30;
    // The bundle's depth runs between the first and last row: 4 rows at a pitch of 30 give 90. The
    // header's diameter wins where it is larger, as with a single row, which gives 0.
    coil.manifoldSpacingDepth = std::max(header, rowPitch * (coil.Ranghi - 1));
    coil.manifoldSpacingHeight = coil.Offer().GetAlt1(coil.GetPosition()) - 100;
    // These spacings replace the estimates above only when the library gives them. They come as
    // scaled whole numbers: a bundle depth of 12000 is 120.0, a header offset of 5000 is 500.0.
    if (const int bundle = answer.Short(out::BundleDepth); bundle != 0)
        coil.manifoldSpacingDepth = bundle / 100.0;
    if (const int offset = answer.Short(out::HeaderOffset); offset != 0)
        coil.manifoldSpacingHeight = offset / 10.0;
    return true;
}

std::optional<VerifiedCoil> Verify(CBatteriaSect& coil)
{
    const COffer& offer = coil.Offer();
    const int position = coil.GetPosition();
    const bool evaporator = coil.IsEvaporator();
    Request request;
    request.PutFloat(in::AirFlow, coil.PORT / 3600);
    request.PutFloat(in::AirTemperature, NonZero(coil.TGINVER));
    request.PutFloat(in::AirHumidity, coil.UMGINVER);
    if (evaporator)
        request.PutInt(in::Refrigerant, RefrigerantCode(coil.TipoLiq));
    request.PutInt(in::Kind, evaporator ? kind::DirectExpansion : coil.PercGlicole > 0 ? kind::Glycol : kind::Water);
    request.PutFloat(in::FluidIn, coil.TLINVER);
    // `PORTATALIQVER` is the outlet temperature for input kind 0 and an hourly flow otherwise. An
    // evaporator always takes it as a flow, whatever the kind says.
    if (coil.liquidInputKind == 0 && !evaporator) {
        request.PutFloat(in::FluidOut, coil.PORTATALIQVER);
    } else {
        request.PutFloat(in::WaterFlow, coil.PORTATALIQVER / 3600);
        // Water or glycol with a given flow also gets a starting value 3 above its inlet: 45 °C
        // sends 48.
        if (!evaporator)
            request.PutFloat(in::FlowGuess, coil.TLINVER + 3);
    }
    request.PutFloat(in::GlycolShare, coil.PercGlicole);
    request.PutInt(in::Circuits, coil.NCircuiti);
    request.PutInt(in::Geometry, GeometryCode(coil.TipoBatt));
    request.PutInt(in::Options, 1);
    request.PutFloat(in::TubeFactor, evaporator || coil.TipoTubo == 2 ? 1 : 0);
    request.PutInt(in::FinType, (coil.TipoAletta >= 0 && coil.TipoAletta <= 3) ? coil.TipoAletta + 1 : 0);
    request.PutFloat(in::FinPitch, coil.PassoAlette);
    request.PutInt(in::Width, offer.GetBase1(position));
    request.PutInt(in::Height, offer.GetAlt1(position));
    // Rows and circuits are those of the stored coil, so the library rates this coil and does not
    // look for another. After a `Read` without a coil the rows are 0.
    request.PutInt(in::Rows, coil.Ranghi);
    request.PutFloat(in::Marker, GeometryCode(coil.TipoBatt) != 0 ? 1 : 0);
    request.PutInt(in::Certified, offer.unit.EUROVENT);

    Answer answer;
    // A failed call has calculated nothing to judge; a refusal is shown as the library words it.
    if (!Call(request, answer))
        return std::nullopt;
    // The refusal's text is the only thing that this function writes to the section; the ratings
    // go back in the returned value.
    if (const QString error = ErrorOf(answer); !error.isEmpty()) {
        coil.verification.refusal = error;
        return std::nullopt;
    }
    // Back from per second to per hour, the reverse of the request's conversion; it also serves as
    // the flow factor, which is 0 for an evaporator.
    const double flow = answer.Float(out::FluidFlow) * 3600;
    return VerifiedCoil{
        .air = {answer.Float(out::AirOutlet), answer.Float(out::OutletHumidity)},
        .capacity = answer.Float(out::Capacity) * kKcalPerKw,
        .airPressureDrop = answer.Float(out::AirDrop),
        .liquidOut = answer.Float(out::FluidOut),
        .liquidFlow = flow,
        .liquidVelocity = RoundDecimals(answer.Float(out::FluidVelocity), 2),
        .liquidPressureDrop = answer.Float(out::FluidDrop),
        .flowFactor = evaporator ? 0 : flow,
    };
}

} // namespace three_s_coil
