#pragma once

#include "ui/controls/binder.h"

#include <QDialog>

class QDialogButtonBox;
class QKeyEvent;
class QPushButton;

/// Whether a key press is Enter, which on a form moves to the next field.
bool IsEnter(const QKeyEvent& event);

/// The base of the dialogs made of forms. Enter moves to the next field and never closes the dialog; OK first stores
/// the edit in progress. Its buttons are named "ok" and "cancel".
class FormDialog : public QDialog {
public:
    FormDialog(const QString& name, const Caption& title, QWidget* parent);

    void accept() override;
    void done(int result) override;

protected:
    /// Puts the content above the OK and Cancel buttons and shows the bound values.
    void SetContent(QLayout* content);
    /// The dialog's own part of OK. False keeps it open.
    virtual bool OnOK() { return true; }

    QDialogButtonBox& Buttons() const { return *m_buttons; }
    QPushButton& CancelButton() const;

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    Binder m_binder;

private:
    QDialogButtonBox* m_buttons;
};
