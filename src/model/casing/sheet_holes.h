#pragma once

#include <QPointF>

class CBaseSect;
class COffer;
struct CQuotaLamiera;

namespace casing {

/// The holes that a panel skin gets when the catalogue has none under its own code.
enum class SkinHoles { Standard, Pressure };

/// Rebuilds the part's holes from [FORI PER LAMIERE]. The formulas speak of `section`, or without one of the unit.
void CalcolaForiLamiera(COffer& offer, CBaseSect* section, CQuotaLamiera& part, SkinHoles skin = SkinHoles::Standard);

/// Where a point lies on the part's flat sheet, mm. It is measured from the bend or edge that the reference names:
///
/// - along x: 0 the start of the face, 1 its end, 3 the far edge of the sheet, 4 half the face's length;
/// - along y: 0 the face's height, 1 the first flanges' bends, 2 their edge, 3 the edge of the opposite flanges.
///
/// Each flange on the way is shorter by `bendAllowance` on the flat sheet.
QPointF GetPuntoSviluppo(QPointF point, int referenceX, int referenceY, double bendAllowance,
                         const CQuotaLamiera& part);

} // namespace casing
