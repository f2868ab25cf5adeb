#pragma once

#include "model/casing/sheet_part.h"

#include <vector>

class CBaseSect;
class COffer;

/// The sheet-metal parts that the catalogue describes by formulas, in LAMIERATI.
namespace casing {

inline constexpr int kEveryPart = -1;

/// How a definition's code is matched: by its beginning, or whole.
enum class CodeMatch { Prefix, Exact };

/// The definitions of a section type or `part_family` whose codes begin with `code` (or, `Exact`, are `code`), not
/// yet evaluated. Codes are compared without regard to case.
std::vector<CQuotaLamiera> LoadQuoteLamiera(COffer& offer, int family, const QString& code = {},
                                            CodeMatch match = CodeMatch::Prefix);

/// Replaces the section's parts by those of its type and those that every section has.
void LoadQuoteLamiera(CBaseSect& section);

/// Adds those of a `part_family`; of dampers, joints and grilles, one set for each opening that it may have.
void AppendQuoteLamiera(CBaseSect& section, int family);

/// Evaluates one part of a list, or all, and develops each into a flat sheet. The formulas speak of `section`, or
/// without one of the unit. Gives the m² of sheet; `COffer::kFormulaError` after a message.
double CalcolaQuoteLamiera(COffer& offer, std::vector<CQuotaLamiera>& parts, int index = kEveryPart,
                           CBaseSect* section = nullptr);

/// The same for the section's own parts.
double CalcolaQuoteLamiera(CBaseSect& section);

/// Numbers the sections' folded parts through the unit, from 1.
void NumeraLamieratiSezioni(COffer& offer);

} // namespace casing
