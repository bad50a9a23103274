// The worker and its protocol: identify, read, write and verify through the
// exports, and what a faulty or vanishing device does to them.
#include "test_support.h"

#include <algorithm>
#include <atomic>

namespace linktest {
namespace {

std::chrono::milliseconds gap(const KestrixSimCommand& from, const KestrixSimCommand& to)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::nanoseconds(to.steadyNanoseconds - from.steadyNanoseconds));
}

// Index of the first command at or after `from` with this letter and address.
size_t findCommand(const std::vector<KestrixSimCommand>& log, size_t from, char letter, int address)
{
    for (size_t i = from; i < log.size(); ++i) {
        if (log[i].letter == static_cast<uint8_t>(letter) && log[i].address == address)
            return i;
    }
    return log.size();
}

TEST_F(LinkTest, IdentifyReadWriteVerifyRoad)
{
    const Image original = pattern(3);
    openWithPager(original, 5);

    EXPECT_TRUE(complete(IdentifyPagerProgrammer, isIdentifyPagerProgrammer, isIdentifyPagerProgrammerComplete));
    EXPECT_EQ(getPagerProgrammerIdentity(), 5);
    EXPECT_EQ(isIdentifyPagerProgrammerComplete(), 0);

    ASSERT_TRUE(read());
    EXPECT_EQ(isReadEEPROMComplete(), 0) << "a completion is reported once";
    EXPECT_EQ(libraryImage(), original);

    // Write the edited image over different pager contents, then verify.
    Image edited = original;
    edited[0] = 0x11;
    edited[255] = 0x22;
    ASSERT_EQ(kestrixSimSetLibraryImage(edited.data()), 0);
    const Image other = pattern(99);
    ASSERT_EQ(kestrixSimSetPagerMemory(kPath, other.data()), 0);
    ASSERT_TRUE(write());
    EXPECT_EQ(pagerMemory(kPath), edited);

    ASSERT_TRUE(verify());
    EXPECT_EQ(isVerifyEEPROMSuccess(), -1);
    EXPECT_EQ(isVerifyEEPROMSuccess(), 0) << "success is reported once";

    // 64 exchanges per transfer at word addresses 0, 2 ... 126.
    const auto log = commandLog(kPath);
    const size_t firstWrite = findCommand(log, 0, 'W', 0);
    ASSERT_LT(firstWrite + 64, log.size());
    for (size_t i = 0; i < 64; ++i) {
        EXPECT_EQ(log[firstWrite + i].letter, 'W');
        EXPECT_EQ(log[firstWrite + i].address, 2 * i);
    }
}

TEST_F(LinkTest, VerifyStopsAtTheFirstDifferingWord)
{
    const Image memory = pattern(1);
    openWithPager(memory);
    ASSERT_TRUE(read());
    // Byte 81 lies in the reply to word address 40.
    ASSERT_EQ(kestrixSimSetReadBackFault(kPath, 81, 0x40), 0);
    ASSERT_EQ(kestrixSimClearCommandLog(kPath), 0);

    ASSERT_TRUE(verify());
    EXPECT_EQ(isVerifyEEPROMSuccess(), 0);
    const auto log = commandLog(kPath);
    const size_t mismatch = findCommand(log, 0, 'R', 40);
    ASSERT_LT(mismatch, log.size());
    EXPECT_EQ(findCommand(log, mismatch, 'R', 42), log.size()) << "no read after the mismatch";
}

TEST_F(LinkTest, NewVerifyClearsAnEarlierSuccess)
{
    openWithPager(pattern(2));
    ASSERT_TRUE(read());
    ASSERT_TRUE(verify());
    // The success of the first verify is not taken; a new verify must not
    // inherit it.
    ASSERT_EQ(VerifyEEPROM(), -1);
    EXPECT_EQ(isVerifyEEPROMSuccess(), 0);
    ASSERT_TRUE(waitFor([] { return isVerifyEEPROMComplete() == -1; }));
}

