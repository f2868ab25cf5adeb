#pragma once

#include "ui/controls/tab_form_view.h"

class CMultizonaSect;

/// The view of a multizone: a tab for each coil, and one for the dampers.
class CMultizonaTabView : public CTabFormView {
public:
    explicit CMultizonaTabView(CMultizonaSect& section, QWidget* parent = nullptr);
};
