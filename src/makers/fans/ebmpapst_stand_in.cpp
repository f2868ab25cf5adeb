/*
 * Answers three text requests about a table of fans, parsing fields parted by semicolons and
 * replying in the same form with decimal commas. Search tries the whole table against a duty, Data
 * works out the duty again for one code and also leaves a chart on disk, and Details returns
 * stored values. Nothing is carried from one request to the next, so Data needs no Search before
 * it. Callers reach all this through EbmPapst, which gives way to a library set from outside.
 */
#include "core/format.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "makers/fans/ebmpapst.h"
#include "makers/fans/fan_chart_svg.h"
#include "makers/fans/stand_in_tools.h"

#include <QDir>

#include <cmath>

namespace {

using namespace fan_stand_in;

constexpr int kUnknownFan = -1;
constexpr double kControllerEfficiency = 0.95;
constexpr QSizeF kChartSize{800, 560};

struct Model {
    QString code;
    QString article;
    QString type;
    QString supply;
    int size = 0;
    double maxSpeed = 0;
    double motor = 0; ///< W taken from the mains at the top speed
    double current = 0;

    FanMap MapIn(double density) const { return {{physics::Impeller::Plug, size / 1000.0}, maxSpeed, 1, density}; }
};

std::vector<Model> ReadModels()
{
    std::vector<Model> models;
    // The braces fill Model by position, so this list and the order of its fields must change
    // together.
    for (const Row& row : ReadRange("ebmpapst"))
        models.push_back({row.Text("CODE"), row.Text("ARTICLE"), row.Text("TYPE"), row.Text("SUPPLY"), row.Int("SIZE"),
                          row.Double("MAXSPEED"), row.Double("MOTOR"), row.Double("CURRENT")});
    return models;
}

/// The library's numbers have a decimal comma.
QString Comma(double value, int decimals)
{
    return FormatNumber(value, decimals).replace('.', ',');
}

double Read(const QString& field)
{
    return LeadingNumber(QString(field).replace(',', '.'));
}

/// Answers EBM-Papst's calls with estimates from the fan laws, for the range in data/makers/ebmpapst.
class EbmPapstStandIn final : public EbmPapstLibrary {
public:
    int Search(const QByteArray& request, QByteArray& reply) override
    {
        // The fields are read with value(), which gives an empty string past the end, so a short
        // request does not index out of range.
        const QStringList fields = QString::fromLatin1(request).split(';');
        const double flow = Read(fields.value(0));
        const double pressure = Read(fields.value(1));
        const double tolerance = Read(fields.value(2));
        const double density = Read(fields.value(3));
        QStringList found;
        for (const Model& model : m_range) {
            const FanMap map = model.MapIn(density);
            const auto point = FindDuty(map.fan, flow, pressure, density);
            // Shaft power over the efficiencies of controller and motor gives the power from the
            // mains. A 1000 W motor has 0.8 + 0.04 · 1 = 0.84, so 700 W at the shaft become 700 /
            // 0.95 / 0.84 = 877 W. With a tolerance of 10 % that is 965 W and the fan is offered;
            // with 15 % it is 1009 W and the fan is not.
            const double electric = point ? point->shaftPower / kControllerEfficiency / MotorEfficiency(model) : 0;
            if (point && point->speed <= map.maxSpeed && electric * (1 + tolerance / 100) <= model.motor)
                found << model.code << model.article << QString::number(model.size) << "EC"
                      << ""
                      << "";
        }
        reply = (found.join(';') + ';').toLatin1();
        // Six is the number of fields added for each fan above; the two blank ones keep that
        // count. The list can't be counted from the reply, which holds a semicolon even when no
        // fan is found.
        return static_cast<int>(found.size() / 6);
    }

