/*
 * Lists the hidraw nodes found in the sysfs class folder, checks through the sysfs subsystem link
 * that a device number is a hidraw one, opens such a node with a non-blocking advisory lock, and
 * reads the report descriptor of an opened node. The report descriptor is handed to
 * parseReportDescriptor for its lengths, so openHidrawDevice has to succeed before
 * readReportLengths has a descriptor to use.
 */
#include "hidraw_device.h"

#include <fcntl.h>
#include <linux/hidraw.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <charconv>
#include <system_error>

namespace kestrix {
namespace {

constexpr std::string_view kNodePrefix = "hidraw";

// Accepts only "hidraw" followed by digits that fill the rest of the name: "hidraw12" gives 12,
// while "hidraw", "hidrawx" and "hidraw1a" give nullopt.
std::optional<unsigned long> nodeNumber(std::string_view name)
{
    if (name.substr(0, kNodePrefix.size()) != kNodePrefix || name.size() == kNodePrefix.size())
        return std::nullopt;
    const std::string_view digits = name.substr(kNodePrefix.size());
    unsigned long number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

}  // namespace

std::vector<std::string> hidrawDevicePaths(const std::filesystem::path& classDir,
                                           const std::filesystem::path& devDir)
{
    std::vector<std::pair<unsigned long, std::string>> nodes;
    std::error_code ec;
    // A missing or unreadable class folder, or an error partway through, ends the loop with the
    // nodes found so far; a missing folder gives an empty list.
    for (std::filesystem::directory_iterator it(classDir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (const auto number = nodeNumber(name))
            nodes.emplace_back(*number, (devDir / name).string());
    }
    // Pairs compare by number first, so "hidraw9" (9) sorts before "hidraw10" (10), which a string
    // sort would reverse.
    std::sort(nodes.begin(), nodes.end());
    std::vector<std::string> paths;
    paths.reserve(nodes.size());
    for (auto& node : nodes)
        paths.push_back(std::move(node.second));
    return paths;
}

bool isHidrawCharDevice(dev_t device, const std::filesystem::path& sysRoot)
{
    // For device 241:0 this is "/sys/dev/char/241:0/subsystem"; the last part of the link's target
    // names the subsystem.
    const auto link = sysRoot / "dev" / "char" /
                      (std::to_string(major(device)) + ":" + std::to_string(minor(device))) / "subsystem";
    std::error_code ec;
    const auto target = std::filesystem::read_symlink(link, ec);
    return !ec && target.filename() == kNodePrefix;
}

UniqueFd openHidrawDevice(const std::string& path, DeviceLock lock)
{
    // Check before opening: opening some other character device can have
    // side effects of its own.
    struct stat before {};
    if (path.empty() || ::stat(path.c_str(), &before) != 0 || !S_ISCHR(before.st_mode) ||
        !isHidrawCharDevice(before.st_rdev))
        return {};
    // O_NONBLOCK makes a read with no report waiting fail with EAGAIN instead of blocking.
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid())
        return {};
    struct stat after {};
    // Comparing the device number with the one from stat rejects a path that was replaced by
    // another node between the check and the open.
    if (::fstat(fd.get(), &after) != 0 || !S_ISCHR(after.st_mode) || after.st_rdev != before.st_rdev)
        return {};
    const int operation = (lock == DeviceLock::exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    // LOCK_NB makes a conflicting lock fail at once: a shared lock fails while an exclusive one is
    // held, and an exclusive one fails while any lock is held.
    if (::flock(fd.get(), operation) != 0)
        return {};
    return fd;
}

std::optional<ReportLengths> readReportLengths(int fd)
{
    int size = 0;
    if (::ioctl(fd, HIDIOCGRDESCSIZE, &size) != 0 || size <= 0 || size > HID_MAX_DESCRIPTOR_SIZE)
        return std::nullopt;
    hidraw_report_descriptor descriptor{};
    descriptor.size = static_cast<uint32_t>(size);
    if (::ioctl(fd, HIDIOCGRDESC, &descriptor) != 0)
        return std::nullopt;
    return parseReportDescriptor(std::span<const uint8_t>(descriptor.value, descriptor.size));
}

}  // namespace kestrix
