#include "core/format.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "makers/fans/fan_map.h"
#include "makers/fans/gebhardt.h"
#include "makers/fans/stand_in_tools.h"

#include <cmath>
#include <cstring>

namespace {

using namespace fan_stand_in;

/// The places of the texts in `GebhardtLibrary::Arguments`.
enum Argument {
    kDesignation = 1,
    kLetters = 2,
    kMotor = 3,
    kFlow = 7,
    kPressure = 10,
    kDensity = 13,
    kSizeFrom = 15,
    kSizeTo = 16,
    kMargin = 19,
    kWidth = 23,
    kHeight = 25,
};

constexpr double kMotorEfficiency = 0.9;
constexpr double kInverterEfficiency = 0.97;
constexpr double kMainsFrequency = 50;
constexpr double kNearTopSpeed = 0.95; ///< Of the top speed, where the service warns.
const QByteArray kExplosionProof = "ID_2G";
const QByteArray kPlugFanSizes = "2020";
constexpr const char* kFanEnd = ";;";

double Number(const QByteArray& text)
{
    return LeadingNumber(QString::fromLatin1(text).replace(',', '.'));
}

/// One fan of a reply, as fields in the service's order.
class Line {
public:
    void Add(const char* key, const QString& value) { m_text += Format("%s\t%s;", key, value); }
    void Add(const char* key, double value, int decimals = 1) { Add(key, FormatNumber(value, decimals)); }
    void Skip(const char* key, int count = 1)
    {
        for (int n = 1; n <= count; ++n)
            Add(Format("%s%d", key, n).toLatin1().constData(), QString("0"));
    }
    void Bands(const char* key, const physics::OctaveBands& bands)
    {
        for (size_t band = 0; band < bands.size(); ++band)
            Add(Format("%s%d", key, static_cast<int>(band) + 1).toLatin1().constData(), bands[band]);
    }
    /// Its last field goes without its end, which the end of the fan replaces.
    QString Text() const { return m_text.chopped(1); }

private:
    QString m_text;
};

/// Answers a selection with estimates from the fan laws, for the range in data/makers/gebhardt.
class GebhardtStandIn final : public GebhardtLibrary {
public:
    int IsWebserviceRunning() override { return m_running ? 1 : 0; }
    void StartWebservice(const QString&, const QString&, int) override { m_running = !m_range.empty(); }
    void SetWebserviceCalculatePolynomials(int calculate) override { m_polynomials = calculate == 1; }

    int Blackbox(char*, int, const Arguments& arguments) override
    {
        m_reply.clear();
        if (!m_running)
            return 0;
        QString fans;
        for (const Row& row : Offered(arguments))
            if (const std::optional<QString> line = Describe(row, arguments))
                fans += *line + kFanEnd;
        m_reply = fans.isEmpty() ? QByteArray("KEIN ERGEBNIS") : fans.toLatin1();
        return static_cast<int>(m_reply.size());
    }

    void GetWebserviceLastResult(char* buffer, int size) override
    {
        if (size <= 0)
            return;
        const qsizetype length = std::min<qsizetype>(m_reply.size(), size - 1);
        std::memcpy(buffer, m_reply.constData(), static_cast<size_t>(length));
        buffer[length] = '\0';
    }

private:
    /// The rows that the designation, the letters and the sizes ask for: of a plug fan, one for each motor.
    std::vector<Row> Offered(const Arguments& arguments) const
    {
        const QString designation = QString::fromLatin1(arguments[kDesignation]);
        const QString letters = QString::fromLatin1(arguments[kLetters]);
        const bool explosionProof = arguments[kMotor] == kExplosionProof;
        const QByteArray& from = arguments[kSizeFrom];
        const double largest = Number(arguments[kSizeTo]);
        std::vector<Row> rows;
        for (const Row& row : m_range) {
            // The curves of a plug fan are asked by its line alone.
            const bool sameLine = m_polynomials && designation.startsWith("RLM") && row.Int("SIZECODE") != 0;
            if (row.Text("DESIGNATION") != designation && !sameLine)
                continue;
            if (row.Int("SIZECODE") == 0) {
                // A size of its own asks for that fan alone.
                const int size = row.Int("SIZE");
                if (row.Text("LETTERS") == letters && (largest <= 0 || size <= largest) &&
                    (Number(from) <= 0 || size == WholePart(Number(from))))
                    rows.push_back(row);
                continue;
            }
            const bool sizeAsked = from == kPlugFanSizes ? row.Int("SIZECODE") != 1011 && row.Int("SIZECODE") != 1112
                                                         : row.Text("SIZECODE").toLatin1() == from;
            if (sizeAsked && row.Text("CODE").endsWith("-2G") == explosionProof)
                rows.push_back(row);
        }
        return rows;
    }

