// The simulated programmers: a registry of devices, each with an identity
// byte, a pager slot and 256 bytes of pager memory, answering the report
// protocol with controllable faults. Thread-safe: the worker talks to it
// through SimLink while a test drives it through the control functions.
#ifndef KESTRIX_SIM_SIMULATOR_H
#define KESTRIX_SIM_SIMULATOR_H

#include "hid_link.h"
#include "no_destructor.h"
#include "unique_fd.h"

#include <kestrix/sim_control.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kestrix::sim {

using Clock = std::chrono::steady_clock;
using Report = std::array<uint8_t, kReportLength>;

class SimLink;

struct Fault {
    int32_t kind = 0;
    int32_t letter = 0;
    int32_t address = -1;
    int32_t count = 1;
    int32_t param = 0;
};

struct Device {
    std::string path;
    uint16_t vendorId = kProgrammerVendorId;
    uint16_t productId = kProgrammerProductId;
    uint8_t identity = 0;
    bool plugged = true;
    bool removed = false;
    bool pagerInserted = false;
    std::array<uint8_t, KESTRIX_SIM_MEMORY_SIZE> memory{};
    std::optional<std::chrono::microseconds> delay;  // else the simulator's default
    std::vector<Fault> faults;
    int32_t readBackOffset = -1;
    uint8_t readBackMask = 0;
    int32_t commandCount = 0;
    int32_t openAttempts = 0;
    std::deque<KestrixSimCommand> log;
    SimLink* holder = nullptr;  // the link that has it open
};

class Simulator {
public:
    static Simulator& instance();

    std::mutex guard;
    std::vector<std::shared_ptr<Device>> devices;  // in the order added
    std::chrono::microseconds defaultDelay{KESTRIX_SIM_DEFAULT_DELAY_US};
    bool zeroLatency = false;
    // Commands with a byte the protocol does not allow, since the library was
    // loaded (a reset keeps the count).
    int64_t malformedCommands = 0;
    // Listings of the present interfaces the enumeration took since a reset.
    int32_t interfaceListings = 0;

    // Callers hold guard.
    std::shared_ptr<Device> find(const char* path);
    void breakLink(Device& device);
};

// The worker's link to one simulated device. Replies wait in a queue until
// their time; a timer descriptor wakes the worker for each.
class SimLink final : public HidLink {
public:
    SimLink();
    ~SimLink() override;

    bool open(std::string_view path) override;
    void close() override;
    int readDescriptor() const override { return timer_.get(); }
    bool readReport(std::span<uint8_t> buffer) override;
    ReadOutcome finishRead() override;
    bool writeReport(std::span<const uint8_t> buffer) override;
    bool writeResult() const override { return lastWriteOk_; }

    // Called with the simulator's guard held.
    void wakeNow();

private:
    struct Reply {
        Clock::time_point due;
        Report bytes;
        // The read started after this reply waits this long first.
        std::chrono::microseconds holdNextRead{0};
    };
    void armLocked();
    // The fault that applies to this command, counted as used.
    static Fault takeFault(Device& device, uint8_t letter, uint8_t address);
    std::optional<Reply> answer(Device& device, std::span<const uint8_t> command, const Fault& hit);

    UniqueFd timer_;
    std::shared_ptr<Device> device_;  // guarded by the simulator's guard
    std::deque<Reply> replies_;       // guarded by the simulator's guard
    bool broken_ = false;             // guarded by the simulator's guard
    std::span<uint8_t> readBuffer_;
    bool readStarted_ = false;
    std::chrono::microseconds holdNextRead_{0};
    bool lastWriteOk_ = true;
};

}  // namespace kestrix::sim

#endif
