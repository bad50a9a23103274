// The Display page of both tabbed windows: record bytes to controls, controls
// back to bytes, the report lines, the stored-messages message, the captions and
// the controls of other tabs that its boxes steer.
#include "tabbed_test_support.h"

#include "clsDisplayPage.h"
#include "clsHiddenPage.h"
#include "clsMiscPage.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tabbedtest;

const PageRegistration displayRegistry[] = {
    {PageId::General, &createPage<clsTabbedGeneralPage>},
    {PageId::Display, &createPage<clsTabbedDisplayPage>},
    {PageId::Misc, &createPage<clsTabbedMiscPage>},
};

class DisplayPage : public TabbedFamilyTest {
protected:
    // Opens a window already switched to the full view, with only the three pages in
    // displayRegistry loaded, so the Display page's controls exist before any record is shown.
    Window open() { return openInFullView(GetParam(), displayRegistry); }
    // Returns a reference to the page owned by the window, so it is usable only while that Window
    // lives.
    static clsTabbedDisplayPage& display(const Window& w) { return w.page<clsTabbedDisplayPage>(PageId::Display); }
};

// Each DisplayPage test runs once for the Q6 family and once for the Q7 family, with
// familyParamName naming the two instances.
INSTANTIATE_TEST_SUITE_P(Families, DisplayPage, ::testing::Values(TabbedFamily::Q6, TabbedFamily::Q7),
                         familyParamName);

// Raw byte view of the window's record: a write through it changes the same bytes that showRecord
// reads and collectRecord overwrites.
uint8_t* bytes(TabbedRecord r)
{
    return static_cast<uint8_t*>(r.data());
}

// A record byte at its offset in each family; the Q7 record holds the fields from 354 on
// one byte later.
struct Byte {
    int q6;
    int q7;
    // value is the byte for Q6 and q7Value the byte for Q7; they differ only where the families
    // disagree, as in the battery-alarm-off case.
    int value;
    int q7Value;

    int offset(TabbedFamily f) const { return f == TabbedFamily::Q7 ? q7 : q6; }
    int valueFor(TabbedFamily f) const { return f == TabbedFamily::Q7 ? q7Value : value; }
};

// For example at(360, 0) gives Q6 offset 360 and Q7 offset 361, while at(338, 1) gives 338 in both
// because 338 is below 354.
Byte at(int offset, int q6Value, int q7Value)
{
    return {offset, offset >= 354 ? offset + 1 : offset, q6Value, q7Value};
}

Byte at(int offset, int value)
{
    return at(offset, value, value);
}

// Compared whole against the captured prompts, including the "\r" between its two sentences.
const QString storedMessagesPrompt = QStringLiteral(
    "Maximum number of stored messages (Display Tab) has been automatically updated to 10 (was 1) \r"
    "Pager will be updated after the next Write sequence");

// One row of the table test: the bytes poked in before the show, the control check after it, the
// bytes expected after the collect, the report lines and whether the stored-messages prompt must
// appear.
struct Case {
    const char* what;
    std::vector<Byte> record;
    // Takes the family so that one check can expect different controls in Q6 and Q7.
    std::function<void(clsTabbedDisplayPage&, TabbedFamily)> shown;
    // Only the offsets listed here are checked after collectRecord; other bytes may change
    // unchecked.
    std::vector<Byte> saved;
    QStringList report;  // each appears in the report printed before the save
    bool message = false;
};

// These are Q6 offsets; at() moves those from 354 on by one for Q7, so batteryTimeout is byte 361
// and batteryEnable byte 363 there.
constexpr int displayTime = 306, contrast = 307, spareFlagB = 331, timeStamp = 332, allTime = 333,
              reportMax = 336, maxStored = 338, preview = 339, numberFormat = 340, disableStatus = 342,
              batteryTimeout = 360, specialAlarm = 361, batteryEnable = 362;

// Builds a check that reads the combo box picked by the member pointer and compares its shown
// text.
auto listShows(tk::ComboBox clsTabbedDisplayPage::*list, const char* text)
{
    return [list, text](clsTabbedDisplayPage& p, TabbedFamily) { EXPECT_EQ((p.*list).text(), text); };
}

// Builds a check that compares the value of the check box picked by the member pointer.
auto boxShows(tk::CheckBox clsTabbedDisplayPage::*box, int value)
{
    return [box, value](clsTabbedDisplayPage& p, TabbedFamily) { EXPECT_EQ((p.*box).value(), value); };
}

