// Converts between the 256-byte memory image of the Q2, Q3 and Q3R pagers
// and Q3Record, and tests the image's block check bytes.
#ifndef KESTRIX_Q3_CODEC_H
#define KESTRIX_Q3_CODEC_H

#include <array>
#include <cstdint>
#include <span>

#include "kestrix/records.h"
#include "q3_dump_file.h"

namespace kestrix {

// The bands as the image carries them: low and high edge in MHz. The band
// byte of Q3Record is the position here plus one.
inline constexpr std::size_t q3BandCount = 13;
inline constexpr std::array<std::array<char, 7>, q3BandCount> q3BandNames = {{
    {'1', '3', '5', '-', '1', '4', '3'}, {'1', '4', '3', '-', '1', '5', '1'},
    {'1', '5', '1', '-', '1', '5', '9'}, {'1', '5', '9', '-', '1', '6', '7'},
    {'1', '6', '7', '-', '1', '7', '5'}, {'2', '7', '6', '-', '2', '8', '4'},
    {'4', '0', '6', '-', '4', '1', '4'}, {'4', '2', '9', '-', '4', '3', '7'},
    {'4', '3', '9', '-', '4', '4', '6'}, {'4', '4', '6', '-', '4', '5', '4'},
    {'4', '5', '4', '-', '4', '6', '2'}, {'4', '6', '2', '-', '4', '7', '0'},
    {'9', '2', '8', '-', '9', '3', '2'},
}};
// The band a code outside 1 to 13 is written as.
inline constexpr std::uint8_t q3FallbackBand = 12;

class Q3Codec {
public:
    // The record functions leave dumps in the current directory; the fuzzers
    // and the property tests convert without them.
    enum class Dumps { write, skip };

    explicit Q3Codec(Dumps dumps = Dumps::write, DumpFailureHandler onDumpFailure = {});

    Q3Record& record() noexcept { return record_; }
    const Q3Record& record() const noexcept { return record_; }

    // Record -> all 256 bytes of destination; then "ToEEPROM.dmp".
    void encode(std::span<std::uint8_t, 256> destination);
    // "FromEEPROM.dmp"; then image -> record. Fields the image does not carry
    // keep their previous values.
    void decode(std::span<const std::uint8_t, 256> source);

    // True when the check byte of each of the four 16-byte blocks is the
    // exclusive-or of the block's other fifteen bytes plus one.
    static bool isQ3EEPROMVerified(std::span<const std::uint8_t, 256> image) noexcept;

private:
    Q3Record record_;
    Dumps dumps_;
    DumpFailureHandler onDumpFailure_;
};

}  // namespace kestrix

#endif
