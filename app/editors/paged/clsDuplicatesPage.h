// Tab 5 "Duplicate Messages" of the Q6 and Q7 windows: how the pager detects a
// message that arrives again. One class serves both families; the Q6 page also
// puts its captions into the current language.
#pragma once

#include "tabbedPage.h"

#include "toolkit.h"

class clsTabbedDuplicatesPage : public clsTabbedPage {
public:
    explicit clsTabbedDuplicatesPage(const PageContext& context);

    void load(frmPagerTabbed& form) override;
    void update() override;
    void save(TabbedRecord into) override;
    void dump() override;

    static int clampZeroToThree(int value);
    static int clampZeroToOne(int value);

    tk::Frame frameDuplicates;  // Frame7 in Q7
    tk::CheckBox chkEnDuplicateCheck;
    tk::Label lblDuplicatesEnable;  // Label26 in Q7
    tk::CheckBox chkDuplicateMessageDisplayIcon;
    tk::Label lblDuplicatesDisplayIcon;  // Label25 in Q7
    tk::Label lblDuplicatesDetectTime;   // Label47 in Q7
    tk::ComboBox cbDuplicateCheckDetectTime;
    tk::Label lblDuplicatesRepeatPattern;  // Label34 in Q7
    tk::ComboBox cbDuplicateCheckTone;

private:
    void setCaptions();

    frmPagerTabbed* form_;
    TabbedRecord record_;
};

using clsQ6DuplicatesPage = clsTabbedDuplicatesPage;
using clsQ7DuplicatesPage = clsTabbedDuplicatesPage;