TEST_P(DisplayPage, RecordControlsSavedBytesAndReport)
{
    using P = clsTabbedDisplayPage;
    // Out-of-range bytes show a valid entry but are saved as its code: display time 3 shows "60
    // seconds" and saves 2, number format 5 saves 1, battery timeout 7 saves 1, and stored
    // messages 1 shows "10", saves 2 and raises the prompt. The report prints the raw byte:
    // contrast prints byte minus 19, so 20 gives " 1 ", 30 gives " 11 " and 5 gives "-14 ", while
    // 5 shows Level 1 and saves 20. The spare byte 331 comes back 0.
    const Case cases[] = {
        {"display time 0", {at(displayTime, 0)}, listShows(&P::cbLCDDisplayTime, "10 seconds"), {at(displayTime, 0)},
         {reportLine("LCD Display Time", "10 Seconds")}},
        {"display time 3 (two bits)", {at(displayTime, 3)}, listShows(&P::cbLCDDisplayTime, "60 seconds"),
         {at(displayTime, 2)}, {reportLine("LCD Display Time", "60 Seconds")}},
        {"contrast 20", {at(contrast, 20)}, listShows(&P::cbLCDContrast, "Level 1"), {at(contrast, 20)},
         {reportLine("LCD Contrast level", " 1 ")}},
        {"contrast 29", {at(contrast, 29)}, listShows(&P::cbLCDContrast, "Level 10"), {at(contrast, 29)},
         {reportLine("LCD Contrast level", " 10 ")}},
        {"contrast 5", {at(contrast, 5)}, listShows(&P::cbLCDContrast, "Level 1"), {at(contrast, 20)},
         {reportLine("LCD Contrast level", "-14 ")}},
        {"contrast 30 has no level", {at(contrast, 30)},
         [](P& p, TabbedFamily) { EXPECT_EQ(p.cbLCDContrast.listIndex(), -1); }, {at(contrast, 30)},
         {reportLine("LCD Contrast level", " 11 ")}},
        {"contrast 31 has no level", {at(contrast, 31)},
         [](P& p, TabbedFamily) { EXPECT_EQ(p.cbLCDContrast.listIndex(), -1); }, {at(contrast, 31)},
         {reportLine("LCD Contrast level", " 12 ")}},
        {"stored messages 0", {at(maxStored, 0)}, listShows(&P::cbMaxStoredMessages, "60"), {at(maxStored, 0)},
         {reportLine("Maximum Number of stored messages", "60")}},
        {"stored messages 1", {at(maxStored, 1)}, listShows(&P::cbMaxStoredMessages, "10"), {at(maxStored, 2)},
         {reportLine("Maximum Number of stored messages", "1")}, true},
        {"stored messages 2", {at(maxStored, 2)}, listShows(&P::cbMaxStoredMessages, "10"), {at(maxStored, 2)},
         {reportLine("Maximum Number of stored messages", "10")}},
        {"stored messages 3 (two bits)", {at(maxStored, 3)}, listShows(&P::cbMaxStoredMessages, "10"),
         {at(maxStored, 2)}, {reportLine("Maximum Number of stored messages", "3")}},
        {"preview on", {at(preview, 1)}, boxShows(&P::chkMsgPreviewMode, 1), {at(preview, 1)},
         {reportLine("Enable message preview mode", "Yes")}},
        {"preview off", {at(preview, 0)}, boxShows(&P::chkMsgPreviewMode, 0), {at(preview, 0)},
         {reportLine("Enable message preview mode", "No")}},
        {"time kept (inverted byte 1)", {at(allTime, 1), at(timeStamp, 1)},
         [](P& p, TabbedFamily) {
             // allTime is stored inverted: byte 1 means time is kept, so the remove-time box shows
             // unticked.
             EXPECT_EQ(p.chkAllTime.value(), 0);
             EXPECT_EQ(p.chkTimeStamp.value(), 1);
             // With time kept, the time stamp box stays usable.
             EXPECT_TRUE(p.chkTimeStamp.enabled());
         },
         {at(allTime, 1), at(timeStamp, 1)},
         {reportLine("Remove all references to time on pager", "No"), reportLine("Time stamp messages", "Yes")}},
        {"time removed, time stamp still shown", {at(allTime, 0), at(timeStamp, 1)},
         [](P& p, TabbedFamily) {
             // Byte 0 ticks the remove-time box, but the time stamp keeps its value 1 while
             // disabled and is saved back as 1.
             EXPECT_EQ(p.chkAllTime.value(), 1);
             EXPECT_EQ(p.chkTimeStamp.value(), 1);
             EXPECT_FALSE(p.chkTimeStamp.enabled());
         },
         {at(allTime, 0), at(timeStamp, 1)},
         {reportLine("Remove all references to time on pager", "Yes"), reportLine("Time stamp messages", "Yes")}},
        {"message status shown (inverted byte 1)", {at(disableStatus, 1)}, boxShows(&P::chkDisableMessageStatus, 0),
         {at(disableStatus, 1)}, {reportLine("Disable the message status ", "No")}},
        {"message status disabled", {at(disableStatus, 0)}, boxShows(&P::chkDisableMessageStatus, 1),
         {at(disableStatus, 0)}, {reportLine("Disable the message status ", "Yes")}},
        {"report max messages", {at(reportMax, 1)}, boxShows(&P::chkReportMaxMsgs, 1), {at(reportMax, 1)},
         {reportLine("Report alert when max messages reached", "Yes")}},
        {"number format 0", {at(numberFormat, 0)}, listShows(&P::cbMessageNumberDisplayFormat, "Only number"),
         {at(numberFormat, 0)}, {reportLine("Message number display format", "Only number")}},
        {"number format 5", {at(numberFormat, 5)}, listShows(&P::cbMessageNumberDisplayFormat, "Index/total"),
         {at(numberFormat, 1)}, {reportLine("Message number display format", "Index/Total")}},
        {"battery timeout 0", {at(batteryTimeout, 0)}, listShows(&P::cbLowBatteryAlarmTimeout, "Continuous"),
         {at(batteryTimeout, 0)}, {reportLine("Low Battery alarm timeout", "Continuous")}},
        {"battery timeout 7", {at(batteryTimeout, 7)}, listShows(&P::cbLowBatteryAlarmTimeout, "30 minutes"),
         {at(batteryTimeout, 1)}, {reportLine("Low Battery alarm timeout", "30 Minutes")}},
        {"special battery alarm", {at(specialAlarm, 1)}, boxShows(&P::chkSpecialBatteryAlarm, 1),
         {at(specialAlarm, 1)}, {reportLine("Special low battery alarm", "Yes")}},
        {"battery alarm on", {at(batteryEnable, 1)},
         [](P& p, TabbedFamily) {
             // With the alarm box ticked, its timeout list is enabled.
             EXPECT_EQ(p.chkLowBatteryAlarmEnable.value(), 1);
             EXPECT_TRUE(p.cbLowBatteryAlarmTimeout.enabled());
         },
         {at(batteryEnable, 1)}, {reportLine("Enable Low Battery Alarm", "Yes")}},
        // The Q7 pager's alarm is always on: the box stays ticked and the save stores 1.
        {"battery alarm off", {at(batteryEnable, 0)},
         [](P& p, TabbedFamily f) {
             // Q7 shows the box ticked even for byte 0, so its timeout list stays enabled; the
             // report still reads "No" because it is printed from the record before the save.
             const int ticked = f == TabbedFamily::Q7 ? 1 : 0;
             EXPECT_EQ(p.chkLowBatteryAlarmEnable.value(), ticked);
             EXPECT_EQ(p.cbLowBatteryAlarmTimeout.enabled(), ticked == 1);
         },
         {at(batteryEnable, 0, 1)},
         {reportLine("Enable Low Battery Alarm", "No")}},
        {"spare byte", {at(spareFlagB, 1)}, [](P&, TabbedFamily) {}, {at(spareFlagB, 0)}, {}},
    };

    // One capture for the whole loop, cleared per case so that a prompt from an earlier case
    // cannot satisfy or fail a later one.
    tk::testing::MessageBoxes boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh printer per case; lastLines gives the lines of the latest print.
        tk::testing::CapturedPrinter printer;
        boxes.clear();
        // A fresh window per case starts from the default record, so only the case's own bytes
        // differ.
        Window w = open();
        uint8_t* b = bytes(w.record());
        // The case's bytes go in at the family's offsets before the show.
        for (const Byte& byte : c.record)
            b[byte.offset(GetParam())] = static_cast<uint8_t>(byte.valueFor(GetParam()));
        w.v().showRecord();
        c.shown(display(w), GetParam());
        // The stored-messages prompt comes during showRecord, so it is checked right after the
        // show.
        EXPECT_EQ(boxes.prompts(), c.message ? QStringList{storedMessagesPrompt} : QStringList{});

        // Printing before collectRecord makes the report reflect the record as stored, not as the
        // controls would save it.
        w.frame->btnPrint_Click();
        const QStringList lines = printer.lastLines();
        for (const QString& line : c.report)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << lines.join('\n').toStdString();

        // Writes the controls back into the same bytes that b points at.
        w.v().collectRecord();
        for (const Byte& byte : c.saved)
            EXPECT_EQ(b[byte.offset(GetParam())], byte.valueFor(GetParam())) << "offset " << byte.offset(GetParam());
    }
}

