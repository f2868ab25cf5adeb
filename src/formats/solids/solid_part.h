#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// A part of the 3-D model as a small text file: the generator that makes its solid, its named parameters in mm, the
// features it suppresses, the holes cut into it, and what the assembly tells of it (part code, mass, colour). The
// library holds one such file a template; the export copies it and sets what the unit needs.

/// A hole cut through a part, at right angles to the face it is on.
struct SolidCut {
    enum class Shape { Round, Rectangle };
    Shape shape = Shape::Round;
    double x = 0; ///< round: the centre; rectangle: the corner with the smaller coordinates (mm, on the face)
    double y = 0;
    double a = 0;     ///< round: the diameter; rectangle: the width (mm)
    double b = 0;     ///< rectangle: the height (mm)
    QString face;     ///< empty: the part's main body; else the label of the feature cut (a flange)
    double depth = 0; ///< 0: through the whole part
    bool operator==(const SolidCut&) const = default;
};

struct SolidPart {
    QString generator;                    ///< one of SolidGenerators()
    std::map<QString, double> parameters; ///< named parameters in mm, names in capitals
    QStringList suppressed;               ///< features left out of the solid
    QStringList envelope; ///< a box's three sizes or a cylinder's diameter and length, by parameter name
    std::vector<SolidCut> cuts;
    QString code;               ///< the part code carried into the assembly
    std::optional<double> mass; ///< kg; without it the mass follows from the density
    double density = 7.85;      ///< kg/dm3, when no mass is set
    QColor colour = QColor(200, 200, 200);

    double Parameter(const QString& name, double fallback = 0) const;
    bool HasParameter(const QString& name) const { return parameters.count(name) > 0; }
    bool Suppressed(const QString& feature) const { return suppressed.contains(feature, Qt::CaseInsensitive); }
};

/// Reads a part file; an unreadable or malformed file gives nothing and says why in `error`.
std::optional<SolidPart> ReadSolidPart(const QString& path, QString* error = nullptr);
/// The part that the text of a part file holds, as `ReadSolidPart` reads it; `path` names the file in the error.
std::optional<SolidPart> ReadSolidPartText(QByteArray text, const QString& path, QString* error = nullptr);
/// The text of the part's file, as `WriteSolidPart` writes it.
QByteArray SolidPartText(const SolidPart& part);
/// Replaces the file atomically; false when it cannot be written.
bool WriteSolidPart(const SolidPart& part, const QString& path);
/// Writes the part as `WriteSolidPart` does and gives it as its file now reads back, with the file's rounding of its
/// numbers, without reading the file; nothing when it cannot be written.
std::optional<SolidPart> WriteSolidPartAsRead(const SolidPart& part, const QString& path);

/// The generators that a part file may name.
QStringList SolidGenerators();
