// The tabbed Q6/Q7 window: the simple view and the switch to the full view, the
// page protocol in pageOrder, the dependencies between tabs and the report.
#include "tabbed_test_support.h"

#include "clsAlertingPage.h"

#include <QRegularExpression>

#include <string>
#include <vector>

namespace {

using namespace tabbedtest;

// Shared log of every recording page's calls, as "operation PageName" or as an operation with its
// arguments. TabbedWindow::SetUp clears it, so each test sees only its own window's entries.
std::vector<std::string> pageLog;

void note(const std::string& entry)
{
    pageLog.push_back(entry);
}

// A page that records the protocol and the operations the window runs after every
// pass of update.
template <PageId Id>
class RecordingPage : public clsTabbedPage, public AlertingPageOperations, public TonesPageOperations {
public:
    explicit RecordingPage(const PageContext&) {}

    // Each protocol call appends "load", "update" or "save" with the page name, and entriesOf
    // later selects entries by that prefix.
    void load(frmPagerTabbed&) override { note(std::string("load ") + pageName(Id)); }
    void update() override { note(std::string("update ") + pageName(Id)); }
    void save(TabbedRecord) override { note(std::string("save ") + pageName(Id)); }
    void dump() override
    {
        note(std::string("dump ") + pageName(Id));
        // Dump also prints the page name, giving one report line per page in the order the dumps
        // ran.
        tk::printer().print(QString::fromLatin1(pageName(Id)));
    }

