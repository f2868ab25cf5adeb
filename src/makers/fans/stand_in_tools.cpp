/*
 * Reads the makers' ranges and does the fan calculations that the built-in libraries share.
 * ReadRange turns tables into rows, and FindDuty gives the working point on which their selections
 * rest. NozzleFactor and MeetsEcodesign rate a fan by itself, without a duty.
 */
#include "makers/fans/stand_in_tools.h"

#include "core/installation/source_files.h"

#include <cmath>

namespace fan_stand_in {

std::vector<Row> ReadRange(const QString& maker)
{
    std::vector<Row> rows;
    for (const SourceFile& file : ReadSourceFiles("makers/" + maker, "range.tsv")) {
        const TsvTable table = TsvTable::Parse(file.text);
        // Shared by all rows of a file; each file keeps its own header, so the order of columns
        // may differ between files.
        const auto columns = std::make_shared<const ColumnNames>(table.header);
        for (const TsvTable::Line& line : table.lines) {
            QVariantList values;
            for (const std::optional<QString>& cell : line.cells)
                values.append(cell ? QVariant(*cell) : QVariant());
            // Gives each row one value per column: a short line gets invalid values at its end, a
            // long one is cut.
            values.resize(table.header.size());
            rows.emplace_back(columns, values);
        }
    }
    return rows;
}

std::optional<physics::FanPoint> FindDuty(const physics::Fan& fan, double flow, double pressure, double density)
{
    constexpr double kLeastStaticEfficiency = 0.28;
    const auto point = fan.ForStaticPressure(flow / kSecondsPerHour, pressure, density);
    return point && point->StaticEfficiency() >= kLeastStaticEfficiency ? point : std::nullopt;
}

double NozzleFactor(const physics::Fan& fan)
{
    constexpr double kPerSquareMetre = 1010;
    const int inlets = fan.impeller == physics::Impeller::Plug ? 1 : 2;
    // A plug fan has one inlet, the others two: 0.5 m gives 1010 · 0.25 = 252.5, rounded to 253,
    // or 505 with two.
    return std::round(kPerSquareMetre * inlets * fan.diameter * fan.diameter);
}

bool MeetsEcodesign(const physics::Fan& fan, double speed, double driveEfficiency, bool variableSpeed)
{
    if (!(speed > 0 && driveEfficiency > 0))
        return false;
    const double flow = fan.MinFlow(speed);
    // Dividing a flow by its relative flow gives the flow at relative flow 1, which is taken as
    // the best point.
    const physics::FanPoint best = fan.At(speed, flow / fan.At(speed, flow).relativeFlow);
    const double kilowatts = best.shaftPower / driveEfficiency / 1000;
    const double logPower = std::log(kilowatts);
    const bool plug = fan.impeller == physics::Impeller::Plug;

    // The target grows with the logarithm of the electric input, more slowly above 10 kW. A plug
    // fan at 1 kW has a logarithm of 0 and needs 62 - 10.5 = 51.5 %.
    double target = 0;
    if (fan.impeller == physics::Impeller::ForwardCurved)
        target = 49 + (kilowatts <= 10 ? 2.74 * logPower - 6.33 : 0.78 * logPower - 1.88);
    else
        target = (plug ? 62 : 64) + (kilowatts <= 10 ? 4.56 * logPower - 10.5 : 1.1 * logPower - 2.6);

    // Speed control earns a bonus: 1.088 at 1 kW, falling to 1.04 from 5 kW, where both formulas
    // nearly meet.
    const double partLoadBonus = !variableSpeed ? 1 : kilowatts >= 5 ? 1.04 : 1.088 - 0.03 * logPower;
    return 100 * (plug ? best.StaticEfficiency() : best.TotalEfficiency()) * driveEfficiency * partLoadBonus >= target;
}

} // namespace fan_stand_in
