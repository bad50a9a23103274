// The Misc page of both tabbed windows: record bytes to controls, controls back
// to bytes, the report lines, and the controls of other tabs it takes part with
// (menu language and date format, the Display tab's remove-time box).
#include "tabbed_test_support.h"

#include "clsAlertingPage.h"
#include "clsDisplayPage.h"
#include "clsMiscPage.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tabbedtest;

// Misc works with the Display tab's remove-time box and the Alerting tab's alert-time list, so
// those pages are registered beside General.
const PageRegistration miscPages[] = {
    {PageId::General, &createPage<clsTabbedGeneralPage>},
    {PageId::Display, &createPage<clsTabbedDisplayPage>},
    {PageId::Alerting, &createPage<clsTabbedAlertingPage>},
    {PageId::Misc, &createPage<clsTabbedMiscPage>},
};

// open() keeps the simple view, where no page is built until the full view is entered.
// openFullView() starts in the full view.
class MiscPage : public TabbedFamilyTest {
protected:
    Window open() { return openWindow(GetParam(), miscPages); }
    Window openFullView() { return openInFullView(GetParam(), miscPages); }
    static clsTabbedMiscPage& misc(const Window& w) { return w.page<clsTabbedMiscPage>(PageId::Misc); }
    static clsTabbedDisplayPage& display(const Window& w) { return w.page<clsTabbedDisplayPage>(PageId::Display); }
};

// Every test runs once for Q6 and once for Q7.
INSTANTIATE_TEST_SUITE_P(Families, MiscPage, ::testing::Values(TabbedFamily::Q6, TabbedFamily::Q7),
                         familyParamName);

// Checks text and selection together: an empty expected text requires no selection (index below
// 0), and any other text requires one.
std::function<void(clsTabbedMiscPage&)> shows(tk::ComboBox clsTabbedMiscPage::*list, const char* text)
{
    return [list, text](clsTabbedMiscPage& page) {
        EXPECT_EQ((page.*list).text(), text);
        EXPECT_EQ((page.*list).listIndex() >= 0, *text != '\0');
    };
}

std::function<void(clsTabbedMiscPage&)> ticked(tk::CheckBox clsTabbedMiscPage::*box, int value)
{
    return [box, value](clsTabbedMiscPage& page) { EXPECT_EQ((page.*box).value(), value); };
}

using Case = PageCase<clsTabbedMiscPage>;

