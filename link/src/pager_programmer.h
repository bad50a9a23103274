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

// Test builds install it: runs on the worker thread each time the worker has
// published a completion, so a test can act as a caller at that moment.
// Operations: 1 identify, 2 read, 3 write, 4 verify.
using CompletionHook = void (*)(int32_t operation, void* context);
void setCompletionHook(CompletionHook hook, void* context);

// The request and completion flags of one operation, kept in one word so that
// the worker clears the request and publishes the completion in one step: a
// request the caller raises after taking the completion is never erased.
class OperationFlags {
public:
    bool pending() const { return phase_.load() == Phase::requested; }
    // Raises the request; a completion not taken yet is dropped.
    void raise() { phase_.store(Phase::requested); }
    // Worker: the request is done.
    void complete() { phase_.store(Phase::done); }
    // Consume-once: true, and both flags cleared, if a completion was there.
    bool take()
    {
        Phase done = Phase::done;
        return phase_.compare_exchange_strong(done, Phase::none);
    }
    void clear() { phase_.store(Phase::none); }

private:
    // Never requested and done at once: each store sets the whole word.
    enum class Phase : uint32_t { none, requested, done };
    std::atomic<Phase> phase_{Phase::none};
};

class PagerProgrammer {
public:
    // The worker's clock; the reply windows kept per path run on it too.
    using Clock = std::chrono::steady_clock;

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
    bool identifyPending() const { return identify_.pending(); }
    bool readPending() const { return read_.pending(); }
    bool writePending() const { return write_.pending(); }
    bool verifyPending() const { return verify_.pending(); }
    bool isBusy() const;

    bool requestIdentify();
    bool requestRead();
    bool requestWrite();
    bool requestVerify();

    bool takeIdentifyCompletion() { return identify_.take(); }
    bool takeReadCompletion() { return read_.take(); }
    bool takeWriteCompletion() { return write_.take(); }
    bool takeVerifyCompletion() { return verify_.take(); }
    bool takeSuccess();

    // Runs fn on the image while holding the image guard.
    void withImage(const std::function<void(std::span<uint8_t, kImageSize>)>& fn);

private:
    // The busy states carry the completion hook's operation numbers.
    enum class State { idle = 0, identify = 1, read = 2, write = 3, verify = 4 };
    using Report = std::array<uint8_t, kReportLength>;

    void clearRequests();
    // Worker: publishes the completion of the request in progress.
    void complete(OperationFlags& operation, State& state);
    void run();
    bool serve(HidLink& link);  // false when stopped
    bool waitForStop(std::chrono::milliseconds timeout) const;
    bool sendCommand(HidLink& link, uint8_t letter, uint8_t address);
    bool startPending(HidLink& link, State& state);
    // Whether the whole reply in inputReport_ answers the last command sent,
    // which has had no answer yet.
    bool answersLastCommand() const;
    bool handleReply(HidLink& link, State& state);
    // Until when a reply to a command sent on this open may still come.
    Clock::time_point replyWindowEnd() const;

    std::atomic<uint8_t> identity_{0};
    std::mutex imageGuard_;
    std::array<uint8_t, kImageSize> image_{};

    std::atomic<int32_t> connected_{0};
    std::atomic<int32_t> pagerPresent_{0};
    OperationFlags identify_, read_, write_, verify_;
    std::atomic<int32_t> verifySuccess_{0};

    // Worker-only.
    Report inputReport_{};
    Report outputReport_{};
    uint8_t lastLetter_ = 0;
    uint8_t lastAddress_ = 0;
    // The last command sent has had no answer yet. Nothing else goes out
    // before it has one, or has been given up and its reply window has
    // passed: the identify reply has no echo, so a late reply to a poll
    // would pass for it.
    bool replyDue_ = false;
    // When the write of the last command sent returned.
    Clock::time_point lastSent_{};
    // No command goes out before this: a command given up may still have its
    // reply until then, and nothing in a reply tells which command it answers.
    Clock::time_point quietUntil_{};

    const PathBytes devicePath_;
    UniqueFd stopEvent_;

    std::mutex finishGuard_;
    std::condition_variable finishedSignal_;
    bool finished_ = false;
    std::thread thread_;
};

}  // namespace kestrix

#endif
