#include "office/orders/ui/order_commands.h"

#include "core/format.h"
#include "core/texts.h"
#include "model/offer/document.h"
#include "office/orders/order_transfer.h"
#include "office/orders/ui/order_dialog.h"

#include <QApplication>
#include <QProgressDialog>

namespace {
constexpr TextId kProgressCaption{12697};
constexpr TextId kProgressText{12698};
constexpr TextId kCancel{40000};
} // namespace

std::unique_ptr<QProgressDialog> MakeOrderProgress(const orders::OrderRequest& request, QWidget* parent)
{
    auto progress = std::make_unique<QProgressDialog>(Format(UiText(kProgressText), request.number, request.year),
                                                      UiText(kCancel), 0, 0, parent);
    progress->setObjectName("orderProgress");
    progress->setWindowTitle(UiText(kProgressCaption));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(0);
    progress->show();
    // The lines are collected before the next events are seen: the dialog is painted now, not blank until then.
    QApplication::processEvents();
    return progress;
}

void OnTransferOrder(CZELDoc& document, QWidget* parent)
{
    std::unique_ptr<QProgressDialog> progress;
    const auto ask = [&](COffer& offer, int proposed) -> std::optional<orders::OrderRequest> {
        CDlgCommessa dialog(offer, proposed, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const orders::OrderRequest request{dialog.Year(), dialog.Number()};
        progress = MakeOrderProgress(request, parent);
        return request;
    };
    const auto goOn = [&] {
        QApplication::processEvents();
        return !progress || !progress->wasCanceled();
    };
    orders::TransferOrder(document, ask, goOn);
}