// Each case sets record bytes, then checks the control, the byte saved back and the report lines.
// A byte a list cannot show appears as no selection but is saved unchanged, and the report still
// prints a text for it: date format 3 prints DD/MM/YY and keys 4 prints 4 Keys. The daily-alarm,
// turn-off and directory boxes are inverted (byte 0 shows ticked), and their report lines follow
// the box. Report texts need not equal list texts: backlight 1 lists "Press ANY key" but prints
// "Press ANY Key".
TEST_P(MiscPage, RecordControlsSavedBytesAndReport)
{
    using P = clsTabbedMiscPage;
    // Each accessor reads one byte as int through visit; the generic lambdas compile for both
    // families' records.
    const auto dateFormat = [](auto& r) { return int(r.dateFormat); };
    const auto messageOrder = [](auto& r) { return int(r.messageOrder); };
    const auto protect = [](auto& r) { return int(r.protectMessages); };
    const auto remove = [](auto& r) { return int(r.deleteMessages); };
    const auto dailyAlarm = [](auto& r) { return int(r.dailyAlarm); };
    const auto turnOff = [](auto& r) { return int(r.userTurnPagerOff); };
    const auto directory = [](auto& r) { return int(r.accessTelephoneDirectory); };
    const auto keys = [](auto& r) { return int(r.numberOfKeys); };
    const auto language = [](auto& r) { return int(r.selectLanguage); };
    const auto backlight = [](auto& r) { return int(r.backlightControl); };

    const Case cases[] = {
        {"date format 2 shows and prints YY/MM/DD",
         fields([](auto& r) { r.dateFormat = 2; }),
         shows(&P::cbDateFormat, "YY/MM/DD"),
         savedByte(dateFormat, 2),
         {QStringLiteral("Date Format                               YY/MM/DD")}},
        {"date format 1",
         fields([](auto& r) { r.dateFormat = 1; }),
         shows(&P::cbDateFormat, "MM/DD/YY"),
         savedByte(dateFormat, 1),
         {reportLine("Date Format", 3, "MM/DD/YY")}},
        {"date format 3 shows nothing and keeps its byte",
         fields([](auto& r) { r.dateFormat = 3; }),
         shows(&P::cbDateFormat, ""),
         savedByte(dateFormat, 3),
         {reportLine("Date Format", 3, "DD/MM/YY")}},
        {"message order 1",
         fields([](auto& r) { r.messageOrder = 1; }),
         shows(&P::cbMessageOrder, "Assign newest message to slot 1"),
         savedByte(messageOrder, 1),
         {reportLine("Message slot number order", 2, "Assign newest message to slot 1")}},
        {"message order 2 shows nothing, keeps its byte, prints nothing",
         fields([](auto& r) { r.messageOrder = 2; }),
         shows(&P::cbMessageOrder, ""),
         savedByte(messageOrder, 2),
         {reportLine("Message slot number order", 2, "")}},
        {"protect 1",
         fields([](auto& r) { r.protectMessages = 1; }),
         ticked(&P::chkProtectMessages, 1),
         savedByte(protect, 1),
         {QStringLiteral("Ability to protect messages from deletion Yes")}},
        {"protect 0",
         fields([](auto& r) { r.protectMessages = 0; }),
         ticked(&P::chkProtectMessages, 0),
         savedByte(protect, 0),
         {reportLine("Ability to protect messages from deletion", 1, "No")}},
        {"delete 0",
         fields([](auto& r) { r.deleteMessages = 0; }),
         ticked(&P::chkDeleteMessages, 0),
         savedByte(remove, 0),
         {reportLine("Ability to delete messages", 2, "No")}},
        {"delete 1",
         fields([](auto& r) { r.deleteMessages = 1; }),
         ticked(&P::chkDeleteMessages, 1),
         savedByte(remove, 1),
         {reportLine("Ability to delete messages", 2, "Yes")}},
        {"daily alarm 0 is shown ticked",
         fields([](auto& r) { r.dailyAlarm = 0; }),
         ticked(&P::chkDailyAlarm, 1),
         savedByte(dailyAlarm, 0),
         {reportLine("Show daily alarm in menu", 2, "Yes")}},
        {"daily alarm 1 is shown cleared",
         fields([](auto& r) { r.dailyAlarm = 1; }),
         ticked(&P::chkDailyAlarm, 0),
         savedByte(dailyAlarm, 1),
         {reportLine("Show daily alarm in menu", 2, "No")}},
        {"turn off 1 is shown cleared",
         fields([](auto& r) { r.userTurnPagerOff = 1; }),
         ticked(&P::chkUserTurnPagerOff, 0),
         savedByte(turnOff, 1),
         {reportLine("Disable ability to turn pager off", 1, "No")}},
        {"turn off 0 is shown ticked",
         fields([](auto& r) { r.userTurnPagerOff = 0; }),
         ticked(&P::chkUserTurnPagerOff, 1),
         savedByte(turnOff, 0),
         {reportLine("Disable ability to turn pager off", 1, "Yes")}},
        {"directory 1 is shown cleared",
         fields([](auto& r) { r.accessTelephoneDirectory = 1; }),
         ticked(&P::chkAccessTelephoneDirectory, 0),
         savedByte(directory, 1),
         {reportLine("Ability to access the telephone directory", 1, "No")}},
        {"directory 0 is shown ticked",
         fields([](auto& r) { r.accessTelephoneDirectory = 0; }),
         ticked(&P::chkAccessTelephoneDirectory, 1),
         savedByte(directory, 0),
         {reportLine("Ability to access the telephone directory", 1, "Yes")}},
        {"keys 1",
         fields([](auto& r) { r.numberOfKeys = 1; }),
         shows(&P::cbNumberOfKeys, "4 Keys"),
         savedByte(keys, 1),
         {reportLine("Number of keys", 2, "4 Keys")}},
        {"keys 0",
         fields([](auto& r) { r.numberOfKeys = 0; }),
         shows(&P::cbNumberOfKeys, "3 Keys"),
         savedByte(keys, 0),
         {reportLine("Number of keys", 2, "3 Keys")}},
        {"keys 4 shows nothing, keeps its byte, prints 4 Keys",
         fields([](auto& r) { r.numberOfKeys = 4; }),
         shows(&P::cbNumberOfKeys, ""),
         savedByte(keys, 4),
         {reportLine("Number of keys", 2, "4 Keys")}},
        {"language 5 keeps the record's date format",
         fields([](auto& r) {
             // German with date format 1 checks that showing the language does not let it replace
             // the record's date format.
             r.selectLanguage = 5;
             r.dateFormat = 1;
         }),
         [](P& p) {
             EXPECT_EQ(p.cbSelectLanguage.text(), "German");
             EXPECT_EQ(p.cbDateFormat.text(), "MM/DD/YY");
         },
         [language, dateFormat](TabbedRecord r) {
             EXPECT_EQ(r.visit(language), 5);
             EXPECT_EQ(r.visit(dateFormat), 1);
         },
         {reportLine("Selected Language", 2, "German"), reportLine("Date Format", 3, "MM/DD/YY")}},
        {"language 7",
         fields([](auto& r) { r.selectLanguage = 7; }),
         shows(&P::cbSelectLanguage, "Thai"),
         savedByte(language, 7),
         {reportLine("Selected Language", 2, "Thai")}},
        {"backlight 1",
         fields([](auto& r) { r.backlightControl = 1; }),
         shows(&P::cbBacklightControl, "Press ANY key"),
         savedByte(backlight, 1),
         {reportLine("Backlight Control", 2, "Press ANY Key")}},
        {"backlight 2",
         fields([](auto& r) { r.backlightControl = 2; }),
         shows(&P::cbBacklightControl, "Press ANY key and RX"),
         savedByte(backlight, 2),
         {reportLine("Backlight Control", 2, "Press ANY key and RX")}},
        {"backlight 3 shows nothing, keeps its byte, prints the keys value",
         fields([](auto& r) {
             // Backlight 3 with keys 0: the backlight report line prints 3 Keys, the keys text for
             // byte 0.
             r.backlightControl = 3;
             r.numberOfKeys = 0;
         }),
         shows(&P::cbBacklightControl, ""),
         savedByte(backlight, 3),
         {reportLine("Backlight Control", 2, "3 Keys")}},
    };

    // Each case gets its own full-view window, so no case sees another's edits.
    checkPageCases<clsTabbedMiscPage>(cases, [&] { return openFullView(); }, misc);
}

