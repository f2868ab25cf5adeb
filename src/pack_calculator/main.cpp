// Stands in for the pack maker's calculator: sizes an evaporative pack for a casing and estimates what it does.
//
//     fisairdllhf.exe <range file> <request.xml> <reply.xml> CalculateHEF2E

#include "core/paths.h"
#include "physics/gas.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The numbers go into the reply as ErrorCode. None must stay 0, since Calculate tests the result
// of CheckRequest as a condition.
enum Error {
    None = 0,
    UnknownModel = 101,
    UnknownDepth = 102,
    BadWidth = 103,
    BadHeight = 104,
    BadAirFlow = 105,
    BadTemperature = 107,
    BadHumidity = 108,
    BadAltitude = 110,
    TooFast = 201,
    TooSlow = 202,
    NoRange = 303,
};

// mm
constexpr int kPlay = 10;
constexpr int kSideFrames = 70;
constexpr int kTankAndDistributor = 150;
constexpr int kFrameLength = 350;
constexpr int kEliminatorLength = 130;
// m/s
constexpr double kSlowest = 0.3;
constexpr double kNominal = 2.5;
constexpr double kCarryOver = 3.5; ///< Faster air tears drops off the media.
constexpr double kFastest = 5;

constexpr double kAirDensity = 1.2;
constexpr double kBleedShare = 0.3; ///< Of the evaporated water, to keep the salts down.

using Request = QHash<QString, QString>;
using Reply = std::vector<std::pair<QString, QString>>;

/// One row of the range file, at the nominal velocity and for a square metre of face.
struct Media {
    double transferUnits = 0;
    double pressureDrop = 0;
    double wetWeight = 0;
    double price = 0;
};

// Maps each depth to its media. A file that can't be opened gives an empty map, which CheckRequest
// turns into NoRange.
QHash<int, Media> ReadRange(const QString& path)
{
    QHash<int, Media> range;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return range;
    while (!file.atEnd()) {
        const QList<QByteArray> cells = file.readLine().simplified().split(' ');
        // Lines without exactly five cells or a positive whole depth are skipped, so headings and
        // blank lines do no harm. When a depth occurs twice, the later row wins.
        if (cells.size() == 5 && cells[0].toInt() > 0)
            range[cells[0].toInt()] = {cells[1].toDouble(), cells[2].toDouble(), cells[3].toDouble(),
                                       cells[4].toDouble()};
    }
    return range;
}

// Collects the children of the root element by name, whatever the root is called. An unreadable
// file gives an empty request, and a repeated element keeps its last text.
Request ReadRequest(const QString& path)
{
    Request request;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return request;
    QXmlStreamReader xml(&file);
    xml.readNextStartElement();
    while (xml.readNextStartElement()) {
        // Copied before the text is read, because the reader's name is only valid until it moves
        // on.
        const QString name = xml.name().toString();
        request[name] = xml.readElementText(QXmlStreamReader::SkipChildElements);
    }
    return request;
}

// Returns the first error found, so the order of the tests decides which code a request with
// several errors gets.
Error CheckRequest(const Request& request, const QHash<int, Media>& range)
{
    struct Limit {
        const char* element;
        double low;
        double high;
        Error error;
    };
    constexpr Limit limits[] = {{"Width", 300, 6000, BadWidth},    {"Height", 300, 4500, BadHeight},
                                {"Flow", 1, 400000, BadAirFlow},   {"DryBulb", -30, 60, BadTemperature},
                                {"Humidity", 0, 100, BadHumidity}, {"Altitude", -500, 5000, BadAltitude}};
    if (range.isEmpty())
        return NoRange;
    if (request["Model"] != "HEF2E")
        return UnknownModel;
    if (!range.contains(request["Depth"].toInt()))
        return UnknownDepth;
    for (const Limit& limit : limits) {
        bool isNumber = false;
        const double value = request[limit.element].toDouble(&isNumber);
        // Both limits are allowed. The negated form also refuses "nan", which parses as a number
        // but fails every comparison. An absent element reads as empty text and gets its own
        // error.
        if (!isNumber || !(value >= limit.low && value <= limit.high))
            return limit.error;
    }
    return None;
}

struct WettedAir {
    double temperature = 0;
    double humidity = 0;
    double waterTaken = 0; ///< g/kg
};

/// The air moves along its wet-bulb line, by the share `efficiency` of the way to saturation.
WettedAir Wet(const Request& request, double efficiency)
{
    // The standard atmosphere: the factor is 1 at sea level and falls with altitude.
    const double pressure = CGas::kStandardPressure * std::pow(1 - 2.25577e-5 * request["Altitude"].toDouble(), 5.2559);
    const double dryBulb = request["DryBulb"].toDouble();
    const double humidity = request["Humidity"].toDouble();
    const double wetBulb = CGas::GetWetBulbTemperature(dryBulb, humidity, pressure);
    const double inlet = CGas::GetHumidityRatio(dryBulb, humidity, pressure);
    const double taken = efficiency * (CGas::GetHumidityRatio(wetBulb, 100, pressure) - inlet);
    // With 35 °C dry bulb, 20 °C wet bulb and an efficiency of 0.9, the air leaves at 35 - 0.9 *
    // 15 = 21.5 °C.
    const double outlet = dryBulb - efficiency * (dryBulb - wetBulb);
    return {outlet, std::min(100.0, CGas::GetRelHumidityFromRatio(outlet, inlet + taken, pressure)), taken};
}

