#pragma once

#include <functional>

class CZELDoc;

namespace pricing {

/// Recomposes the unit and prices it: through `priceSheet` when one is given and the user may see prices, else
/// silently. False when the sheet is cancelled.
bool OnCalcoloPrezzo(CZELDoc& document, const std::function<bool()>& priceSheet = {});

} // namespace pricing
