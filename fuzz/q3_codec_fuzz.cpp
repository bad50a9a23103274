// Any image decodes, the image encoded from it passes the check and comes
// back unchanged through a second trip; any record bytes encode.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "q3_codec.h"

namespace {

using Image = std::array<std::uint8_t, 256>;

// Each call uses a fresh codec with dumps skipped and a zeroed image, so the result depends only
// on the record passed in.
Image encodeRecord(const kestrix::Q3Record& record) {
    kestrix::Q3Codec codec(kestrix::Q3Codec::Dumps::skip);
    codec.record() = record;
    Image image{};
    codec.encode(image);
    return image;
}

kestrix::Q3Record decodeImage(const Image& image) {
    kestrix::Q3Codec codec(kestrix::Q3Codec::Dumps::skip);
    codec.decode(image);
    return codec.record();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Image raw{};
    // Short inputs leave the rest of the image zero.
    std::memcpy(raw.data(), data, size < raw.size() ? size : raw.size());

    const Image once = encodeRecord(decodeImage(raw));
    // After one trip the image must pass the check, and a second decode-encode trip must return it
    // byte for byte.
    if (!kestrix::Q3Codec::isQ3EEPROMVerified(once) || encodeRecord(decodeImage(once)) != once) {
        std::abort();
    }

    // When a whole record fits after the first 256 bytes, those bytes become a raw record; its
    // image must pass the check and decode to a band from 1 to q3BandCount.
    if (size >= raw.size() + sizeof(kestrix::Q3Record)) {
        kestrix::Q3Record record;
        std::memcpy(&record, data + raw.size(), sizeof record);
        const Image image = encodeRecord(record);
        const kestrix::Q3Record back = decodeImage(image);
        if (!kestrix::Q3Codec::isQ3EEPROMVerified(image) || back.band < 1 || back.band > kestrix::q3BandCount) {
            std::abort();
        }
    }
    return 0;
}
