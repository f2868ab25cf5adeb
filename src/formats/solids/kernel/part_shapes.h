#pragma once

// The solid of a part, for the files of this folder only.

#include "formats/solids/solid_assembly.h"
#include "formats/solids/solid_model.h"
#include "formats/solids/solid_part.h"

#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <QByteArray>
#include <QString>

#include <map>

/// Builds the part's solid in its own frame, in mm; a null shape when it cannot (the reason in `error`).
TopoDS_Shape MakePartShape(const SolidPart& part, QString& error);

double ShapeVolume(const TopoDS_Shape& shape);

/// A part's solid with its volume in mm3.
struct PartSolid {
    TopoDS_Shape shape;
    double volume = 0;
};

/// The part's solid, made once for all parts of the same geometry until ForgetPartSolids(); nothing when it cannot be
/// made (the reason in `error`).
std::optional<PartSolid> CachedPartSolid(const SolidPart& part, QString& error);
using PartSolids = std::map<QByteArray, PartSolid>;
/// Starts the cache again; what it held is handed back, for the caller to let go of where it suits.
PartSolids ForgetPartSolids();

/// Where the placement puts its occurrence, mm.
gp_Trsf PlacementTransform(const SolidPlacement& at);

/// What solid_model.h gives the program, worked out by the kernel.
std::optional<double> KernelPartVolume(const SolidPart& part, QString* error);
std::optional<SolidBox> KernelPartBounds(const SolidPart& part, QString* error);
std::optional<double> KernelPartMass(const SolidPart& part, QString* error);
std::optional<bool> KernelSharesMoreThan(const PlacedSolidPart& a, const PlacedSolidPart& b, double volume,
                                         QString* error);
StepExportResult KernelStepAssembly(const QString& assemblyFile, const QString& stepFile);
