#pragma once

#include "model/casing/sheet_part.h"

#include <vector>

class COffer;

/// The base frame's parts under the module of that index (from 0), in the casing's order, each evaluated for that
/// module as the casing cut it: its length, how many pieces there are and where its holes lie. Nothing for a module
/// without base frame or a unit whose base frame is not made of sheet-metal parts.
std::vector<CQuotaLamiera> ModuleBaseFrameParts(COffer& offer, int module);
