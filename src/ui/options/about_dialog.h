#pragma once

#include "ui/controls/form_dialog.h"

class COffer;

/// Which program this is, whose, and where it keeps its files; whether the cloud is connected, and the update of the
/// cloud's copies of the open offer's archive.
class CAboutDlg : public FormDialog {
public:
    explicit CAboutDlg(QWidget* parent, COffer* open = nullptr);
};
