// The Out Of Range, Duplicate Messages and Reminders pages of both tabbed windows:
// record bytes to controls, controls back to bytes, report lines, captions and
// the window's enable boxes working on the real pages.
#include "tabbed_test_support.h"

#include "clsDuplicatesPage.h"
#include "clsOutOfRangePage.h"
#include "clsRemindersPage.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using namespace tabbedtest;

// The fixture adds nothing to TabbedFamilyTest; each test reads the family from GetParam() and
// branches on it where Q6 and Q7 differ.
class OorDupRemindersPages : public TabbedFamilyTest {};

// Every test below runs twice, once per family, with the test names built by familyParamName.
INSTANTIATE_TEST_SUITE_P(Families, OorDupRemindersPages, ::testing::Values(TabbedFamily::Q6, TabbedFamily::Q7),
                         familyParamName);

// Holds references into one window's pages, so a Pages value must not outlive the Window it came
// from.
struct Pages {
    clsTabbedOutOfRangePage& oor;
    clsTabbedDuplicatesPage& dup;
    clsTabbedRemindersPage& rem;
};

// Each page is fetched by its PageId and cast to the page type the tests expect to find there.
Pages pagesOf(Window& w)
{
    return {w.page<clsTabbedOutOfRangePage>(PageId::OutOfRange), w.page<clsTabbedDuplicatesPage>(PageId::Duplicates),
            w.page<clsTabbedRemindersPage>(PageId::Reminders)};
}

// A record field of both families, or the Q7 reminder interval.
using Field = std::function<uint8_t&(TabbedRecord)>;

// The same field name lies at different offsets in the two records.
#define RECORD_FIELD(name) \
    Field([](TabbedRecord r) -> uint8_t& { return r.visit([](auto& x) -> uint8_t& { return x.name; }); })

// Gives a Field like RECORD_FIELD, but the record type decides at compile time whether the member
// exists.
Field remindUserEvery()
{
    return [](TabbedRecord r) -> uint8_t& { return r.visit([](auto& x) -> uint8_t& {
        // On the Q6 record the lambda throws instead of returning. Cases built from this field are
        // marked q7Only and skipped on Q6, so the throw is not reached.
        if constexpr (requires { x.remindUserEvery; })
            return x.remindUserEvery;
        else
            throw std::runtime_error("Q6 has no reminder interval");
    }); };
}

// One row of the round-trip table: a byte goes into the record, the page shows it, the report
// prints it, and collecting stores a byte back.
struct Case {
    const char* what;
    Field field;
    // Byte written into the record before showRecord.
    uint8_t code;
    // Turns the control's state into text so checkboxes and lists compare the same way.
    std::function<QString(Pages&)> shown;  // what the control shows
    const char* expectedShown;
    // Byte expected in the record after collectRecord, which can differ from code when the control
    // clamps or maps it.
    uint8_t saved;
    const char* reportLabel;
    const char* reportValue;
    // Set for the Q7 reminder interval; the loop skips these rows on Q6.
    bool q7Only = false;
};

std::function<QString(Pages&)> listText(tk::ComboBox& (*pick)(Pages&))
{
    return [pick](Pages& p) {
        tk::ComboBox& list = pick(p);
        return list.listIndex() < 0 ? QStringLiteral("<none>") : list.text();
    };
}

// Renders the box value as a number, so a ticked box reads "1" and an unticked one "0".
std::function<QString(Pages&)> boxValue(tk::CheckBox& (*pick)(Pages&))
{
    return [pick](Pages& p) { return QString::number(pick(p).value()); };
}

