#pragma once

#include "core/database.h"

class CBatteriaSect;
struct CoilData;
struct SaveContext;

// What the offers tables of water, direct-expansion and condenser coils have in common.

/// A coil that is still to be chosen is stored only in a template.
bool HasCoilRow(const CBatteriaSect& coil);
void ReadCoilColumns(const Row& row, CBatteriaSect& coil);
/// With the row's keys.
SqlFields CoilColumns(const CBatteriaSect& coil, const SaveContext& context);

void ReadVerification(const Row& row, CoilData& coil);
void WriteVerification(const CoilData& coil, SqlFields& row);
