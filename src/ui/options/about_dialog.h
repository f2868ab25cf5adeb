#pragma once

#include "ui/controls/form_dialog.h"

/// Which program this is, whose, and where it keeps its files.
class CAboutDlg : public FormDialog {
public:
    explicit CAboutDlg(QWidget* parent);
};
