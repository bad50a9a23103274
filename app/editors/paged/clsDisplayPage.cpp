/*
 * Builds the Display tab of the Q6 and Q7 windows: the start-up text, five display options, the
 * low-battery alarm, message storage and the LCD. It moves those settings between the controls and
 * a TabbedRecord. The constructor lays out the controls, load fills the lists, update shows a
 * record, save writes the controls back and dump prints the record. Static helpers convert between
 * list positions and record codes for the stored-message limit and the contrast. The families
 * differ only in the low-battery box, which Q7 ticks and hides, in one caption, and in the
 * language captions that only the Q6 side applies.
 */
#include "clsDisplayPage.h"
#include "ControlValues.h"

#include "frmPagerTabbed.h"

#include "Language.h"
#include "ReportTexts.h"
#include "TextBytes.h"

namespace {

using pagehelp::addItems;
using pagehelp::q67;

}  // namespace

// q67 chooses between a control's two names by the record's family.
clsTabbedDisplayPage::clsTabbedDisplayPage(const PageContext& context)
    : frameDisplayOptions(context.tab, q67(context.record.family(), "frameDisplayOptions", "Frame3")),
      lblStartupText(frameDisplayOptions, q67(context.record.family(), "lblStartupText", "Label20")),
      txtStartup(frameDisplayOptions, QStringLiteral("txtStartup")),
      Label22(frameDisplayOptions, QStringLiteral("Label22")),
      frameDisplayOptionsOptions(frameDisplayOptions,
                                 q67(context.record.family(), "frameDisplayOptionsOptions", "Frame16")),
      chkMsgPreviewMode(frameDisplayOptionsOptions, QStringLiteral("chkMsgPreviewMode")),
      chkAllTime(frameDisplayOptionsOptions, QStringLiteral("chkAllTime")),
      chkDisableMessageStatus(frameDisplayOptionsOptions, QStringLiteral("chkDisableMessageStatus")),
      chkTimeStamp(frameDisplayOptionsOptions, QStringLiteral("chkTimeStamp")),
      chkReportMaxMsgs(frameDisplayOptionsOptions, QStringLiteral("chkReportMaxMsgs")),
      frameDisplayBattery(frameDisplayOptions, q67(context.record.family(), "frameDisplayBattery", "Frame14")),
      lblDisplayBatteryEnable(frameDisplayBattery,
                              q67(context.record.family(), "lblDisplayBatteryEnable", "Label27")),
      chkLowBatteryAlarmEnable(frameDisplayBattery, QStringLiteral("chkLowBatteryAlarmEnable")),
      lblDisplayBatteryTimeout(frameDisplayBattery,
                               q67(context.record.family(), "lblDisplayBatteryTimeout", "Label21")),
      cbLowBatteryAlarmTimeout(frameDisplayBattery, QStringLiteral("cbLowBatteryAlarmTimeout")),
      lblDisplaySpecialLowBattery(frameDisplayBattery,
                                  q67(context.record.family(), "lblDisplaySpecialLowBattery", "Label28")),
      chkSpecialBatteryAlarm(frameDisplayBattery, QStringLiteral("chkSpecialBatteryAlarm")),
      frameDisplayMessages(frameDisplayOptions, q67(context.record.family(), "frameDisplayMessages", "Frame17")),
      lblDisplayMaxMessages(frameDisplayMessages, q67(context.record.family(), "lblDisplayMaxMessages", "Label12")),
      cbMaxStoredMessages(frameDisplayMessages, QStringLiteral("cbMaxStoredMessages")),
      lblDisplayMessageFormat(frameDisplayMessages,
                              q67(context.record.family(), "lblDisplayMessageFormat", "Label13")),
      cbMessageNumberDisplayFormat(frameDisplayMessages, QStringLiteral("cbMessageNumberDisplayFormat")),
      frameDisplayLCD(frameDisplayOptions, q67(context.record.family(), "frameDisplayLCD", "Frame26")),
      lblDisplayTime(frameDisplayLCD, q67(context.record.family(), "lblDisplayTime", "Label36")),
      cbLCDDisplayTime(frameDisplayLCD, QStringLiteral("cbLCDDisplayTime")),
      lblDisplayContrast(frameDisplayLCD, q67(context.record.family(), "lblDisplayContrast", "Label39")),
      cbLCDContrast(frameDisplayLCD, QStringLiteral("cbLCDContrast")),
      form_(&context.form),
      record_(context.record)
{
    const bool q7 = record_.family() == TabbedFamily::Q7;

    // The design: below the two rows of tabs, the start-up text on top, the options and the
    // battery side by side, the messages and the LCD below them.
    frameDisplayOptions.setCaption(QStringLiteral("Display Options "));
    frameDisplayOptions.setBounds(120, 1680, 8520, 4260);
    lblStartupText.setCaption(QStringLiteral("Startup Text"));
    lblStartupText.setBounds(240, 360, 1740, 255);
    // The start-up text box accepts at most 12 characters.
    txtStartup.setMaxLength(12);
    txtStartup.setBounds(2040, 300, 2000, 315);
    // Label22 only gets a position here; this page sets no caption for it.
    Label22.setBounds(4140, 300, 300, 255);

    frameDisplayOptionsOptions.setCaption(QStringLiteral(" Options "));
    frameDisplayOptionsOptions.setBounds(120, 780, 4000, 2160);
    const struct {
        tk::CheckBox& box;
        const char* caption;
    } options[] = {{chkMsgPreviewMode, "Enable message preview mode"},
                   {chkAllTime, "Remove all reference to time on pager"},
                   {chkDisableMessageStatus, "Disable the message status"},
                   {chkTimeStamp, "Time stamp messages"},
                   {chkReportMaxMsgs, "Report alert when max msgs reached"}};
    // The five boxes are stacked 360 apart from 300, so the last starts at 1740 and ends at 2055,
    // inside the frame's height of 2160.
    int top = 300;
    for (const auto& option : options) {
        option.box.setCaption(QString::fromLatin1(option.caption));
        option.box.setBounds(180, top, 3780, 315);
        top += 360;
    }

    frameDisplayBattery.setCaption(QStringLiteral(" Battery "));
    frameDisplayBattery.setBounds(4240, 780, 4160, 2160);
    lblDisplayBatteryEnable.setCaption(QStringLiteral("Enable Low Battery Alarm"));
    lblDisplayBatteryEnable.setBounds(120, 330, 3360, 255);
    chkLowBatteryAlarmEnable.setBounds(3600, 300, 255, 315);
    lblDisplayBatteryTimeout.setCaption(QStringLiteral("Low Battery Alarm Timeout"));
    lblDisplayBatteryTimeout.setBounds(120, 750, 3360, 255);
    cbLowBatteryAlarmTimeout.setBounds(120, 1020, 2400, 315);
    // Only the caption differs between the families; both store this box in specialBatteryAlarm.
    lblDisplaySpecialLowBattery.setCaption(
        q7 ? QStringLiteral("Vibrate when battery low") : QStringLiteral("Special Low Battery Alarm"));
    lblDisplaySpecialLowBattery.setBounds(120, 1590, 3360, 255);
    chkSpecialBatteryAlarm.setBounds(3600, 1560, 255, 315);
    if (q7) {
        // The Q7 pager's alarm is always on: its box is ticked, out of sight and out of reach.
        chkLowBatteryAlarmEnable.setValue(1);
        chkLowBatteryAlarmEnable.setEnabled(false);
        chkLowBatteryAlarmEnable.setVisible(false);
        lblDisplayBatteryEnable.setEnabled(false);
        lblDisplayBatteryEnable.setVisible(false);
    }

    frameDisplayMessages.setCaption(QStringLiteral(" Messages "));
    // The messages and LCD frames share the row at 3000, below the options and battery frames,
    // which end at 780 + 2160 = 2940.
    frameDisplayMessages.setBounds(120, 3000, 4980, 1140);
    lblDisplayMaxMessages.setCaption(QStringLiteral("Maximum number of stored messages"));
    lblDisplayMaxMessages.setBounds(120, 330, 3300, 255);
    cbMaxStoredMessages.setBounds(3510, 270, 1350, 315);
    lblDisplayMessageFormat.setCaption(QStringLiteral("Message number display format"));
    lblDisplayMessageFormat.setBounds(120, 750, 3300, 255);
    cbMessageNumberDisplayFormat.setBounds(3510, 690, 1350, 315);

    frameDisplayLCD.setCaption(QStringLiteral("LCD"));
    frameDisplayLCD.setBounds(5220, 3000, 3180, 1140);
    lblDisplayTime.setCaption(QStringLiteral("Display Time"));
    lblDisplayTime.setBounds(120, 330, 1560, 255);
    cbLCDDisplayTime.setBounds(1740, 270, 1320, 315);
    lblDisplayContrast.setCaption(QStringLiteral("Contrast"));
    lblDisplayContrast.setBounds(120, 750, 1560, 255);
    cbLCDContrast.setToolTip(QStringLiteral("1 = Lightest   10 = Darkest"));
    cbLCDContrast.setBounds(1740, 690, 1320, 315);
}

