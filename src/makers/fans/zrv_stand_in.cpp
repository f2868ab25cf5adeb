/*
 * Answers the calls of ZrvLibrary from a table of plug fans that is read once. Select filters the
 * range by series, room, duty and motor, lists the fans that remain as text and keeps their
 * working points by designation. SoundData reports on these points and so needs a selection first,
 * while FanData needs only the range. Curve draws in the density of the last accepted selection.
 * SetSpace acts on the selections that follow it, until it is called again.
 */
#include "core/format.h"
#include "core/numbers.h"
#include "makers/fans/fan_map.h"
#include "makers/fans/stand_in_tools.h"
#include "makers/fans/zrv.h"

#include <cmath>

namespace {

using namespace fan_stand_in;

constexpr double kInverterEfficiency = 0.97;
constexpr double kMainsFrequency = 50;

/// The product range of each family of letters.
const QHash<QByteArray, QStringList> kRangesOfSeries{
    {"ERCDN", {"BR_09", "BR_36"}}, {"RHC", {"BR_06"}}, {"GRCECIB", {"BR_40"}}};

/// The older library writes the maker's own motors with "0F", and the ATEX motor "E01".
QString OlderDesignation(QString article)
{
    return article.replace("/0Z", "/0F").replace("/2Z", "/2F").replace("/EX01", "/E01");
}

// Width, height and length are in mm, while the room given to SetSpace is in m.
struct Model {
    QString range;
    QString type;
    QString designation;
    int size = 0;
    double maxSpeed = 0;
    double power = 0; ///< kW; 0 for an impeller without a motor
    double speed = 0;
    double efficiency = 0; ///< %
    double current = 0;
    double width = 0;
    double height = 0;
    double length = 0;
    double weight = 0;

    FanMap MapIn(double density) const { return {{physics::Impeller::Plug, size / 1000.0}, maxSpeed, 1, density}; }
};

std::vector<Model> ReadModels()
{
    std::vector<Model> models;
    for (const Row& row : ReadRange("ziehl"))
        models.push_back({row.Text("RANGE"), row.Text("TYPE"), OlderDesignation(row.Text("ARTICLE")), row.Int("SIZE"),
                          row.Double("MAXSPEED"), row.Double("POWER"), row.Double("SPEED"), row.Double("EFFICIENCY"),
                          row.Double("CURRENT"), row.Double("WIDTH"), row.Double("HEIGHT"), row.Double("LENGTH"),
                          row.Double("WEIGHT")});
    return models;
}

/// Answers the older library's calls with estimates from the fan laws, for the range in data/makers/ziehl.
class ZrvStandIn final : public ZrvLibrary {
public:
    void SetSpace(const Space& space) override { m_space = space; }

    void Select(const QByteArray&, const QByteArray& series, const Duty& duty, QByteArray& list,
                QByteArray& status) override
    {
        // List and points go before the checks, so a refused selection leaves no working point of
        // an earlier one behind.
        list.clear();
        m_points.clear();
        // Written as a negation so that a density that is not a number is refused too, with the
        // same status as an unknown series.
        if (!kRangesOfSeries.contains(series) || !(duty[0] > 0)) {
            status = "12 series unknown";
            return;
        }
        status = "00 ok";
        m_density = duty[0];
        for (const Model& model : m_range) {
            // Only width and height count, and a fan of exactly the room's size fits.
            const bool fits = model.width / 1000 <= m_space[0] && model.height / 1000 <= m_space[1];
            if (!kRangesOfSeries[series].contains(model.range) || !fits)
                continue;
            const FanMap map = model.MapIn(m_density);
            const auto point = FindDuty(map.fan, duty[1], duty[2], m_density);
            // The motor must carry the shaft power plus the margin: 2000 W with 10 % needs 2200 W,
            // so 2.5 kW passes and 2 kW does not. An impeller without a motor skips this test.
            if (!point || (model.power > 0 && point->shaftPower * (1 + duty[4] / 100) > 1000 * model.power))
                continue;
            // Keyed by the designation that the list shows, by which the caller asks SoundData
            // later.
            m_points[model.designation] = *point;
            list += Format("%s,%s,%.1f,%.1f,%.3f,%.0f,%.0f,%.0f\n", model.type, model.designation,
                           100 * point->StaticEfficiency(), physics::AWeightedLevel(point->outletSound),
                           point->shaftPower / 1000, point->totalPressure, point->dynamicPressure, point->speed)
                        .toLatin1();
        }
    }

