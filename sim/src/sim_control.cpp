// The control functions of the simulated programmers.
#include "simulator.h"

#include "debug_output.h"
#include "pager_programmer.h"
#include "programmer_access.h"

#include <algorithm>
#include <cstring>
#include <string>

using kestrix::sim::Device;
using kestrix::sim::Simulator;

namespace {

// Runs fn on the device with this path under the simulator's guard.
template <typename Fn>
int32_t onDevice(const char* path, Fn&& fn)
{
    // The guard stays held while fn runs, so fn sees and changes the device atomically with
    // respect to the other control functions; the result is -1 when no device has this path,
    // otherwise fn's return value.
    auto& sim = Simulator::instance();
    std::lock_guard lock(sim.guard);
    const auto device = sim.find(path);
    if (!device)
        return -1;
    return fn(*device);
}

int32_t addDevice(const char* path, int32_t vendorId, int32_t productId, int32_t identity)
{
    // Checked before taking the guard: a null or empty path, ids outside 0..0xFFFF or an identity
    // outside 0..0xFF return -1 and add nothing, so kestrixSimAddProgrammer with identity 256
    // fails.
    if (path == nullptr || path[0] == '\0' || vendorId < 0 || vendorId > 0xFFFF || productId < 0 ||
        productId > 0xFFFF || identity < 0 || identity > 0xFF)
        return -1;
    auto& sim = Simulator::instance();
    std::lock_guard lock(sim.guard);
    // A second device with the same path is refused, so a path names at most one device.
    if (sim.find(path))
        return -1;
    auto device = std::make_shared<Device>();
    device->path = path;
    device->vendorId = static_cast<uint16_t>(vendorId);
    device->productId = static_cast<uint16_t>(productId);
    device->identity = static_cast<uint8_t>(identity);
    // Fresh memory reads as all 0xFF, and appending keeps the devices in the order they were
    // added.
    device->memory.fill(0xFF);
    sim.devices.push_back(std::move(device));
    return 0;
}

}  // namespace