// Showing a record selects its language first, so the language's click cannot replace the
// record's date format: every record shown, the first included, and also while the Display
// tab's remove-time box disables the list, saves the date format it holds.
TEST_P(MiscPage, ShownRecordsKeepTheirDateFormatWhateverTheirLanguage)
{
    // In every case the record's format differs from the one its language picks (MM/DD/YY for
    // language 0, DD/MM/YY for the rest), so a language click replacing it would show.
    const struct {
        int language;
        int dateFormat;
        int removeTime;  // 1: the Display tab's remove-time box ticked (its record byte is 0)
        const char* shown;
    } cases[] = {{0, 0, 0, "DD/MM/YY"}, {0, 2, 0, "YY/MM/DD"}, {3, 1, 0, "MM/DD/YY"},
                 {7, 2, 0, "YY/MM/DD"}, {0, 0, 1, "DD/MM/YY"}, {4, 1, 1, "MM/DD/YY"}};
    for (const auto& c : cases) {
        // The trace is language * 10 + format, e.g. 72 for language 7 with format 2.
        SCOPED_TRACE(c.language * 10 + c.dateFormat);
        Window w = open();
        // set writes the language, the case's date format and the remove-time byte. It is used
        // once before the first showing and once before the second.
        auto set = [&](TabbedRecord rec, int language) {
            rec.visit([&](auto& r) {
                r.selectLanguage = uint8_t(language);
                r.dateFormat = uint8_t(c.dateFormat);
                // The byte is the inverse of the box: 0 ticks remove-time, and 1 leaves it clear.
                r.allTime = uint8_t(c.removeTime == 1 ? 0 : 1);
            });
        };
        set(w.record(), c.language);
        // Entering the full view builds the pages, so this is the first record the Misc page
        // shows.
        enterAdvancedPassword(w.v());
        EXPECT_EQ(misc(w).cbDateFormat.text(), c.shown);
        // The list is disabled exactly when remove-time is ticked, yet it still shows and saves
        // the record's format.
        EXPECT_EQ(misc(w).cbDateFormat.enabled(), c.removeTime == 0);
        w.v().collectRecord();
        EXPECT_EQ(w.record().visit([](auto& r) { return int(r.dateFormat); }), c.dateFormat);
        // Shown again with another language, the stored format stays as well.
        set(w.record(), (c.language + 1) % 8);
        w.v().showRecord();
        EXPECT_EQ(misc(w).cbDateFormat.text(), c.shown);
        w.v().collectRecord();
        EXPECT_EQ(w.record().visit([](auto& r) { return int(r.dateFormat); }), c.dateFormat);
    }
}

