// A data file may hold any byte where the pager keeps one bit. Loaded with every such byte
// (flags, two-item lists, the capcode rows' flags) at 2, then at 255, each window in each of
// its views shows every box ticked or unticked as its report line says, writes the pager
// what the box shows, and prints the same report after reading the pager back as it
// printed right after the Load.
#include "roundtrip_support.h"

#include "simpleCapcodeControl.h"

#include <QWidget>

#include <algorithm>
#include <optional>

using namespace roundtrip;

namespace {

// A check box that shows a flag, and the report line that prints the flag.
struct ShownFlag {
    std::string field;
    QString box;
    // -1 makes findBox look the box up by its bare name; 0 or more makes it look for
    // "name(index)".
    int index = -1;                    // in its control array
    const char* reportLabel = nullptr; // none: not printed
    // Which line carrying reportLabel is meant, counted from 0, as reportValue takes it; the
    // capcode rows pass their row number, so row 2 reads the third such line.
    int occurrence = 0;                // of the label on the report
    // The write check expects byte 1 when plain equals the box's ticked state and 0 otherwise, so
    // an inverted flag whose box is ticked must be written as 0.
    bool plain = true;                 // ticked for a byte other than 0 (else for 0)
    const char* ticked = "Yes";        // the report's text for a ticked box
    const char* unticked = "No";
    // A flag marked so is left out of both the report check and the pager check.
    bool asideFromReport = false;      // the box and the pager keep it on whatever the report says
};

// Builds an entry without an array index and with the first report line of the label, keeping the
// "Yes"/"No" texts; pass false as `plain` for a box ticked when the byte is 0.
ShownFlag flag(std::string field, const char* box, const char* reportLabel, bool plain = true)
{
    return {std::move(field), QString::fromLatin1(box), -1, reportLabel, 0, plain};
}

// ---- One table per family ------------------------------------------------------------------

std::vector<ShownFlag> q3Flags(bool fullView)
{
    // One capcode box per Q3 row, inverted (plain false), read from the row's "Enabled" line;
    // alert reset has no report line and is only looked for in the full view.
    std::vector<ShownFlag> flags;
    for (int g = 0; g < 4; ++g) {
        const std::string n = std::to_string(g);
        flags.push_back({"capcodeDisabled" + n, QStringLiteral("chkEnCapcode"), g, "Enabled", g, false});
        if (fullView)
            flags.push_back({"alertReset" + n, QStringLiteral("chkAlertReset"), g, nullptr, 0, false});
    }
    if (!fullView)
        return flags; // the capcode control shows only the capcode rows
    // Each of these is turned inverted by the loop below; building them with flag() keeps plain
    // true until then.
    const std::vector<ShownFlag> inverted = {
        flag("urgentCall", "chkUrgentCall", "Urgent call enabled"),
        flag("enUserPgm", "chkEnUserPgm", "Require password"),
        flag("otaEnSetTime", "chkOTAEnSetTime", "Allow setting of time"),
        flag("otaEnTurnOff", "chkOTAEnTurnOff", "Allow pager to be turned off"),
        flag("otaEnMsgDelete", "chkOTAEnMsgDelete", "Allow all messages to be deleted"),
        flag("otaEnAlertModeChange", "chkOTAEnAlertModeChange", "Allow alert mode to be changed"),
        flag("ledIndication", "chkLEDIndication", nullptr),
        flag("userSelectTone", "chkUserSelectTone", "Allow user to select tone"),
        flag("startupMessage", "chkStartupMessage", "Startup message enabled"),
        flag("lowBattery", "chkLowBattery", "Low battery indication"),
        flag("lowBatteryReminder", "chkLowBatteryReminder", "Low battery reminder"),
        flag("msgStatus", "chkMsgStatus", "Show function/ Capcode after message"),
        flag("timeStamp", "chkTimeStamp", "Time stamp messages"),
        flag("messageFull", "chkMessageFull", "Long message indication"),
        flag("protectMessages", "chkProtectMessages", "Ability to protect messages from deletion"),
        flag("enOutOfRange", "chkEnOutOfRange", "Out of range function enabled"),
        flag("warnOutOfRange", "chkWarnOutOfRange", "Enable warning message when out of range"),
        flag("enDuplicateCheck", "chkEnDuplicateCheck", "Duplicate message checking enabled"),
        flag("reminderUnread", "chkReminderUnread", "Unread message indication"),
        flag("enReminder", "chkEnReminder", "Reminder beep every 15 minutes"),
        flag("sleepTimer", "chkSleepTimer", "Show sleep timer in menu"),
        flag("dailyAlarm", "chkDailyAlarm", "Show daily alarm in menu"),
        flag("toneOnlyPager", "chkToneOnlyPager", nullptr),
        flag("userTurnPagerOff", "chkUserTurnPagerOff", "Disable ability to turn pager off"),
        flag("enCanned", "chkEnCanned", "Canned messages enabled"),
    };
    // The entry is copied, so only the copy pushed into `flags` changes, not the constant list.
    for (ShownFlag f : inverted) {
        f.plain = false;
        flags.push_back(f);
    }
    // Added after the loop, so this one stays plain.
    flags.push_back(flag("allTime", "chkAllTime", "Remove all references to time on pager"));
    return flags;
}

// Q4 has a single view, so the same three boxes serve whatever view is asked for; the time bar is
// the one inverted box.
std::vector<ShownFlag> q4Flags()
{
    return {
        flag("defaultLowBattery", "chkDefaultLowBattery", "Low battery warning"),
        flag("antiTheftMode", "chkAntiTheftMode", "Out of range mode"),
        flag("timeBar", "chktimeBar", "Time Bar Enabled", false),
    };
}

// Shared by Q6 and Q7; the editor only picks which box shows enableTextDisplay.
std::vector<ShownFlag> tabbedFlags(Editor editor, bool fullView)
{
    std::vector<ShownFlag> flags;
    for (int i = 0; i < 6; ++i) {
        const std::string entry = "capcodes[" + std::to_string(i) + "].";
        // The six capcode rows report "Enabled"/"Disabled" on their "Status" lines rather than
        // "Yes"/"No".
        flags.push_back({entry + "enabled", QStringLiteral("chkEnCapcode"), i, "Status", i, true, "Enabled", "Disabled"});
        // Rows 1 to 3 are private in every pager: their boxes cannot be unticked.
        if (fullView)
            flags.push_back({entry + "isPrivate", QStringLiteral("chkCapcodeIsPrivate"), i, "Private", i, true, "Yes",
                             "No", i < 3});
    }
    if (!fullView)
        return flags; // the capcode control shows only the capcode rows
    for (int f = 0; f < 12; ++f)
        flags.push_back({"folders[" + std::to_string(f) + "].statusCheck", QStringLiteral("cbFolderStatusCheck"), f,
                         "Enabled", f});
    // These keep plain true: the box is ticked for any non-zero byte.
    const std::vector<ShownFlag> plain = {
        flag("msgPreviewMode", "chkMsgPreviewMode", "Enable message preview mode"),
        flag("timeStamp", "chkTimeStamp", "Time stamp messages"),
        flag("reportMaxMsgs", "chkReportMaxMsgs", "Report alert when max messages reached"),
        flag("lowBatteryAlarmEnable", "chkLowBatteryAlarmEnable", "Enable Low Battery Alarm"),
        flag("specialBatteryAlarm", "chkSpecialBatteryAlarm", "Special low battery alarm"),
        flag("enDuplicateCheck", "chkEnDuplicateCheck", "Duplicate message checking enabled"),
        flag("duplicateMessageDisplayIcon", "chkDuplicateMessageDisplayIcon", "Display duplicate message icon"),
        flag("enUserPgm", "chkEnUserPgm", "Require password"),
        flag("protectMessages", "chkProtectMessages", "Ability to protect messages from deletion"),
        flag("deleteMessages", "chkDeleteMessages", "Ability to delete messages"),
        flag("enableTextDisplay", editor == Editor::Q7 ? "chkEnableTextDisplay" : "chkNamesEnableTextDisplay",
             "Display text for Capcodes and beep codes"),
        flag("enOutOfRange", "chkEnOutOfRange", "Out of range function enabled"),
        flag("warnOutOfRange", "chkWarnOutOfRange", "Enable warning message when out of range"),
        flag("outOfRangeVibrate", "chkOutOfRangeVibrate", "Enable vibrate when out of range"),
        flag("otaEnSetTime", "chkOTAEnSetTime", "Allow setting of time"),
        flag("otaEnTurnOff", "chkOTAEnTurnOff", "Allow pager to be turned off"),
        flag("otaEnMsgDelete", "chkOTAEnMsgDelete", "Allow all messages to be deleted"),
        flag("otaEnAlertModeChange", "chkOTAEnAlertModeChange", "Allow alert mode to be changed"),
        flag("otaEnCapCodeChange", "chkOTAEnCapCodeChange", "Allow Capcode to be changed"),
        flag("otaEnOperationChange", "chkOTAEnOperationChange", "Can Capcodes/Beepcodes be enabled or disabled"),
        flag("otaFlexibleOperation", "chkOTAFlexibleOperation", "Allow custom OTA commands"),
        flag("enReminder", "chkEnReminder", "Unread reminder beep every 15 minutes"),
        flag("toneOnlyTextReplacement", "ckToneOnlyTextReplacement", nullptr),
    };
    // Turned inverted in the loop below, after the plain list has been appended.
    const std::vector<ShownFlag> inverted = {
        flag("allTime", "chkAllTime", "Remove all references to time on pager"),
        flag("disableMessageStatus", "chkDisableMessageStatus", "Disable the message status"),
        flag("handProgrammingDisabled", "chkEnableHandProgramming", "Enable hand programming"),
        flag("accessTelephoneDirectory", "chkAccessTelephoneDirectory", "Ability to access the telephone directory"),
        flag("dailyAlarm", "chkDailyAlarm", "Show daily alarm in menu"),
        flag("userTurnPagerOff", "chkUserTurnPagerOff", "Disable ability to turn pager off"),
        flag("reminderUnread", "chkReminderUnread", "Unread message indication"),
    };
    flags.insert(flags.end(), plain.begin(), plain.end());
    for (ShownFlag f : inverted) {
        f.plain = false;
        flags.push_back(f);
    }
    return flags;
}

std::vector<ShownFlag> shownFlags(Editor editor, bool fullView)
{
    // Q6 and Q7 fall out of the switch to the tabbed table; a family the switch does not name also
    // ends up there.
    switch (familyOf(editor)) {
    case pagerfile::Family::Q3:
        return q3Flags(fullView);
    case pagerfile::Family::Q4:
        return q4Flags();
    case pagerfile::Family::Q6:
    case pagerfile::Family::Q7:
        break;
    }
    return tabbedFlags(editor, fullView);
}

// ---- The window --------------------------------------------------------------------------

// The box of that name and index under `root`, leaving out those under `skip`.
tk::CheckBox* findBox(QWidget& root, const QString& name, int index, const QWidget* skip)
{
    // For example "chkEnCapcode" with index 2 gives "chkEnCapcode(2)"; a negative index keeps the
    // bare name.
    const QString objectName = index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        // The skipped widget and everything under it are passed over, so in the full view a box of
        // the same name inside the capcode control is not taken instead of the window's own.
        if (skip != nullptr && (w == skip || skip->isAncestorOf(w)))
            continue;
        // Only a widget that is itself its control's widget counts, and only if that control is a
        // check box.
        tk::Control* c = tk::Control::of(w);
        auto* box = c != nullptr && c->widget() == w ? dynamic_cast<tk::CheckBox*>(c) : nullptr;
        if (box != nullptr && box->name() == objectName)
            return box;
    }
    return nullptr;
}

