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
    std::optional<orders::OrderRequest> asked;
    const auto ask = [&](COffer& offer, int proposed) -> std::optional<orders::OrderRequest> {
        CDlgCommessa dialog(offer, proposed, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return asked = orders::OrderRequest{dialog.Year(), dialog.Number()};
    };
    // The wait opens only once the questions about the job order are answered, so that none stands behind it.
    std::unique_ptr<QProgressDialog> progress;
    const auto goOn = [&] {
        if (!progress && asked)
            progress = MakeOrderProgress(*asked, parent);
        QApplication::processEvents();
        return !progress || !progress->wasCanceled();
    };
    orders::TransferOrder(document, ask, goOn);
}
