// Finding and opening hidraw character devices.
#ifndef KESTRIX_HIDRAW_DEVICE_H
#define KESTRIX_HIDRAW_DEVICE_H

#include "report_descriptor.h"
#include "unique_fd.h"

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrix {

// The device paths under devDir of the hidraw nodes ("hidraw0", ...) in the
// class folder, in numeric order ("hidraw10" after "hidraw9"); read anew on
// every call.
std::vector<std::string> hidrawDevicePaths(const std::filesystem::path& classDir = "/sys/class/hidraw",
                                           const std::filesystem::path& devDir = "/dev");

// Whether the character device number belongs to the hidraw subsystem.
bool isHidrawCharDevice(dev_t device, const std::filesystem::path& sysRoot = "/sys");

enum class DeviceLock { shared, exclusive };

// Opens path for reading and writing only if it is a hidraw character device,
// then takes the advisory lock without waiting. Invalid on any failure.
UniqueFd openHidrawDevice(const std::string& path, DeviceLock lock);

// The report lengths of an opened hidraw device; nullopt when the descriptor
// cannot be read or parsed.
std::optional<ReportLengths> readReportLengths(int fd);

}  // namespace kestrix

#endif
