#pragma once

#include "ui/controls/tab_form_view.h"

class CoilSelection;

/// The tabs of a finned coil: its form and, while the coil qualifies for one, its verification.
class CBatteriaTabView : public CTabFormView {
public:
    /// Takes over the form.
    CBatteriaTabView(CoilSelection& selection, CBaseView* form, QWidget* parent = nullptr);

private:
    void RefreshTabs();

    CoilSelection& m_selection;
    int m_verificationTab = 0;
};