// Printed from the simple view, so the Misc lines come from record bytes alone. Byte values:
// dailyAlarm 1 prints No, turn-off and directory 0 print Yes, language 1 prints UK, and backlight
// 0 prints the report's own ENT key text.
TEST_P(MiscPage, ReportLinesInOrder)
{
    tk::testing::CapturedPrinter printer;
    Window w = open();  // the simple view: the page never loaded
    w.record().visit([](auto& r) {
        r.messageOrder = 0;
        r.dateFormat = 1;
        r.protectMessages = 1;
        r.dailyAlarm = 1;
        r.userTurnPagerOff = 0;
        r.deleteMessages = 0;
        r.accessTelephoneDirectory = 0;
        r.selectLanguage = 1;
        r.numberOfKeys = 1;
        r.backlightControl = 0;
    });
    w.frame->btnPrint_Click();
    const QStringList lines = printer.lastLines();
    const QStringList expected{
        QString(),
        QStringLiteral("Message slot number order                 Assign oldest message to slot 1"),
        QStringLiteral("Date Format                               MM/DD/YY"),
        QStringLiteral("Ability to protect messages from deletion Yes"),
        QStringLiteral("Show daily alarm in menu                  No"),
        QStringLiteral("Disable ability to turn pager off         Yes"),
        QStringLiteral("Ability to delete messages                No"),
        QStringLiteral("Ability to access the telephone directory Yes"),
        QStringLiteral("Selected Language                         UK"),
        QStringLiteral("Number of keys                            4 Keys"),
        QStringLiteral("Backlight Control                         Press ENT key for 2 Seconds"),
    };
    // The expected block opens with an empty line, so the first Misc line must have a line before
    // it.
    const qsizetype first = lines.indexOf(expected[1]);
    ASSERT_GE(first, 1) << lines.join('\n').toStdString();
    // Comparing expected.size() lines from the line before means a missing, extra or reordered
    // Misc line fails.
    EXPECT_EQ(lines.mid(first - 1, expected.size()), expected) << lines.join('\n').toStdString();
}

