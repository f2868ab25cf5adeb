#pragma once

#include <QString>

class QWidget;

/// Lets the user pick a folder.
class CChooseDirDlg {
public:
    /// Starts at `folder` and writes the chosen one back. On Cancel it stays as it was and the answer is false.
    static bool GetDirectory(QString& folder, QWidget* owner, const QString& title);
};