extern "C" {

KESTRIX_SIM_API void kestrixSimReset(void)
{
    auto& sim = Simulator::instance();
    std::lock_guard lock(sim.guard);
    // Each device is marked unplugged and removed, and its link broken, before the list is
    // cleared, so anything still holding the shared device sees it as gone.
    for (auto& device : sim.devices) {
        device->plugged = false;
        device->removed = true;
        sim.breakLink(*device);
    }
    sim.devices.clear();
    // The malformed-command count is left untouched, and the debug hook is not removed here.
    sim.defaultDelay = std::chrono::microseconds(KESTRIX_SIM_DEFAULT_DELAY_US);
    sim.zeroLatency = false;
    sim.interfaceListings = 0;
    // The completion hook is removed along with the devices.
    kestrix::setCompletionHook(nullptr, nullptr);
}

KESTRIX_SIM_API int32_t kestrixSimAddProgrammer(const char* path, int32_t identity)
{
    // The programmer's vendor and product ids make enumeration treat this device as a programmer.
    return addDevice(path, kestrix::kProgrammerVendorId, kestrix::kProgrammerProductId, identity);
}

KESTRIX_SIM_API int32_t kestrixSimAddDevice(const char* path, int32_t vendorId, int32_t productId,
                                            int32_t identity)
{
    return addDevice(path, vendorId, productId, identity);
}

KESTRIX_SIM_API int32_t kestrixSimRemoveProgrammer(const char* path)
{
    auto& sim = Simulator::instance();
    std::lock_guard lock(sim.guard);
    const auto device = sim.find(path);
    if (!device)
        return -1;
    // Same teardown as a reset, for this one device; the erase uses the pointer that find just
    // returned, so the iterator is valid.
    device->plugged = false;
    device->removed = true;
    sim.breakLink(*device);
    sim.devices.erase(std::find(sim.devices.begin(), sim.devices.end(), device));
    return 0;
}

KESTRIX_SIM_API int32_t kestrixSimSetPlugged(const char* path, int32_t plugged)
{
    auto& sim = Simulator::instance();
    return onDevice(path, [&](Device& device) {
        // Unplugging breaks any open link; replugging only sets the flag, and the library must
        // open the device again.
        device.plugged = plugged != 0;
        if (!device.plugged)
            sim.breakLink(device);
        return 0;
    });
}

KESTRIX_SIM_API int32_t kestrixSimSetIdentity(const char* path, int32_t identity)
{
    // Out-of-range identities return -1 even for a known path, because they are checked before the
    // lookup.
    if (identity < 0 || identity > 0xFF)
        return -1;
    return onDevice(path, [&](Device& device) {
        device.identity = static_cast<uint8_t>(identity);
        return 0;
    });
}

KESTRIX_SIM_API int32_t kestrixSimSetPagerInserted(const char* path, int32_t inserted)
{
    return onDevice(path, [&](Device& device) {
        device.pagerInserted = inserted != 0;
        return 0;
    });
}

KESTRIX_SIM_API int32_t kestrixSimSetPagerMemory(const char* path, const uint8_t* bytes256)
{
    if (bytes256 == nullptr)
        return -1;
    return onDevice(path, [&](Device& device) {
        // Reads memory.size() bytes from the caller's buffer, which must hold that many.
        std::memcpy(device.memory.data(), bytes256, device.memory.size());
        return 0;
    });
}

KESTRIX_SIM_API int32_t kestrixSimGetPagerMemory(const char* path, uint8_t* bytes256)
{
    if (bytes256 == nullptr)
        return -1;
    return onDevice(path, [&](Device& device) {
        std::memcpy(bytes256, device.memory.data(), device.memory.size());
        return 0;
    });
}

KESTRIX_SIM_API int32_t kestrixSimSetReplyDelay(const char* path, int32_t microseconds)
{
    // A negative delay is refused; zero is accepted.
    if (microseconds < 0)
        return -1;
    const auto delay = std::chrono::microseconds(microseconds);
    // A null path updates the default and every existing device under a single lock.
    if (path == nullptr) {
        auto& sim = Simulator::instance();
        std::lock_guard lock(sim.guard);
        sim.defaultDelay = delay;
        for (auto& device : sim.devices)
            device->delay = delay;
        return 0;
    }
    return onDevice(path, [&](Device& device) {
        device.delay = delay;
        return 0;
    });
}

KESTRIX_SIM_API void kestrixSimSetZeroLatency(int32_t on)
{
    auto& sim = Simulator::instance();
    std::lock_guard lock(sim.guard);
    sim.zeroLatency = on != 0;
}

KESTRIX_SIM_API int32_t kestrixSimAddFault(const char* path, int32_t kind, int32_t letter, int32_t address,
                                           int32_t count, int32_t param)
{
    // The kind must be 1..8, the letter 0..255 (0 means any), the address -1..255 (-1 means any)
    // and the count -1 or more; param is not checked.
    if (kind < KESTRIX_SIM_DROP_REPLY || kind > KESTRIX_SIM_HOLD_AFTER_STRAY || letter < 0 || letter > 0xFF ||
        address < -1 || address > 0xFF || count < -1)
        return -1;
    return onDevice(path, [&](Device& device) {
        // Appended at the end, so an earlier fault that matches the same command wins over this
        // one.
        device.faults.push_back({kind, letter, address, count, param});
        return 0;
    });
}

KESTRIX_SIM_API int32_t kestrixSimClearFaults(const char* path)
{
    return onDevice(path, [](Device& device) {
        // Also ends the read-back fault.
        device.faults.clear();
        device.readBackOffset = -1;
        device.readBackMask = 0;
        return 0;
    });
}

KESTRIX_SIM_API int32_t kestrixSimSetReadBackFault(const char* path, int32_t byteOffset, int32_t xorMask)
{
    if (byteOffset < 0 || byteOffset >= KESTRIX_SIM_MEMORY_SIZE || xorMask < 0 || xorMask > 0xFF)
        return -1;
    return onDevice(path, [&](Device& device) {
        // A zero mask sets the offset to -1, which ends the fault; (10, 0x01) flips bit 0 of byte
        // 10 on reads.
        device.readBackOffset = xorMask == 0 ? -1 : byteOffset;
        device.readBackMask = static_cast<uint8_t>(xorMask);
        return 0;
    });
}

KESTRIX_SIM_API int32_t kestrixSimIsOpen(const char* path)
{
    return onDevice(path, [](Device& device) { return device.holder != nullptr ? 1 : 0; });
}

KESTRIX_SIM_API int32_t kestrixSimOpenAttemptCount(const char* path)
{
    return onDevice(path, [](Device& device) { return device.openAttempts; });
}

KESTRIX_SIM_API int32_t kestrixSimCommandCount(const char* path)
{
    return onDevice(path, [](Device& device) { return device.commandCount; });
}

KESTRIX_SIM_API int32_t kestrixSimInterfaceListingCount(void)
{
    auto& sim = Simulator::instance();
    std::lock_guard lock(sim.guard);
    return sim.interfaceListings;
}

KESTRIX_SIM_API int64_t kestrixSimMalformedCommandCount(void)
{
    auto& sim = Simulator::instance();
    std::lock_guard lock(sim.guard);
    return sim.malformedCommands;
}

KESTRIX_SIM_API int32_t kestrixSimCommandLog(const char* path, KestrixSimCommand* commands, int32_t capacity)
{
    if (commands == nullptr || capacity < 0)
        return -1;
    return onDevice(path, [&](Device& device) {
        // n is the smaller of the log size and capacity, and the copy takes the last n entries,
        // oldest first: with 4096 entries and capacity 10, entries 4086 to 4095. A capacity of 0
        // copies nothing and returns 0.
        const size_t n = std::min(device.log.size(), static_cast<size_t>(capacity));
        std::copy(device.log.end() - static_cast<std::ptrdiff_t>(n), device.log.end(), commands);
        return static_cast<int32_t>(n);
    });
}

KESTRIX_SIM_API int32_t kestrixSimClearCommandLog(const char* path)
{
    return onDevice(path, [](Device& device) {
        device.log.clear();
        return 0;
    });
}

KESTRIX_SIM_API int32_t kestrixSimGetLibraryImage(uint8_t* bytes256)
{
    if (bytes256 == nullptr)
        return -1;
    // Copies the library's image, not the pager's memory, under the image guard; -1 when no
    // programmer is open.
    const bool open = kestrix::withProgrammerImage(
        [&](std::span<uint8_t, 256> image) { std::copy(image.begin(), image.end(), bytes256); });
    return open ? 0 : -1;
}

KESTRIX_SIM_API int32_t kestrixSimSetLibraryImage(const uint8_t* bytes256)
{
    if (bytes256 == nullptr)
        return -1;
    const bool open = kestrix::withProgrammerImage(
        [&](std::span<uint8_t, 256> image) { std::copy_n(bytes256, image.size(), image.begin()); });
    return open ? 0 : -1;
}

KESTRIX_SIM_API void kestrixSimSetCompletionHook(KestrixSimCompletionHook hook, void* context)
{
    kestrix::setCompletionHook(hook, context);
}

KESTRIX_SIM_API void kestrixSimSetDebugHook(KestrixSimDebugHook hook, void* context)
{
    // A null hook installs an empty function, which removes the hook.
    if (hook == nullptr) {
        kestrix::setDebugHook({});
        return;
    }
    // The line is copied into a string so the hook receives a nul-terminated pointer; it is valid
    // only for the duration of the call.
    kestrix::setDebugHook([hook, context](std::string_view line) {
        const std::string text(line);
        hook(text.c_str(), context);
    });
}

}  // extern "C"
