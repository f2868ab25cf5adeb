/*
 * Answers the calls of NicotraLibrary from a table of fans that is read once. Select turns the
 * site's temperature and altitude into a density, looks for the working point of each model of the
 * series and writes those that can meet the duty. GetCurve then gives the lines of one of these
 * fans around the speed that was found. Density and speeds are kept between the two calls, so
 * Select has to come first. Nicotra() hands out this implementation unless SetNicotraLibrary has
 * put another in its place.
 */
#include "makers/fans/fan_map.h"
#include "makers/fans/nicotra.h"
#include "makers/fans/stand_in_tools.h"

#include <cmath>

namespace {

using namespace fan_stand_in;

// One line of the range. `size` is the impeller's diameter in mm; `powerFactor` multiplies the
// shaft power that the fan laws give, and 1 leaves it as it is.
struct Model {
    QString series;
    QByteArray name;
    physics::Impeller impeller{};
    int size = 0;
    double maxSpeed = 0;
    double powerFactor = 1;
};

std::vector<Model> ReadModels()
{
    std::vector<Model> models;
    for (const Row& row : ReadRange("nicotra"))
        models.push_back({row.Text("SERIES"), row.Text("NAME").toLatin1(),
                          static_cast<physics::Impeller>(row.Int("IMPELLER")), row.Int("SIZE"), row.Double("MAXSPEED"),
                          row.Double("POWERFACTOR", 1)});
    return models;
}

/// kg/m³ of dry air on the site.
double DensityAt(double temperature, double altitude)
{
    // The barometric formula of the standard atmosphere, then the ideal gas law. At 20 °C and sea
    // level this gives 101325 / (287 · 293.15) = 1.204 kg/m³; at 1000 m the pressure falls to
    // about 89900 Pa and the density to 1.068.
    constexpr double kSeaLevel = 101325;
    const double pressure = kSeaLevel * std::pow(1 - 2.25577e-5 * altitude, 5.25588);
    return pressure / (287 * (temperature + 273.15));
}

FanMap MapOf(const Model& model, double density)
{
    return {{model.impeller, model.size / 1000.0}, model.maxSpeed, model.powerFactor, density};
}

// Writes as many values as `bands` holds, so that must not be more than eight.
template <typename Bands>
std::array<float, 8> Single(const Bands& bands)
{
    std::array<float, 8> single{};
    std::ranges::transform(bands, single.begin(), [](double band) { return static_cast<float>(band); });
    return single;
}

/// Answers Nicotra's calls with estimates from the fan laws, for the range in data/makers/nicotra.
class NicotraStandIn final : public NicotraLibrary {
public:
    // Fills the results from index 0 without gaps and does not touch the entries after the last
    // match, so `valid` marks the end only if those came in with 0.
    void Select(const NicotraRequest& request, const QByteArray& series, NicotraResults& results) override
    {
        m_density = DensityAt(request.temperature, request.altitude);
        size_t next = 0;
        for (const Model& model : m_range) {
            if (next == results.size())
                break;
            if (model.series.toLatin1() != series)
                continue;
            const FanMap map = MapOf(model, m_density);
            std::optional<physics::FanPoint> point = FindDuty(map.fan, request.airFlow, request.pressure, m_density);
            // The limit applies to the exact speed; rounding comes only with the result.
            if (!point || point->speed > map.maxSpeed)
                continue;
            // Must precede the filling of the result, as absorbed and motor power both derive from
            // it: 1500 W with a factor of 1.1 gives 1.65 kW. FindDuty has judged the efficiency
            // without this factor.
            point->shaftPower *= map.powerFactor;
            m_speeds[model.name] = point->speed;
            NicotraResult& result = results[next++];
            // Assigns a whole new value, so an old remark in the entry goes too; an empty one
            // marks a fan that may be offered.
            result = {.name = model.name,
                      .valid = 1,
                      .totalEfficiency = static_cast<float>(point->TotalEfficiency()),
                      .totalPressure = static_cast<float>(point->totalPressure),
                      .staticPressure = static_cast<float>(point->StaticPressure()),
                      .dynamicPressure = static_cast<float>(point->dynamicPressure),
                      .speed = static_cast<float>(std::round(point->speed)),
                      .absorbedPower = static_cast<float>(point->shaftPower / 1000),
                      .outletVelocity = static_cast<float>(point->outletVelocity),
                      .soundPowerInlet = static_cast<float>(physics::TotalLevel(point->inletSound)),
                      .soundPowerInletA = static_cast<float>(physics::AWeightedLevel(point->inletSound)),
                      .maxSpeed = static_cast<float>(map.maxSpeed),
                      .motorPower = static_cast<float>(point->shaftPower / 1000 * request.marginFactor),
                      .size = static_cast<float>(model.size),
                      .outletOctaves = Single(point->outletSound),
                      .inletOctaves = Single(point->inletSound)};
        }
    }

    // Leaves `lines` empty for a name that is not in the range or that Select has not found.
    void GetCurve(Curve curve, const QByteArray& name, std::vector<FanCurve>& lines) override
    {
        lines.clear();
        const auto model = std::ranges::find(m_range, name.trimmed(), &Model::name);
        if (model == m_range.end() || !m_speeds.contains(model->name))
            return;
        static const std::map<Curve, FanCurveKind> kKinds{{Curve::Speed, FanCurveKind::Speed},
                                                          {Curve::Efficiency, FanCurveKind::Efficiency},
                                                          {Curve::Power, FanCurveKind::Power},
                                                          {Curve::Sound, FanCurveKind::Sound}};
        // Rounded as in the result, so that the map is drawn for the speed the caller was shown.
        lines = MapOf(*model, m_density).Lines(kKinds.at(curve), std::round(m_speeds[model->name]));
    }

private:
    const std::vector<Model> m_range = ReadModels();
    // Select replaces it before it records any speed, so GetCurve does not draw with this first
    // value.
    double m_density = physics::Fan::kStandardDensity;
    std::map<QByteArray, double> m_speeds; ///< Of the fans selected.
};

NicotraLibrary* g_otherLibrary = nullptr;

} // namespace

NicotraLibrary& Nicotra()
{
    static NicotraStandIn standIn;
    return g_otherLibrary ? *g_otherLibrary : standIn;
}

// Does not take ownership: the library must live for as long as it is set. References that
// Nicotra() gave out earlier still lead to the former one.
void SetNicotraLibrary(NicotraLibrary* library)
{
    g_otherLibrary = library;
}
