// Answers for the library of the maker KFL from the finned-coil model: 25 mm coils of up to twelve rows for water and
// glycol and direct-expansion coils for ten refrigerants, read from and written to its two exchange files.

#include "core/format.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "makers/coils/coil_range.h"
#include "makers/coils/kfl.h"
#include "makers/coils/refrigerant_places.h"
#include "makers/coils/stand_in_rating.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <array>
#include <optional>

namespace kfl {
namespace {

using namespace physics;
using coil_makers::AirOf;
using coil_makers::Rating;

/// The fields of the request, from 1; empty ones read 0.
struct Request {
    // Slot 0 stays 0 and is never filled, so the index equals the field number of the contract. A
    // field number beyond kInputFields throws from at() instead of reading past the array.
    std::array<double, kInputFields + 1> field{};
    double operator[](int n) const { return field.at(n); }
};

/// Of its 25-08S or its 25-10S coils, by the request's geometry.
const coil_makers::CoilRange& RangeOf(const Request& r)
{
    // Code 22 picks the 25-10S; every other value, an empty field included, falls to the 25-08S.
    // The labels in the two answer texts repeat this test and must change with it.
    return coil_makers::RangeOf("KFL", WholePart(r[2]) == 22 ? "25-10S" : "25-08S");
}

// Gives nullopt when the request file can't be opened, which KFLCoils reports as 2. An empty file
// still gives a request, with every field 0.
std::optional<Request> ReadRequest()
{
    QFile file(OutputPath(Folder::CoilExchange, kInputFile));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // One line is the whole request; further lines in the file are ignored.
    const QStringList fields = QString::fromLatin1(file.readLine()).trimmed().split(';');
    Request request;
    for (int n = 1; n <= kInputFields && n <= fields.size(); ++n)
        request.field[n] = QString(fields[n - 1]).replace(',', '.').toDouble();
    return request;
}

/// From the codes of the request.
FinnedCoil CoilAsked(const Request& r, int rows)
{
    // The request's length and height are divided by 1000 here, because the coil model works in
    // metres. Circuits are left unset: both callers hand the number asked to the rating
    // separately.
    FinnedCoil coil{.pattern = RangeOf(r).pattern, .length = r[28] / 1000};
    coil.tubesPerRow = WholePart(r[29] / 1000 / coil.pattern.tubePitch);
    coil.rows = rows;
    // Tube wall in mm by code, from 21 to 35: code 24 gives index 3, so 0.41 mm. Codes outside the
    // range take the nearest end, so an empty field reads as 21.
    constexpr double kWalls[] = {0.28, 0.3, 0.35, 0.41, 0.5, 0.7, 1.0, 0.33, 0.35, 0.5, 0.7, 0.5, 0.7, 0.5, 0.7};
    coil.tubeWall = kWalls[std::clamp(WholePart(r[3]) - 21, 0, 14)] / 1000;
    // Fin thickness in mm by code, from 31 to 51. A thickness recurs because the code also carries
    // the material: 32 and 38 are both 0.12 mm, the first aluminium, the second copper.
    constexpr double kFins[] = {0.1,  0.12, 0.15, 0.18, 0.2,  0.25, 0.1,  0.12, 0.15, 0.2, 0.1,
                                0.12, 0.15, 0.2,  0.1,  0.15, 0.2,  0.12, 0.15, 0.12, 0.15};
    const int fin = std::clamp(WholePart(r[6]) - 31, 0, 20);
    coil.finThickness = kFins[fin] / 1000;
    coil.fin = fin >= 6 && fin < 14 ? kCopper : kAluminium; // 37 to 44 are copper
    // Fin pitch in mm by code, from 20 to 50: code 24 gives 2.1 mm. The 0 holds the place of code
    // 21, so that 22 still finds 1.8; removing it would shift every later pitch.
    constexpr double kPitches[] = {1.6, 0,   1.8, 2.0, 2.1, 2.3, 2.5, 2.8, 3.0, 3.2,  3.5,  4.0,  4.2,  4.5,  4.8, 5.0,
                                   5.5, 6.0, 6.5, 7.0, 7.5, 8.0, 8.5, 9.0, 9.5, 10.0, 10.5, 11.0, 12.0, 16.0, 22.0};
    coil.finPitch = kPitches[std::clamp(WholePart(r[4]) - 20, 0, 30)] / 1000;
    return coil;
}

// With a row count asked, rates just that coil; otherwise tries one row after another and returns
// the first that meets the duty, hence the one with the fewest rows.
std::optional<Rating> Select(const Request& r, const AirStream& stream, const LiquidSupply& supply)
{
    const bool heats = r[1] == 1;
    constexpr double kUsualLiquidDrop = 30'000; // Pa, where the request sets no limit
    const double limit = r[15] > 0 ? r[15] : kUsualLiquidDrop;
    // Wraps the liquid rating in the variant that AirOf takes. No rating at one row count gives
    // nullopt, and the search below goes on to the next.
    const auto rate = [&](int rows) -> std::optional<Rating> {
        if (const auto rating =
                coil_makers::RateLiquidCoil(CoilAsked(r, rows), stream, supply, WholePart(r[31]), limit))
            return Rating(*rating);
        return std::nullopt;
    };
    // A fixed row count is cut to the range's maximum and returned whether or not it meets the
    // duty.
    if (r[30] > 0)
        return rate(std::min(WholePart(r[30]), RangeOf(r).maxRows));
    // The outlet temperature takes precedence over the capacity. Zero means not given, so a
    // request with 0 in field 23 is judged by field 27.
    const CoilDuty duty =
        r[23] != 0 ? CoilDuty{CoilDuty::Kind::AirOutlet, r[23]} : CoilDuty{CoilDuty::Kind::Capacity, r[27]};
    for (int rows = 1; rows <= RangeOf(r).maxRows; ++rows)
        if (const std::optional<Rating> rating = rate(rows); rating && duty.IsMetBy(AirOf(*rating), heats))
            return rating;
    return std::nullopt;
}

/// With the decimals that the smallest figures need: the condensate goes in tonnes a second.
QString Number(double value)
{
    // Condensate of 0.002 kg/s becomes 0.000002 t/s and is written as 0,000002000; with fewer
    // decimals it would vanish.
    return Format("%.9f", value).replace('.', ',');
}

constexpr int kCondensing = 3;
constexpr int kDirectExpansion = 4;

// Translates the request's fluid code into the name under which the refrigerant is looked up; a
// code not in the table gives nullptr.
const Refrigerant* RefrigerantOf(double code)
{
    constexpr std::pair<int, const char*> kFluids[] = {
        {fluid::R718, "R718"},   {fluid::R717, "R717"},   {fluid::R22, "R22"},     {fluid::R123, "R123"},
        {fluid::R134A, "R134a"}, {fluid::R152A, "R152A"}, {fluid::R404A, "R404A"}, {fluid::R407C, "R407C"},
        {fluid::R410A, "R410A"}, {fluid::R507A, "R507A"}};
    for (const auto& [known, name] : kFluids)
        if (known == WholePart(code))
            return FindRefrigerant(name);
    return nullptr;
}

/// A direct-expansion coil, whose liquid the library takes as coming from a plant of its standard condensing
/// temperature, superheat and subcooling; or, with the kind 3, the same coil condensing as a heat pump's, the vapour
/// entering at the temperature of the liquid's place. The fields are those of the water coil, with the refrigerant's
/// mass flow in tonnes a second in the place of the water's volume, and its temperature loss in mK.
QString GasAnswer(const Request& r)
{
    std::array<QString, kOutputFields + 1> field;
    field.fill("0");
    // Place 23 of the request is therefore field 24, the one that holds the liquid's inlet
    // temperature in a water request.
    const int place = 1; // the fields count from 1, the places of the request from 0
    const auto at = [&](int input) { return r[input + place]; };
    const AirStream stream = AirStream::FromStandardVolume(
        Air::FromRelHumidity(at(gas_in::AirTemperature), std::clamp(at(gas_in::AirHumidity) * 100, 0.0, 100.0)),
        at(gas_in::AirFlow));
    const bool condenses = WholePart(at(gas_in::Kind)) == kCondensing;
    RefrigerantSupply supply{.fluid = RefrigerantOf(at(gas_in::Fluid)), .evaporating = at(gas_in::Evaporating)};
    // A condensing request carries its saturation temperature in the evaporating place. Vapour
    // entering at 70 °C with condensing at 45 °C gives 25 K of superheat; vapour below saturation
    // counts as 0 K.
    if (condenses) {
        constexpr int kVapourIn = 23;
        supply.change = RefrigerantSupply::Change::Condensing;
        supply.condensing = at(gas_in::Evaporating);
        supply.superheat = std::max(at(kVapourIn) - supply.condensing, 0.0);
    }
    const double saturation = condenses ? supply.condensing : supply.evaporating;
    const CoilDuty duty = at(gas_in::AirOutlet) != 0 ? CoilDuty{CoilDuty::Kind::AirOutlet, at(gas_in::AirOutlet)}
                                                     : CoilDuty{CoilDuty::Kind::Capacity, at(gas_in::Capacity)};
    // Target 3 fixes the rows; any other target passes 0 and leaves the choice to the duty.
    const int rows = at(gas_in::Target) == 3 ? WholePart(at(gas_in::Rows)) : 0;
    // Heat must flow the right way before a coil is sought: condensing needs a saturation
    // temperature above the entering air, evaporation one not above it. Without air flow there is
    // no selection either.
    const std::optional<RefrigerantCoilRating> rating =
        stream.massFlow > 0 && (saturation > stream.air.t) == condenses
            ? coil_makers::SelectRefrigerantCoil(CoilAsked(r, 1), stream, supply, WholePart(at(gas_in::Circuits)), rows,
                                                 duty, RangeOf(r).maxRows)
            : std::nullopt;
    // Only the text changes here: the weight, field 24, keeps its initial 0, by which the caller
    // knows that there is no coil.
    if (!rating) {
        field[32] = "NO COIL MEETS THE DUTY";
    } else {
        const FinnedCoil& coil = rating->coil;
        const Air leaving = coil_makers::BalancedOutlet(stream, rating->air, condenses);
        // Position in this list is the field number, the leading 0 filling the unused place 0.
        // Inserting or dropping an entry moves all that follow, including the weight at 24.
        const double values[] = {0,
                                 at(gas_in::AirFlow),
                                 at(gas_in::AirFlow) / coil.FaceArea(),
                                 stream.air.t,
                                 at(gas_in::AirHumidity),
                                 leaving.t,
                                 std::min(leaving.RelHumidity(), 100.0) / 100,
                                 rating->air.pressureDrop,
                                 rating->air.sensibleRatio,
                                 rating->air.condensate / 1000,
                                 saturation,
                                 condenses ? supply.condensing - supply.subcooling
                                           : supply.evaporating + supply.superheat,
                                 rating->massFlow / 1000,
                                 rating->vapourVelocity,
                                 rating->pressureDrop,
                                 rating->air.capacity,
                                 rating->air.capacity * rating->air.sensibleRatio,
                                 coil.length,
                                 coil.Height(),
                                 double(coil.rows),
                                 double(coil.circuits),
                                 coil.Depth() * 1000,
                                 coil.Surface(),
                                 coil.Volume() * 1000,
                                 RoundDecimals(coil.Weight(), 1),
                                 0,
                                 rating->temperatureDrop * 1000,
                                 stream.air.pressure,
                                 rating->massFlow * 3600};
        // Writes fields 1 to 28; 29 to 31 and 34 keep the "0" they were filled with.
        for (int n = 1; n < std::ssize(values); ++n)
            field[n] = Number(values[n]);
        field[32] =
            Format("KFL %s DX %dR %dT %.0fx%.0f %.1f (.R %.0f/%.0f)", WholePart(r[2]) == 22 ? "25-10S" : "25-08S",
                   coil.rows, coil.tubesPerRow, coil.length * 1000, coil.Height() * 1000, coil.finPitch * 1000,
                   rating->liquidLine * 1000, rating->vapourLine * 1000);
        field[33] = "OK";
    }
    QStringList line;
    for (int n = 1; n <= kOutputFields; ++n)
        line << field[n];
    return line.join(';');
}

/// One line of the answer; without a coil, its code says why and its weight is 0.
QString Answer(const Request& r)
{
    // These two kinds leave for the refrigerant path. Any other kind is a liquid coil, heating if
    // it is 1 and cooling otherwise.
    if (const int kind = WholePart(r[1]); kind == kCondensing || kind == kDirectExpansion)
        return GasAnswer(r);
    std::array<QString, kOutputFields + 1> field;
    field.fill("0");
    const bool heats = r[1] == 1;
    const AirStream stream =
        AirStream::FromStandardVolume(Air::FromRelHumidity(r[21], std::clamp(r[22] * 100, 0.0, 100.0)), r[19]);
    const int fluid = WholePart(r[8]);
    // Codes below 2 get a share of 0, so the glycol named in the next statement has no part in the
    // mixture. Code 3 with 30 in field 9 is 30 % propylene glycol by volume.
    const double share = fluid >= 2 ? r[9] / 100 : 0;
    LiquidSupply supply{Liquid::ByVolume(fluid == 3 ? Glycol::Propylene : Glycol::Ethylene, share), r[24], r[25]};
    // An outlet of 0 means that the flow is given instead: its volume becomes mass at the density
    // of the inlet temperature.
    if (r[25] == 0)
        supply.massFlow = r[26] * supply.liquid.At(r[24]).density;
    const std::optional<Rating> rating =
        stream.massFlow > 0 && (supply.inlet > stream.air.t) == heats ? Select(r, stream, supply) : std::nullopt;
    if (!rating) {
        field[32] = "NO COIL MEETS THE DUTY";
    } else {
        // std::get would throw for another type, but Select puts nothing but liquid ratings into
        // the variant.
        const auto& liquid = std::get<LiquidCoilRating>(*rating);
        const FinnedCoil& coil = liquid.coil;
        const Air leaving = coil_makers::BalancedOutlet(stream, liquid.air, heats);
        // Same numbering as in GasAnswer, so both kinds of coil can be read by one set of field
        // numbers; 12 is a volume flow here and 26 stays 0.
        const double values[] = {0,
                                 r[19],
                                 r[19] / coil.FaceArea(),
                                 r[21],
                                 r[22],
                                 leaving.t,
                                 std::min(leaving.RelHumidity(), 100.0) / 100,
                                 liquid.air.pressureDrop,
                                 liquid.air.sensibleRatio,
                                 liquid.air.condensate / 1000,
                                 r[24],
                                 liquid.liquidOut,
                                 liquid.volumeFlow,
                                 liquid.velocity,
                                 liquid.pressureDrop,
                                 liquid.air.capacity,
                                 liquid.air.capacity * liquid.air.sensibleRatio,
                                 coil.length,
                                 coil.Height(),
                                 double(coil.rows),
                                 double(coil.circuits),
                                 coil.Depth() * 1000,
                                 coil.Surface(),
                                 coil.Volume() * 1000,
                                 RoundDecimals(coil.Weight(), 1),
                                 0,
                                 0,
                                 stream.air.pressure,
                                 liquid.massFlow * 3600};
        for (int n = 1; n < std::ssize(values); ++n)
            field[n] = Number(values[n]);
        field[32] = Format("KFL %s %dR %dT %.0fx%.0f %.1f .R %s\"", WholePart(r[2]) == 22 ? "25-10S" : "25-08S",
                           coil.rows, coil.tubesPerRow, coil.length * 1000, coil.Height() * 1000, coil.finPitch * 1000,
                           liquid.connection.inches);
        field[33] = "OK";
    }
    QStringList line;
    for (int n = 1; n <= kOutputFields; ++n)
        line << field[n];
    return line.join(';');
}

} // namespace

// Returns 2 if the request can't be read and 3 if the answer can't be written. A duty that no coil
// meets still returns 1, so the caller has to look at the weight as well.
int KFLCoils()
{
    const std::optional<Request> request = ReadRequest();
    if (!request)
        return 2;
    // QSaveFile writes to a temporary file and replaces the target on commit, so a reader doesn't
    // meet half an answer. After a return of 2 or 3 an earlier answer may still lie in the folder.
    QSaveFile file(OutputPath(Folder::CoilExchange, kOutputFile));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return 3;
    file.write(Answer(*request).toLatin1());
    return CommitWrittenFile(file) ? 1 : 3;
}

} // namespace kfl