// The list holds "10" at position 0 and "60" at position 1. Code 0 shows 60, and every other code
// shows 10, including 2 and the unsupported 1.
int clsTabbedDisplayPage::maxStoredMessagesToListIndex(int code)
{
    return code == 0 ? 1 : 0;
}

// Position 0 saves code 2 and position 1 saves code 0, so a record that held 1 comes back as 2
// after the next save.
int clsTabbedDisplayPage::listIndexToMaxStoredMessages(int index)
{
    return index == 0 ? 2 : 0;
}

// Codes 20 to 29 stand for levels 1 to 10 at positions 0 to 9. Code 25 shows position 5, "Level
// 6", which matches dump's code minus 19; codes below 20 show level 1.
int clsTabbedDisplayPage::contrastToListIndex(int code)
{
    return code < 20 ? 0 : code - 20;
}

// Inverse of the above: position 9 saves code 29.
int clsTabbedDisplayPage::listIndexToContrast(int index)
{
    return index + 20;
}

// The timeout list is usable only while the low-battery alarm is enabled.
void clsTabbedDisplayPage::enableLowBatteryAlarm(bool enable)
{
    cbLowBatteryAlarmTimeout.setEnabled(enable);
}

// The fill order fixes each list's position-to-code mapping, and these lists must be filled before
// update selects in them.
void clsTabbedDisplayPage::load(frmPagerTabbed& form)
{
    form_ = &form;
    addItems(cbLCDDisplayTime, {"10 seconds", "30 seconds", "60 seconds"});
    for (int level = 1; level <= 10; ++level)
        cbLCDContrast.addItem(QStringLiteral("Level %1").arg(level));
    addItems(cbMaxStoredMessages, {"10", "60"});
    addItems(cbMessageNumberDisplayFormat, {"Only number", "Index/total"});
    // Position 0 is continuous and position 1 is 30 minutes, the same meaning dump gives
    // lowBatteryAlarmTimeout.
    addItems(cbLowBatteryAlarmTimeout, {"Continuous", "30 minutes"});
    // load ticks the Q7 box as well, as the constructor and update do.
    if (record_.family() == TabbedFamily::Q7)
        chkLowBatteryAlarmEnable.setValue(1);
}

