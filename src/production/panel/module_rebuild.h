#pragma once

#include <set>

class COffer;

namespace panel {

class PanelModel;

/// After the lengths of a module's sections were edited, builds that module's walls again from its sections, with
/// the continuation of a section shipped in parts, moves the modules after it along its line by what it grew, and
/// develops the panels of those modules alone. False when there is no such module.
bool RebuildModule(COffer& offer, PanelModel& model, int index);

/// Rebuilds each module that holds one of the sections, by their indexes in the unit. False when none does.
bool RebuildModulesOf(COffer& offer, PanelModel& model, const std::set<int>& sections);

} // namespace panel
