/*
 * Prints the settings of a Q3 record as a report for either window variant. reportLines builds the
 * report as data: a list of Line entries, each holding a label, a count of zone moves and a
 * function that formats one record value. printQ3Report prints a title and then every line, and
 * for the Q3R variant it leaves out the lines not marked for it. Values come from the record alone
 * and follow the mapping code's flag convention: most flags are printed inverted, while allTime is
 * printed directly.
 */
#include "q3Report.h"

#include "Language.h"
#include "ReportTexts.h"
#include "TextBytes.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace {

using kestrix::Q3Record;

QString yesNo(std::uint8_t v)
{
    return getYesNoText(v);
}

// For the flags whose 0 means on; of the flags here, only allTime goes through yesNo.
QString invertedYesNo(std::uint8_t v)
{
    return getInvertedYesNoText(v);
}

// Code 0 gives the first text, any other code the second.
QString zeroOrOther(std::uint8_t code, const char* zero, const char* other)
{
    return QString::fromLatin1(code == 0 ? zero : other);
}

// Codes 1 to most read as minutes; any other code, including 0, is printed as its bare number with
// tk::printNumber. With most 6, code 1 gives "1 minute", 4 gives "4 minutes", and 0 and 9 give
// their numbers.
QString minutesText(std::uint8_t code, int most)
{
    if (code >= 1 && code <= most)
        return code == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(code);
    return tk::printNumber(static_cast<std::int64_t>(code));
}

struct Line {
    QString label;                                 // empty with no value: a blank line
    int zones = 0;                                 // zone moves before the value; 0: a heading
    std::function<QString(const Q3Record&)> value; // empty for a heading or blank line
    bool q3r = false;                              // also on the Q3R report
};

// A blank line whose flag decides whether the Q3R report keeps it too.
Line blank(bool q3r)
{
    return {QString(), 0, {}, q3r};
}

// Headings are built with q3r false, so the Q3R report never prints one.
Line heading(const char* text)
{
    return {QString::fromLatin1(text), 0, {}, false};
}

Line setting(const char* label, int zones, std::function<QString(const Q3Record&)> value, bool q3r)
{
    return {QString::fromLatin1(label), zones, std::move(value), q3r};
}