Reply Refusal(Error error)
{
    return {{"ErrorCode", QString::number(error)}};
}

// Works from the size to the face velocity, from there to the efficiency and the outlet air, and
// then to water, price and weight. A refused request yields the error code alone.
Reply Calculate(const Request& request, const QHash<int, Media>& range)
{
    if (const Error error = CheckRequest(request, range))
        return Refusal(error);

    const int depth = request["Depth"].toInt();
    const int width = request["Width"].toInt() - kPlay;
    const int height = request["Height"].toInt() - kPlay;
    const int cassetteHeight = height - kTankAndDistributor;
    // In square metres. A 1000 x 1000 mm casing leaves 990 x 990 outside and 920 x 840 of media,
    // or 0.7728. The smallest request, 300 x 300, still leaves 220 x 140, so the division below
    // never meets zero.
    const double face = (width - kSideFrames) * cassetteHeight / 1e6;
    const double flow = request["Flow"].toDouble();
    // The flow is in m³/h: 7000 through 0.7728 m² gives about 2.52 m/s.
    const double velocity = flow / 3600 / face;
    if (velocity > kFastest || velocity < kSlowest)
        return Refusal(velocity > kFastest ? TooFast : TooSlow);

    const Media media = range[depth];
    const double load = velocity / kNominal;
    // Faster air has less contact with the media. With 2 transfer units the efficiency is 0.865 at
    // the nominal velocity and 0.814 at twice that.
    const double efficiency = 1 - std::exp(-media.transferUnits * std::pow(load, -0.25));
    const WettedAir air = Wet(request, efficiency);
    // Litres a minute, taking a kilogram as a litre: 10000 m³/h taking up 5 g/kg evaporate 10000 *
    // 1.2 * 5 / 1000 / 60 = 1. With the bleed that makes 1.3 in total.
    const double evaporated = flow * kAirDensity * air.waterTaken / 1000 / 60;
    // Above kCarryOver the eliminator is added even if not asked for, and then also counts in the
    // product code, length, pressure drop, weight and total price.
    const bool eliminator = request["Eliminator"] == "1" || velocity > kCarryOver;
    const double price = 310 + 0.11 * width + media.price * face;

    // Writes a decimal point whatever the system's locale.
    const auto number = [](double value) { return QString::number(value, 'f', 3); };
    return {
        {"ErrorCode", "0"},
        {"ProductCode", QString("HEF2E-%1-%2x%3%4").arg(depth).arg(width).arg(height).arg(eliminator ? "-S" : "")},
        {"ExternalWidth", QString::number(width)},
        {"ExternalHeight", QString::number(height)},
        {"ExternalLength", QString::number(kFrameLength + depth + (eliminator ? kEliminatorLength : 0))},
        {"CassettesHeight", number(cassetteHeight)},
        {"EffectiveSurface", number(face)},
        {"AirFlow", number(flow)},
        {"FaceVelocity", number(velocity)},
        {"EfficiencySat", number(100 * efficiency)},
        {"OutDryBulbTemp", number(air.temperature)},
        {"OutRelativeHumidity", number(air.humidity)},
        {"PanelPressureDrop", number(media.pressureDrop * std::pow(load, 1.8))},
        {"IncludeDropletEliminator", eliminator ? "true" : "false"},
        {"DropletEliminatorPressureDrop", number(eliminator ? 14 * load * load : 0)},
        {"EvaporatedWaterInLitresPerMin", number(evaporated)},
        {"BleedOffWaterInLitresPerMin", number(kBleedShare * evaporated)},
        {"TotalWaterConsumption", number((1 + kBleedShare) * evaporated)},
        {"PumpConnection", "230 V 50 Hz"},
        {"PumpConsumption", number(face < 3 ? 0.06 : 0.15)},
        {"WeightWet", number(12 + 0.02 * width + (media.wetWeight + (eliminator ? 9 : 0)) * face)},
        {"Hef2PriceList", number(price)},
        {"TotalPriceList", number(price + (eliminator ? 40 + 120 * face : 0))},
    };
}

bool WriteReply(const QString& path, const Reply& reply)
{
    // QSaveFile writes beside the target and replaces it only on commit, so a failed write leaves
    // an earlier reply intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("Result");
    for (const auto& [element, text] : reply)
        xml.writeTextElement(element, text);
    xml.writeEndDocument();
    return CommitWrittenFile(file);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 5 || qstrcmp(argv[4], "CalculateHEF2E") != 0) {
        std::fputs("arguments: <range file> <request.xml> <reply.xml> CalculateHEF2E\n", stderr);
        return 2;
    }
    const Reply reply = Calculate(ReadRequest(QFile::decodeName(argv[2])), ReadRange(QFile::decodeName(argv[1])));
    // A refused request also exits with 0, as its reply was written; the caller has to read
    // ErrorCode.
    return WriteReply(QFile::decodeName(argv[3]), reply) ? 0 : 1;
}
