#pragma once

#include "ui/controls/form_dialog.h"

class CCloudManager;
class COffer;
class QDateEdit;
class QLabel;

/// Uploads, in one run, the private cloud copies of the user's offers of a period that were never exported. It stays
/// open after a run, so that the user reads its outcome.
class CDlgUpdateRemoteOffer : public FormDialog {
public:
    CDlgUpdateRemoteOffer(CCloudManager& manager, COffer* open, QWidget* parent = nullptr);

    void OnUpdate();

private:
    CCloudManager& m_manager;
    COffer* m_open;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QLabel* m_result = nullptr;
};
