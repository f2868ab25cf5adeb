/*
 * Answers the calls of PunkerLibrary from a table of plug fans that is read once. Search keeps the
 * working point of each fan that meets the duty, and ReadFan and ReadSpectra look these up by
 * their index in that list. A new search replaces the list, so indices hold only until then. Curve
 * needs no search, as it finds the fan by type and takes speed and density from the caller.
 */
#include "makers/fans/fan_map.h"
#include "makers/fans/punker.h"
#include "makers/fans/stand_in_tools.h"

#include <cmath>

namespace {

using namespace fan_stand_in;

// Any value but 0 tells the caller that the catalogue did not open.
constexpr int kNoCatalogue = 1;
constexpr double kMotorEfficiency = 0.88;

struct Model {
    QString type;
    QString series;
    int size = 0;
    double maxSpeed = 0;
};

std::vector<Model> ReadModels()
{
    std::vector<Model> models;
    for (const Row& row : ReadRange("punker"))
        models.push_back({row.Text("TYPE"), row.Text("SERIES"), row.Int("SIZE"), row.Double("MAXSPEED")});
    return models;
}

// The pointer leads into `m_range`, which is const and so never moves its elements; it stays valid
// for as long as the library does.
struct Found {
    const Model* model;
    physics::FanPoint point;
};

/// Answers Punker's calls with estimates from the fan laws, for the range in data/makers/punker.
class PunkerStandIn final : public PunkerLibrary {
public:
    // The folder plays no part, as the range was read at construction; an empty range counts as a
    // failure to open.
    int OpenCatalogue(const QString&) override { return m_range.empty() ? kNoCatalogue : 0; }

    int Search(double airFlow, double pressure, double density) override
    {
        m_found.clear();
        for (const Model& model : m_range) {
            const physics::Fan fan{physics::Impeller::Plug, model.size / 1000.0};
            const auto point = FindDuty(fan, airFlow, pressure, density);
            if (point && point->speed <= model.maxSpeed)
                m_found.push_back({&model, *point});
        }
        return static_cast<int>(m_found.size());
    }

    // An index outside the last search gives a fan with empty texts and zeros. The inlet level is
    // not set, and its 0 means that the catalogue gives none.
    PunkerFan ReadFan(int index) override
    {
        if (index < 0 || index >= std::ssize(m_found))
            return {};
        const auto& [model, point] = m_found[static_cast<size_t>(index)];
        physics::OctaveBands weighted{};
        // Weighting in dB is a sum for each band; only the first two sums go into `levels`.
        std::ranges::transform(point.outletSound, physics::kAWeighting, weighted.begin(), std::plus());
        return {.type = model->type,
                .series = model->series,
                .totalPressure = point.totalPressure,
                .soundPowerOutletA = physics::AWeightedLevel(point.outletSound),
                .speed = point.speed,
                .absorbedPower = point.shaftPower,
                .motorPower = point.shaftPower / kMotorEfficiency,
                .staticEfficiency = 100 * point.StaticEfficiency(),
                .totalEfficiency = 100 * point.TotalEfficiency(),
                .levels = {weighted[0], weighted[1]}};
    }

    void ReadSpectra(int index, Spectrum& inlet, Spectrum& outlet) override
    {
        // Cleared first, so a bad index gives silence and the places beyond the octave bands hold
        // 0.
        inlet.fill(0);
        outlet.fill(0);
        if (index < 0 || index >= std::ssize(m_found))
            return;
        const physics::FanPoint& point = m_found[static_cast<size_t>(index)].point;
        std::ranges::copy(point.inletSound, inlet.begin());
        std::ranges::copy(point.outletSound, outlet.begin());
    }

    std::vector<QPointF> Curve(const QString& type, double speed, double density) override
    {
        constexpr int kSamples = 10;
        const auto model = std::ranges::find(m_range, type.trimmed(), &Model::type);
        if (model == m_range.end() || speed <= 0)
            return {};
        const FanMap map{{physics::Impeller::Plug, model->size / 1000.0}, model->maxSpeed, 1, density};
        std::vector<QPointF> curve;
        // Eleven points, both ends included: `i` = 5 is half of the relative flow range. The cast
        // keeps the division from being one of integers, which would give 0 up to the last point.
        for (int i = 0; i <= kSamples; ++i) {
            const physics::FanPoint point = map.At(speed, static_cast<double>(i) / kSamples);
            curve.emplace_back(point.flow * kSecondsPerHour, point.totalPressure);
        }
        return curve;
    }

private:
    const std::vector<Model> m_range = ReadModels();
    std::vector<Found> m_found;
};

PunkerLibrary* g_otherLibrary = nullptr;

} // namespace

PunkerLibrary& Punker()
{
    // Built on the first call, even if another library is set by then, so the range is read in
    // either case.
    static PunkerStandIn standIn;
    return g_otherLibrary ? *g_otherLibrary : standIn;
}

void SetPunkerLibrary(PunkerLibrary* library)
{
    g_otherLibrary = library;
}
