#include "pager_programmer.h"

#include "no_destructor.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <string>

namespace kestrix {
namespace {

using namespace std::chrono_literals;

constexpr auto kIdlePoll = 250ms;
constexpr auto kStall = 500ms;
// A reply may come this long after its command, twice the protocol's limit.
// After a command is given up nothing else goes out until then: no reply
// field tells which command it answers.
constexpr auto kReplyWindow = 1s;
// A descriptor that polls readable but has nothing to read is left alone
// this long, so that the worker does not spin on it.
constexpr auto kEmptyReadRest = 10ms;
// Input that is waiting when the time has come is read first, up to the
// reports a hidraw node keeps: a flood does not hold the time-out off.
constexpr int kReportsReadWhenDue = 64;
constexpr auto kReopenPause = 100ms;
constexpr uint8_t kLastAddress = 126;
constexpr uint8_t kIdentify = 'I';
constexpr uint8_t kRead = 'R';
constexpr uint8_t kWrite = 'W';

// Reply layout: byte 3 echoes the word address (the identity for "I"), byte 4
// is the status, bytes 5-8 carry the data.
constexpr size_t kAddressByte = 3;
constexpr size_t kStatusByte = 4;
constexpr size_t kDataByte = 5;

struct InstalledHook {
    std::mutex guard;
    CompletionHook hook = nullptr;
    void* context = nullptr;
};

InstalledHook& installedHook()
{
    static NoDestructor<InstalledHook> h;
    return *h;
}

void completionPublished(int32_t operation)
{
    auto& installed = installedHook();
    CompletionHook hook = nullptr;
    void* context = nullptr;
    {
        std::lock_guard lock(installed.guard);
        hook = installed.hook;
        context = installed.context;
    }
    if (hook != nullptr)
        hook(operation, context);
}

// Paths closed while a reply could still come, with the end of its window:
// the next worker on the path sends nothing before then. A USB device keeps
// a report the host has not read and gives it to the next open.
class ReplyWindows {
public:
    void keep(const std::string& path, PagerProgrammer::Clock::time_point end)
    {
        const auto now = PagerProgrammer::Clock::now();
        std::lock_guard lock(guard_);
        std::erase_if(ends_, [&](const auto& entry) { return entry.second <= now || entry.first == path; });
        if (end > now)
            ends_.emplace(path, end);
    }
    PagerProgrammer::Clock::time_point take(const std::string& path)
    {
        std::lock_guard lock(guard_);
        const auto entry = ends_.find(path);
        if (entry == ends_.end())
            return {};
        const auto end = entry->second;
        ends_.erase(entry);
        return end;
    }

private:
    std::mutex guard_;
    std::map<std::string, PagerProgrammer::Clock::time_point> ends_;
};

ReplyWindows& replyWindows()
{
    static NoDestructor<ReplyWindows> w;
    return *w;
}

}  // namespace

void setCompletionHook(CompletionHook hook, void* context)
{
    auto& installed = installedHook();
    std::lock_guard lock(installed.guard);
    installed.hook = hook;
    installed.context = context;
}

std::unique_ptr<PagerProgrammer> PagerProgrammer::start(const PathBytes& devicePath)
{
    std::unique_ptr<PagerProgrammer> programmer;
    try {
        programmer = std::make_unique<PagerProgrammer>(devicePath);
        if (!programmer->stopEvent_.valid())
            return nullptr;
        programmer->thread_ = std::thread([p = programmer.get()] { p->run(); });
    } catch (...) {
        return nullptr;
    }
    return programmer;
}

PagerProgrammer::PagerProgrammer(const PathBytes& devicePath)
    : devicePath_(devicePath), stopEvent_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    clearRequests();
}

PagerProgrammer::~PagerProgrammer()
{
    if (thread_.joinable()) {
        const uint64_t one = 1;
        [[maybe_unused]] const auto n = ::write(stopEvent_.get(), &one, sizeof one);
        thread_.join();
    }
}

bool PagerProgrammer::stop(std::chrono::milliseconds bound)
{
    if (!thread_.joinable())
        return true;
    const uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(stopEvent_.get(), &one, sizeof one);
    std::unique_lock lock(finishGuard_);
    if (!finishedSignal_.wait_for(lock, bound, [this] { return finished_; })) {
        lock.unlock();
        thread_.detach();
        return false;
    }
    lock.unlock();
    thread_.join();
    return true;
}

bool PagerProgrammer::isBusy() const
{
    return identify_.pending() || read_.pending() || write_.pending() || verify_.pending();
}

