// The two views of the Q2/Q3 and Q3R windows, the Q3R reduced form, the
// control dependencies, the validation and the capcode increments.
#include "single_test_support.h"

#include "q3Lists.h"

using namespace singletest;
using kestrix::Q3Record;

namespace {

// Walks every tab index from 0 to tabs() minus one and keeps those reported visible, so a test can
// compare the whole visible set at once; for example, the reduced Q3R window without the switch
// yields {0, 1, 2, 4, 5, 7, 8}.
std::vector<int> visibleTabs(frmQ3Editor& w)
{
    std::vector<int> tabs;
    for (int t = 0; t < w.SSTab1.tabs(); ++t)
        if (w.SSTab1.tabVisible(t))
            tabs.push_back(t);
    return tabs;
}

// Parameterised by the window variant, so each Views test runs once for the Q2/Q3 window and once
// for the Q3R window, named "Q3" and "Q3R" by variantName.
class Views : public SingleTest, public ::testing::WithParamInterface<Q3Variant> {};

} // namespace

// Opened without the password, so the simple capcode control is the only view; the test checks
// that collecting it writes the startup text and the row-enabled flags and leaves every other
// record byte untouched.
TEST_P(Views, SimpleViewShowsFourRowsAndStoresOnlyItsFields)
{
    auto w = open(GetParam(), false);
    EXPECT_FALSE(w->fullView());
    EXPECT_TRUE(w->simpleCapcodeControl1.visible());
    EXPECT_EQ(w->simpleCapcodeControl1.count(), 4);

    // A reference to the shared global record, so values written here act like loaded data for the
    // next showRecord.
    Q3Record& r = Q3Globals::record;
    // A nonzero disabled byte other than 1 is shown as an unticked box, then stored back as 1, not
    // 5, once the view is collected.
    kestrix::q3CapcodeDisabled(r, 2) = 5;
    kestrix::q3Capcode(r, 2) = 1234;
    kestrix::q3AlertReset(r, 2) = 7;
    r.baud = 9; // no list can show it; the simple view leaves it alone
    // Snapshot taken after the edits and before any collect, used at the end to prove only the
    // expected fields changed.
    const Q3Record before = r;
    w->showRecord();
    auto& c = w->simpleCapcodeControl1;
    EXPECT_EQ(c.chkEnCapcode[2].value(), 0);
    EXPECT_EQ(c.txtCapcode[2].text(), "1234");

    // Twenty letters into a field the record holds in 14 bytes: the stored text is cut to the
    // first 14, "ABCDEFGHIJKLMN".
    c.txtStartup.setText(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    // ASSERT rather than EXPECT, because the byte checks after it mean nothing if the view was
    // refused.
    ASSERT_TRUE(w->collectViewIntoRecord());
    EXPECT_EQ(fieldBytes(r.startupText), std::string("ABCDEFGHIJKLMN"));
    EXPECT_EQ(kestrix::q3CapcodeDisabled(r, 2), 1) << "a row shown disabled is stored disabled";
    c.txtStartup.setText(QStringLiteral("ABC"));
    c.chkEnCapcode[3].setValue(1);
    ASSERT_TRUE(w->collectViewIntoRecord());
    // A shorter text is padded with spaces, not NULs, up to the field's 14 bytes.
    EXPECT_EQ(fieldBytes(r.startupText), std::string("ABC           "));
    EXPECT_EQ(kestrix::q3CapcodeDisabled(r, 3), 0);
    // Ticking and then unticking row 2 must leave it stored as disabled again, so the last state
    // wins.
    c.chkEnCapcode[2].setValue(1);
    c.chkEnCapcode[2].setValue(0);
    ASSERT_TRUE(w->collectViewIntoRecord());
    EXPECT_EQ(kestrix::q3CapcodeDisabled(r, 2), 1);

    // Everything else kept its bytes.
    Q3Record expected = before;
    // Only the startup text and the disabled flags of rows 2 and 3 may differ; the baud 9, row 2
    // capcode 1234 and alert reset 7 must survive byte for byte.
    std::memcpy(expected.startupText, r.startupText, sizeof r.startupText);
    kestrix::q3CapcodeDisabled(expected, 2) = 1;
    kestrix::q3CapcodeDisabled(expected, 3) = 0;
    EXPECT_TRUE(expected == r);
}

// Edits made in the simple view before the password must reach the record and then the tabbed
// controls, and the switch must happen only once.
TEST_P(Views, AdvancedPasswordSwitchesOnceToTheTabbedView)
{
    auto w = open(GetParam(), false);
    kestrix::q3Capcode(Q3Globals::record, 0) = 4711;
    w->showRecord();
    w->simpleCapcodeControl1.txtCapcode[1].setText(QStringLiteral("777"));
    w->simpleCapcodeControl1.chkEnCapcode[1].setValue(1);
    // Runs the box's validation as leaving it would, so the typed 777 is accepted before the view
    // changes.
    bool cancel = false;
    w->simpleCapcodeControl1.txtCapcode[1].onValidate(cancel);
    enterAdvancedPassword(*w);
    EXPECT_TRUE(w->fullView());
    EXPECT_FALSE(w->simpleCapcodeControl1.visible());
    // The tabbed view opens on its first tab.
    EXPECT_EQ(w->SSTab1.tab(), 0);
    // What the capcode control held went into the record and on into the tabs.
    EXPECT_EQ(kestrix::q3Capcode(Q3Globals::record, 1), 777);
    EXPECT_EQ(w->txtCapcode[0].text(), "4711");
    EXPECT_EQ(w->txtCapcode[1].text(), "777");
    EXPECT_EQ(w->chkEnCapcode[1].value(), 1);
    // From here on a read or load shows the tabs, never the capcode control again.
    w->showRecord();
    EXPECT_TRUE(w->fullView());
    EXPECT_FALSE(w->simpleCapcodeControl1.visible());
}

// Checks the drop-down lists against their item tables after the tabbed view is built.
TEST_P(Views, ListsAreFilledOnceWithTheirItems)
{
    auto w = open(GetParam());
    // Fifteen detect-time entries; the last one, index 14, reads "15 minutes".
    EXPECT_EQ(w->list(QStringLiteral("cbOutOfRangeDetectTime")).listCount(), 15);
    EXPECT_EQ(w->list(QStringLiteral("cbOutOfRangeDetectTime")).list(14), "15 minutes");
    EXPECT_EQ(w->list(QStringLiteral("cbDuplicateCheckDetectTime")).listCount(), 6);
    EXPECT_EQ(w->list(QStringLiteral("cbVisibleAlertMode")).listCount(), 9);
    EXPECT_EQ(w->list(QStringLiteral("cbVisibleAlertMode")).list(8), "T+V");
    EXPECT_EQ(w->list(QStringLiteral("cbVibrateAlertPattern")).list(1), "Synchronise");
    EXPECT_EQ(w->list(QStringLiteral("cbCannedStyle")).list(1), "Normal canned message");
    EXPECT_EQ(w->list(QStringLiteral("cbUrgentFunc")).list(4), "Function D");
    EXPECT_EQ(w->list(QStringLiteral("cbIFFreq")).list(2), "0 MHz");
    // Every list named in the q3Lists table must exist in the window with exactly its table's item
    // count; the count of 28 must be raised whenever a list is added to the table.
    int total = 0;
    for (const Q3ListInfo& listInfo : q3Lists()) {
        EXPECT_EQ(w->list(QString::fromLatin1(listInfo.name)).listCount(), listInfo.items.size()) << listInfo.name;
        ++total;
    }
    EXPECT_EQ(total, 28);
    // Each of the four capcode rows has its own increment list of five modes; index 1 is "+8", and
    // the later tests use 2 for -8, 3 for +1 and 4 for -1.
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(w->ccInc[row].listCount(), 5);
        EXPECT_EQ(w->ccInc[row].list(1), "+8");
    }
}

