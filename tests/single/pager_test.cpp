// A Q3 pager written, verified and read back through the simulated programmer.
#include "single_test_support.h"

#include "EditorFrame.h"

#include <kestrix/sim_control.h>

#include <array>
#include <cstring>

using namespace singletest;

namespace {

constexpr const char* simPath = "/dev/hidraw-sim-single";

class Q3Pager : public SingleTest {
protected:
    void SetUp() override
    {
        SingleTest::SetUp();
        kestrixSimReset();
        kestrixSimSetZeroLatency(1);
        ASSERT_EQ(kestrixSimAddProgrammer(simPath, 1), 0);
        ASSERT_EQ(kestrixSimSetPagerInserted(simPath, 1), 0);
        ProgrammerPathRecord record{};
        std::strncpy(record.path, simPath, sizeof record.path - 1);
        ASSERT_NE(dllinclude::openPagerProgrammer(record), 0);
        ASSERT_TRUE(tk::testing::waitUntil([] { return dllinclude::isPagerConnected() != 0; }));
    }
    void TearDown() override
    {
        dllinclude::closePagerProgrammer();
        kestrixSimReset();
        SingleTest::TearDown();
    }

    static std::array<uint8_t, 256> memory()
    {
        std::array<uint8_t, 256> m{};
        kestrixSimGetPagerMemory(simPath, m.data());
        return m;
    }

    // Poll ticks until panel 3 shows the text (bounded).
    static bool tickUntilPanel3(EditorFrame& w, const char* text)
    {
        return tk::testing::waitUntil(
            [&] {
                tk::testing::ManualTime::tick(w.Timer1);
                return w.StatusBar1.panelText(3) == QLatin1String(text);
            },
            std::chrono::seconds(20));
    }
    static bool tickUntilReady(EditorFrame& w)
    {
        return tk::testing::waitUntil([&] {
            tk::testing::ManualTime::tick(w.Timer1);
            return w.btnWrite.enabled();
        });
    }
};

} // namespace

TEST_F(Q3Pager, WriteVerifyIncrementThenReadBack)
{
    auto w = open(Q3Variant::Q3);
    w->chkEnCapcode[0].setValue(1);
    w->txtCapcode[0].setText(QStringLiteral("1000"));
    w->chkEnCapcode[1].setValue(1);
    w->txtCapcode[1].setText(QStringLiteral("2000"));
    w->ccInc[0].setListIndex(1); // +8
    w->ccInc[1].setListIndex(4); // -1
    w->txtSerialNo.setText(QStringLiteral("55555"));
    w->txtStartup.setText(QStringLiteral("Good day"));
    w->list(QStringLiteral("cbBaud")).setListIndex(2);
    w->chkLowBattery.setValue(0);
    w->txtFrequencyMaskEdit.setText(QStringLiteral("148.3375"));
    const auto blank = memory();

    ASSERT_TRUE(tickUntilReady(*w));
    w->btnWrite_Click();
    ASSERT_TRUE(tickUntilPanel3(*w, frametext::pagerWritten)) << w->StatusBar1.panelText(3).toStdString();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_NE(memory(), blank);

    // The written capcodes advanced for the next pager, in the boxes and in the record.
    EXPECT_EQ(w->txtCapcode[0].text(), "1008");
    EXPECT_EQ(w->txtCapcode[1].text(), "1999");
    EXPECT_EQ(kestrix::q3Capcode(Q3Globals::record, 0), 1008);
    EXPECT_EQ(kestrix::q3Capcode(Q3Globals::record, 1), 1999);

    // Unsaved edits are replaced by what the pager holds.
    w->txtSerialNo.setText(QStringLiteral("other"));
    w->chkLowBattery.setValue(1);
    ASSERT_TRUE(tickUntilReady(*w));
    w->btnRead_Click();
    ASSERT_TRUE(tickUntilPanel3(*w, frametext::pagerRead));
    EXPECT_TRUE(boxes.shown().empty()) << boxes.prompts().join('|').toStdString();
    EXPECT_EQ(w->txtCapcode[0].text(), "1000");
    EXPECT_EQ(w->txtCapcode[1].text(), "2000");
    EXPECT_EQ(w->chkEnCapcode[1].value(), 1);
    EXPECT_EQ(w->txtSerialNo.text(), "55555     ");
    EXPECT_EQ(w->txtStartup.text(), "Good day      ");
    EXPECT_EQ(w->list(QStringLiteral("cbBaud")).listIndex(), 2);
    EXPECT_EQ(w->chkLowBattery.value(), 0);
    EXPECT_EQ(w->txtFrequencyMaskEdit.text(), "148.3375");
    EXPECT_EQ(w->lblFreqBand.caption(), "143 MHz - 151 MHz");
    EXPECT_EQ(Q3Globals::record.band, 2);
}

