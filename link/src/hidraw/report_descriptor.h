// Report lengths from a HID report descriptor, counted the way the programmer
// software has always seen them: the data bytes of the longest report of a
// kind plus one byte for the report id, whether or not the device numbers its
// reports.
#ifndef KESTRIX_REPORT_DESCRIPTOR_H
#define KESTRIX_REPORT_DESCRIPTOR_H

#include <cstdint>
#include <optional>
#include <span>

namespace kestrix {

struct ReportLengths {
    uint32_t input = 0;   // 0 when the device has no input report
    uint32_t output = 0;  // 0 when the device has no output report
    bool numbered = false;  // the descriptor declares report ids
};

// nullopt for a malformed descriptor (truncated item, unbalanced pop,
// absurd sizes).
std::optional<ReportLengths> parseReportDescriptor(std::span<const uint8_t> descriptor);

}  // namespace kestrix

#endif