bool PagerProgrammer::requestIdentify()
{
    if (isBusy())
        return false;
    identify_.raise();
    return true;
}

bool PagerProgrammer::requestRead()
{
    if (!pagerPresent() || isBusy())
        return false;
    {
        std::lock_guard lock(imageGuard_);
        image_.fill(0);
    }
    read_.raise();
    return true;
}

bool PagerProgrammer::requestWrite()
{
    if (!pagerPresent() || isBusy())
        return false;
    write_.raise();
    return true;
}

bool PagerProgrammer::requestVerify()
{
    if (!pagerPresent() || isBusy())
        return false;
    // A success left from an earlier verify must not vouch for this one.
    verifySuccess_ = 0;
    verify_.raise();
    return true;
}

bool PagerProgrammer::takeSuccess()
{
    return verifySuccess_.exchange(0) != 0;
}

void PagerProgrammer::withImage(const std::function<void(std::span<uint8_t, kImageSize>)>& fn)
{
    std::lock_guard lock(imageGuard_);
    fn(std::span<uint8_t, kImageSize>(image_));
}

void PagerProgrammer::clearRequests()
{
    identify_.clear();
    read_.clear();
    write_.clear();
    verify_.clear();
    verifySuccess_ = 0;
}

void PagerProgrammer::complete(OperationFlags& operation, State& state)
{
    operation.complete();
    completionPublished(static_cast<int32_t>(state));
    state = State::idle;
}

bool PagerProgrammer::waitForStop(std::chrono::milliseconds timeout) const
{
    pollfd fd{stopEvent_.get(), POLLIN, 0};
    for (;;) {
        const int r = ::poll(&fd, 1, static_cast<int>(timeout.count()));
        if (r >= 0 || errno != EINTR)
            return r > 0;
    }
}

void PagerProgrammer::run()
{
    auto link = makeHidLink();
    const std::string path = pathFromRecord(devicePath_);
    for (;;) {
        // A failed open keeps the requests: they wait for the programmer.
        if (link->open(path)) {
            connected_ = 1;
            quietUntil_ = replyWindows().take(path);
            serve(*link);
            replyWindows().keep(path, replyWindowEnd());
            link->close();
            connected_ = 0;
            pagerPresent_ = 0;
            clearRequests();
        }
        if (waitForStop(kReopenPause))
            break;
    }
    link.reset();
    std::lock_guard lock(finishGuard_);
    finished_ = true;
    finishedSignal_.notify_all();
}

bool PagerProgrammer::sendCommand(HidLink& link, uint8_t letter, uint8_t address)
{
    outputReport_.fill(0);
    outputReport_[1] = letter;
    outputReport_[kAddressByte] = address;
    if (letter == kWrite) {
        std::lock_guard lock(imageGuard_);
        std::copy_n(image_.begin() + 2 * address, 4, outputReport_.begin() + kDataByte);
    }
    // A command that never went out has no reply to wait for.
    if (!link.writeReport(outputReport_))
        return false;
    lastLetter_ = letter;
    lastAddress_ = address;
    replyDue_ = true;
    lastSent_ = Clock::now();
    return true;
}

bool PagerProgrammer::startPending(HidLink& link, State& state)
{
    if (identify_.pending()) {
        state = State::identify;
        return sendCommand(link, kIdentify, 0);
    }
    if (read_.pending()) {
        state = State::read;
        return sendCommand(link, kRead, 0);
    }
    if (write_.pending()) {
        state = State::write;
        return sendCommand(link, kWrite, 0);
    }
    if (verify_.pending()) {
        state = State::verify;
        return sendCommand(link, kRead, 0);
    }
    return sendCommand(link, kRead, 0);
}

bool PagerProgrammer::answersLastCommand() const
{
    if (!replyDue_)
        return false;
    // The identify reply carries the identity, any byte, in place of the echo.
    if (lastLetter_ == kIdentify)
        return true;
    return inputReport_[kAddressByte] == lastAddress_;
}

PagerProgrammer::Clock::time_point PagerProgrammer::replyWindowEnd() const
{
    return replyDue_ ? std::max(quietUntil_, lastSent_ + kReplyWindow) : quietUntil_;
}

