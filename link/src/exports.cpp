// The exports of the programmer lifecycle, enumeration and requests, and the
// library's load and unload hooks.
#include "debug_output.h"
#include "device_path.h"
#include "hid_link.h"
#include "no_destructor.h"
#include "pager_programmer.h"
#include "programmer_access.h"

#include <kestrix/kestrix.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>

namespace kestrix {
namespace {

using namespace std::chrono_literals;

// The worker ends within one wait; the bound only matters when a device
// write hangs in the kernel.
constexpr auto kCloseBound = 10s;
// The shorter bound is used when the library unloads; closePagerProgrammer waits up to
// kCloseBound.
constexpr auto kUnloadBound = 2s;
// scanNext looks only at the first 256 listed interfaces; a scanIndex at this value marks the scan
// as finished until getFirstPagerProgrammer resets it.
constexpr uint32_t kScanEnd = 256;

// Separate mutexes, so enumeration takes only scanGuard and can run while a programmer call holds
// lifecycle.
struct LibraryState {
    std::mutex lifecycle;  // guards theProgrammer
    std::unique_ptr<PagerProgrammer> theProgrammer;
    std::mutex scanGuard;  // guards scanIndex
    // The next interface number to try.
    uint32_t scanIndex = 0;
};

LibraryState& library()
{
    static NoDestructor<LibraryState> s;
    return *s;
}

constexpr int32_t truth(bool value)
{
    return value ? -1 : 0;
}

// Calls fn on the programmer, or returns `without` when there is none.
template <typename Fn>
int32_t withProgrammer(int32_t without, Fn&& fn)
{
    auto& lib = library();
    // Held until fn returns, so shutDown cannot destroy the programmer during the call.
    std::lock_guard lock(lib.lifecycle);
    if (!lib.theProgrammer)
        return without;
    return fn(*lib.theProgrammer);
}

int32_t scanNext(ProgrammerPathRecord* path)
{
    auto& lib = library();
    std::lock_guard lock(lib.scanGuard);
    if (lib.scanIndex >= kScanEnd)
        return 0;
    // One listing per call; numbers beyond its end need no look.
    const HidInterfaces interfaces = listHidInterfaces();
    const uint32_t listed = static_cast<uint32_t>(std::min<size_t>(interfaces.size(), kScanEnd));
    while (lib.scanIndex < listed) {
        const uint32_t n = lib.scanIndex;
        // Advanced before the check, so after a match at 2 the next call starts at 3.
        lib.scanIndex = n + 1;
        ProgrammerPathRecord found{};
        if (findPagerProgrammer(interfaces, n, kProgrammerVendorId, kProgrammerProductId, found)) {
            // A null path still counts as a match and advances the scan.
            if (path != nullptr)
                *path = found;
            return -1;
        }
    }
    lib.scanIndex = kScanEnd;
    return 0;
}

// Stops and destroys the programmer; a worker that does not end within the
// bound is left running and its object is not destroyed.
void shutDown(std::chrono::milliseconds bound)
{
    auto& lib = library();
    std::unique_ptr<PagerProgrammer> programmer;
    {
        std::lock_guard lock(lib.lifecycle);
        if (!lib.theProgrammer)
            return;
        // stop runs with lifecycle held, so every other export waits for it, up to the bound.
        if (!lib.theProgrammer->stop(bound)) {
            debugOutput("Programmer worker did not stop in time");
            // theProgrammer is now null, so later exports answer as with no programmer and
            // openPagerProgrammer may start a new one.
            [[maybe_unused]] PagerProgrammer* abandoned = lib.theProgrammer.release();
            return;
        }
        // Moved into a local that is destroyed when the function returns, after the lock's scope
        // has ended, so destruction runs without lifecycle held.
        programmer = std::move(lib.theProgrammer);
    }
}

__attribute__((constructor)) void libraryLoaded()
{
    // Runs before the first trace line, so "DLL attach" already goes to the chosen sink.
    configureDebugOutput();
    debugOutput("DLL attach");
}

__attribute__((destructor)) void libraryUnloaded()
{
    debugOutput("DLL de-attach");
    // Closes a programmer left open before debug output shuts down, so its timeout line can still
    // be written.
    shutDown(kUnloadBound);
    shutDownDebugOutput();
}

}  // namespace

// Returns false with no programmer; fn runs with lifecycle held, so it must not call exports that
// take that mutex.
bool withProgrammerImage(const std::function<void(std::span<uint8_t, 256>)>& fn)
{
    auto& lib = library();
    std::lock_guard lock(lib.lifecycle);
    if (!lib.theProgrammer)
        return false;
    lib.theProgrammer->withImage(fn);
    return true;
}

}  // namespace kestrix

