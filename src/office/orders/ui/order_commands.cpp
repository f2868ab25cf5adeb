#include "office/orders/ui/order_commands.h"

#include "core/texts.h"
#include "model/offer/document.h"
#include "office/orders/order_transfer.h"
#include "office/orders/ui/order_dialog.h"

#include <QApplication>
#include <QProgressDialog>

namespace {
constexpr TextId kProgressCaption{12697};
} // namespace

void OnTransferOrder(CZELDoc& document, QWidget* parent)
{
    const auto ask = [&](COffer& offer, int proposed) -> std::optional<orders::OrderRequest> {
        CDlgCommessa dialog(offer, proposed, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return orders::OrderRequest{dialog.Year(), dialog.Number()};
    };
    // The wait opens only once the questions about the job order are answered, so that none stands behind it.
    std::unique_ptr<QProgressDialog> progress;
    const auto goOn = [&] {
        if (!progress) {
            progress = std::make_unique<QProgressDialog>(UiText(kProgressCaption), UiText(TextId{40000}), 0, 0, parent);
            progress->setWindowModality(Qt::WindowModal);
            progress->setMinimumDuration(0);
            progress->show();
        }
        QApplication::processEvents();
        return !progress->wasCanceled();
    };
    orders::TransferOrder(document, ask, goOn);
}
