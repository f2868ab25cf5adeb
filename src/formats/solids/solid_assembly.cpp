/*
 * Turns assembly text into occurrences and back, and does the arithmetic of their placements.
 * Reading goes line by line, and one line that does not parse gives up the whole file; writing
 * puts out the same fields in the same order. A placement keeps cm and radians as the file does,
 * while points and shifts are in mm, so the factor of ten comes in wherever the two meet. Points
 * take the translation first and then the turns in list order, and a shift is taken back through
 * those turns in reverse.
 */
#include "formats/solids/solid_assembly.h"
#include "formats/solids/solid_numbers.h"
#include "formats/solids/working_file.h"

#include <QTextStream>

#include <cmath>

namespace {

constexpr const char* kHeader = "# zelnor assembly";

// Indexed by the value of SolidPlacement::Axis, so the order must stay that of the enum.
constexpr const char* kAxisNames[] = {"X", "Y", "Z"};

// occurrence NAME|FILE|X Y Z|ANGLE AXIS ...|fixed
std::optional<SolidOccurrence> ReadOccurrence(const QString& text)
{
    const QStringList fields = text.split('|');
    if (fields.size() < 3)
        return std::nullopt;
    SolidOccurrence occurrence{fields[0].trimmed(), fields[1].trimmed(), {}, false};
    const QStringList position = fields[2].split(' ', Qt::SkipEmptyParts);
    if (occurrence.name.isEmpty() || occurrence.file.isEmpty() || position.size() != 3 ||
        !ReadSolidFileNumber(position[0], occurrence.placement.x) ||
        !ReadSolidFileNumber(position[1], occurrence.placement.y) ||
        !ReadSolidFileNumber(position[2], occurrence.placement.z))
        return std::nullopt;
    // The turns and the mark are optional: "A:1|a.part|1 0 2" is a whole occurrence, unturned and
    // not fixed.
    if (fields.size() > 3) {
        const QStringList turns = fields[3].split(' ', Qt::SkipEmptyParts);
        if (turns.size() % 2)
            return std::nullopt;
        for (qsizetype i = 0; i < turns.size(); i += 2) {
            SolidPlacement::Rotation rotation;
            // The place in this list becomes the enum value below, and a letter that is not in it
            // gives -1 and fails the line.
            const qsizetype axis = QStringList{"X", "Y", "Z"}.indexOf(turns[i + 1]);
            if (!ReadSolidFileNumber(turns[i], rotation.angle) || axis < 0)
                return std::nullopt;
            rotation.axis = static_cast<SolidPlacement::Axis>(axis);
            occurrence.placement.rotations.push_back(rotation);
        }
    }
    occurrence.fixed = fields.size() > 4 && fields[4].trimmed() == "fixed";
    return occurrence;
}

} // namespace

double SquaredAngle(double angle)
{
    constexpr double kQuarter = M_PI / 2;
    constexpr double kNearSquare = 1e-3; // rad
    // 1.57075 is 0.99997 quarters, rounds to 1 and lies 0.00005 rad off, so it becomes the exact
    // quarter; 1.5 also rounds to 1 but lies 0.07 rad off and stays as it is.
    const double quarters = std::round(angle / kQuarter);
    return std::abs(angle - quarters * kQuarter) < kNearSquare ? quarters * kQuarter : angle;
}

namespace {

constexpr double kMmPerCm = 10;

std::array<double, 3> Turned(std::array<double, 3> point, const SolidPlacement::Rotation& turn, double sign = 1)
{
    // The two other axes in cyclic order keep every turn right-handed: about Y, u is Z and v is X.
    // The sign is applied after squaring, so that a turn back undoes exactly the turn made.
    const int axis = static_cast<int>(turn.axis), u = (axis + 1) % 3, v = (axis + 2) % 3;
    const double angle = sign * SquaredAngle(turn.angle), c = std::cos(angle), s = std::sin(angle);
    // Both old values are needed for both new ones, so they are copied before the first is
    // overwritten.
    const double pu = point[u], pv = point[v];
    point[u] = c * pu - s * pv;
    point[v] = s * pu + c * pv;
    return point;
}

} // namespace

std::array<double, 3> PlacedPoint(const SolidPlacement& at, std::array<double, 3> point)
{
    point = {point[0] + at.x * kMmPerCm, point[1] + at.y * kMmPerCm, point[2] + at.z * kMmPerCm};
    for (const SolidPlacement::Rotation& turn : at.rotations)
        point = Turned(point, turn);
    return point;
}