TEST_P(Views, TabsAndToneOnlyBoxByVariantAndSwitch)
{
    // One row per window, pager type and switch: the expected visible tabs, tabs per row,
    // tone-only box visibility and whether the window takes its reduced form.
    struct Case {
        Q3Variant variant;
        int16_t typeIndex;
        bool hidden;
        std::vector<int> tabs;
        int perRow;
        bool toneOnlyVisible;
        bool reduced;
    };
    // Tab 10 shows only with the "/hidden" switch, which also raises the tabs per row to 6 in
    // every case here.
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<int> noHidden{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Case cases[] = {
        {Q3Variant::Q3, 0, false, noHidden, 5, false, false},
        {Q3Variant::Q3, 1, true, all, 6, true, false},
        {Q3Variant::Q3R, 4, false, {0, 1, 2, 4, 5, 7, 8}, 4, true, true},
        {Q3Variant::Q3R, 4, true, all, 6, true, true},
        {Q3Variant::Q3R, 2, false, noHidden, 4, false, false},
        {Q3Variant::Q3R, 2, true, all, 6, true, false},
    };
    for (const Case& c : cases) {
        // The table holds both variants; a run keeps only the rows for its own parameter.
        if (c.variant != GetParam())
            continue;
        // Labels any failure with the pager type and switch, since one test covers several cases.
        SCOPED_TRACE(std::to_string(c.typeIndex) + (c.hidden ? " /hidden" : ""));
        // Both the type index and the command line are set before open builds the window; TearDown
        // resets them so nothing leaks into the next test.
        selectedPagerTypeIndex = c.typeIndex;
        clsArgv::setCommandLine(c.hidden ? "/hidden" : "");
        auto w = open(c.variant);
        EXPECT_EQ(visibleTabs(*w), c.tabs);
        EXPECT_EQ(w->SSTab1.tabsPerRow(), c.perRow);
        EXPECT_EQ(w->chkToneOnlyPager.visible(), c.toneOnlyVisible);
        EXPECT_EQ(w->labelNamed(QStringLiteral("Label41")).visible(), c.toneOnlyVisible);
        EXPECT_EQ(w->reducedVariant(), c.reduced);
        // Unloading each window before the next case checks that the reduced flag does not stick
        // across windows.
        w->unload();
        EXPECT_FALSE(w->reducedVariant()) << "cleared when the window unloads";
    }
}

INSTANTIATE_TEST_SUITE_P(BothWindows, Views, ::testing::Values(Q3Variant::Q3, Q3Variant::Q3R),
                         variantName);

// ---- Q3R reduced form ------------------------------------------------------------------------

class ReducedForm : public SingleTest, public ::testing::WithParamInterface<bool> {};

// Q3R with pager type 4 takes the reduced form; the bool parameter adds the "/hidden" switch, and
// neither setting may change which option controls are hidden or what they store.
TEST_P(ReducedForm, HidesTheOptionControlsAndKeepsTheirSettings)
{
    selectedPagerTypeIndex = 4;
    clsArgv::setCommandLine(GetParam() ? "/hidden" : "");
    // A record (e.g. from a file) whose hidden settings are on.
    auto w = open(Q3Variant::Q3R, false);
    Q3Record& r = Q3Globals::record;
    // Each hidden option is given a value unlike its default, so the checks below can tell a kept
    // setting from a reset one.
    r.startupMessage = 0;
    setField(r.startupText, "Promo");
    r.msgStatus = 0;
    r.allTime = 0;
    r.timeStamp = 0;
    r.sleepTimer = 0;
    r.dailyAlarm = 0;
    r.messageFull = 0;
    r.userSelectTone = 0;
    r.toneType = 1;
    r.reminderUnread = 0;
    r.otaEnSetTime = 0;
    r.otaEnMsgDelete = 0;
    r.showOutOfRange = 1;
    r.dateFormat = 1;
    r.toneOnlyPager = 1;
    w->showRecord(); // as a file load does
    // Snapshot taken after the show, as after a file load, and before the password switch.
    const Q3Record before = r;
    enterAdvancedPassword(*w);

    // Option controls the reduced form must hide, each followed by the name of the failing
    // control.
    tk::Control* hidden[] = {&w->chkStartupMessage, &w->txtStartup, &w->chkMsgStatus, &w->chkAllTime,
                             &w->chkTimeStamp, &w->chkSleepTimer, &w->chkDailyAlarm, &w->chkMessageFull,
                             &w->list(QStringLiteral("cbDateFormat")), &w->list(QStringLiteral("cbToneType")),
                             &w->chkUserSelectTone, &w->chkReminderUnread, &w->chkOTAEnSetTime,
                             &w->chkOTAEnMsgDelete, &w->list(QStringLiteral("cbShowOutOfRange"))};
    for (tk::Control* c : hidden)
        EXPECT_FALSE(c->visible()) << c->name().toStdString();
    // The captions that belong to the hidden controls, hidden with them.
    for (const char* label : {"Label28", "Label20", "Label22", "Label25", "Label24", "Label26", "Label29", "Label30",
                              "Label27", "Label82", "Label84", "Label51", "Label38", "Label39", "Label36"})
        EXPECT_FALSE(w->labelNamed(QString::fromLatin1(label)).visible()) << label;
    // Controls on the same tabs that must stay visible in the reduced form.
    tk::Control* shown[] = {&w->chkLowBattery, &w->chkLowBatteryReminder, &w->chkEnReminder, &w->chkEnOutOfRange,
                            &w->chkWarnOutOfRange, &w->chkOTAEnTurnOff, &w->chkOTAEnAlertModeChange,
                            &w->list(QStringLiteral("cbVibrateAlertPattern")),
                            &w->list(QStringLiteral("cbOutOfRangeDetectTime"))};
    for (tk::Control* c : shown)
        EXPECT_TRUE(c->visible()) << c->name().toStdString();

    // The hidden controls hold the record's values; the tone-only box is ticked.
    EXPECT_EQ(w->chkStartupMessage.value(), 1);
    // The record holds "Promo" padded with NULs; the box shows it padded with spaces to 14
    // characters.
    EXPECT_EQ(w->txtStartup.text(), "Promo         ");
    EXPECT_EQ(w->chkToneOnlyPager.value(), 1);
    // Collecting stores the tone-only flag as 0 although the box is ticked, and the startup text
    // with its space padding; everything else equals the snapshot.
    ASSERT_TRUE(w->collectViewIntoRecord());
    Q3Record expected = before;
    expected.toneOnlyPager = 0;
    std::memcpy(expected.startupText, "Promo         ", 14);
    EXPECT_TRUE(expected == r);
    // Every later show ticks it again.
    r.toneOnlyPager = 1;
    w->showRecord();
    EXPECT_EQ(w->chkToneOnlyPager.value(), 1);
}

// In the reduced form, some options are cleared before showing, so their boxes read unticked
// whatever the record holds, and their dependent controls follow.
TEST_P(ReducedForm, HiddenOptionsAreClearedBeforeTheRecordIsShown)
{
    selectedPagerTypeIndex = 4;
    clsArgv::setCommandLine(GetParam() ? "/hidden" : "");
    auto w = open(Q3Variant::Q3R, false);
    // Flags off in the record: the cleared boxes stay unticked and disable nothing.
    Q3Record& r = Q3Globals::record;
    r.allTime = 0;
    r.startupMessage = 1;
    r.userSelectTone = 1;
    enterAdvancedPassword(*w);
    for (tk::CheckBox* b : {&w->chkStartupMessage, &w->chkAllTime, &w->chkUserSelectTone})
        EXPECT_EQ(b->value(), 0) << b->name().toStdString();
    // The startup text and tone type follow their unticked triggers, while the time-stamp box
    // stays enabled because all time is off.
    EXPECT_FALSE(w->txtStartup.enabled());
    EXPECT_FALSE(w->list(QStringLiteral("cbToneType")).enabled());
    EXPECT_TRUE(w->chkTimeStamp.enabled());
}

// The password is checked only where the user can reach it: the reduced window hides its
// Hand Program tab unless the switch "hidden" shows it.
TEST_P(ReducedForm, ShortPasswordIsRefusedOnlyWhileItsTabShows)
{
    selectedPagerTypeIndex = 4;
    clsArgv::setCommandLine(GetParam() ? "/hidden" : "");
    auto w = open(Q3Variant::Q3R, false);
    // Only two digits followed by spaces in the four-byte password field.
    setField(Q3Globals::record.userPgmPassword, "12  ");
    enterAdvancedPassword(*w);
    EXPECT_TRUE(w->txtUserPgmPassword.enabled());
    // The dialog stub cancels and counts each request, so a request means Save got past
    // validation.
    tk::testing::FileDialogs dialogs;  // cancels
    w->btnSave_Click();
    // With the switch, the Hand Program tab shows and the short password is refused before any
    // dialog; without it, no prompt appears and the save dialog is requested once.
    EXPECT_EQ(boxes.prompts(), GetParam() ? QStringList{QStringLiteral("Password MUST be 4 digits")} : QStringList{});
    EXPECT_EQ(dialogs.requests().size(), GetParam() ? 0u : 1u);
}

// Runs each reduced-form test without and with the switch, named by switchName.
INSTANTIATE_TEST_SUITE_P(Q3R, ReducedForm, ::testing::Bool(),
                         switchName);

// ---- Dependencies ------------------------------------------------------------------------------

TEST_P(Views, DependentControlsFollowTheirTriggers)
{
    // Opened in the tabbed view, where all the dependent controls exist.
    auto w = open(GetParam());
    tk::ComboBox& dateFormat = w->list(QStringLiteral("cbDateFormat"));

    // All time: clears and disables; unticking enables again, values left unticked.
    w->chkTimeStamp.setValue(1);
    w->chkSleepTimer.setValue(1);
    w->chkDailyAlarm.setValue(1);
    w->chkAllTime.setValue(1);
    for (tk::CheckBox* b : {&w->chkTimeStamp, &w->chkSleepTimer, &w->chkDailyAlarm}) {
        EXPECT_EQ(b->value(), 0);
        EXPECT_FALSE(b->enabled());
    }
    EXPECT_FALSE(dateFormat.enabled());
    // Unticking all time enables the boxes again but does not restore their earlier ticks.
    w->chkAllTime.setValue(0);
    for (tk::CheckBox* b : {&w->chkTimeStamp, &w->chkSleepTimer, &w->chkDailyAlarm}) {
        EXPECT_EQ(b->value(), 0);
        EXPECT_TRUE(b->enabled());
    }
    EXPECT_TRUE(dateFormat.enabled());

    // Visible alert mode 4 and 6 disable the vibrate pattern.
    tk::ComboBox& vibrate = w->list(QStringLiteral("cbVibrateAlertPattern"));
    // The steps alternate, so each disabling mode is followed by one that must enable the pattern
    // again.
    for (const auto& [index, enabled] : {std::pair{4, false}, {5, true}, {6, false}, {0, true}}) {
        w->list(QStringLiteral("cbVisibleAlertMode")).setListIndex(index);
        EXPECT_EQ(vibrate.enabled(), enabled) << index;
    }

    // Canned messages: style 0 is tone only.
    tk::ComboBox& style = w->list(QStringLiteral("cbCannedStyle"));
    // Texts are enabled only for enabled canned messages in style 1, and tones only in style 0;
    // with canned messages off both stay disabled, whatever the style. Boxes 0 and 19 and tone 3
    // stand for the whole set.
    struct Canned {
        int enabled;
        int style;
        bool texts;
        bool tones;
    };
    for (const Canned& c : {Canned{1, 0, false, true}, Canned{1, 1, true, false}, Canned{0, 1, false, false},
                            Canned{0, 0, false, false}}) {
        w->chkEnCanned.setValue(c.enabled);
        style.setListIndex(c.style);
        EXPECT_EQ(w->txtCanned(0).enabled(), c.texts);
        EXPECT_EQ(w->txtCanned(19).enabled(), c.texts);
        EXPECT_EQ(w->txtCannedTone(3).enabled(), c.tones);
    }

    // Out of range: unticking also unticks the warning; ticking does not tick it back.
    w->chkEnOutOfRange.setValue(1);
    w->chkWarnOutOfRange.setValue(1);
    w->chkEnOutOfRange.setValue(0);
    EXPECT_EQ(w->chkWarnOutOfRange.value(), 0);
    EXPECT_FALSE(w->chkWarnOutOfRange.enabled());
    EXPECT_FALSE(w->list(QStringLiteral("cbShowOutOfRange")).enabled());
    // Ticking again enables the detect time but leaves the warning unticked.
    w->chkEnOutOfRange.setValue(1);
    EXPECT_EQ(w->chkWarnOutOfRange.value(), 0);
    EXPECT_TRUE(w->list(QStringLiteral("cbOutOfRangeDetectTime")).enabled());

    // Simple enable pairs.
    struct Pair {
        tk::CheckBox* trigger;
        tk::Control* target;
    };
    for (const Pair& p : {Pair{&w->chkUrgentCall, &w->list(QStringLiteral("cbUrgentFunc"))},
                          Pair{&w->chkStartupMessage, &w->txtStartup},
                          Pair{&w->chkUserSelectTone, &w->list(QStringLiteral("cbToneType"))},
                          Pair{&w->chkEnReminder, &w->list(QStringLiteral("cbReminderDetectTime"))},
                          Pair{&w->chkEnDuplicateCheck, &w->list(QStringLiteral("cbDuplicateCheckDetectTime"))},
                          Pair{&w->chkEnCapcode[2], &w->ccInc[2]}, Pair{&w->chkEnCapcode[2], &w->txtCapcode[2]},
                          Pair{&w->chkEnCapcode[2], &w->chkAlertReset[2]}}) {
        // The sequence 1, 0, 1 checks that each trigger both disables and re-enables its target.
        for (int v : {1, 0, 1}) {
            p.trigger->setValue(v);
            EXPECT_EQ(p.target->enabled(), v == 1) << p.target->name().toStdString();
        }
    }
    // Checked with duplicate checking left ticked by the loop's final value.
    EXPECT_TRUE(w->list(QStringLiteral("cbDuplicateCheckTone")).enabled());

    // Baud rate sets the BS setting label.
    for (const auto& [index, text] : {std::pair{0, "5"}, {1, "10"}, {2, "13"}}) {
        w->list(QStringLiteral("cbBaud")).setListIndex(index);
        EXPECT_EQ(w->lblBSSetting.caption(), text);
    }

    // The password box follows "Require password" only in the Q2/Q3 window.
    w->chkEnUserPgm.setValue(1);
    w->chkEnUserPgm.setValue(0);
    EXPECT_EQ(w->txtUserPgmPassword.enabled(), GetParam() == Q3Variant::Q3R);
    w->chkEnUserPgm.setValue(1);
    EXPECT_TRUE(w->txtUserPgmPassword.enabled());
}

// The default record has only row 0 enabled, so rows 1 to 3 show unticked with their capcode and
// increment controls disabled.
TEST_P(Views, RecordShownWithDisabledRowsDisablesTheirControls)
{
    auto w = open(GetParam());
    // Default record: rows 1 to 3 disabled.
    for (int row = 1; row < 4; ++row) {
        EXPECT_EQ(w->chkEnCapcode[row].value(), 0);
        EXPECT_FALSE(w->txtCapcode[row].enabled()) << row;
        EXPECT_FALSE(w->ccInc[row].enabled()) << row;
    }
    EXPECT_TRUE(w->ccInc[0].enabled());
}

// ---- Boxes and validation ---------------------------------------------------------------------

TEST_P(Views, CapcodeAndFrequencyBoxes)
{
    auto w = open(GetParam());
    struct CapcodeCase {
        const char* text;
        bool accepted;
        const char* after;
    };
    // Accepted values are zero padded to seven digits ("12" becomes "0000012"); 7 and 2097152 lie
    // just outside 8 to 2097151, are refused with one prompt and keep their text; an empty box is
    // accepted unchanged.
    for (const CapcodeCase& c : {CapcodeCase{"12", true, "0000012"}, CapcodeCase{"8", true, "0000008"},
                                 CapcodeCase{"2097151", true, "2097151"}, CapcodeCase{"7", false, "7"},
                                 CapcodeCase{"2097152", false, "2097152"}, CapcodeCase{"", true, ""}}) {
        // Cleared per case, so each check sees only the prompts from its own validation.
        boxes.clear();
        w->txtCapcode[0].setText(QString::fromLatin1(c.text));
        bool cancel = false;
        w->txtCapcode_Validate(0, cancel);
        EXPECT_EQ(cancel, !c.accepted) << c.text;
        EXPECT_EQ(w->txtCapcode[0].text(), c.after);
        if (c.accepted) {
            EXPECT_TRUE(boxes.shown().empty()) << c.text;
        } else {
            EXPECT_EQ(boxes.prompts(), QStringList{"CapCode value MUST lie within the range 8 through 2097151"});
        }
    }

    struct FrequencyCase {
        const char* text;
        bool valid;
    };
    // The mask alone is empty and refused, as are 100.0000 and 424.0000; 148.3375 and a partly
    // typed 462.75 pass.
    for (const FrequencyCase& c : {FrequencyCase{"___.____", false}, FrequencyCase{"100.0000", false},
                                   FrequencyCase{"148.3375", true}, FrequencyCase{"424.0000", false},
                                   FrequencyCase{"462.75__", true}}) {
        boxes.clear();
        w->txtFrequencyMaskEdit.setText(QString::fromLatin1(c.text));
        bool cancel = false;
        w->frequencyValidate(cancel);
        EXPECT_EQ(cancel, !c.valid) << c.text;
        EXPECT_EQ(boxes.prompts().size(), c.valid ? 0 : 1) << c.text;
        if (!c.valid) {
            EXPECT_EQ(boxes.prompts().front(), "Frequency is Invalid, please try again");
        }
    }
    // Leaving the box fills the unfilled mask places of the last valid value with zeros, turning
    // "462.75__" into "462.7500".
    w->frequencyLostFocus();
    EXPECT_EQ(w->txtFrequencyMaskEdit.text(), "462.7500");
}

TEST_P(Views, WriteAndSaveCheckTheEnabledCapcodesAndTheFrequencyFirst)
{
    auto w = open(GetParam());
    tk::testing::FileDialogs files;
    struct Case {
        int row;
        bool enabled;
        const char* capcode;
        const char* frequency;
        const char* message; // nullptr: the save dialog opens
    };
    // An enabled row with an empty or seven-digit out-of-range capcode is refused; a disabled row
    // is not checked at all; a valid capcode with a bad frequency is refused on the frequency.
    const Case cases[] = {
        {1, true, "", "462.7500", "CapCode value MUST lie within the range 8 through 2097151"},
        {1, true, "9999999", "462.7500", "CapCode value MUST lie within the range 8 through 2097151"},
        {1, false, "", "462.7500", nullptr},
        {1, true, "100", "424.0000", "Frequency is Invalid, please try again"},
        {1, true, "100", "462.7500", nullptr},
    };
    // A refusal brings the boxes' tab forward, wherever Save was pressed from.
    const int general = w->SSTab1.tab();
    // Picks the next visible tab after the general one, so a refusal can be seen to bring the
    // general tab back.
    int elsewhere = general + 1;
    while (!w->SSTab1.tabVisible(elsewhere))
        ++elsewhere;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.capcode) + " " + c.frequency);
        boxes.clear();
        w->SSTab1.setTab(elsewhere);
        // Counted before the press, since the stub keeps every request across cases.
        const auto requestsBefore = files.requests().size();
        w->chkEnCapcode[c.row].setValue(c.enabled ? 1 : 0);
        w->txtCapcode[c.row].setText(QString::fromLatin1(c.capcode));
        w->txtFrequencyMaskEdit.setText(QString::fromLatin1(c.frequency));
        const Q3Record before = Q3Globals::record;
        w->btnSave_Click(); // the dialog is cancelled
        if (c.message) {
            EXPECT_EQ(boxes.prompts(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_EQ(files.requests().size(), requestsBefore);
            EXPECT_EQ(w->SSTab1.tab(), general);
        } else {
            EXPECT_TRUE(boxes.prompts().isEmpty());
            EXPECT_EQ(files.requests().size(), requestsBefore + 1);
        }
        // The record must be unchanged both after a refusal and after a cancelled save dialog.
        EXPECT_TRUE(before == Q3Globals::record);
    }
}

