/*
 * Selects fans from a table of models for a given flow, pressure and density, then answers
 * questions about a fan by its code. Select runs the models of the wanted series through the fan
 * laws and keeps those that fit in m_results, which Result reads by index until the next
 * selection. The calls that take a fan or its code go through IndexOf, which loads the table on
 * first use and gives the position shared by m_range, m_models and m_dimensions. OpenDatabase sets
 * the flag that Initialise reports; the lookups don't consult it.
 */
#include "core/database.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "makers/fans/comefri.h"
#include "makers/fans/fan_map.h"
#include "makers/fans/stand_in_tools.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <cmath>
#include <mutex>
#include <optional>

namespace {

using namespace fan_stand_in;

// The codes are negative so that Select can return them in place of a count, which is 0 or more.
constexpr int kNoDatabase = -1;
constexpr int kBadDuty = -2;
constexpr int kUnknownFan = -3;

/// The spark-proof series have the performance of the plain ones.
QString PlainSeries(const QString& series)
{
    static const QHash<QString, QString> kPlain{{"TLB", "TLZ"}, {"NTB", "NTH"}, {"TZB", "TZF"}};
    return kPlain.value(series, series);
}

FanMap MapOf(const Row& model, double density = physics::Fan::kStandardDensity)
{
    // SIZE is in mm and the fan takes metres, so 710 becomes 0.71. IMPELLER is cast without a
    // check: its number must be the value of an enumerator.
    return {{static_cast<physics::Impeller>(model.Int("IMPELLER")), model.Double("SIZE") / 1000},
            model.Double("MAXSPEED"),
            model.Double("POWERFACTOR"),
            density};
}

/// What an opening gives off into free space: it reflects the long waves back.
RISVENT::Bands FreeField(RISVENT::Bands bands, double area)
{
    constexpr double kSpeedOfSound = 343;
    for (size_t n = 0; n < bands.size(); ++n) {
        const double wavelength = kSpeedOfSound / physics::kOctaveCentres[n];
        // The loss is greatest in the low bands and shrinks as the opening grows. For 0.5 m² the
        // 63 Hz wave is 5.44 m long and loses 10·log10(1 + 29.6 / 12.57), about 5.3 dB; at 8 kHz
        // the loss is below 0.001 dB. The area must be above zero.
        bands[n] -= 10 * std::log10(1 + wavelength * wavelength / (8 * M_PI * area));
    }
    return bands;
}

ComefriDataReply DimensionsOf(const Row& model)
{
    ComefriDataReply dimensions;
    for (const QString& entry : model.Text("DIMENSIONS").split(';', Qt::SkipEmptyParts))
        dimensions.push_back({entry.section('=', 0, 0), entry.section('=', 1).toDouble()});
    return dimensions;
}

/// A spark-proof fan is of the series asked for, with the performance of its plain twin.
RISVENT Describe(const Row& model, const QString& series, const physics::Fan& fan, const physics::FanPoint& point)
{
    RISVENT result;
    result.fanCode = result.description = model.Text("CODE");
    result.modelName = model.Text("MODEL");
    result.seriesCode = model.Text("CLASS");
    result.circuitCode = series;
    result.fanSize = model.Int("SIZE");
    result.fanCount = 1;
    result.maxSpeedValue = result.maxSpeed = model.Int("MAXSPEED");
    result.motorPowerSingle = model.Double("MAXMOTOR");
    result.weight = model.Double("WEIGHT");

    result.speed = qRound(point.speed);
    result.totalPressure = point.totalPressure;
    result.staticPressure = RoundDecimals(point.StaticPressure(), 2);
    result.dynamicPressure = point.dynamicPressure;
    result.outletVelocity = point.outletVelocity;
    result.totalEfficiency = 100 * point.TotalEfficiency();
    result.staticEfficiency = 100 * point.StaticEfficiency();
    result.absorbedPower = point.shaftPower / 1000;
    result.kFactor = NozzleFactor(fan);
    // The nozzle's law, flow = k·√Δp, solved for the pressure: 10000 m³/h at a factor of 200 gives
    // 50² = 2500 Pa. The factor must belong to a flow in m³/h.
    result.nozzlePressure = std::pow(point.flow * kSecondsPerHour / result.kFactor, 2);

    result.outletOctaves = point.outletSound;
    result.inletOctaves = point.inletSound;
    // Set A is the inlet's and set B the outlet's; the totals below come from the spectra before
    // this correction.
    result.octaveBandsA = FreeField(point.inletSound, fan.OutletArea());
    result.octaveBandsB = FreeField(point.outletSound, fan.OutletArea());
    result.soundPowerOutlet = physics::TotalLevel(point.outletSound);
    result.soundPowerInlet = physics::TotalLevel(point.inletSound);
    result.soundPowerA = result.soundPowerOutletA = physics::AWeightedLevel(point.outletSound);
    result.soundPowerInletA = physics::AWeightedLevel(point.inletSound);
    return result;
}

/// Answers Comefri's calls with estimates from the fan laws, for the range in data/makers/comefri. The range is read
/// at the first call that needs it: the program opens the library at every start, and most starts select no fan.
class ComefriStandIn final : public ComefriLibrary {
public:
    int OpenDatabase(const QString& folder) override
    {
        // The name is appended as it stands, so the folder has to end in a separator, as
        // ComefriFolder's does.
        m_opened = QFileInfo::exists(folder + "range.tsv");
        return Initialise();
    }
    int Initialise() override { return m_opened ? 0 : kNoDatabase; }