TEST_F(LinkTest, RequestsAreRefusedWhileBusyOrWithoutPager)
{
    ASSERT_EQ(kestrixSimAddProgrammer(kPath, 2), 0);
    const auto record = recordOf(kPath);
    ASSERT_EQ(openPagerProgrammer(&record), -1);
    ASSERT_TRUE(waitFor([] { return isPagerProgrammerConnected() == -1; }));

    // No pager: transfers are refused and the image is left alone.
    const Image marked = pattern(5);
    ASSERT_EQ(kestrixSimSetLibraryImage(marked.data()), 0);
    EXPECT_EQ(ReadEEPROM(), 0);
    EXPECT_EQ(WriteEEPROM(), 0);
    EXPECT_EQ(VerifyEEPROM(), 0);
    EXPECT_EQ(libraryImage(), marked);
    // Identify needs no pager.
    EXPECT_TRUE(complete(IdentifyPagerProgrammer, isIdentifyPagerProgrammer, isIdentifyPagerProgrammerComplete));
    EXPECT_EQ(getPagerProgrammerIdentity(), 2);

    ASSERT_EQ(kestrixSimSetPagerInserted(kPath, 1), 0);
    ASSERT_TRUE(waitFor([] { return isPagerConnected() == -1; }));
    ASSERT_EQ(kestrixSimSetReplyDelay(kPath, 20000), 0);
    ASSERT_EQ(VerifyEEPROM(), -1);
    EXPECT_EQ(isVerifyEEPROM(), -1);
    EXPECT_EQ(IdentifyPagerProgrammer(), 0);
    EXPECT_EQ(ReadEEPROM(), 0);
    EXPECT_EQ(WriteEEPROM(), 0);
    EXPECT_EQ(VerifyEEPROM(), 0);
    EXPECT_TRUE(waitFor([] { return isVerifyEEPROMComplete() == -1; }));
    EXPECT_EQ(isVerifyEEPROM(), 0);
}

TEST_F(LinkTest, ReadRequestClearsTheImage)
{
    openWithPager(pattern(4));
    const Image marked = pattern(77);
    ASSERT_EQ(kestrixSimSetLibraryImage(marked.data()), 0);
    ASSERT_EQ(kestrixSimSetReplyDelay(kPath, 300000), 0);
    ASSERT_EQ(ReadEEPROM(), -1);
    EXPECT_EQ(libraryImage(), Image{});
}

TEST_F(LinkTest, PagerPulledMidReadDropsTheRequestWithoutCompletion)
{
    openWithPager(pattern(6));
    ASSERT_EQ(kestrixSimAddFault(kPath, KESTRIX_SIM_PULL_PAGER, 'R', 40, 1, 0), 0);
    ASSERT_EQ(ReadEEPROM(), -1);
    ASSERT_TRUE(waitFor([] { return isReadEEPROM() == 0; }));
    EXPECT_EQ(isReadEEPROMComplete(), 0);
    EXPECT_EQ(isPagerConnected(), 0);
    EXPECT_EQ(isPagerProgrammerConnected(), -1);

    // Re-inserted, the next poll sees it and a read goes through.
    ASSERT_EQ(kestrixSimSetPagerInserted(kPath, 1), 0);
    ASSERT_TRUE(waitFor([] { return isPagerConnected() == -1; }));
    EXPECT_TRUE(read());
    EXPECT_EQ(libraryImage(), pattern(6));
}

TEST_F(LinkTest, StatusZeroReplyDropsTheRequestAndTheNextPollFindsThePager)
{
    openWithPager(pattern(7));
    ASSERT_EQ(kestrixSimAddFault(kPath, KESTRIX_SIM_STATUS_ZERO, 'W', 20, 1, 0), 0);
    ASSERT_EQ(WriteEEPROM(), -1);
    ASSERT_TRUE(waitFor([] { return isWriteEEPROM() == 0; }));
    EXPECT_EQ(isWriteEEPROMComplete(), 0);
    EXPECT_TRUE(waitFor([] { return isPagerConnected() == -1; }));
}

TEST_F(LinkTest, StalledReadIsRestartedFromAddressZero)
{
    const Image memory = pattern(8);
    openWithPager(memory);
    ASSERT_EQ(kestrixSimAddFault(kPath, KESTRIX_SIM_DROP_REPLY, 'R', 40, 1, 0), 0);
    ASSERT_EQ(kestrixSimClearCommandLog(kPath), 0);
    ASSERT_TRUE(read());
    EXPECT_EQ(libraryImage(), memory);

    const auto log = commandLog(kPath);
    const size_t stalled = findCommand(log, 0, 'R', 40);
    ASSERT_LT(stalled + 2, log.size());
    // 500 ms of silence, then the poll; the read starts again from 0.
    EXPECT_EQ(log[stalled + 1].letter, 'R');
    EXPECT_EQ(log[stalled + 1].address, 0);
    EXPECT_GE(gap(log[stalled], log[stalled + 1]), 450ms);
    const size_t restart = stalled + 2;
    for (size_t i = 0; i < 64; ++i) {
        ASSERT_LT(restart + i, log.size());
        EXPECT_EQ(log[restart + i].address, 2 * i);
    }
}

