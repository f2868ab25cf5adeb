#pragma once

// The solid of a part, for the files of this folder only.

#include "formats/solids/solid_model.h"
#include "formats/solids/solid_part.h"

#include <TopoDS_Shape.hxx>

#include <QString>

/// Builds the part's solid in its own frame, in mm; a null shape when it cannot (the reason in `error`).
TopoDS_Shape MakePartShape(const SolidPart& part, QString& error);

double ShapeVolume(const TopoDS_Shape& shape);

/// What solid_model.h gives the program, worked out by the kernel.
std::optional<double> KernelPartVolume(const SolidPart& part, QString* error);
std::optional<double> KernelPartMass(const SolidPart& part, QString* error);
StepExportResult KernelStepAssembly(const QString& assemblyFile, const QString& stepFile);
