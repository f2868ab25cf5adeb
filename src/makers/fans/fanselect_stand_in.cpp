/*
 * Answers the search, select and chart requests from a table of fans, each worked out at the
 * requested duty. A search filters the rows, finds the operating point of each, drops those beyond
 * their limits and keeps the described fans in a list of the calling thread. A select reads that
 * list, so it has to follow a search on the same thread; a chart goes back to the table and needs
 * no search. Callers reach all this through an accessor that can be pointed at another library.
 */
#include "core/format.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "makers/fans/fan_chart_svg.h"
#include "makers/fans/fanselect.h"
#include "makers/fans/stand_in_tools.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <cmath>

namespace {

using namespace fan_stand_in;

constexpr double kMainsVoltage = 400;
constexpr double kMainsFrequency = 50;
constexpr double kInverterEfficiency = 0.97;

// The requests carry numbers as strings. A missing key, a text that is no number and a bare JSON
// number all read as 0.
double Number(const QJsonObject& request, const char* key)
{
    return request[key].toString().toDouble();
}

QString Written(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString Listed(const physics::OctaveBands& bands)
{
    QStringList levels;
    for (const double band : bands)
        levels << FormatNumber(band, 1);
    return levels.join(',');
}

// Contains the text by which IsValidSelectReply recognises an error.
QString Refusal()
{
    return QStringLiteral("ERROR_JSONG");
}

/// An article of the range at a duty.
struct Selection {
    Row model;
    FanMap map;
    physics::FanPoint point;

    // Empty when FindDuty has no operating point for the requested flow and pressure.
    static std::optional<Selection> For(const Row& model, const QJsonObject& request)
    {
        // SIZE is divided by 1000, so 500 becomes 0.5. The 1 is the power factor, which leaves the
        // shaft power as it is.
        const FanMap map{{physics::Impeller::Plug, model.Double("SIZE") / 1000},
                         model.Double("MAXSPEED"),
                         1,
                         Number(request, "air_density")};
        // The flow goes in per hour, as requested, but point.flow is per second; Describe()
        // converts it back.
        const auto point = FindDuty(map.fan, Number(request, "qv"), Number(request, "psf"), map.density);
        return point ? std::optional(Selection{model, map, *point}) : std::nullopt;
    }

    bool HasMotor() const { return model.Double("POWER") > 0; }
    bool IsEc() const { return model.Text("TECHNOLOGY") == "ECblue"; }
    // Goes above 1 when the fan runs faster than its rated speed. The uses for torque, power and
    // voltage cap it at 1; the inverter's frequency does not.
    double SpeedRatio() const { return SafeDivide(point.speed, model.Double("SPEED")); }
    double MotorEfficiency() const { return model.Double("EFFICIENCY") / 100; }
    // Only a motor that is not EC pays for an inverter: 90 % becomes 0.9 * 0.97 = 0.873.
    double DriveEfficiency() const { return MotorEfficiency() * (IsEc() ? 1 : kInverterEfficiency); }

    /// Below its rated speed an asynchronous motor keeps only its torque. An EC motor is limited by its speed alone.
    bool IsWithinLimits(double motorMargin) const
    {
        // In watts, from a rating in kilowatts. At 0.8 of its rated speed a 2.2 kW motor has 1760
        // W left; with a margin of 10 %, a shaft power of 1500 W counts as 1650 W and passes, 1650
        // W counts as 1815 W and fails. Above the rated speed the rating itself is the limit.
        const double available = 1000 * model.Double("POWER") * std::min(SpeedRatio(), 1.0);
        return point.speed < map.maxSpeed &&
               (!HasMotor() || IsEc() || point.shaftPower * (1 + motorMargin / 100) <= available);
    }

    // Divides by POWER, so it is called only for a fan with a motor, from DescribeMotor().
    double Current() const
    {
        constexpr double kMagnetising = 0.4; // of the rated current
        // The POWER of an EC motor is its electrical input, so the shaft power is first turned
        // into input power and then compared with it.
        if (IsEc())
            return model.Double("CURRENT") * point.shaftPower / DriveEfficiency() / 1000 / model.Double("POWER");
        // Share of the rated torque: half the rated power at half the rated speed is still the
        // full torque, 1.
        const double torque = point.shaftPower / 1000 / model.Double("POWER") / std::min(SpeedRatio(), 1.0);
        // Adds a constant magnetising part and a load part as squares: 0.16 + 0.84 * torque². Full
        // torque gives the rated current, half torque about 0.61 of it, and no torque still 0.4.
        return model.Double("CURRENT") * std::sqrt(std::lerp(torque * torque, 1.0, kMagnetising * kMagnetising));
    }

    QJsonObject Describe() const
    {
        const double kFactor = NozzleFactor(map.fan);
        // IS_VALID can be fixed at 1 because Search() describes a fan only after its limits are
        // checked. The nozzle pressure is the square of hourly flow over k-factor: 5000 m³/h with
        // a factor of 200 gives 625.
        QJsonObject fan{{"ARTICLE_NO", model.Text("ARTICLE")},
                        {"TYPE", model.Text("TYPE")},
                        {"IS_VALID", 1},
                        {"ZA_BG", model.Int("SIZE")},
                        {"ZA_N", qRound(point.speed)},
                        {"ZA_NMAX", map.maxSpeed},
                        {"ZA_PF", RoundDecimals(point.totalPressure, 1)},
                        {"ZA_PD", RoundDecimals(point.dynamicPressure, 1)},
                        {"ZA_PL", RoundDecimals(point.shaftPower, 0)},
                        {"ZA_ETASF_L", RoundDecimals(100 * point.StaticEfficiency(), 1)},
                        {"ZA_ETAF_L", RoundDecimals(100 * point.TotalEfficiency(), 1)},
                        {"ZA_LW5", RoundDecimals(physics::TotalLevel(point.inletSound), 1)},
                        {"ZA_LWA5", RoundDecimals(physics::AWeightedLevel(point.inletSound), 1)},
                        {"ZA_LW6", RoundDecimals(physics::TotalLevel(point.outletSound), 1)},
                        {"ZA_LWA6", RoundDecimals(physics::AWeightedLevel(point.outletSound), 1)},
                        {"CALC_LW5_OKT", Listed(point.inletSound)},
                        {"CALC_LW6_OKT", Listed(point.outletSound)},
                        {"KFACTOR", kFactor},
                        {"CALC_NOZZLE_PRESSURE", qRound(std::pow(point.flow * kSecondsPerHour / kFactor, 2))},
                        {"INSTALLATION_WIDTH_MM", model.Double("WIDTH")},
                        {"INSTALLATION_HEIGHT_MM", model.Double("HEIGHT")},
                        {"INSTALLATION_LENGTH_MM", model.Double("LENGTH")},
                        {"ZA_WEIGHT", model.Double("WEIGHT")},
                        {"MIN_TEMPERATURE_C", -20},
                        {"MAX_TEMPERATURE_C", 40}};
        // Without a motor the electrical keys are absent, not zero.
        if (HasMotor())
            DescribeMotor(fan);
        return fan;
    }

    void DescribeMotor(QJsonObject& fan) const
    {
        // The key tells how the rating is meant: electrical input for an EC motor, shaft output
        // for the others.
        fan[IsEc() ? "POWER_INPUT_KW" : "POWER_OUTPUT_KW"] = model.Double("POWER");
        fan["NOMINAL_SPEED"] = model.Double("SPEED");
        fan["NOMINAL_CURRENT"] = model.Double("CURRENT");
        fan["NOMINAL_VOLTAGE"] = kMainsVoltage;
        fan["NOMINAL_FREQUENCY"] = kMainsFrequency;
        fan["CURRENT_PHASE"] = 3;
        fan["PROTECTION_CLASS_IP"] = IsEc() ? "IP54" : "IP55";
        fan["ZA_UN"] = kMainsVoltage;
        // An inverter lowers the voltage along with the speed: a ratio of 0.8 gives 320 V. Beyond
        // the rated speed it stays at 400 V.
        fan["ZA_U"] = qRound(kMainsVoltage * (IsEc() ? 1 : std::min(SpeedRatio(), 1.0)));
        fan["ZA_I"] = RoundDecimals(Current(), 2);
        fan["ZA_PSYS"] = qRound(point.shaftPower / DriveEfficiency());
        fan["ZA_ETASF_SYS"] = RoundDecimals(100 * point.StaticEfficiency() * DriveEfficiency(), 1);
        fan["ZA_ETAF_SYS"] = RoundDecimals(100 * point.TotalEfficiency() * DriveEfficiency(), 1);
        fan["ZA_ETAF_SYS_MAINS_OPERATED"] = RoundDecimals(100 * point.TotalEfficiency() * MotorEfficiency(), 1);
        // Judged at the rated speed instead of the duty's, so the class of a fan does not change
        // with the request.
        fan["ERP_CLASS"] = MeetsEcodesign(map.fan, model.Double("SPEED"), DriveEfficiency(), true) ? "2015" : "";
        // The remaining fields hold only for a motor run by an inverter.
        if (IsEc())
            return;
        constexpr double kLargestStarMotor = 4; // kW
        // A motor of exactly 4 kW still counts as "Y".
        fan["CIRCUIT"] = model.Double("POWER") <= kLargestStarMotor ? "Y" : "D";
        fan["NOMINAL_IECMOTOR_EFFICIENCY"] = model.Double("EFFICIENCY");
        // The input of the motor alone; ZA_PSYS also includes the inverter's loss.
        fan["ZA_P1"] = qRound(point.shaftPower / MotorEfficiency());
        fan["ZA_FBP"] = qRound(kMainsFrequency * SpeedRatio());
        // A rated speed of 1450 and a top speed of 1740 give 60 Hz.
        fan["MAX_FREQUENCY"] = qRound(kMainsFrequency * map.maxSpeed / model.Double("SPEED"));
    }
};

bool PassesFilters(const Row& model, const QJsonObject& request)
{
    const auto allows = [&](const char* key, const char* column) {
        // The column has to equal one entry in full; "A|B" accepts A or B, but not AB.
        const QString filter = request[key].toString();
        return filter.isEmpty() || filter.split('|').contains(model.Text(column));
    };
    // The fan type is compared as a beginning, with its asterisks removed, so an empty one fits
    // every type. Height and width have no such way out: a missing limit reads as 0 and excludes
    // any fan with a size above 0.
    return allows("product_range", "RANGE") && allows("product_design", "DESIGN") &&
           allows("motor_technology", "TECHNOLOGY") && allows("article_no", "ARTICLE") &&
           model.Text("TYPE").startsWith(request["fan_type"].toString().remove('*')) &&
           model.Double("HEIGHT") <= Number(request, "installation_height_mm") &&
           model.Double("WIDTH") <= Number(request, "installation_width_mm");
}

/// Answers Ziehl-Abegg's requests with estimates from the fan laws, for the range in data/makers/ziehl. Its charts are
/// SVG whatever format is asked for.
class FanselectStandIn final : public FanselectLibrary {
public:
    QString Request(const QString& text) override
    {
        // A text that does not parse gives an empty object, hence no command, and ends in the
        // refusal below.
        const QJsonObject request = QJsonDocument::fromJson(text.toUtf8()).object();
        const QString command = request["cmd"].toString();
        if (command == "search")
            return Search(request);
        if (command == "select")
            return Select(request);
        return command == "get_chart" ? Chart(request) : Refusal();
    }

private:
    QString Search(const QJsonObject& request) const
    {
        // Cleared before the loop, so that after a search without a hit no fan of an earlier one
        // can be selected.
        s_found.clear();
        QStringList fans;
        for (const Row& model : m_range) {
            const auto fan = PassesFilters(model, request) ? Selection::For(model, request) : std::nullopt;
            if (!fan || !fan->IsWithinLimits(Number(request, "motor_safety_margin")))
                continue;
            // The index is set before the fan is written, so the reply and the kept copy agree. It
            // counts only the accepted fans, from 0.
            QJsonObject& found = s_found.emplace_back(fan->Describe());
            found["INDEX"] = static_cast<int>(fans.size());
            fans << Written(found);
        }
        // A search without a hit is answered by an empty array, not by a refusal.
        return '[' + fans.join(',') + ']';
    }

    static QString Select(const QJsonObject& request)
    {
        // The article has priority over the index, as in SelectRequest(). The index arrives as a
        // string but is kept as a number, so it is converted before the comparison.
        const auto fan = std::ranges::find_if(s_found, [&](const QJsonObject& found) {
            return request.contains("article_no") ? found["ARTICLE_NO"] == request["article_no"]
                                                  : found["INDEX"].toDouble() == Number(request, "cmd_param");
        });
        return fan == s_found.end() ? Refusal() : Written(*fan);
    }

    QString Chart(const QJsonObject& request) const
    {
        const QString article = request["article_no"].toString();
        // Looks through the whole range by exact article. The filters and limits of Search() are
        // not applied here; only a duty that cannot be found is refused.
        const auto model = std::ranges::find(m_range, article, [](const Row& row) { return row.Text("ARTICLE"); });
        const auto fan = model == m_range.end() ? std::nullopt : Selection::For(*model, request);
        if (!fan)
            return Refusal();
        const QString picture = DrawFanChartSvg(fan->map, fan->point, model->Text("TYPE") + " - " + article,
                                                {Number(request, "chart_width"), Number(request, "chart_height")});
        // The same name is used for every fan and duty. CHART_FILE is answered only after the
        // picture has been written.
        const QString path = OutputPath(Folder::FanCurves, "air_performance.svg");
        return WriteFileAtomically(path, picture.toUtf8()) ? Written({{"CHART_FILE", path}}) : Refusal();
    }

    // Filled once and const, so searches on several threads can read it without a lock.
    const std::vector<Row> m_range = ReadRange("ziehl");
    /// Each thread selects from its own last search.
    static inline thread_local std::vector<QJsonObject> s_found;
};

// Atomic because any thread may ask for the library while another one changes it.
std::atomic<FanselectLibrary*> g_otherLibrary = nullptr;

} // namespace

FanselectLibrary& Fanselect()
{
    // Created on the first call, even when another library is set, and the range is read at that
    // moment.
    static FanselectStandIn standIn;
    // Loaded once, so that the test and the use see the same pointer even if it is reset in
    // between.
    FanselectLibrary* other = g_otherLibrary;
    return other ? *other : standIn;
}

// Takes no ownership: the library has to live as long as it is in use here. A reference obtained
// earlier still points to the former one.
void SetFanselectLibrary(FanselectLibrary* library)
{
    g_otherLibrary = library;
}
