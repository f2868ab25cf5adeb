#pragma once

#include <QStringList>

// A file is written under a temporary name beside its place and then takes that name, so that no reader meets half
// of it. A program killed in between leaves the temporary file, which nothing else removes.

/// Removes what killed writes left in the work folders, and returns their paths. A file that changed in the last
/// minute is kept: another program on the same installation may be writing it.
QStringList ClearLeftoverWrites();

/// A temporary file of a write, by its name: "unit.dxf.part", "model.step.partial". A 3-D part, "frame.part", is not.
bool IsLeftoverWrite(const QString& fileName);