// ---- Increments ------------------------------------------------------------------------------

TEST_P(Views, ManualIncrementMovesEnabledRowsAndStoresTheView)
{
    auto w = open(GetParam());
    struct Row {
        int enabled;
        const char* start;
        int mode;
        const char* after;
    };
    // Mode 3 (+1) turns 100 into 101, mode 4 (-1) turns 200 into 199, the disabled row keeps 300,
    // and mode 1 (+8) turns 40000 into 40008.
    const Row rows[] = {{1, "100", 3, "101"}, {1, "200", 4, "199"}, {0, "300", 1, "300"}, {1, "40000", 1, "40008"}};
    for (int row = 0; row < 4; ++row) {
        w->chkEnCapcode[row].setValue(rows[row].enabled);
        w->txtCapcode[row].setText(QString::fromLatin1(rows[row].start));
        w->ccInc[row].setListIndex(rows[row].mode);
        // Choosing a mode also writes it to the global capcodeIncrementModes array, which SetUp
        // resets to zeros.
        EXPECT_EQ(capcodeIncrementModes[static_cast<std::size_t>(row)], rows[row].mode);
    }
    w->txtSerialNo.setText(QStringLiteral("SER1")); // unsaved edit: the increment stores the whole view
    w->StepCmd.click();
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(w->txtCapcode[row].text(), rows[row].after) << row;
    }
    EXPECT_EQ(kestrix::q3Capcode(Q3Globals::record, 0), 101);
    EXPECT_EQ(kestrix::q3Capcode(Q3Globals::record, 1), 199);
    EXPECT_EQ(kestrix::q3Capcode(Q3Globals::record, 2), 300);
    EXPECT_EQ(kestrix::q3Capcode(Q3Globals::record, 3), 40008);
    EXPECT_EQ(fieldBytes(Q3Globals::record.serialNo), std::string("SER1      "));
    EXPECT_EQ(w->lblFrame[3].caption(), "0");
    // No increment is left pending after the step.
    EXPECT_EQ(incrementPending, 0);
    // Calling the handler directly steps again from the new values: 101 to 102 and 199 to 198.
    w->StepCmd_Click();
    EXPECT_EQ(w->txtCapcode[0].text(), "102");
    EXPECT_EQ(w->txtCapcode[1].text(), "198");
}

