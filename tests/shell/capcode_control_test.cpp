/*
 * Tests simpleCapcodeControl on a host form. setup fills up to eight rows, each with an enable
 * check, a capcode box, an increment-mode list and a frame label, plus a startup text; done copies
 * these back out. The fixture points QSettings at a temporary folder before loading the host, so
 * each case can write the advanced-password setting by hand. Cases cover row visibility and
 * clamping of the row count, language captions, the increment step and its range message,
 * validation on leaving a capcode box, input limits, and the password check that raises
 * onAdvancedOK. Message boxes are recorded with tk::testing::MessageBoxes so their prompts can be
 * compared.
 */
#include "Language.h"
#include "english_texts.h"
#include "gui_test.h"
#include "simpleCapcodeControl.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Enable flags follow the control's convention: -1 is on and 0 is off, and any nonzero value is
// treated as enabled.
constexpr int16_t on = -1;
constexpr int16_t off = 0;

class Host : public tk::Form {
public:
    Host() : tk::Form(QStringLiteral("frmHost")) { setClientSize(9180, 9030); }
    simpleCapcodeControl simpleCapcodeControl1{this, QStringLiteral("simpleCapcodeControl1")};
};

// Mirrors the four parameters that setup takes and done fills. Eight slots match the most rows the
// control shows.
struct Values {
    std::array<int16_t, 8> enables{};
    std::array<int32_t, 8> capcodes{};
    std::array<int16_t, 8> increments{};
    QString startup;
};

class CapcodeControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        useEnglishTexts();
        // Settings come from an empty folder of our own, never the user's.
        ASSERT_TRUE(settingsDir.isValid());
        // Redirected before the host loads and before any case writes a settings file.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        host.load();
    }

    void setup(int count, const Values& v)
    {
        control().setup(count, v.enables, v.capcodes, v.startup, v.increments);
    }
    // Slots start at a sentinel (99 by default), so any slot that done does not write keeps it.
    // This shows exactly which rows were copied back.
    Values done(int16_t fill = 99)
    {
        Values v;
        v.enables.fill(fill);
        v.capcodes.fill(fill);
        v.increments.fill(fill);
        control().done(v.enables, v.capcodes, v.startup, v.increments);
        return v;
    }
    simpleCapcodeControl& control() { return host.simpleCapcodeControl1; }
    // Writes the settings file as a user would, by hand.
    void writeSetting(const QString& value)
    {
        // The folder and file name are where the redirected user-scope native settings are looked
        // up.
        ASSERT_TRUE(QDir().mkpath(settingsDir.path() + QStringLiteral("/velmoran")));
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Writes a single group and key; the value is written raw, so a comma stays part of it.
        file.write("[simpleCapcodeControl]\nadvancedPassword=" + value.toUtf8() + "\n");
    }
    QString settingsFile() const { return settingsDir.path() + QStringLiteral("/velmoran/velmoran.conf"); }

    QTemporaryDir settingsDir;
    Host host;
};

// ---- setup and done ---------------------------------------------------------------------

class CapcodeControlRows : public CapcodeControl, public ::testing::WithParamInterface<int> {};