using kestrix::truth;
using kestrix::withProgrammer;
using kestrix::PagerProgrammer;

extern "C" {

KESTRIX_API int32_t getPagerDLLVersion(void)
{
    return 1;
}

KESTRIX_API int32_t getFirstPagerProgrammer(ProgrammerPathRecord* path)
{
    {
        auto& lib = kestrix::library();
        std::lock_guard lock(lib.scanGuard);
        lib.scanIndex = 0;
    }
    return kestrix::scanNext(path);
}

KESTRIX_API int32_t getNextPagerProgrammer(ProgrammerPathRecord* path)
{
    return kestrix::scanNext(path);
}

KESTRIX_API int32_t openPagerProgrammer(const ProgrammerPathRecord* path)
{
    auto& lib = kestrix::library();
    std::lock_guard lock(lib.lifecycle);
    // Only one programmer at a time: a second open returns 0 and leaves the first in place.
    if (lib.theProgrammer)
        return 0;
    kestrix::PathBytes bytes{};
    // All 255 bytes are copied as they are, so a path that fills the record needs no terminator.
    if (path != nullptr)
        std::memcpy(bytes.data(), path->path, bytes.size());
    lib.theProgrammer = PagerProgrammer::start(bytes);
    return lib.theProgrammer ? -1 : 0;
}

KESTRIX_API int32_t closePagerProgrammer(void)
{
    kestrix::shutDown(kestrix::kCloseBound);
    // Returns -1 in every case, also with no programmer open or with a worker left running.
    return -1;
}

KESTRIX_API int32_t isPagerProgrammerConnected(void)
{
    // Like each query below, answers 0 with no programmer, through withProgrammer's first
    // argument.
    return withProgrammer(0, [](PagerProgrammer& p) { return truth(p.connected()); });
}

KESTRIX_API int32_t isPagerConnected(void)
{
    return withProgrammer(0, [](PagerProgrammer& p) { return truth(p.pagerPresent()); });
}

KESTRIX_API int32_t IdentifyPagerProgrammer(void)
{
    return withProgrammer(0, [](PagerProgrammer& p) { return truth(p.requestIdentify()); });
}

KESTRIX_API int32_t isIdentifyPagerProgrammer(void)
{
    return withProgrammer(0, [](PagerProgrammer& p) { return truth(p.identifyPending()); });
}

KESTRIX_API int32_t isIdentifyPagerProgrammerComplete(void)
{
    return withProgrammer(0, [](PagerProgrammer& p) { return truth(p.takeIdentifyCompletion()); });
}

KESTRIX_API int32_t getPagerProgrammerIdentity(void)
{
    // The one query that answers -1 for no programmer, since 0 is a possible identity byte.
    return withProgrammer(-1, [](PagerProgrammer& p) { return static_cast<int32_t>(p.identity()); });
}

KESTRIX_API int32_t ReadEEPROM(void)
{
    return withProgrammer(0, [](PagerProgrammer& p) { return truth(p.requestRead()); });
}

KESTRIX_API int32_t isReadEEPROM(void)
{
    return withProgrammer(0, [](PagerProgrammer& p) { return truth(p.readPending()); });
}

KESTRIX_API int32_t isReadEEPROMComplete(void)
{
    return withProgrammer(0, [](PagerProgrammer& p) { return truth(p.takeReadCompletion()); });
}

KESTRIX_API int32_t WriteEEPROM(void)
{
    return withProgrammer(0, [](PagerProgrammer& p) { return truth(p.requestWrite()); });
}

KESTRIX_API int32_t isWriteEEPROM(void)
{
    return withProgrammer(0, [](PagerProgrammer& p) { return truth(p.writePending()); });
}

KESTRIX_API int32_t isWriteEEPROMComplete(void)
{
    return withProgrammer(0, [](PagerProgrammer& p) { return truth(p.takeWriteCompletion()); });
}

KESTRIX_API int32_t VerifyEEPROM(void)
{
    return withProgrammer(0, [](PagerProgrammer& p) { return truth(p.requestVerify()); });
}

KESTRIX_API int32_t isVerifyEEPROM(void)
{
    return withProgrammer(0, [](PagerProgrammer& p) { return truth(p.verifyPending()); });
}

KESTRIX_API int32_t isVerifyEEPROMComplete(void)
{
    return withProgrammer(0, [](PagerProgrammer& p) { return truth(p.takeVerifyCompletion()); });
}

KESTRIX_API int32_t isVerifyEEPROMSuccess(void)
{
    return withProgrammer(0, [](PagerProgrammer& p) { return truth(p.takeSuccess()); });
}

}  // extern "C"