TEST_P(Views, IncrementOutOfRangeKeepsTheBoxAndTheRecord)
{
    auto w = open(GetParam());
    w->chkEnCapcode[1].setValue(1);
    w->txtCapcode[1].setText(QStringLiteral("2097151"));
    // Stores 2097151 first, so the record holds the top of the range before the step.
    ASSERT_TRUE(w->collectViewIntoRecord());
    w->ccInc[1].setListIndex(3); // +1
    w->chkEnCapcode[2].setValue(1);
    w->txtCapcode[2].setText(QStringLiteral("500"));
    w->ccInc[2].setListIndex(2); // -8
    EXPECT_EQ(w->StepCmd.caption(), "Manually Increment");
    w->StepCmd.click();
    // Row index 1 is named "Capcode 2" in the message, counting rows from one.
    EXPECT_EQ(boxes.prompts(), QStringList{"Capcode 2 is out of range, Check value"});
    // The Q2/Q3 box shows the refused value for the user to correct; the Q3R box keeps its text.
    EXPECT_EQ(w->txtCapcode[1].text(), GetParam() == Q3Variant::Q3 ? "2097152" : "2097151");
    EXPECT_EQ(kestrix::q3Capcode(Q3Globals::record, 1), 2097151);
    // The next row still moved, and its store did not take the refused value.
    EXPECT_EQ(w->txtCapcode[2].text(), "492");
    EXPECT_EQ(kestrix::q3Capcode(Q3Globals::record, 2), 492);
    EXPECT_EQ(kestrix::q3Capcode(Q3Globals::record, 1), 2097151);

    // Only the Q2/Q3 box keeps the refused 2097152, so only there does Save meet it.
    if (GetParam() == Q3Variant::Q3) {
        // Write and Save refuse the shown value until it is corrected.
        tk::testing::FileDialogs files;
        boxes.clear();
        w->btnSave_Click();
        EXPECT_EQ(boxes.prompts(), QStringList{"CapCode value MUST lie within the range 8 through 2097151"});
        EXPECT_TRUE(files.requests().empty());
        EXPECT_EQ(kestrix::q3Capcode(Q3Globals::record, 1), 2097151);
        // The next press steps from what the box shows: back into range, and stored.
        boxes.clear();
        // Stepping -1 from the shown 2097152 gives 2097151, back in range with no prompt, while
        // row 2 moves again from 492 to 484 and is stored.
        w->ccInc[1].setListIndex(4); // -1
        w->StepCmd_Click();
        EXPECT_TRUE(boxes.prompts().isEmpty());
        EXPECT_EQ(w->txtCapcode[1].text(), "2097151");
        EXPECT_EQ(kestrix::q3Capcode(Q3Globals::record, 2), 484);
    }
}

