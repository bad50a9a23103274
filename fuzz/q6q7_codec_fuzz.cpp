// Decodes arbitrary images and encodes arbitrary records of both families.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "q6q7_codec.h"

namespace {

using Image = std::array<std::uint8_t, 256>;

template <class Record>
void check(const std::uint8_t* data, std::size_t size) {
    Image image{};
    std::memcpy(image.data(), data, std::min(size, image.size()));

    // Any image decodes; re-encoding gives an image that passes its own test
    // and decodes to the same record, apart from what encoding recomputes.
    kestrix::Q6Q7Codec<Record> codec;
    codec.decode(image);
    const Record first = codec.record();
    Image encoded{};
    codec.encode(encoded);
    if (!kestrix::Q6Q7Codec<Record>::isEEPROMVerified(encoded)) std::abort();
    kestrix::Q6Q7Codec<Record> again;
    again.decode(encoded);
    Record expected = first;
    expected.synthDivider = again.record().synthDivider;
    expected.synthReference = again.record().synthReference;
    std::memcpy(expected.blockChecksums, again.record().blockChecksums, sizeof expected.blockChecksums);
    if (!(again.record() == expected)) std::abort();

    // Any record encodes, whatever its bytes hold.
    kestrix::Q6Q7Codec<Record> raw;
    std::memcpy(&raw.record(), data, std::min(size, sizeof(Record)));
    raw.encode(encoded);
    if (!kestrix::Q6Q7Codec<Record>::isEEPROMVerified(encoded)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    check<kestrix::Q6Record>(data, size);
    check<kestrix::Q7Record>(data, size);
    return 0;
}