    std::optional<QString> Describe(const Row& row, const Arguments& arguments)
    {
        const bool plug = row.Int("SIZECODE") != 0;
        const double density = Number(arguments[kDensity]);
        const FanMap map{{static_cast<physics::Impeller>(row.Int("IMPELLER")), row.Double("SIZE") / 1000},
                         row.Double("MAXSPEED"),
                         row.Double("POWERFACTOR", 1),
                         density};
        const double width = Number(arguments[kWidth]);
        const double height = Number(arguments[kHeight]);
        if ((width > 0 && row.Double("WIDTH") > width) || (height > 0 && row.Double("HEIGHT") > height))
            return std::nullopt;
        std::optional<physics::FanPoint> point =
            FindDuty(map.fan, Number(arguments[kFlow]), Number(arguments[kPressure]), density);
        if (!point || point->speed > map.maxSpeed || (plug && point->speed < row.Double("MINSPEED")))
            return std::nullopt;
        point->shaftPower *= map.powerFactor;
        const double needed = point->shaftPower / 1000 * (1 + Number(arguments[kMargin]) / 100);
        if (plug && !IsSmallestMotor(row, needed, arguments))
            return std::nullopt;
        QString fields = Fields(row, map, *point, needed, arguments);
        if (m_polynomials)
            fields += Polynomials(map, point->speed);
        return fields;
    }

    /// Each line of the fan's map at its speed: its label, its flows and the coefficients of its pressure.
    static QString Polynomials(const FanMap& map, double speed)
    {
        Line line;
        for (const FanCurveKind kind :
             {FanCurveKind::Speed, FanCurveKind::Efficiency, FanCurveKind::Power, FanCurveKind::Sound}) {
            int number = 0;
            for (const FanCurve& curve : map.Lines(kind, speed)) {
                QStringList values{FormatNumber(curve.label, 3), FormatNumber(curve.minFlow, 1),
                                   FormatNumber(curve.maxFlow, 1)};
                for (const double coefficient : curve.coefficients)
                    values << QString::number(coefficient, 'g', 12);
                line.Add(Format("KL%d_%d", static_cast<int>(kind), ++number).toLatin1().constData(), values.join('/'));
            }
        }
        return ';' + line.Text();
    }

    /// A plug fan comes with the smallest motor of its size that is strong enough at that speed.
    bool IsSmallestMotor(const Row& row, double needed, const Arguments& arguments) const
    {
        if (row.Double("MOTOR") < needed)
            return false;
        const QString family = row.Text("CODE").left(12);
        return std::ranges::none_of(m_range, [&](const Row& other) {
            return other.Text("DESIGNATION") == row.Text("DESIGNATION") && other.Text("CODE").left(12) == family &&
                   other.Text("CODE").endsWith("-2G") == (arguments[kMotor] == kExplosionProof) &&
                   other.Double("MOTOR") >= needed && other.Double("MOTOR") < row.Double("MOTOR");
        });
    }

