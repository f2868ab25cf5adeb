#pragma once

#include "ui/controls/form_dialog.h"

/// Asks for the number of a new offer. The save checks that it is free, and asks again when it is not.
class CDlgNumeroOfferta : public FormDialog {
public:
    CDlgNumeroOfferta(const QString& prompt, int proposal, QWidget* parent = nullptr);

    int Number() const { return m_number; }

private:
    int m_number;
};