// Needs form_ set, and fills every caption from language texts 32 to 50.
void clsTabbedDisplayPage::setCaptions()
{
    form_->setTabCaption(PageId::Display, getLanguageText(32));
    frameDisplayOptions.setCaption(getLanguageText(33));
    lblStartupText.setCaption(getLanguageText(34));
    frameDisplayOptionsOptions.setCaption(getLanguageText(35));
    chkMsgPreviewMode.setCaption(getLanguageText(36));
    chkAllTime.setCaption(getLanguageText(37));
    chkDisableMessageStatus.setCaption(getLanguageText(38));
    chkTimeStamp.setCaption(getLanguageText(39));
    chkReportMaxMsgs.setCaption(getLanguageText(40));
    frameDisplayBattery.setCaption(getLanguageText(41));
    lblDisplayBatteryEnable.setCaption(getLanguageText(42));
    lblDisplayBatteryTimeout.setCaption(getLanguageText(43));
    lblDisplaySpecialLowBattery.setCaption(getLanguageText(44));
    frameDisplayMessages.setCaption(getLanguageText(45));
    lblDisplayMaxMessages.setCaption(getLanguageText(46));
    lblDisplayMessageFormat.setCaption(getLanguageText(47));
    frameDisplayLCD.setCaption(getLanguageText(48));
    lblDisplayTime.setCaption(getLanguageText(49));
    lblDisplayContrast.setCaption(getLanguageText(50));
}