// The Display tab's remove-time box disables the date format and the daily alarm.
TEST_P(MiscPage, RemoveTimeBoxDisablesDateFormatAndDailyAlarm)
{
    // allTime 0 ticks remove-time and disables both controls. Unticking enables them and leaves
    // the daily alarm box as it was. Ticking again disables them and clears that box, which saves
    // as byte 1 because the box is inverted.
    Window w = open();
    w.record().visit([](auto& r) {
        r.allTime = 0;  // the remove-time box is ticked for 0
        r.dailyAlarm = 0;
    });
    enterAdvancedPassword(w.v());
    auto& page = misc(w);
    auto& allTime = display(w).chkAllTime;
    EXPECT_FALSE(page.cbDateFormat.enabled());
    EXPECT_FALSE(page.chkDailyAlarm.enabled());
    EXPECT_EQ(page.chkDailyAlarm.value(), 1);  // the record's byte, shown while disabled

    allTime.setValue(0);
    EXPECT_TRUE(page.cbDateFormat.enabled());
    EXPECT_TRUE(page.chkDailyAlarm.enabled());
    EXPECT_EQ(page.chkDailyAlarm.value(), 1);

    allTime.setValue(1);
    EXPECT_FALSE(page.cbDateFormat.enabled());
    EXPECT_FALSE(page.chkDailyAlarm.enabled());
    EXPECT_EQ(page.chkDailyAlarm.value(), 0);
    w.v().collectRecord();
    EXPECT_EQ(w.record().visit([](auto& r) { return int(r.dailyAlarm); }), 1);
}

TEST_P(MiscPage, MenuLanguageChoosesTheDateFormat)
{
    Window w = openFullView();
    auto& page = misc(w);
    for (int language = 0; language < page.cbSelectLanguage.listCount(); ++language) {
        // Only a change of language clicks, so come from another one.
        page.cbSelectLanguage.setListIndex(language == 0 ? 1 : 0);
        // Format 2 is what no language picks, so each check below sees the language's click change
        // it.
        page.cbDateFormat.setListIndex(2);
        page.cbSelectLanguage.setListIndex(language);
        EXPECT_EQ(page.cbDateFormat.text(), language == 0 ? "MM/DD/YY" : "DD/MM/YY") << language;
    }
}

// Covers both sides of the backlight list: the value the page reports for an entry, and what the
// window changes when an entry is picked.
TEST_P(MiscPage, BacklightOptionOfAnEntryIsItsIndex)
{
    Window w = openFullView();
    auto& page = misc(w);
    // getBacklightOptionValue maps list index i to option i for the three entries.
    for (int16_t i = 0; i < 3; ++i)
        EXPECT_EQ(page.getBacklightOptionValue(i), i);
    // The window asks the page when the user picks another option.
    auto& alertTime = w.page<clsTabbedAlertingPage>(PageId::Alerting).cbAlertTime;
    // Picking an option reaches the Alerting page: its first alert-time entry becomes 4 seconds
    // for option 1 and 3 seconds for option 2.
    page.cbBacklightControl.setListIndex(1);
    EXPECT_EQ(alertTime.list(0), "4 seconds");
    page.cbBacklightControl.setListIndex(2);
    EXPECT_EQ(alertTime.list(0), "3 seconds");
}

