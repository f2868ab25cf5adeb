#pragma once

#include "office/orders/order_transfer.h"

#include <memory>

class CZELDoc;
class QProgressDialog;
class QWidget;

/// The dialog that stands while the job order is written: titled and worded with what it does, and painted at once.
std::unique_ptr<QProgressDialog> MakeOrderProgress(const orders::OrderRequest& request, QWidget* parent);

/// Asks for the job order with the order request, and transfers the ticked units with a progress dialog whose
/// Cancel stops before anything is written.
void OnTransferOrder(CZELDoc& document, QWidget* parent);