// For counts 4 and 6, rows below the count are visible and show their values, and the rest are
// hidden. The frame label is capcode modulo 8, so 1234 gives 2. done copies only the first count
// rows and leaves the others at 99.
TEST_P(CapcodeControlRows, SetupShowsAndDoneReturnsTheRows)
{
    const int count = GetParam();
    const Values in{{on, off, on, off, on, on, on, on},
                    {1234, 8, 2097151, 100, 555, 77777, 42, 43},
                    {1, 0, 3, 4, 2, 0, 1, 1},
                    QStringLiteral("HELLO PAGER")};
    setup(count, in);
    auto& c = control();
    for (int row = 0; row < simpleCapcodeControl::maxCapcodeRows; ++row) {
        SCOPED_TRACE(row);
        const bool shown = row < count;
        EXPECT_EQ(c.lblNumber[row].visible(), shown);
        EXPECT_EQ(c.chkEnCapcode[row].visible(), shown);
        EXPECT_EQ(c.txtCapcode[row].visible(), shown);
        EXPECT_EQ(c.capcodeInc[row].visible(), shown);
        EXPECT_EQ(c.lblFrame[row].visible(), shown);
        if (!shown)
            continue;
        const auto r = static_cast<std::size_t>(row);
        const bool enabled = in.enables[r] != 0;
        EXPECT_EQ(c.txtCapcode[row].text(), QString::number(in.capcodes[r]));
        EXPECT_EQ(c.lblFrame[row].caption(), QString::number(in.capcodes[r] % 8));
        EXPECT_EQ(c.chkEnCapcode[row].value(), enabled ? 1 : 0);
        // The list offers five modes, 0 through 4, and the stored mode is used as the list index.
        EXPECT_EQ(c.capcodeInc[row].listCount(), 5);
        EXPECT_EQ(c.capcodeInc[row].listIndex(), in.increments[r]);
        EXPECT_EQ(c.capcodeInc[row].enabled(), enabled);
        EXPECT_EQ(c.txtCapcode[row].enabled(), enabled);
    }
    EXPECT_EQ(c.txtCapcode[0].text(), QStringLiteral("1234"));
    EXPECT_EQ(c.lblFrame[0].caption(), QStringLiteral("2"));
    EXPECT_EQ(c.txtStartup.text(), in.startup);

    const Values out = done();
    for (std::size_t r = 0; r < 8; ++r) {
        const bool copied = static_cast<int>(r) < count;
        EXPECT_EQ(out.enables[r], copied ? in.enables[r] : 99) << r;
        EXPECT_EQ(out.capcodes[r], copied ? in.capcodes[r] : 99) << r;
        EXPECT_EQ(out.increments[r], copied ? in.increments[r] : 99) << r;
    }
    EXPECT_EQ(out.startup, in.startup);
}

INSTANTIATE_TEST_SUITE_P(Counts, CapcodeControlRows, ::testing::Values(4, 6));

// done reads the checks, lists and startup text as they stand now. A capcode typed but not yet
// validated is not stored, so row 3 still returns 400. Changing a check also enables or disables
// that row's list.
TEST_F(CapcodeControl, DoneFollowsTheUsersChoices)
{
    setup(4, {{on, on, off, off}, {100, 200, 300, 400}, {0, 0, 0, 0}, QStringLiteral("A")});
    auto& c = control();
    c.chkEnCapcode[0].setValue(0);
    c.chkEnCapcode[2].setValue(1);
    c.capcodeInc[1].setListIndex(4);
    c.txtStartup.setText(QStringLiteral("NEW TEXT"));
    c.txtCapcode[3].setText(QStringLiteral("500"));  // typed, not yet validated
    const Values out = done();
    EXPECT_EQ((std::vector<int16_t>(out.enables.begin(), out.enables.begin() + 4)),
              (std::vector<int16_t>{off, on, on, off}));
    EXPECT_EQ(out.increments[1], 4);
    EXPECT_EQ(out.capcodes[3], 400);
    EXPECT_EQ(out.startup, QStringLiteral("NEW TEXT"));
    EXPECT_FALSE(c.capcodeInc[0].enabled());
    EXPECT_TRUE(c.capcodeInc[2].enabled());
}

// Count 12 is clamped to 8; spans of four cap a count of 6 at 4; a negative count gives 0. Modes 9
// and -1 are not list entries, so the list has no selection, yet done returns them unchanged.
TEST_F(CapcodeControl, SetupKeepsWithinItsArrays)
{
    auto& c = control();
    const std::array<int16_t, 8> enables{on, on, on, on, on, on, on, on};
    const std::array<int32_t, 8> capcodes{10, 11, 12, 13, 14, 15, 16, 17};
    const std::array<int16_t, 8> increments{0, 1, 2, 3, 4, 9, -1, 0};

    c.setup(12, enables, capcodes, QString(), increments);
    EXPECT_EQ(c.count(), 8);
    EXPECT_TRUE(c.txtCapcode[7].visible());
    // Modes the list cannot show: no selection, and they are kept.
    EXPECT_EQ(c.capcodeInc[5].listIndex(), -1);
    EXPECT_EQ(c.capcodeInc[6].listIndex(), -1);
    const Values out = done();
    EXPECT_EQ(out.increments[5], 9);
    EXPECT_EQ(out.increments[6], -1);

    c.setup(6, std::span(enables).first(4), std::span(capcodes).first(4), QString(), std::span(increments).first(4));
    EXPECT_EQ(c.count(), 4);
    EXPECT_FALSE(c.txtCapcode[4].visible());
    c.setup(-3, enables, capcodes, QString(), increments);
    EXPECT_EQ(c.count(), 0);
    EXPECT_FALSE(c.txtCapcode[0].visible());

    // A later setup with more rows shows them again.
    c.setup(6, enables, capcodes, QString(), increments);
    EXPECT_TRUE(c.txtCapcode[5].visible());
    EXPECT_FALSE(c.txtCapcode[6].visible());
}

