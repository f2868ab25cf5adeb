#pragma once

#include "ui/controls/tab_form_view.h"

/// The view of a multi-section: a tab for each of its parts, with that part's own form.
class CMultiSectionView : public CTabFormView {
public:
    explicit CMultiSectionView(CBaseSect& section, QWidget* parent = nullptr);
};
