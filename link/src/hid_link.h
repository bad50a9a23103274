// The seam between the worker and the device: the report transport to one
// opened programmer, and the discovery step of the enumeration. The product
// implements it on Linux hidraw; the test build on the simulated programmer.
#ifndef KESTRIX_HID_LINK_H
#define KESTRIX_HID_LINK_H

#include <kestrix/kestrix.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrix {

inline constexpr uint16_t kProgrammerVendorId = 0x0000;
inline constexpr uint16_t kProgrammerProductId = 0x0000;
inline constexpr size_t kReportLength = 9;

enum class ReadOutcome {
    report,   // the started read completed into its buffer
    pending,  // no whole report yet; wait again
    nothing,  // the descriptor polled readable but had nothing to read
    failed,   // the link is broken
};

// Used by the worker thread only. A read is "started" by readReport and
// completed by finishRead once readDescriptor() polls readable; writes
// complete before writeReport returns.
class HidLink {
public:
    virtual ~HidLink() = default;

    // Opens the device exclusively; false when it cannot be used.
    virtual bool open(std::string_view path) = 0;
    virtual void close() = 0;

    // The descriptor to poll for input while open, else -1.
    virtual int readDescriptor() const = 0;

    // True if the read was started (or the length is 0); false for a length
    // other than the device's input report length or a broken link.
    virtual bool readReport(std::span<uint8_t> buffer) = 0;
    // A report shorter than the input report length completes nothing: the
    // read stays pending for the next whole one.
    virtual ReadOutcome finishRead() = 0;

    // True if the write went out (or the length is 0); false for a length
    // other than the output report length or a failed write.
    virtual bool writeReport(std::span<const uint8_t> buffer) = 0;
    // Whether the last write completed.
    virtual bool writeResult() const = 0;
};

std::unique_ptr<HidLink> makeHidLink();

// The HID device interfaces present when the list is taken, in interface
// number order. Each enumeration call takes a fresh one: devices come and go
// between calls.
using HidInterfaces = std::vector<std::string>;
HidInterfaces listHidInterfaces();

// Whether interface number n of the list belongs to a device with these ids;
// on a match its path is copied into the record, else the record is untouched.
bool findPagerProgrammer(const HidInterfaces& interfaces, uint32_t interfaceNumber, uint16_t vendorId,
                         uint16_t productId, ProgrammerPathRecord& record);

}  // namespace kestrix

#endif