// Under Spanish, one title is checked literally and the rest against their entries in the language
// table.
TEST_F(CapcodeControl, CaptionsComeFromTheLanguageTable)
{
    setLanguage(languageSpanish);
    setup(4, {});
    auto& c = control();
    EXPECT_EQ(c.lblTitleNumber.caption(), QStringLiteral("Número"));
    EXPECT_EQ(c.lblTitleEnable.caption(), getLanguageText(18));
    EXPECT_EQ(c.lblTitleCapcode.caption(), getLanguageText(19));
    EXPECT_EQ(c.lblTitleAutoIncrement.caption(), getLanguageText(20));
    EXPECT_EQ(c.lblTitleFrame.caption(), getLanguageText(21));
    EXPECT_EQ(c.frameStartupText.caption(), getLanguageText(34));
    EXPECT_EQ(c.frameConfigCapcodes.caption(), getLanguageText(28));
    EXPECT_EQ(c.StepCmd.caption(), getLanguageText(29));
    EXPECT_EQ(c.frameTextAndPass.caption(), getLanguageText(30));
    EXPECT_EQ(c.btnAdvancedOK.caption(), getLanguageText(31));
}

// ---- increments -------------------------------------------------------------------------

struct IncrementCase {
    const char* name;
    std::array<int16_t, 4> enables;
    std::array<int16_t, 4> modes;
    std::array<int32_t, 4> capcodes;
    std::array<const char*, 4> boxes;  // box texts before the step (nullptr: as set up)
    // Stored capcodes after the step, with the box texts and message prompts expected alongside.
    std::array<int32_t, 4> expected;
    std::array<const char*, 4> expectedBoxes;
    std::vector<std::string> messages;
};

class CapcodeIncrements : public CapcodeControl, public ::testing::WithParamInterface<IncrementCase> {};

// Each case runs twice, once by clicking StepCmd and once by triggerAutoIncrementUpdate, and both
// must give the same result. From EveryMode, starting at 1000: mode 1 adds 8 (1008), mode 2
// subtracts 8 (992), mode 3 adds 1 (1001), mode 4 subtracts 1 (999), and mode 0 or a disabled row
// stays put. A result outside 8..2097151 is refused per row with a one-based "Capcode N" prompt,
// while the other rows still step: 15 in mode 2 would give 7, so it stays 15.
TEST_P(CapcodeIncrements, ManualIncrementAppliesEachEnabledRowOnce)
{
    const auto& c = GetParam();
    for (const bool byTrigger : {false, true}) {
        SCOPED_TRACE(byTrigger ? "triggerAutoIncrementUpdate" : "StepCmd");
        Values in;
        std::copy(c.enables.begin(), c.enables.end(), in.enables.begin());
        std::copy(c.modes.begin(), c.modes.end(), in.increments.begin());
        std::copy(c.capcodes.begin(), c.capcodes.end(), in.capcodes.begin());
        setup(4, in);
        for (int r = 0; r < 4; ++r) {
            if (c.boxes[static_cast<std::size_t>(r)] != nullptr)
                control().txtCapcode[r].setText(QString::fromLatin1(c.boxes[static_cast<std::size_t>(r)]));
        }
        // Records the prompts of message boxes raised while it is alive, fresh for each pass.
        tk::testing::MessageBoxes boxes;
        if (byTrigger)
            control().triggerAutoIncrementUpdate();
        else
            ASSERT_TRUE(control().StepCmd.click());
        const Values out = done();
        for (std::size_t r = 0; r < 4; ++r) {
            EXPECT_EQ(out.capcodes[r], c.expected[r]) << "row " << r;
            EXPECT_EQ(control().txtCapcode[static_cast<int>(r)].text().toStdString(), c.expectedBoxes[r])
                << "row " << r;
        }
        std::vector<std::string> prompts;
        for (const auto& p : boxes.prompts())
            prompts.push_back(p.toStdString());
        EXPECT_EQ(prompts, c.messages);
    }
}

