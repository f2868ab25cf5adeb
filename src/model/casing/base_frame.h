#pragma once

class COffer;
struct CasingState;

/// The base frame under each module: two lengthwise and two crosswise channels, and their reinforcements.
namespace casing {

/// Rebuilds the modules' `basamento` from the catalogue's base-frame parts, which it leaves in `m_lamierati`.
void CalcolaBasamentiLamiera(COffer& offer);

/// Whether the base frame is listed piece by piece.
bool HasListaBasamenti(const COffer& offer);

/// Rebuilds `m_basamenti`: one row for each distinct piece, with the modules that carry it.
void CreaListaBasamenti(COffer& offer);

} // namespace casing
