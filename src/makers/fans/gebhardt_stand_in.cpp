/*
 * Plays the selection service for a table of fans, in one object that holds a running flag, a flag
 * for curves and the last reply. A selection walks the models in the order of the table, keeps
 * those asked for, finds their operating point and adds one text of ordered fields per fan. It
 * returns only the length; a second call fetches the text, and has to come before the next
 * selection replaces it. Nothing here locks, so callers have to take turns.
 */
#include "core/format.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "makers/fans/fan_map.h"
#include "makers/fans/gebhardt.h"
#include "makers/fans/stand_in_tools.h"

#include <QSet>

#include <cmath>
#include <cstring>

namespace {

using namespace fan_stand_in;

/// The places of the texts in `GebhardtLibrary::Arguments`.
enum Argument {
    // An index is the number of the service's argument less 3: kFlow, 7, is its argument 10.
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

// One figure for all motors, whatever their size; the table gives no efficiency.
constexpr double kMotorEfficiency = 0.9;
constexpr double kInverterEfficiency = 0.97;
constexpr double kMainsFrequency = 50;
constexpr double kNearTopSpeed = 0.95; ///< Of the top speed, where the service warns.
const QByteArray kExplosionProof = "ID_2G";
const QByteArray kPlugFanSizes = "2020";
constexpr const char* kFanEnd = ";;";

// Accepts a decimal comma as well as a point: "1,2" reads as 1.2.
double Number(const QByteArray& text)
{
    return LeadingNumber(QString::fromLatin1(text).replace(',', '.'));
}

/// One fan of a reply, as fields in the service's order.
class Line {
public:
    // The calls of Add() set the order of the fields, and so the format itself. A value must not
    // contain a semicolon, which would end the field early.
    void Add(const char* key, const QString& value) { m_text += Format("%s\t%s;", key, value); }
    void Add(const char* key, double value, int decimals = 1) { Add(key, FormatNumber(value, decimals)); }
    // Holds places that have no value here, so that later fields keep theirs: Skip("PW_V", 2)
    // writes PW_V1 and PW_V2, each with 0.
    void Skip(const char* key, int count = 1)
    {
        for (int n = 1; n <= count; ++n)
            Add(Format("%s%d", key, n).toLatin1().constData(), QString("0"));
    }
    void Bands(const char* key, const physics::OctaveBands& bands)
    {
        // The keys count from 1, so the first band of "LW6_" is LW6_1.
        for (size_t band = 0; band < bands.size(); ++band)
            Add(Format("%s%d", key, static_cast<int>(band) + 1).toLatin1().constData(), bands[band]);
    }
    /// Its last field goes without its end, which the end of the fan replaces.
    QString Text() const { return m_text.chopped(1); }

private:
    QString m_text;
};

/// A fan of the range; a plug fan once for each motor that it is built with.
struct Model {
    QString designation;
    QString letters;
    QString code;
    QString family; ///< Of a plug fan: its line, poles and size, which its motors share.
    // Cast from the number in the table, so the numbers there have to follow the order of the
    // enumeration.
    physics::Impeller impeller{};
    int size = 0;
    int sizeCode = 0; ///< 0 for a fan in a scroll.
    double minSpeed = 0;
    double maxSpeed = 0;
    double powerFactor = 1;
    double motor = 0; ///< kW
    int poles = 0;
    double width = 0;
    double height = 0;
    double weight = 0;