// EmptyBoxIsNotMadeUp: the step reads the box text, so an empty box is refused and keeps 500.
// UnvalidatedTypingIsStoredByTheStep: the typed 250 is stored even in disabled row 1.
INSTANTIATE_TEST_SUITE_P(
    Table, CapcodeIncrements,
    ::testing::Values(
        IncrementCase{"TopOfRangeRefusedOthersStillStep",
                      {on, on, off, off}, {1, 3, 0, 0}, {2097151, 100, 20, 30}, {},
                      {2097151, 101, 20, 30}, {"2097151", "101", "20", "30"},
                      {"Capcode 1 is out of range, Check value"}},
        IncrementCase{"EveryMode",
                      {on, on, on, on}, {1, 2, 3, 4}, {1000, 1000, 1000, 1000}, {},
                      {1008, 992, 1001, 999}, {"1008", "992", "1001", "999"}, {}},
        IncrementCase{"RangeEdges",
                      {on, on, on, on}, {2, 4, 1, 2}, {15, 9, 2097143, 16}, {},
                      {15, 8, 2097151, 8}, {"15", "8", "2097151", "8"},
                      {"Capcode 1 is out of range, Check value"}},
        IncrementCase{"DisabledRowsAndModeZeroStay",
                      {off, on, off, on}, {1, 0, 3, 0}, {1000, 2000, 3000, 4000}, {},
                      {1000, 2000, 3000, 4000}, {"1000", "2000", "3000", "4000"}, {}},
        IncrementCase{"EmptyBoxIsNotMadeUp",
                      {on, on, off, off}, {3, 3, 0, 0}, {500, 10, 0, 0}, {"", nullptr, nullptr, nullptr},
                      {500, 11, 0, 0}, {"", "11", "0", "0"},
                      {"Capcode 1 is out of range, Check value"}},
        IncrementCase{"UnvalidatedTypingIsStoredByTheStep",
                      {on, off, off, off}, {3, 0, 0, 0}, {100, 200, 0, 0}, {nullptr, "250", nullptr, nullptr},
                      {101, 250, 0, 0}, {"101", "250", "0", "0"}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- validation -------------------------------------------------------------------------

TEST_F(CapcodeControl, LeavingACapcodeBox)
{
    struct Case {
        const char* text;
        bool cancelled;
        int32_t stored;
        const char* shown;
        const char* frame;
    };
    // Prompt expected only for the cases that are cancelled.
    const char* const rangeMessage = "CapCode value MUST lie within the range 8 through 2097151";
    // Accepted values from 8 to 2097151 are stored, shown zero-padded to seven digits, and framed
    // as value modulo 8: "1234" gives "0001234" and frame 2. An empty box is accepted without
    // storing and gives frame "invalid". A parsable out-of-range number cancels, keeps 777, and
    // still shows its frame (2097152 modulo 8 is 0). Text too long or not all digits shows
    // "invalid".
    const Case cases[] = {
        {"1234", false, 1234, "0001234", "2"},
        {"8", false, 8, "0000008", "0"},
        {"2097151", false, 2097151, "2097151", "7"},
        {"0000009", false, 9, "0000009", "1"},
        {"", false, 777, "", "invalid"},
        {"7", true, 777, "7", "7"},
        {"0", true, 777, "0", "0"},
        {"2097152", true, 777, "2097152", "0"},
        {"99999999999", true, 777, "99999999999", "invalid"},
        {"12a", true, 777, "12a", "invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case starts from a fresh setup with 777 stored in row 0.
        setup(4, {{on, on, on, on}, {777, 8, 8, 8}, {}, QString()});
        auto& box = control().txtCapcode[0];
        box.setText(QString::fromLatin1(c.text));
        tk::testing::MessageBoxes boxes;
        bool cancel = false;
        box.onValidate(cancel);
        EXPECT_EQ(cancel, c.cancelled);
        EXPECT_EQ(boxes.prompts(), c.cancelled ? QStringList{rangeMessage} : QStringList{});
        EXPECT_EQ(box.text().toStdString(), c.shown);
        EXPECT_EQ(control().lblFrame[0].caption().toStdString(), c.frame);
        EXPECT_EQ(done().capcodes[0], c.stored);
    }
}

// Typing keeps only digits and stops at seven: "1a2-3.b4567890" yields "1234567". The startup text
// stops at fourteen characters.
TEST_F(CapcodeControl, TypingAndPastingHoldToDigits)
{
    setup(4, {{on, on, on, on}, {8, 8, 8, 8}, {}, QString()});
    ASSERT_TRUE(tk::testing::showAndActivate(host));
    auto& box = control().txtCapcode[0];
    box.setText(QString());
    box.setFocus();
    tk::testing::typeInto(box, QStringLiteral("1a2-3.b4567890"));
    EXPECT_EQ(box.text(), QStringLiteral("1234567"));

    auto& other = control().txtCapcode[1];
    other.setText(QString());
    other.setFocus();
    // A paste goes in character for character or not at all.
    QGuiApplication::clipboard()->setText(QStringLiteral("9x8 7-6"));
    // Shift+Insert pastes into the line edit inside the box. A paste containing any non-digit is
    // rejected whole.
    QTest::keyClick(other.widget()->findChild<QLineEdit*>(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(other.text(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("9876"));
    QTest::keyClick(other.widget()->findChild<QLineEdit*>(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(other.text(), QStringLiteral("9876"));

    // Moving on validates the box.
    tk::testing::clickOn(control().txtCapcode[2]);
    EXPECT_EQ(other.text(), QStringLiteral("0009876"));
    EXPECT_EQ(done().capcodes[1], 9876);

    auto& startup = control().txtStartup;
    startup.setText(QString());
    startup.setFocus();
    tk::testing::typeInto(startup, QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
    EXPECT_EQ(startup.text(), QStringLiteral("ABCDEFGHIJKLMN"));
    EXPECT_EQ(done().startup, QStringLiteral("ABCDEFGHIJKLMN"));
    // The host was shown for real key input, so it is unloaded here.
    host.unload();
}

// ---- advanced-settings password ---------------------------------------------------------

TEST_F(CapcodeControl, PasswordRaisesAdvancedOKOnlyWhenExact)
{
    // With no setting or an empty one, the built-in password applies. Matching is exact and
    // case-sensitive, so a trailing blank or one missing character fails. A configured value
    // replaces the built-in password entirely.
    struct Case {
        const char* setting;  // nullptr: none
        const char* typed;
        bool raised;
    };
    const Case cases[] = {
        {nullptr, "tramolk507", true},
        {nullptr, "TRAMOLK507", false},
        {nullptr, "tramolk50", false},
        {nullptr, "tramolk507 ", false},
        {nullptr, "", false},
        {"", "tramolk507", true},
        {"Secret 9", "Secret 9", true},
        {"Secret 9", "secret 9", false},
        {"Secret 9", "tramolk507", false},
        {"a,b", "a,b", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.setting ? c.setting : "<none>") + " / " + c.typed);
        if (c.setting != nullptr)
            writeSetting(QString::fromLatin1(c.setting));
        setup(4, {});
        int raised = 0;
        control().onAdvancedOK = [&raised] { ++raised; };
        control().txtAdvancedPassword.setText(QString::fromLatin1(c.typed));
        ASSERT_TRUE(control().btnAdvancedOK.click());
        EXPECT_EQ(raised, c.raised ? 1 : 0);
        // The typed text is left in the box whether or not the click raised onAdvancedOK.
        EXPECT_EQ(control().txtAdvancedPassword.text(), QString::fromLatin1(c.typed));
        // Removes the file so the next case starts with no setting.
        QFile::remove(settingsFile());
    }
}

// Checking the built-in password must not create the settings file.
TEST_F(CapcodeControl, PasswordSettingIsNeverWritten)
{
    setup(4, {});
    control().txtAdvancedPassword.setText(QStringLiteral("tramolk507"));
    control().btnAdvancedOK.click();
    EXPECT_FALSE(QFile::exists(settingsFile()));
}

} // namespace