    // The operations the window runs after an update pass log their arguments. std::to_string on a
    // bool prints 1 or 0, which gives entries such as "tones 0 1".
    void updateAlertTimeControl(int16_t option) override { note("updateAlertTimeControl " + std::to_string(option)); }
    void loadAlertTimeControl() override { note("loadAlertTimeControl"); }
    void alertingPageToneOnlyTextReplacement(bool on) override { note("toneOnly " + std::to_string(on)); }
    void tonesUpdateEnable(int16_t idx, bool on) override
    {
        note("tones " + std::to_string(idx) + " " + std::to_string(on));
    }
};

// Logs each protocol call, then runs the real General page, so the window keeps working capcode
// controls and the switch to the full view still succeeds. Only dump is replaced, and it prints
// just "General".
class RecordingGeneralPage : public clsTabbedGeneralPage {
public:
    using clsTabbedGeneralPage::clsTabbedGeneralPage;
    void load(frmPagerTabbed& form) override
    {
        note("load General");
        clsTabbedGeneralPage::load(form);
    }
    void update() override
    {
        note("update General");
        clsTabbedGeneralPage::update();
    }
    void save(TabbedRecord into) override
    {
        note("save General");
        clsTabbedGeneralPage::save(into);
    }
    void dump() override
    {
        note("dump General");
        tk::printer().print(QStringLiteral("General"));
    }
};

// One registration for each of the thirteen page ids, listed in a different order from pageOrder
// (General is last here but first in the report). The log checks therefore show that calls follow
// pageOrder, not this table.
const PageRegistration recordingPages[] = {
    {PageId::Hidden, &createPage<RecordingPage<PageId::Hidden>>},
    {PageId::Names, &createPage<RecordingPage<PageId::Names>>},
    {PageId::Tones, &createPage<RecordingPage<PageId::Tones>>},
    {PageId::Folders, &createPage<RecordingPage<PageId::Folders>>},
    {PageId::OverTheAir, &createPage<RecordingPage<PageId::OverTheAir>>},
    {PageId::HandProgramming, &createPage<RecordingPage<PageId::HandProgramming>>},
    {PageId::Reminders, &createPage<RecordingPage<PageId::Reminders>>},
    {PageId::Duplicates, &createPage<RecordingPage<PageId::Duplicates>>},
    {PageId::OutOfRange, &createPage<RecordingPage<PageId::OutOfRange>>},
    {PageId::Misc, &createPage<RecordingPage<PageId::Misc>>},
    {PageId::Alerting, &createPage<RecordingPage<PageId::Alerting>>},
    {PageId::Display, &createPage<RecordingPage<PageId::Display>>},
    {PageId::General, &createPage<RecordingGeneralPage>},
};

// A tab whose save fails after the General page has saved.
class FailingNamesPage : public clsTabbedPage {
public:
    explicit FailingNamesPage(const PageContext&) {}
    void load(frmPagerTabbed&) override {}
    void update() override {}
    // Save always throws tk::Error, so any collect that reaches this page fails after the General
    // page has already saved.
    void save(TabbedRecord) override { throw tk::Error(tk::err::invalidPropertyValue, QStringLiteral("failed")); }
    void dump() override {}
};

// General comes first in pageOrder, so it saves before the Names page throws.
const PageRegistration failingPages[] = {
    {PageId::General, &createPage<clsTabbedGeneralPage>},
    {PageId::Names, &createPage<FailingNamesPage>},
};

// The log entries of one operation, in the order they ran.
std::vector<std::string> entriesOf(const std::string& operation)
{
    std::vector<std::string> out;
    // rfind from position 0 is a prefix test. The trailing blank keeps "update " from matching
    // "updateAlertTimeControl" and "load " from matching "loadAlertTimeControl".
    for (const auto& e : pageLog)
        if (e.rfind(operation + " ", 0) == 0)
            out.push_back(e);
    return out;
}

std::vector<std::string> pageOrderEntries(const std::string& operation)
{
    std::vector<std::string> out;
    // The expected sequence: the operation followed by each page name, in pageOrder.
    for (PageId id : pageOrder)
        out.push_back(operation + " " + pageName(id));
    return out;
}

std::vector<std::byte> recordBytesOf(const Window& w)
{
    // Copies the raw record bytes (length() bytes from data()), so the record can be compared byte
    // for byte across a failed save.
    const auto* data = static_cast<const std::byte*>(w.record().data());
    return {data, data + w.record().length()};
}

class TabbedWindow : public TabbedFamilyTest {
protected:
    void SetUp() override
    {
        TabbedWindowTest::SetUp();
        // Cleared after the base set-up, so entries from an earlier test or family never carry
        // over into this one.
        pageLog.clear();
    }
};

// Every TabbedWindow test runs twice, once per family, with the runs named "Q6" and "Q7" by
// familyParamName.
INSTANTIATE_TEST_SUITE_P(Families, TabbedWindow, ::testing::Values(TabbedFamily::Q6, TabbedFamily::Q7),
                         familyParamName);

TEST_P(TabbedWindow, OpensInTheSimpleViewAndSwitchesOnceToTheFullView)
{
    Window w = openWindow(GetParam());
    frmPagerTabbed& v = w.v();
    // The window opens in the simple view: the tab strip is hidden and the six-row capcode control
    // is shown.
    EXPECT_FALSE(v.SSTab1.visible());
    EXPECT_TRUE(v.simpleCapcodeControl1.visible());
    EXPECT_EQ(v.simpleCapcodeControl1.count(), 6);
    EXPECT_EQ(v.simpleCapcodeControl1.txtCapcode[0].text(), QString::number(w.record().capcode(0).capcode));

    // A wrong password changes nothing.
    v.simpleCapcodeControl1.txtAdvancedPassword.setText(QStringLiteral("wrong"));
    v.simpleCapcodeControl1.btnAdvancedOK.click();
    // A wrong password keeps the simple view; only the configured password switches to the full
    // view.
    EXPECT_FALSE(v.fullView());

    enterAdvancedPassword(v);
    EXPECT_TRUE(v.fullView());
    EXPECT_FALSE(v.simpleCapcodeControl1.visible());
    EXPECT_EQ(v.SSTab1.tab(), 0);
    // Tab 10 is the Hidden tab; without the command-line switch it stays hidden, and the other
    // twelve tabs fit six per row.
    EXPECT_FALSE(v.SSTab1.tabVisible(10));
    EXPECT_EQ(v.SSTab1.tabsPerRow(), 6);
    for (int tab = 0; tab < 13; ++tab)
        EXPECT_EQ(v.SSTab1.tabVisible(tab), tab != 10) << tab;
    EXPECT_EQ(w.general().txtCapcode[0].text(), QString::number(w.record().capcode(0).capcode));
    EXPECT_EQ(w.general().cbBaud.listCount(), 3);

    // The tabs in their own order, not pageOrder.
    EXPECT_EQ(v.SSTab1.tabCaption(4), "Reminders");
    // The Q6 page puts its tab caption into the current language ("Out of Range" in English).
    EXPECT_EQ(v.SSTab1.tabCaption(7), GetParam() == TabbedFamily::Q6 ? getLanguageText(93) : QString("Out Of Range"));
    EXPECT_EQ(v.SSTab1.tabCaption(10), "Hidden");
}

TEST_P(TabbedWindow, HiddenTabOnlyWithTheSlashSwitch)
{
    // Only the slash form turns the tab on, in either case and with a value, while "-hidden" does
    // not. With the tab shown, seven tabs fit per row.
    for (const auto& [commandLine, shown] : {std::pair{"/hidden", true}, {"/HIDDEN=1", true}, {"-hidden", false}}) {
        clsArgv::setCommandLine(commandLine);
        Window w = openInFullView(GetParam());
        EXPECT_EQ(w.v().SSTab1.tabVisible(10), shown) << commandLine;
        EXPECT_EQ(w.v().SSTab1.tabsPerRow(), shown ? 7 : 6) << commandLine;
    }
}

TEST_P(TabbedWindow, SimpleViewStoresEnablesStartupTextAndCapcodesOnly)
{
    Window w = openWindow(GetParam());
    frmPagerTabbed& v = w.v();
    TabbedRecord rec = w.record();
    // The default startup text is "Hello" and seven NULs: shown up to the NUL.
    EXPECT_EQ(v.simpleCapcodeControl1.txtStartup.text(), "Hello");

    // An enabled byte of 2 shows unticked, since only 1 ticks the box, so collecting then stores
    // 0.
    rec.capcode(1).enabled = 2;
    rec.capcode(2).enabled = 1;
    rec.capcode(2).capcode = 4321;
    rec.visit([](auto& r) { r.baud = 1; });
    v.showRecord();
    EXPECT_EQ(v.simpleCapcodeControl1.chkEnCapcode[1].value(), 0);
    EXPECT_EQ(v.simpleCapcodeControl1.chkEnCapcode[2].value(), 1);
    EXPECT_EQ(v.simpleCapcodeControl1.txtCapcode[2].text(), "4321");

    // The startup text is a 12-byte field: longer text is cut to 12 characters, and shorter or
    // empty text is padded with blanks.
    const struct {
        const char* typed;
        const char* stored;
    } texts[] = {{"ABCDEFGHIJKLMN", "ABCDEFGHIJKL"}, {"ABC", "ABC         "}, {"", "            "}};
    for (const auto& t : texts) {
        v.simpleCapcodeControl1.txtStartup.setText(QString::fromLatin1(t.typed));
        v.collectRecord();
        const std::string stored = rec.visit([](auto& r) { return std::string(r.startupText, 12); });
        EXPECT_EQ(stored, t.stored) << t.typed;
        EXPECT_EQ(rec.capcode(1).enabled, 0) << "a row shown disabled is stored disabled";
        EXPECT_EQ(rec.capcode(2).enabled, 1);
        EXPECT_EQ(rec.capcode(2).capcode, 4321);
        // No other field is touched in the simple view.
        EXPECT_EQ(rec.visit([](auto& r) { return int(r.baud); }), 1);
    }
    v.simpleCapcodeControl1.chkEnCapcode[1].setValue(1);
    v.collectRecord();
    EXPECT_EQ(rec.capcode(1).enabled, 1);
}

// The view goes into a copy of the record: a page that fails half-way leaves the record
// as it was, although the pages before it have saved, also when the switch to the full view
// takes the view.
TEST_P(TabbedWindow, APageThatFailsLeavesTheRecordAsItWas)
{
    // Only the General page and the failing Names page are registered.
    Window w = openWindow(GetParam(), failingPages);
    // The switch's take of the view fails too; its error is not swallowed.
    EXPECT_THROW(enterAdvancedPassword(w.v()), tk::Error);
    w.general().txtCapcode[0].setText(QStringLiteral("4711"));
    w.general().txtSerialNo.setText(QStringLiteral("987"));
    // Taken after the edits but before any successful collect, so equality afterwards proves that
    // the General page's save of 4711 and 987 went into a copy that was dropped.
    const std::vector<std::byte> before(recordBytesOf(w));
    EXPECT_THROW(w.frame->collectViewIntoRecord(), tk::Error);
    EXPECT_EQ(recordBytesOf(w), before);
    EXPECT_THROW(w.v().collectRecord(), tk::Error);
    EXPECT_EQ(recordBytesOf(w), before);
}

TEST_P(TabbedWindow, PagesRunInPageOrder)
{
    Window w = openWindow(GetParam(), recordingPages);
    frmPagerTabbed& v = w.v();
    // Opening in the simple view runs no page at all.
    EXPECT_TRUE(pageLog.empty());

    enterAdvancedPassword(v);
    EXPECT_EQ(entriesOf("load"), pageOrderEntries("load"));
    std::vector<std::string> updates = pageOrderEntries("update");
    updates.push_back("update Alerting");  // once more after the alert lengths were refilled
    // The record takes what the view shows, and the view shows it again.
    std::vector<std::string> twice = updates;
    twice.insert(twice.end(), updates.begin(), updates.end());
    EXPECT_EQ(entriesOf("update"), twice);
    // After the pages: the alert lengths, the Alerting page again, the tone columns; then the
    // record takes what the view shows.
    const auto last = std::find(pageLog.begin(), pageLog.end(), "update Hidden");
    const auto firstSave = std::find(pageLog.begin(), pageLog.end(), "save General");
    ASSERT_NE(last, pageLog.end());
    ASSERT_NE(firstSave, pageLog.end());
    ASSERT_LT(last, firstSave);
    const std::vector<std::string> sync(last + 1, firstSave);
    const std::vector<std::string> expectedSync{"loadAlertTimeControl", "update Alerting", "tones 0 1", "tones 1 0",
                                                "tones 2 0", "tones 3 0", "tones 4 0", "tones 5 0"};
    EXPECT_EQ(sync, expectedSync);
    EXPECT_EQ(entriesOf("save"), pageOrderEntries("save"));

    // Every page in pageOrder exists after the switch.
    for (PageId id : pageOrder)
        EXPECT_EQ(v.existingPage(id) != nullptr, true) << pageName(id);

    pageLog.clear();
    // After the switch, collecting runs only saves, and showing runs one update pass with the
    // extra Alerting update but no loads, so pages are loaded only once.
    v.collectRecord();
    EXPECT_EQ(entriesOf("save"), pageOrderEntries("save"));
    pageLog.clear();
    v.showRecord();
    EXPECT_EQ(entriesOf("update"), updates);
    EXPECT_TRUE(entriesOf("load").empty());
}

TEST_P(TabbedWindow, SimpleViewRunsNoPageButPrintsThemAll)
{
    // ManualTime holds the clock still, so the date in the report title matches the one worked out
    // here.
    tk::testing::ManualTime time;
    tk::testing::CapturedPrinter printer;
    Window w = openWindow(GetParam(), recordingPages);
    // In the simple view, collecting and showing call no page.
    w.v().collectRecord();
    w.v().showRecord();
    EXPECT_TRUE(pageLog.empty());

    w.frame->btnPrint_Click();
    EXPECT_EQ(entriesOf("dump"), pageOrderEntries("dump"));
    EXPECT_TRUE(entriesOf("load").empty());

    // The title names the model by family. It is followed by a blank line, one line per page from
    // its dump in pageOrder, and a closing blank line.
    const QString model = GetParam() == TabbedFamily::Q6 ? "5360" : "5390";
    QStringList expected{model + " Pager Details, Printed " + tk::generalDateText(time.now()), ""};
    for (PageId id : pageOrder)
        expected << QString::fromLatin1(pageName(id));
    expected << "";
    EXPECT_EQ(printer.lastLines(), expected);
    EXPECT_EQ(printer.documents().back().fontName, "Courier");
}

// A page whose dump fails half-way.
class FailingDumpPage : public RecordingPage<PageId::Display> {
public:
    using RecordingPage::RecordingPage;
    // Prints one line, then throws part-way through the dump.
    void dump() override
    {
        tk::printer().print(QStringLiteral("Display, first line"));
        throw tk::Error(tk::err::invalidPropertyValue, QStringLiteral("broken"));
    }
};

TEST_P(TabbedWindow, AFailingDumpEndsOnlyItsOwnLines)
{
    tk::testing::CapturedPrinter printer;
    std::vector<PageRegistration> registry(std::begin(recordingPages), std::end(recordingPages));
    // Swaps only the Display registration and keeps the other recording pages.
    for (auto& r : registry)
        if (r.page == PageId::Display)
            r.create = &createPage<FailingDumpPage>;
    Window w = openWindow(GetParam(), registry);
    w.frame->btnPrint_Click();
    const QStringList lines = printer.lastLines();
    ASSERT_EQ(lines.size(), 2 + 13 + 1);
    EXPECT_EQ(lines[2], "General");
    EXPECT_EQ(lines[3], "Display, first line");
    EXPECT_EQ(lines[4], "Alerting");
    EXPECT_EQ(lines[14], "Hidden");
}

TEST_P(TabbedWindow, TabsWithoutAPageStayEmptyAndTheReportHasTheGeneralLines)
{
    tk::testing::CapturedPrinter printer;
    Window w = openInFullView(GetParam(), generalOnlyPages);
    for (PageId id : pageOrder)
        EXPECT_EQ(w.v().existingPage(id) != nullptr, id == PageId::General) << pageName(id);
    EXPECT_TRUE(w.v().SSTab1.page(3)->findChildren<QWidget*>().isEmpty());

    w.frame->btnPrint_Click();
    const QStringList lines = printer.lastLines();
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].contains(" Pager Details, Printed "));
    EXPECT_EQ(lines[1], "");
    // The General page's own report line: the label, then the value with a leading and a trailing
    // blank.
    EXPECT_EQ(lines[2], "Serial #       1234567890 ");
    EXPECT_EQ(lines.last(), "");
}

