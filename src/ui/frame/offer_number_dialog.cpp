#include "ui/frame/offer_number_dialog.h"

#include "ui/controls/form.h"
#include "ui/controls/layouts.h"

namespace {

constexpr TextId kSave{12520};

// The text is also a menu entry's, with its mnemonic and its shortcut.
QString Title()
{
    return UiText(kSave).section('\t', 0, 0).remove('&');
}

} // namespace

CDlgNumeroOfferta::CDlgNumeroOfferta(const QString& prompt, int proposal, QWidget* parent)
    : FormDialog("offerNumberDialog", Title(), parent), m_number(proposal)
{
    auto* form = new Form(m_binder);
    form->Number("number", prompt, m_number);
    SetContent(VBox({form}));
    setMinimumWidth(50 * fontMetrics().horizontalAdvance('x'));
}