TEST_P(DisplayPage, StartupTextShownWithBlanksAndStoredPadded)
{
    // Trailing NULs are padding; a NUL with characters after it shows, prints and goes back
    // as a blank.
    const struct {
        // Twelve bytes copied as is, NULs included.
        const char* stored;
        const char* shown;
        const char* saved;
    } cases[] = {{"Hello\0\0\0\0\0\0\0", "Hello", "Hello       "},
                 {"Hello       ", "Hello       ", "Hello       "},
                 {"Twelve chars", "Twelve chars", "Twelve chars"},
                 {"Hel\0lo\0there", "Hel lo there", "Hel lo there"},
                 {"\0\0Hi\0\0\0\0\0\0\0\0", "  Hi", "  Hi        "}};
    // Leading and inner NULs become blanks, trailing NULs are dropped on show and come back as
    // blanks, so "\0\0Hi" plus ten NULs shows "  Hi" and saves "  Hi" padded to twelve.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        tk::testing::CapturedPrinter printer;
        Window w = open();
        // Copies exactly twelve bytes; each literal holds twelve characters before its terminator.
        w.record().visit([&](auto& r) { std::memcpy(r.startupText, c.stored, 12); });
        w.v().showRecord();
        // The shown text keeps stored trailing blanks, as the second case shows, and only drops
        // trailing NULs.
        EXPECT_EQ(display(w).txtStartup.text(), c.shown);
        w.frame->btnPrint_Click();
        // The report uses the saved, blank-padded form of the text.
        EXPECT_TRUE(printer.lastLines().contains(reportLine("Startup text", QString::fromLatin1(c.saved))))
            << printer.lastLines().join('\n').toStdString();
        w.v().collectRecord();
        // Builds the string from all twelve bytes so that padding and embedded characters are both
        // compared.
        EXPECT_EQ(w.record().visit([](auto& r) { return std::string(r.startupText, 12); }), c.saved);
    }
    // Typed text longer than the field is cut to its twelve characters.
    Window w = open();
    // setText does not go through typing, so the fourteen characters reach collectRecord, which
    // keeps the first twelve.
    display(w).txtStartup.setText(QStringLiteral("Fourteen chars"));
    w.v().collectRecord();
    EXPECT_EQ(w.record().visit([](auto& r) { return std::string(r.startupText, 12); }), "Fourteen cha");
}

