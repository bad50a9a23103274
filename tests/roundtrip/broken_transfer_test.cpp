// A Read or Write that breaks off tells the user and changes nothing on screen; one that
// finishes, however slowly or after a stall, never reads as failed. Every editor, through the
// simulated programmer.
#include "roundtrip_support.h"

#include "Dllinclude.h"
#include "qstring_print.h"

#include <kestrix/sim_control.h>

#include <QElapsedTimer>

#include <atomic>
#include <string_view>

using namespace roundtrip;

namespace {

enum class Road { read, write, keepSerialWrite };

// What the row does to the programmer once the request is out.
enum class Trouble {
    none,
    stallOnce,      // one reply missing: the library starts the transfer again
    slowReply,      // one reply late, within the limits
    refusedWord,    // a reply with status 0
    refusedVerify,  // a verify word refused after the write went through
    unplugged,      // the programmer unplugged mid-transfer
    pagerPulled,    // the pager pulled mid-transfer
    verifyRefused,  // the pager gone when the write completes: the library refuses the verify
};

struct Row {
    const char* name;
    Road road;
    Trouble trouble;
    const char* outcome;  // panel 3 and, for a failure, the message box
};

constexpr Row rows[] = {
    {"read", Road::read, Trouble::none, frametext::pagerRead},
    {"read stalled once", Road::read, Trouble::stallOnce, frametext::pagerRead},
    {"read with a slow reply", Road::read, Trouble::slowReply, frametext::pagerRead},
    {"read with a refused word", Road::read, Trouble::refusedWord, frametext::pagerReadFailed},
    {"read, programmer unplugged", Road::read, Trouble::unplugged, frametext::pagerReadFailed},
    {"read, pager pulled", Road::read, Trouble::pagerPulled, frametext::pagerReadFailed},
    {"write", Road::write, Trouble::none, frametext::pagerWritten},
    {"write stalled once", Road::write, Trouble::stallOnce, frametext::pagerWritten},
    {"write with a slow reply", Road::write, Trouble::slowReply, frametext::pagerWritten},
    {"write with a refused word", Road::write, Trouble::refusedWord, frametext::pagerWriteFailed},
    {"write with a refused verify word", Road::write, Trouble::refusedVerify, frametext::pagerWriteFailed},
    {"write, programmer unplugged", Road::write, Trouble::unplugged, frametext::pagerWriteFailed},
    {"write, pager pulled", Road::write, Trouble::pagerPulled, frametext::pagerWriteFailed},
    {"write whose verify is refused", Road::write, Trouble::verifyRefused, frametext::pagerWriteFailed},
    {"keep-serial write", Road::keepSerialWrite, Trouble::none, frametext::pagerWritten},
    {"keep-serial write, its read refused", Road::keepSerialWrite, Trouble::refusedWord, frametext::pagerWriteFailed},
    {"keep-serial write, programmer unplugged in its read", Road::keepSerialWrite, Trouble::unplugged,
     frametext::pagerWriteFailed},
};

constexpr int faultAddress = 40;

// Pulls the pager when the worker has published a write completion.
void pullPagerAfterWrite(int32_t operation, void* pulled)
{
    if (operation == KESTRIX_SIM_WRITE && !static_cast<std::atomic<bool>*>(pulled)->exchange(true))
        kestrixSimSetPagerInserted(simPath, 0);
}

tk::CheckBox* keepSerialBox(QWidget& window)
{
    for (tk::Control* c : shownControls(window)) {
        if (c->name().endsWith(QLatin1String("SerNumKeep")))
            return dynamic_cast<tk::CheckBox*>(c);
    }
    return nullptr;
}

bool isOutcome(const QString& panel3)
{
    for (const char* text : {frametext::pagerRead, frametext::pagerReadFailed, frametext::pagerWritten,
                             frametext::pagerWriteFailed}) {
        if (panel3 == QLatin1String(text))
            return true;
    }
    return false;
}

using BrokenTransfers = RoundTripTest;

}  // namespace

