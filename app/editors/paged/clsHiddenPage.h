// Tab 10 "Hidden" of the Q6 and Q7 windows: LCD phase, BS level, BS setting and
// charge cycle. The tab shows only with the "hidden" switch, but the page is
// driven like every other, so a save always stores its four bytes. It prints
// nothing and keeps its design texts in every language.
#pragma once

#include "tabbedPage.h"

#include "toolkit.h"

class clsTabbedHiddenPage : public clsTabbedPage {
public:
    explicit clsTabbedHiddenPage(const PageContext& context);

    void load(frmPagerTabbed& form) override;
    void update() override;
    void save(TabbedRecord into) override;
    void dump() override;

    // One mapping both ways: codes 0 and 3 swap, 1 and 2 stay, anything else gives 0.
    static int convertLcdPhase(int value);

    // The window selects cbChargeCycle when the baud rate changes and writes lblBSSetting
    // after the switch to the full view.
    tk::Frame Frame20;
    tk::Label Label95;
    tk::ComboBox cbLCDPhase;
    tk::Frame Frame19;
    tk::Label Label93;
    tk::ComboBox cbBSLevel;
    tk::Label Label94;
    tk::Label lblBSSetting;
    tk::Frame Frame18;
    tk::Label Label92;
    tk::ComboBox cbChargeCycle;

private:
    frmPagerTabbed* form_;
    TabbedRecord record_;
};

using clsQ6HiddenPage = clsTabbedHiddenPage;
using clsQ7HiddenPage = clsTabbedHiddenPage;