// Handles the answer to the last command: the poll's while idle, else the
// current request's, which is pending (a status-0 answer clears it, and no
// later reply is an answer until the next command goes out). Returns false
// when a command the reply called for could not be sent.
bool PagerProgrammer::handleReply(HidLink& link, State& state)
{
    const uint8_t address = inputReport_[kAddressByte];
    const bool status = inputReport_[kStatusByte] != 0;

    if (!status) {
        // The state stays: the stall rule brings it back to idle.
        pagerPresent_ = 0;
        clearRequests();
        return true;
    }
    if (state == State::idle) {
        pagerPresent_ = 1;
        return true;
    }
    const auto data = std::span<const uint8_t>(inputReport_).subspan(kDataByte, 4);
    switch (state) {
    case State::identify:
        identity_ = address;
        complete(identify_, state);
        return true;
    case State::read: {
        {
            std::lock_guard lock(imageGuard_);
            std::copy(data.begin(), data.end(), image_.begin() + 2 * address);
        }
        if (address < kLastAddress)
            return sendCommand(link, kRead, address + 2);
        complete(read_, state);
        return true;
    }
    case State::write:
        if (address < kLastAddress)
            return sendCommand(link, kWrite, address + 2);
        complete(write_, state);
        return true;
    case State::verify: {
        bool equal = false;
        {
            std::lock_guard lock(imageGuard_);
            equal = std::equal(data.begin(), data.end(), image_.begin() + 2 * address);
        }
        if (equal && address < kLastAddress)
            return sendCommand(link, kRead, address + 2);
        verifySuccess_ = equal ? 1 : 0;
        complete(verify_, state);
        return true;
    }
    case State::idle:
        break;
    }
    return true;
}

bool PagerProgrammer::serve(HidLink& link)
{
    inputReport_.fill(0);
    if (!link.readReport(inputReport_))
        return true;
    State state = State::idle;
    bool commandSent = false;
    // A stalled request starts again from address 0 once a poll has had its
    // answer: the poll goes first.
    bool pollFirst = false;
    replyDue_ = false;
    // The silence runs from the end of the last command's write (the write
    // returns once the device has taken the report) or from its answer.
    // Input that answers nothing (a short report, a reply with another echo,
    // an old reply sent again) does not restart it: a device that sends
    // nothing else stalls like a silent one.
    auto silentSince = Clock::now();
    Clock::time_point restUntil{};
    int readsWhenDue = 0;
    // The next command 250 ms after the last one was answered; the stall 500
    // ms after a command without its answer, or after a status-0 answer
    // (the state stays busy); never inside a given-up command's reply window.
    const auto actionTime = [&] {
        const bool awaiting = state != State::idle || replyDue_;
        return std::max(silentSince + (awaiting ? kStall : kIdlePoll), quietUntil_);
    };

    for (;;) {
        const auto now = Clock::now();
        const bool resting = now < restUntil;
        const auto wake = resting ? std::min(actionTime(), restUntil) : actionTime();
        const auto left = std::max(std::chrono::ceil<std::chrono::milliseconds>(wake - now), 0ms);
        pollfd fds[2] = {{stopEvent_.get(), POLLIN, 0}, {resting ? -1 : link.readDescriptor(), POLLIN, 0}};
        const int r = ::poll(fds, 2, static_cast<int>(left.count()));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return true;
        }
        if (fds[0].revents != 0)
            return false;
        const bool input = fds[1].revents != 0;
        if (input) {
            switch (link.finishRead()) {
            case ReadOutcome::failed:
                return true;
            case ReadOutcome::nothing:
                restUntil = Clock::now() + kEmptyReadRest;
                break;
            case ReadOutcome::pending:
                break;
            case ReadOutcome::report: {
                if (commandSent && !link.writeResult())
                    return true;
                bool sent = true;
                if (answersLastCommand()) {
                    replyDue_ = false;
                    sent = handleReply(link, state);
                    silentSince = Clock::now();
                }
                inputReport_.fill(0);
                if (!link.readReport(inputReport_) || !sent)
                    return true;
                break;
            }
            }
        }
        if (Clock::now() < actionTime()) {
            readsWhenDue = 0;
            continue;
        }
        // Input that is ready is read before the time counts.
        if (input && ++readsWhenDue < kReportsReadWhenDue)
            continue;
        readsWhenDue = 0;

        if (state != State::idle || replyDue_) {
            // Stalled: a busy state gives up its request. A command without
            // its answer may still get it until its reply window ends, and
            // nothing goes out before then.
            if (replyDue_)
                quietUntil_ = lastSent_ + kReplyWindow;
            replyDue_ = false;
            pollFirst = pollFirst || state != State::idle;
            state = State::idle;
            if (Clock::now() < quietUntil_)
                continue;
        }
        const bool sent = pollFirst ? sendCommand(link, kRead, 0) : startPending(link, state);
        pollFirst = false;
        if (!sent)
            return true;
        commandSent = true;
        silentSince = lastSent_;
    }
}

}  // namespace kestrix