// Q7 alone has this box and its label, and ticking it changes neither the saved Q7Record, compared
// whole with ==, nor the report after the dated header.
TEST_P(MiscPage, PocsagErrorReductionBoxOnlyInQ7AndWithoutFunction)
{
    tk::testing::CapturedPrinter printer;
    Window w = openFullView();
    auto* box = tk::find<tk::CheckBox>(w.v().SSTab1.widget(), QStringLiteral("chkPocsagErrorReduction"));
    // Q6 builds no such box, so only its absence is checked.
    if (!q7()) {
        EXPECT_EQ(box, nullptr);
        return;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_NE(tk::find<tk::Label>(w.v().SSTab1.widget(), QStringLiteral("lblPocsagErrorReduction")), nullptr);
    w.v().collectRecord();
    // A copy of the whole record saved before the tick, for comparing with the one saved after it.
    const kestrix::Q7Record before = *static_cast<kestrix::Q7Record*>(w.record().data());
    w.frame->btnPrint_Click();
    // mid(1) drops the header line, which holds the time of printing and differs between prints.
    const QStringList reportBefore = printer.lastLines().mid(1);  // after the dated header
    box->setValue(1);
    w.v().collectRecord();
    EXPECT_TRUE(before == *static_cast<kestrix::Q7Record*>(w.record().data()));
    w.frame->btnPrint_Click();
    EXPECT_EQ(printer.lastLines().mid(1), reportBefore);
}

// With German selected the list entries remain the English texts below; captions and control names
// differ by family.
TEST_P(MiscPage, ListsNamesAndCaptions)
{
    setLanguage(languageGerman);
    Window w = openFullView();
    auto& page = misc(w);
    EXPECT_EQ(listItems(page.cbMessageOrder),
              (QStringList{"Assign oldest message to slot 1", "Assign newest message to slot 1"}));
    EXPECT_EQ(listItems(page.cbDateFormat), (QStringList{"DD/MM/YY", "MM/DD/YY", "YY/MM/DD"}));
    EXPECT_EQ(listItems(page.cbSelectLanguage), (QStringList{"USA - Icon Menus", "UK - Text Menus", "Russian",
                                                             "Spanish", "French", "German", "Italian", "Thai"}));
    EXPECT_EQ(listItems(page.cbNumberOfKeys), (QStringList{"3 Keys", "4 Keys"}));
    EXPECT_EQ(listItems(page.cbBacklightControl),
              (QStringList{"Press ENT key for 2 secs", "Press ANY key", "Press ANY key and RX"}));

    QWidget* tabs = w.v().SSTab1.widget();
    const int tab = tabIndexOf(PageId::Misc);
    // The ten labels in the order of the report lines, which both the name list and the language
    // text numbers follow.
    const std::vector<tk::Label*> labels{&page.lblMiscMsgSlotOrder,     &page.lblMiscDateFormat,
                                         &page.lblMiscDeleteProtection, &page.lblMiscShowDailyAlarm,
                                         &page.lblMiscDisableOff,       &page.lblMiscDeleteAllow,
                                         &page.lblMiscAccessDirectory,  &page.lblMiscSelectLanguage,
                                         &page.lblMiscNumKeys,          &page.lblMiscBacklightControl};
    // Q7 captions are fixed texts, and its controls keep their own names, such as lblMisc(n),
    // Label35 and Frame5.
    if (q7()) {
        EXPECT_EQ(w.v().SSTab1.tabCaption(tab), "Misc");
        EXPECT_EQ(page.frameMiscMiscellaneous.caption(), "Miscellaneous ");
        EXPECT_EQ(page.lblMiscNumKeys.caption(), "Number of Keys");
        const QStringList names{"lblMisc(0)", "lblMisc(1)", "lblMisc(2)", "lblMisc(3)", "lblMisc(4)",
                                "Label35",    "lblMisc(5)", "Label104",   "Label38",    "Label30"};
        for (std::size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ(labels[i]->name(), names[qsizetype(i)]);
        EXPECT_NE(tk::find<tk::Frame>(tabs, QStringLiteral("Frame5")), nullptr);
    } else {
        // Q6 captions come from language texts: 65 for the tab, 66 for the frame, and 67 to 76 for
        // the labels in labels' order.
        EXPECT_EQ(w.v().SSTab1.tabCaption(tab), getLanguageText(65));
        EXPECT_EQ(page.frameMiscMiscellaneous.caption(), getLanguageText(66));
        for (std::size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ(labels[i]->caption(), getLanguageText(67 + int(i)));
        EXPECT_EQ(page.lblMiscNumKeys.name(), "lblMiscNumKeys");
        EXPECT_NE(tk::find<tk::Frame>(tabs, QStringLiteral("frameMiscMiscellaneous")), nullptr);
    }
}

}  // namespace