TEST_P(DisplayPage, ReportLinesInOrderFromTheRecord)
{
    tk::testing::CapturedPrinter printer;
    Window w = open();
    // A change on screen that was never saved does not reach the report.
    display(w).cbLCDContrast.setListIndex(9);
    w.frame->btnPrint_Click();
    const QStringList lines = printer.lastLines();
    // The switch to the full view stored the capcode control's text, blank-padded.
    const QString first = reportLine("Startup text", QStringLiteral("Hello       "));
    // indexOf gives -1 when the startup line is missing, which the ASSERT catches before mid is
    // used.
    const auto start = lines.indexOf(first);
    ASSERT_GE(start, 0) << lines.join('\n').toStdString();
    // The default record of both families.
    const QStringList expected{
        first,
        reportLine("Enable message preview mode", "No"),
        reportLine("Remove all references to time on pager", "No"),
        reportLine("Disable the message status ", "No"),
        reportLine("Time stamp messages", "Yes"),
        reportLine("Report alert when max messages reached", "No"),
        reportLine("Enable Low Battery Alarm", "Yes"),
        reportLine("Low Battery alarm timeout", "Continuous"),
        reportLine("Special low battery alarm", "No"),
        reportLine("Maximum Number of stored messages", "60"),
        reportLine("Message number display format", "Only number"),
        reportLine("LCD Display Time", "30 Seconds"),
        reportLine("LCD Contrast level", " 2 "),
        QString(),
    };
    // The block ends with an empty line, which is compared too.
    EXPECT_EQ(lines.mid(start, expected.size()), expected) << lines.join('\n').toStdString();
}

