// Any image decodes and the image encoded from it comes back unchanged
// through a second trip; any record bytes encode with the fixed markers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "q4_codec.h"

namespace {

using Image = std::array<std::uint8_t, 256>;

Image encodeRecord(const kestrix::Q4Record& record) {
    kestrix::Q4Codec codec;
    codec.record() = record;
    Image image{};
    codec.encode(image);
    return image;
}

kestrix::Q4Record decodeImage(const Image& image) {
    kestrix::Q4Codec codec;
    codec.decode(image);
    return codec.record();
}

// These are the fixed bytes every encoded image must carry: the pair 0x5A, 0xA5 repeated eight
// times over bytes 224 to 239, and set values at bytes 40, 45, 86 and 87.
bool hasMarkers(const Image& image) {
    for (std::size_t i = 224; i < 240; i += 2) {
        if (image[i] != 0x5A || image[i + 1] != 0xA5) return false;
    }
    return image[40] == 0x30 && image[45] == 0x82 && image[86] == 0x2E && image[87] == 0x1C;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Image raw{};
    std::memcpy(raw.data(), data, size < raw.size() ? size : raw.size());

    const Image once = encodeRecord(decodeImage(raw));
    // Any decoded image must re-encode with the markers and be stable, so a second decode-encode
    // trip returns the same bytes.
    if (!hasMarkers(once) || encodeRecord(decodeImage(once)) != once) {
        std::abort();
    }

    if (size >= raw.size() + sizeof(kestrix::Q4Record)) {
        kestrix::Q4Record record;
        std::memcpy(&record, data + raw.size(), sizeof record);
        const Image image = encodeRecord(record);
        // Whatever raw bytes the record holds, its image keeps the markers, and bytes 54, 81 and
        // 89 stay within 0 to 3, 0 to 7 and 0 to 7.
        if (!hasMarkers(image) || image[54] > 3 || image[81] > 7 || image[89] > 7) {
            std::abort();
        }
        // This only checks that decoding such an image completes; the record it yields is
        // discarded.
        decodeImage(image);
    }
    return 0;
}
