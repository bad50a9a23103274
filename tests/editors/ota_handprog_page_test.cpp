// The Over The Air and Hand Program pages of both tabbed windows: record bytes to
// controls, controls back to bytes, the report lines, the boxes that enable other
// boxes, the key filters and the Q6 captions.
#include "tabbed_test_support.h"

#include "clsHandProgrammingPage.h"
#include "clsOverTheAirPage.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tabbedtest;

// Only the pages under test, so that the other tabs cannot disturb them.
const PageRegistration pages[] = {
    {PageId::General, &createPage<clsTabbedGeneralPage>},
    {PageId::HandProgramming, &createPage<clsTabbedHandProgrammingPage>},
    {PageId::OverTheAir, &createPage<clsTabbedOverTheAirPage>},
};

// Fixture for every test here, run once per tabbed family; its helpers open a window with only the
// three registered pages and return typed references to the two pages under test.
class OtaHandProgPages : public TabbedFamilyTest {
protected:
    // GetParam supplies the family of the current instance, so the same test body builds either a
    // Q6 or a Q7 window.
    Window openFull() { return openInFullView(GetParam(), pages); }
    // Returns the page object the window holds for the Over The Air tab, as the type the tests
    // use.
    static clsTabbedOverTheAirPage& ota(const Window& w)
    {
        return w.page<clsTabbedOverTheAirPage>(PageId::OverTheAir);
    }
    static clsTabbedHandProgrammingPage& hand(const Window& w)
    {
        return w.page<clsTabbedHandProgrammingPage>(PageId::HandProgramming);
    }
};

// Every TEST_P below runs twice, once for Q6 and once for Q7, and familyParamName names each
// instance.
INSTANTIATE_TEST_SUITE_P(Families, OtaHandProgPages, ::testing::Values(TabbedFamily::Q6, TabbedFamily::Q7),
                         familyParamName);

template <std::size_t N>
void putField(char (&field)[N], const char (&bytes)[N + 1])
{
    std::memcpy(field, bytes, N);
}

// Only uint8_t members, so the struct has no padding and two values can be compared whole with
// memcmp, as the record test does after collectRecord.
struct Flags {
    uint8_t setTime, turnOff, msgDelete, alertMode, capCode, operation, flexible;
};

// The generic lambda lets one body write the seven permission bytes into whichever family's record
// TabbedRecord holds.
void putFlags(TabbedRecord r, Flags f)
{
    r.visit([&](auto& x) {
        x.otaEnSetTime = f.setTime;
        x.otaEnTurnOff = f.turnOff;
        x.otaEnMsgDelete = f.msgDelete;
        x.otaEnAlertModeChange = f.alertMode;
        x.otaEnCapCodeChange = f.capCode;
        x.otaEnOperationChange = f.operation;
        x.otaFlexibleOperation = f.flexible;
    });
}

// Reads the seven bytes back in the order the Flags members are declared, so the result lines up
// with what putFlags wrote.
Flags flagsOf(TabbedRecord r)
{
    return r.visit([](auto& x) {
        return Flags{x.otaEnSetTime,       x.otaEnTurnOff,         x.otaEnMsgDelete,      x.otaEnAlertModeChange,
                     x.otaEnCapCodeChange, x.otaEnOperationChange, x.otaFlexibleOperation};
    });
}

