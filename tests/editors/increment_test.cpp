// Capcode auto-increment in the tabbed windows: "Manually Increment", the step
// after a verified write in both views, the range messages and the modes shared
// between windows; and one write and verify of a Q6 pager end to end.
#include "tabbed_test_support.h"

#include "Dllinclude.h"

#include <kestrix/sim_control.h>

#include <chrono>
#include <string>

namespace {

using namespace tabbedtest;

// Plain fixture: each test picks the family itself, since the table below mixes Q6 and Q7 rows.
class Increments : public TabbedWindowTest {};

// Suffix of every range prompt, which opens with the row's one-based name: row index 0 reads
// "Capcode 1" and row index 3 reads "Capcode 4".
const QString keepingOldValue = QStringLiteral(" is out of range, Keeping old value");

// Each case steps row 0 once. Mode 1 adds 8 (100 to 108), mode 2 subtracts 8 (100 to 92), mode 3
// adds 1, mode 4 subtracts 1, and mode 0 leaves the value. The accepted range runs from 8 to
// 2097151: 2097150 + 1 and 9 - 1 pass, while 2097150 + 8, 2097151 + 1, 8 - 8 and 8 - 1 are
// refused. A disabled row neither moves nor prompts.
TEST_F(Increments, ManualIncrementTable)
{
    const struct {
        TabbedFamily family;
        int16_t mode;
        int start;
        bool enabled;
        const char* box;
        int record;
        const char* message;
    } cases[] = {
        {TabbedFamily::Q6, 1, 100, true, "108", 108, nullptr},
        {TabbedFamily::Q7, 2, 100, true, "92", 92, nullptr},
        {TabbedFamily::Q6, 3, 2097150, true, "2097151", 2097151, nullptr},
        {TabbedFamily::Q7, 4, 9, true, "8", 8, nullptr},
        {TabbedFamily::Q6, 0, 100, true, "100", 100, nullptr},
        {TabbedFamily::Q6, 1, 2097150, true, "2097150", 2097150, "Capcode 1"},
        {TabbedFamily::Q7, 1, 2097150, true, "2097150", 2097150, "Capcode 1"},
        {TabbedFamily::Q6, 2, 8, true, "8", 8, "Capcode 1"},
        {TabbedFamily::Q7, 3, 2097151, true, "2097151", 2097151, "Capcode 1"},
        {TabbedFamily::Q6, 4, 8, true, "8", 8, "Capcode 1"},
        {TabbedFamily::Q6, 1, 100, false, "100", 100, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(familyName(c.family)) + " mode " + std::to_string(c.mode) + " from " +
                     std::to_string(c.start));
        tk::testing::MessageBoxes boxes;
        // The modes live in an array shared by all windows that outlives each window, so every
        // case clears it before opening; otherwise the previous case's mode would be loaded into
        // the new lists.
        capcodeIncrementModes.fill(0);
        Window w = openInFullView(c.family);
        auto& g = w.general();
        w.record().capcode(0).capcode = c.start;
        w.record().capcode(0).enabled = c.enabled ? 1 : 0;
        w.v().showRecord();
        g.ccinc[0].setListIndex(c.mode);
        EXPECT_EQ(capcodeIncrementModes[0], c.mode);

        g.StepCmd.click();
        EXPECT_EQ(g.txtCapcode[0].text(), c.box);
        EXPECT_EQ(w.record().capcode(0).capcode, c.record);
        // A refused step raises exactly one prompt and leaves the box and the record at the start
        // value. An accepted step raises none.
        EXPECT_EQ(boxes.prompts(),
                  c.message ? QStringList{QString::fromLatin1(c.message) + keepingOldValue} : QStringList{});
        EXPECT_EQ(incrementPending, 0);
    }
}

// Row 0 steps by +1 and row 1 by -1. Two presses take them from 1000 to 1002 and 998, so one press
// moves each enabled row exactly once.
TEST_F(Increments, EveryEnabledRowMovesOncePerPress)
{
    Window w = openInFullView(TabbedFamily::Q6);
    auto& g = w.general();
    for (int row : {0, 1}) {
        w.record().capcode(row).capcode = 1000;
        w.record().capcode(row).enabled = 1;
    }
    w.v().showRecord();
    g.ccinc[0].setListIndex(3);
    g.ccinc[1].setListIndex(4);
    g.StepCmd.click();
    EXPECT_EQ(g.txtCapcode[0].text(), "1001");
    EXPECT_EQ(g.txtCapcode[1].text(), "999");
    // The frame captions follow the new capcodes and match the capcode modulo 8: 1001 % 8 = 1 and
    // 999 % 8 = 7.
    EXPECT_EQ(g.lblFrame[0].caption(), "1");
    EXPECT_EQ(g.lblFrame[1].caption(), "7");
    g.StepCmd.click();
    EXPECT_EQ(g.txtCapcode[0].text(), "1002");
    EXPECT_EQ(g.txtCapcode[1].text(), "998");
    // The press updates the record itself, with no collectRecord call.
    EXPECT_EQ(w.record().capcode(0).capcode, 1002);
    EXPECT_EQ(w.record().capcode(1).capcode, 998);
}

// Row index 3 has unsaved edits, and 2097147 + 8 = 2097155 is beyond 2097151, so the step is
// refused. The box keeps the typed 2097147 with frame 3, and the edited private box stays 0. The
// record keeps 500 and private 1, so a refused step writes nothing into the record.
TEST_F(Increments, OutOfRangeRestoresOnlyTheCapcodeBox)
{
    tk::testing::MessageBoxes boxes;
    Window w = openInFullView(TabbedFamily::Q6);
    auto& g = w.general();
    w.record().capcode(3).capcode = 500;
    w.record().capcode(3).enabled = 1;
    w.record().capcode(3).isPrivate = 1;
    w.v().showRecord();
    // Unsaved edits of row 4: its private box and its capcode.
    g.chkCapcodeIsPrivate[3].setValue(0);
    g.txtCapcode[3].setText(QStringLiteral("2097147"));
    g.ccinc[3].setListIndex(1);
    g.StepCmd.click();
    EXPECT_EQ(boxes.prompts(), QStringList{"Capcode 4" + keepingOldValue});
    EXPECT_EQ(g.txtCapcode[3].text(), "2097147");
    EXPECT_EQ(g.lblFrame[3].caption(), "3");
    EXPECT_EQ(g.chkCapcodeIsPrivate[3].value(), 0);
    EXPECT_EQ(w.record().capcode(3).capcode, 500);
    EXPECT_EQ(w.record().capcode(3).isPrivate, 1);
}

// In the simple view the step acts on simpleCapcodeControl1: mode 1 moves its box from 100 to 108,
// and collectRecord carries that into the record. Its list writes the same shared mode array as
// the full view's lists.
TEST_F(Increments, StepAfterWriteGoesThroughTheCapcodeControlInTheSimpleView)
{
    Window w = openWindow(TabbedFamily::Q7);
    auto& control = w.v().simpleCapcodeControl1;
    w.record().capcode(0).capcode = 100;
    w.record().capcode(0).enabled = 1;
    w.v().showRecord();
    control.capcodeInc[0].setListIndex(1);
    w.v().incrementAfterWrite();
    EXPECT_EQ(control.txtCapcode[0].text(), "108");
    w.v().collectRecord();
    EXPECT_EQ(w.record().capcode(0).capcode, 108);
    EXPECT_EQ(capcodeIncrementModes[0], 1);

    // In the full view the window's own boxes move, and the record with them.
    enterAdvancedPassword(w.v());
    w.general().ccinc[0].setListIndex(3);
    w.v().incrementAfterWrite();
    EXPECT_EQ(w.general().txtCapcode[0].text(), "109");
    EXPECT_EQ(w.record().capcode(0).capcode, 109);
}

// Modes set in a Q6 window, from either view, stay in the shared array after it closes, and the
// next Q6 window loads them into both views. A Q7 window loads them into its simple view, but its
// full view shows every row at 0, and after it closes all six entries are 0.
TEST_F(Increments, ModesCarryFromWindowToWindowExceptIntoTheQ7FullView)
{
    {
        Window q6 = openWindow(TabbedFamily::Q6);
        // A mode chosen in the simple view reaches the Q6 full view.
        q6.v().simpleCapcodeControl1.capcodeInc[2].setListIndex(2);
        enterAdvancedPassword(q6.v());
        EXPECT_EQ(q6.general().ccinc[2].listIndex(), 2);
        q6.general().ccinc[3].setListIndex(3);
    }
    EXPECT_EQ(capcodeIncrementModes[2], 2);
    EXPECT_EQ(capcodeIncrementModes[3], 3);
    {
        Window q6 = openWindow(TabbedFamily::Q6);
        EXPECT_EQ(q6.v().simpleCapcodeControl1.capcodeInc[3].listIndex(), 3);
        enterAdvancedPassword(q6.v());
        EXPECT_EQ(q6.general().ccinc[3].listIndex(), 3);
        EXPECT_EQ(q6.general().ccinc[2].listIndex(), 2);
    }
    {
        Window q7 = openWindow(TabbedFamily::Q7);
        EXPECT_EQ(q7.v().simpleCapcodeControl1.capcodeInc[3].listIndex(), 3);
        enterAdvancedPassword(q7.v());
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(q7.general().ccinc[row].listIndex(), 0) << row;
    }
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(capcodeIncrementModes[static_cast<std::size_t>(row)], 0) << row;
}

// ---- End to end ---------------------------------------------------------------------------

class Q6PagerWrite : public TabbedWindowTest {
protected:
    // Creates a simulated programmer at path with a pager inserted and no latency, then opens it.
    // The device and its pager must exist before openPagerProgrammer, and the test stops unless a
    // connection is reported.
    void SetUp() override
    {
        TabbedWindowTest::SetUp();
        kestrixSimReset();
        kestrixSimSetZeroLatency(1);
        ASSERT_EQ(kestrixSimAddProgrammer(path, 2), 0);
        ASSERT_EQ(kestrixSimSetPagerInserted(path, 1), 0);
        ProgrammerPathRecord record{};
        std::strncpy(record.path, path, sizeof record.path);
        ASSERT_NE(dllinclude::openPagerProgrammer(record), 0);
        ASSERT_TRUE(tk::testing::waitUntil([] { return dllinclude::isPagerConnected() != 0; }));
    }
    void TearDown() override
    {
        dllinclude::closePagerProgrammer();
        kestrixSimReset();
        TabbedWindowTest::TearDown();
    }
    static constexpr const char* path = "/dev/hidraw-tabbed-test";
};

// Rows 0 and 1 step +8 and -1. After the write, the boxes and Q6Globals::record hold 1008 and
// 1999, but a read-back shows 1000 and 2000. The pager therefore gets the pre-step values, and the
// step prepares the next pager.
TEST_F(Q6PagerWrite, WriteVerifyThenIncrement)
{
    Window w = openWindow(TabbedFamily::Q6);
    auto& frame = *w.frame;
    enterAdvancedPassword(w.v());
    auto& g = w.general();
    g.txtCapcode[0].setText(QStringLiteral("1000"));
    g.chkEnCapcode[1].setValue(1);
    g.txtCapcode[1].setText(QStringLiteral("2000"));
    g.ccinc[0].setListIndex(1);  // +8
    g.ccinc[1].setListIndex(4);  // -1
    g.txtSerialNo.setText(QStringLiteral("55555"));

    const auto panel3 = [&] { return frame.StatusBar1.panelText(3); };
    // Each click waits first for its button to be enabled; ASSERT_TRUE ends the test if waitUntil
    // gives up.
    ASSERT_TRUE(tk::testing::waitUntil([&] { return frame.btnWrite.enabled(); }));
    frame.btnWrite_Click();
    // The outcome is read from status panel 3, allowing up to 20 seconds for write and verify.
    ASSERT_TRUE(tk::testing::waitUntil([&] { return panel3() == frametext::pagerWritten; }, std::chrono::seconds(20)))
        << panel3().toStdString();

    // The written capcodes advanced for the next pager, in the boxes and in the record.
    EXPECT_EQ(g.txtCapcode[0].text(), "1008");
    EXPECT_EQ(g.txtCapcode[1].text(), "1999");
    EXPECT_EQ(Q6Globals::record.capcodes[0].capcode, 1008);
    EXPECT_EQ(Q6Globals::record.capcodes[1].capcode, 1999);

    // Reading the pager back shows what was written.
    ASSERT_TRUE(tk::testing::waitUntil([&] { return frame.btnRead.enabled(); }));
    frame.btnRead_Click();
    ASSERT_TRUE(tk::testing::waitUntil([&] { return panel3() == frametext::pagerRead; }, std::chrono::seconds(20)));
    EXPECT_EQ(g.txtCapcode[0].text(), "1000");
    EXPECT_EQ(g.txtCapcode[1].text(), "2000");
    EXPECT_EQ(g.chkEnCapcode[1].value(), 1);
    EXPECT_EQ(g.txtSerialNo.text(), "55555");
    EXPECT_EQ(g.cbBaud.text(), "1200bps");
}

// The first write stores 7777777. The second types 1111 and ticks SerNumKeep, yet the box and the
// record show 7777777 again, while the new capcode 3000 is still written.
TEST_F(Q6PagerWrite, KeepSerialWriteKeepsThePagersSerialNumber)
{
    Window w = openWindow(TabbedFamily::Q6);
    auto& frame = *w.frame;
    enterAdvancedPassword(w.v());
    auto& g = w.general();
    const auto panel3 = [&] { return frame.StatusBar1.panelText(3); };
    const auto writeAndWait = [&] {
        // Clearing panel 3 first makes the wait see this write's message rather than the earlier
        // one.
        frame.StatusBar1.setPanelText(3, QString());
        ASSERT_TRUE(tk::testing::waitUntil([&] { return frame.btnWrite.enabled(); }));
        frame.btnWrite_Click();
        ASSERT_TRUE(
            tk::testing::waitUntil([&] { return panel3() == frametext::pagerWritten; }, std::chrono::seconds(20)))
            << panel3().toStdString();
    };

    g.txtSerialNo.setText(QStringLiteral("7777777"));
    writeAndWait();

    g.txtSerialNo.setText(QStringLiteral("1111"));
    g.txtCapcode[0].setText(QStringLiteral("3000"));
    g.SerNumKeep.setValue(1);
    writeAndWait();
    EXPECT_EQ(g.txtSerialNo.text(), "7777777");
    // serialNo is compared as all ten bytes: seven digits padded with three spaces, with no
    // terminator.
    EXPECT_EQ(std::string(Q6Globals::record.serialNo, 10), "7777777   ");
    EXPECT_EQ(Q6Globals::record.capcodes[0].capcode, 3000);
}

// The simple view writes without a page: its pages come with the full view, and the
// keep-serial box, which the simple view does not show, counts as unticked.
TEST_F(Q6PagerWrite, WriteInTheSimpleViewCreatesNoPage)
{
    Window w = openWindow(TabbedFamily::Q6);
    auto& frame = *w.frame;
    frmPagerTabbed& v = w.v();
    const auto noPage = [&] {
        for (PageId id : pageOrder)
            EXPECT_EQ(v.existingPage(id), nullptr) << pageName(id);
    };
    const auto panel3 = [&] { return frame.StatusBar1.panelText(3); };
    tk::TextBox& capcode = v.simpleCapcodeControl1.txtCapcode[0];
    capcode.setText(QStringLiteral("4000"));
    bool cancel = false;
    // onValidate stands for leaving the box; cancel staying false means 4000 was accepted.
    capcode.onValidate(cancel);  // the user leaves the box
    ASSERT_FALSE(cancel);

    ASSERT_TRUE(tk::testing::waitUntil([&] { return frame.btnWrite.enabled(); }));
    frame.btnWrite_Click();
    ASSERT_TRUE(tk::testing::waitUntil([&] { return panel3() == frametext::pagerWritten; }, std::chrono::seconds(20)))
        << panel3().toStdString();
    EXPECT_FALSE(v.fullView());
    noPage();
    EXPECT_EQ(Q6Globals::record.capcodes[0].capcode, 4000);

    // The pager holds what the simple view showed.
    Q6Globals::record.capcodes[0].capcode = 5;
    ASSERT_TRUE(tk::testing::waitUntil([&] { return frame.btnRead.enabled(); }));
    frame.btnRead_Click();
    ASSERT_TRUE(tk::testing::waitUntil([&] { return panel3() == frametext::pagerRead; }, std::chrono::seconds(20)));
    EXPECT_EQ(Q6Globals::record.capcodes[0].capcode, 4000);
    EXPECT_EQ(capcode.text(), "4000");
    noPage();
}

}  // namespace
