// Converts between the 256-byte memory image of the Q4 pagers and Q4Record.
// The image keeps its numbers one decimal digit per byte and has no check
// bytes.
#ifndef KESTRIX_Q4_CODEC_H
#define KESTRIX_Q4_CODEC_H

#include <array>
#include <cstdint>
#include <span>

#include "kestrix/records.h"

namespace kestrix {

class Q4Codec {
public:
    Q4Codec();

    Q4Record& record() noexcept { return record_; }
    const Q4Record& record() const noexcept { return record_; }

    // Record -> all 256 bytes of destination; the synthesizer words are
    // recomputed from the frequency and step selector first.
    void encode(std::span<std::uint8_t, 256> destination);
    // Image -> record. The "." of the frequency keeps its previous value.
    void decode(std::span<const std::uint8_t, 256> source);

    // The image has nothing to check.
    static bool isQ4EEPROMVerified(std::span<const std::uint8_t, 256>) noexcept { return true; }

private:
    std::array<std::uint8_t, 256> image_{};
    Q4Record record_;
};

}  // namespace kestrix

#endif