    int Data(const QByteArray& request, QByteArray& reply) override
    {
        const QStringList fields = QString::fromLatin1(request).split(';');
        const Model* model = Find(fields.value(0));
        const double density = Read(fields.value(3));
        if (!model)
            return kUnknownFan;
        const FanMap map = model->MapIn(density);
        // The flow comes in m³/s here but in m³/h in Search, hence the factor. The top speed and
        // the motor's power are not checked again, so the point may lie beyond what Search would
        // offer.
        const auto point = FindDuty(map.fan, Read(fields.value(7)) * kSecondsPerHour, Read(fields.value(6)), density);
        if (!point)
            return kUnknownFan;
        const double electric = point->shaftPower / kControllerEfficiency / MotorEfficiency(*model);
        // Readers find these values by position. The fourth is the efficiency from the mains to
        // the air, the fifth the speed on a scale that reaches 10 at the top speed: 1500 of 2000
        // rpm gives "7,50". Ten values stand here, followed by eight inlet bands, eight outlet
        // bands and the total pressure, 27 in all.
        QStringList values{Comma(point->speed, 0),
                           Comma(electric, 0),
                           Comma(point->shaftPower, 0),
                           Comma(100 * point->StaticEfficiency() * kControllerEfficiency * MotorEfficiency(*model), 1),
                           Comma(10 * point->speed / map.maxSpeed, 2),
                           Comma(point->flow * kSecondsPerHour, 0),
                           Comma(point->dynamicPressure, 0),
                           Comma(physics::AWeightedLevel(point->outletSound), 1),
                           Comma(physics::AWeightedLevel(point->inletSound), 1),
                           Comma(physics::AWeightedLevel(point->outletSound), 1)};
        for (const double band : point->inletSound)
            values << Comma(band, 1);
        for (const double band : point->outletSound)
            values << Comma(band, 1);
        values << Comma(point->totalPressure, 0);
        reply = values.join(';').toLatin1();
        DrawChart(*model, map, *point);
        return 0;
    }

    int Details(const QByteArray& request, QByteArray& reply) override
    {
        // The whole request is the code; it is not split into fields.
        const Model* model = Find(QString::fromLatin1(request));
        if (!model)
            return kUnknownFan;
        reply = QStringList{model->supply, Comma(model->motor, 0), Comma(model->current, 2), Comma(model->maxSpeed, 0),
                            model->type}
                    .join(';')
                    .toLatin1();
        return 0;
    }

private:
    /// Of the EC motor at full load.
    static double MotorEfficiency(const Model& model) { return 0.8 + 0.04 * std::log10(model.motor / 100); }

    const Model* Find(const QString& code) const
    {
        const auto found = std::ranges::find(m_range, code.trimmed(), &Model::code);
        return found == m_range.end() ? nullptr : &*found;
    }

    static void DrawChart(const Model& model, const FanMap& map, const physics::FanPoint& point)
    {
        // The folder has to exist before the file is written; mkpath also creates missing parents
        // and accepts a folder that is already there.
        QDir().mkpath(EbmPapstChartFolder());
        WriteFileAtomically(EbmPapstChartFolder() + model.code + ".svg",
                            DrawFanChartSvg(map, point, model.type, kChartSize).toUtf8());
    }

    // Filled once and constant afterwards, so the pointers that Find returns stay valid as long as
    // the library does.
    const std::vector<Model> m_range = ReadModels();
};

EbmPapstLibrary* g_otherLibrary = nullptr;

} // namespace

EbmPapstLibrary& EbmPapst()
{
    // Built at the first call even if another library is set, so the table is read then in either
    // case.
    static EbmPapstStandIn standIn;
    return g_otherLibrary ? *g_otherLibrary : standIn;
}

void SetEbmPapstLibrary(EbmPapstLibrary* library)
{
    // The pointer is kept without taking ownership: the library must outlive its use here. A
    // reference that EbmPapst gave out earlier still leads to the previous one.
    g_otherLibrary = library;
}

QString EbmPapstChartFolder()
{
    return FolderPath(Folder::FanCurves) + "/EBMGraphic/";
}