    static QString Fields(const Row& row, const FanMap& map, const physics::FanPoint& point, double needed,
                          const Arguments& arguments)
    {
        const bool plug = row.Int("SIZECODE") != 0;
        const bool atex = arguments[kMotor] == kExplosionProof || arguments[kDesignation].endsWith("-Z");
        const QString code = row.Text("CODE");
        const double flow = point.flow * kSecondsPerHour;
        const double electric = point.shaftPower / 1000 / kMotorEfficiency / (plug ? kInverterEfficiency : 1);
        const double topFrequency =
            plug ? kMainsFrequency * map.maxSpeed / (row.Int("POLES") > 0 ? 6000.0 / row.Int("POLES") : 1)
                 : kMainsFrequency;
        const bool erp2015 = MeetsEcodesign(map.fan, point.speed, kMotorEfficiency, plug);

        Line line;
        line.Add("BAUREIHE", plug ? Format("%s-%s-%d", row.Text("DESIGNATION"), row.Text("SIZECODE"), row.Int("POLES"))
                                  : row.Text("DESIGNATION"));
        line.Add("BAUGROESSE", plug ? row.Text("SIZECODE") : row.Text("SIZE"));
        line.Add("LAUFRAD", row.Text("LETTERS"));
        line.Add("TYP", code);
        line.Add("ERP", erp2015 ? "ErP 2015" : "ErP 2013");
        line.Add("DICHTE", map.density, 3);
        line.Add("V", flow, 0);
        line.Add("V_S", point.flow, 3);
        line.Add("PSF", point.StaticPressure(), 0);
        line.Add("PF", point.totalPressure, 0);
        line.Add("PD", point.dynamicPressure, 0);
        line.Add("PSF_V", point.StaticPressure(), 0);
        line.Add("PF_V", point.totalPressure, 0);
        line.Add("ETA_SF", 100 * point.StaticEfficiency());
        line.Add("ETA_F", 100 * point.TotalEfficiency());
        line.Add("ETA_M", 100 * kMotorEfficiency);
        line.Add("N", point.speed, 0);
        if (plug)
            line.Add("N_REL", point.speed / map.maxSpeed, 3);
        line.Add("F_BP", plug ? topFrequency * point.speed / map.maxSpeed : kMainsFrequency, 1);
        line.Add("PW", point.shaftPower / 1000, 3);
        line.Skip("PW_V", 2);
        line.Add("LWA6", physics::AWeightedLevel(point.outletSound));
        line.Add("LWA5", physics::AWeightedLevel(point.inletSound));
        line.Bands("LW6_", point.outletSound);
        line.Bands("LW5_", point.inletSound);
        line.Add("U_STEUER", plug ? 10.0 : 0.0, 0);
        line.Add("C2", point.outletVelocity);
        line.Add("PN", plug ? row.Double("MOTOR") : needed, 2);
        if (!plug)
            line.Add("PN_EMPF", needed, 2);
        line.Add("T_MIN", QString());
        line.Add("T_MAX", QString());
        line.Skip("TB", 2);
        line.Add("MASSE", row.Double("WEIGHT"));
        line.Skip("MASSE_M");
        line.Add("P1", electric, 3);
        line.Add("N_MAX", map.maxSpeed, 0);
        line.Add("I_N", electric / (std::sqrt(3) * 0.4 * 0.85), 1);
        line.Skip("BG");
        line.Add("ZOLL", row.Double("SIZE"), 0);
        line.Add("B_EINBAU", row.Double("WIDTH"), 0);
        line.Add("H_EINBAU", row.Double("HEIGHT"), 0);
        if (point.speed > kNearTopSpeed * map.maxSpeed)
            line.Add("WARNUNG", "Drehzahl nahe am Maximum");
        if (!atex)
            line.Skip("ZUB", 14);
        line.Skip("X", 3);
        if (!plug)
            line.Skip("XR");
        line.Skip("Y", 3);
        if (!plug)
            line.Skip("YR");
        line.Add("F_MAX", topFrequency, 1);
        if (!plug)
            line.Skip("ZR");
        line.Add("TEMPERATUR", plug ? "-20...60" : "-20...80");
        return line.Text();
    }

    const std::vector<Row> m_range = ReadRange("gebhardt");
    bool m_running = !m_range.empty(); // the start-up of the program has started it
    bool m_polynomials = false;
    QByteArray m_reply;
};

GebhardtLibrary* g_otherLibrary = nullptr;

} // namespace

GebhardtLibrary& Gebhardt()
{
    static GebhardtStandIn standIn;
    return g_otherLibrary ? *g_otherLibrary : standIn;
}

void SetGebhardtLibrary(GebhardtLibrary* library)
{
    g_otherLibrary = library;
}

QString GebhardtServiceProgram()
{
    return QStringLiteral("ProSelecta2_webservice.exe");
}
