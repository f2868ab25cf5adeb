/*
 * Finds EBM-Papst fans by exchanging semicolon-separated texts with the maker's library. One
 * search returns the codes that suit the flow and pressure; each code is then asked for its
 * working point and its motor details, which together fill a candidate. Where the program's own
 * table of fans has rows, it decides which candidates stay and replaces part of their data. A
 * catalogue unit can prescribe codes that take the place of those found.
 */
#include "core/cached.h"
#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/numbers.h"
#include "makers/fans/ebmpapst.h"
#include "model/offer/offer.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/fan_section.h"

namespace {

constexpr int kFieldsOfAFan = 6;
constexpr double kTemplateTolerance = 100;
constexpr double kWattsPerKilowatt = 1000;
constexpr int kSeriesOfLargeTypes = 1200; ///< Added to the size of a "K3GZ" type, which holds four digits.

/// The texts of a reply, with a decimal point.
struct Fields {
    QStringList texts;

    // Fields are separated by semicolons, so turning each comma into a point before the split
    // touches only the texts within them.
    explicit Fields(const QByteArray& reply) : texts(QString::fromLatin1(reply).replace(',', '.').split(';')) {}
    // Positions count from 1, and one beyond the end of a short reply gives an empty text.
    QString Text(int position) const { return texts.value(position - 1).trimmed(); }
    double Number(int position) const { return LeadingNumber(Text(position)); }
};

// The counterpart of what Fields does to replies, for numbers that go into a request.
QString WithComma(const QString& number)
{
    return QString(number).replace('.', ',');
}

// Fills the working point. It clears the series code, which ReadDetails sets later, so the two
// must run in this order.
void ReadData(const Fields& data, RISVENT& fan)
{
    fan.speed = WholePart(data.Number(1));
    fan.absorbedPower = data.Number(2) / kWattsPerKilowatt;
    fan.auxValue1 = data.Number(3);
    fan.staticEfficiency = data.Number(4);
    fan.seriesCode.clear();
    fan.controlVoltage = data.Number(5);
    fan.auxValue4 = data.Number(7);
    fan.soundPowerA = data.Number(8);
    fan.soundPowerInletA = data.Number(9);
    fan.soundPowerOutletA = data.Number(10);
    // The inlet levels occupy positions 11 to 18 and the outlet levels 19 to 26: band 7 reads 18
    // and 26.
    for (int band = 0; band < 8; ++band) {
        fan.inletOctaves[static_cast<size_t>(band)] = data.Number(11 + band);
        fan.outletOctaves[static_cast<size_t>(band)] = data.Number(19 + band);
    }
    fan.totalPressure = data.Number(27);
}

void ReadDetails(const Fields& details, const QString& code, RISVENT& fan)
{
    const QString supply = details.Text(1);
    fan.description = supply;
    fan.motorPower = fan.motorPowerSingle = static_cast<float>(details.Number(2) / kWattsPerKilowatt);
    fan.nominalCurrent = fan.auxValue7 = fan.outletVelocity = details.Number(3);
    fan.maxSpeedValue = details.Number(4);
    fan.maxSpeed = WholePart(fan.maxSpeedValue);
    const QString type = details.Text(5);
    fan.modelName = type;
    fan.fanCode = fan.seriesCode = code;
    fan.circuitCode = "EBM";
    fan.auxValue3 = 0;
    // The size is read from the digits in the type: K3G450 gives 450.
    fan.fanSize = type.startsWith("K3GZ") ? WholePart(LeadingNumber(type.mid(4, 4))) + kSeriesOfLargeTypes
                                          : WholePart(LeadingNumber(type.mid(3, 3)));
    // The last of these that the supply names holds.
    const struct {
        const char* mark;
        double voltage, phases;
    } kSupplies[] = {{"240", 230, 3}, {"277", 230, 1}, {"380", 400, 3}, {"200", 200, 1}};
    // There is no break, so a later match replaces an earlier one: a supply of 200-240 matches
    // both 240 and 200 and ends as 200 V with one phase. Without a match the voltage and phases
    // stay as they were.
    for (const auto& [mark, voltage, phases] : kSupplies) {
        if (supply.contains(mark)) {
            fan.nominalVoltage = voltage;
            fan.phases = phases;
        }
    }
    // The limits of the supply range are its first and last three characters: 380-480 gives 380
    // and 480.
    fan.auxPair = {LeadingNumber(supply.left(3)), LeadingNumber(supply.right(3))};
}

/// The program's own list of EBM-Papst fans; a fan it does not know, or does not let be offered, is not offered.
bool TakeFromList(RISVENT& fan, const QString& code, const QString& article)
{
    Row row = CDBMacchine().QueryRow("SELECT * FROM [VENTILATORI EBM] WHERE CODE = ? AND ATTIVO <> 0", {code});
    // The second attempt goes by description, built from the article: ABCDEF1234XX is looked up as
    // ABCDEF-1234-XX. Unlike the first query it also finds inactive rows, which is why the result
    // at the end tests ATTIVO again.
    if (!row)
        row = CDBMacchine().QueryRow("SELECT * FROM [VENTILATORI EBM] WHERE DESCR = ?",
                                     {Format("%s-%s-%s", article.left(6), article.mid(6, 4), article.right(2))});
    if (!row)
        return false;
    // From here the table's values replace those of the library, the motor power included, so the
    // details must have been read before.
    fan.fanCode = row.Text("CODE");
    fan.modelName = row.Text("MODELLO");
    fan.description = row.Text("DESCR");
    fan.installHeight = row.Int("ALTEZZA");
    fan.installLength = row.Int("LUNGHEZZA");
    fan.installWidth = row.Int("LARGHEZZA");
    fan.auxValue6 = row.Int("BOCCA");
    fan.weight = row.Double("PESO");
    fan.motorPower = row.Double("POTENZA");
    fan.auxCode = row.Int("VARIANTE");
    fan.auxValue11 = row.Double("INTERASSEX");
    fan.auxValue8 = row.Double("INTERASSEY");
    fan.auxValue9 = row.Int("POSAMMO");
    fan.auxValue10 = row.Int("DISTAMMO");
    return row.Int("ATTIVO") != 0;
}

// An empty table means that the library's fans are offered as they come, without the filter.
bool IsListEmpty()
{
    return !CDBMacchine().QueryRow("SELECT IDEBM FROM [VENTILATORI EBM] LIMIT 1");
}

} // namespace

