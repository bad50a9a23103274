// The Q3 record and the tabbed view's controls, field by field.
#include "frmPagerQ3.h"

#include "ControlValues.h"
#include "EditorRecords.h"
#include "PagerValues.h"
#include "ShellHelpers.h"
#include "ViewChecks.h"
#include "q3Lists.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

using kestrix::Q3Record;

// Each statement of recordToControls goes through its own tk::attempt call, instead of the whole
// mapping going through one.
void step(const std::function<void()>& statement)
{
    tk::attempt(statement);
}

// A label's caption as a byte; none when it is no number of 0..255.
std::optional<std::uint8_t> captionByte(const QString& caption)
{
    // Rounds half to even before the range check, so the check is on the rounded value: "12.5"
    // gives 12, "13.5" gives 14, and "255.5" rounds to 256 and gives none.
    const double v = roundHalfEven(valText(caption));
    if (v < 0 || v > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(v);
}

// Parses a capcode box the same way as captionByte but against the int32_t range: "2147483647.4"
// rounds to 2147483647 and passes, while "2147483647.5" rounds to 2147483648 and gives none, which
// makes controlsToRecord fail on that row.
std::optional<int32_t> capcodeOf(const QString& text)
{
    const double v = roundHalfEven(valText(text));
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(v);
}

} // namespace

// Turns the record code into a list position through the list's table entry before showing it: for
// cbOutOfRangeDetectTime, code 3 becomes position 2, the "3 minutes" item. For lists without the
// minutes rule, code and position are equal.
void frmQ3Editor::showList(const QString& name, std::uint8_t code)
{
    showListIndex(list(name), q3ListPosition(q3List(name), code));
}

// Works from the box's text, not from the record, so both labels show what a write derives. The
// band comes from the same q3BandCode call that controlsToRecord makes. The multiplier comes from
// the same field bytes that storeFieldText writes into r.frequency. controlsToRecord then stores
// lblIFMulti's caption as ifMulti.
std::uint8_t frmQ3Editor::showFrequencyBand()
{
    const QString frequency = frequencyBoxValue(txtFrequencyMaskEdit);
    const std::uint8_t band = q3BandCode(frequency);
    lblFreqBand.setCaption(q3BandText(band));
    // The encoder stores the frequency's multiplier whatever the label says.
    std::array<char, pagerfile::frequencyPlaces> stored;
    storeFieldText(frequency, stored);
    lblIFMulti.setCaption(QString::number(pagerfile::q3IFMultiplier(stored)));
    return band;
}