TEST_F(LinkTest, SilenceIsCountedAfreshForEveryRequest)
{
    openWithPager(pattern(9));
    // The device goes quiet: polls and reads go unanswered (the pager still
    // counts as present, as no status-0 reply comes).
    ASSERT_EQ(kestrixSimAddFault(kPath, KESTRIX_SIM_DROP_REPLY, 'R', -1, -1, 0), 0);
    ASSERT_EQ(ReadEEPROM(), -1);
    ASSERT_EQ(kestrixSimClearCommandLog(kPath), 0);
    // Every command, the read and the poll after its stall alike, gets its
    // 500 ms before the next goes out (a reply to a poll could come late and
    // be taken for the next request's), and the restarted read gets them
    // again in full.
    std::vector<KestrixSimCommand> log;
    ASSERT_TRUE(waitFor(
        [&] {
            log = commandLog(kPath);
            return log.size() >= 5;
        },
        6s));
    for (size_t i = 0; i + 1 < log.size(); ++i)
        EXPECT_GE(gap(log[i], log[i + 1]), 450ms) << "command " << i << " was abandoned early";
    EXPECT_EQ(isReadEEPROM(), -1);
}

// When a command has been 500 ms without an answer, input already waiting is
// read before it counts as stalled: here a stray reply with another echo and
// the answer right behind it, which the worker finds only once the time is up.
TEST_F(LinkTest, AnswerWaitingWhenTheStallIsDueIsTaken)
{
    const Image memory = pattern(19);
    openWithPager(memory);
    // After taking the stray reply the worker is held for the 500 ms.
    ASSERT_EQ(kestrixSimAddFault(kPath, KESTRIX_SIM_HOLD_AFTER_STRAY, 'R', 40, 1, 500000), 0);
    ASSERT_EQ(kestrixSimClearCommandLog(kPath), 0);
    ASSERT_TRUE(read());
    EXPECT_EQ(libraryImage(), memory);

    const auto log = commandLog(kPath);
    const size_t held = findCommand(log, 0, 'R', 40);
    ASSERT_LT(held + 1, log.size());
    EXPECT_GE(gap(log[held], log[held + 1]), 500ms) << "answered before the time was up";
    EXPECT_EQ(log[held + 1].letter, 'R');
    EXPECT_EQ(log[held + 1].address, 42) << "stalled with the answer waiting";
    EXPECT_EQ(findCommand(log, held + 1, 'R', 40), log.size()) << "the read started again";
}

// A command whose write failed never went out: the connection ends, and the
// next open of the path polls without waiting out a reply window for it.
TEST_F(LinkTest, FailedWriteOpensNoReplyWindowForTheNextOpen)
{
    openWithPager(pattern(18));
    ASSERT_EQ(kestrixSimAddFault(kPath, KESTRIX_SIM_WRITE_FAILS, 'R', 40, 1, 0), 0);
    ASSERT_EQ(kestrixSimClearCommandLog(kPath), 0);
    const int32_t opens = kestrixSimOpenAttemptCount(kPath);
    ASSERT_EQ(ReadEEPROM(), -1);

    // The last command that went out, and the first one after it.
    std::vector<KestrixSimCommand> log;
    size_t last = 0;
    ASSERT_TRUE(waitFor([&] {
        log = commandLog(kPath);
        last = findCommand(log, 0, 'R', 38);
        return last + 1 < log.size();
    }));
    EXPECT_GT(kestrixSimOpenAttemptCount(kPath), opens) << "the failed write did not end the connection";
    EXPECT_EQ(isReadEEPROM(), 0);
    EXPECT_EQ(isReadEEPROMComplete(), 0);
    EXPECT_EQ(log[last + 1].letter, 'R');
    EXPECT_EQ(log[last + 1].address, 0) << "not the poll";
    EXPECT_LT(gap(log[last], log[last + 1]), 1s) << "waited out a reply window for a command never sent";
}

