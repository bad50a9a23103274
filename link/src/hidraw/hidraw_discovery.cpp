/*
 * Takes the interface list as the hidraw paths in node order, and matches an entry by opening it
 * with a shared lock and comparing the vendor and product ids that the kernel reports for it.
 */
#include "device_path.h"
#include "hid_link.h"
#include "hidraw_device.h"

#include <linux/hidraw.h>
#include <sys/ioctl.h>

namespace kestrix {

HidInterfaces listHidInterfaces()
{
    return hidrawDevicePaths();
}

bool findPagerProgrammer(const HidInterfaces& interfaces, uint32_t interfaceNumber, uint16_t vendorId,
                         uint16_t productId, ProgrammerPathRecord& record)
{
    // An index past the end of the list is no match.
    if (interfaceNumber >= interfaces.size())
        return false;
    const std::string& path = interfaces[interfaceNumber];
    // A shared lock fails while the worker holds the device exclusively.
    const UniqueFd device = openHidrawDevice(path, DeviceLock::shared);
    if (!device.valid())
        return false;
    hidraw_devinfo info{};
    if (::ioctl(device.get(), HIDIOCGRAWINFO, &info) != 0)
        return false;
    // The kernel reports the ids as signed 16-bit values; the cast compares their bits, so an id
    // above 0x7FFF can still match.
    if (static_cast<uint16_t>(info.vendor) != vendorId || static_cast<uint16_t>(info.product) != productId)
        return false;
    copyPathToRecord(path, record);
    return true;
}

}  // namespace kestrix