// Only code 1 raises the notice; the record keeps 1 until a save replaces it with the list's code.
void clsTabbedDisplayPage::showMaxStoredMessages(int code)
{
    if (code == 1) {
        // The list has no entry for 1: the user learns that the next write stores 10.
        tk::msgBox(QStringLiteral("Maximum number of stored messages (Display Tab) has been automatically "
                                  "updated to 10 (was 1) \rPager will be updated after the next Write sequence"),
                   tk::MsgButtons::Ok, tk::MsgIcon::None, QStringLiteral("Existing value is not supported"));
    }
    showListIndex(cbMaxStoredMessages, maxStoredMessagesToListIndex(code));
}

void clsTabbedDisplayPage::update()
{
    const bool q7 = record_.family() == TabbedFamily::Q7;
    // Every family except Q7 takes its captions from the language texts.
    if (!q7)
        tk::attempt([&] { setCaptions(); });
    record_.visit([&](auto& r) {
        tk::attempt([&] { showListIndex(cbLCDDisplayTime, pagehelp::clamp(r.lcdDisplayTime, 0, 2)); });
        // The contrast goes through contrastToListIndex, while the display time and message format
        // are clamped to the size of their lists.
        tk::attempt([&] { showListIndex(cbLCDContrast, contrastToListIndex(r.lcdContrast)); });
        tk::attempt([&] { txtStartup.setText(fieldText(r.startupText)); });
        tk::attempt([&] { showFlag(chkMsgPreviewMode, r.msgPreviewMode); });
        // Runs the window's handler, which may clear the time-stamp box; the box then takes
        // the record's value below.
        tk::attempt([&] { showFlag(chkAllTime, r.allTime, Flag::inverted); });
        // This box and chkAllTime both show the inverse of their record flag; save inverts them
        // back the same way.
        tk::attempt([&] { showFlag(chkDisableMessageStatus, r.disableMessageStatus, Flag::inverted); });
        tk::attempt([&] { showFlag(chkTimeStamp, r.timeStamp); });
        tk::attempt([&] { showFlag(chkReportMaxMsgs, r.reportMaxMsgs); });
        // Goes through showMaxStoredMessages, so an unsupported code of 1 gets its notice before
        // the list shows 10.
        tk::attempt([&] { showMaxStoredMessages(r.maxStoredMessages); });
        tk::attempt([&] {
            showListIndex(cbMessageNumberDisplayFormat, pagehelp::clamp(r.messageNumberDisplayFormat, 0, 1));
        });
        // The Q7 pager always warns of a low battery.
        tk::attempt([&] {
            if (q7)
                chkLowBatteryAlarmEnable.setValue(1);
            else
                showFlag(chkLowBatteryAlarmEnable, r.lowBatteryAlarmEnable);
        });
        tk::attempt(
            [&] { showListIndex(cbLowBatteryAlarmTimeout, pagehelp::clamp(r.lowBatteryAlarmTimeout, 0, 1)); });
        tk::attempt([&] { showFlag(chkSpecialBatteryAlarm, r.specialBatteryAlarm); });
    });
    // The box clicks only when its value changes, not on a first record that has it off.
    tk::attempt([&] { enableLowBatteryAlarm(chkLowBatteryAlarmEnable.ticked()); });
}

