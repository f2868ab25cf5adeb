#pragma once

class CZELDoc;
class QWidget;

/// The price command: recomposes the unit and prices it, in the price dialog for users who may see prices.
/// False when they cancel it.
bool RunPriceCommand(CZELDoc& document, QWidget* parent);