TEST_P(OorDupRemindersPages, RecordControlsSavedBytesAndReport)
{
    auto enOor = boxValue([](Pages& p) -> tk::CheckBox& { return p.oor.chkEnOutOfRange; });
    auto warn = boxValue([](Pages& p) -> tk::CheckBox& { return p.oor.chkWarnOutOfRange; });
    auto vibrate = boxValue([](Pages& p) -> tk::CheckBox& { return p.oor.chkOutOfRangeVibrate; });
    auto showIcon = listText([](Pages& p) -> tk::ComboBox& { return p.oor.cbShowOutOfRange; });
    auto oorDetect = listText([](Pages& p) -> tk::ComboBox& { return p.oor.cbOutOfRangeDetectTime; });
    auto enDup = boxValue([](Pages& p) -> tk::CheckBox& { return p.dup.chkEnDuplicateCheck; });
    auto dupIcon = boxValue([](Pages& p) -> tk::CheckBox& { return p.dup.chkDuplicateMessageDisplayIcon; });
    auto dupDetect = listText([](Pages& p) -> tk::ComboBox& { return p.dup.cbDuplicateCheckDetectTime; });
    auto dupTone = listText([](Pages& p) -> tk::ComboBox& { return p.dup.cbDuplicateCheckTone; });
    auto unread = boxValue([](Pages& p) -> tk::CheckBox& { return p.rem.chkReminderUnread; });
    auto enRem = boxValue([](Pages& p) -> tk::CheckBox& { return p.rem.chkEnReminder; });
    auto remDetect = listText([](Pages& p) -> tk::ComboBox& { return p.rem.cbReminderDetectTime; });
    auto every = listText([](Pages& p) -> tk::ComboBox& { return *p.rem.cbRemindUserEvery; });
    // The same text serves as a list entry and as a report value.
    const char* const untilRead = "Remind until messages have been read";

    // Worked mappings from the table: the out-of-range detect list shows code n as entry n-1 ("6
    // minutes" for 6, none for 0 or 7). The duplicate detect list shows code n as entry n and
    // clamps 7 to "4 minutes", saving 3 and printing an empty value. Tone 5 clamps to "Short"
    // (saved 1). Icon code 2 shows "in range" and saves 1, yet the report prints "Out". The unread
    // box is inverted: byte 0 shows ticked and reports "Yes". The interval list maps 0..4 onto its
    // five entries, and 5 selects nothing.
    const Case cases[] = {
        {"out-of-range on", RECORD_FIELD(enOutOfRange), 1, enOor, "1", 1, "Out of range function enabled", "Yes"},
        {"out-of-range off", RECORD_FIELD(enOutOfRange), 0, enOor, "0", 0, "Out of range function enabled", "No"},
        {"warning on", RECORD_FIELD(warnOutOfRange), 1, warn, "1", 1, "Enable warning message when out of range", "Yes"},
        {"vibrate on", RECORD_FIELD(outOfRangeVibrate), 1, vibrate, "1", 1, "Enable vibrate when out of range", "Yes"},
        {"vibrate off", RECORD_FIELD(outOfRangeVibrate), 0, vibrate, "0", 0, "Enable vibrate when out of range", "No"},
        {"icon code 1", RECORD_FIELD(showOutOfRange), 1, showIcon, "in range", 1, "Show icon when in or out of range?", "In"},
        {"icon code 0", RECORD_FIELD(showOutOfRange), 0, showIcon, "out of range", 0, "Show icon when in or out of range?",
         "Out"},
        {"icon code 2", RECORD_FIELD(showOutOfRange), 2, showIcon, "in range", 1, "Show icon when in or out of range?",
         "Out"},
        {"detect time 6", RECORD_FIELD(outOfRangeDetectTime), 6, oorDetect, "6 minutes", 6, "Detect Time ", "6 minutes"},
        {"detect time 1", RECORD_FIELD(outOfRangeDetectTime), 1, oorDetect, "1 minute", 1, "Detect Time ", "1 minute"},
        {"detect time 0", RECORD_FIELD(outOfRangeDetectTime), 0, oorDetect, "<none>", 0, "Detect Time ", ""},
        // Beyond the list: no selection, and the pager's byte is kept.
        {"detect time 7", RECORD_FIELD(outOfRangeDetectTime), 7, oorDetect, "<none>", 7, "Detect Time ", ""},

        {"duplicates on", RECORD_FIELD(enDuplicateCheck), 1, enDup, "1", 1, "Duplicate message checking enabled", "Yes"},
        {"duplicate icon on", RECORD_FIELD(duplicateMessageDisplayIcon), 1, dupIcon, "1", 1,
         "Display duplicate message icon", "Yes"},
        {"duplicate icon off", RECORD_FIELD(duplicateMessageDisplayIcon), 0, dupIcon, "0", 0,
         "Display duplicate message icon", "No"},
        {"duplicate detect 0", RECORD_FIELD(duplicateCheckDetectTime), 0, dupDetect, "1 minute", 0, "Detect Time",
         "1 Minute"},
        {"duplicate detect 2", RECORD_FIELD(duplicateCheckDetectTime), 2, dupDetect, "3 minutes", 2, "Detect Time",
         "3 Minutes"},
        {"duplicate detect 7", RECORD_FIELD(duplicateCheckDetectTime), 7, dupDetect, "4 minutes", 3, "Detect Time", ""},
        {"duplicate tone 0", RECORD_FIELD(duplicateCheckTone), 0, dupTone, "Normal", 0, "Repeat message tone pattern ",
         "Normal"},
        {"duplicate tone 1", RECORD_FIELD(duplicateCheckTone), 1, dupTone, "Short", 1, "Repeat message tone pattern ",
         "Short"},
        {"duplicate tone 5", RECORD_FIELD(duplicateCheckTone), 5, dupTone, "Short", 1, "Repeat message tone pattern ", ""},

        {"unread indication 0", RECORD_FIELD(reminderUnread), 0, unread, "1", 0, "Unread message indication", "Yes"},
        {"unread indication 1", RECORD_FIELD(reminderUnread), 1, unread, "0", 1, "Unread message indication", "No"},
        {"reminder on", RECORD_FIELD(enReminder), 1, enRem, "1", 1, "Unread reminder beep every 15 minutes", "Yes"},
        {"reminder off", RECORD_FIELD(enReminder), 0, enRem, "0", 0, "Unread reminder beep every 15 minutes", "No"},
        {"reminder beeps 0", RECORD_FIELD(reminderDetectTime), 0, remDetect, "Two reminders", 0,
         "Number of reminder beeps ", "Two reminders"},
        {"reminder beeps 1", RECORD_FIELD(reminderDetectTime), 1, remDetect, untilRead, 1, "Number of reminder beeps ",
         untilRead},
        {"reminder beeps 2", RECORD_FIELD(reminderDetectTime), 2, remDetect, "<none>", 2, "Number of reminder beeps ",
         untilRead},
        {"interval 0", remindUserEvery(), 0, every, "1 minute", 0, "Remind user every ", "1 minute", true},
        {"interval 3", remindUserEvery(), 3, every, "10 minutes", 3, "Remind user every ", "10 minutes", true},
        {"interval 4", remindUserEvery(), 4, every, "15 minutes", 4, "Remind user every ", "15 minutes", true},
        {"interval 5", remindUserEvery(), 5, every, "<none>", 5, "Remind user every ", "", true},
    };

    // Each case gets a fresh printer and a fresh window, so no control state is carried over from
    // the previous row.
    for (const Case& c : cases) {
        // Skipping here keeps remindUserEvery() from throwing on a Q6 record.
        if (c.q7Only && GetParam() == TabbedFamily::Q6)
            continue;
        // Tags any failure inside this iteration with the case's name.
        SCOPED_TRACE(c.what);
        // The printer is created before the print so that lastLines() holds only this case's
        // report.
        tk::testing::CapturedPrinter printer;
        Window w = openInFullView(GetParam());
        Pages pages = pagesOf(w);
        // Writes the byte straight into the live record through the Field. showRecord then copies
        // the record into the page controls.
        c.field(w.record()) = c.code;
        w.v().showRecord();
        EXPECT_EQ(c.shown(pages), QString::fromLatin1(c.expectedShown));
        // Prints the report, which must contain the label and value joined by reportLine.
        w.frame->btnPrint_Click();
        const QString line = reportLine(c.reportLabel, c.reportValue);
        // On failure the message shows the line that was sought and then the whole captured
        // report.
        EXPECT_TRUE(printer.lastLines().contains(line)) << line.toStdString() << "\n"
                                                        << printer.lastLines().join('\n').toStdString();
        // A shown value must come back from the control; a list without a selection keeps the byte.
        if (QString::fromLatin1(c.expectedShown) != "<none>")
            c.field(w.record()) = 0xEE;
        w.v().collectRecord();
        // collectRecord has copied the controls back into the record; compare with the expected
        // stored byte.
        EXPECT_EQ(c.field(w.record()), c.saved);
    }
}