    int Select(const ComefriRequest& request) override
    {
        // Cleared before the checks, so that a refused request leaves no earlier fans for Result
        // to return.
        m_results.clear();
        if (Range().empty())
            return kNoDatabase;
        // Written as a negation so that NaN is refused as well: NaN > 0 is false.
        if (!(request.airFlow > 0 && request.density > 0))
            return kBadDuty;
        const QString series = PlainSeries(request.series);
        for (size_t index = 0; index < m_range.size(); ++index) {
            const Model& model = m_models[index];
            if (model.series != series)
                continue;
            auto point = FindDuty(model.map.fan, request.airFlow, request.pressure, request.density);
            if (!point || point->speed > model.map.maxSpeed)
                continue;
            // FindDuty was given the bare fan, so the map's power factor comes in here, ahead of
            // the motor check and of Describe, which both work with the corrected shaft power.
            point->shaftPower *= model.map.powerFactor;
            constexpr double kUsualMotorMargin = 1.2;
            // A shaft power of 5000 W asks for more than 1.2 · 5 = 6 kW: a model whose largest
            // motor has 5.5 kW drops out, one with 7.5 kW stays.
            if (kUsualMotorMargin * point->shaftPower / 1000 < model.largestMotor)
                m_results.push_back(Describe(m_range[index], request.series, model.map.fan, *point));
        }
        return static_cast<int>(m_results.size());
    }

    RISVENT Result(int index) override
    {
        return index >= 0 && index < std::ssize(m_results) ? m_results[static_cast<size_t>(index)] : RISVENT();
    }

    int GetDimensions(const ComefriDataRequest& request, ComefriDataReply& reply) override
    {
        const std::optional<size_t> index = IndexOf(request.fanCode);
        reply = index ? m_dimensions[*index] : ComefriDataReply();
        return index ? 0 : kUnknownFan;
    }

    int GetBasePrice(const ComefriPriceRequest& request, double& price) override
    {
        // The maker's list price is the manufacturer's price list: one source, which cannot disagree with itself.
        const Row model = Find(request.fanCode);
        // For a code outside the range no query is made, and the caller's variable is set to 0
        // instead of keeping its old value.
        price = model ? CDBPrezzi()
                            .QueryRow("SELECT PREZZO FROM PREZZI WHERE CODINTERNO = ?", {request.fanCode})
                            .Double("PREZZO")
                      : 0;
        return model ? 0 : kUnknownFan;
    }

    ComefriErpReply CheckErp(const RISVENT& fan, const ComefriErpRequest& request) override
    {
        const Row model = Find(fan.fanCode);
        if (!model)
            return {};
        const FanMap map = MapOf(model);
        const double belts = request.arrangement == 1 ? request.driveEfficiency : 1;
        // MeetsEcodesign gets the fan without its power factor, so the factor divides the
        // efficiency here. The drive's efficiency is a fraction, those of motor and inverter are
        // percentages: 90 % with belts at 0.95 and a factor of 1.1 gives 0.9 · 0.95 / 1.1 = 0.777,
        // and a 97 % inverter brings it to 0.754.
        const double onMains = request.motorEfficiency / 100 * belts / map.powerFactor;
        return {MeetsEcodesign(map.fan, request.speed, onMains, false),
                MeetsEcodesign(map.fan, request.speed, onMains * request.inverterEfficiency / 100, true)};
    }

