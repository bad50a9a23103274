/*
 * Builds the Over The Air tab and moves its values between a pager record and the controls. One
 * frame holds six permission boxes and an inner frame with the custom-command box and two
 * six-character command fields. update copies the record given at construction into the controls,
 * save copies the controls into the record it is handed, and dump prints the construction record,
 * each through visit with a generic lambda. The command fields are enabled only while the record
 * allows custom commands. On Q6, update first puts the captions into the current language through
 * the form kept by the constructor or load.
 */
#include "clsOverTheAirPage.h"
#include "ControlValues.h"

#include "frmPagerTabbed.h"

#include "Language.h"
#include "ReportTexts.h"
#include "TextBytes.h"

namespace {

using pagehelp::q67;

}  // namespace

clsTabbedOverTheAirPage::clsTabbedOverTheAirPage(const PageContext& context)
    : frameOTAOptions(context.tab, q67(context.record.family(), "frameOTAOptions", "Frame13")),
      chkOTAEnSetTime(frameOTAOptions, QStringLiteral("chkOTAEnSetTime")),
      chkOTAEnTurnOff(frameOTAOptions, QStringLiteral("chkOTAEnTurnOff")),
      chkOTAEnMsgDelete(frameOTAOptions, QStringLiteral("chkOTAEnMsgDelete")),
      chkOTAEnAlertModeChange(frameOTAOptions, QStringLiteral("chkOTAEnAlertModeChange")),
      chkOTAEnCapCodeChange(frameOTAOptions, QStringLiteral("chkOTAEnCapCodeChange")),
      chkOTAEnOperationChange(frameOTAOptions, QStringLiteral("chkOTAEnOperationChange")),
      Frame25(frameOTAOptions, QStringLiteral("Frame25")),
      chkOTAFlexibleOperation(Frame25, QStringLiteral("chkOTAFlexibleOperation")),
      lblOTAPagerOffCmd(Frame25, q67(context.record.family(), "lblOTAPagerOffCmd", "Label102")),
      txtOTAPagerOffCommand(Frame25, QStringLiteral("txtOTAPagerOffCommand")),
      lblOTADeleteMsgCmd(Frame25, q67(context.record.family(), "lblOTADeleteMsgCmd", "Label103")),
      txtOTADeleteAllCommand(Frame25, QStringLiteral("txtOTADeleteAllCommand")),
      form_(&context.form),
      record_(context.record)
{
    // The design: one frame below the tab rows, the six permissions top to bottom, then
    // the custom commands in a frame of their own.
    frameOTAOptions.setCaption(QStringLiteral("Over the air options "));
    frameOTAOptions.setBounds(600, 1800, 7560, 4080);
    // Boxes and captions share one table; setCaptions later sets the same six boxes, in this
    // order, from language texts 102 to 107.
    const struct {
        tk::CheckBox& box;
        const char* caption;
    } permissions[] = {{chkOTAEnSetTime, "Allow setting of time"},
                       {chkOTAEnTurnOff, "Allow pager to be turned off"},
                       {chkOTAEnMsgDelete, "Allow all messages to be deleted"},
                       {chkOTAEnAlertModeChange, "Allow alert mode to be changed"},
                       {chkOTAEnCapCodeChange, "Allow cap code to be changed"},
                       {chkOTAEnOperationChange, "Allow Capcodes/Beepcodes to be enabled or disabled"}};
    // Rows start at 300 and step by 360, so the sixth box sits at 2100 and ends at 2415, above the
    // inner frame at 2520.
    int top = 300;
    for (const auto& p : permissions) {
        p.box.setCaption(QString::fromLatin1(p.caption));
        p.box.setBounds(240, top, 6960, 315);
        top += 360;
    }
    Frame25.setBounds(240, 2520, 7080, 1380);
    chkOTAFlexibleOperation.setCaption(QStringLiteral("Allow custom OTA commands for the following"));
    chkOTAFlexibleOperation.setBounds(120, 180, 6600, 315);
    lblOTAPagerOffCmd.setCaption(QStringLiteral("Command to turn pager off"));
    lblOTAPagerOffCmd.setBounds(480, 600, 3600, 255);
    // Each command field takes at most six characters, and the XXXXXX text is as long as that
    // limit.
    txtOTAPagerOffCommand.setMaxLength(6);
    txtOTAPagerOffCommand.setText(QStringLiteral("XXXXXX"));
    txtOTAPagerOffCommand.setBounds(4200, 540, 1200, 315);
    lblOTADeleteMsgCmd.setCaption(QStringLiteral("Command to delete all mesages"));
    lblOTADeleteMsgCmd.setBounds(480, 960, 3600, 255);
    txtOTADeleteAllCommand.setMaxLength(6);
    txtOTADeleteAllCommand.setText(QStringLiteral("XXXXXX"));
    txtOTADeleteAllCommand.setBounds(4200, 900, 1200, 315);
}

// Only the two command fields follow the custom-command box; the box itself and the permissions
// stay enabled.
void clsTabbedOverTheAirPage::enableFlexibleOperation(bool enable)
{
    txtOTAPagerOffCommand.setEnabled(enable);
    txtOTADeleteAllCommand.setEnabled(enable);
}