// The three pages' lines follow each other in the report, in this order and no others.
TEST_P(OorDupRemindersPages, ReportSectionFromTheRecord)
{
    // Only Q7 prints the reminder interval line, so the expected block depends on the family.
    const bool q7 = GetParam() == TabbedFamily::Q7;
    tk::testing::CapturedPrinter printer;
    // openWindow is used instead of openInFullView, so the report is built from record bytes
    // alone.
    Window w = openWindow(GetParam());
    // visit runs the lambda on whichever record type the family uses; the same field names resolve
    // to each record's own offsets.
    w.record().visit([](auto& r) {
        r.enOutOfRange = 1;
        r.warnOutOfRange = 0;
        r.outOfRangeVibrate = 1;
        r.showOutOfRange = 0;
        r.outOfRangeDetectTime = 3;
        r.enDuplicateCheck = 0;
        r.duplicateMessageDisplayIcon = 1;
        r.duplicateCheckDetectTime = 1;
        r.duplicateCheckTone = 1;
        r.reminderUnread = 2;
        r.enReminder = 1;
        r.reminderDetectTime = 0;
        // Only records that have the member compile this branch, so Q6 skips it.
        if constexpr (requires { r.remindUserEvery; })
            r.remindUserEvery = 2;
    });
    // Printed from the simple view: no page has shown the record.
    w.frame->btnPrint_Click();
    // Worked values: detect time 3 prints "3 minutes", duplicate detect 1 prints "2 Minutes", and
    // interval 2 prints "5 minutes" (the third entry). Unread byte 2 prints "Yes". The empty
    // strings are blank report lines between the sections.
    QStringList expected{
        reportLine("Out of range function enabled", "Yes"),
        reportLine("Enable warning message when out of range", "No"),
        reportLine("Enable vibrate when out of range", "Yes"),
        reportLine("Show icon when in or out of range?", "Out"),
        reportLine("Detect Time ", "3 minutes"),
        QString(),
        QString(),
        reportLine("Duplicate message checking enabled", "No"),
        reportLine("Display duplicate message icon", "Yes"),
        reportLine("Detect Time", "2 Minutes"),
        reportLine("Repeat message tone pattern ", "Short"),
        QString(),
        reportLine("Unread reminder beep every 15 minutes", "Yes"),
    };
    // The interval line sits between the beep-every-15 line and the number-of-beeps line.
    if (q7)
        expected << reportLine("Remind user every ", "5 minutes");
    expected << reportLine("Number of reminder beeps ", "Two reminders")
             << reportLine("Unread message indication", "Yes");

    const QStringList lines = printer.lastLines();
    // Finds where the block starts, then compares exactly expected.size() lines from there, so any
    // extra or reordered line fails.
    const auto first = lines.indexOf(expected.front());
    ASSERT_GE(first, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(first, expected.size()), expected) << lines.join('\n').toStdString();
    // Guards against the interval label appearing anywhere else in the report: exactly once on Q7,
    // never on Q6.
    EXPECT_EQ(lines.filter(QStringLiteral("Remind user every")).size(), q7 ? 1 : 0);
}

