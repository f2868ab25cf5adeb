/*
 * Chooses producers and distributors from the catalogue tables and writes them into the section's
 * circuits. With producers, the flow is split over at most two circuits; in each the producer
 * comes first, because the distributor query needs its id. Network steam has no producer, and its
 * distributors go into the first circuit alone. An empty TextId means success, and the first fault
 * ends the work, leaving what was already written in the circuits.
 */
#include "sections/humidifiers/steam/steam_sizing.h"

#include "core/config.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "model/offer/offer.h"
#include "sections/humidifiers/steam/steam_humidifier.h"

namespace {

namespace txt {
constexpr TextId NothingFits{30170};
constexpr TextId NoSinglePhaseProducer{30175};
constexpr TextId CarelSinglePhaseLimit{30176};
constexpr TextId ElsteamSinglePhaseLimit{30177};
} // namespace txt

using Steam = CUmidifVapore;

constexpr int kResistanceRange = 99; // added to the maker
constexpr int kCutToSizeDiameter = 40;

/// The first producer takes the flow up to this; larger flows start from a larger one.
double RaiseMaxProducer(double largest, double flow)
{
    // The limits are strict: a flow of exactly 100 keeps the configured size, 110 gives 120, 170
    // gives 180 and 300 gives 240. Above 100 the configured size no longer counts.
    return flow > 220 ? 240 : flow > 160 ? 180 : flow > 100 ? 120 : largest;
}

/// How long a distributor may be: it goes through one wall and stops short of the other.
int RoomForDistributor(const Steam& section)
{
    // With a wall of 50 and a base of 1000 the room is 1000.
    return section.Offer().build.wallThickness - 50 + section.Offer().GetBase(section.GetPosition());
}

TextId SelectProducer(const Steam& section, double flow, SteamCircuit& circuit)
{
    const bool singlePhase = section.TipoProduttore == Steam::SinglePhase;
    // Tested before the query, so that the user reads the maker's limit and not merely that
    // nothing was found. A flow equal to the limit passes.
    if (singlePhase && flow > LargestSinglePhaseProducer(section.costruttore))
        return section.costruttore == Steam::Carel ? txt::CarelSinglePhaseLimit : txt::ElsteamSinglePhaseLimit;

    const bool resistance = section.GetValAccessorio(acc::ProducerRange) == val::ResistanceProducer;
    // The first row is the smallest producer that suffices, and the id settles ties. Rows with
    // MONOFASE 1 suit either supply; the parameter adds those for the supply asked for.
    const Row row = CDBMacchine().QueryRow(
        "SELECT * FROM [PRODUTTORI] WHERE PORTATA >= ? AND COSTRUTTORE = ? AND MONOFASE IN (1, ?) "
        "ORDER BY PORTATA, IDPRODUTTORE",
        {RoundDecimals(flow, 2), section.costruttore + (resistance ? kResistanceRange : 0), singlePhase ? 2 : 0});
    if (!row)
        return singlePhase ? txt::NoSinglePhaseProducer : txt::NothingFits;
    circuit.producerId = row.Int("IDPRODUTTORE");
    // This number stands for Elsteam only; SelectDistributors replaces it with the catalogue's own
    // for other makers.
    circuit.distributors = row.Int("NDISTRIBUTORI");
    circuit.name = row.Text("MODELLO");
    circuit.capacity = row.Double("PORTATA");
    circuit.weight = row.Double("PESO");
    circuit.power = row.Double("POTENZA");
    circuit.current = row.Double("CORRENTE");
    circuit.width = row.Int("LARGHEZZA");
    circuit.height = row.Int("ALTEZZA");
    circuit.depth = row.Int("PROFONDITA");
    return {};
}

TextId SelectDistributors(const Steam& section, SteamCircuit& circuit)
{
    const COffer& offer = section.Offer();
    // Elsteam needs no query and cannot fail here: the length follows from the base of the whole
    // unit.
    if (section.costruttore == Steam::Elsteam) {
        circuit.length = offer.GetBase(kWholeUnit) + 120;
        circuit.diameter = kCutToSizeDiameter;
        return {};
    }
    constexpr int kShortest = 350;
    constexpr int kLongest = 2050;
    // The shortest distributor that spans at least half the base and still fits. A base of 1200
    // with a wall of 50 searches from 600 to 1200. The caps keep the range usable at the extremes:
    // a base of 5000 asks for 2050, not 2500, and a base of 300 still allows 350.
    const Row row = CDBMacchine().QueryRow(
        "SELECT * FROM [DISTRIBUTORI] WHERE IDPRODUTTORE = ? AND LUNG >= ? AND LUNG <= ? ORDER BY LUNG, ID",
        {circuit.producerId, std::min(offer.GetBase(section.GetPosition()) / 2, kLongest),
         std::max(RoomForDistributor(section), kShortest)});
    if (!row)
        return txt::NothingFits;
    circuit.length = row.Int("LUNG");
    circuit.diameter = row.Int("DIAMETRO");
    circuit.distributors = row.Int("NUMERO");
    return {};
}

Row FindNetworkDistributor(const Steam& section)
{
    constexpr double kLeastShareOfWidth = 0.4;
    const int type = section.tipoControllo != 0 ? 2 : 1;
    const int room = RoomForDistributor(section);
    const Row row = CDBMacchine().QueryRow(
        "SELECT * FROM [DISTRIBUTORIRETE] WHERE PORTMIN >= ? AND LEN >= ? AND TIPO = ? ORDER BY PORTMIN, ID",
        {RoundDecimals(section.portataVapore, 2),
         WholePart(kLeastShareOfWidth * section.Offer().GetBase(section.GetPosition())), type});
    // Only a distributor that is too long leads to the second query; when no row was found, the
    // empty row goes back as the answer.
    if (!row || row.Int("LEN") <= room)
        return row;
    // The longest that fits, whatever its flow: the caller makes up for a small capacity with the
    // number of pieces.
    return CDBMacchine().QueryRow("SELECT * FROM [DISTRIBUTORIRETE] WHERE LEN <= ? AND TIPO = ? ORDER BY LEN DESC, ID",
                                  {room, type});
}

} // namespace