    std::vector<ComefriMotor> GetMotors(const QString& fanCode) override
    {
        std::vector<ComefriMotor> motors;
        for (const QString& motor : Find(fanCode).Text("MOTORS").split(';', Qt::SkipEmptyParts))
            motors.push_back({motor.section('/', 0, 0), motor.section('/', 1, 1).toDouble(), motor.section('/', 2)});
        return motors;
    }

    std::optional<std::vector<ComefriCurve>> GetCurves(ComefriCurveKind kind, const RISVENT& fan) override
    {
        const Row model = Find(fan.fanCode);
        // Dynamic pressure is ½·ρ·v², so the density of the selection can be got back from the
        // record: 2 · 86.4 Pa / (12 m/s)² = 1.2 kg/m³. The curves are then worked out for that air
        // and not for standard air.
        const double density = SafeDivide(2 * fan.dynamicPressure, fan.outletVelocity * fan.outletVelocity);
        if (!model || fan.speed <= 0 || density <= 0)
            return std::nullopt;
        return MapOf(model, density).Lines(kind, fan.speed);
    }

private:
    /// A selection asks for each candidate's model some ten times: the range is looked up by its codes.
    Row Find(const QString& fanCode)
    {
        const std::optional<size_t> index = IndexOf(fanCode);
        return index ? m_range[*index] : Row();
    }

    std::optional<size_t> IndexOf(const QString& fanCode)
    {
        // Called for its effect: it fills m_byCode before the lookup reads it.
        Range();
        const auto found = m_byCode.constFind(fanCode.trimmed());
        return found == m_byCode.constEnd() ? std::nullopt : std::optional(*found);
    }

    const std::vector<Row>& Range()
    {
        // Later callers wait here until the first has filled the containers. This covers the
        // reading alone: m_results has no lock, so a selection and the reading of its results
        // belong on one thread.
        std::call_once(m_read, [this] {
            m_range = ReadRange("comefri");
            // Every selection goes through the whole range, and each candidate asks for its model's sizes, which the
            // range writes as "a=710;b=1120".
            m_models.reserve(m_range.size());
            m_dimensions.reserve(m_range.size());
            for (const Row& model : m_range) {
                // Both lists grow by one for each row, which keeps an index into m_range valid for
                // them too.
                m_models.push_back({model.Text("SERIES"), MapOf(model), model.Double("MAXMOTOR")});
                m_dimensions.push_back(DimensionsOf(model));
            }
            // The first model of a code answers for it, as a search from the top would find it.
            for (size_t index = 0; index < m_range.size(); ++index)
                if (const QString code = m_range[index].Text("CODE"); !m_byCode.contains(code))
                    m_byCode.insert(code, index);
        });
        return m_range;
    }

    bool m_opened = false;
    std::once_flag m_read;
    /// What a selection reads of each model of the range.
    struct Model {
        QString series;
        FanMap map;
        double largestMotor; ///< kW
    };

    std::vector<Row> m_range;
    std::vector<Model> m_models;
    std::vector<ComefriDataReply> m_dimensions; ///< of each model of the range
    QHash<QString, size_t> m_byCode;
    std::vector<RISVENT> m_results;
};

} // namespace

ComefriLibrary& Comefri()
{
    // One instance serves all callers, so a new selection replaces the results of the one before,
    // whoever made it.
    static ComefriStandIn library;
    return library;
}

QString ComefriFolder()
{
    return SuppliedDataFolder() + "makers/comefri/";
}

double ComefriPlugFanWeight(const QString& fanCode, int motorFrame)
{
    const QString range = fanCode.startsWith("TE ") ? "PTE" : fanCode.left(3);
    // The range becomes a folder name, so a code with a separator or two dots in it gets the
    // answer for an unknown weight, 0.
    if (range.contains('/') || range.contains('\\') || range.contains(".."))
        return 0;
    QFile file(ComefriFolder() + range + "/fsw.xml");
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // A parse error also makes atEnd true, so a damaged file ends the loop. Elements are told
    // apart by their attributes alone, and the first with both the code and the motor frame gives
    // the weight.
    for (QXmlStreamReader xml(&file); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes row = xml.attributes();
        if (row.value("t_codven") == fanCode.trimmed() && row.value("t_tagcat").toInt() == motorFrame)
            return row.value("t_pesfan").toDouble();
    }
    return 0;
}