// Flag bytes beyond 0 and 1 (a record set by code; a loaded one holds none): a box shows two states,
// ticked for a byte that is not 0 (inverted: unticked), whatever an earlier record left, stores
// the state it shows, and the fields after it are still shown.
TEST_P(OorDupRemindersPages, FlagBytesBeyondOneShowAndStoreTwoStates)
{
    Window w = openInFullView(GetParam());
    Pages p = pagesOf(w);
    // Both boxes start in the state opposite to the expected result, so a box that ignored the
    // byte would keep the wrong state and fail.
    p.oor.chkOutOfRangeVibrate.setValue(0);
    p.rem.chkReminderUnread.setValue(1);
    // Vibrate is ticked for any nonzero byte. Unread is inverted, so any nonzero byte leaves it
    // unticked.
    const struct {
        int vibrate;  // plain
        int unread;   // inverted
    } cases[] = {{2, 3}, {255, 2}, {7, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vibrate);
        w.record().visit([&](auto& r) {
            // The neighbouring fields are set too, to check that an out-of-range flag byte does
            // not stop the fields after it from being shown.
            r.enOutOfRange = 1;
            r.outOfRangeVibrate = uint8_t(c.vibrate);
            r.showOutOfRange = 0;
            // Detect time 4 lands on the fourth entry, "4 minutes", by the code n to entry n-1
            // rule.
            r.outOfRangeDetectTime = 4;
            r.reminderUnread = uint8_t(c.unread);
            r.enReminder = 1;
            r.reminderDetectTime = 1;
        });
        w.v().showRecord();
        EXPECT_EQ(p.oor.chkOutOfRangeVibrate.value(), 1);
        EXPECT_EQ(p.oor.cbShowOutOfRange.text(), "out of range");
        EXPECT_EQ(p.oor.cbOutOfRangeDetectTime.text(), "4 minutes");
        EXPECT_EQ(p.rem.chkReminderUnread.value(), 0);
        EXPECT_EQ(p.rem.chkEnReminder.value(), 1);
        EXPECT_EQ(p.rem.cbReminderDetectTime.listIndex(), 1);
        // Each box stores the state it shows: ticked vibrate stores 1, and unticked inverted
        // unread stores 1, not the original byte.
        w.v().collectRecord();
        w.record().visit([&](auto& r) {
            EXPECT_EQ(r.outOfRangeVibrate, 1);
            EXPECT_EQ(r.reminderUnread, 1);
        });
    }
    // A click stores its state.
    p.rem.chkReminderUnread.setValue(1);
    w.v().collectRecord();
    EXPECT_EQ(w.record().visit([](auto& r) { return int(r.reminderUnread); }), 0);
}

