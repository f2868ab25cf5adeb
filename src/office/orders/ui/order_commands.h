#pragma once

class CZELDoc;
class QWidget;

/// Asks for the job order with the order request, and transfers the ticked units with a progress dialog whose
/// Cancel stops before anything is written.
void OnTransferOrder(CZELDoc& document, QWidget* parent);
