// The editor window of the Q6 pagers (pager type 2).
#pragma once

#include "tabbedEditorWindow.h"

class frmPager5360 : public TabbedEditorWindow<kestrix::Q6Record> {
public:
    explicit frmPager5360(QWidget* parent = nullptr,
                          std::span<const PageRegistration> registry = tabbedPageRegistry());
};
