// Synthesizer words and bands derived from a frequency text "###.####" (MHz)
// for a receiver with a 21.4 MHz first intermediate frequency.
//
// Every character of the digit positions (0-2, 4-7) counts as its code - 48,
// digit or not, so any text gives some frequency; one that no variant fits
// gets words 0, one outside every band band 0.
#ifndef KESTRIX_SYNTHESIZER_H
#define KESTRIX_SYNTHESIZER_H

#include <cstddef>
#include <cstdint>
#include <span>

#include "kestrix/records.h"

namespace kestrix {

using FrequencyText = std::span<const char, 8>;

// Whole kHz of the first six digits plus a tenth of the seventh, the text's
// last character (100 Hz): "148.3375" -> 148337.5.
double frequencyKHz(FrequencyText text) noexcept;
// All seven digits in MHz: "457.5750" -> 457.575.
double frequencyMHz(FrequencyText text) noexcept;

// Divider N and reference divider R; both 0 when no variant fits the grid.
struct SynthesizerWords {
    std::int32_t divider = 0;
    std::int32_t reference = 0;
    friend bool operator==(const SynthesizerWords&, const SynthesizerWords&) = default;
};

// Q6 and Q7: N includes the 65536 offset.
SynthesizerWords q6q7SynthesizerWords(FrequencyText text) noexcept;
// Q2/Q3: the plain words, before the shift that the Q3 image stores.
SynthesizerWords q3SynthesizerWords(FrequencyText text) noexcept;
// The shifted form the Q3 image and record copy keep:
// N -> (N & 0x1FFFF) * 128, R -> (R & 0xFFFF) * 256 + 17.
SynthesizerWords q3ShiftedWords(SynthesizerWords plain) noexcept;

// Q4: word A from the channel count, word B from the step. A step selector
// outside 0-2 gives 0 for both; a channel count outside 1056-131071 gives
// word A = 0, else word A is count x 256 limited to 24 bits.
struct Q4SynthesizerWords {
    std::int32_t wordA = 0;
    std::int32_t wordB = 0;
    friend bool operator==(const Q4SynthesizerWords&, const Q4SynthesizerWords&) = default;
};
Q4SynthesizerWords q4SynthesizerWords(FrequencyText text, std::uint8_t stepSelector) noexcept;

// Fill a record's synthesizer words from its frequency (and, for Q4, its
// step selector). The Q3 record gets the shifted form.
void computeQ3Synthesizer(Q3Record& record) noexcept;
void computeQ4Synthesizer(Q4Record& record) noexcept;
void computeQ6Synthesizer(Q6Record& record) noexcept;
void computeQ7Synthesizer(Q7Record& record) noexcept;

// Q6/Q7 bands 0 to 13. Frequencies outside every band are band 0; an edge shared by two bands belongs to the lower one.
inline constexpr std::size_t q6q7BandCount = 14;
std::size_t findBand(FrequencyText text) noexcept;

// The per-band values the Q6/Q7 image carries. An index above 13 gives band 0's.
struct BandValues {
    std::uint8_t lowValue;    // low edge, integer part
    std::uint8_t lowTenths;   // low edge, tenths
    std::uint8_t highValue;   // high edge, integer part
    std::uint8_t highTenths;  // high edge, tenths
    bool uhf;
    bool nineHundred;         // 900 MHz band
    friend bool operator==(const BandValues&, const BandValues&) = default;
};
BandValues bandValues(std::size_t bandIndex) noexcept;

}  // namespace kestrix

#endif