// Shows each enable box first and runs its dependency handler next, before the controls that
// depend on it get their values. Those controls therefore end up holding the record's values
// rather than any value the handler set.
void frmQ3Editor::recordToControls()
{
    const Q3Record& r = Q3Globals::record;
    // Every flag but allTime holds 0 for on.
    auto flag = [](tk::CheckBox& box, std::uint8_t byte) { step([&] { showFlag(box, byte, Flag::inverted); }); };
    auto show = [this](const char* name, std::uint8_t code) {
        step([&] { showList(QString::fromLatin1(name), code); });
    };
    auto text = [](tk::TextBox& box, std::span<const char> field) { step([&] { box.setText(fieldText(field)); }); };

    // 1
    flag(chkUrgentCall, r.urgentCall);
    step([&] { chkUrgentCall_Click(); });
    show("cbUrgentAddr", r.urgentAddr);
    show("cbUrgentFunc", r.urgentFunc);
    // 2
    text(txtSerialNo, r.serialNo);
    // frequencyBoxText turns the record's fixed-size frequency field into the mask box's text;
    // showFrequencyBand in step 4 reads it back from the box.
    step([&] { txtFrequencyMaskEdit.setText(frequencyBoxText(r.frequency)); });
    show("cbBaud", r.baud);
    show("cbPOCSAGPolarity", r.pocsagPolarity);
    // 3: each capcode row
    for (int g = 0; g < 4; ++g) {
        const auto gi = static_cast<std::size_t>(g);
        const int32_t capcode = kestrix::q3Capcode(Q3Globals::record, gi);
        flag(chkEnCapcode[g], kestrix::q3CapcodeDisabled(Q3Globals::record, gi));
        step([&] { chkEnCapcode_Click(g); });
        step([&] { txtCapcode[g].setText(QString::number(capcode)); });
        // The frame label is the capcode modulo 8: capcode 1234567 shows 7 and capcode 16 shows 0.
        // C++ keeps the sign, so a negative capcode shows 0 or a negative number.
        step([&] { lblFrame[g].setCaption(QString::number(capcode % 8)); });
        flag(chkAlertReset[g], kestrix::q3AlertReset(Q3Globals::record, gi));
    }
    // 4: the band that a write will store, which is the frequency's, even when the
    // record's own code disagrees with it
    step([&] { showFrequencyBand(); });
    // 5
    flag(chkLEDIndication, r.ledIndication);
    flag(chkStartupMessage, r.startupMessage);
    step([&] { chkStartupMessage_Click(); });
    text(txtStartup, r.startupText);
    // 6
    flag(chkLowBattery, r.lowBattery);
    flag(chkLowBatteryReminder, r.lowBatteryReminder);
    flag(chkMsgStatus, r.msgStatus);
    flag(chkErrorDeduction, r.errorDeduction);
    // 7: the time boxes show the record's values even after chkAllTime_Click cleared them
    step([&] { showFlag(chkAllTime, r.allTime); });
    step([&] { chkAllTime_Click(); });
    flag(chkTimeStamp, r.timeStamp);
    flag(chkSleepTimer, r.sleepTimer);
    flag(chkDailyAlarm, r.dailyAlarm);
    flag(chkMessageFull, r.messageFull);
    // 8
    flag(chkUserSelectTone, r.userSelectTone);
    step([&] { chkUserSelectTone_Click(); });
    show("cbToneType", r.toneType);
    show("cbVibrateAlertPattern", r.vibrateAlertPattern);
    show("cbVisibleAlertMode", r.visibleAlertMode);
    show("cbAlertTime", r.alertTime);
    // 9
    show("cbDateFormat", r.dateFormat);
    show("cbMessageOrder", r.messageOrder);
    flag(chkProtectMessages, r.protectMessages);
    flag(chkToneOnlyPager, r.toneOnlyPager);
    flag(chkUserTurnPagerOff, r.userTurnPagerOff);
    // 10
    flag(chkEnOutOfRange, r.enOutOfRange);
    step([&] { chkEnOutOfRange_Click(); });
    show("cbShowOutOfRange", r.showOutOfRange);
    show("cbOutOfRangeDetectTime", r.outOfRangeDetectTime);
    flag(chkWarnOutOfRange, r.warnOutOfRange);
    // 11
    flag(chkEnDuplicateCheck, r.enDuplicateCheck);
    step([&] { chkEnDuplicateCheck_Click(); });
    show("cbDuplicateCheckTone", r.duplicateCheckTone);
    show("cbDuplicateCheckDetectTime", r.duplicateCheckDetectTime);
    // 12
    flag(chkReminderUnread, r.reminderUnread);
    // The three enable boxes below click only when their values change, not on a first
    // record that has them off: their handlers run here so that the dependants follow.
    flag(chkEnReminder, r.enReminder);
    step([&] { chkEnReminder_Click(); });
    show("cbReminderDetectTime", r.reminderDetectTime);
    // 13
    flag(chkEnUserPgm, r.enUserPgm);
    // Only the Q3 variant runs the hand-programming handler here; for Q3R the box takes the
    // record's state and its handler is not called.
    if (variant_ == Q3Variant::Q3)
        step([&] { chkEnUserPgm_Click(); });
    text(txtUserPgmPassword, r.userPgmPassword);
    // 14
    flag(chkOTAEnSetTime, r.otaEnSetTime);
    flag(chkOTAEnMsgDelete, r.otaEnMsgDelete);
    flag(chkOTAEnAlertModeChange, r.otaEnAlertModeChange);
    flag(chkOTAEnTurnOff, r.otaEnTurnOff);
    // 15
    flag(chkEnCanned, r.enCanned);
    step([&] { chkEnCanned_Click(); });
    show("cbCannedStyle", r.cannedStyle);
    show("cbCannedPrefix", r.cannedPrefix);
    // Twenty canned texts and four tone texts. txtCanned and txtCannedTone index with at(), so
    // these counts must not exceed the boxes the window built.
    for (int k = 0; k < 20; ++k)
        text(txtCanned(k), r.canned[k]);
    for (int k = 0; k < 4; ++k)
        text(txtCannedTone(k), r.cannedTone[k]);
    // 16
    show("cbLCDPhase", r.lcdPhase);
    show("cbPLLDevice", r.pllDevice);
    show("cbIFFreq", r.ifFreq);
    show("cbChargeCycle", r.chargeCycle);
    show("cbLCDDispMode", r.lcdDispMode);
    show("cbFunctionA", r.functions[0]);
    show("cbFunctionB", r.functions[1]);
    show("cbFunctionC", r.functions[2]);
    show("cbFunctionD", r.functions[3]);
    // 17: the record's value replaces what cbBaud_Click showed
    step([&] { lblIFMulti.setCaption(QString::number(r.ifMulti)); });
    step([&] { lblBSSetting.setCaption(QString::number(r.bsSetting)); });
    show("cbBSLevel", r.bsLevel);
    show("cbQuickCharge", r.quickCharge);
    // 18: every store of the reduced variant writes the tone-only flag as on
    if (reducedVariant_)
        step([&] { chkToneOnlyPager.setValue(1); });
}