// For each case, record bytes are shown in the controls and the printed report is checked; then
// collectRecord must write the controls back as the saved bytes.
TEST_P(OtaHandProgPages, OverTheAirRecordControlsSavedBytesAndReport)
{
    // The two cases use complementary flag patterns, so each box is seen both ticked and unticked.
    // Each command array holds six bytes plus the literal's NUL, and only six are copied. The
    // second case's delete command ends in NULs. The box shows "7", while the saved bytes and the
    // report hold "7     ", padded with spaces.
    const struct {
        const char* what;
        Flags flags;
        char offCommand[7];
        char deleteCommand[7];
        const char* offShown;
        const char* deleteShown;
        const char* offSaved;
        const char* deleteSaved;
        QStringList report;  // the page's lines after its heading
    } cases[] = {
        {"every other permission, custom commands allowed", {1, 0, 1, 0, 1, 0, 1}, "OFF   ", "DELALL", "OFF   ",
         "DELALL", "OFF   ", "DELALL",
         {reportLine("Allow setting of time", "Yes"), reportLine("Allow pager to be turned off", "No"),
          reportLine("Allow all messages to be deleted", "Yes"), reportLine("Allow alert mode to be changed", "No"),
          reportLine("Allow Capcode to be changed", "Yes"),
          QString::fromLatin1("Can Capcodes/Beepcodes be enabled or disabled").leftJustified(56) + "No",
          reportLine("Allow custom OTA commands", "Yes"), reportLine("Command to turn pager off", "OFF   "),
          reportLine("Comand to delete all messages", "DELALL"), QString()}},
        {"the other permissions, no custom commands", {0, 1, 0, 1, 0, 1, 0}, "123456", "7\0\0\0\0\0", "123456", "7",
         "123456", "7     ",
         {reportLine("Allow setting of time", "No"), reportLine("Allow pager to be turned off", "Yes"),
          reportLine("Allow all messages to be deleted", "No"), reportLine("Allow alert mode to be changed", "Yes"),
          reportLine("Allow Capcode to be changed", "No"),
          QString::fromLatin1("Can Capcodes/Beepcodes be enabled or disabled").leftJustified(56) + "Yes",
          reportLine("Allow custom OTA commands", "No"), reportLine("Command to turn pager off", "123456"),
          reportLine("Comand to delete all messages", "7     "), QString()}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Captures what btnPrint_Click prints, so that lastLines can be read after the click.
        tk::testing::CapturedPrinter printer;
        Window w = openFull();
        // Bytes go into the record first; showRecord then moves them into the controls.
        putFlags(w.record(), c.flags);
        w.record().visit([&](auto& x) {
            std::memcpy(x.otaPagerOffCommand, c.offCommand, 6);
            std::memcpy(x.otaDeleteAllCommand, c.deleteCommand, 6);
        });
        w.v().showRecord();

        auto& p = ota(w);
        // Boxes and expected flags are listed in the same order, so index i pairs each box with
        // its byte, and the box's name labels any failure.
        const tk::CheckBox* boxes[] = {&p.chkOTAEnSetTime,       &p.chkOTAEnTurnOff,        &p.chkOTAEnMsgDelete,
                                       &p.chkOTAEnAlertModeChange, &p.chkOTAEnCapCodeChange, &p.chkOTAEnOperationChange,
                                       &p.chkOTAFlexibleOperation};
        const uint8_t expected[] = {c.flags.setTime,  c.flags.turnOff,   c.flags.msgDelete, c.flags.alertMode,
                                    c.flags.capCode, c.flags.operation, c.flags.flexible};
        for (std::size_t i = 0; i < std::size(boxes); ++i)
            EXPECT_EQ(boxes[i]->value(), expected[i]) << boxes[i]->name().toStdString();
        EXPECT_EQ(p.txtOTAPagerOffCommand.text(), c.offShown);
        EXPECT_EQ(p.txtOTADeleteAllCommand.text(), c.deleteShown);
        // Both command boxes are enabled exactly when the custom commands flag is nonzero.
        EXPECT_EQ(p.txtOTAPagerOffCommand.enabled(), c.flags.flexible != 0);
        EXPECT_EQ(p.txtOTADeleteAllCommand.enabled(), c.flags.flexible != 0);

        w.frame->btnPrint_Click();
        const QStringList lines = printer.lastLines();
        // The report is located by its heading, and the case's lines, ending in an empty line,
        // must follow it directly.
        const auto heading = lines.indexOf(QStringLiteral("Over the Air Settings"));
        ASSERT_GE(heading, 0) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.mid(heading + 1, c.report.size()), c.report) << lines.join('\n').toStdString();

        // Nine is none of the values a box sets, so any flag that collectRecord failed to write
        // would still read nine and fail the comparison.
        putFlags(w.record(), {9, 9, 9, 9, 9, 9, 9});
        w.v().collectRecord();
        const Flags saved = flagsOf(w.record());
        // A whole-struct comparison is valid here because Flags holds only bytes.
        EXPECT_EQ(std::memcmp(&saved, &c.flags, sizeof saved), 0);
        EXPECT_EQ(w.record().visit([](auto& x) { return fieldOf(x.otaPagerOffCommand); }), c.offSaved);
        EXPECT_EQ(w.record().visit([](auto& x) { return fieldOf(x.otaDeleteAllCommand); }), c.deleteSaved);
    }
}