void clsTabbedOverTheAirPage::load(frmPagerTabbed& form)
{
    form_ = &form;
}

void clsTabbedOverTheAirPage::setCaptions()
{
    // Texts 100 to 110 are used in order: the tab caption, the frame, the six permissions, the
    // custom-command box and the two command labels.
    form_->setTabCaption(PageId::OverTheAir, getLanguageText(100));
    frameOTAOptions.setCaption(getLanguageText(101));
    chkOTAEnSetTime.setCaption(getLanguageText(102));
    chkOTAEnTurnOff.setCaption(getLanguageText(103));
    chkOTAEnMsgDelete.setCaption(getLanguageText(104));
    chkOTAEnAlertModeChange.setCaption(getLanguageText(105));
    chkOTAEnCapCodeChange.setCaption(getLanguageText(106));
    chkOTAEnOperationChange.setCaption(getLanguageText(107));
    chkOTAFlexibleOperation.setCaption(getLanguageText(108));
    lblOTAPagerOffCmd.setCaption(getLanguageText(109));
    lblOTADeleteMsgCmd.setCaption(getLanguageText(110));
}

void clsTabbedOverTheAirPage::update()
{
    // Only the Q6 page changes its captions; the Q7 page keeps the English texts set by the
    // constructor.
    if (record_.family() == TabbedFamily::Q6)
        tk::attempt([&] { setCaptions(); });
    record_.visit([&](auto& r) {
        tk::attempt([&] { showFlag(chkOTAEnSetTime, r.otaEnSetTime); });
        tk::attempt([&] { showFlag(chkOTAEnTurnOff, r.otaEnTurnOff); });
        tk::attempt([&] { showFlag(chkOTAEnMsgDelete, r.otaEnMsgDelete); });
        tk::attempt([&] { showFlag(chkOTAEnAlertModeChange, r.otaEnAlertModeChange); });
        tk::attempt([&] { showFlag(chkOTAEnCapCodeChange, r.otaEnCapCodeChange); });
        tk::attempt([&] { showFlag(chkOTAEnOperationChange, r.otaEnOperationChange); });
        tk::attempt([&] { showFlag(chkOTAFlexibleOperation, r.otaFlexibleOperation); });
        // The command texts are filled in even when custom commands are off, so the stored codes
        // remain in the fields while they are disabled.
        tk::attempt([&] { txtOTAPagerOffCommand.setText(fieldText(r.otaPagerOffCommand)); });
        tk::attempt([&] { txtOTADeleteAllCommand.setText(fieldText(r.otaDeleteAllCommand)); });
        // Enabling follows the record's flag rather than the state of the box.
        tk::attempt([&] { enableFlexibleOperation(r.otaFlexibleOperation != 0); });
    });
}

void clsTabbedOverTheAirPage::save(TabbedRecord into)
{
    into.visit([&](auto& r) {
        storeFlag(chkOTAEnSetTime, r.otaEnSetTime);
        storeFlag(chkOTAEnTurnOff, r.otaEnTurnOff);
        storeFlag(chkOTAEnMsgDelete, r.otaEnMsgDelete);
        storeFlag(chkOTAEnAlertModeChange, r.otaEnAlertModeChange);
        storeFlag(chkOTAEnCapCodeChange, r.otaEnCapCodeChange);
        storeFlag(chkOTAEnOperationChange, r.otaEnOperationChange);
        // The command texts are stored whether or not custom commands are allowed, so switching
        // the box off keeps the codes in the record.
        storeFlag(chkOTAFlexibleOperation, r.otaFlexibleOperation);
        storeFieldText(txtOTAPagerOffCommand.text(), r.otaPagerOffCommand);
        storeFieldText(txtOTADeleteAllCommand.text(), r.otaDeleteAllCommand);
    });
}

void clsTabbedOverTheAirPage::dump()
{
    auto& printer = tk::printer();
    // The report lists the seven flags through getYesNoText and the two command codes, then ends
    // with a blank line.
    record_.visit([&](auto& r) {
        printer.print("Over the Air Settings");
        printer.print("Allow setting of time", tk::zone, tk::zone, getYesNoText(r.otaEnSetTime));
        printer.print("Allow pager to be turned off", tk::zone, getYesNoText(r.otaEnTurnOff));
        printer.print("Allow all messages to be deleted", tk::zone, getYesNoText(r.otaEnMsgDelete));
        printer.print("Allow alert mode to be changed", tk::zone, getYesNoText(r.otaEnAlertModeChange));
        printer.print("Allow Capcode to be changed", tk::zone, tk::zone, getYesNoText(r.otaEnCapCodeChange));
        printer.print("Can Capcodes/Beepcodes be enabled or disabled", tk::zone,
                      getYesNoText(r.otaEnOperationChange));
        printer.print("Allow custom OTA commands", tk::zone, tk::zone, getYesNoText(r.otaFlexibleOperation));
        printer.print("Command to turn pager off", tk::zone, tk::zone, reportFieldText(r.otaPagerOffCommand));
        printer.print("Comand to delete all messages", tk::zone, reportFieldText(r.otaDeleteAllCommand));
        printer.print();
    });
}