    bool IsPlugFan() const { return sizeCode != 0; }
    bool IsExplosionProof() const { return code.endsWith("-2G"); }
};

std::vector<Model> ReadModels()
{
    // Plug fans whose codes agree in the first 12 characters count as one fan with different
    // motors.
    constexpr int kFamilyLength = 12;
    std::vector<Model> models;
    // The values fill Model by position: a new field in the struct needs its column at the same
    // place here. A row without a power factor gets 1, which changes nothing.
    for (const Row& row : ReadRange("gebhardt"))
        models.push_back({row.Text("DESIGNATION"), row.Text("LETTERS"), row.Text("CODE"),
                          row.Text("CODE").left(kFamilyLength), static_cast<physics::Impeller>(row.Int("IMPELLER")),
                          row.Int("SIZE"), row.Int("SIZECODE"), row.Double("MINSPEED"), row.Double("MAXSPEED"),
                          row.Double("POWERFACTOR", 1), row.Double("MOTOR"), row.Int("POLES"), row.Double("WIDTH"),
                          row.Double("HEIGHT"), row.Double("WEIGHT")});
    return models;
}

/// Answers a selection with estimates from the fan laws, for the range in data/makers/gebhardt.
class GebhardtStandIn final : public GebhardtLibrary {
public:
    int IsWebserviceRunning() override { return m_running ? 1 : 0; }
    // The program's name is ignored; with an empty range the service stays stopped, however often
    // it is started.
    void StartWebservice(const QString&, const QString&, int) override { m_running = !m_range.empty(); }
    // Only 1 switches the curves on. The setting then holds for each selection until the next
    // call.
    void SetWebserviceCalculatePolynomials(int calculate) override { m_polynomials = calculate == 1; }

    int Blackbox(char*, int, const Arguments& arguments) override
    {
        // Emptied first, so that a stopped service does not hand out the reply of an earlier
        // selection.
        m_reply.clear();
        if (!m_running)
            return 0;
        QString fans;
        QSet<QString> served; // plug fans whose smallest strong enough motor is found
        // The first motor of a family that passes is taken and the rest are skipped. That is the
        // smallest one only if the table lists the motors of a family in rising order.
        for (const Model& model : m_range) {
            if (!IsAsked(model, arguments) || served.contains(model.family))
                continue;
            if (const std::optional<QString> line = Describe(model, arguments)) {
                fans += *line + kFanEnd;
                if (model.IsPlugFan())
                    served.insert(model.family);
            }
        }
        // The text for no result has 13 characters, well below kNoResult, which is how a caller
        // tells it from fans. Latin-1 gives one byte per character, so the length returned fits
        // the copied bytes.
        m_reply = fans.isEmpty() ? QByteArray("KEIN ERGEBNIS") : fans.toLatin1();
        return static_cast<int>(m_reply.size());
    }

    void GetWebserviceLastResult(char* buffer, int size) override
    {
        // Without room for even the terminating zero, nothing is written.
        if (size <= 0)
            return;
        // A reply of 1000 characters in a buffer of 400 is cut to 399 and the zero.
        const qsizetype length = std::min<qsizetype>(m_reply.size(), size - 1);
        std::memcpy(buffer, m_reply.constData(), static_cast<size_t>(length));
        buffer[length] = '\0';
    }

private:
    /// Whether the designation, the letters and the sizes ask for the model.
    bool IsAsked(const Model& model, const Arguments& arguments) const
    {
        const QByteArray& designation = arguments[kDesignation];
        const QByteArray& from = arguments[kSizeFrom];
        // The curves of a plug fan are asked by its line alone.
        const bool sameLine = m_polynomials && designation.startsWith("RLM") && model.IsPlugFan();
        // With curves on, a designation starting with "RLM" takes in plug fans of any designation;
        // the size code and the explosion protection still have to fit below.
        if (model.designation.toLatin1() != designation && !sameLine)
            return false;
        if (!model.IsPlugFan()) {
            // A size of its own asks for that fan alone.
            const double largest = Number(arguments[kSizeTo]);
            // The upper size is a limit, the lower one an exact choice: up to 500 alone allows all
            // sizes to 500, while 400 to 500 gives only 400. A value of 0 or less puts no
            // condition.
            return model.letters.toLatin1() == arguments[kLetters] && (largest <= 0 || model.size <= largest) &&
                   (Number(from) <= 0 || model.size == WholePart(Number(from)));
        }
        // The general size text covers all codes but these two, which have to be asked for by
        // their own. Otherwise the code is compared as text, so it must be written without leading
        // zeros.
        const bool sizeAsked = from == kPlugFanSizes ? model.sizeCode != 1011 && model.sizeCode != 1112
                                                     : QByteArray::number(model.sizeCode) == from;
        // Works both ways: an ordinary request does not get explosion-proof fans either.
        return sizeAsked && model.IsExplosionProof() == (arguments[kMotor] == kExplosionProof);
    }

