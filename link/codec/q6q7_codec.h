// Converts between the 256-byte memory image of the Q6 and Q7 pagers and
// Q6Record / Q7Record, and tests the image's block check bytes.
#ifndef KESTRIX_Q6Q7_CODEC_H
#define KESTRIX_Q6Q7_CODEC_H

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "kestrix/records.h"

namespace kestrix {

// Receives the trace line of the checksum test.
using DebugSink = std::function<void(std::string_view)>;

// Record is Q6Record or Q7Record; the two images differ only in byte 255.
template <class Record>
class Q6Q7Codec {
public:
    // Starts from the family's default record.
    Q6Q7Codec();

    Record& record() noexcept { return record_; }
    const Record& record() const noexcept { return record_; }

    // Record -> all 256 bytes of destination. The record copy's synthesizer
    // words are recomputed from its frequency on the way.
    void encode(std::span<std::uint8_t, 256> destination);
    // Image -> record. Fields the image does not carry keep their values.
    void decode(std::span<const std::uint8_t, 256> source);

    // True when each of the four 16-byte blocks ends in its check byte: the
    // sum of the block's other fifteen bytes plus one, modulo 256. Reports
    // "Verifying EEPROM" to sink first.
    static bool isEEPROMVerified(std::span<const std::uint8_t, 256> image, const DebugSink& sink = {});
    static void writeBlockSums(std::span<std::uint8_t, 256> image) noexcept;

private:
    std::array<std::uint8_t, 256> image_{};
    Record record_;
};

using Q6Codec = Q6Q7Codec<Q6Record>;
using Q7Codec = Q6Q7Codec<Q7Record>;

extern template class Q6Q7Codec<Q6Record>;
extern template class Q6Q7Codec<Q7Record>;

}  // namespace kestrix

#endif
