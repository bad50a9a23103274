/*
 * Walks the items of a HID report descriptor and keeps the global Report Size, Count and ID, with
 * a stack for Push and Pop. Each Input or Output main item adds size times count bits to the total
 * of its report id. The longest total of each kind becomes its byte length plus one id byte. Local
 * items and other tags are only skipped.
 */
#include "report_descriptor.h"

#include <algorithm>
#include <map>
#include <vector>

namespace kestrix {
namespace {

enum : uint8_t {
    kTypeMain = 0,
    kTypeGlobal = 1,
    kMainInput = 0x8,
    kMainOutput = 0x9,
    kGlobalReportSize = 0x7,
    kGlobalReportId = 0x8,
    kGlobalReportCount = 0x9,
    kGlobalPush = 0xA,
    kGlobalPop = 0xB,
    kLongItem = 0xFE,
};

struct Globals {
    uint32_t reportSize = 0;
    uint32_t reportCount = 0;
    uint32_t reportId = 0;
};

// Far beyond any real report; keeps the sums from overflowing.
constexpr uint64_t kMaxReportBits = 8ull * 65535;

uint32_t longestReportLength(const std::map<uint32_t, uint64_t>& bitsById)
{
    uint64_t longest = 0;
    for (const auto& [id, bits] : bitsById)
        longest = std::max(longest, (bits + 7) / 8);
    // Rounds the bits up to whole bytes. Size 8 with count 8 gives 64 bits, 8 bytes, and a length
    // of 9; no report of the kind gives 0.
    return bitsById.empty() ? 0 : static_cast<uint32_t>(longest + 1);
}

}  // namespace

std::optional<ReportLengths> parseReportDescriptor(std::span<const uint8_t> descriptor)
{
    Globals globals;
    std::vector<Globals> stack;
    std::map<uint32_t, uint64_t> inputBits;
    std::map<uint32_t, uint64_t> outputBits;
    bool numbered = false;

    size_t i = 0;
    while (i < descriptor.size()) {
        const uint8_t prefix = descriptor[i];
        if (prefix == kLongItem) {
            // A long item needs its size byte and its tag byte before any data. The whole item, 3
            // + size bytes, is skipped.
            if (i + 2 >= descriptor.size())
                return std::nullopt;
            const size_t size = descriptor[i + 1];
            if (i + 3 + size > descriptor.size())
                return std::nullopt;
            i += 3 + size;
            continue;
        }
        static constexpr size_t kDataSizes[4] = {0, 1, 2, 4};
        // The two low bits of the prefix give the data size: 0, 1, 2 or 4 bytes. The data is read
        // little-endian.
        const size_t size = kDataSizes[prefix & 0x3];
        if (i + 1 + size > descriptor.size())
            return std::nullopt;
        uint32_t value = 0;
        for (size_t b = 0; b < size; ++b)
            value |= static_cast<uint32_t>(descriptor[i + 1 + b]) << (8 * b);
        const uint8_t type = (prefix >> 2) & 0x3;
        const uint8_t tag = prefix >> 4;
        i += 1 + size;

        if (type == kTypeMain && (tag == kMainInput || tag == kMainOutput)) {
            // Items before any Report ID count under id 0.
            auto& bits = (tag == kMainInput ? inputBits : outputBits)[globals.reportId];
            bits += static_cast<uint64_t>(globals.reportSize) * globals.reportCount;
            if (bits > kMaxReportBits)
                return std::nullopt;
        } else if (type == kTypeGlobal) {
            switch (tag) {
            case kGlobalReportSize:
                globals.reportSize = value;
                break;
            case kGlobalReportCount:
                globals.reportCount = value;
                break;
            case kGlobalReportId:
                globals.reportId = value;
                // One Report ID item anywhere marks every report as numbered.
                numbered = true;
                break;
            case kGlobalPush:
                stack.push_back(globals);
                break;
            case kGlobalPop:
                // A Pop with nothing pushed makes the descriptor malformed.
                if (stack.empty())
                    return std::nullopt;
                globals = stack.back();
                stack.pop_back();
                break;
            default:
                break;
            }
        }
    }
    return ReportLengths{longestReportLength(inputBits), longestReportLength(outputBits), numbered};
}

}  // namespace kestrix