// The translation comes before the turns: a move of the placed part is the same move taken back through all of them.
SolidPlacement MovedBy(const SolidPlacement& at, std::array<double, 3> shift)
{
    SolidPlacement moved = at;
    // With x = 1 cm and a quarter turn about Z, the origin lands at (0, 10, 0) mm. A shift of (0,
    // 10, 0) turns back to (10, 0, 0), x becomes 2, and the origin lands at (0, 20, 0).
    for (auto turn = at.rotations.rbegin(); turn != at.rotations.rend(); ++turn)
        shift = Turned(shift, *turn, -1);
    moved.x += shift[0] / kMmPerCm;
    moved.y += shift[1] / kMmPerCm;
    moved.z += shift[2] / kMmPerCm;
    return moved;
}

// Turned about the upright through c, a placed point p lands at 2c - p across and along: the same half turn after the
// placement's own turns, then moved by 2c.
SolidPlacement HalfTurnedAbout(const SolidPlacement& at, double x, double y)
{
    SolidPlacement turned = at;
    // Appended last, so the half turn acts after the others; MovedBy must get the placement that
    // already holds it, to take the shift back through it too.
    turned.Rotate(M_PI, SolidPlacement::Axis::Z);
    return MovedBy(turned, {2 * x, 2 * y, 0});
}

SolidOccurrence* SolidAssembly::Find(const QString& occurrence)
{
    // The first of equal names wins. The pointer goes into the vector and holds only until that
    // reallocates or the occurrence is moved.
    for (SolidOccurrence& each : occurrences)
        if (each.name == occurrence)
            return &each;
    return nullptr;
}

bool IsSolidAssemblyFile(const QString& path)
{
    return path.endsWith(kSolidAssemblyExtension, Qt::CaseInsensitive);
}

std::optional<SolidAssembly> ReadSolidAssembly(const QString& path, QString* error)
{
    std::optional<QByteArray> text = ReadWorkingFile(path, error);
    if (!text)
        return std::nullopt;
    return ReadSolidAssemblyText(std::move(*text), path, error);
}

std::optional<SolidAssembly> ReadSolidAssemblyText(QByteArray text, const QString& path, QString* error)
{
    auto fail = [&](const QString& why) -> std::optional<SolidAssembly> {
        if (error)
            *error = QString("%1: %2").arg(path, why);
        return std::nullopt;
    };
    QTextStream in(&text, QIODevice::ReadOnly | QIODevice::Text);
    SolidAssembly assembly;
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Counted before blank and comment lines are skipped, so that the number in an error is
        // the line's place in the file.
        ++lineNumber;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Without a space this is -1 and left() returns the whole line, so a bare "assembly" gives
        // an empty name.
        const qsizetype space = line.indexOf(' ');
        const QString key = line.left(space);
        const QString rest = space < 0 ? QString() : line.mid(space + 1).trimmed();
        if (key == "assembly") {
            assembly.name = rest;
            continue;
        }
        const auto occurrence = key == "occurrence" ? ReadOccurrence(rest) : std::nullopt;
        if (!occurrence)
            return fail(QString("line %1 is not understood").arg(lineNumber));
        assembly.occurrences.push_back(*occurrence);
    }
    return assembly;
}

bool WriteSolidAssembly(const SolidAssembly& assembly, const QString& path)
{
    QString text;
    QTextStream out(&text);
    out << kHeader << "\n# occurrence name|file|x y z (cm)|angle axis ... (translate, then rotate)|fixed\n";
    out << "assembly " << assembly.name << "\n";
    for (const SolidOccurrence& each : assembly.occurrences) {
        const SolidPlacement& at = each.placement;
        out << "occurrence " << each.name << "|" << each.file << "|" << SolidFileNumber(at.x) << " "
            << SolidFileNumber(at.y) << " " << SolidFileNumber(at.z) << "|";
        for (const SolidPlacement::Rotation& turn : at.rotations)
            out << SolidFileNumber(turn.angle) << " " << kAxisNames[static_cast<int>(turn.axis)] << " ";
        // The bar is written even without turns, which keeps the mark in the fifth field where the
        // reader looks for it.
        out << "|" << (each.fixed ? "fixed" : "") << "\n";
    }
    out.flush();
    return ReplaceWorkingFile(path, text.toUtf8());
}