    // Empty when the fan is too large for the room, cannot reach the duty, leaves its speed range
    // or has too weak a motor.
    std::optional<QString> Describe(const Model& model, const Arguments& arguments)
    {
        const double density = Number(arguments[kDensity]);
        // The decimal point in 1000.0 matters: size is an int, and 400 / 1000 would be 0.
        const FanMap map{{model.impeller, model.size / 1000.0}, model.maxSpeed, model.powerFactor, density};
        const double width = Number(arguments[kWidth]);
        const double height = Number(arguments[kHeight]);
        // A room size of 0 or less means no limit.
        if ((width > 0 && model.width > width) || (height > 0 && model.height > height))
            return std::nullopt;
        std::optional<physics::FanPoint> point =
            FindDuty(map.fan, Number(arguments[kFlow]), Number(arguments[kPressure]), density);
        // Running exactly at the top speed is allowed. The lowest speed counts for plug fans only.
        if (!point || point->speed > map.maxSpeed || (model.IsPlugFan() && point->speed < model.minSpeed))
            return std::nullopt;
        // FindDuty() receives only the fan, not the map with its power factor, so the factor is
        // applied here, once, before the motor is chosen and the fields are written.
        point->shaftPower *= map.powerFactor;
        // In kilowatts: 3000 W with a margin of 10 % needs 3.3 kW, so a motor of 3 kW is passed
        // over and one of 4 kW taken.
        const double needed = point->shaftPower / 1000 * (1 + Number(arguments[kMargin]) / 100);
        // A plug fan comes with the smallest of its motors that is strong enough.
        if (model.IsPlugFan() && model.motor < needed)
            return std::nullopt;
        QString fields = Fields(model, map, *point, needed, arguments);
        // The speed is rounded because the field N shows it without decimals; the curves then
        // belong to the speed that the reader sees.
        if (m_polynomials)
            fields += Polynomials(map, std::round(point->speed));
        return fields;
    }

    /// Each line of the fan's map at its speed: its label, its flows and the coefficients of its pressure.
    static QString Polynomials(const FanMap& map, double speed)
    {
        Line line;
        for (const FanCurveKind kind :
             {FanCurveKind::Speed, FanCurveKind::Efficiency, FanCurveKind::Power, FanCurveKind::Sound}) {
            // Starts again for each kind. The key holds the kind's value in the enumeration, so
            // reordering that would rename the fields.
            int number = 0;
            for (const FanCurve& curve : map.Lines(kind, speed)) {
                QStringList values{FormatNumber(curve.label, 3), FormatNumber(curve.minFlow, 1),
                                   FormatNumber(curve.maxFlow, 1)};
                // Twelve significant digits instead of fixed decimals, which would round a small
                // coefficient such as 3.2e-7 to zero.
                for (const double coefficient : curve.coefficients)
                    values << QString::number(coefficient, 'g', 12);
                line.Add(Format("KL%d_%d", static_cast<int>(kind), ++number).toLatin1().constData(), values.join('/'));
            }
        }
        // The semicolon ends the last field of the fan, whose own end Text() has cut off; without
        // it the first curve would run into that value.
        return ';' + line.Text();
    }

