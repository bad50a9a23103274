/*
 * Stands in for the HID layer with simulated programmers. makeHidLink hands out SimLink objects,
 * and the enumeration functions read the device list of the Simulator singleton, whose shared
 * state is touched under its guard mutex both by the worker through SimLink and by tests. A write
 * is answered at once in answer(), which updates the device and queues a timed Reply. The link's
 * timerfd is armed for the front reply, and when it fires the worker calls finishRead, which
 * copies that reply into the buffer registered by an earlier readReport. Faults listed on a device
 * are matched per command in takeFault and shape or suppress the reply.
 */
#include "simulator.h"

#include "device_path.h"

#include <sys/timerfd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

namespace kestrix {

std::unique_ptr<HidLink> makeHidLink()
{
    return std::make_unique<sim::SimLink>();
}

// Returns the paths of plugged devices in the order they were added and counts the call in
// interfaceListings; unplugged devices stay registered but are left out.
HidInterfaces listHidInterfaces()
{
    auto& sim = sim::Simulator::instance();
    std::lock_guard lock(sim.guard);
    ++sim.interfaceListings;
    HidInterfaces paths;
    for (const auto& device : sim.devices) {
        if (device->plugged)
            paths.push_back(device->path);
    }
    return paths;
}

// interfaceNumber indexes a listing the caller took earlier, so the device is looked up again by
// path under the guard, since it may have been unplugged or opened in between.
bool findPagerProgrammer(const HidInterfaces& interfaces, uint32_t interfaceNumber, uint16_t vendorId,
                         uint16_t productId, ProgrammerPathRecord& record)
{
    if (interfaceNumber >= interfaces.size())
        return false;
    auto& sim = sim::Simulator::instance();
    std::lock_guard lock(sim.guard);
    const auto device = sim.find(interfaces[interfaceNumber].c_str());
    // Gone since the listing, or held exclusively by an open link: cannot be
    // opened for the check.
    if (!device || !device->plugged || device->holder != nullptr)
        return false;
    if (device->vendorId != vendorId || device->productId != productId)
        return false;
    copyPathToRecord(device->path, record);
    return true;
}

}  // namespace kestrix