// A password that the pager would not give back as the box shows it is refused before Write,
// whether the box is enabled or not: the message, the focus in the box where it can take it,
// and the pager is not written; four digits go to the pager as typed.
TEST_F(Q3Pager, ShortPasswordIsRefusedAndNothingIsWritten)
{
    const struct {
        const char* what;
        const char* typed;
        bool untickRequire; // then "Require password" unticked, which disables the Q2/Q3 box
        bool refused;
    } cases[] = {
        {"two digits", "12", false, true},
        // The pager would hold "1200" while the box and the report show "12".
        {"two digits, then no password required", "12", true, true},
        {"letters, then no password required", "WXYZ", true, true},
        {"four digits", "1234", false, false},
        {"four digits, then no password required", "1234", true, false},
    };
    for (const Q3Variant variant : {Q3Variant::Q3, Q3Variant::Q3R}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(variant == Q3Variant::Q3 ? "Q3, " : "Q3R, ") + c.what);
            auto w = open(variant);
            ASSERT_TRUE(tk::testing::showAndActivate(*w));
            w->chkEnUserPgm.setValue(1);
            ASSERT_TRUE(w->txtUserPgmPassword.enabled());
            w->txtUserPgmPassword.setText(QString::fromLatin1(c.typed));
            if (c.untickRequire) {
                w->chkEnUserPgm.setValue(0);
                // The Q3R window has no handler for the box: it stays enabled.
                EXPECT_EQ(w->txtUserPgmPassword.enabled(), variant == Q3Variant::Q3R);
            }
            const auto before = memory();
            boxes.clear();
            ASSERT_TRUE(tickUntilReady(*w));
            w->btnWrite_Click();
            if (c.refused) {
                EXPECT_EQ(boxes.prompts(), QStringList{QStringLiteral("Password MUST be 4 digits")});
                EXPECT_EQ(w->txtUserPgmPassword.hasFocus(), w->txtUserPgmPassword.enabled());
                EXPECT_EQ(w->SSTab1.tab(), 9); // Hand Program
                EXPECT_EQ(dllinclude::isWriteEEPROM(), 0);
                EXPECT_EQ(dllinclude::isReadEEPROM(), 0);
                EXPECT_EQ(memory(), before);
            } else {
                ASSERT_TRUE(tickUntilPanel3(*w, frametext::pagerWritten));
                EXPECT_TRUE(boxes.shown().empty());
                EXPECT_EQ(memory()[13], 0x12);
                EXPECT_EQ(memory()[14], 0x34);
            }
            w->unload();
        }
    }
}

TEST_F(Q3Pager, SimpleViewWriteIncrementsThroughTheCapcodeControl)
{
    auto w = open(Q3Variant::Q3R, false);
    auto& c = w->simpleCapcodeControl1;
    c.txtCapcode[0].setText(QStringLiteral("4000"));
    bool cancel = false;
    c.txtCapcode[0].onValidate(cancel);
    c.capcodeInc[0].setListIndex(3); // +1
    ASSERT_TRUE(tickUntilReady(*w));
    w->btnWrite_Click();
    ASSERT_TRUE(tickUntilPanel3(*w, frametext::pagerWritten));
    EXPECT_EQ(kestrix::q3Capcode(Q3Globals::record, 0), 4000);
    EXPECT_EQ(c.txtCapcode[0].text(), "4001");
    ASSERT_TRUE(w->collectViewIntoRecord());
    EXPECT_EQ(kestrix::q3Capcode(Q3Globals::record, 0), 4001);
}

TEST_F(Q3Pager, KeepSerialWriteKeepsThePagersSerialNumber)
{
    auto w = open(Q3Variant::Q3);
    w->txtSerialNo.setText(QStringLiteral("PAGER1"));
    ASSERT_TRUE(tickUntilReady(*w));
    w->btnWrite_Click();
    ASSERT_TRUE(tickUntilPanel3(*w, frametext::pagerWritten));

    // The next pager keeps its serial number; every other field comes from the view.
    w->txtSerialNo.setText(QStringLiteral("IGNORED"));
    w->txtCapcode[0].setText(QStringLiteral("3333"));
    w->SerNumKeep.setValue(1);
    ASSERT_TRUE(tickUntilReady(*w));
    w->btnWrite_Click();
    ASSERT_TRUE(tickUntilPanel3(*w, frametext::pagerWritten));
    EXPECT_EQ(w->txtSerialNo.text(), "PAGER1");
    EXPECT_EQ(fieldBytes(Q3Globals::record.serialNo), std::string("PAGER1    "));
    EXPECT_EQ(kestrix::q3Capcode(Q3Globals::record, 0), 3333);

    w->SerNumKeep.setValue(0);
    w->txtCapcode[0].setText(QStringLiteral("1"));
    ASSERT_TRUE(tickUntilReady(*w));
    w->btnRead_Click();
    ASSERT_TRUE(tickUntilPanel3(*w, frametext::pagerRead));
    EXPECT_EQ(w->txtSerialNo.text(), "PAGER1    ");
    EXPECT_EQ(w->txtCapcode[0].text(), "3333");
}
