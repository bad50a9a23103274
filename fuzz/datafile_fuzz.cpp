// Feeds arbitrary bytes to the data-file reader of every family. Whatever it
// accepts must write back to the same leading bytes.
#include "PagerDataFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace pagerfile;
    const std::span<const std::byte> file(reinterpret_cast<const std::byte*>(data), size);
    for (Family family : {Family::Q3, Family::Q4, Family::Q6, Family::Q7}) {
        const Layout& layout = layoutOf(family);
        const std::vector<std::byte> base(layout.recordLength, std::byte{0x5A});
        const Decoded decoded = decode(family, file, base);
        if (decoded.status != DecodeStatus::ok)
            continue;
        if (decoded.record.size() != layout.recordLength)
            std::abort();
        const std::vector<std::byte> again = encode(family, decoded.version, decoded.record);
        if (again.size() != layout.fileSize || std::memcmp(again.data(), data, again.size()) != 0)
            std::abort();
    }
    return 0;
}
