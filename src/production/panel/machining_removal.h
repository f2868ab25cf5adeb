#pragma once

class COffer;

namespace panel {

struct MachiningChoice;

/// Removes the chosen machining from every panel like the chosen row of the unit's panel list (its size within
/// 0.1 mm and its kind) on the module walls that the row lists, and lists the panels again. False when nothing was
/// chosen or nothing was removed.
bool RemoveMachining(COffer& offer, const MachiningChoice& choice);

} // namespace panel
