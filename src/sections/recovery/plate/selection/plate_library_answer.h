#pragma once

#include "makers/recovery/sirelib.h"
#include "sections/recovery/recovery_result.h"

#include <optional>

class CRecupStaticoSect;

namespace plate_suppliers {

/// What one answer of the selection library says of the air and the pack; it has no price yet.
SRecuResult ReadAnswer(const CRecupStaticoSect& section, const sirelib::Vector& values, const QString& model);

/// The same as a priced candidate; nothing for one that does not fit or cannot be supplied.
std::optional<SRecuResult> PrendiRisultati(const CRecupStaticoSect& section, const sirelib::Vector& values,
                                           const QString& model, int pass);

/// An efficiency of the outdoor air referred to the exhaust flow, at most 100 %.
double Referred(const CRecupStaticoSect& section, double efficiency);

} // namespace plate_suppliers
