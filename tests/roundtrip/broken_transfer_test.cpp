// A Read or Write that breaks off tells the user and changes nothing on screen but the serial
// number a keep-serial read brought; one that finishes, however slowly or after a stall, never
// reads as failed. Every editor, through the simulated programmer.
#include "roundtrip_support.h"

#include "Dllinclude.h"
#include "qstring_print.h"

#include <kestrix/sim_control.h>

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace roundtrip;

namespace {

enum class Road { read, write, keepSerialWrite };

// What the row does to the programmer once the request is out.
enum class Trouble {
    none,
    stallOnce,               // one reply missing: the library starts the transfer again
    slowReply,               // one reply late, within the limits
    refusedWord,             // a reply with status 0
    refusedVerify,           // a verify word refused after the write went through
    unplugged,               // the programmer unplugged mid-transfer
    pagerPulled,             // the pager pulled mid-transfer
    pulledAsWriteCompletes,  // the pager pulled as the write completes: the library drops the completion
    pulledAfterCall,         // the pager pulled between two of the window's library calls
};

// For Trouble::pulledAfterCall: the pager goes right after the first of the window's calls
// whose name begins with `after` and that says yes, and the library has seen it go before the
// window's next call.
struct PullAfterCall {
    const char* after = nullptr;
    const char* refused = nullptr;  // the request the library then refuses, if the window makes one
};

struct Row {
    const char* name;
    Road road;
    Trouble trouble;
    const char* outcome;  // panel 3 and, for a failure, the message box
    PullAfterCall pull{};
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
    {"write, pager pulled as it completes", Road::write, Trouble::pulledAsWriteCompletes, frametext::pagerWriteFailed},
    {"write whose verify is refused", Road::write, Trouble::pulledAfterCall, frametext::pagerWriteFailed,
     {"isWriteEEPROMComplete", "VerifyEEPROM"}},
    {"keep-serial write", Road::keepSerialWrite, Trouble::none, frametext::pagerWritten},
    {"keep-serial write, its read refused", Road::keepSerialWrite, Trouble::refusedWord, frametext::pagerWriteFailed},
    {"keep-serial write, programmer unplugged in its read", Road::keepSerialWrite, Trouble::unplugged,
     frametext::pagerWriteFailed},
    {"keep-serial write, pager pulled as its read completes", Road::keepSerialWrite, Trouble::pulledAfterCall,
     frametext::pagerWriteFailed, {"isReadEEPROMComplete"}},
    // setQ3Contents and its siblings hand over the record just before the write is requested.
    {"keep-serial write whose write is refused", Road::keepSerialWrite, Trouble::pulledAfterCall,
     frametext::pagerWriteFailed, {"setQ", "WriteEEPROM"}},
};

constexpr int faultAddress = 40;

// The programmer's command count when the pager was pulled, -1 before.
struct PullAtWriteCompletion {
    std::atomic<int32_t> commandsAtPull{-1};
};

// Pulls the pager when the worker has published a write completion.
void pullPagerAfterWrite(int32_t operation, void* context)
{
    auto& pull = *static_cast<PullAtWriteCompletion*>(context);
    if (operation != KESTRIX_SIM_WRITE || pull.commandsAtPull.load() >= 0)
        return;
    kestrixSimSetPagerInserted(simPath, 0);
    pull.commandsAtPull = kestrixSimCommandCount(simPath);
}

// Trouble::pulledAfterCall, on the window's thread; notes the requests the window makes after
// the pull, with the library's answers.
class PagerPullAfterCall {
public:
    explicit PagerPullAfterCall(std::string_view after)
    {
        dllinclude::setCallObserver([this, after](std::string_view name, dllinclude::Result result) {
            if (pulled_) {
                if (name == "ReadEEPROM" || name == "WriteEEPROM" || name == "VerifyEEPROM")
                    requestsAfter_.push_back(std::string(name) + (result != 0 ? " accepted" : " refused"));
                return;
            }
            if (result == 0 || !name.starts_with(after))
                return;
            pulled_ = true;
            kestrixSimSetPagerInserted(simPath, 0);
            seenGone_ = tk::testing::waitUntil([] { return dllinclude::isPagerConnected() == 0; });
        });
    }
    ~PagerPullAfterCall() { dllinclude::setCallObserver({}); }
    PagerPullAfterCall(const PagerPullAfterCall&) = delete;
    PagerPullAfterCall& operator=(const PagerPullAfterCall&) = delete;

    bool pulledAndSeenGone() const { return pulled_ && seenGone_; }
    const std::vector<std::string>& requestsAfter() const { return requestsAfter_; }

private:
    bool pulled_ = false;
    bool seenGone_ = false;
    std::vector<std::string> requestsAfter_;
};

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
        // Outlives the programmer, whose worker may call the completion hook until it is closed.
        PullAtWriteCompletion pullAtCompletion;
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
        std::optional<PagerPullAfterCall> pullAfterCall;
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
        case Trouble::pulledAsWriteCompletes:
            kestrixSimSetCompletionHook(pullPagerAfterWrite, &pullAtCompletion);
            break;
        case Trouble::pulledAfterCall:
            pullAfterCall.emplace(row.pull.after);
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
        if (row.trouble == Trouble::pulledAsWriteCompletes) {
            // No tick runs before the library has dropped the write's completion with the
            // pager: the programmer has had a command after the poll that found it gone.
            ASSERT_TRUE(tk::testing::waitUntil([&] {
                const int32_t atPull = pullAtCompletion.commandsAtPull;
                return atPull >= 0 && kestrixSimCommandCount(simPath) >= atPull + 2;
            }));
        }
        ASSERT_TRUE(tickUntil(frame, [&] { return isOutcome(frame.StatusBar1.panelText(3)); }));
        EXPECT_EQ(frame.StatusBar1.panelText(3), row.outcome);
        if (pullAfterCall) {
            EXPECT_TRUE(pullAfterCall->pulledAndSeenGone());
            const std::vector<std::string> refused =
                row.pull.refused ? std::vector<std::string>{std::string(row.pull.refused) + " refused"}
                                 : std::vector<std::string>{};
            EXPECT_EQ(pullAfterCall->requestsAfter(), refused);
        }
        const std::string_view outcome = row.outcome;
        const bool failed = outcome == frametext::pagerReadFailed || outcome == frametext::pagerWriteFailed;
        if (failed) {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.shown()[0].prompt, row.outcome);
            EXPECT_EQ(boxes.shown()[0].icon, tk::MsgIcon::Information);
            EXPECT_EQ(boxes.shown()[0].buttons, tk::MsgButtons::Ok);
            // The window keeps what it showed; a write had taken the view into the record. A
            // keep-serial read that finished has put the pager's serial number in its box.
            std::vector<std::string> changed = snapshotDifferences(shownBefore, snapshot(frame));
            if (row.road == Road::keepSerialWrite && row.trouble == Trouble::pulledAfterCall) {
                const auto serialBox = [](const std::string& line) {
                    return line.starts_with("txtSerialNo:") || line.starts_with("txtPagerNo:");
                };
                EXPECT_EQ(std::erase_if(changed, serialBox), 1u);
            }
            EXPECT_EQ(join(changed), "");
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
        pullAfterCall.reset();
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