// The window's enable boxes act on the real pages, and a record's own values win over
// what their clicks clear during an update.
TEST_P(OorDupRemindersPages, EnableBoxesAndTheirDependants)
{
    const bool q7 = GetParam() == TabbedFamily::Q7;
    // The record is filled while the window is still in the simple view; the password step that
    // follows opens the pages.
    Window w = openWindow(GetParam());
    w.record().visit([](auto& r) {
        r.enDuplicateCheck = 1;
        r.duplicateMessageDisplayIcon = 1;
    });
    // Switches the window to the advanced view, after which the pages are fetched.
    enterAdvancedPassword(w.v());
    Pages p = pagesOf(w);

    // Right after the switch the duplicate controls are off, whatever the enable box shows.
    EXPECT_EQ(p.dup.chkEnDuplicateCheck.value(), 1);
    EXPECT_EQ(p.dup.chkDuplicateMessageDisplayIcon.value(), 1);
    EXPECT_FALSE(p.dup.chkDuplicateMessageDisplayIcon.enabled());
    EXPECT_FALSE(p.dup.cbDuplicateCheckDetectTime.enabled());
    // Unticking the enable box clears the icon box's value as well as disabling it.
    p.dup.chkEnDuplicateCheck.setValue(0);
    EXPECT_EQ(p.dup.chkDuplicateMessageDisplayIcon.value(), 0);
    p.dup.chkEnDuplicateCheck.setValue(1);
    EXPECT_TRUE(p.dup.chkDuplicateMessageDisplayIcon.enabled());
    EXPECT_TRUE(p.dup.cbDuplicateCheckDetectTime.enabled());

    // Ticking the dependents first means that unticking the enable box next must clear each of
    // them.
    p.oor.chkEnOutOfRange.setValue(1);
    p.oor.chkWarnOutOfRange.setValue(1);
    p.oor.chkOutOfRangeVibrate.setValue(1);
    p.oor.chkEnOutOfRange.setValue(0);
    EXPECT_EQ(p.oor.chkWarnOutOfRange.value(), 0);
    EXPECT_EQ(p.oor.chkOutOfRangeVibrate.value(), 0);
    // Every control under the out-of-range enable box must be disabled; a failure names the
    // control.
    for (tk::Control* c : std::initializer_list<tk::Control*>{&p.oor.chkWarnOutOfRange, &p.oor.cbShowOutOfRange,
                                                               &p.oor.cbOutOfRangeDetectTime,
                                                               &p.oor.chkOutOfRangeVibrate})
        EXPECT_FALSE(c->enabled()) << c->name().toStdString();
    p.oor.chkEnOutOfRange.setValue(1);
    EXPECT_TRUE(p.oor.cbOutOfRangeDetectTime.enabled());

    // Enable off with warning and vibrate on: the click clears them, the record sets them again.
    w.record().visit([](auto& r) {
        r.enOutOfRange = 0;
        r.warnOutOfRange = 1;
        r.outOfRangeVibrate = 1;
        r.enDuplicateCheck = 0;
        r.duplicateMessageDisplayIcon = 1;
    });
    // The control is set to 0 first, so a 1 after showRecord can only come from the record.
    p.oor.chkWarnOutOfRange.setValue(0);
    w.v().showRecord();
    EXPECT_EQ(p.oor.chkEnOutOfRange.value(), 0);
    EXPECT_EQ(p.oor.chkWarnOutOfRange.value(), 1);
    EXPECT_EQ(p.oor.chkOutOfRangeVibrate.value(), 1);
    EXPECT_FALSE(p.oor.chkWarnOutOfRange.enabled());
    EXPECT_EQ(p.dup.chkDuplicateMessageDisplayIcon.value(), 1);
    // The record bytes are zeroed so that collectRecord must write the controls' values back,
    // including those of the disabled controls.
    w.record().visit([](auto& r) {
        r.warnOutOfRange = 0;
        r.duplicateMessageDisplayIcon = 0;
    });
    w.v().collectRecord();
    w.record().visit([](auto& r) {
        EXPECT_EQ(r.enOutOfRange, 0);
        EXPECT_EQ(r.warnOutOfRange, 1);
        EXPECT_EQ(r.outOfRangeVibrate, 1);
        EXPECT_EQ(r.duplicateMessageDisplayIcon, 1);
    });

    // Ticking first makes the untick a real change that runs its handler.
    p.rem.chkEnReminder.setValue(1);
    p.rem.chkEnReminder.setValue(0);
    EXPECT_FALSE(p.rem.cbReminderDetectTime.enabled());
    // The interval list is optional and exists only on Q7, so it is checked only there.
    EXPECT_EQ(p.rem.cbRemindUserEvery.has_value(), q7);
    if (q7) {
        EXPECT_FALSE(p.rem.cbRemindUserEvery->enabled());
    }
    p.rem.chkEnReminder.setValue(1);
    EXPECT_TRUE(p.rem.cbReminderDetectTime.enabled());
    if (q7) {
        EXPECT_TRUE(p.rem.cbRemindUserEvery->enabled());
    }
}