// The same round trip for the Hand Program page: record bytes to controls, the report lines, then
// controls back to bytes.
TEST_P(OtaHandProgPages, HandProgrammingRecordControlsSavedBytesAndReport)
{
    // The hand-programming box is ticked when the disabled byte is zero, and the require-password
    // box is enabled only with it. Shown passwords drop trailing NULs, while saved ones are padded
    // with spaces: "98" is shown and "98  " is saved.
    const struct {
        const char* what;
        uint8_t disabled;
        uint8_t enUserPgm;
        char password[5];
        bool handTicked;
        bool requireEnabled;
        bool passwordEnabled;
        const char* passwordShown;
        const char* passwordSaved;
        const char* reportEnable;
        const char* reportRequire;
        const char* reportPassword;
    } cases[] = {
        {"allowed, password of two digits", 0, 1, "12  ", true, true, true, "12  ", "12  ", "Yes", "Yes", "12  "},
        {"not allowed, no password", 1, 0, "4321", false, false, false, "4321", "4321", "No", "No", "4321"},
        // The password box follows its own box, whatever the hand-programming box shows.
        {"not allowed, password required", 1, 1, "0000", false, false, true, "0000", "0000", "No", "Yes", "0000"},
        {"allowed, password ending in NULs", 0, 0, "98\0\0", true, true, false, "98", "98  ", "Yes", "No", "98  "},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tk::testing::CapturedPrinter printer;
        Window w = openFull();
        w.record().visit([&](auto& x) {
            x.handProgrammingDisabled = c.disabled;
            x.enUserPgm = c.enUserPgm;
            std::memcpy(x.userPgmPassword, c.password, 4);
        });
        w.v().showRecord();

        auto& p = hand(w);
        EXPECT_EQ(p.chkEnableHandProgramming.ticked(), c.handTicked);
        EXPECT_EQ(p.chkEnUserPgm.value(), c.enUserPgm);
        EXPECT_EQ(p.chkEnUserPgm.enabled(), c.requireEnabled);
        EXPECT_EQ(p.txtUserPgmPassword.enabled(), c.passwordEnabled);
        EXPECT_EQ(p.txtUserPgmPassword.text(), c.passwordShown);

        w.frame->btnPrint_Click();
        const QStringList lines = printer.lastLines();
        const QStringList report{reportLine("Enable hand programming", c.reportEnable),
                                 reportLine("Require password", c.reportRequire),
                                 reportLine("Password", c.reportPassword), QString()};
        // The report block is found by its first line and compared over four lines, the last one
        // empty.
        const auto first = lines.indexOf(report.first());
        ASSERT_GE(first, 0) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.mid(first, report.size()), report);
        // Hand programming comes before over the air in the report.
        EXPECT_EQ(lines.value(first + report.size()), "Over the Air Settings");

        // Seven in both bytes forces collectRecord to write them; the expected values are the
        // case's own 0 or 1.
        w.record().visit([](auto& x) {
            x.handProgrammingDisabled = 7;
            x.enUserPgm = 7;
        });
        w.v().collectRecord();
        // Converted to int so that a mismatch prints a number rather than a raw character.
        EXPECT_EQ(w.record().visit([](auto& x) { return int(x.handProgrammingDisabled); }), c.disabled);
        EXPECT_EQ(w.record().visit([](auto& x) { return int(x.enUserPgm); }), c.enUserPgm);
        EXPECT_EQ(w.record().visit([](auto& x) { return fieldOf(x.userPgmPassword); }), c.passwordSaved);
    }
}