// The window's handlers on the real pages of every tab.
TEST_P(TabbedWindow, DependencyTable)
{
    const bool q7 = GetParam() == TabbedFamily::Q7;
    Window w = openWindow(GetParam());
    frmPagerTabbed& v = w.v();
    enterAdvancedPassword(v);
    // A name the window does not have fails the row loudly.
    auto control = [&](const char* name) -> tk::Control& { return controlNamed(w, name); };
    // control throws tk::ProgrammingError for an unknown name. box and list cast by reference, so
    // a control of the wrong type throws std::bad_cast and fails the row.
    auto box = [&](const char* name) -> tk::CheckBox& { return dynamic_cast<tk::CheckBox&>(control(name)); };
    auto list = [&](const char* name) -> tk::ComboBox& { return dynamic_cast<tk::ComboBox&>(control(name)); };

    // Each page's controls lie on its own tab.
    EXPECT_NE(tk::find<tk::ComboBox>(v.SSTab1.page(10), QStringLiteral("cbChargeCycle")), nullptr);
    // The tab test: tab 5 holds the duplicate check box, just as tab 10, the Hidden tab, holds
    // cbChargeCycle.
    EXPECT_NE(tk::find<tk::CheckBox>(v.SSTab1.page(5), QStringLiteral("chkEnDuplicateCheck")), nullptr);

    // Right after the switch: the BS setting reads 15 and the duplicate controls are off.
    EXPECT_EQ(dynamic_cast<tk::Label&>(control("lblBSSetting")).caption(), "15");
    EXPECT_FALSE(control("chkDuplicateMessageDisplayIcon").enabled());
    EXPECT_FALSE(control("cbDuplicateCheckDetectTime").enabled());

    // Trigger, the value it is given, then the control that follows and what it shows. A
    // trigger that already holds the value gets another one first, so that it clicks.
    enum class Act { Tick, Select };
    enum class Check { Enabled, Value, ListIndex };
    struct Row {
        const char* trigger;
        Act act;
        int value;
        const char* target;
        Check check;
        int expected;
    };
    const char* textDisplay = q7 ? "chkEnableTextDisplay" : "chkNamesEnableTextDisplay";
    // Rows run in order, and each starts from the state the rows before it left. Baud 0 sets
    // charge cycle 2 and baud 1 sets 3; a charge cycle of 0 picked by hand stands until baud 2
    // sets 3 again. Ticking chkAllTime clears and disables the time stamp and daily alarm and
    // disables the date format; unticking enables them again without restoring the ticks. Private
    // row 1 cannot be unticked, but row 4 can.
    const Row rows[] = {
        {"cbBaud", Act::Select, 0, "cbChargeCycle", Check::ListIndex, 2},
        {"cbBaud", Act::Select, 1, "cbChargeCycle", Check::ListIndex, 3},
        {"cbChargeCycle", Act::Select, 0, "cbChargeCycle", Check::ListIndex, 0},
        {"cbBaud", Act::Select, 2, "cbChargeCycle", Check::ListIndex, 3},
        {"cbSelectLanguage", Act::Select, 0, "cbDateFormat", Check::ListIndex, 1},
        {"cbSelectLanguage", Act::Select, 7, "cbDateFormat", Check::ListIndex, 0},
        {"cbVisibleAlertMode", Act::Select, 4, "cbVibrateAlertPattern", Check::Enabled, 0},
        {"cbVisibleAlertMode", Act::Select, 7, "cbVibrateAlertPattern", Check::Enabled, 1},
        {"cbVisibleAlertMode", Act::Select, 6, "cbVibrateAlertPattern", Check::Enabled, 0},
        {"cbVisibleAlertMode", Act::Select, -1, "cbVibrateAlertPattern", Check::Enabled, 1},
        {"chkAllTime", Act::Tick, 0, "chkTimeStamp", Check::Enabled, 1},
        {"chkTimeStamp", Act::Tick, 1, "chkTimeStamp", Check::Value, 1},
        {"chkDailyAlarm", Act::Tick, 1, "chkDailyAlarm", Check::Value, 1},
        {"chkAllTime", Act::Tick, 1, "chkTimeStamp", Check::Value, 0},
        {"chkAllTime", Act::Tick, 1, "chkTimeStamp", Check::Enabled, 0},
        {"chkAllTime", Act::Tick, 1, "cbDateFormat", Check::Enabled, 0},
        {"chkAllTime", Act::Tick, 1, "chkDailyAlarm", Check::Value, 0},
        {"chkAllTime", Act::Tick, 1, "chkDailyAlarm", Check::Enabled, 0},
        {"chkAllTime", Act::Tick, 0, "chkTimeStamp", Check::Enabled, 1},
        {"chkAllTime", Act::Tick, 0, "chkTimeStamp", Check::Value, 0},
        {"chkAllTime", Act::Tick, 0, "cbDateFormat", Check::Enabled, 1},
        {"chkAllTime", Act::Tick, 0, "chkDailyAlarm", Check::Enabled, 1},
        {"chkEnDuplicateCheck", Act::Tick, 1, "chkDuplicateMessageDisplayIcon", Check::Enabled, 1},
        {"chkEnDuplicateCheck", Act::Tick, 1, "cbDuplicateCheckDetectTime", Check::Enabled, 1},
        {"chkDuplicateMessageDisplayIcon", Act::Tick, 1, "chkDuplicateMessageDisplayIcon", Check::Value, 1},
        {"chkEnDuplicateCheck", Act::Tick, 0, "chkDuplicateMessageDisplayIcon", Check::Value, 0},
        {"chkEnDuplicateCheck", Act::Tick, 0, "chkDuplicateMessageDisplayIcon", Check::Enabled, 0},
        {"chkEnDuplicateCheck", Act::Tick, 0, "cbDuplicateCheckDetectTime", Check::Enabled, 0},
        {"chkEnOutOfRange", Act::Tick, 1, "chkWarnOutOfRange", Check::Enabled, 1},
        {"chkWarnOutOfRange", Act::Tick, 1, "chkWarnOutOfRange", Check::Value, 1},
        {"chkOutOfRangeVibrate", Act::Tick, 1, "chkOutOfRangeVibrate", Check::Value, 1},
        {"chkEnOutOfRange", Act::Tick, 1, "cbShowOutOfRange", Check::Enabled, 1},
        {"chkEnOutOfRange", Act::Tick, 1, "cbOutOfRangeDetectTime", Check::Enabled, 1},
        {"chkEnOutOfRange", Act::Tick, 0, "chkWarnOutOfRange", Check::Value, 0},
        {"chkEnOutOfRange", Act::Tick, 0, "chkWarnOutOfRange", Check::Enabled, 0},
        {"chkEnOutOfRange", Act::Tick, 0, "chkOutOfRangeVibrate", Check::Value, 0},
        {"chkEnOutOfRange", Act::Tick, 0, "chkOutOfRangeVibrate", Check::Enabled, 0},
        {"chkEnOutOfRange", Act::Tick, 0, "cbShowOutOfRange", Check::Enabled, 0},
        {"chkEnOutOfRange", Act::Tick, 0, "cbOutOfRangeDetectTime", Check::Enabled, 0},
        {"chkEnReminder", Act::Tick, 1, "cbReminderDetectTime", Check::Enabled, 1},
        {"chkEnReminder", Act::Tick, 0, "cbReminderDetectTime", Check::Enabled, 0},
        {"chkLowBatteryAlarmEnable", Act::Tick, 1, "cbLowBatteryAlarmTimeout", Check::Enabled, 1},
        {"chkLowBatteryAlarmEnable", Act::Tick, 0, "cbLowBatteryAlarmTimeout", Check::Enabled, 0},
        {"chkEnableHandProgramming", Act::Tick, 1, "chkEnUserPgm", Check::Enabled, 1},
        {"chkEnableHandProgramming", Act::Tick, 1, "txtUserPgmPassword", Check::Enabled, 1},
        {"chkEnableHandProgramming", Act::Tick, 0, "chkEnUserPgm", Check::Enabled, 0},
        {"chkEnableHandProgramming", Act::Tick, 0, "txtUserPgmPassword", Check::Enabled, 0},
        {"chkEnUserPgm", Act::Tick, 1, "txtUserPgmPassword", Check::Enabled, 1},
        {"chkEnUserPgm", Act::Tick, 0, "txtUserPgmPassword", Check::Enabled, 0},
        {"ckToneOnlyTextReplacement", Act::Tick, 1, "txtCannedToneA", Check::Enabled, 1},
        {"ckToneOnlyTextReplacement", Act::Tick, 0, "txtCannedToneD", Check::Enabled, 0},
        {"chkOTAFlexibleOperation", Act::Tick, 1, "txtOTAPagerOffCommand", Check::Enabled, 1},
        {"chkOTAFlexibleOperation", Act::Tick, 0, "txtOTADeleteAllCommand", Check::Enabled, 0},
        {textDisplay, Act::Tick, 1, "txtCapCodeName(0)", Check::Enabled, 1},
        {textDisplay, Act::Tick, 0, "txtBeepCodeName(3)", Check::Enabled, 0},
        {"chkCapcodeIsPrivate(1)", Act::Tick, 0, "chkCapcodeIsPrivate(1)", Check::Value, 1},
        {"chkCapcodeIsPrivate(4)", Act::Tick, 0, "chkCapcodeIsPrivate(4)", Check::Value, 0},
        {"chkCapcodeIsPrivate(4)", Act::Tick, 1, "chkCapcodeIsPrivate(4)", Check::Value, 1},
        {"chkEnCapcode(3)", Act::Tick, 1, "ccinc(3)", Check::Enabled, 1},
        {"chkEnCapcode(3)", Act::Tick, 1, "cbToneAPriority(3)", Check::Enabled, 1},
        {"chkEnCapcode(3)", Act::Tick, 0, "txtCapcode(3)", Check::Enabled, 0},
        {"chkEnCapcode(3)", Act::Tick, 0, "lblFrame(3)", Check::Enabled, 0},
        {"chkEnCapcode(3)", Act::Tick, 0, "chkCapcodeIsPrivate(3)", Check::Enabled, 0},
        {"chkEnCapcode(3)", Act::Tick, 0, "ccinc(3)", Check::Enabled, 0},
        {"chkEnCapcode(3)", Act::Tick, 0, "cbToneDDecoding(3)", Check::Enabled, 0},
        {"chkEnCapcode(3)", Act::Tick, 1, "txtCapcode(3)", Check::Enabled, 1},
        {"cbAlertTime", Act::Select, 2, "cbAlertTime", Check::ListIndex, 2},
        {"cbBacklightControl", Act::Select, 1, "cbAlertTime", Check::ListIndex, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.trigger) + " = " + std::to_string(row.value) + " -> " + row.target);
        if (row.act == Act::Tick) {
            tk::CheckBox& trigger = box(row.trigger);
            // A trigger already at the target value is first set to the other value, so that the
            // final set changes it and runs its click handler. For a list selection of -1, the
            // detour goes through index 0.
            if (trigger.value() == row.value)
                trigger.setValue(row.value == 0 ? 1 : 0);
            trigger.setValue(row.value);
        } else {
            tk::ComboBox& trigger = list(row.trigger);
            if (trigger.listIndex() == row.value)
                trigger.setListIndex(row.value == 0 ? 1 : 0);
            trigger.setListIndex(row.value);
        }
        switch (row.check) {
        case Check::Enabled: EXPECT_EQ(control(row.target).enabled(), row.expected != 0); break;
        case Check::Value: EXPECT_EQ(box(row.target).value(), row.expected); break;
        case Check::ListIndex: EXPECT_EQ(list(row.target).listIndex(), row.expected); break;
        }
    }
    // The backlight option refilled the alert lengths with its own list.
    EXPECT_EQ(list("cbAlertTime").text(), clsTabbedAlertingPage::alertTimeTexts(GetParam(), 1)[2]);
    // Only the Q7 window's cbRemindUserEvery follows chkEnReminder.
    if (q7) {
        box("chkEnReminder").setValue(0);
        EXPECT_FALSE(list("cbRemindUserEvery").enabled());
        box("chkEnReminder").setValue(1);
        EXPECT_TRUE(list("cbRemindUserEvery").enabled());
    }
}

