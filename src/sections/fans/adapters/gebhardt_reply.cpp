// Reads the fans of a reply of Gebhardt's selection service, one a line, each field "key = value;" in a fixed order.

#include "core/database.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/fan_section.h"

namespace {

constexpr int kMostFansOfAReply = 30;
constexpr int kCodeLength = 8;
constexpr int kCodeBeforeDash = 5; ///< Where the first dash is not the motor class's.

/// A plug fan's size code and its impeller, mm.
int PlugFanDiameter(int sizeCode)
{
    static const std::pair<int, int> kSizes[] = {{2528, 288}, {2831, 323},  {3135, 363},  {3540, 406}, {4045, 455},
                                                 {4550, 510}, {5056, 570},  {5663, 640},  {6371, 718}, {7180, 808},
                                                 {8090, 905}, {9010, 1000}, {1011, 1120}, {1112, 1250}};
    const auto found = std::ranges::find(kSizes, sizeCode, &std::pair<int, int>::first);
    return found == std::end(kSizes) ? 0 : found->second;
}

/// The fields of one line, taken in turn; those missing at its end read empty.
class Fields {
public:
    explicit Fields(const QString& line) : m_fields(line.split(';')) {}

    QString Text()
    {
        const QString field = m_fields.value(m_next++);
        const qsizetype mark = field.indexOf('=');
        return mark < 0 ? QString() : field.mid(mark + 1).trimmed();
    }
    double Number() { return LeadingNumber(Text()); }
    int Whole() { return WholePart(Number()); }
    void Skip(int count = 1) { m_next += count; }
    void Bands(RISVENT::Bands& bands)
    {
        for (double& band : bands)
            band = Number();
    }

private:
    QStringList m_fields;
    qsizetype m_next = 0;
};

class ReplyReader {
public:
    ReplyReader(CVentMandata& fan, std::vector<RISVENT>& candidates)
        : m_fan(fan), m_candidates(candidates), m_plug(fan.WantsPlugFan()),
          m_atexMotor(fan.Has(acc::FanMotorKind, val::AtexMotor)), m_ie2(fan.Has(acc::FanMotorClass, val::MotorIe2))
    {
    }

    void Read(const QString& reply)
    {
        int count = 0;
        // Fans are parted by an empty line, which is no fan.
        for (const QString& line : reply.split('\n')) {
            if (count == kMostFansOfAReply)
                break;
            if (line.trimmed().isEmpty())
                continue;
            if (std::optional<RISVENT> fan = ReadFan(line)) {
                m_fan.curveBuffers = {}; // of the fan chosen before; the chosen one's are asked for when needed
                m_candidates.push_back(*fan);
                ++count;
            }
        }
    }

private:
    std::optional<RISVENT> ReadFan(const QString& line)
    {
        Fields fields(line);
        RISVENT fan;
        fan.circuitCode = fields.Text();
        fan.fanSize = fields.Whole();
        if (m_plug && (fan.fanSize = PlugFanDiameter(fan.fanSize)) == 0)
            return std::nullopt;
        fan.seriesCode = fields.Text();
        fan.fanCode = fan.modelName = fan.description = fields.Text();
        if (m_plug && !fan.fanCode.contains("-J") && !fan.fanCode.contains("-2G"))
            return std::nullopt;
        const QString tier = fields.Text();
        fan.erpYear = m_atexMotor ? 0 : tier.contains("2013") ? 2013 : tier.contains("2015") ? 2015 : 0;
        fan.auxValue16 = fields.Number();
        fields.Skip(2);
        ReadWorkingPoint(fields, fan);
        ReadSound(fields, fan);
        ReadMotor(fields, fan);
        if (fan.speed > fan.maxSpeed || (m_fan.limits.largest > 0 && fan.fanSize > m_fan.limits.largest) ||
            m_fan.IsNotInCatalogue(fan))
            return std::nullopt;
        fan.auxValue14 = fields.Number();
        fields.Skip();
        const double inches = fields.Number();
        if (m_fan.Has(acc::FanType, val::ForwardFan) && IsOneOf(fan.circuitCode.toUpper(), "AT", "AT-Z"))
            fan.fanSize = WholePart(inches);
        fan.installWidth = fields.Number();
        fan.installHeight = fields.Number();
        if (m_plug && !CompleteFromTable(fan))
            return std::nullopt;
        ReadTail(fields, fan, line.contains("WARNUNG"));
        // The motor is chosen when the fan is, and the curves are asked for then.
        fan.motorPower = fan.motorNominalSpeed = fan.motorEfficiency = fan.nominalCurrent = 0;
        return fan;
    }

