// Tab 7 "Out Of Range" of the Q6 and Q7 windows: the pager's out-of-range warning.
// One class serves both families; the Q6 page also puts its captions into the
// current language.
#pragma once

#include "tabbedPage.h"

#include "toolkit.h"

class clsTabbedOutOfRangePage : public clsTabbedPage {
public:
    explicit clsTabbedOutOfRangePage(const PageContext& context);

    void load(frmPagerTabbed& form) override;
    void update() override;
    void save(TabbedRecord into) override;
    void dump() override;

    // Show-icon code and list position, both ways: 0 gives 1, anything else 0.
    static int negateFlag(int value);
    static int detectTimeToListIndex(int value);
    static int listIndexToDetectTime(int index);

    // Enables or disables the controls that follow the Enable box; their values stay.
    void enableOutOfRange(bool enable);

    tk::Frame frameOutOfRange;  // Frame9 in Q7
    tk::CheckBox chkEnOutOfRange;
    tk::Label lblOutOfRangeEnable;
    tk::CheckBox chkWarnOutOfRange;
    tk::Label lblOutOfRangeWarning;
    tk::CheckBox chkOutOfRangeVibrate;
    tk::Label lblOutOfRangeVibrate;
    tk::Label lblOutOfRangeShowIcon;  // Label51 in Q7
    tk::ComboBox cbShowOutOfRange;
    tk::Label lblOutOfRangeDetectTime;  // Label52 in Q7
    tk::ComboBox cbOutOfRangeDetectTime;

private:
    void setCaptions();

    frmPagerTabbed* form_;
    TabbedRecord record_;
};

using clsQ6OutOfRangePage = clsTabbedOutOfRangePage;
using clsQ7OutOfRangePage = clsTabbedOutOfRangePage;