    // The order is the format, and it differs by kind: a plug fan adds N_REL, a fan in a scroll
    // adds PN_EMPF, XR1, YR1 and ZR1. A field put in or left out moves the places of all after it.
    static QString Fields(const Model& model, const FanMap& map, const physics::FanPoint& point, double needed,
                          const Arguments& arguments)
    {
        const bool plug = model.IsPlugFan();
        const bool atex = arguments[kMotor] == kExplosionProof || arguments[kDesignation].endsWith("-Z");
        const QString code = model.code;
        const double flow = point.flow * kSecondsPerHour;
        // In kilowatts, with the inverter's loss for plug fans only: 873 W at the shaft is 0.873 /
        // 0.9 / 0.97 = 1 kW.
        const double electric = point.shaftPower / 1000 / kMotorEfficiency / (plug ? kInverterEfficiency : 1);
        // 6000 over the number of poles is the synchronous speed at 50 Hz: four poles give 1500,
        // so a top speed of 1800 needs 60 Hz. The test keeps a row without poles from dividing by
        // zero.
        const double topFrequency =
            plug ? kMainsFrequency * map.maxSpeed / (model.poles > 0 ? 6000.0 / model.poles : 1) : kMainsFrequency;
        const bool erp2015 = MeetsEcodesign(map.fan, point.speed, kMotorEfficiency, plug);

        Line line;
        line.Add("BAUREIHE", plug ? Format("%s-%s-%d", model.designation, QString::number(model.sizeCode), model.poles)
                                  : model.designation);
        line.Add("BAUGROESSE", plug ? QString::number(model.sizeCode) : QString::number(model.size));
        line.Add("LAUFRAD", model.letters);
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
        // The top frequency in proportion to the speed: 60 Hz at three quarters of the top speed
        // is 45 Hz.
        line.Add("F_BP", plug ? topFrequency * point.speed / map.maxSpeed : kMainsFrequency, 1);
        line.Add("PW", point.shaftPower / 1000, 3);
        line.Skip("PW_V", 2);
        line.Add("LWA6", physics::AWeightedLevel(point.outletSound));
        line.Add("LWA5", physics::AWeightedLevel(point.inletSound));
        line.Bands("LW6_", point.outletSound);
        line.Bands("LW5_", point.inletSound);
        line.Add("U_STEUER", plug ? 10.0 : 0.0, 0);
        line.Add("C2", point.outletVelocity);
        // A plug fan names the motor it is built with; a fan in a scroll has none here, so the
        // power needed with its margin stands in both PN and PN_EMPF.
        line.Add("PN", plug ? model.motor : needed, 2);
        if (!plug)
            line.Add("PN_EMPF", needed, 2);
        // An empty value still writes key and tab, so the place is kept.
        line.Add("T_MIN", QString());
        line.Add("T_MAX", QString());
        line.Skip("TB", 2);
        line.Add("MASSE", model.weight);
        line.Skip("MASSE_M");
        line.Add("P1", electric, 3);
        line.Add("N_MAX", map.maxSpeed, 0);
        // The three-phase formula with kilowatts and kilovolts, which gives amperes: 5.5 kW /
        // 0.589 is 9.3 A.
        line.Add("I_N", electric / (std::sqrt(3) * 0.4 * 0.85), 1);
        line.Skip("BG");
        line.Add("ZOLL", model.size, 0);
        line.Add("B_EINBAU", model.width, 0);
        line.Add("H_EINBAU", model.height, 0);
        // Written only above the threshold: with a top speed of 3000 from just over 2850. The
        // places after it then move by one.
        if (point.speed > kNearTopSpeed * map.maxSpeed)
            line.Add("WARNUNG", "Drehzahl nahe am Maximum");
        // Explosion-proof requests go without these 14 places, whether asked by the motor or by a
        // designation ending in "-Z".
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
        // Always the last field, so its end is the one that Text() drops.
        line.Add("TEMPERATUR", plug ? "-20...60" : "-20...80");
        return line.Text();
    }

    // Has to stay declared before m_running, whose initial value reads it; members are initialised
    // in the order of their declaration.
    const std::vector<Model> m_range = ReadModels();
    bool m_running = !m_range.empty(); // the start-up of the program has started it
    bool m_polynomials = false;
    QByteArray m_reply;
};

GebhardtLibrary* g_otherLibrary = nullptr;

} // namespace

GebhardtLibrary& Gebhardt()
{
    // Created on the first call, even when another library is set, and reads the range then.
    static GebhardtStandIn standIn;
    return g_otherLibrary ? *g_otherLibrary : standIn;
}

// Takes no ownership: the library has to outlive its use here, and a reference obtained earlier
// still points to the former one.
void SetGebhardtLibrary(GebhardtLibrary* library)
{
    g_otherLibrary = library;
}

// The file name alone, without a folder. The built-in service ignores it when it is started.
QString GebhardtServiceProgram()
{
    return QStringLiteral("ProSelecta2_webservice.exe");
}
