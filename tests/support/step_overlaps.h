#pragma once

#include <QString>

#include <optional>
#include <vector>

// Where the solids of a STEP file, as the modelling kernel's own reader places them, stand in one another: a
// workshop reads a model whose parts share volume as wrong.

struct StepOverlap {
    QString first, second; ///< the parts' occurrence paths from the root, "module/part"
    double shared = 0;     ///< mm3
    double smaller = 0;    ///< mm3, the smaller part's own volume
};

/// Each pair of the file's solids that share more than `allowed` mm3 and more than `share` of the smaller one's volume,
/// the largest first; nothing when the reader fails.
std::optional<std::vector<StepOverlap>> SharedVolumes(const QString& path, double allowed, double share);