// The identity byte is the programmer's answer whatever it holds; only the
// start-up window decides what to show for it.
TEST_F(LinkTest, IdentifyTakesAnyIdentityByte)
{
    openWithPager(pattern(17), 9);
    for (const int32_t identity : {9, 0, 5, 6, 7, 128, 255}) {
        ASSERT_EQ(kestrixSimSetIdentity(kPath, identity), 0);
        EXPECT_TRUE(complete(IdentifyPagerProgrammer, isIdentifyPagerProgrammer, isIdentifyPagerProgrammerComplete))
            << identity;
        EXPECT_EQ(getPagerProgrammerIdentity(), identity);
    }
}

struct Operation {
    const char* name;
    int32_t operation;  // as the completion hook names it
    int32_t (*request)();
    int32_t (*pending)();
    int32_t (*done)();
};

void PrintTo(const Operation& c, std::ostream* os)
{
    *os << c.name;
}

class CompletionRace : public LinkTest, public ::testing::WithParamInterface<Operation> {};

// A caller that takes the completion and raises the same request again at the
// very moment the worker has published that completion.
TEST_P(CompletionRace, RequestRaisedRightAfterTheCompletionIsServed)
{
    const Operation& c = GetParam();
    openWithPager(pattern(16));
    struct Caller {
        const Operation* op;
        bool took = false;
        bool raised = false;
        std::atomic<bool> acted{false};  // publishes took and raised
    } caller{&c};
    kestrixSimSetCompletionHook(
        [](int32_t operation, void* context) {
            auto& self = *static_cast<Caller*>(context);
            if (operation != self.op->operation || self.acted.load())
                return;
            self.took = self.op->done() == -1;
            self.raised = self.op->request() == -1;
            self.acted = true;
        },
        &caller);

    ASSERT_EQ(c.request(), -1);
    const bool acted = waitFor([&] { return caller.acted.load(); });
    kestrixSimSetCompletionHook(nullptr, nullptr);
    ASSERT_TRUE(acted);
    EXPECT_TRUE(caller.took);
    ASSERT_TRUE(caller.raised);
    EXPECT_TRUE(awaitCompletion(c.pending, c.done)) << "the request raised after the completion was lost";
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CompletionRace,
    ::testing::Values(
        Operation{"Identify", KESTRIX_SIM_IDENTIFY, IdentifyPagerProgrammer, isIdentifyPagerProgrammer,
                  isIdentifyPagerProgrammerComplete},
        Operation{"Read", KESTRIX_SIM_READ, ReadEEPROM, isReadEEPROM, isReadEEPROMComplete},
        Operation{"Write", KESTRIX_SIM_WRITE, WriteEEPROM, isWriteEEPROM, isWriteEEPROMComplete},
        Operation{"Verify", KESTRIX_SIM_VERIFY, VerifyEEPROM, isVerifyEEPROM, isVerifyEEPROMComplete}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct WrongEcho {
    const char* name;
    char letter;
    int sentAddress;
    int echoedAddress;
};

void PrintTo(const WrongEcho& c, std::ostream* os)
{
    *os << c.name;
}

class WrongEchoTest : public LinkTest, public ::testing::WithParamInterface<WrongEcho> {};

TEST_P(WrongEchoTest, ReplyWithAnotherAddressIsIgnoredAndTheTransferRestarts)
{
    const WrongEcho c = GetParam();
    const Image memory = pattern(10);
    openWithPager(memory);
    ASSERT_TRUE(read());
    Image toWrite = pattern(11);
    ASSERT_EQ(kestrixSimSetLibraryImage(toWrite.data()), 0);
    ASSERT_EQ(kestrixSimAddFault(kPath, KESTRIX_SIM_WRONG_ADDRESS, c.letter, c.sentAddress, 1, c.echoedAddress),
              0);
    if (c.letter == 'R') {
        ASSERT_TRUE(read());
        EXPECT_EQ(libraryImage(), memory);
    } else {
        ASSERT_TRUE(write());
        EXPECT_EQ(pagerMemory(kPath), toWrite);
    }
}

INSTANTIATE_TEST_SUITE_P(Echoes, WrongEchoTest,
                         ::testing::Values(WrongEcho{"ReadSkipsAhead", 'R', 40, 42},
                                           WrongEcho{"ReadEndsEarly", 'R', 2, 126},
                                           WrongEcho{"WriteEndsEarly", 'W', 0, 126},
                                           WrongEcho{"WriteBeyondImage", 'W', 124, 200}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(LinkTest, IdleReplyWithAnotherAddressChangesNothing)
{
    openWithPager(pattern(12));
    ASSERT_EQ(kestrixSimAddFault(kPath, KESTRIX_SIM_WRONG_ADDRESS, 'R', 0, -1, 10), 0);
    ASSERT_EQ(kestrixSimSetPagerInserted(kPath, 0), 0);
    const int32_t before = kestrixSimCommandCount(kPath);
    ASSERT_TRUE(waitFor([&] { return kestrixSimCommandCount(kPath) >= before + 3; }));
    EXPECT_EQ(isPagerConnected(), -1);

    ASSERT_EQ(kestrixSimClearFaults(kPath), 0);
    EXPECT_TRUE(waitFor([] { return isPagerConnected() == 0; }));
}

TEST_F(LinkTest, UnplugMidWriteDropsTheRequestAndReplugReconnects)
{
    openWithPager(pattern(13));
    ASSERT_EQ(kestrixSimAddFault(kPath, KESTRIX_SIM_UNPLUG, 'W', 60, 1, 0), 0);
    ASSERT_EQ(WriteEEPROM(), -1);
    ASSERT_TRUE(waitFor([] { return isPagerProgrammerConnected() == 0; }));
    EXPECT_EQ(isPagerConnected(), 0);
    EXPECT_EQ(isWriteEEPROM(), 0);
    EXPECT_EQ(isWriteEEPROMComplete(), 0);
    EXPECT_EQ(kestrixSimIsOpen(kPath), 0);

    ASSERT_EQ(kestrixSimSetPlugged(kPath, 1), 0);
    ASSERT_TRUE(waitFor([] { return isPagerProgrammerConnected() == -1; }));
    ASSERT_TRUE(waitFor([] { return isPagerConnected() == -1; }));
    ASSERT_EQ(kestrixSimSetLibraryImage(pattern(14).data()), 0);
    ASSERT_TRUE(write());
    EXPECT_EQ(pagerMemory(kPath), pattern(14));
}

TEST_F(LinkTest, RequestRaisedBeforeTheProgrammerIsOpenWaitsForIt)
{
    ASSERT_EQ(kestrixSimAddProgrammer(kPath, 4), 0);
    ASSERT_EQ(kestrixSimSetPlugged(kPath, 0), 0);
    const auto record = recordOf(kPath);
    ASSERT_EQ(openPagerProgrammer(&record), -1);
    ASSERT_EQ(IdentifyPagerProgrammer(), -1);
    // Two more open attempts: at least one failed wholly after the request.
    const int32_t attempts = kestrixSimOpenAttemptCount(kPath);
    ASSERT_TRUE(waitFor([&] { return kestrixSimOpenAttemptCount(kPath) >= attempts + 2; }));
    EXPECT_EQ(isPagerProgrammerConnected(), 0);
    EXPECT_EQ(isIdentifyPagerProgrammer(), -1);

    ASSERT_EQ(kestrixSimSetPlugged(kPath, 1), 0);
    EXPECT_TRUE(awaitCompletion(isIdentifyPagerProgrammer, isIdentifyPagerProgrammerComplete));
    EXPECT_EQ(getPagerProgrammerIdentity(), 4);
}

TEST_F(LinkTest, RemovedProgrammerIsReopenedWhenItComesBack)
{
    openWithPager(pattern(15));
    ASSERT_EQ(kestrixSimRemoveProgrammer(kPath), 0);
    ASSERT_TRUE(waitFor([] { return isPagerProgrammerConnected() == 0; }));
    ASSERT_EQ(kestrixSimAddProgrammer(kPath, 3), 0);
    ASSERT_TRUE(waitFor([] { return isPagerProgrammerConnected() == -1; }));
    EXPECT_TRUE(complete(IdentifyPagerProgrammer, isIdentifyPagerProgrammer, isIdentifyPagerProgrammerComplete));
    EXPECT_EQ(getPagerProgrammerIdentity(), 3);
}

}  // namespace
}  // namespace linktest