TEST_P(OorDupRemindersPages, ListsAndCaptions)
{
    // German is selected so that Q6 captions come from the language table and differ from English,
    // while list entries must stay English.
    setLanguage(languageGerman);
    const bool q6 = GetParam() == TabbedFamily::Q6;
    Window w = openInFullView(GetParam());
    Pages p = pagesOf(w);
    // Collects every entry of a list in order, so the comparisons cover both count and order.
    auto entries = [](const tk::ListControl& list) {
        QStringList items;
        for (int i = 0; i < list.listCount(); ++i)
            items << list.list(i);
        return items;
    };
    // The list entries stay English in every language.
    EXPECT_EQ(entries(p.oor.cbShowOutOfRange), (QStringList{"in range", "out of range"}));
    EXPECT_EQ(entries(p.oor.cbOutOfRangeDetectTime),
              (QStringList{"1 minute", "2 minutes", "3 minutes", "4 minutes", "5 minutes", "6 minutes"}));
    EXPECT_EQ(entries(p.dup.cbDuplicateCheckDetectTime),
              (QStringList{"1 minute", "2 minutes", "3 minutes", "4 minutes"}));
    EXPECT_EQ(entries(p.dup.cbDuplicateCheckTone), (QStringList{"Normal", "Short"}));
    EXPECT_EQ(entries(p.rem.cbReminderDetectTime),
              (QStringList{"Two reminders", "Remind until messages have been read"}));
    if (!q6) {
        EXPECT_EQ(entries(*p.rem.cbRemindUserEvery),
                  (QStringList{"1 minute", "2 minutes", "5 minutes", "10 minutes", "15 minutes"}));
    }

    // The caption is read when the table is built, after the window has applied the language. Each
    // row gives the control name expected per family and Q7's fixed English caption.
    const struct {
        const tk::Control& control;
        QString caption;
        const char* q6Name;
        const char* q7Name;
        const char* q7Caption;
    } captions[] = {
        {p.oor.frameOutOfRange, p.oor.frameOutOfRange.caption(), "frameOutOfRange", "Frame9", "Out of range "},
        {p.oor.lblOutOfRangeShowIcon, p.oor.lblOutOfRangeShowIcon.caption(), "lblOutOfRangeShowIcon", "Label51",
         "Show icon when"},
        {p.oor.lblOutOfRangeWarning, p.oor.lblOutOfRangeWarning.caption(), "lblOutOfRangeWarning",
         "lblOutOfRangeWarning", "Enable warning message when out of range"},
        {p.dup.frameDuplicates, p.dup.frameDuplicates.caption(), "frameDuplicates", "Frame7",
         "Duplicate message checking "},
        {p.dup.lblDuplicatesDisplayIcon, p.dup.lblDuplicatesDisplayIcon.caption(), "lblDuplicatesDisplayIcon",
         "Label25", "Display Duplicate Message Icon"},
        {p.dup.lblDuplicatesRepeatPattern, p.dup.lblDuplicatesRepeatPattern.caption(), "lblDuplicatesRepeatPattern",
         "Label34", "Repeat message tone pattern"},
        {p.rem.frameReminders, p.rem.frameReminders.caption(), "frameReminders", "Frame8", "Unread Message Reminder "},
        {p.rem.lblRemindersBeepEvery15, p.rem.lblRemindersBeepEvery15.caption(), "lblRemindersBeepEvery15",
         "lblReminders(0)", "Unread message reminder alert"},
        {p.rem.lblRemindersNumBeeps, p.rem.lblRemindersNumBeeps.caption(), "lblRemindersNumBeeps", "lblReminders(1)",
         "Number of reminder beeps"},
    };
    // Language table rows for Q6, one per captions entry, in the same order.
    const int q6Rows[] = {94, 98, 96, 83, 85, 87, 78, 79, 80};
    for (std::size_t i = 0; i < std::size(captions); ++i) {
        const auto& c = captions[i];
        // The two families give their controls different names; the name checks that the right
        // control was picked.
        EXPECT_EQ(c.control.name(), q6 ? c.q6Name : c.q7Name);
        EXPECT_EQ(c.caption, q6 ? getLanguageText(q6Rows[i]) : QString::fromLatin1(c.q7Caption)) << c.q6Name;
    }
    // Tab captions are looked up by tab index: 7 for Out Of Range, 5 for Duplicate Messages, 4 for
    // Reminders.
    EXPECT_EQ(w.v().SSTab1.tabCaption(7), q6 ? getLanguageText(93) : QString("Out Of Range"));
    EXPECT_EQ(w.v().SSTab1.tabCaption(5), q6 ? getLanguageText(82) : QString("Duplicate Messages"));
    EXPECT_EQ(w.v().SSTab1.tabCaption(4), q6 ? getLanguageText(77) : QString("Reminders"));
    // Proves the language switch took effect, so the Q6 caption checks above cannot pass by
    // matching English text.
    EXPECT_NE(getLanguageText(93), "Out Of Range");
}

}  // namespace
