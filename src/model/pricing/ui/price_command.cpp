/*
 * Hands the pricing command a callback that runs the price dialog modally and tells whether it was
 * accepted.
 */
#include "model/pricing/ui/price_command.h"

#include "model/pricing/price_command.h"
#include "model/pricing/ui/price_dialog.h"

bool RunPriceCommand(CZELDoc& document, QWidget* parent)
{
    return pricing::OnCalcoloPrezzo(document,
                                    [&] { return CDlgPrezziSheet(document, parent).exec() == QDialog::Accepted; });
}