namespace kestrix::sim {
namespace {

// Report layout: byte 0 is the report id, byte 1 the command letter, byte 3 the word address, byte
// 4 the status and bytes 5 onward the data.
constexpr size_t kLetterByte = 1;
constexpr size_t kAddressByte = 3;
constexpr size_t kStatusByte = 4;
constexpr size_t kDataByte = 5;
constexpr size_t kLogLength = 4096;
// Highest word address for R and W. A word is two bytes, so address 126 starts at offset 252, and
// a four-byte access ends at byte 255.
constexpr uint8_t kLastWordAddress = 126;

// Whether a command is one the library may send: report id 0, a known letter,
// bytes 2 and 4 zero, a word address in range (0 for "I"), and data only in "W".
bool wellFormed(std::span<const uint8_t> command)
{
    const uint8_t letter = command[kLetterByte];
    if (command[0] != 0 || command[2] != 0 || command[kStatusByte] != 0)
        return false;
    if (letter != 'I' && letter != 'R' && letter != 'W')
        return false;
    if (command[kAddressByte] > (letter == 'I' ? 0 : kLastWordAddress))
        return false;
    const auto data = command.subspan(kDataByte);
    return letter == 'W' || std::all_of(data.begin(), data.end(), [](uint8_t b) { return b == 0; });
}

}  // namespace

Simulator& Simulator::instance()
{
    // Never destroyed: a worker may still run while the process exits.
    static NoDestructor<Simulator> s;
    return *s;
}

std::shared_ptr<Device> Simulator::find(const char* path)
{
    if (path == nullptr)
        return nullptr;
    for (auto& device : devices) {
        if (device->path == path)
            return device;
    }
    return nullptr;
}

// Only wakes the link that holds the device; wakeNow marks that link broken so its reads and
// writes fail, while the device itself stays plugged.
void Simulator::breakLink(Device& device)
{
    if (device.holder != nullptr)
        device.holder->wakeNow();
}

// If the timer cannot be created, every later open fails.
SimLink::SimLink() : timer_(::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {}

SimLink::~SimLink()
{
    close();
}

// Closes first, so reopening releases the previous device. Each matching entry visited counts an
// open attempt, and the first one that is plugged and not held is taken, with the queue and the
// broken flag reset.
bool SimLink::open(std::string_view path)
{
    close();
    if (!timer_.valid())
        return false;
    auto& sim = Simulator::instance();
    std::lock_guard lock(sim.guard);
    for (auto& device : sim.devices) {
        if (device->path != path)
            continue;
        ++device->openAttempts;
        if (device->plugged && device->holder == nullptr) {
            device->holder = this;
            device_ = device;
            broken_ = false;
            replies_.clear();
            lastWriteOk_ = true;
            return true;
        }
    }
    return false;
}

void SimLink::close()
{
    auto& sim = Simulator::instance();
    std::lock_guard lock(sim.guard);
    if (device_ && device_->holder == this)
        device_->holder = nullptr;
    device_.reset();
    replies_.clear();
    readStarted_ = false;
    readBuffer_ = {};
    holdNextRead_ = {};
    if (timer_.valid()) {
        // Disarming and then reading the nonblocking timer drains any expiration already counted,
        // so the descriptor is not left readable after close.
        const itimerspec off{};
        ::timerfd_settime(timer_.get(), 0, &off, nullptr);
        uint64_t expirations = 0;
        [[maybe_unused]] const auto n = ::read(timer_.get(), &expirations, sizeof expirations);
    }
}

// A one-nanosecond relative timeout fires almost at once, making the read descriptor readable so
// the worker calls finishRead and sees the break.
void SimLink::wakeNow()
{
    broken_ = true;
    itimerspec soon{};
    soon.it_value.tv_nsec = 1;
    ::timerfd_settime(timer_.get(), 0, &soon, nullptr);
}

// Arms the timer for the front reply, which is the earliest because queued due times never
// decrease. A broken link fires at once, and an empty queue disarms the timer, because a zero
// it_value disarms a timerfd.
void SimLink::armLocked()
{
    itimerspec when{};
    if (broken_ || replies_.empty()) {
        if (broken_)
            when.it_value.tv_nsec = 1;
        ::timerfd_settime(timer_.get(), 0, &when, nullptr);
        return;
    }
    const auto due = replies_.front().due.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(due);
    when.it_value.tv_sec = seconds.count();
    when.it_value.tv_nsec = std::chrono::duration_cast<std::chrono::nanoseconds>(due - seconds).count();
    // An all-zero time would disarm the timer instead of firing it, so it is nudged to one
    // nanosecond.
    if (when.it_value.tv_sec == 0 && when.it_value.tv_nsec == 0)
        when.it_value.tv_nsec = 1;
    ::timerfd_settime(timer_.get(), TFD_TIMER_ABSTIME, &when, nullptr);
}

// Only registers the buffer; the copy happens later in finishRead, so the buffer must stay valid
// until then. An empty buffer succeeds without starting a read, and a wrong length or a closed or
// broken link fails.
bool SimLink::readReport(std::span<uint8_t> buffer)
{
    if (buffer.empty())
        return true;
    if (holdNextRead_ > std::chrono::microseconds(0)) {
        // Not under the guard: the test drives the simulator meanwhile.
        std::this_thread::sleep_until(Clock::now() + std::exchange(holdNextRead_, {}));
    }
    auto& sim = Simulator::instance();
    std::lock_guard lock(sim.guard);
    if (!device_ || broken_ || buffer.size() != kReportLength)
        return false;
    readBuffer_ = buffer;
    readStarted_ = true;
    return true;
}

ReadOutcome SimLink::finishRead()
{
    uint64_t expirations = 0;
    [[maybe_unused]] const auto n = ::read(timer_.get(), &expirations, sizeof expirations);
    auto& sim = Simulator::instance();
    std::lock_guard lock(sim.guard);
    if (!device_ || broken_)
        return ReadOutcome::failed;
    const auto now = Clock::now();
    // Until a read has started, even a due reply stays queued, so each readReport receives exactly
    // one reply.
    if (!readStarted_ || replies_.empty() || replies_.front().due > now) {
        armLocked();
        return ReadOutcome::pending;
    }
    std::copy(replies_.front().bytes.begin(), replies_.front().bytes.end(), readBuffer_.begin());
    holdNextRead_ = replies_.front().holdNextRead;
    replies_.pop_front();
    readStarted_ = false;
    armLocked();
    return ReadOutcome::report;
}

// Answers the command at once and queues its reply, while lastWriteOk_ keeps the outcome for
// writeResult. A write-fails fault uses up its count but never reaches answer, so the device is
// neither changed nor logged.
bool SimLink::writeReport(std::span<const uint8_t> buffer)
{
    if (buffer.empty())
        return true;
    auto& sim = Simulator::instance();
    std::lock_guard lock(sim.guard);
    lastWriteOk_ = device_ && !broken_ && buffer.size() == kReportLength;
    if (!lastWriteOk_)
        return false;
    const Fault hit = takeFault(*device_, buffer[kLetterByte], buffer[kAddressByte]);
    if (hit.kind == KESTRIX_SIM_WRITE_FAILS) {
        lastWriteOk_ = false;
        return false;
    }
    auto reply = answer(*device_, buffer, hit);
    if (broken_) {
        armLocked();
        return true;
    }
    // For example, a reply due at t+5 ms followed by one due at t+1 ms is queued with the second
    // moved to t+5 ms.
    const auto queue = [this](Reply r) {
        // Replies keep their order even when one is delayed longer.
        if (!replies_.empty() && r.due < replies_.back().due)
            r.due = replies_.back().due;
        replies_.push_back(r);
    };
    // The stray copy is queued first with an address two higher. For a command at address 10, the
    // worker reads a reply naming 12 and then the real one naming 10, and the read for the real
    // one first waits param microseconds.
    if (reply && hit.kind == KESTRIX_SIM_HOLD_AFTER_STRAY) {
        Reply stray = *reply;
        stray.bytes[kAddressByte] = static_cast<uint8_t>(buffer[kAddressByte] + 2);
        stray.holdNextRead = std::chrono::microseconds(std::max(0, hit.param));
        queue(stray);
    }
    if (reply)
        queue(*reply);
    armLocked();
    return true;
}

// Faults are tried in list order and the first match wins. A letter of 0 or a negative address
// matches anything, a count of 0 is used up, and a negative count never runs out. With no match, a
// default Fault of kind 0 is returned and falls to the default case in answer.
Fault SimLink::takeFault(Device& device, uint8_t letter, uint8_t address)
{
    for (auto& fault : device.faults) {
        if (fault.count == 0)
            continue;
        if ((fault.letter == 0 || fault.letter == letter) && (fault.address < 0 || fault.address == address)) {
            const Fault hit = fault;
            if (fault.count > 0)
                --fault.count;
            return hit;
        }
    }
    return {};
}

std::optional<SimLink::Reply> SimLink::answer(Device& device, std::span<const uint8_t> command, const Fault& hit)
{
    auto& sim = Simulator::instance();
    const auto now = Clock::now();
    const uint8_t letter = command[kLetterByte];
    const uint8_t address = command[kAddressByte];

    // Every command that gets here is counted and logged, malformed or not, and the log keeps only
    // the newest kLogLength entries.
    ++device.commandCount;
    device.log.push_back(
        {std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count(), letter, address});
    if (device.log.size() > kLogLength)
        device.log.pop_front();
    const bool wellFormedCommand = wellFormed(command);
    if (!wellFormedCommand)
        ++sim.malformedCommands;

    // zeroLatency overrides a device's own delay, but a delay fault below overrides both.
    auto delay = sim.zeroLatency ? std::chrono::microseconds(0) : device.delay.value_or(sim.defaultDelay);
    switch (hit.kind) {
    case KESTRIX_SIM_DROP_REPLY:
        return std::nullopt;
    case KESTRIX_SIM_UNPLUG:
        device.plugged = false;
        broken_ = true;
        return std::nullopt;
    // The pager is pulled before this command is served, so an R or W hit by this fault already
    // gets status 0.
    case KESTRIX_SIM_PULL_PAGER:
        device.pagerInserted = false;
        break;
    case KESTRIX_SIM_DELAY:
        delay = std::chrono::microseconds(std::max(0, hit.param));
        break;
    default:
        break;
    }

    Reply reply{now + delay, {}};
    auto& out = reply.bytes;
    out[kAddressByte] = address;
    // In range for every well-formed "R" and "W".
    const size_t offset = 2u * address;
    // A malformed command is refused like one the programmer cannot serve.
    bool ok = wellFormedCommand && hit.kind != KESTRIX_SIM_STATUS_ZERO;
    switch (letter) {
    case 'I':
        out[kAddressByte] = device.identity;
        break;
    case 'R':
        ok = ok && device.pagerInserted;
        if (ok) {
            for (size_t i = 0; i < 4; ++i) {
                uint8_t value = device.memory[offset + i];
                // Flips readBackMask bits in what R returns for one byte offset, while the stored
                // memory stays as written.
                if (static_cast<int32_t>(offset + i) == device.readBackOffset)
                    value ^= device.readBackMask;
                out[kDataByte + i] = value;
            }
        }
        break;
    case 'W':
        ok = ok && device.pagerInserted;
        if (ok)
            std::copy_n(command.begin() + kDataByte, 4, device.memory.begin() + offset);
        break;
    default:
        ok = false;
        break;
    }
    out[kStatusByte] = ok ? 1 : 0;
    if (hit.kind == KESTRIX_SIM_WRONG_ADDRESS)
        out[kAddressByte] = static_cast<uint8_t>(hit.param);
    return reply;
}

}  // namespace kestrix::sim
