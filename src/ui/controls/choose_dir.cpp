/*
 * Wraps Qt's folder dialog, whose empty answer on Cancel returns before the caller's folder is
 * overwritten.
 */
#include "ui/controls/choose_dir.h"

#include <QFileDialog>

bool CChooseDirDlg::GetDirectory(QString& folder, QWidget* owner, const QString& title)
{
    const QString chosen = QFileDialog::getExistingDirectory(owner, title, folder);
    if (chosen.isEmpty())
        return false;
    folder = chosen;
    return true;
}
