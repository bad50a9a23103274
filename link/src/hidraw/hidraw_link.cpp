#include "hidraw_link.h"

#include "debug_output.h"
#include "device_path.h"
#include "hidraw_device.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

namespace kestrix {

bool HidrawLink::open(std::string_view path)
{
    close();
    UniqueFd device = openHidrawDevice(std::string(path), DeviceLock::exclusive);
    if (!device.valid())
        return false;
    // Without known report lengths nothing can be exchanged; do not count
    // such a device as opened.
    const auto lengths = readReportLengths(device.get());
    if (!lengths)
        return false;
    adopt(std::move(device), *lengths);
    return true;
}

void HidrawLink::adopt(UniqueFd device, ReportLengths lengths)
{
    device_ = std::move(device);
    caps_ = lengths;
    readStarted_ = false;
    lastWriteOk_ = true;
}

void HidrawLink::close()
{
    traceShortReports();
    commandTraced_ = true;
    device_.reset();
    caps_ = {};
    readBuffer_ = {};
    readStarted_ = false;
}

bool HidrawLink::readReport(std::span<uint8_t> buffer)
{
    if (buffer.empty())
        return true;
    if (!device_.valid() || buffer.size() != caps_.input)
        return false;
    readBuffer_ = buffer;
    readStarted_ = true;
    bytesRead_ = 0;
    return true;
}

ReadOutcome HidrawLink::finishRead()
{
    if (!device_.valid())
        return ReadOutcome::failed;
    // Room for the longest report plus its id; a longer one is cut.
    uint8_t report[4096];
    const ssize_t n = ::read(device_.get(), report, sizeof report);
    if (n < 0) {
        if (errno == EINTR)
            return ReadOutcome::pending;
        return errno == EAGAIN ? ReadOutcome::nothing : ReadOutcome::failed;
    }
    if (n == 0)
        return ReadOutcome::failed;
    if (!readStarted_)
        return ReadOutcome::pending;
    // Numbered reports arrive with their id byte; unnumbered ones without,
    // and the buffer keeps id 0 in front of the data.
    const auto data = std::span<const uint8_t>(report, static_cast<size_t>(n));
    const auto target = caps_.numbered ? readBuffer_ : readBuffer_.subspan(1);
    if (data.size() < target.size()) {
        // Zeros in place of the missing bytes would pass for the pager's
        // data: a short report is no reply, the read goes on waiting. It is
        // counted, not traced at once: a device may send one every millisecond.
        const auto length = static_cast<uint32_t>(data.size() + (caps_.numbered ? 0 : 1));
        if (shortReports_.count++ == 0)
            shortReports_.shortest = shortReports_.longest = length;
        shortReports_.shortest = std::min(shortReports_.shortest, length);
        shortReports_.longest = std::max(shortReports_.longest, length);
        return ReadOutcome::pending;
    }
    // One line per command: short reports after its reply go with the next.
    if (!commandTraced_) {
        traceShortReports();
        commandTraced_ = true;
    }
    readStarted_ = false;
    std::fill(readBuffer_.begin(), readBuffer_.end(), 0);
    const size_t count = target.size();
    std::copy_n(data.begin(), count, target.begin());
    bytesRead_ = static_cast<uint32_t>(count + (caps_.numbered ? 0 : 1));
    return ReadOutcome::report;
}

bool HidrawLink::writeReport(std::span<const uint8_t> buffer)
{
    if (buffer.empty())
        return true;
    // A new command: the last one had its reply or has been given up.
    if (!commandTraced_)
        traceShortReports();
    commandTraced_ = false;
    if (!device_.valid() || buffer.size() != caps_.output) {
        lastWriteOk_ = false;
        return false;
    }
    // Byte 0 is the report id; for unnumbered devices the kernel strips a 0.
    ssize_t n = 0;
    do {
        n = ::write(device_.get(), buffer.data(), buffer.size());
    } while (n < 0 && errno == EINTR);
    lastWriteOk_ = n == static_cast<ssize_t>(buffer.size());
    bytesWritten_ = n > 0 ? static_cast<uint32_t>(n) : 0;
    return lastWriteOk_;
}

void HidrawLink::traceShortReports()
{
    const ShortReports counted = std::exchange(shortReports_, {});
    if (counted.count == 0)
        return;
    const auto bytes = [](uint32_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); };
    const std::string length = counted.shortest == counted.longest
                                   ? bytes(counted.longest)
                                   : std::to_string(counted.shortest) + " to " + bytes(counted.longest);
    debugOutput("Short input report of " + length + " instead of " + std::to_string(caps_.input) +
                " while waiting for the reply (" + std::to_string(counted.count) +
                (counted.count == 1 ? " report)" : " reports)"));
}

}  // namespace kestrix
