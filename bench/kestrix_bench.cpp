// Reports the library's time per report exchange, the wall time of a full
// read, write and verify, the worker's CPU use while idle and the time of a
// full scan of interface numbers 0 to 255.
#include "hid_link.h"

#include <kestrix/kestrix.h>
#include <kestrix/sim_control.h>

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kPath = "/dev/hidraw-bench";
constexpr int kRounds = 10;

double microseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Waits for the completion, polling at 100 us; false if it vanished or took
// more than 10 s.
bool waitCompletion(int32_t (*done)(), int32_t (*pending)())
{
    const auto deadline = Clock::now() + 10s;
    while (Clock::now() < deadline) {
        if (done() == -1)
            return true;
        if (pending() == 0)
            return done() == -1;
        std::this_thread::sleep_for(100us);
    }
    return false;
}

struct Transfer {
    double wall = 0;      // request to completion seen
    double transfer = 0;  // first to last command of the 64
};

bool timeTransfer(int32_t (*request)(), int32_t (*pending)(), int32_t (*done)(), char letter, Transfer& out)
{
    kestrixSimClearCommandLog(kPath);
    const auto start = Clock::now();
    if (request() != -1 || !waitCompletion(done, pending))
        return false;
    out.wall = microseconds(Clock::now() - start);
    std::vector<KestrixSimCommand> log(4096);
    log.resize(static_cast<size_t>(kestrixSimCommandLog(kPath, log.data(), static_cast<int32_t>(log.size()))));
    const auto first = std::find_if(log.begin(), log.end(), [&](const auto& c) { return c.letter == letter && c.address == 0; });
    const auto last = std::find_if(first, log.end(), [&](const auto& c) { return c.letter == letter && c.address == 126; });
    if (first == log.end() || last == log.end())
        return false;
    out.transfer = (last->steadyNanoseconds - first->steadyNanoseconds) / 1000.0;
    return true;
}

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace

int main()
{
    kestrixSimReset();
    kestrixSimSetZeroLatency(1);
    std::array<uint8_t, 256> memory{};
    for (size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<uint8_t>(i * 13 + 1);
    kestrixSimAddProgrammer(kPath, 2);
    kestrixSimSetPagerMemory(kPath, memory.data());
    kestrixSimSetPagerInserted(kPath, 1);

    ProgrammerPathRecord record{};
    std::memcpy(record.path, kPath, std::strlen(kPath));
    if (openPagerProgrammer(&record) != -1) {
        std::fprintf(stderr, "cannot open the simulated programmer\n");
        return 1;
    }
    const auto deadline = Clock::now() + 5s;
    while (isPagerConnected() != -1) {
        if (Clock::now() > deadline) {
            std::fprintf(stderr, "the simulated pager is not seen\n");
            return 1;
        }
        std::this_thread::sleep_for(1ms);
    }

    std::vector<double> readWall, writeWall, verifyWall, perExchange, transfers;
    for (int round = 0; round < kRounds; ++round) {
        Transfer read, write, verify;
        if (!timeTransfer(ReadEEPROM, isReadEEPROM, isReadEEPROMComplete, 'R', read) ||
            !timeTransfer(WriteEEPROM, isWriteEEPROM, isWriteEEPROMComplete, 'W', write) ||
            !timeTransfer(VerifyEEPROM, isVerifyEEPROM, isVerifyEEPROMComplete, 'R', verify) ||
            isVerifyEEPROMSuccess() != -1) {
            std::fprintf(stderr, "a transfer failed\n");
            return 1;
        }
        readWall.push_back(read.wall);
        writeWall.push_back(write.wall);
        verifyWall.push_back(verify.wall);
        for (const auto& t : {read, write, verify}) {
            perExchange.push_back(t.transfer / 63.0);
            transfers.push_back(t.transfer);
        }
    }

    std::printf("Zero-latency simulated programmer, median of %d rounds\n", kRounds);
    std::printf("  library time per exchange:  %8.1f us   (target < 50 us)\n", median(perExchange));
    std::printf("  full read, wall time:       %8.1f ms   (includes the wait for the next 250 ms idle tick)\n",
                median(readWall) / 1000);
    std::printf("  64 exchanges, first to last command: %6.2f ms\n", median(transfers) / 1000);
    std::printf("  full write, wall time:      %8.1f ms\n", median(writeWall) / 1000);
    std::printf("  full verify, wall time:     %8.1f ms\n", median(verifyWall) / 1000);

    const double cpuBefore = processCpuSeconds();
    const auto idleStart = Clock::now();
    std::this_thread::sleep_for(5s);
    const double idleSeconds = std::chrono::duration<double>(Clock::now() - idleStart).count();
    const double cpu = processCpuSeconds() - cpuBefore;
    std::printf("  worker CPU while idle 5 s:  %8.3f %%   (%.1f ms CPU; target < 0.5 %%)\n",
                100.0 * cpu / idleSeconds, cpu * 1000);
    closePagerProgrammer();
    kestrixSimReset();

    // What the wake-ups alone cost on this machine: a thread that does nothing
    // but wait 250 ms at a time for the same 5 s.
    const double bareBefore = processCpuSeconds();
    const auto bareStart = Clock::now();
    std::thread([] {
        for (int i = 0; i < 20; ++i)
            ::poll(nullptr, 0, 250);
    }).join();
    const double bareSeconds = std::chrono::duration<double>(Clock::now() - bareStart).count();
    const double bare = processCpuSeconds() - bareBefore;
    std::printf("  same machine, bare 250 ms waits for 5 s: %.3f %% (%.1f ms CPU)\n", 100.0 * bare / bareSeconds,
                bare * 1000);

    std::vector<double> scans;
    int found = 0;
    for (int round = 0; round < kRounds; ++round) {
        found = 0;
        const auto start = Clock::now();
        const auto interfaces = kestrix::listHidInterfaces();
        for (uint32_t n = 0; n < 256; ++n) {
            ProgrammerPathRecord path{};
            if (kestrix::findPagerProgrammer(interfaces, n, kestrix::kProgrammerVendorId,
                                             kestrix::kProgrammerProductId, path))
                ++found;
        }
        scans.push_back(microseconds(Clock::now() - start));
    }
    std::printf("hidraw on this machine\n");
    std::printf("  full scan of 0..255:        %8.1f us   (%d programmer(s) found)\n", median(scans), found);
    return 0;
}
