/*
 * Moves a coil section's size and air into an HCCOILS request, runs the library, and moves the
 * answer back into the section. The steps follow one another as PutSizeAndAir, Call and Store: the
 * first settles the number of coils and shares the air among them, the second tells an answer from
 * a refusal, and the third overwrites the section's own figures, the number of coils included.
 */
#include "sections/coils/hccoils_coil.h"

#include "core/config.h"
#include "core/format.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "model/offer/offer.h"
#include "model/pricing/offer_currency.h"
#include "physics/air.h"
#include "physics/gas.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/maker_exchange.h"

#include <cmath>

using namespace hccoils;

namespace hccoils_coil {
namespace {

constexpr TextId kNoSuchConnection{49160};
constexpr const char* kConnectionSizeName = "ConnectionSizeIndex";
constexpr double kBar = 1.013; // the library's air is at sea level

} // namespace

void PutSizeAndAir(CBatteriaSect& coil, CoilExchangeInput& input)
{
    // Needed even when the size is not sent: it sets NBatt, by which InletAirFlow divides below.
    const auto [length, height] = maker_exchange::SplitCoilSize(coil);
    if (!coil.DIMFT) {
        input[in::Height] = height;
        input[in::Length] = length;
    }
    input[in::AirFlow] = InletAirFlow(coil, coil.Tgin);
    input[in::AirTemperature] = coil.Tgin;
    input[in::Altitude] = coil.Offer().unit.ALTITUDINE;
    input[in::Coils] = coil.NBatt;
}

double InletAirFlow(double flow, double temperature, double relHumidity)
{
    const double density = CGas::GetDensity(temperature, relHumidity, kBar);
    // Keeps the mass flow: inlet air at 0.9 of the standard density needs 1/0.9 of the volume, so
    // 3600 m³/h becomes 1.11 m³/s.
    return flow / 3600 * SafeDivide(physics::AirStream::kStandardDensity, density);
}

double InletAirFlow(const CBatteriaSect& coil, double temperature)
{
    // Umgin is a relative humidity or a humidity ratio, as TipoUmgin says; a ratio is converted at
    // the temperature passed in.
    const double humidity =
        coil.TipoUmgin == kRelativeHumidity ? coil.Umgin : CGas::GetRelHumidityFromRatio(temperature, coil.Umgin, kBar);
    return InletAirFlow(coil.PORT / coil.NBatt, temperature, humidity);
}

std::vector<int> FinsPerInch(int geometry)
{
    std::vector<int> fins;
    // G3 gets the nine counts from 4 to 12, other geometries the seven from 6.
    for (int count = geometry == coil_geometry::G3 ? 4 : 6; count <= 12; ++count)
        fins.push_back(count);
    return fins;
}

bool Call(const CoilExchangeInput& input, COILMULTIRESULT& result, QString& refusal, bool nameOnlyForSize)
{
    // Cleared first, so that nothing of an earlier answer is left for the caller.
    result = {};
    const int answer = HCCoils(input, result);
    refusal.clear();
    if (answer == kAnswer || answer == kAnswerWithRemarks) {
        maker_exchange::LogResult(result);
        return true;
    }
    refusal =
        RefusalOf(result.Text(out::Name), result.Number(out::Least), result.Number(out::Largest), nameOnlyForSize);
    return false;
}

QString RefusalOf(const QString& name, double least, double largest, bool nameOnlyForSize)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return {};
    const bool size = trimmed == kConnectionSizeName;
    if (size && nameOnlyForSize)
        return UiText(kNoSuchConnection);
    return Format("%s (%.2f - %.2f)", size ? UiText(kNoSuchConnection) : trimmed, least, largest);
}

void Store(const COILMULTIRESULT& result, CBatteriaSect& coil)
{
    const auto r2 = [&](int place) { return RoundDecimals(result.Number(place), 2); };
    coil.coilCode = HCCOILSGetCodeSupply();
    // At least 1, since the height is divided by it below.
    coil.NBatt = std::max(WholePart(result.Number(out::Coils)), 1);
    coil.Tgout = r2(out::AirOutlet);
    coil.Ranghi = WholePart(result.Number(out::Rows));
    coil.Potenza = result.Number(out::Capacity) * kKcalPerKw;
    coil.DpAir = coil.dryDpAir = coil.shownDpAir = std::max(r2(out::AirDrop), 0.0);
    coil.Velgas = r2(out::FaceVelocity);
    coil.coilWeight = result.Number(out::Weight);
    coil.ALTBATT = result.Number(out::Height) / coil.NBatt;
    coil.BASEBATT = result.Number(out::Length);
    coil.NCircuiti = WholePart(result.Number(out::Circuits));
    coil.frameThickness = result.Number(out::FrameSheet);
    coil.Spessore = WholePart(result.Number(out::Depth)); // the depth, not the frame's sheet
    coil.ALTFUORITUTTO = result.Number(out::OverallHeight);
    coil.COILLENTOT = result.Number(out::OverallLength);
    coil.liquidVolume = r2(out::Volume) / 1000;
    coil.Superficie = 0;

    // The maker quotes in a currency of its own; an archive without it has it in euros.
    const double price = result.Number(out::Price);
    // A price of zero or less is kept unconverted.
    coil.coilPrice = price <= 0 ? price : price * GetValuta(coil.Offer(), kCurrency).rate;
    coil.Collin = coil.Collout = HCCOILSGetSuctionConnection();
}

int ConnectionIndex(const QString& connection, std::span<const char* const> sizes, int none)
{
    // The added character fills place 0, so a size at the very start of the connection is still
    // found by the search from place 1.
    const QString text = '_' + connection;
    int found = none;
    qsizetype longest = 0;
    for (int index = 0; index < std::ssize(sizes); ++index) {
        const QString size = QString::fromUtf8(sizes[index]);
        // The longest match wins: with sizes "1/2" and "1 1/2", the connection "1 1/2" holds both
        // and gives 2. Of two equally long, the earlier stays.
        if (size.size() > longest && text.indexOf(size, 1) > 0) {
            found = index + 1;
            longest = size.size();
        }
    }
    return found;
}

} // namespace hccoils_coil
