#include "hidraw_link.h"

#include "debug_output.h"
#include "device_path.h"
#include "hidraw_device.h"

#include <algorithm>
#include <cerrno>
#include <string>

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
    if (n < 0)
        return (errno == EAGAIN || errno == EINTR) ? ReadOutcome::pending : ReadOutcome::failed;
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
        // data: a short report is no reply, the read goes on waiting.
        debugOutput("Short input report of " + std::to_string(data.size()) + " bytes instead of " +
                    std::to_string(target.size()) + ", still waiting for the reply");
        return ReadOutcome::pending;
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

}  // namespace kestrix
