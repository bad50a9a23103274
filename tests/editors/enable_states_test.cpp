// The controls that follow an enable box in the tabbed windows, from the first record
// shown on: a first record with the feature off leaves the box as it was (unticked), so
// no click runs, and the page itself must set its dependants.
#include "tabbed_test_support.h"

#include "clsHandProgrammingPage.h"
#include "clsOutOfRangePage.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tabbedtest;

struct Feature {
    const char* name;
    // Puts the record's bytes for the box ticked or unticked.
    std::function<void(TabbedRecord, bool ticked)> set;
    std::vector<const char*> dependants;
    // Whether the dependants are enabled with the box ticked / unticked.
    bool enabledWhenTicked;
    bool enabledWhenUnticked;
    TabbedFamily onlyIn;
    bool anyFamily;
};

template <class Set>
std::function<void(TabbedRecord, bool)> bytes(Set set)
{
    return [set](TabbedRecord record, bool ticked) { record.visit([&](auto& r) { set(r, ticked); }); };
}

std::vector<Feature> features()
{
    const auto q6 = TabbedFamily::Q6;
    const auto q7 = TabbedFamily::Q7;
    return {
        {"out of range", bytes([](auto& r, bool on) { r.enOutOfRange = on; }),
         {"chkWarnOutOfRange", "cbShowOutOfRange", "cbOutOfRangeDetectTime", "chkOutOfRangeVibrate"}, true, false,
         q6, true},
        {"reminders", bytes([](auto& r, bool on) { r.enReminder = on; }), {"cbReminderDetectTime"}, true, false, q6,
         true},
        {"Q7 reminder interval", bytes([](auto& r, bool on) { r.enReminder = on; }), {"cbRemindUserEvery"}, true,
         false, q7, false},
        {"low battery alarm", bytes([](auto& r, bool on) { r.lowBatteryAlarmEnable = on; }),
         {"cbLowBatteryAlarmTimeout"}, true, false, q6, false},
        // The Q7 box is ticked whatever the record holds.
        {"Q7 low battery alarm", bytes([](auto& r, bool on) { r.lowBatteryAlarmEnable = on; }),
         {"cbLowBatteryAlarmTimeout"}, true, true, q7, false},
        {"capcode row 3", [](TabbedRecord rec, bool on) { rec.capcode(2).enabled = on; },
         {"txtCapcode(2)", "lblFrame(2)", "chkCapcodeIsPrivate(2)", "ccinc(2)", "cbToneAPriority(2)",
          "cbToneDDecoding(2)"},
         true, false, q6, true},
        {"tone-only text replacement", bytes([](auto& r, bool on) { r.toneOnlyTextReplacement = on; }),
         {"txtCannedToneA", "txtCannedToneD"}, true, false, q6, true},
        {"custom over-the-air commands", bytes([](auto& r, bool on) { r.otaFlexibleOperation = on; }),
         {"txtOTAPagerOffCommand", "txtOTADeleteAllCommand"}, true, false, q6, true},
        {"hand programming", bytes([](auto& r, bool on) {
             r.handProgrammingDisabled = on ? 0 : 1;
             r.enUserPgm = 1;
         }),
         {"chkEnUserPgm"}, true, false, q6, true},
        {"hand programming password", bytes([](auto& r, bool on) {
             r.handProgrammingDisabled = 0;
             r.enUserPgm = on;
         }),
         {"txtUserPgmPassword"}, true, false, q6, true},
        {"name texts", bytes([](auto& r, bool on) { r.enableTextDisplay = on; }),
         {"txtCapCodeName(0)", "txtBeepCodeName(3)"}, true, false, q6, true},
        // Ticked removes the time: its dependants are disabled then.
        {"remove all time", bytes([](auto& r, bool on) { r.allTime = on ? 0 : 1; }),
         {"chkTimeStamp", "cbDateFormat", "chkDailyAlarm"}, false, true, q6, true},
        // The full view opens with these two disabled, whatever the box shows.
        {"duplicate checking", bytes([](auto& r, bool on) { r.enDuplicateCheck = on; }),
         {"chkDuplicateMessageDisplayIcon", "cbDuplicateCheckDetectTime"}, false, false, q6, true},
    };
}

class EnableStates : public TabbedFamilyTest {};

INSTANTIATE_TEST_SUITE_P(Families, EnableStates, ::testing::Values(TabbedFamily::Q6, TabbedFamily::Q7),
                         familyParamName);

TEST_P(EnableStates, DependantsFollowTheirBoxFromTheFirstRecordShown)
{
    for (const Feature& f : features()) {
        if (!f.anyFamily && f.onlyIn != GetParam())
            continue;
        for (bool ticked : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (ticked ? ", ticked first" : ", unticked first"));
            Window w = openWindow(GetParam());
            f.set(w.record(), ticked);
            w.v().showRecord();  // the simple view: the capcode control takes the rows' enables
            enterAdvancedPassword(w.v());
            auto enabled = [&](const char* name) { return controlNamed(w, name).enabled(); };
            for (const char* d : f.dependants)
                EXPECT_EQ(enabled(d), ticked ? f.enabledWhenTicked : f.enabledWhenUnticked) << d;

            // A later record with the other setting: the box's click carries it.
            f.set(w.record(), !ticked);
            w.v().showRecord();
            const bool designed = f.enabledWhenTicked == f.enabledWhenUnticked;  // not steered by a record
            if (!designed) {
                for (const char* d : f.dependants)
                    EXPECT_EQ(enabled(d), !ticked ? f.enabledWhenTicked : f.enabledWhenUnticked) << d;
            }
        }
    }
}

// Showing the feature off only disables its dependants: the values they show are the
// record's and go back unchanged.
TEST_P(EnableStates, AFeatureShownOffKeepsItsDependantsValues)
{
    Window w = openWindow(GetParam());
    w.record().visit([](auto& r) {
        r.enOutOfRange = 0;
        r.warnOutOfRange = 1;
        r.outOfRangeVibrate = 1;
        r.handProgrammingDisabled = 1;
        r.enUserPgm = 1;
    });
    enterAdvancedPassword(w.v());
    auto& outOfRange = w.page<clsTabbedOutOfRangePage>(PageId::OutOfRange);
    EXPECT_EQ(outOfRange.chkWarnOutOfRange.value(), 1);
    EXPECT_FALSE(outOfRange.chkWarnOutOfRange.enabled());
    EXPECT_EQ(outOfRange.chkOutOfRangeVibrate.value(), 1);
    auto& hand = w.page<clsTabbedHandProgrammingPage>(PageId::HandProgramming);
    EXPECT_EQ(hand.chkEnUserPgm.value(), 1);
    w.v().collectRecord();
    w.record().visit([](auto& r) {
        EXPECT_EQ(r.enOutOfRange, 0);
        EXPECT_EQ(r.warnOutOfRange, 1);
        EXPECT_EQ(r.outOfRangeVibrate, 1);
        EXPECT_EQ(r.handProgrammingDisabled, 1);
        EXPECT_EQ(r.enUserPgm, 1);
    });
}

}  // namespace
