#include "ui/controls/form_dialog.h"

#include "ui/controls/form.h"
#include "ui/controls/layouts.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

constexpr TextId kOk{904000};
constexpr TextId kCancel{40000};

} // namespace

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

FormDialog::FormDialog(const QString& name, const Caption& title, QWidget* parent)
    : QDialog(parent), m_buttons(new QDialogButtonBox)
{
    setObjectName(name);
    setWindowTitle(title.Text());
    m_buttons->addButton(MakeMainButton("ok", kOk), QDialogButtonBox::AcceptRole);
    m_buttons->addButton(MakeButton("cancel", kCancel), QDialogButtonBox::RejectRole);
    // A click on Cancel must not take the focus from a half-typed field, which would then be checked and stored.
    CancelButton().setFocusPolicy(Qt::TabFocus);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void FormDialog::SetContent(QLayout* content)
{
    setLayout(VBox({{content, 1}, m_buttons}));
    m_binder.Refresh();
}

QPushButton& FormDialog::CancelButton() const
{
    return *m_buttons->findChild<QPushButton*>("cancel");
}

void FormDialog::accept()
{
    if (CommitPendingEdits() && OnOK())
        QDialog::accept();
}

void FormDialog::done(int result)
{
    for (QLineEdit* abandoned : findChildren<QLineEdit*>())
        abandoned->setModified(false);
    QDialog::done(result);
}

void FormDialog::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(*event))
        focusNextChild();
    else
        QDialog::keyPressEvent(event);
}

// The dialog took its size before the style had measured every control, which then opened clipped.
void FormDialog::showEvent(QShowEvent* event)
{
    resize(size().expandedTo(sizeHint()));
    // Return walks the fields and then presses OK; it never presses a button that the focus passes, such as Delete.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(button->objectName() == "ok");
    QDialog::showEvent(event);
}
