// The Alerting page of both tabbed windows: record bytes to controls, controls
// back to bytes, the report lines, and the alert lengths that follow the Misc
// tab's backlight option.
#include "tabbed_test_support.h"

#include "clsAlertingPage.h"
#include "clsMiscPage.h"

#include <cstring>
#include <functional>
#include <string>

namespace {

using namespace tabbedtest;

// The pages these tests need: the Alerting tab and the Misc tab that chooses its alert lengths.
const PageRegistration alertingPages[] = {
    {PageId::General, &createPage<clsTabbedGeneralPage>},
    {PageId::Alerting, &createPage<clsTabbedAlertingPage>},
    {PageId::Misc, &createPage<clsTabbedMiscPage>},
};

// Each test below runs once per family from the instantiation under it, and the static helpers
// find a page by its PageId in whichever window they are given.
class AlertingPage : public TabbedFamilyTest {
protected:
    // Opens the window already in its full view, unlike openWindow, which the report and backlight
    // tests use when the full view must not be opened first.
    Window openFullView() { return openInFullView(GetParam(), alertingPages); }
    static clsTabbedAlertingPage& alerting(const Window& w) { return w.page<clsTabbedAlertingPage>(PageId::Alerting); }
    static clsTabbedMiscPage& misc(const Window& w) { return w.page<clsTabbedMiscPage>(PageId::Misc); }
};

// Each TEST_P of AlertingPage runs for Q6 and for Q7, and familyParamName turns the family into
// the test-name suffix.
INSTANTIATE_TEST_SUITE_P(Families, AlertingPage, ::testing::Values(TabbedFamily::Q6, TabbedFamily::Q7),
                         familyParamName);

using Case = PageCase<clsTabbedAlertingPage>;

// Builds a case's control check from a pointer to one of the page's ComboBox members and the
// expected caption; for example, shows(&clsTabbedAlertingPage::cbUserSelectTone, "Semi User
// Select") passes when that combo on the page shows that entry.
std::function<void(clsTabbedAlertingPage&)> shows(tk::ComboBox clsTabbedAlertingPage::*list, const char* text)
{
    // The member pointer and the text pointer are captured by value, so the text must outlive the
    // case; every caller passes a string literal.
    return [list, text](clsTabbedAlertingPage& page) { EXPECT_EQ((page.*list).text(), text); };
}

TEST_P(AlertingPage, RecordControlsSavedBytesAndReport)
{
    // Each accessor reads one byte field from the record that visit hands it and widens it to int,
    // so one lambda serves the record type of either family in savedByte and in the checks below.
    const auto userSelect = [](auto& r) { return int(r.userSelectTone); };
    const auto vibrate = [](auto& r) { return int(r.vibrateAlertPattern); };
    const auto visible = [](auto& r) { return int(r.visibleAlertMode); };
    const auto alertTime = [](auto& r) { return int(r.alertTime); };
    const auto toneOnly = [](auto& r) { return int(r.toneOnlyTextReplacement); };
    // The fourth alert length under backlight option 1 differs by family, 30 seconds on Q7 and 16
    // on Q6, and it is used both for the combo text and for the report line.
    const QString fourth = q7() ? QStringLiteral("30") : QStringLiteral("16");

    // A record value past the end of a list, such as user select 3, vibrate 3 or visible mode 12,
    // still shows some entry and saves that entry's value, while the expected report line carries
    // text from another field.
    const Case cases[] = {
        {"user select 0",
         fields([](auto& r) { r.userSelectTone = 0; }),
         shows(&clsTabbedAlertingPage::cbUserSelectTone, "Full User Select"),
         savedByte(userSelect, 0),
         {QStringLiteral("Allow user to select tone                 Full user select")}},
        {"user select 1",
         fields([](auto& r) { r.userSelectTone = 1; }),
         shows(&clsTabbedAlertingPage::cbUserSelectTone, "Semi User Select"),
         savedByte(userSelect, 1),
         {reportLine("Allow user to select tone ", 2, "Semi user select")}},
        {"user select 3 shows and saves the last entry, prints nothing",
         fields([](auto& r) { r.userSelectTone = 3; }),
         shows(&clsTabbedAlertingPage::cbUserSelectTone, "Full System Select"),
         savedByte(userSelect, 2),
         {reportLine("Allow user to select tone ", 2, "")}},
        {"vibrate 0",
         fields([](auto& r) { r.vibrateAlertPattern = 0; }),
         shows(&clsTabbedAlertingPage::cbVibrateAlertPattern, "Continuous"),
         savedByte(vibrate, 0),
         {reportLine("Vibrate alert pattern ", 2, "Continuous")}},
        {"vibrate 1",
         fields([](auto& r) { r.vibrateAlertPattern = 1; }),
         shows(&clsTabbedAlertingPage::cbVibrateAlertPattern, "Pulsate"),
         savedByte(vibrate, 1),
         {reportLine("Vibrate alert pattern ", 2, "Pulsate")}},
        {"vibrate 2",
         fields([](auto& r) { r.vibrateAlertPattern = 2; }),
         shows(&clsTabbedAlertingPage::cbVibrateAlertPattern, "Synchronise"),
         savedByte(vibrate, 2),
         {reportLine("Vibrate alert pattern ", 2, "Syncronise")}},
        {"vibrate 3 shows Pulsate, saves 1, prints the user-select value",
         fields([](auto& r) {
             // The user-select byte is set because the expected vibrate report line for this case
             // is the user-select text "Semi user select".
             r.vibrateAlertPattern = 3;
             r.userSelectTone = 1;
         }),
         shows(&clsTabbedAlertingPage::cbVibrateAlertPattern, "Pulsate"),
         savedByte(vibrate, 1),
         {reportLine("Vibrate alert pattern ", 2, "Semi user select")}},
        {"visible mode 5",
         fields([](auto& r) { r.visibleAlertMode = 5; }),
         [](clsTabbedAlertingPage& p) {
             // Mode 5 leaves the vibrate pattern enabled, while modes 4 and 6 below disable it.
             EXPECT_EQ(p.cbVisibleAlertMode.text(), "V/M");
             EXPECT_TRUE(p.cbVibrateAlertPattern.enabled());
         },
         savedByte(visible, 5),
         {reportLine("Visible alert modes", 2, "V/M")}},
        {"visible mode 4 disables the vibrate pattern",
         fields([](auto& r) { r.visibleAlertMode = 4; }),
         [](clsTabbedAlertingPage& p) {
             EXPECT_EQ(p.cbVisibleAlertMode.text(), "T/M");
             EXPECT_FALSE(p.cbVibrateAlertPattern.enabled());
         },
         savedByte(visible, 4),
         {reportLine("Visible alert modes", 2, "T/M")}},
        {"visible mode 6 disables the vibrate pattern",
         fields([](auto& r) { r.visibleAlertMode = 6; }),
         [](clsTabbedAlertingPage& p) { EXPECT_FALSE(p.cbVibrateAlertPattern.enabled()); },
         savedByte(visible, 6),
         {reportLine("Visible alert modes", 2, "T only")}},
        {"visible mode 12 shows T+V, saves 8, prints the vibrate value",
         fields([](auto& r) {
             // Mode 12 is past the nine visible-mode entries, so the combo shows the last one,
             // T+V, and saves 8; vibrate 0 gives the report line a known text, "Continuous".
             r.visibleAlertMode = 12;
             r.vibrateAlertPattern = 0;
         }),
         [](clsTabbedAlertingPage& p) {
             EXPECT_EQ(p.cbVisibleAlertMode.text(), "T+V");
             EXPECT_TRUE(p.cbVibrateAlertPattern.enabled());
         },
         savedByte(visible, 8),
         {reportLine("Visible alert modes", 2, "Continuous")}},
        {"backlight 0, alert length 1",
         fields([](auto& r) {
             // The backlight byte chooses which set of lengths fills the combo, so the same index
             // means different seconds: index 1 is "5 seconds" under backlight 0, and index 0 is
             // "3 seconds" under backlight 2.
             r.backlightControl = 0;
             r.alertTime = 1;
         }),
         [](clsTabbedAlertingPage& p) { EXPECT_EQ(p.cbAlertTime.text(), "5 seconds"); },
         savedByte(alertTime, 1),
         {reportLine("Alert length", 3, "5 Seconds")}},
        {"backlight 1, alert length 3",
         fields([](auto& r) {
             r.backlightControl = 1;
             r.alertTime = 3;
         }),
         [fourth](clsTabbedAlertingPage& p) { EXPECT_EQ(p.cbAlertTime.text(), fourth + " seconds"); },
         savedByte(alertTime, 3),
         {reportLine("Alert length", 3, fourth + " Seconds")}},
        {"backlight 2, alert length 0",
         fields([](auto& r) {
             r.backlightControl = 2;
             r.alertTime = 0;
         }),
         [](clsTabbedAlertingPage& p) { EXPECT_EQ(p.cbAlertTime.text(), "3 seconds"); },
         savedByte(alertTime, 0),
         {reportLine("Alert length", 3, "3 Seconds")}},
        {"backlight 3 leaves the lengths empty; save keeps the byte; report repeats the visible mode",
         fields([](auto& r) {
             // Visible mode 1 is set because with backlight 3 the expected Alert length line is
             // that mode's text, "V/T/T+V/M".
             r.backlightControl = 3;
             r.alertTime = 2;
             r.visibleAlertMode = 1;
         }),
         [](clsTabbedAlertingPage& p) {
             // With no list and no selection there is nothing to read back, and the saved
             // alertTime stays 2, the byte that was already in the record.
             EXPECT_EQ(p.cbAlertTime.listCount(), 0);
             EXPECT_EQ(p.cbAlertTime.listIndex(), -1);
         },
         savedByte(alertTime, 2),
         {reportLine("Alert length", 3, "V/T/T+V/M")}},
        {"tone-only replacement on, texts as stored",
         fields([](auto& r) {
             // Each tone-only text is a fixed 10-byte field with no terminator, and the four
             // entries cover a full field, trailing spaces, NULs inside the text and a field of
             // NULs only.
             r.toneOnlyTextReplacement = 1;
             std::memcpy(r.beepCodeEntries[0].toneOnlyText, "ABCDEFGHIJ", 10);
             std::memcpy(r.beepCodeEntries[1].toneOnlyText, "Hi        ", 10);
             std::memcpy(r.beepCodeEntries[2].toneOnlyText, "Hel\0lo\0\0\0\0", 10);
             std::memcpy(r.beepCodeEntries[3].toneOnlyText, "\0\0\0\0\0\0\0\0\0\0", 10);
         }),
         [](clsTabbedAlertingPage& p) {
             EXPECT_EQ(p.ckToneOnlyTextReplacement.value(), 1);
             EXPECT_EQ(p.txtCannedToneA.text(), "ABCDEFGHIJ");
             EXPECT_EQ(p.txtCannedToneB.text(), "Hi        ");
             // The NUL inside the text shows as a space and the trailing NULs are dropped, while
             // the trailing spaces of "Hi        " above are kept.
             EXPECT_EQ(p.txtCannedToneC.text(), "Hel lo");
             EXPECT_EQ(p.txtCannedToneD.text(), "");
             for (tk::TextBox* box : p.cannedToneBoxes())
                 EXPECT_TRUE(box->enabled());
         },
         [toneOnly](TabbedRecord r) {
             // The check box saves as 1, the same value it showed.
             EXPECT_EQ(r.visit(toneOnly), 1);
             r.visit([](auto& x) {
                 // Saving writes each box back padded to ten bytes with spaces, so the NUL-holding
                 // fields come back as "Hel lo    " and ten spaces, not as their original bytes.
                 EXPECT_EQ(fieldOf(x.beepCodeEntries[0].toneOnlyText), "ABCDEFGHIJ");
                 EXPECT_EQ(fieldOf(x.beepCodeEntries[1].toneOnlyText), "Hi        ");
                 EXPECT_EQ(fieldOf(x.beepCodeEntries[2].toneOnlyText), "Hel lo    ");
                 EXPECT_EQ(fieldOf(x.beepCodeEntries[3].toneOnlyText), "          ");
             });
         },
         {QStringLiteral("Tone A        ABCDEFGHIJ"), QStringLiteral("Tone B        Hi        "),
          QStringLiteral("Tone C        Hel lo    "), QStringLiteral("Tone D                  ")}},
        {"tone-only replacement off disables the texts",
         fields([](auto& r) { r.toneOnlyTextReplacement = 0; }),
         [](clsTabbedAlertingPage& p) {
             EXPECT_EQ(p.ckToneOnlyTextReplacement.value(), 0);
             for (tk::TextBox* box : p.cannedToneBoxes())
                 EXPECT_FALSE(box->enabled());
         },
         savedByte(toneOnly, 0),
         {}},
        {"beep codes",
         fields([](auto& r) {
             // Beep code 5 lies past the four calls, so it shows the last entry, "D Call", and
             // saves as 3; its expected report line has no call text.
             r.beepCodes[0] = 3;
             r.beepCodes[1] = 2;
             r.beepCodes[2] = 1;
             r.beepCodes[3] = 5;
         }),
         [](clsTabbedAlertingPage& p) {
             EXPECT_EQ(p.cbBeepCodes[0].text(), "D Call");
             EXPECT_EQ(p.cbBeepCodes[1].text(), "C Call");
             EXPECT_EQ(p.cbBeepCodes[2].text(), "B Call");
             EXPECT_EQ(p.cbBeepCodes[3].text(), "D Call");
         },
         [](TabbedRecord r) {
             r.visit([](auto& x) {
                 EXPECT_EQ(x.beepCodes[0], 3);
                 EXPECT_EQ(x.beepCodes[1], 2);
                 EXPECT_EQ(x.beepCodes[2], 1);
                 EXPECT_EQ(x.beepCodes[3], 3);
             });
         },
         {QStringLiteral("Tone A        D Call"), QStringLiteral("Tone B        C Call"),
          QStringLiteral("Tone C        B Call"), QStringLiteral("Tone D        ")}},
    };

    // Each case is checked on a window built by the lambda below, and alerting picks the page
    // within it that the case checks.
    checkPageCases<clsTabbedAlertingPage>(
        cases,
        [&] {
            Window w = openFullView();
            // Start from the opposite state of the check box so that showing the record clicks it.
            w.record().visit([](auto& r) { r.toneOnlyTextReplacement = 1; });
            // showRecord moves the record into the controls and sets the check box to 1, so any
            // case that stores 0 has to clear it.
            w.v().showRecord();
            return w;
        },
        alerting);
}

// The page's report, line by line, also when the full view never opened.
TEST_P(AlertingPage, ReportLinesInOrder)
{
    // The captured printer keeps what the print button prints, and lastLines returns it split into
    // lines.
    tk::testing::CapturedPrinter printer;
    Window w = openWindow(GetParam(), alertingPages);
    // The record is changed through visit and printed with no showRecord call in between, in a
    // window whose full view was never opened.
    w.record().visit([](auto& r) {
        r.userSelectTone = 2;
        r.vibrateAlertPattern = 2;
        r.visibleAlertMode = 8;
        r.backlightControl = 0;
        r.alertTime = 3;
        for (int k = 0; k < 4; ++k) {
            // Every text starts as "Text      ", and byte 4 becomes '1' + k, giving "Text1" to
            // "Text4", each still ten bytes; beepCodes 0 to 3 print A Call to D Call.
            std::memcpy(r.beepCodeEntries[k].toneOnlyText, "Text      ", 10);
            r.beepCodeEntries[k].toneOnlyText[4] = char('1' + k);
            r.beepCodes[k] = uint8_t(k);
        }
    });
    w.frame->btnPrint_Click();
    const QStringList lines = printer.lastLines();
    // Backlight 0 with alertTime 3 selects the fourth length, which is 13 seconds on Q6 and 30 on
    // Q7, the same as the list checked in the backlight test.
    const QStringList expected{
        QStringLiteral("Allow user to select tone                 Full system select"),
        QStringLiteral("Vibrate alert pattern                     Syncronise"),
        QStringLiteral("Visible alert modes                       T+V"),
        q7() ? QStringLiteral("Alert length                              30 Seconds")
             : QStringLiteral("Alert length                              13 Seconds"),
        QString(),
        QStringLiteral("Text replacement for tone only messages"),
        QStringLiteral("Tone A        Text1     "),
        QStringLiteral("Tone B        Text2     "),
        QStringLiteral("Tone C        Text3     "),
        QStringLiteral("Tone D        Text4     "),
        QString(),
        QStringLiteral("Beep Code Management"),
        QStringLiteral("Tone A        A Call"),
        QStringLiteral("Tone B        B Call"),
        QStringLiteral("Tone C        C Call"),
        QStringLiteral("Tone D        D Call"),
    };
    // Other pages may print before this one, so the block is found by its first line and then
    // compared as one contiguous run; a failure prints the whole report.
    const qsizetype first = lines.indexOf(expected.front());
    ASSERT_GE(first, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(first, expected.size()), expected) << lines.join('\n').toStdString();
}

// The Misc tab's backlight option chooses the list; a new option keeps the position.
TEST_P(AlertingPage, BacklightOptionChoosesTheAlertLengths)
{
    Window w = openWindow(GetParam(), alertingPages);
    w.record().visit([](auto& r) {
        r.backlightControl = 1;
        r.alertTime = 3;
    });
    enterAdvancedPassword(w.v());
    auto& page = alerting(w);
    auto& backlight = misc(w).cbBacklightControl;
    const QString fourth = q7() ? QStringLiteral("30 seconds") : QStringLiteral("16 seconds");
    // Backlight 1 lists 4, 8 and 12 seconds plus the family's fourth entry, and alertTime 3
    // selects that fourth entry.
    EXPECT_EQ(listItems(page.cbAlertTime), (QStringList{"4 seconds", "8 seconds", "12 seconds", fourth}));
    EXPECT_EQ(page.cbAlertTime.text(), fourth);

    // Choosing another backlight option refills the list and keeps index 3, so the selection
    // becomes "15 seconds".
    backlight.setListIndex(2);  // as the user picks it
    EXPECT_EQ(listItems(page.cbAlertTime), (QStringList{"3 seconds", "7 seconds", "11 seconds", "15 seconds"}));
    EXPECT_EQ(page.cbAlertTime.text(), "15 seconds");

    // Index 2 is chosen before switching to backlight 0, and the kept index then shows "9
    // seconds".
    page.cbAlertTime.setListIndex(2);
    backlight.setListIndex(0);
    const QString zeroFourth = q7() ? QStringLiteral("30 seconds") : QStringLiteral("13 seconds");
    EXPECT_EQ(listItems(page.cbAlertTime), (QStringList{"1 second", "5 seconds", "9 seconds", zeroFourth}));
    EXPECT_EQ(page.cbAlertTime.text(), "9 seconds");

    // collectRecord writes the controls back, so the record gets backlight index 0 and length
    // index 2.
    w.v().collectRecord();
    EXPECT_EQ(w.record().visit([](auto& r) { return int(r.backlightControl); }), 0);
    EXPECT_EQ(w.record().visit([](auto& r) { return int(r.alertTime); }), 2);

    // A record with another option refills the list for it, whatever the list showed before.
    w.record().visit([](auto& r) {
        r.backlightControl = 2;
        r.alertTime = 1;
    });
    // A record shown later refills the list for its own backlight 2 and selects its index 1, "7
    // seconds".
    w.v().showRecord();
    EXPECT_EQ(listItems(page.cbAlertTime), (QStringList{"3 seconds", "7 seconds", "11 seconds", "15 seconds"}));
    EXPECT_EQ(page.cbAlertTime.text(), "7 seconds");

    // Out of the backlight list and back: an empty list, then the new option's list.
    w.record().visit([](auto& r) { r.backlightControl = 3; });
    w.v().showRecord();
    // Backlight 3 has no entry in the Misc list, so that combo has no selection and the length
    // list stays empty.
    EXPECT_EQ(page.cbAlertTime.listCount(), 0);
    EXPECT_EQ(backlight.listIndex(), -1);
    // Choosing backlight 1 fills four lengths, but with no previous index there is nothing
    // selected, and collectRecord keeps alertTime 1 from the record.
    backlight.setListIndex(1);
    EXPECT_EQ(page.cbAlertTime.listCount(), 4);
    EXPECT_EQ(page.cbAlertTime.listIndex(), -1);
    w.v().collectRecord();
    EXPECT_EQ(w.record().visit([](auto& r) { return int(r.backlightControl); }), 1);
    EXPECT_EQ(w.record().visit([](auto& r) { return int(r.alertTime); }), 1);

    // The operation itself: a new option selects the first length.
    page.updateAlertTimeControl(0);
    EXPECT_EQ(page.cbAlertTime.text(), "1 second");
}

TEST_P(AlertingPage, UserClicksFollowTheirControls)
{
    Window w = openFullView();
    auto& page = alerting(w);
    // Setting the value alone disables or enables all four canned text boxes, as a click on the
    // check box would.
    page.ckToneOnlyTextReplacement.setValue(0);
    for (tk::TextBox* box : page.cannedToneBoxes())
        EXPECT_FALSE(box->enabled());
    page.ckToneOnlyTextReplacement.setValue(1);
    for (tk::TextBox* box : page.cannedToneBoxes())
        EXPECT_TRUE(box->enabled());

    // Goes through every visible mode, and only indices 4 (T/M) and 6 (T only) disable the vibrate
    // pattern.
    for (int i = 0; i < page.cbVisibleAlertMode.listCount(); ++i) {
        page.cbVisibleAlertMode.setListIndex(i);
        EXPECT_EQ(page.cbVibrateAlertPattern.enabled(), i != 4 && i != 6) << i;
    }

    // A longer text cannot be typed.
    ASSERT_TRUE(tk::testing::showAndActivate(*w.frame));
    w.v().SSTab1.setTab(tabIndexOf(PageId::Alerting));
    page.txtCannedToneB.setText(QString());
    tk::testing::clickOn(page.txtCannedToneB);
    tk::testing::typeInto(page.txtCannedToneB, QStringLiteral("ABCDEFGHIJKL"));
    // The box accepts ten characters and drops the rest, which matches the ten bytes that
    // collectRecord copies into toneOnlyText.
    EXPECT_EQ(page.txtCannedToneB.text(), "ABCDEFGHIJ");
    w.v().collectRecord();
    EXPECT_EQ(w.record().visit([](auto& r) { return std::string(r.beepCodeEntries[1].toneOnlyText, 10); }),
              "ABCDEFGHIJ");
    w.frame->unload();
}

TEST_P(AlertingPage, ListsNamesAndCaptions)
{
    // Spanish is selected, yet the lists checked below stay in English on both families.
    setLanguage(languageSpanish);
    Window w = openFullView();
    auto& page = alerting(w);
    EXPECT_EQ(listItems(page.cbUserSelectTone),
              (QStringList{"Full User Select", "Semi User Select", "Full System Select"}));
    EXPECT_EQ(listItems(page.cbVibrateAlertPattern), (QStringList{"Pulsate", "Synchronise", "Continuous"}));
    EXPECT_EQ(listItems(page.cbVisibleAlertMode),
              (QStringList{"T/V/T+V/M", "V/T/T+V/M", "T/V/T+V", "V/T/T+V", "T/M", "V/M", "T only", "V only", "T+V"}));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(listItems(page.cbBeepCodes[k]), (QStringList{"A Call", "B Call", "C Call", "D Call"}));

    QWidget* tabs = w.v().SSTab1.widget();
    const int tab = tabIndexOf(PageId::Alerting);
    // Q7 has fixed English captions and its own control names, while Q6 takes its captions from
    // numbered language texts; both must contain frTextReplacementForToneOnlyMessages.
    if (q7()) {
        EXPECT_EQ(w.v().SSTab1.tabCaption(tab), "Alerting");
        EXPECT_EQ(page.frameAlertingOptions.caption(), "Alerting Options ");
        EXPECT_EQ(page.lblAlertingLength.caption(), "Alert length");
        // Each name is looked up among the tab widget's controls, and a null result fails with the
        // missing name printed.
        for (const char* name : {"Frame4", "Frame12(0)", "Label33", "labelVisibleAlertFieldKey", "Label128"})
            EXPECT_NE(tk::find<tk::Control>(tabs, QString::fromLatin1(name)), nullptr) << name;
    } else {
        EXPECT_EQ(w.v().SSTab1.tabCaption(tab), getLanguageText(51));
        EXPECT_EQ(page.frameAlertingOptions.caption(), getLanguageText(52));
        EXPECT_EQ(page.lblAlertingLength.caption(), getLanguageText(56));
        EXPECT_EQ(page.lblAlertingBeepToneD.caption(), getLanguageText(63));
        EXPECT_EQ(page.ckToneOnlyTextReplacement.caption(), getLanguageText(59));
        for (const char* name : {"frameAlertingOptions", "frameAlertingBeepCode", "lblAlertingLength",
                                 "lblVisibleAlertFieldKey", "lblAlertingBeepToneA"})
            EXPECT_NE(tk::find<tk::Control>(tabs, QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_NE(tk::find<tk::Control>(tabs, QStringLiteral("frTextReplacementForToneOnlyMessages")), nullptr);
}

}  // namespace
