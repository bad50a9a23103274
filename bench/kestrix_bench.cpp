// Reports the library's time per report exchange, the wall time of a full
// read, write and verify, the worker's CPU use while idle, and what the
// start-up window's scanning costs while it waits: one enumeration every
// 200 ms for 20 s through the product library on this machine and through the
// simulated build with no and with 4 programmers, and the full identification
// cycles with 4 simulated programmers.
//
// Usage: kestrix_bench [product library file]
#include "hid_link.h"

#include <kestrix/kestrix.h>
#include <kestrix/sim_control.h>

#include <dlfcn.h>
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

// The exports the start-up window calls, from one build of the library; by
// default the simulated build linked into this program.
struct ScanExports {
    int32_t (*getFirst)(ProgrammerPathRecord*) = getFirstPagerProgrammer;
    int32_t (*getNext)(ProgrammerPathRecord*) = getNextPagerProgrammer;
    int32_t (*open)(const ProgrammerPathRecord*) = openPagerProgrammer;
    int32_t (*close)() = closePagerProgrammer;
    int32_t (*connected)() = isPagerProgrammerConnected;
    int32_t (*identify)() = IdentifyPagerProgrammer;
    int32_t (*identifyComplete)() = isIdentifyPagerProgrammerComplete;
};

template <typename F>
bool bind(void* library, const char* name, F& function)
{
    function = reinterpret_cast<F>(::dlsym(library, name));
    return function != nullptr;
}

// The window's enumeration: up to 16 paths.
std::vector<ProgrammerPathRecord> enumerate(const ScanExports& exports)
{
    std::vector<ProgrammerPathRecord> paths;
    for (int i = 0; i < 16; ++i) {
        ProgrammerPathRecord path;
        std::memset(path.path, ' ', sizeof path.path);
        if ((i == 0 ? exports.getFirst(&path) : exports.getNext(&path)) == 0)
            break;
        paths.push_back(path);
    }
    return paths;
}

// Polls cond every 10 ms, as the window's cycle timer does; false after 11 s.
template <typename Cond>
bool pollEvery10ms(Cond cond)
{
    const auto deadline = Clock::now() + 11s;
    while (!cond()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// The window's cycle over the paths: open, wait connected, identify, wait for
// the identity, close. Returns how many were identified.
int identifyAll(const ScanExports& exports, const std::vector<ProgrammerPathRecord>& paths)
{
    int identified = 0;
    for (const auto& path : paths) {
        if (exports.open(&path) == 0)
            continue;
        if (pollEvery10ms([&] { return exports.connected() != 0; }) && exports.identify() != 0 &&
            pollEvery10ms([&] { return exports.identifyComplete() != 0; }))
            ++identified;
        exports.close();
    }
    return identified;
}

struct ScanCost {
    double cpuShare = 0;     // percent of one core
    double perScan = 0;      // median wall time of one enumeration, us
    size_t found = 0;        // paths the last enumeration found
    int cycles = 0;
};

// Runs the window's scanning for `duration`: an enumeration, with
// `identifyCycle` the identification of every path found, then a 200 ms pause.
ScanCost measureScanning(const ScanExports& exports, bool identifyCycle, std::chrono::seconds duration)
{
    ScanCost cost;
    std::vector<double> scans;
    const double cpuBefore = processCpuSeconds();
    const auto start = Clock::now();
    while (Clock::now() - start < duration) {
        const auto scanStart = Clock::now();
        const auto paths = enumerate(exports);
        scans.push_back(microseconds(Clock::now() - scanStart));
        cost.found = paths.size();
        if (identifyCycle)
            identifyAll(exports, paths);
        ++cost.cycles;
        std::this_thread::sleep_for(200ms);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    cost.cpuShare = 100.0 * (processCpuSeconds() - cpuBefore) / seconds;
    cost.perScan = median(scans);
    return cost;
}

void printScanCost(const char* what, const ScanCost& cost)
{
    std::printf("  %-44s %7.3f %% of one core  (%d cycles, %zu found, %.1f us per enumeration)\n", what,
                cost.cpuShare, cost.cycles, cost.found, cost.perScan);
}

constexpr auto kScanDuration = 20s;

}  // namespace

int main(int argc, char** argv)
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

    std::printf("Start-up window scanning, %lld s each (target < 0.5 %% of one core)\n",
                static_cast<long long>(kScanDuration.count()));
    const char* productFile = argc > 1 ? argv[1] : KESTRIX_PRODUCT_LIBRARY;
    void* product = ::dlopen(productFile, RTLD_NOW | RTLD_LOCAL);
    ScanExports productExports;
    if (product == nullptr || !bind(product, "getFirstPagerProgrammer", productExports.getFirst) ||
        !bind(product, "getNextPagerProgrammer", productExports.getNext)) {
        std::fprintf(stderr, "cannot load the product library %s\n", productFile);
        return 1;
    }
    const size_t nodes = kestrix::listHidInterfaces().size();
    std::printf("  product library, this machine's hidraw nodes: %zu\n", nodes);
    printScanCost("enumeration every 200 ms, product library:", measureScanning(productExports, false, kScanDuration));

    const ScanExports simulated;
    printScanCost("enumeration every 200 ms, no programmer:", measureScanning(simulated, false, kScanDuration));
    for (int i = 0; i < 4; ++i)
        kestrixSimAddProgrammer(("/dev/hidraw-bench" + std::to_string(i)).c_str(), i);
    printScanCost("enumeration every 200 ms, 4 programmers:", measureScanning(simulated, false, kScanDuration));
    printScanCost("with identification cycles, 4 programmers:", measureScanning(simulated, true, kScanDuration));
    kestrixSimReset();

    // What one listing of the class folder costs; a discovery that listed it
    // per interface number would pay this 256 times per enumeration call.
    std::vector<double> listings;
    for (int round = 0; round < 1000; ++round) {
        const auto start = Clock::now();
        const auto interfaces = kestrix::listHidInterfaces();
        listings.push_back(microseconds(Clock::now() - start));
    }
    std::printf("hidraw on this machine\n");
    std::printf("  one listing of the class folder: %8.1f us   (%zu nodes)\n", median(listings), nodes);
    return 0;
}
