#pragma once

class COffer;
struct infoPannelliSezione;

/// A reinforcement that the production office adds to a module's base frame, besides those the catalogue gives it.
namespace panel {

/// Adds a reinforcement to the module's base frame: a horizontal one runs along the module, a vertical one across it,
/// each through the middle. It takes the section, material and part of the module's first reinforcement, and the
/// length of the base-frame channel that it runs beside. The unit's base-frame list is made again. False when the
/// module has no base frame with a reinforcement to copy.
bool AddBaseFrameReinforcement(COffer& offer, int module, bool horizontal);

/// Whether the module's base frame has a reinforcement that an added one can copy.
bool CanAddBaseFrameReinforcement(const infoPannelliSezione& module);

} // namespace panel