double LargestSinglePhaseProducer(int maker)
{
    // Any maker other than Carel gets the lower limit.
    return maker == Steam::Carel ? 5 : 3;
}

TextId SelectProducers(CUmidifVapore& section)
{
    const double flow = section.portataVapore;
    const char* setting = section.costruttore == Steam::Carel ? "MAXPRODUTTORECAREL" : "MAXPRODUTTOREELSTEAM";
    const double largest = RaiseMaxProducer(GetConfigValue(setting), flow);
    if (largest <= 0)
        return txt::NothingFits;

    // A flow of 300 with a largest producer of 240 gives 240 and 60. A flow of 80 with a largest
    // of 100 gives 80 and -20, and the loop stops at the first share that is not positive. The
    // single-phase limit is therefore tested on each share, not on the total.
    const std::array shares{std::min(flow, largest), flow - largest};
    for (size_t i = 0; i < shares.size() && shares[i] > 0; ++i) {
        if (const TextId fault = SelectProducer(section, shares[i], section.circuits[i]); fault != TextId{})
            return fault;
        if (const TextId fault = SelectDistributors(section, section.circuits[i]); fault != TextId{})
            return fault;
    }
    return {};
}

TextId SelectNetworkDistributors(CUmidifVapore& section)
{
    enum { FromCatalogue = 1, CutToSize = 2 };
    SteamCircuit& circuit = section.circuits[0];
    const int mode = GetConfigInt("TIPOCALCOLOVAPORERETE");
    if (mode == CutToSize) {
        // A base of 1000 and a wall of 50 give 1110. One distributor takes the steam, whatever the
        // flow.
        circuit.length = section.Offer().GetBase(section.GetPosition()) + section.Offer().build.wallThickness + 60;
        circuit.distributors = 1;
        circuit.diameter = kCutToSizeDiameter;
    } else if (mode == FromCatalogue) {
        const Row row = FindNetworkDistributor(section);
        if (!row)
            return txt::NothingFits;
        circuit.capacity = row.Double("PORTATA");
        // As many as the steam fills: a distributor is rated for its full capacity.
        circuit.distributors = PiecesToCover(section.portataVapore, circuit.capacity);
        circuit.name = row.Text("CODICE");
        circuit.length = row.Int("LEN");
        circuit.diameter = row.Int("DIAMETRO");
        // An article missing from the price list is no fault; the description then stays as it
        // was.
        if (const CPrezziAccessor* article = CPrezzi::Seek(circuit.name))
            circuit.description = article->description;
    }
    return {};
}
