// The manufacturer's regression tests, for the staff whose profile sets Options KEYTEST.

#include "core/profile.h"
#include "office/regression/test_run.h"
#include "office/regression/ui/auto_test_dialog.h"
#include "ui/frame/main_frame.h"

void CMainFrame::OnAutoTest()
{
    if (GetProfileInt("Options", "KEYTEST") == 0)
        return;
    CDlgAutoTestCommon dialog(m_document, this);
    dialog.exec();
}

void CMainFrame::OnNextMachine()
{
    if (GetProfileInt("Options", "KEYTEST") == 0)
        return;
    regression::BuildNextMachine(m_document);
}