// Writes the view into r and gives none on success. On failure it gives the name of the first
// field whose text is no number in range: "Capcode 1" to "Capcode 4", "IFMulti" or "BS Setting".
// The lists are stored first and the other fields in order, so a failed call leaves r holding
// every field before the failing one.
std::optional<QString> frmQ3Editor::controlsToRecord(Q3Record& r)
{
    // Every flag but allTime holds 0 for on; each is stored as 0 or 1, the state its box shows.
    auto flag = [](const tk::CheckBox& box, std::uint8_t& byte) { storeFlag(box, byte, Flag::inverted); };
    // The lists, each into the record byte its table entry names.
    for (const Q3ListInfo& listInfo : q3Lists())
        storeListIndex(list(QString::fromLatin1(listInfo.name)), listInfo.field(r),
                       [&listInfo](int position) { return q3ListCode(listInfo, position); });

    flag(chkUrgentCall, r.urgentCall);
    storeFieldText(txtSerialNo.text(), r.serialNo);
    // Unfilled places of the mask are stored as zeros, never as prompt characters.
    const QString frequency = frequencyBoxValue(txtFrequencyMaskEdit);
    storeFieldText(frequency, r.frequency);
    for (int g = 0; g < 4; ++g) {
        const auto gi = static_cast<std::size_t>(g);
        // The disable byte is stored before the capcode text is checked, so it is written even
        // when that row then fails.
        flag(chkEnCapcode[g], kestrix::q3CapcodeDisabled(r, gi));
        const auto capcode = capcodeOf(txtCapcode[g].text());
        if (!capcode)
            return QStringLiteral("Capcode %1").arg(g + 1);
        // The text is parsed even on a refused row, so a non-number still fails there; only the
        // store is skipped, which leaves r's capcode as it was.
        if (!refusedRows_[gi])
            kestrix::q3Capcode(r, gi) = *capcode;
        flag(chkAlertReset[g], kestrix::q3AlertReset(r, gi));
    }
    // The band is derived from the frequency text by the same call showFrequencyBand makes; no
    // control holds it on its own.
    r.band = q3BandCode(frequency);
    flag(chkLEDIndication, r.ledIndication);
    flag(chkStartupMessage, r.startupMessage);
    storeFieldText(txtStartup.text(), r.startupText);
    flag(chkLowBattery, r.lowBattery);
    flag(chkLowBatteryReminder, r.lowBatteryReminder);
    flag(chkMsgStatus, r.msgStatus);
    // errorDeduction is always written as 0, which in the inverted sense is on, whatever
    // chkErrorDeduction shows. recordToControls still shows the record's value in that box.
    r.errorDeduction = 0;
    // allTime is the one flag stored without inversion: a checked box stores 1.
    storeFlag(chkAllTime, r.allTime);
    flag(chkTimeStamp, r.timeStamp);
    flag(chkSleepTimer, r.sleepTimer);
    flag(chkDailyAlarm, r.dailyAlarm);
    flag(chkMessageFull, r.messageFull);
    flag(chkUserSelectTone, r.userSelectTone);
    flag(chkProtectMessages, r.protectMessages);
    flag(chkToneOnlyPager, r.toneOnlyPager);
    flag(chkUserTurnPagerOff, r.userTurnPagerOff);
    flag(chkEnOutOfRange, r.enOutOfRange);
    flag(chkWarnOutOfRange, r.warnOutOfRange);
    flag(chkEnDuplicateCheck, r.enDuplicateCheck);
    flag(chkReminderUnread, r.reminderUnread);
    flag(chkEnReminder, r.enReminder);
    flag(chkEnUserPgm, r.enUserPgm);
    storeFieldText(txtUserPgmPassword.text(), r.userPgmPassword);
    flag(chkOTAEnSetTime, r.otaEnSetTime);
    flag(chkOTAEnMsgDelete, r.otaEnMsgDelete);
    flag(chkOTAEnAlertModeChange, r.otaEnAlertModeChange);
    flag(chkOTAEnTurnOff, r.otaEnTurnOff);
    flag(chkEnCanned, r.enCanned);
    for (int k = 0; k < 20; ++k)
        storeFieldText(txtCanned(k).text(), r.canned[k]);
    for (int k = 0; k < 4; ++k)
        storeFieldText(txtCannedTone(k).text(), r.cannedTone[k]);
    // Both hidden labels are read back as bytes. A caption of "40" stores 40, while "300" returns
    // "IFMulti" and leaves r.ifMulti and r.bsSetting unwritten.
    const auto ifMulti = captionByte(lblIFMulti.caption());
    if (!ifMulti)
        return QStringLiteral("IFMulti");
    r.ifMulti = *ifMulti;
    const auto bsSetting = captionByte(lblBSSetting.caption());
    if (!bsSetting)
        return QStringLiteral("BS Setting");
    r.bsSetting = *bsSetting;
    return std::nullopt;
}
