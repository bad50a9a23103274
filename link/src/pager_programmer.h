// The single programmer object and its worker thread: opens the device,
// polls for a pager every 250 ms while idle, and serves one identify, read,
// write or verify request at a time, 4 bytes per report exchange.
#ifndef KESTRIX_PAGER_PROGRAMMER_H
#define KESTRIX_PAGER_PROGRAMMER_H

#include "device_path.h"
#include "hid_link.h"
#include "unique_fd.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

namespace kestrix {

inline constexpr size_t kImageSize = 256;

class PagerProgrammer {
public:
    // Starts the worker; nullptr when the stop signal or the thread cannot
    // be created.
    static std::unique_ptr<PagerProgrammer> start(const PathBytes& devicePath);

    explicit PagerProgrammer(const PathBytes& devicePath);
    PagerProgrammer(const PagerProgrammer&) = delete;
    PagerProgrammer& operator=(const PagerProgrammer&) = delete;
    // Stops the worker and waits for it.
    ~PagerProgrammer();

    // Signals the stop and waits up to `bound` for the worker to end. True if
    // it ended; false if it is still running, and then the object must be
    // kept alive (the thread is detached).
    bool stop(std::chrono::milliseconds bound);

    bool connected() const { return connected_.load() != 0; }
    bool pagerPresent() const { return pagerPresent_.load() != 0; }
    uint8_t identity() const { return identity_.load(); }
    bool identifyPending() const { return identifyRequest_.load() != 0; }
    bool readPending() const { return readRequest_.load() != 0; }
    bool writePending() const { return writeRequest_.load() != 0; }
    bool verifyPending() const { return verifyRequest_.load() != 0; }
    bool isBusy() const;

    bool requestIdentify();
    bool requestRead();
    bool requestWrite();
    bool requestVerify();

    bool takeIdentifyCompletion() { return takeCompletion(identifyDone_, identifyRequest_); }
    bool takeReadCompletion() { return takeCompletion(readDone_, readRequest_); }
    bool takeWriteCompletion() { return takeCompletion(writeDone_, writeRequest_); }
    bool takeVerifyCompletion() { return takeCompletion(verifyDone_, verifyRequest_); }
    bool takeSuccess();

    // Runs fn on the image while holding the image guard.
    void withImage(const std::function<void(std::span<uint8_t, kImageSize>)>& fn);

private:
    enum class State { idle, identify, read, write, verify };
    using Report = std::array<uint8_t, kReportLength>;

    static bool takeCompletion(std::atomic<int32_t>& done, std::atomic<int32_t>& request);
    void clearRequests();
    void run();
    bool serve(HidLink& link);  // false when stopped
    bool waitForStop(std::chrono::milliseconds timeout) const;
    bool sendCommand(HidLink& link, uint8_t letter, uint8_t address);
    bool startPending(HidLink& link, State& state);
    bool handleReply(HidLink& link, State& state);

    std::atomic<uint8_t> identity_{0};
    std::mutex imageGuard_;
    std::array<uint8_t, kImageSize> image_{};

    std::atomic<int32_t> connected_{0};
    std::atomic<int32_t> pagerPresent_{0};
    std::atomic<int32_t> identifyRequest_{0}, identifyDone_{0};
    std::atomic<int32_t> readRequest_{0}, readDone_{0};
    std::atomic<int32_t> writeRequest_{0}, writeDone_{0};
    std::atomic<int32_t> verifyRequest_{0}, verifyDone_{0};
    std::atomic<int32_t> verifySuccess_{0};

    // Worker-only.
    Report inputReport_{};
    Report outputReport_{};
    uint8_t lastAddress_ = 0;

    const PathBytes devicePath_;
    UniqueFd stopEvent_;

    std::mutex finishGuard_;
    std::condition_variable finishedSignal_;
    bool finished_ = false;
    std::thread thread_;
};

}  // namespace kestrix

#endif
