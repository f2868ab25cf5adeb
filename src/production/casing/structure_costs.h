#pragma once

class COffer;
struct infoPannelliSezione;

/// The frame of each module: what it takes, costs and weighs.
namespace casing {

/// Builds the base frames, and fills each module's `strutturaVal`, `voci` and times, the unit's profile list and its
/// code summary.
void CalcolaCostiStruttura(COffer& offer);

/// Weighs each module in scope with its sections, frame, panels, base frame and roof.
void CalcolaPesoStrutturaModuli(COffer& offer);
void CalcolaPesoStrutturaModulo(COffer& offer, infoPannelliSezione& module, int number);

} // namespace casing
