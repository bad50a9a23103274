// Tab 1 "Display" of the Q6 and Q7 windows: start-up text, message display
// options, battery alarm, stored messages and the LCD. One class serves both
// families; the Q6 page also puts its captions into the current language, and
// the Q7 pager's low-battery alarm is always on.
#pragma once

#include "tabbedPage.h"

#include "toolkit.h"

class clsTabbedDisplayPage : public clsTabbedPage {
public:
    explicit clsTabbedDisplayPage(const PageContext& context);

    void load(frmPagerTabbed& form) override;
    void update() override;
    void save(TabbedRecord into) override;
    void dump() override;

    // List positions and record codes.
    static int maxStoredMessagesToListIndex(int code);
    static int listIndexToMaxStoredMessages(int index);
    static int contrastToListIndex(int code);
    static int listIndexToContrast(int index);

    // Enables or disables the timeout list that follows the low-battery box.
    void enableLowBatteryAlarm(bool enable);

    // The tab's controls; the window's handlers work on chkAllTime, chkTimeStamp,
    // chkLowBatteryAlarmEnable and cbLowBatteryAlarmTimeout.
    tk::Frame frameDisplayOptions;  // Q7 Frame3
    tk::Label lblStartupText;       // Q7 Label20
    tk::TextBox txtStartup;
    tk::Label Label22;

    tk::Frame frameDisplayOptionsOptions;  // Q7 Frame16
    tk::CheckBox chkMsgPreviewMode;
    tk::CheckBox chkAllTime;
    tk::CheckBox chkDisableMessageStatus;
    tk::CheckBox chkTimeStamp;
    tk::CheckBox chkReportMaxMsgs;

    tk::Frame frameDisplayBattery;           // Q7 Frame14
    tk::Label lblDisplayBatteryEnable;       // Q7 Label27
    tk::CheckBox chkLowBatteryAlarmEnable;
    tk::Label lblDisplayBatteryTimeout;      // Q7 Label21
    tk::ComboBox cbLowBatteryAlarmTimeout;
    tk::Label lblDisplaySpecialLowBattery;   // Q7 Label28
    tk::CheckBox chkSpecialBatteryAlarm;

    tk::Frame frameDisplayMessages;    // Q7 Frame17
    tk::Label lblDisplayMaxMessages;   // Q7 Label12
    tk::ComboBox cbMaxStoredMessages;
    tk::Label lblDisplayMessageFormat; // Q7 Label13
    tk::ComboBox cbMessageNumberDisplayFormat;

    tk::Frame frameDisplayLCD;    // Q7 Frame26
    tk::Label lblDisplayTime;     // Q7 Label36
    tk::ComboBox cbLCDDisplayTime;
    tk::Label lblDisplayContrast; // Q7 Label39
    tk::ComboBox cbLCDContrast;

private:
    void setCaptions();
    void showMaxStoredMessages(int code);

    frmPagerTabbed* form_;
    TabbedRecord record_;
};

using clsQ6DisplayPage = clsTabbedDisplayPage;
using clsQ7DisplayPage = clsTabbedDisplayPage;