TEST_P(Views, IncrementModesCarryIntoTheNextWindow)
{
    {
        // The inner scope destroys this window before the next opens, so only the global mode
        // array can carry the choice.
        auto w = open(GetParam());
        w->ccInc[3].setListIndex(2);
    }
    auto next = open(GetParam(), false);
    // The new window shows the carried mode in its simple control first, then in the tabbed list
    // after the password.
    EXPECT_EQ(next->simpleCapcodeControl1.capcodeInc[3].listIndex(), 2);
    enterAdvancedPassword(*next);
    EXPECT_EQ(next->ccInc[3].listIndex(), 2);
    EXPECT_EQ(capcodeIncrementModes[3], 2);
}

// ---- Data files -------------------------------------------------------------------------------

TEST_F(SingleTest, FileSavedByOneWindowLoadsInTheOther)
{
    tk::testing::FileDialogs files;
    // The file goes into the test's own folder, which TearDown removes.
    const QString path = QString::fromStdString((dir() / "pager.dat").string());
    Q3Record saved{};
    {
        auto q3 = open(Q3Variant::Q3);
        q3->txtCapcode[0].setText(QStringLiteral("123456"));
        q3->txtSerialNo.setText(QStringLiteral("FILE1"));
        q3->list(QStringLiteral("cbVisibleAlertMode")).setListIndex(7);
        files.choose(path);
        q3->btnSave_Click();
        saved = Q3Globals::record;
        // A saved record occupies 305 bytes on disk.
        ASSERT_EQ(std::filesystem::file_size(dir() / "pager.dat"), 305u);
    }
    selectedPagerTypeIndex = 4;
    auto q3r = open(Q3Variant::Q3R, false);
    // Opening the Q3R window left a record different from the saved one, so the equality after
    // loading proves the load itself restored it.
    EXPECT_FALSE(Q3Globals::record == saved);
    files.choose(path);
    q3r->btnLoad_Click();
    // Any message box during the load fails the test and prints every prompt joined by '|'.
    EXPECT_TRUE(boxes.shown().empty()) << boxes.prompts().join('|').toStdString();
    EXPECT_TRUE(Q3Globals::record == saved);
    EXPECT_EQ(q3r->simpleCapcodeControl1.txtCapcode[0].text(), "123456");
    enterAdvancedPassword(*q3r);
    // The serial number is shown padded with spaces to the field's ten characters.
    EXPECT_EQ(q3r->txtSerialNo.text(), "FILE1     ");
    EXPECT_EQ(q3r->list(QStringLiteral("cbVisibleAlertMode")).listIndex(), 7);
}