    // An unknown fan leaves the result at zeros, with a status that does not begin with "00".
    void FanData(const RISVENT& fan, Result& result, QByteArray& status) override
    {
        result.fill(0);
        const Model* model = Find(fan.fanCode);
        status = model ? "00 ok" : "21 fan unknown";
        if (!model)
            return;
        result[1] = model->size;
        result[3] = model->maxSpeed;
        result[4] = result[7] = model->power;
        result[8] = model->current;
        result[10] = model->weight;
        result[11] = model->width;
        result[12] = model->height;
        result[13] = model->length;
        result[15] = model->speed;
        result[16] = model->efficiency;
    }

    // Ignores the duty it is given: power, frequency and sound are those of the working point that
    // the last Select found.
    void SoundData(const RISVENT& fan, const SoundDuty&, Result& result, QByteArray& status) override
    {
        result.fill(0);
        const Model* model = Find(fan.fanCode);
        status = model && m_points.contains(model->designation) ? "00 ok" : "22 no working point";
        if (status[0] != '0')
            return;
        const physics::FanPoint& point = m_points[model->designation];
        // An impeller without a motor counts with 1, so that only the inverter's loss remains.
        // With 85 %, 1.7 kW at the shaft becomes 1.7 / 0.85 / 0.97 = 2.06 kW of input.
        const double motor = model->efficiency > 0 ? model->efficiency / 100 : 1;
        result[4] = result[29] = point.shaftPower / 1000 / motor / kInverterEfficiency;
        // Frequency goes with speed: a motor rated 1450 rpm at 50 Hz needs 60 Hz for 1740 rpm. It
        // is 0 where no rated speed is known.
        result[6] = model->speed > 0 ? kMainsFrequency * point.speed / model->speed : 0;
        std::ranges::copy(point.outletSound, result.begin() + 10);
        std::ranges::copy(point.inletSound, result.begin() + 18);
    }

    // Of the conditions only the speed is used; the density is the one that Select kept, or the
    // standard one before that. An unknown designation gives no lines.
    void Curve(const QByteArray& designation, const std::array<double, 4>& conditions,
               std::vector<FanCurve>& lines) override
    {
        lines.clear();
        if (const Model* model = Find(QString::fromLatin1(designation)))
            lines = model->MapIn(m_density).Lines(FanCurveKind::Speed, conditions[3]);
    }

private:
    // Null when nothing matches. The pointer leads into the const range and stays valid across
    // selections.
    const Model* Find(const QString& designation) const
    {
        const auto found = std::ranges::find(m_range, designation.trimmed(), &Model::designation);
        return found == m_range.end() ? nullptr : &*found;
    }

    const std::vector<Model> m_range = ReadModels();
    // Wide enough, at 10 m by 10 m, to let fans of usual size pass until SetSpace is called.
    Space m_space{10, 10, 0};
    double m_density = physics::Fan::kStandardDensity;
    std::map<QString, physics::FanPoint> m_points;
};

ZrvLibrary* g_otherLibrary = nullptr;

} // namespace

ZrvLibrary& Zrv()
{
    static ZrvStandIn standIn;
    return g_otherLibrary ? *g_otherLibrary : standIn;
}

// Keeps the bare pointer and never deletes it, so the caller must reset it before the library
// goes.
void SetZrvLibrary(ZrvLibrary* library)
{
    g_otherLibrary = library;
}
