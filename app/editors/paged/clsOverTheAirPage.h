// Tab 8 "Over The Air" of the Q6 and Q7 windows: which changes the paging network
// may make by over-the-air commands, and the two custom command codes. One class
// serves both families; the Q6 page also puts its captions into the current language.
#pragma once

#include "tabbedPage.h"

#include "toolkit.h"

class clsTabbedOverTheAirPage : public clsTabbedPage {
public:
    explicit clsTabbedOverTheAirPage(const PageContext& context);

    void enableFlexibleOperation(bool enable);

    void load(frmPagerTabbed& form) override;
    void update() override;
    void save(TabbedRecord into) override;
    void dump() override;

    tk::Frame frameOTAOptions;  // Frame13 in the Q7 window
    tk::CheckBox chkOTAEnSetTime;
    tk::CheckBox chkOTAEnTurnOff;
    tk::CheckBox chkOTAEnMsgDelete;
    tk::CheckBox chkOTAEnAlertModeChange;
    tk::CheckBox chkOTAEnCapCodeChange;
    tk::CheckBox chkOTAEnOperationChange;

    tk::Frame Frame25;
    tk::CheckBox chkOTAFlexibleOperation;
    tk::Label lblOTAPagerOffCmd;   // Label102 in the Q7 window
    tk::TextBox txtOTAPagerOffCommand;
    tk::Label lblOTADeleteMsgCmd;  // Label103 in the Q7 window
    tk::TextBox txtOTADeleteAllCommand;

private:
    void setCaptions();

    frmPagerTabbed* form_;
    TabbedRecord record_;
};

using clsQ6OverTheAirPage = clsTabbedOverTheAirPage;
using clsQ7OverTheAirPage = clsTabbedOverTheAirPage;