// Writes into the record it is given: the start-up text first, then the lists through their
// mappings and clamps, then the flags.
void clsTabbedDisplayPage::save(TabbedRecord into)
{
    into.visit([&](auto& r) {
        storeFieldText(txtStartup.text(), r.startupText);
        storeListIndex(cbLCDDisplayTime, r.lcdDisplayTime, [](int i) { return pagehelp::clamp(i, 0, 2); });
        storeListIndex(cbLCDContrast, r.lcdContrast, listIndexToContrast);
        storeFlag(chkMsgPreviewMode, r.msgPreviewMode);
        storeFlag(chkAllTime, r.allTime, Flag::inverted);
        storeFlag(chkDisableMessageStatus, r.disableMessageStatus, Flag::inverted);
        storeFlag(chkTimeStamp, r.timeStamp);
        storeFlag(chkReportMaxMsgs, r.reportMaxMsgs);
        storeListIndex(cbMaxStoredMessages, r.maxStoredMessages, listIndexToMaxStoredMessages);
        storeListIndex(cbMessageNumberDisplayFormat, r.messageNumberDisplayFormat,
                       [](int i) { return pagehelp::clamp(i, 0, 1); });
        // On Q7 the box is always ticked, so this stores a ticked flag there whatever the record
        // held.
        storeFlag(chkLowBatteryAlarmEnable, r.lowBatteryAlarmEnable);
        storeListIndex(cbLowBatteryAlarmTimeout, r.lowBatteryAlarmTimeout, [](int i) { return pagehelp::clamp(i, 0, 1); });
        storeFlag(chkSpecialBatteryAlarm, r.specialBatteryAlarm);
        // spareFlagB is cleared on every save, whatever the record held before; no control on this
        // tab shows it.
        r.spareFlagB = 0;
    });
}

// Prints record_ line by line, each label followed by tk::zone steps and then its value.
void clsTabbedDisplayPage::dump()
{
    auto& printer = tk::printer();
    const auto z = tk::zone;
    record_.visit([&](auto& r) {
        printer.print("Startup text", z, z, z, reportFieldText(r.startupText));
        printer.print("Enable message preview mode", z, z, getYesNoText(r.msgPreviewMode));
        // allTime and disableMessageStatus print the inverse of their stored flag, matching the
        // checkboxes that show them inverted.
        printer.print("Remove all references to time on pager", z, getInvertedYesNoText(r.allTime));
        printer.print("Disable the message status ", z, z, getYesNoText(invertFlag(r.disableMessageStatus)));
        printer.print("Time stamp messages", z, z, getYesNoText(r.timeStamp));
        printer.print("Report alert when max messages reached", z, getYesNoText(r.reportMaxMsgs));
        printer.print("Enable Low Battery Alarm", z, z, getYesNoText(r.lowBatteryAlarmEnable));
        // Any timeout code other than 0 prints as 30 minutes.
        printer.print("Low Battery alarm timeout", z, z, r.lowBatteryAlarmTimeout == 0 ? "Continuous" : "30 Minutes");
        printer.print("Special low battery alarm", z, z, getYesNoText(r.specialBatteryAlarm));
        // A code the pager does not name prints as itself.
        const QString stored = r.maxStoredMessages == 0   ? QStringLiteral("60")
                               : r.maxStoredMessages == 2 ? QStringLiteral("10")
                                                          : QString::number(r.maxStoredMessages);
        printer.print("Maximum Number of stored messages", z, stored);
        printer.print("Message number display format", z,
                      r.messageNumberDisplayFormat == 0 ? "Only number" : "Index/Total");
        // A display-time code of 2, or any other code above 1, prints as 60 seconds.
        printer.print("LCD Display Time", z, z,
                      r.lcdDisplayTime == 0 ? "10 Seconds" : (r.lcdDisplayTime == 1 ? "30 Seconds" : "60 Seconds"));
        // The code minus 19 gives the level the list shows, so code 20 prints 1 and code 29 prints
        // 10.
        printer.print("LCD Contrast level", z, z, static_cast<int>(r.lcdContrast) - 19);
        printer.print();
    });
}