bool isQ3R(Editor editor)
{
    return editor == Editor::Q3R || editor == Editor::Q3RHidden;
}

// The report without the "Private" lines of Q6/Q7 capcode rows 1 to 3, which every pager
// keeps private whatever a file says.
QStringList withoutPrivateOfRowsOneToThree(pagerfile::Family family, QStringList report)
{
    if (family != pagerfile::Family::Q6 && family != pagerfile::Family::Q7)
        return report;
    // Each pass searches from the start and erases the first remaining "Private" line, so at most
    // three go; if fewer exist the rest of the passes erase nothing.
    for (int row = 0; row < 3; ++row) {
        const auto at = std::find_if(report.begin(), report.end(),
                                     [](const QString& line) { return reportValue({line}, "Private").has_value(); });
        if (at != report.end())
            report.erase(at);
    }
    return report;
}

class LoadedFlags : public RoundTripTest {};

}  // namespace

TEST_P(LoadedFlags, BoxReportAndPagerAgreeOnEveryOneBitByte)
{
    const Editor editor = GetParam();
    const pagerfile::Family family = familyOf(editor);
    const std::vector<std::byte> base = distinctRecord(family, defaultRecord(family));
    const bool hasSimpleView = family != pagerfile::Family::Q4;
    // Q4 has no simple view, so it runs only the full view; the others run both.
    for (const bool fullView : {true, false}) {
        if (!fullView && !hasSimpleView)
            continue;
        // Both values are non-zero bytes that differ from the 1 a box writes, one small and one
        // with every bit set.
        for (const std::uint8_t value : {std::uint8_t{2}, std::uint8_t{255}}) {
            SCOPED_TRACE(std::string(fullView ? "full view" : "simple view") + ", every one-bit byte " +
                         std::to_string(value));
            // A new pager and window for each view and value, so nothing loaded in one pass
            // carries into the next.
            SimPager pager(editor);
            ASSERT_TRUE(pager.ready());
            EditorWindow w(editor);
            if (fullView)
                w.switchToFullView();
            // Clears the message boxes gathered so far, so the final check sees only this pass's
            // messages.
            boxes.clear();
            const QString in = file("flags.dat");
            writeFile(in, fileOf(family, flagsRecord(family, base, value)));
            tk::testing::FileDialogs chosen;
            // The stubbed file dialog answers the Load with the file just written.
            chosen.choose(in);
            w.frame().btnLoad_Click();

            // Every shown box is ticked or unticked, as its report line says.
            const std::vector<ShownFlag> flags = shownFlags(editor, fullView);
            // In the simple view the boxes are searched under the capcode control, which must then
            // exist; Q4, which may have none, never reaches that view.
            QWidget* control = w.capcodeControl() != nullptr ? w.capcodeControl()->widget() : nullptr;
            QWidget& root = fullView ? static_cast<QWidget&>(w.frame()) : *control;
            // The report printed right after the Load is both the reference for every box and the
            // text the read-back must match.
            const QStringList loaded = printedReport(w.frame());
            ASSERT_FALSE(loaded.isEmpty());
            // Kept per flag, in table order, so the pager check below can pair each box's state
            // with its field after the write.
            std::vector<bool> ticked;
            for (const ShownFlag& f : flags) {
                SCOPED_TRACE(f.field);
                const tk::CheckBox* box = findBox(root, f.box, f.index, fullView ? control : nullptr);
                ASSERT_NE(box, nullptr) << f.box.toStdString() << " " << f.index;
                // Whatever the loaded byte, the box itself must hold only 0 or 1.
                EXPECT_TRUE(box->value() == 0 || box->value() == 1) << "the box shows " << box->value();
                ticked.push_back(box->ticked());
                if (f.reportLabel == nullptr || f.asideFromReport)
                    continue;
                // The Q3R report leaves out the lines of the settings its reduced form hides.
                if (const auto printed = reportValue(loaded, f.reportLabel, f.occurrence))
                    EXPECT_EQ(printed->toStdString(), box->ticked() ? f.ticked : f.unticked);
                else
                    EXPECT_TRUE(isQ3R(editor)) << "no report line " << f.reportLabel;
            }

            // The pager gets what the boxes show.
            std::string why;
            ASSERT_TRUE(writePager(w.frame(), boxes, why)) << why;
            const std::vector<std::byte> written = decodeImage(family, pager.memory());
            for (std::size_t i = 0; i < flags.size(); ++i) {
                const ShownFlag& f = flags[i];
                if (f.asideFromReport)
                    continue;
                // For example a plain box ticked expects 1, an inverted box ticked expects 0, and
                // an inverted box unticked expects 1.
                const int expected = f.plain == ticked[i] ? 1 : 0;
                // The decoded pager image is indexed at the field's offset from the field table.
                EXPECT_EQ(static_cast<int>(written[fieldNamed(family, f.field).offset]), expected)
                    << f.field << (ticked[i] ? ", ticked" : ", unticked");
            }

            // Read back, the pager prints as the loaded file did.
            ASSERT_TRUE(readPager(w.frame()));
            const QStringList readBack = printedReport(w.frame());
            // Both reports lose the first three Q6/Q7 "Private" lines before the comparison.
            const QStringList before = withoutPrivateOfRowsOneToThree(family, loaded);
            const QStringList after = withoutPrivateOfRowsOneToThree(family, readBack);
            // Compared as joined text, so a failure shows both whole reports.
            EXPECT_EQ(before.join(QLatin1Char('\n')).toStdString(), after.join(QLatin1Char('\n')).toStdString());
            EXPECT_TRUE(unexpectedMessages(boxes).empty()) << join(unexpectedMessages(boxes));
        }
    }
}

// Runs the test once for each editor in allEditors, each named by editorParamName.
INSTANTIATE_TEST_SUITE_P(EveryEditor, LoadedFlags, ::testing::ValuesIn(allEditors), editorParamName);
