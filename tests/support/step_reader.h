#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// A STEP file as the modelling kernel's own reader gives it back: the tree of assemblies and parts, each part with
// its solid's volume, where it lies in the whole, its colour and its material's density.

struct StepBounds {
    std::array<double, 3> min{}; ///< mm, in the frame of the file's root
    std::array<double, 3> max{};
    bool Inside(const StepBounds& outer, double tolerance) const;
};

struct StepNode {
    QString name;    ///< the occurrence's name (the root: its product's)
    QString product; ///< the part's or assembly's own name
    bool assembly = false;
    std::vector<StepNode> children;
    double volume = 0; ///< mm3, of a part or of all under an assembly
    StepBounds bounds; ///< placed
    std::optional<QColor> colour;
    double density = 0;  ///< of a part's material, kg/dm3
    double Mass() const; ///< kg, of a part or of all under an assembly

    const StepNode* Child(const QString& occurrence) const;
    int Parts() const; ///< part occurrences at every depth
};

/// The file's first free shape; nothing when the reader fails.
std::optional<StepNode> ReadStepFile(const QString& path);

/// Two of a STEP file's solids, as the reader places them, that stand in one another.
struct StepOverlap {
    QString first, second; ///< the parts' occurrence paths from the root, "module/part"
    double shared = 0;     ///< mm3
    double smaller = 0;    ///< mm3, the smaller part's own volume
};

/// Each pair of the file's solids that share more than `allowed` mm3 and more than `share` of the smaller one's volume,
/// the largest first; nothing when the reader fails.
std::optional<std::vector<StepOverlap>> SharedVolumes(const QString& path, double allowed, double share);
