/*
 * Builds a one-field form over m_revision, a copy of the proposed text, so the field edits the
 * dialog's own string and Revision() reads it.
 */
#include "ui/frame/revision_dialog.h"

#include "ui/controls/form.h"
#include "ui/controls/layouts.h"

#include <QPushButton>

namespace {

constexpr TextId kRevision{12503};
constexpr int kLongestRevision = 255;

} // namespace

CDlgNumeroRevisione::CDlgNumeroRevisione(const QString& proposal, Cancel cancel, QWidget* parent)
    : FormDialog("revisionDialog", kRevision, parent), m_revision(proposal)
{
    auto* form = new Form(m_binder);
    form->Text("revision", kRevision, m_revision).MaxLength(kLongestRevision);
    SetContent(VBox({form}));
    CancelButton().setVisible(cancel == Cancel::Offered);
    // Room for about fifty characters, in whatever font is set.
    setMinimumWidth(50 * fontMetrics().horizontalAdvance('x'));
}