TEST_P(BrokenTransfers, EachRowEndsAsItWentAndTheWindowIsReadyAgain)
{
    const Editor editor = GetParam();
    const pagerfile::Family family = familyOf(editor);
    const std::vector<std::byte> pagerRecord = distinctRecord(family, defaultRecord(family));

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        boxes.clear();
        SimPager pager(editor);
        ASSERT_TRUE(pager.ready());
        kestrixSimSetZeroLatency(0);
        kestrixSimSetReplyDelay(simPath, 200);
        pager.setMemory(encodeRecord(family, pagerRecord));
        EditorWindow w(editor);
        w.switchToFullView();
        EditorFrame& frame = w.frame();
        ASSERT_TRUE(tickUntil(frame, [&] { return frame.btnRead.enabled(); }));
        if (row.road == Road::keepSerialWrite) {
            tk::CheckBox* keep = keepSerialBox(frame);
            ASSERT_NE(keep, nullptr);
            keep->setValue(1);
        }
        const std::vector<std::byte> recordBefore(w.record().begin(), w.record().end());

        const char letter = row.road == Road::write ? 'W' : 'R';
        std::atomic<bool> pulled{false};
        switch (row.trouble) {
        case Trouble::none:
            break;
        case Trouble::stallOnce:
            kestrixSimAddFault(simPath, KESTRIX_SIM_DROP_REPLY, letter, faultAddress, 1, 0);
            break;
        case Trouble::slowReply:
            kestrixSimAddFault(simPath, KESTRIX_SIM_DELAY, letter, faultAddress, 1, 400000);
            break;
        case Trouble::refusedWord:
            kestrixSimAddFault(simPath, KESTRIX_SIM_STATUS_ZERO, letter, faultAddress, 1, 0);
            break;
        case Trouble::refusedVerify:
            kestrixSimAddFault(simPath, KESTRIX_SIM_STATUS_ZERO, 'R', faultAddress, 1, 0);
            break;
        case Trouble::unplugged:
            kestrixSimAddFault(simPath, KESTRIX_SIM_UNPLUG, letter, faultAddress, 1, 0);
            break;
        case Trouble::pagerPulled:
            kestrixSimAddFault(simPath, KESTRIX_SIM_PULL_PAGER, letter, faultAddress, 1, 0);
            break;
        case Trouble::verifyRefused:
            kestrixSimSetCompletionHook(pullPagerAfterWrite, &pulled);
            break;
        }

        if (row.road == Road::read)
            frame.btnRead_Click();
        else
            frame.btnWrite_Click();
        ASSERT_FALSE(frame.btnRead.enabled());
        // What the window shows once the request is out (Write has checked and formatted the
        // view) stays when the transfer breaks off.
        const auto shownBefore = snapshot(frame);
        if (row.trouble == Trouble::verifyRefused) {
            // No tick takes the write's completion before the library knows the pager is gone.
            ASSERT_TRUE(tk::testing::waitUntil([] { return dllinclude::isPagerConnected() == 0; }));
        }
        ASSERT_TRUE(tickUntil(frame, [&] { return isOutcome(frame.StatusBar1.panelText(3)); }));
        EXPECT_EQ(frame.StatusBar1.panelText(3), row.outcome);
        const std::string_view outcome = row.outcome;
        const bool failed = outcome == frametext::pagerReadFailed || outcome == frametext::pagerWriteFailed;
        if (failed) {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.shown()[0].prompt, row.outcome);
            EXPECT_EQ(boxes.shown()[0].icon, tk::MsgIcon::Information);
            EXPECT_EQ(boxes.shown()[0].buttons, tk::MsgButtons::Ok);
            // The window keeps what it showed; a write had taken the view into the record.
            EXPECT_EQ(join(snapshotDifferences(shownBefore, snapshot(frame))), "");
            if (row.road == Road::read) {
                EXPECT_TRUE(std::equal(recordBefore.begin(), recordBefore.end(), w.record().begin()));
            }
        } else {
            EXPECT_EQ(join(unexpectedMessages(boxes)), "");
            EXPECT_EQ(boxes.count(), 0);
        }

        // Back to a working programmer and pager: Read and Write come back, and no stale
        // completion or second message turns up.
        kestrixSimSetCompletionHook(nullptr, nullptr);
        kestrixSimClearFaults(simPath);
        kestrixSimSetPlugged(simPath, 1);
        kestrixSimSetPagerInserted(simPath, 1);
        ASSERT_TRUE(tickUntil(frame, [&] { return frame.btnRead.enabled() && frame.btnWrite.enabled(); }));
        EXPECT_EQ(boxes.count(), failed ? 1 : 0);
        EXPECT_EQ(dllinclude::isReadEEPROM(), 0);
        EXPECT_EQ(dllinclude::isWriteEEPROM(), 0);
        EXPECT_EQ(dllinclude::isVerifyEEPROM(), 0);
    }
}

// Ticks run back to back while fast transfers finish at any moment between two of a tick's
// library calls: a finished transfer is never taken for one that broke off.
TEST_P(BrokenTransfers, NoFinishedTransferReadsAsFailed)
{
    const Editor editor = GetParam();
    const pagerfile::Family family = familyOf(editor);
    SimPager pager(editor);
    ASSERT_TRUE(pager.ready());
    pager.setMemory(encodeRecord(family, distinctRecord(family, defaultRecord(family))));
    EditorWindow w(editor);
    EditorFrame& frame = w.frame();

    const auto tickUntilOutcome = [&] {
        QElapsedTimer clock;
        clock.start();
        while (!isOutcome(frame.StatusBar1.panelText(3))) {
            if (clock.elapsed() > 10000)
                return false;
            tk::testing::ManualTime::tick(frame.Timer1);
        }
        return true;
    };
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(tickUntil(frame, [&] { return frame.btnRead.enabled(); }));
        frame.StatusBar1.setPanelText(3, QString());
        if (round % 2 == 0)
            frame.btnRead_Click();
        else
            frame.btnWrite_Click();
        ASSERT_TRUE(tickUntilOutcome());
        EXPECT_EQ(frame.StatusBar1.panelText(3), round % 2 == 0 ? frametext::pagerRead : frametext::pagerWritten);
        ASSERT_EQ(boxes.count(), 0) << boxes.prompts().join(QLatin1String(", ")).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, BrokenTransfers, ::testing::ValuesIn(allEditors), editorParamName);
