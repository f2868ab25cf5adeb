#pragma once

#include "formats/solids/solid_assembly.h"
#include "formats/solids/solid_part.h"
#include "production/model3d/model_records.h"

#include <QChar>
#include <QString>

#include <array>
#include <span>
#include <vector>

// Where each part of a module lands in the module's assembly: X along the unit, Y across, Z up, from the module's
// corner. Vectors in cm, sizes in mm, as the assemblies take them.

/// One of the twelve frame profiles: its number when each gets its own file, its direction and its occurrence.
struct FrameProfile {
    int number;
    QChar direction; ///< L, H or P
    const char* occurrence;
};
std::span<const FrameProfile> FrameProfiles();

/// The frame of a module: profiles of size t between corner pieces.
struct ModuleFrame {
    double L, H, P, t;
    std::array<double, 3> corner;

    /// Of a profile in that direction, between the corners.
    double Length(QChar direction) const;
    /// "L:1" .. "P:4".
    SolidPlacement ProfilePlacement(const QString& occurrence) const;
    /// 1 to 8.
    SolidPlacement CornerPlacement(int number) const;
};

/// An omega's part and values once the series' overrides apply.
struct OmegaValues {
    QString name;
    double v = 0, g = 0, h = 0;
    double length = 0;
};
OmegaValues OmegaValuesOf(const MyModule::Omega& omega, const CModuleInfo& info);
SolidPlacement OmegaPlacement(const MyModule::Omega& omega, const OmegaValues& values, const MyModule& record,
                              bool compartment);

SolidPlacement PanelPlacement(const MyModule::Panel& panel, const MyModule& record, const CModuleInfo& info,
                              bool compartment);

/// Some cut-out is round or rectangular.
bool HasCutOut(const svilPann& panel);
/// What is cut into the panel beyond what its file name tells.
std::vector<lavPann> UntoldMachinings(const svilPann& panel, bool firstTold, bool panelMachinings);
/// The holes of the panel's part, in its own frame.
std::vector<SolidCut> PanelCuts(const svilPann& panel, bool panelMachinings);