bool CalcolaEbmPapst(CVentMandata& fan, std::vector<RISVENT>& candidates)
{
    double& tolerance = fan.request.incrPotenza;
    // A negative tolerance stands for one not yet chosen. As this is a reference, the default is
    // stored in the request as well.
    if (tolerance < 0)
        tolerance = fan.Offer().modes.m_isTemplateUnit ? kTemplateTolerance : GetConfigValue("TOLERANCESTDEBM");
    const double density = FanAirDensity(fan, fan.duty.tempAria);
    const int fans = std::max(1, fan.nVentTot);
    // Several fans share the whole flow equally, and the percentage applies to a single fan only:
    // 12000 gives 4000 to each of three, while one fan at 50 % gets 6000.
    const double flow = fans > 1 ? fan.duty.portata / fans : fan.duty.portata * fan.request.perc / 100;
    const double pressure = fan.duty.designPressure;
    const QString densityText = WithComma(Format("%.1f", density));

    QByteArray reply;
    const int found = EbmPapst().Search(
        Format("%.0f;%.0f;%s;%s;10000;10000", flow, pressure, WithComma(Format("%.2f", tolerance)), densityText)
            .toLatin1(),
        reply);
    if (found < 1)
        return false;
    const Fields searched(reply);
    const bool listEmpty = IsListEmpty();
    const std::vector<infoVentTabella>& prescribed = fan.limits.ventTabella;

    for (int w = 0; w < found; ++w) {
        // The search reply holds six fields for each fan: the third fan, with w at 2, has its code
        // at position 13 and its article at 14.
        QString code = searched.Text(kFieldsOfAFan * w + 1);
        const QString article = searched.Text(kFieldsOfAFan * w + 2);
        // A unit of the catalogue has its fans prescribed, which stand in for those that the library found.
        const bool prescribedHere = w < std::ssize(prescribed) && !prescribed[static_cast<size_t>(w)].code.isEmpty();
        if (prescribedHere)
            code = prescribed[static_cast<size_t>(w)].code;

        QByteArray data;
        // The search takes the flow per hour but this call takes it per second: 3600 becomes
        // 1.0000.
        if (EbmPapst().Data(Format("%s;;;%s;;23;%.4f;%.4f;;", code, densityText, pressure, flow / 3600).toLatin1(),
                            data) == 0) {
            RISVENT candidate;
            ReadData(Fields(data), candidate);
            candidate.staticPressure = pressure;
            // The total pressure comes from the reply, so this must follow ReadData.
            candidate.dynamicPressure = candidate.totalPressure - pressure;
            candidate.fanCount = fans;
            candidate.erpYear = 2015;
            QByteArray details;
            if (EbmPapst().Details(code.toLatin1(), details) >= 0)
                ReadDetails(Fields(details), code, candidate);
            bool keep = true;
            if (!listEmpty) {
                keep = TakeFromList(candidate, code, article);
                // A fan kept through the table drops these motor values, among them the maximum
                // speed and outlet velocity that ReadDetails has just set; the whole-number
                // maxSpeed remains.
                candidate.motorNominalSpeed = candidate.motorEfficiency = candidate.maxFrequency = 0;
                candidate.maxSpeedValue = candidate.outletVelocity = 0;
            }
            if (keep)
                candidates.push_back(candidate);
        }
        // Prescriptions end the search early: at the first entry that holds a code, or once their
        // list is used up. With an empty entry followed by a filled one, the first pass takes the
        // library's fan, the second the prescribed one, and the loop stops.
        if (!prescribed.empty() && (std::ssize(prescribed) <= w || prescribedHere))
            break;
    }
    // True means that the search found fans, even if none of them was kept as a candidate.
    return true;
}
