// The printed reports of both windows, line by line through the captured printer.
#include "single_test_support.h"

using namespace singletest;
using kestrix::Q3Record;

namespace {

// A label, blanks up to the value's column, the value.
QString at(const char* label, int column, const QString& value)
{
    QString line = QString::fromLatin1(label);
    // The label is padded with blanks up to the value's column, so "Baud rate" (9 characters) at
    // column 14 gets five blanks before its value; a label as long as the column or longer is kept
    // whole and the value follows it directly.
    return line.leftJustified(column, QLatin1Char(' ')) + value;
}

// Lets the expected lines below pass plain literals as values.
QString at(const char* label, int column, const char* value)
{
    return at(label, column, QString::fromLatin1(value));
}

// Sets every field the report reads, with bytes chosen to exercise each printed form; most flags
// print inverted, so a 0 prints "Yes" and a 1 prints "No".
void fillReportRecord(Q3Record& r)
{
    setField(r.serialNo, "SN123");
    setField(r.frequency, "462.7500");
    r.baud = 1;
    r.pocsagPolarity = 1;
    // Positive capcodes print between blanks (" 8 "), while -5 prints as "-5 " with no leading
    // blank.
    const int32_t capcodes[] = {8, 1234567, 2097151, -5};
    // Only the byte 1 prints "Enabled No"; 2 prints "Yes", the same as 0.
    const std::uint8_t disabled[] = {2, 1, 0, 0};
    for (std::size_t g = 0; g < 4; ++g) {
        kestrix::q3Capcode(r, g) = capcodes[g];
        kestrix::q3CapcodeDisabled(r, g) = disabled[g];
    }
    r.urgentCall = 0;
    r.urgentAddr = 4;
    r.urgentFunc = 2;
    r.startupMessage = 1;
    setField(r.startupText, "Hello");
    r.msgStatus = 0;
    // allTime is not inverted: 1 prints "Yes" for removing time references.
    r.allTime = 1;
    r.timeStamp = 1;
    r.messageFull = 0;
    r.lowBattery = 0;
    r.lowBatteryReminder = 1;
    r.userSelectTone = 0;
    r.toneType = 1;
    r.vibrateAlertPattern = 1;
    r.visibleAlertMode = 9; // no text for it
    r.alertTime = 0;
    r.messageOrder = 1;
    r.dateFormat = 0;
    r.protectMessages = 0;
    r.sleepTimer = 1;
    r.dailyAlarm = 0;
    r.userTurnPagerOff = 1;
    r.enReminder = 0;
    r.reminderDetectTime = 1;
    r.reminderUnread = 1;
    r.enDuplicateCheck = 0;
    r.duplicateCheckDetectTime = 1;
    r.duplicateCheckTone = 0;
    r.enCanned = 1;
    r.cannedStyle = 1;
    r.cannedPrefix = 1;
    // The empty tone C prints as twelve blanks, because text fields print their whole padded
    // width.
    const char* tones[] = {"ToneOnlyMesA", "Tone B", "", "ToneOnlyMesD"};
    for (std::size_t k = 0; k < 4; ++k)
        setField(r.cannedTone[k], tones[k]);
    for (std::size_t k = 0; k < 20; ++k)
        setField(r.canned[k], k == 1 ? "pears " : "word");
    r.canned[2][1] = '\0'; // a NUL inside prints as a blank
    r.enOutOfRange = 0;
    r.warnOutOfRange = 1;
    r.showOutOfRange = 0;
    // The code 12 prints as "12 minutes".
    r.outOfRangeDetectTime = 12;
    r.otaEnSetTime = 0;
    r.otaEnTurnOff = 1;
    r.otaEnMsgDelete = 0;
    r.otaEnAlertModeChange = 1;
    r.enUserPgm = 0;
    setField(r.userPgmPassword, "7315");
}

// q3r marks a line that the Q3R report prints too; the Q3 report prints every line.
struct ReportLine {
    QString text;
    bool q3r;
};

// Lists the report body in printed order, after the title line, which the test builds from the
// clock and the language texts.
std::vector<ReportLine> expectedLines()
{
    std::vector<ReportLine> l;
    auto add = [&l](const QString& text, bool q3r) { l.push_back({text, q3r}); };
    add("", true);
    // Text fields print all their characters, each NUL as a blank.
    add(at("Serial number", 14, "SN123     "), true);
    add(at("Frequency", 14, "462.7500"), true);
    add(at("Baud rate", 14, "1200bps"), true);
    add(at("POCSAG pol.", 14, "Inverted"), true);
    add("", true);
    add(at("Capcode 1", 14, " 8 "), true);
    add(at("Enabled", 14, "Yes"), true);
    add("", true);
    add(at("Capcode 2", 14, " 1234567 "), true);
    add(at("Enabled", 14, "No"), true);
    add("", true);
    add(at("Capcode 3", 14, " 2097151 "), true);
    add(at("Enabled", 14, "Yes"), true);
    add("", true);
    add(at("Capcode 4", 14, "-5 "), true);
    add(at("Enabled", 14, "Yes"), true);
    add("", true);
    // Each group aligns its values at its own column: 14, 28 or 42.
    add(at("Urgent call enabled", 28, "Yes"), true);
    add(at("Urgent call address", 28, "Address 4"), true);
    add(at("Urgent call function", 28, "B"), true);
    add("", true);
    // Lines flagged false are absent from the Q3R report, so the Q3R expectation skips them while
    // keeping the blank separators flagged true.
    add(at("Startup message enabled", 42, "No"), false);
    add(at("Startup text", 42, "Hello         "), false);
    add(at("Show function/ Capcode after message", 42, "Yes"), false);
    add(at("Remove all references to time on pager", 42, "Yes"), false);
    add(at("Time stamp messages", 42, "No"), false);
    add(at("Long message indication", 42, "Yes"), false);
    add(at("Low battery indication", 42, "Yes"), true);
    add(at("Low battery reminder", 42, "No"), true);
    add("", true);
    add(at("Allow user to select tone", 42, "Yes"), false);
    add(at("ABCD or Tone", 42, "Tone+Music 1-8"), false);
    add(at("Vibrate alert pattern", 42, "Syncronise"), true);
    add(at("Visible alert modes", 42, " 9 "), true);
    add(at("Alert length", 42, "8 Seconds"), true);
    add("", true);
    add(at("Message slot order number", 42, "Assign newest message to slot 1"), false);
    add(at("Date format", 42, "DD/MM/YY"), false);
    add(at("Ability to protect messages from deletion", 42, "Yes"), false);
    add(at("Show sleep timer in menu", 42, "No"), false);
    add(at("Show daily alarm in menu", 42, "Yes"), false);
    add(at("Disable ability to turn pager off", 42, "No"), false);
    add("", true);
    add(at("Reminder beep every 15 minutes", 42, "Yes"), true);
    add(at("Number of reminder beeps", 42, "Remind until messages have been read"), true);
    add(at("Unread message indication", 42, "No"), false);
    add("", true);
    add(at("Duplicate message checking enabled", 42, "Yes"), true);
    add(at("Detect time", 42, "1 minute"), true);
    add(at("Repeat message tone pattern", 42, "Short"), true);
    add("", true);
    add(at("Canned messages enabled", 28, "No"), false);
    add(at("Style", 28, "Normal canned messages"), false);
    add(at("Command prefix", 28, "[["), false);
    add("Text replacement for tone only messages", false);
    add(at("Tone A ", 14, "ToneOnlyMesA"), false);
    add(at("Tone B ", 14, "Tone B      "), false);
    add(at("Tone C ", 14, "            "), false);
    add(at("Tone D ", 14, "ToneOnlyMesD"), false);
    add("", false);
    add("Canned message text", false);
    for (int k = 0; k < 20; ++k) {
        // Canned labels are two-digit, zero-padded indexes, 00 to 19.
        const QByteArray label = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')).toLatin1();
        // The NUL at index 1 of canned[2] turns "word" into "w rd  ".
        add(at(label.constData(), 14, k == 1 ? "pears " : (k == 2 ? "w rd  " : "word  ")), false);
    }
    add("", true);
    add(at("Out of range function enabled", 42, "Yes"), true);
    add(at("Enable warning message when out of range", 42, "No"), true);
    add(at("Show icon when", 42, "In range"), false);
    add(at("Detect time", 42, "12 minutes"), true);
    add("", true);
    add("Over the air settings", false);
    add(at("Allow setting of time", 42, "Yes"), false);
    add(at("Allow pager to be turned off", 42, "No"), true);
    add(at("Allow all messages to be deleted", 42, "Yes"), false);
    add(at("Allow alert mode to be changed", 42, "No"), true);
    add("", false);
    add("Hand programming", false);
    add(at("Require password", 28, "Yes"), false);
    add(at("Password", 28, "7315"), false);
    return l;
}

class Report : public SingleTest, public ::testing::WithParamInterface<Q3Variant> {};

} // namespace

