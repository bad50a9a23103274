// The editor window of the Q7 pagers (pager type 5).
#pragma once

#include "tabbedEditorWindow.h"

class frmPagerQ7 : public TabbedEditorWindow<kestrix::Q7Record> {
public:
    explicit frmPagerQ7(QWidget* parent = nullptr,
                        std::span<const PageRegistration> registry = tabbedPageRegistry());
};
