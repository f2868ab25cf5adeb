#pragma once

class CPrnGridView;

// What a printed offer holds, and in which order.

/// Appends the pages of the view's unit, which is the `number`-th of its offer and has been priced, and keeps its
/// summary record.
void AppendUnit(CPrnGridView& view, int number);

/// Appends the prices of all the units appended so far, and the terms of sale.
void AppendPriceSummary(CPrnGridView& view);