TEST_P(Report, PrintsTheRecordLineByLine)
{
    const bool q3r = GetParam() == Q3Variant::Q3R;
    // A fixed clock makes the title's date text predictable.
    time.setNow(QDateTime(QDate(2026, 3, 9), QTime(14, 5, 6)));
    // One installed printer, so the print dialog can be shown and a document captured.
    tk::testing::CapturedPrinter printer(1);
    auto w = open(GetParam());
    fillReportRecord(Q3Globals::record);
    // The report prints the record, not the controls.
    w->txtSerialNo.setText(QStringLiteral("CHANGED"));
    w->btnPrint_Click();

    ASSERT_EQ(printer.documents().size(), 1u);
    EXPECT_EQ(printer.documents().front().fontName, "Courier");
    const QStringList lines = printer.documents().front().lines;
    QStringList expected;
    // The title names language text 8 for Q3R and texts 7 and 6, joined by a slash, for Q3.
    const QString model = q3r ? getLanguageText(8) : getLanguageText(7) + "/" + getLanguageText(6);
    expected << model + " Pager details, printed " + tk::generalDateText(time.now());
    for (const ReportLine& line : expectedLines())
        if (!q3r || line.q3r)
            expected << line.text;
    // Checks the expectation list itself, so that a wrongly flagged line fails here rather than as
    // a shifted comparison.
    EXPECT_EQ(expected.size(), q3r ? 45 : 98);
    ASSERT_EQ(lines.size(), expected.size());
    // Each line is compared separately, with its number counted from 1, so one mismatch does not
    // hide the rest.
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

// Codes with no text (baud 3, duplicate detect time 0, out-of-range detect time 16) print as their
// number between blanks, like visibleAlertMode 9 above.
TEST_P(Report, DetectTimeCodesWithoutTextPrintTheirNumber)
{
    tk::testing::CapturedPrinter printer(1);
    auto w = open(GetParam(), false);
    Q3Globals::record.duplicateCheckDetectTime = 0;
    Q3Globals::record.outOfRangeDetectTime = 16;
    Q3Globals::record.baud = 3;
    w->btnPrint_Click();
    ASSERT_EQ(printer.documents().size(), 1u);
    const QStringList& lines = printer.documents().front().lines;
    EXPECT_TRUE(lines.contains(at("Baud rate", 14, " 3 ")));
    EXPECT_TRUE(lines.contains(at("Detect time", 42, " 0 ")));
    EXPECT_TRUE(lines.contains(at("Detect time", 42, " 16 ")));
}

TEST_P(Report, NeedsAPrinterAndAnAcceptedDialog)
{
    // With no installed printer, Print only prompts.
    tk::testing::CapturedPrinter printer(0);
    auto w = open(GetParam(), false);
    w->btnPrint_Click();
    EXPECT_EQ(boxes.prompts(),
              QStringList{"No printers are installed on this system, please install a printer and try again"});
    // Now a printer exists but the dialog is cancelled: the dialog is counted once, because the
    // first click showed none, and no document is printed.
    printer.setInstalledPrinters(1);
    printer.cancelNextDialog();
    w->btnPrint_Click();
    EXPECT_EQ(printer.dialogsShown(), 1);
    EXPECT_TRUE(printer.documents().empty());
}

// Runs every Report test for both windows, named by variantName.
INSTANTIATE_TEST_SUITE_P(BothWindows, Report, ::testing::Values(Q3Variant::Q3, Q3Variant::Q3R),
                         variantName);