// A handler whose page the window does not have is a programming error, not a quiet no-op.
TEST_P(TabbedWindow, AHandlerWithoutItsPageFailsLoudly)
{
    Window w = openInFullView(GetParam(), generalOnlyPages);
    using Handler = void (frmPagerTabbed::*)();
    const std::pair<Handler, const char*> handlers[] = {
        {&frmPagerTabbed::chkEnOutOfRange_Click, "OutOfRange"},
        {&frmPagerTabbed::chkEnReminder_Click, "Reminders"},
        {&frmPagerTabbed::chkLowBatteryAlarmEnable_Click, "Display"},
        {&frmPagerTabbed::cbSelectLanguage_Click, "Misc"},
        {&frmPagerTabbed::chkEnableTextDisplay_Click, "Names"},
    };
    // Each handler whose page is missing must throw tk::ProgrammingError with " has no <page>
    // page" in its message. Returning without a throw fails the test, and any other exception type
    // escapes and fails it too.
    for (const auto& [handler, page] : handlers) {
        try {
            (w.v().*handler)();
            ADD_FAILURE() << page << ": no error";
        } catch (const tk::ProgrammingError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(" has no ") + page + " page"), std::string::npos)
                << e.what();
        }
    }
    // The General page's own handlers, whose other tabs are missing, still work.
    w.general().cbBaud.setListIndex(0);
    // Ticking row 4's enable box enables its increment list, even with every other tab missing.
    w.general().chkEnCapcode[4].setValue(1);
    EXPECT_TRUE(w.general().ccinc[4].enabled());
}

TEST_P(TabbedWindow, CaptionsFollowTheLanguageInTheQ6WindowOnly)
{
    // Spanish is set before the window opens, so the window's captions are built in it. TearDown
    // also sets English again.
    setLanguage(languageSpanish);
    Window w = openInFullView(GetParam());
    const bool q6 = GetParam() == TabbedFamily::Q6;
    EXPECT_EQ(w.frame->btnPrint.caption(), q6 ? QString("Imprimir") : QString("&Print"));
    EXPECT_EQ(w.frame->btnRead.caption(), q6 ? getLanguageText(135) : QString("&Read"));
    EXPECT_EQ(w.v().SSTab1.tabCaption(0), q6 ? getLanguageText(14) : QString("General"));
    EXPECT_EQ(w.general().lblCapcodeCapcode.caption(), q6 ? QString("Pager N°") : QString("Capcode"));
    EXPECT_EQ(w.general().StepCmd.caption(), q6 ? getLanguageText(29) : QString("Manually Increment"));
    // The Q6 window also renames the label control, while the Q7 window keeps the name Label2.
    EXPECT_EQ(w.general().lblCapcodeCapcode.name(), q6 ? "lblCapcodeCapcode" : "Label2");
    setLanguage(languageEnglish);
}

}  // namespace