// Builds the lines afresh, in printed order, on each call. Each line's q3r flag decides whether
// the Q3R report prints it; the canned-message and hand-programming sections, headings included,
// are Q3 only.
std::vector<Line> reportLines()
{
    using R = const Q3Record&;
    std::vector<Line> lines;
    lines.push_back(blank(true));
    lines.push_back(setting("Serial number", 1, [](R r) { return reportFieldText(r.serialNo); }, true));
    lines.push_back(setting("Frequency", 1, [](R r) { return reportFieldText(r.frequency); }, true));
    lines.push_back(setting("Baud rate", 1, [](R r) { return getCodeText(r.baud, std::array{"512bps", "1200bps", "2400bps"}); }, true));
    lines.push_back(setting("POCSAG pol.", 1, [](R r) { return zeroOrOther(r.pocsagPolarity, "Standard", "Inverted"); }, true));
    lines.push_back(blank(true));
    // Three lines per capcode group: the number, its enabled state read inverted from the disable
    // byte, and a blank line. All three appear on both reports.
    for (std::size_t g = 0; g < kestrix::q3CapcodeGroupCount; ++g) {
        const QString label = QStringLiteral("Capcode %1").arg(g + 1);
        lines.push_back({label, 1, [g](R r) { return tk::printNumber(static_cast<std::int64_t>(kestrix::q3Capcode(r, g))); }, true});
        lines.push_back(setting("Enabled", 1, [g](R r) { return invertedYesNo(kestrix::q3CapcodeDisabled(r, g)); }, true));
        lines.push_back(blank(true));
    }
    lines.push_back(setting("Urgent call enabled", 1, [](R r) { return invertedYesNo(r.urgentCall); }, true));
    lines.push_back(setting("Urgent call address", 1, [](R r) {
        return getCodeText(r.urgentAddr, std::array{"All", "Address 1", "Address 2", "Address 3", "Address 4"}); }, true));
    lines.push_back(setting("Urgent call function", 1, [](R r) {
        // The report names the functions "A" to "D", a shorter form than the cbUrgentFunc items.
        return getCodeText(r.urgentFunc, std::array{"All", "A", "B", "C", "D"}); }, true));
    lines.push_back(blank(true));
    lines.push_back(setting("Startup message enabled", 2, [](R r) { return invertedYesNo(r.startupMessage); }, false));
    lines.push_back(setting("Startup text", 3, [](R r) { return reportFieldText(r.startupText); }, false));
    lines.push_back(setting("Show function/ Capcode after message", 1, [](R r) { return invertedYesNo(r.msgStatus); }, false));
    lines.push_back(setting("Remove all references to time on pager", 1, [](R r) { return yesNo(r.allTime); }, false));
    lines.push_back(setting("Time stamp messages", 2, [](R r) { return invertedYesNo(r.timeStamp); }, false));
    lines.push_back(setting("Long message indication", 2, [](R r) { return invertedYesNo(r.messageFull); }, false));
    lines.push_back(setting("Low battery indication", 2, [](R r) { return invertedYesNo(r.lowBattery); }, true));
    lines.push_back(setting("Low battery reminder", 2, [](R r) { return invertedYesNo(r.lowBatteryReminder); }, true));
    lines.push_back(blank(true));
    lines.push_back(setting("Allow user to select tone", 2, [](R r) { return invertedYesNo(r.userSelectTone); }, false));
    lines.push_back(setting("ABCD or Tone", 3, [](R r) { return zeroOrOther(r.toneType, "ABCD+Music 1-8", "Tone+Music 1-8"); }, false));
    lines.push_back(setting("Vibrate alert pattern", 2, [](R r) {
        return getCodeText(r.vibrateAlertPattern, std::array{"Pulsate", "Syncronise", "Continuous"}); }, true));
    lines.push_back(setting("Visible alert modes", 2, [](R r) {
        return getCodeText(r.visibleAlertMode,
                           std::array{"T/V/T+V/M", "V/T/T+V/M", "T/V/T+V", "V/T/T+V", "T/M", "V/M", "T only", "V only", "T+V"}); }, true));
    lines.push_back(setting("Alert length", 3, [](R r) { return zeroOrOther(r.alertTime, "8 Seconds", "16 Seconds"); }, true));
    lines.push_back(blank(true));
    lines.push_back(setting("Message slot order number", 2, [](R r) {
        return zeroOrOther(r.messageOrder, "Assign oldest message to slot 1", "Assign newest message to slot 1"); }, false));
    lines.push_back(setting("Date format", 3, [](R r) { return zeroOrOther(r.dateFormat, "DD/MM/YY", "MM/DD/YY"); }, false));
    lines.push_back(setting("Ability to protect messages from deletion", 1, [](R r) { return invertedYesNo(r.protectMessages); }, false));
    lines.push_back(setting("Show sleep timer in menu", 2, [](R r) { return invertedYesNo(r.sleepTimer); }, false));
    lines.push_back(setting("Show daily alarm in menu", 2, [](R r) { return invertedYesNo(r.dailyAlarm); }, false));
    lines.push_back(setting("Disable ability to turn pager off", 1, [](R r) { return invertedYesNo(r.userTurnPagerOff); }, false));
    lines.push_back(blank(true));
    lines.push_back(setting("Reminder beep every 15 minutes", 1, [](R r) { return invertedYesNo(r.enReminder); }, true));
    lines.push_back(setting("Number of reminder beeps", 2, [](R r) {
        return zeroOrOther(r.reminderDetectTime, "Two reminders", "Remind until messages have been read"); }, true));
    lines.push_back(setting("Unread message indication", 2, [](R r) { return invertedYesNo(r.reminderUnread); }, false));
    lines.push_back(blank(true));
    lines.push_back(setting("Duplicate message checking enabled", 1, [](R r) { return invertedYesNo(r.enDuplicateCheck); }, true));
    lines.push_back(setting("Detect time", 3, [](R r) { return minutesText(r.duplicateCheckDetectTime, 6); }, true));
    lines.push_back(setting("Repeat message tone pattern", 2, [](R r) { return zeroOrOther(r.duplicateCheckTone, "Short", "Long"); }, true));
    lines.push_back(blank(true));
    lines.push_back(setting("Canned messages enabled", 1, [](R r) { return invertedYesNo(r.enCanned); }, false));
    lines.push_back(setting("Style", 2, [](R r) {
        return zeroOrOther(r.cannedStyle, "Tone only canned message", "Normal canned messages"); }, false));
    lines.push_back(setting("Command prefix", 1, [](R r) {
        // Code 0 gives "--", code 1 gives "[[" and any other code gives "]]".
        return QString::fromLatin1(r.cannedPrefix == 0 ? "--" : r.cannedPrefix == 1 ? "[[" : "]]"); }, false));
    lines.push_back(heading("Text replacement for tone only messages"));
    for (std::size_t k = 0; k < 4; ++k) {
        // Labels run from "Tone A " to "Tone D ", the letter being 'A' plus k.
        const QString label = QStringLiteral("Tone %1 ").arg(QChar(static_cast<char16_t>(u'A' + k)));
        lines.push_back({label, 1, [k](R r) { return reportFieldText(r.cannedTone[k]); }, false});
    }
    lines.push_back(blank(false));
    lines.push_back(heading("Canned message text"));
    for (std::size_t k = 0; k < 20; ++k) {
        // Labels are k in two zero-padded digits, "00" to "19", so the first canned text prints as
        // 00.
        const QString label = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        lines.push_back({label, 1, [k](R r) { return reportFieldText(r.canned[k]); }, false});
    }
    lines.push_back(blank(true));
    lines.push_back(setting("Out of range function enabled", 1, [](R r) { return invertedYesNo(r.enOutOfRange); }, true));
    lines.push_back(setting("Enable warning message when out of range", 1, [](R r) { return invertedYesNo(r.warnOutOfRange); }, true));
    lines.push_back(setting("Show icon when", 2, [](R r) { return zeroOrOther(r.showOutOfRange, "In range", "Out of range"); }, false));
    lines.push_back(setting("Detect time", 3, [](R r) { return minutesText(r.outOfRangeDetectTime, 15); }, true));
    lines.push_back(blank(true));
    lines.push_back(heading("Over the air settings"));
    lines.push_back(setting("Allow setting of time", 2, [](R r) { return invertedYesNo(r.otaEnSetTime); }, false));
    lines.push_back(setting("Allow pager to be turned off", 1, [](R r) { return invertedYesNo(r.otaEnTurnOff); }, true));
    lines.push_back(setting("Allow all messages to be deleted", 1, [](R r) { return invertedYesNo(r.otaEnMsgDelete); }, false));
    lines.push_back(setting("Allow alert mode to be changed", 1, [](R r) { return invertedYesNo(r.otaEnAlertModeChange); }, true));
    lines.push_back(blank(false));
    lines.push_back(heading("Hand programming"));
    lines.push_back(setting("Require password", 1, [](R r) { return invertedYesNo(r.enUserPgm); }, false));
    lines.push_back(setting("Password", 2, [](R r) { return reportFieldText(r.userPgmPassword); }, false));
    return lines;
}

} // namespace

// The title names the model from language text 8 for Q3R, or from texts 7 and 6 joined by a slash,
// followed by the print time. Each report line is then built and printed inside its own
// tk::attempt call.
void printQ3Report(tk::Printer& printer, const Q3Record& record, Q3Variant variant)
{
    const bool q3r = variant == Q3Variant::Q3R;
    tk::attempt([&] {
        const QString model = q3r ? getLanguageText(8) : getLanguageText(7) + QLatin1Char('/') + getLanguageText(6);
        printer.print(model + QStringLiteral(" Pager details, printed ") + tk::generalDateText(tk::now()));
    });
    for (const Line& line : reportLines()) {
        if (q3r && !line.q3r)
            continue;
        tk::attempt([&] {
            // Prints the label first, then one zone move per count in zones, then the value.
            // "Startup text", with 3 zones, moves three zones before its text; a heading prints
            // its label alone, and a blank line prints an empty line.
            tk::PrintLine out;
            if (!line.label.isEmpty())
                out << line.label;
            for (int z = 0; z < line.zones; ++z)
                out << tk::zone;
            if (line.value)
                out << line.value(record);
            printer.print(out);
        });
    }
}