    void ReadWorkingPoint(Fields& fields, RISVENT& fan) const
    {
        // The fan's sheet and the list show the static pressure and the outlet's sound, which the list of a reply
        // gives only in these fields.
        fan.staticPressure = fields.Number();
        fan.totalPressure = fields.Number();
        fan.dynamicPressure = fan.totalPressure - fan.staticPressure;
        fields.Skip(3);
        fan.staticEfficiency = fields.Number();
        fan.totalEfficiency = fan.systemEfficiency = fields.Number();
        fan.auxValue13 = fields.Number();
        fan.speed = fields.Whole();
        if (m_plug)
            fields.Skip();
        fan.maxFrequency = fields.Number();
        fan.absorbedPower = fields.Number();
        fields.Skip(2);
    }

    void ReadSound(Fields& fields, RISVENT& fan) const
    {
        fan.soundPowerA = fan.soundPowerOutletA = fields.Number();
        fan.soundPowerInletA = fields.Number();
        fan.fanCount = m_fan.nVentTot;
        fields.Bands(fan.outletOctaves);
        fields.Bands(fan.inletOctaves);
    }

    void ReadMotor(Fields& fields, RISVENT& fan) const
    {
        fan.controlVoltage = fields.Number();
        fan.outletVelocity = fields.Number();
        fan.motorPowerSingle = static_cast<float>(fields.Number());
        if (!m_plug)
            fan.motorPowerSingle = static_cast<float>(fields.Number()); // the one it recommends
        fan.minTemperature = fields.Number();
        fan.maxTemperature = fields.Number();
        fields.Skip(2);
        fan.weight = fields.Number();
        fields.Skip();
        fan.inputPower = fields.Number();
        fan.maxSpeed = fields.Whole();
    }

    /// A plug fan's dimensions are the program's own, under the code that its name holds.
    bool CompleteFromTable(RISVENT& fan) const
    {
        const QString& name = fan.description;
        const qsizetype secondDash = fan.modelName.indexOf('-', fan.modelName.indexOf('-') + 1);
        qsizetype dash = name.indexOf('-', secondDash + 1);
        if (m_ie2)
            dash = name.indexOf('-', dash + 1);
        const QString code =
            name.mid(std::max<qsizetype>(dash - (m_ie2 ? kCodeLength : kCodeBeforeDash), 0), kCodeLength) +
            (name.contains("2G") ? "-2G" : "");
        const Row row = CDBMacchine().QueryRow("SELECT * FROM [ventilatori GEBHARDT] WHERE CODE = ?", {code});
        if (!row) {
            ShowWarning(Format("Fan info not found %s", code));
            return false;
        }
        fan.installLength = row.Int("LUNGHEZZAMOT");
        fan.installHeight = row.Int("ALTEZZA");
        fan.auxValue15 = row.Int("LUNGHEZZAPROF");
        fan.auxValue7 = row.Int("PIASTRA");
        fan.auxValue5 = row.Int("VENTOLA");
        fan.auxValue6 = row.Int("BOCCA");
        return true;
    }

    void ReadTail(Fields& fields, RISVENT& fan, bool warned) const
    {
        if (warned)
            fields.Skip();
        if (!m_atexMotor)
            fields.Skip(14); // the accessories that an explosion-proof fan cannot have
        fields.Skip(m_plug ? 6 : 8);
        fan.operatingFrequency = fields.Number();
        if (!m_plug)
            fields.Skip();
        const QString range = fields.Text();
        const qsizetype dots = range.indexOf("...");
        if (fan.minTemperature == 0 && fan.maxTemperature == 0 && dots > 0) {
            fan.minTemperature = LeadingNumber(range.left(dots));
            fan.maxTemperature = LeadingNumber(range.mid(dots + 3));
        }
    }

    CVentMandata& m_fan;
    std::vector<RISVENT>& m_candidates;
    const bool m_plug;
    const bool m_atexMotor;
    const bool m_ie2;
};

} // namespace

void LeggiRisultatiGebhardt(CVentMandata& fan, const QString& reply, std::vector<RISVENT>& candidates)
{
    ReplyReader(fan, candidates).Read(reply);
}
