#pragma once

#include "ui/controls/tab_form_view.h"

class CRecuperatoreSect;

/// The view of a heat recovery: the form of its exchanger, and its dampers on a second tab.
class CRecupTabView : public CTabFormView {
public:
    explicit CRecupTabView(CRecuperatoreSect& section, QWidget* parent = nullptr);

    void OnUpdate(const HintMessage& message) override;

private:
    /// Hides the dampers when there is none to choose.
    void UpdateDamperTab();
};