// The report is printed from the record, also from the simple view where no page was loaded.
TEST_P(OtaHandProgPages, ReportFromTheSimpleView)
{
    // The window stays in the simple view and the record is written without showRecord, so the
    // report lines can only come from the record bytes.
    tk::testing::CapturedPrinter printer;
    Window w = openWindow(GetParam(), pages);
    w.record().visit([](auto& x) {
        x.handProgrammingDisabled = 0;
        std::memcpy(x.userPgmPassword, "2468", 4);
        x.otaFlexibleOperation = 1;
        std::memcpy(x.otaPagerOffCommand, "PGOFF ", 6);
    });
    w.frame->btnPrint_Click();
    const QStringList lines = printer.lastLines();
    EXPECT_TRUE(lines.contains(reportLine("Enable hand programming", "Yes"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(reportLine("Password", "2468")));
    EXPECT_TRUE(lines.contains(reportLine("Allow custom OTA commands", "Yes")));
    EXPECT_TRUE(lines.contains(reportLine("Command to turn pager off", "PGOFF ")));
    // Printing does not switch the window into the full view.
    EXPECT_FALSE(w.v().fullView());
}

// Each setValue makes the page update the boxes that depend on it at once, with no record round
// trip in between.
TEST_P(OtaHandProgPages, BoxesThatEnableOtherBoxes)
{
    Window w = openFull();
    w.record().visit([](auto& x) {
        x.otaFlexibleOperation = 0;
        x.handProgrammingDisabled = 0;
        x.enUserPgm = 1;
    });
    w.v().showRecord();
    auto& o = ota(w);
    auto& h = hand(w);

    // The custom commands box alone enables or disables both command boxes.
    o.chkOTAFlexibleOperation.setValue(1);
    EXPECT_TRUE(o.txtOTAPagerOffCommand.enabled());
    EXPECT_TRUE(o.txtOTADeleteAllCommand.enabled());
    o.chkOTAFlexibleOperation.setValue(0);
    EXPECT_FALSE(o.txtOTAPagerOffCommand.enabled());
    EXPECT_FALSE(o.txtOTADeleteAllCommand.enabled());

    // Hand programming off disables both the password option and the password.
    h.chkEnableHandProgramming.setValue(0);
    EXPECT_FALSE(h.chkEnUserPgm.enabled());
    EXPECT_FALSE(h.txtUserPgmPassword.enabled());
    // On again enables the password box even while no password is required.
    h.chkEnUserPgm.setValue(0);
    h.chkEnableHandProgramming.setValue(1);
    EXPECT_TRUE(h.chkEnUserPgm.enabled());
    EXPECT_TRUE(h.txtUserPgmPassword.enabled());
    // With hand programming on, the password box follows the require-password box.
    h.chkEnUserPgm.setValue(1);
    EXPECT_TRUE(h.txtUserPgmPassword.enabled());
    h.chkEnUserPgm.setValue(0);
    EXPECT_FALSE(h.txtUserPgmPassword.enabled());

    // collectRecord takes the boxes' last states: custom commands off, hand programming on (so the
    // disabled byte is zero) and no password required.
    w.v().collectRecord();
    w.record().visit([](auto& x) {
        EXPECT_EQ(x.otaFlexibleOperation, 0);
        EXPECT_EQ(x.handProgrammingDisabled, 0);
        EXPECT_EQ(x.enUserPgm, 0);
    });
}

// As a user types: the password takes four digits, a command box six characters of any kind.
TEST_P(OtaHandProgPages, TypingIntoTheBoxes)
{
    Window w = openFull();
    w.record().visit([](auto& x) {
        x.otaFlexibleOperation = 1;
        x.handProgrammingDisabled = 0;
        x.enUserPgm = 1;
    });
    w.v().showRecord();
    // The tab under test is brought in front and the window shown and activated, so typed keys
    // reach the clicked box through its key filter.
    w.v().SSTab1.setTab(tabIndexOf(PageId::HandProgramming));
    ASSERT_TRUE(tk::testing::showAndActivate(*w.frame));
    auto& h = hand(w);
    h.txtUserPgmPassword.setText(QString());
    tk::testing::clickOn(h.txtUserPgmPassword);
    // The letter is dropped, leaving only the digits.
    tk::testing::typeInto(h.txtUserPgmPassword, QStringLiteral("1a2"));
    EXPECT_EQ(h.txtUserPgmPassword.text(), "12");
    // Non-digits are dropped again, and the fifth digit is refused because the box takes four.
    tk::testing::typeInto(h.txtUserPgmPassword, QStringLiteral("b.345"));
    EXPECT_EQ(h.txtUserPgmPassword.text(), "1234");

    w.v().SSTab1.setTab(tabIndexOf(PageId::OverTheAir));
    auto& o = ota(w);
    o.txtOTAPagerOffCommand.setText(QString());
    tk::testing::clickOn(o.txtOTAPagerOffCommand);
    // A command box accepts any character but only the first six: "Off#1xyz" becomes "Off#1x".
    tk::testing::typeInto(o.txtOTAPagerOffCommand, QStringLiteral("Off#1xyz"));
    EXPECT_EQ(o.txtOTAPagerOffCommand.text(), "Off#1x");

    // setText skips the key filters. The short texts are saved padded with spaces: "12" as "12  "
    // and "Del" as "Del   ".
    h.txtUserPgmPassword.setText(QStringLiteral("12"));
    o.txtOTADeleteAllCommand.setText(QStringLiteral("Del"));
    w.v().collectRecord();
    EXPECT_EQ(w.record().visit([](auto& x) { return fieldOf(x.userPgmPassword); }), "12  ");
    EXPECT_EQ(w.record().visit([](auto& x) { return fieldOf(x.otaPagerOffCommand); }), "Off#1x");
    EXPECT_EQ(w.record().visit([](auto& x) { return fieldOf(x.otaDeleteAllCommand); }), "Del   ");

    // Shown again, the space-padded password keeps its spaces, unlike NUL padding, which the box
    // drops.
    w.v().showRecord();
    EXPECT_EQ(h.txtUserPgmPassword.text(), "12  ");
    w.frame->unload();
}

// Write and Save refuse a password that the pager would not give back as the box shows it,
// whether the box is enabled or not: the message, the Hand Program tab in front with the focus
// in the box where it can take it, no file dialog, nothing saved.
TEST_P(OtaHandProgPages, ShortPasswordIsRefusedBeforeWriteAndSave)
{
    // A case is refused when the password in the box is not four digits. Unticking a box
    // afterwards does not change that outcome.
    const struct {
        const char* what;
        uint8_t enUserPgm;
        const char* stored;  // four bytes
        const char* typed;   // typed over it; nullptr: left as shown
        const char* untick;  // the box then unticked, which disables the password box; nullptr: none
        bool refused;
    } cases[] = {
        {"two digits typed", 1, "7315", "12", nullptr, true},
        {"nothing typed", 1, "7315", "", nullptr, true},
        {"four digits typed", 1, "7315", "0042", nullptr, false},
        {"short password from a file", 1, "12  ", nullptr, nullptr, true},
        {"NUL-padded password from a file", 1, "98\0\0", nullptr, nullptr, true},
        {"four characters from a pager", 1, "9:;<", nullptr, nullptr, false},
        // A disabled box's password goes to the pager as well, which would hold "1200" while
        // the box and the report show "12".
        {"box disabled", 0, "12  ", nullptr, nullptr, true},
        {"four digits in a disabled box", 0, "7315", nullptr, nullptr, false},
        {"two digits typed, then no password required", 1, "7315", "12", "chkEnUserPgm", true},
        {"two digits typed, then hand programming off", 1, "7315", "12", "chkEnableHandProgramming", true},
        {"letters from a file, then no password required", 1, "ABCD", nullptr, "chkEnUserPgm", true},
        {"four digits typed, then hand programming off", 1, "7315", "0042", "chkEnableHandProgramming", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Captures every message box prompt and file dialog request for this case only.
        tk::testing::MessageBoxes boxes;
        tk::testing::FileDialogs dialogs;
        Window w = openFull();
        w.record().visit([&](auto& x) {
            x.handProgrammingDisabled = 0;
            x.enUserPgm = c.enUserPgm;
            std::memcpy(x.userPgmPassword, c.stored, 4);
        });
        w.v().showRecord();
        ASSERT_TRUE(tk::testing::showAndActivate(*w.frame));
        auto& box = hand(w).txtUserPgmPassword;
        if (c.typed != nullptr)
            box.setText(QString::fromLatin1(c.typed));
        if (c.untick != nullptr) {
            auto& h = hand(w);
            // The case names the box to untick; any name other than chkEnUserPgm's picks the
            // hand-programming box.
            tk::CheckBox& trigger = QString::fromLatin1(c.untick) == h.chkEnUserPgm.name() ? h.chkEnUserPgm
                                                                                              : h.chkEnableHandProgramming;
            trigger.setValue(0);
            // Makes sure the case really checks a disabled password box.
            ASSERT_FALSE(box.enabled());
        }
        // Another tab is put in front, so a refusal has to bring the Hand Program tab forward.
        w.v().SSTab1.setTab(tabIndexOf(PageId::General));
        // Snapshot of the record bytes, used to show that a refused save leaves the record as it
        // was.
        const std::vector<std::byte> before = [&] {
            const auto* data = static_cast<const std::byte*>(w.record().data());
            return std::vector<std::byte>(data, data + w.record().length());
        }();

        // validateView on its own returns false for a refused password.
        EXPECT_EQ(w.v().validateView(), !c.refused);
        w.frame->btnSave_Click();  // a refused check shows no dialog
        if (c.refused) {
            // Two prompts are expected: one from validateView and one from btnSave_Click, which
            // refuses before any dialog opens.
            EXPECT_EQ(boxes.prompts(), QStringList({QStringLiteral("Password MUST be 4 digits"),
                                                    QStringLiteral("Password MUST be 4 digits")}));
            // Focus goes to the password box only when the box is enabled and so can take it.
            EXPECT_EQ(box.hasFocus(), box.enabled());
            EXPECT_EQ(w.v().SSTab1.tab(), tabIndexOf(PageId::HandProgramming));
            EXPECT_TRUE(dialogs.requests().empty());
            const auto* data = static_cast<const std::byte*>(w.record().data());
            EXPECT_EQ(std::vector<std::byte>(data, data + w.record().length()), before);
        } else {
            // An accepted password shows no message and leads to exactly one file dialog request.
            EXPECT_EQ(boxes.count(), 0);
            EXPECT_EQ(dialogs.requests().size(), 1u);
        }
        w.frame->unload();
    }
}

// The Q6 window shows the tabs' captions in the current language; the Q7 window keeps its texts.
TEST_P(OtaHandProgPages, CaptionsFollowTheLanguageInQ6Only)
{
    const bool q6 = GetParam() == TabbedFamily::Q6;
    // Q6 and Q7 may name a control differently. row is the language text the Q6 window shows, and
    // design is the fixed text the Q7 window keeps.
    const struct {
        const char* q6Name;
        const char* q7Name;
        int row;
        const char* design;
    } captions[] = {
        {"frameOTAOptions", "Frame13", 101, "Over the air options "},
        {"chkOTAEnSetTime", "chkOTAEnSetTime", 102, "Allow setting of time"},
        {"chkOTAEnTurnOff", "chkOTAEnTurnOff", 103, "Allow pager to be turned off"},
        {"chkOTAEnMsgDelete", "chkOTAEnMsgDelete", 104, "Allow all messages to be deleted"},
        {"chkOTAEnAlertModeChange", "chkOTAEnAlertModeChange", 105, "Allow alert mode to be changed"},
        {"chkOTAEnCapCodeChange", "chkOTAEnCapCodeChange", 106, "Allow cap code to be changed"},
        {"chkOTAEnOperationChange", "chkOTAEnOperationChange", 107, "Allow Capcodes/Beepcodes to be enabled or disabled"},
        {"chkOTAFlexibleOperation", "chkOTAFlexibleOperation", 108, "Allow custom OTA commands for the following"},
        {"lblOTAPagerOffCmd", "Label102", 109, "Command to turn pager off"},
        {"lblOTADeleteMsgCmd", "Label103", 110, "Command to delete all mesages"},
        {"frameHandProgram", "Frame6", 112, "Hand programming "},
        {"lblHandProgramEnable", "lblEnable", 113, "Enable"},
        {"lblHandProgramRequirePassword", "lblRequirePassword", 114, "Require password"},
        {"lblHandProgramPassword", "Label43", 115, "Password"},
    };
    // The language is set before each window opens, so the captions are read as that window loaded
    // them for the language.
    for (int language : {languageEnglish, languageGerman}) {
        setLanguage(language);
        Window w = openFull();
        QWidget* root = w.v().SSTab1.widget();
        for (const auto& c : captions) {
            const QString name = QString::fromLatin1(q6 ? c.q6Name : c.q7Name);
            const QString expected = q6 ? getLanguageText(c.row) : QString::fromLatin1(c.design);
            // The control is looked up under the tab widget first as a check box, then as a frame,
            // then as a label; a name matching none of them is a failure.
            if (auto* box = tk::find<tk::CheckBox>(root, name))
                EXPECT_EQ(box->caption(), expected) << c.q6Name << " " << language;
            else if (auto* frame = tk::find<tk::Frame>(root, name))
                EXPECT_EQ(frame->caption(), expected) << c.q6Name << " " << language;
            else if (auto* label = tk::find<tk::Label>(root, name))
                EXPECT_EQ(label->caption(), expected) << c.q6Name << " " << language;
            else
                ADD_FAILURE() << "no control " << name.toStdString();
        }
        // Tabs 8 and 9 are the two under test; in Q6 their captions come from language rows 100
        // and 111.
        EXPECT_EQ(w.v().SSTab1.tabCaption(8), q6 ? getLanguageText(100) : QStringLiteral("Over The Air"));
        EXPECT_EQ(w.v().SSTab1.tabCaption(9), q6 ? getLanguageText(111) : QStringLiteral("Hand Program"));
    }
}

}  // namespace