TEST_P(DisplayPage, StoredMessagesOneIsReportedAtEveryShowUntilSaved)
{
    tk::testing::MessageBoxes boxes;
    Window w = open();
    // Same field name in both family layouts, so one generic lambda sets it.
    w.record().visit([](auto& r) { r.maxStoredMessages = 1; });
    w.v().showRecord();
    // Each show raises the prompt again because showing leaves the stored 1 in place.
    w.v().showRecord();
    // ASSERT, so the loop below does not run over the wrong number of boxes.
    ASSERT_EQ(boxes.count(), 2);
    for (const auto& box : boxes.shown()) {
        EXPECT_EQ(box.prompt, storedMessagesPrompt);
        EXPECT_EQ(box.title, "Existing value is not supported");
        EXPECT_EQ(box.buttons, tk::MsgButtons::Ok);
        EXPECT_EQ(box.icon, tk::MsgIcon::None);
    }
    // Until the save the record keeps 1.
    EXPECT_EQ(w.record().visit([](auto& r) { return int(r.maxStoredMessages); }), 1);
    w.v().collectRecord();
    // The save stores 2, the code that shows "10", as in the "stored messages 2" case.
    EXPECT_EQ(w.record().visit([](auto& r) { return int(r.maxStoredMessages); }), 2);
    boxes.clear();
    // With 2 stored, showing raises no prompt.
    w.v().showRecord();
    EXPECT_EQ(boxes.count(), 0);
}

// The remove-time box steers the time stamp here and the date format and daily alarm of
// the Misc tab; the low-battery box steers the timeout list.
TEST_P(DisplayPage, BoxesSteerTheirDependentControls)
{
    Window w = open();
    auto& p = display(w);
    // page returns the base page; the cast fails to null if Misc is not that page, which the
    // ASSERT stops.
    auto* misc = dynamic_cast<clsTabbedMiscPage*>(w.v().page(PageId::Misc));
    ASSERT_NE(misc, nullptr);
    // Gives every dependant a non-zero value first, so that clearing by the remove-time box is
    // visible.
    misc->chkDailyAlarm.setValue(1);
    p.chkTimeStamp.setValue(1);
    misc->cbDateFormat.setListIndex(1);

    // Ticking the box disables and clears the time stamp and daily alarm, but the date format only
    // becomes disabled and keeps index 1.
    p.chkAllTime.setValue(1);
    EXPECT_FALSE(p.chkTimeStamp.enabled());
    EXPECT_EQ(p.chkTimeStamp.value(), 0);
    EXPECT_FALSE(misc->cbDateFormat.enabled());
    EXPECT_EQ(misc->cbDateFormat.listIndex(), 1);
    EXPECT_FALSE(misc->chkDailyAlarm.enabled());
    EXPECT_EQ(misc->chkDailyAlarm.value(), 0);

    // Unticking re-enables the three controls without bringing back the cleared values.
    p.chkAllTime.setValue(0);
    EXPECT_TRUE(p.chkTimeStamp.enabled());
    EXPECT_TRUE(misc->cbDateFormat.enabled());
    EXPECT_TRUE(misc->chkDailyAlarm.enabled());
    EXPECT_EQ(p.chkTimeStamp.value(), 0);
    EXPECT_EQ(misc->chkDailyAlarm.value(), 0);

    // A record with the time removed disables them as it is shown.
    w.record().visit([](auto& r) { r.allTime = 0; });
    w.v().showRecord();
    EXPECT_FALSE(misc->cbDateFormat.enabled());
    EXPECT_FALSE(misc->chkDailyAlarm.enabled());

    // Q7 hides the battery box and its label, keeps it ticked and disabled, and leaves its timeout
    // list enabled.
    if (q7()) {
        EXPECT_FALSE(p.chkLowBatteryAlarmEnable.visible());
        EXPECT_FALSE(p.chkLowBatteryAlarmEnable.enabled());
        EXPECT_FALSE(p.lblDisplayBatteryEnable.visible());
        EXPECT_EQ(p.chkLowBatteryAlarmEnable.value(), 1);
        EXPECT_TRUE(p.cbLowBatteryAlarmTimeout.enabled());
    } else {
        EXPECT_TRUE(p.chkLowBatteryAlarmEnable.visible());
        // In Q6 the box steers its timeout list both ways.
        p.chkLowBatteryAlarmEnable.setValue(0);
        EXPECT_FALSE(p.cbLowBatteryAlarmTimeout.enabled());
        p.chkLowBatteryAlarmEnable.setValue(1);
        EXPECT_TRUE(p.cbLowBatteryAlarmTimeout.enabled());
    }
}

