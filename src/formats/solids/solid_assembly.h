#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// An assembly of the 3-D model as a small text file: named occurrences of part files and of other assemblies, each
// with its placement. Files are named relative to the assembly's folder.

/// Where an occurrence lands: translated first by (x, y, z) in cm, then rotated about the axes through the origin in
/// the order given (angles in radians).
struct SolidPlacement {
    enum class Axis { X, Y, Z };
    struct Rotation {
        double angle = 0;
        Axis axis = Axis::X;
        bool operator==(const Rotation&) const = default;
    };
    double x = 0;
    double y = 0;
    double z = 0;
    std::vector<Rotation> rotations;

    SolidPlacement& Rotate(double angle, Axis axis)
    {
        rotations.push_back({angle, axis});
        return *this;
    }
    bool operator==(const SolidPlacement&) const = default;
};

/// The program's quarter and half turns come rounded to five digits (1.57075, 3.1415): a turn within a thousandth of a
/// radian of a multiple of the quarter turn is that multiple, so that the parts stand square.
double SquaredAngle(double angle);

/// Where the placement puts a point of its occurrence's own frame, mm, its turns squared.
std::array<double, 3> PlacedPoint(const SolidPlacement& at, std::array<double, 3> point);

/// The placement followed by a move of the placed part, mm.
SolidPlacement MovedBy(const SolidPlacement& at, std::array<double, 3> shift);

/// The placement followed by a half turn about the upright through (x, y), mm.
SolidPlacement HalfTurnedAbout(const SolidPlacement& at, double x, double y);

struct SolidOccurrence {
    QString name; ///< "P140-2500L:1"
    QString file; ///< a part file or an assembly file, relative to the assembly's folder
    SolidPlacement placement;
    bool fixed = false;
    bool operator==(const SolidOccurrence&) const = default;
};

struct SolidAssembly {
    QString name;
    std::vector<SolidOccurrence> occurrences;

    /// The occurrence of that name, or null.
    SolidOccurrence* Find(const QString& occurrence);
};

/// The file's extension tells an assembly from a part.
inline constexpr const char* kSolidAssemblyExtension = ".assembly";
inline constexpr const char* kSolidPartExtension = ".part";
bool IsSolidAssemblyFile(const QString& path);

std::optional<SolidAssembly> ReadSolidAssembly(const QString& path, QString* error = nullptr);
/// The assembly that the text of an assembly file holds, as `ReadSolidAssembly` reads it; `path` names the file in the
/// error.
std::optional<SolidAssembly> ReadSolidAssemblyText(QByteArray text, const QString& path, QString* error = nullptr);
/// Replaces the file atomically; false when it cannot be written.
bool WriteSolidAssembly(const SolidAssembly& assembly, const QString& path);