// The window finds the controls by these names; Q6 names its frames and labels, Q7 numbers
// them. Q6 shows its captions in the current language, Q7 its design texts.
TEST_P(DisplayPage, NamesAndCaptions)
{
    // The language is set before opening, since the captions are loaded as the window is built.
    setLanguage(languageGerman);
    Window w = open();
    auto& p = display(w);
    // Controls are looked up by name under the tab control's widget.
    QWidget* root = w.v().SSTab1.widget();
    // These names are the same in both families; a null result names the missing control.
    for (const char* name : {"txtStartup", "chkMsgPreviewMode", "chkAllTime", "chkDisableMessageStatus",
                             "chkTimeStamp", "chkReportMaxMsgs", "chkLowBatteryAlarmEnable",
                             "cbLowBatteryAlarmTimeout", "chkSpecialBatteryAlarm", "cbMaxStoredMessages",
                             "cbMessageNumberDisplayFormat", "cbLCDDisplayTime", "cbLCDContrast", "Label22"})
        EXPECT_NE(tk::find<tk::Control>(root, QString::fromLatin1(name)), nullptr) << name;

    // A control with its expected name in each family.
    struct Named {
        tk::Control& control;
        const char* q6;
        const char* q7;
    };
    const Named named[] = {{p.frameDisplayOptions, "frameDisplayOptions", "Frame3"},
                           {p.frameDisplayOptionsOptions, "frameDisplayOptionsOptions", "Frame16"},
                           {p.frameDisplayBattery, "frameDisplayBattery", "Frame14"},
                           {p.frameDisplayMessages, "frameDisplayMessages", "Frame17"},
                           {p.frameDisplayLCD, "frameDisplayLCD", "Frame26"},
                           {p.lblStartupText, "lblStartupText", "Label20"},
                           {p.lblDisplayBatteryEnable, "lblDisplayBatteryEnable", "Label27"},
                           {p.lblDisplayBatteryTimeout, "lblDisplayBatteryTimeout", "Label21"},
                           {p.lblDisplaySpecialLowBattery, "lblDisplaySpecialLowBattery", "Label28"},
                           {p.lblDisplayMaxMessages, "lblDisplayMaxMessages", "Label12"},
                           {p.lblDisplayMessageFormat, "lblDisplayMessageFormat", "Label13"},
                           {p.lblDisplayTime, "lblDisplayTime", "Label36"},
                           {p.lblDisplayContrast, "lblDisplayContrast", "Label39"}};
    for (const Named& n : named)
        EXPECT_EQ(n.control.name(), q7() ? n.q7 : n.q6);

    const int tab = tabIndexOf(PageId::Display);
    if (q7()) {
        EXPECT_EQ(w.v().SSTab1.tabCaption(tab), "Display");
        EXPECT_EQ(p.frameDisplayOptions.caption(), "Display Options ");
        EXPECT_EQ(p.chkAllTime.caption(), "Remove all reference to time on pager");
        EXPECT_EQ(p.lblDisplaySpecialLowBattery.caption(), "Vibrate when battery low");
        EXPECT_EQ(p.lblDisplayContrast.caption(), "Contrast");
    } else {
        // Q6 captions come from the language rows in the current (German) language.
        EXPECT_EQ(w.v().SSTab1.tabCaption(tab), getLanguageText(32));
        EXPECT_EQ(p.frameDisplayOptions.caption(), getLanguageText(33));
        EXPECT_EQ(p.chkAllTime.caption(), getLanguageText(37));
        EXPECT_EQ(p.lblDisplaySpecialLowBattery.caption(), getLanguageText(44));
        EXPECT_EQ(p.lblDisplayContrast.caption(), getLanguageText(50));
        // Makes sure the German text differs from the Q7 design text, so the captions above are
        // proven to come from the language rows.
        EXPECT_NE(getLanguageText(50), "Contrast");
    }
    // List entries stay English in every language.
    EXPECT_EQ(p.cbLowBatteryAlarmTimeout.list(1), "30 minutes");
    EXPECT_EQ(p.cbLCDContrast.list(9), "Level 10");
    // Ten contrast levels, which is why bytes 30 and 31 leave the list without a selection.
    EXPECT_EQ(p.cbLCDContrast.listCount(), 10);
}

}  // namespace
