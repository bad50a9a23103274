#include "synthesizer.h"

#include <array>
#include <cmath>

namespace kestrix {

namespace {

// Digit positions of "###.####"; the "." at 3 is never read.
constexpr std::array<std::size_t, 7> digitPositions = {0, 1, 2, 4, 5, 6, 7};

// Each character counts as its code - 48, unchecked, as the pager's own
// tables do: a stray character gives some other frequency, never an error.
std::array<int, 7> digitsOf(FrequencyText text) noexcept {
    std::array<int, 7> digits{};
    for (std::size_t i = 0; i < digitPositions.size(); ++i) {
        digits[i] = static_cast<unsigned char>(text[digitPositions[i]]) - 48;
    }
    return digits;
}

// Whole kHz of the first six digits.
std::int32_t wholeKHz(const std::array<int, 7>& v) noexcept {
    return v[0] * 100000 + v[1] * 10000 + v[2] * 1000 + v[3] * 100 + v[4] * 10 + v[5];
}

// The local oscillator runs 21.4 MHz below the receive frequency.
constexpr double intermediateKHz = 21400.0;
constexpr std::int64_t intermediateHz = 21400000;
constexpr std::int32_t minDivider = 1056;
constexpr std::int32_t maxDivider = 0x1FFFF;

// One way of reaching the frequency: R, and per range (below 200 MHz,
// 200 to 900 MHz, from 900 MHz) the divider factor and the grid in Hz.
struct Variant {
    std::int32_t reference;
    std::array<double, 3> factor;
    std::array<std::uint32_t, 3> grid;
};

constexpr std::array<Variant, 4> q6q7Variants = {{
    {1024, {0.16, 0.08, 0.032}, {6250, 12500, 31250}},
    {1024, {0.16, 0.08, 0.032}, {3125, 6250, 15625}},
    {1280, {0.2, 0.1, 0.04}, {2500, 5000, 12500}},
    {1600, {0.25, 0.125, 0.05}, {2000, 4000, 10000}},
}};

constexpr std::array<Variant, 4> q3Variants = {{
    {512, {0.16, 0.08, 0.032}, {6250, 12500, 31250}},
    {1024, {0.32, 0.16, 0.064}, {3125, 6250, 15625}},
    {1280, {0.4, 0.2, 0.08}, {2500, 5000, 12500}},
    {1600, {0.5, 0.25, 0.1}, {2000, 4000, 10000}},
}};

SynthesizerWords synthesize(FrequencyText text, const std::array<Variant, 4>& variants,
                            std::int32_t dividerOffset) noexcept {
    const double f = frequencyKHz(text);
    const auto hz = static_cast<std::int64_t>(f * 1000.0);
    const std::size_t range = f < 200000.0 ? 0 : (f < 900000.0 ? 1 : 2);
    // Taken as unsigned 32 bits, as the pager's tables do: frequencies below
    // the intermediate frequency wrap and miss every grid.
    const auto offsetHz = static_cast<std::uint32_t>(hz - intermediateHz);
    for (const Variant& v : variants) {
        const auto divider =
            dividerOffset + static_cast<std::int32_t>(std::trunc((f - intermediateKHz) * v.factor[range]));
        if (offsetHz % v.grid[range] == 0 && divider >= minDivider && divider <= maxDivider) {
            return {divider, v.reference};
        }
    }
    return {};
}

struct BandRow {
    std::int32_t low;
    bool lowInclusive;
    std::uint8_t lowValue, lowTenths;
    std::int32_t high;
    bool highInclusive;
    std::uint8_t highValue, highTenths;
    std::uint8_t index;
    bool uhf, nineHundred;
};

// Edges in kHz. The values are the pager's own per-band constants.
constexpr std::array<BandRow, q6q7BandCount> bandTable = {{
    {135000, true, 19, 5, 143000, true, 20, 3, 0, false, false},
    {143000, false, 20, 3, 151000, true, 21, 1, 1, false, false},
    {151000, false, 21, 1, 159000, true, 21, 9, 2, false, false},
    {159000, false, 21, 9, 167000, true, 22, 7, 3, false, false},
    {167000, false, 22, 7, 175000, true, 23, 5, 4, false, false},
    {276000, true, 39, 6, 284000, true, 40, 4, 5, true, false},
    {406000, true, 64, 6, 414000, true, 65, 4, 6, true, false},
    {421000, true, 66, 1, 427000, true, 66, 7, 7, true, false},
    {429000, true, 66, 9, 437000, true, 67, 7, 8, true, false},
    {439000, true, 67, 9, 446000, true, 68, 6, 9, true, false},
    {446000, false, 68, 6, 454000, true, 69, 4, 10, true, false},
    {454000, false, 69, 4, 462000, true, 70, 2, 11, true, false},
    {462000, false, 70, 2, 470000, true, 71, 0, 12, true, false},
    {929000, true, 146, 9, 932000, true, 147, 2, 13, false, true},
}};

}  // namespace

double frequencyKHz(FrequencyText text) noexcept {
    const auto v = digitsOf(text);
    return static_cast<double>(wholeKHz(v)) + 0.1 * v[6];
}

double frequencyMHz(FrequencyText text) noexcept {
    const auto v = digitsOf(text);
    return 100.0 * v[0] + 10.0 * v[1] + v[2] + 0.1 * v[3] + 0.01 * v[4] + 0.001 * v[5] + 0.0001 * v[6];
}

SynthesizerWords q6q7SynthesizerWords(FrequencyText text) noexcept {
    return synthesize(text, q6q7Variants, 65536);
}

SynthesizerWords q3SynthesizerWords(FrequencyText text) noexcept {
    return synthesize(text, q3Variants, 0);
}

SynthesizerWords q3ShiftedWords(SynthesizerWords plain) noexcept {
    const auto n = static_cast<std::uint32_t>(plain.divider) & 0x1FFFFu;
    const auto r = static_cast<std::uint32_t>(plain.reference) & 0xFFFFu;
    return {static_cast<std::int32_t>(n * 128u), static_cast<std::int32_t>(r * 256u + 17u)};
}

Q4SynthesizerWords q4SynthesizerWords(FrequencyText text, std::uint8_t stepSelector) noexcept {
    constexpr std::array<double, 3> stepKHz = {2.0, 2.5, 6.25};
    const double mhz = frequencyMHz(text);
    if (stepSelector >= stepKHz.size()) {
        return {};
    }
    const double step = stepKHz[stepSelector] * 0.001;
    Q4SynthesizerWords words;
    // Half the number of channel steps, rounded to the nearest.
    const double channels = std::trunc((mhz - 21.4) / step * 0.5 + 0.5);
    // Word A holds the count times 256 in 24 bits, so a count above 65535
    // keeps only its low 16 bits: that is the word such a pager holds, and a
    // pager read and written back unchanged must keep it.
    if (channels >= minDivider && channels <= maxDivider) {
        words.wordA = static_cast<std::int32_t>((static_cast<std::uint32_t>(channels) * 256u) & 0xFFFFFFu);
    }
    const auto reference = static_cast<std::uint32_t>(std::trunc(12.8 / step * 0.25)) & 0xFFFFu;
    words.wordB = static_cast<std::int32_t>(reference * 256u + 17u);
    return words;
}

void computeQ3Synthesizer(Q3Record& record) noexcept {
    const auto words = q3ShiftedWords(q3SynthesizerWords(record.frequency));
    record.synthDivider = words.divider;
    record.synthReference = words.reference;
}

void computeQ4Synthesizer(Q4Record& record) noexcept {
    const auto words = q4SynthesizerWords(record.frequency, record.stepSelector);
    record.synthWordA = words.wordA;
    record.synthWordB = words.wordB;
}

void computeQ6Synthesizer(Q6Record& record) noexcept {
    const auto words = q6q7SynthesizerWords(record.frequency);
    record.synthDivider = words.divider;
    record.synthReference = words.reference;
}

void computeQ7Synthesizer(Q7Record& record) noexcept {
    const auto words = q6q7SynthesizerWords(record.frequency);
    record.synthDivider = words.divider;
    record.synthReference = words.reference;
}

std::size_t findBand(FrequencyText text) noexcept {
    const std::int32_t k = wholeKHz(digitsOf(text));
    for (const BandRow& row : bandTable) {
        const bool aboveLow = k > row.low || (row.lowInclusive && k == row.low);
        const bool belowHigh = k < row.high || (row.highInclusive && k == row.high);
        if (aboveLow && belowHigh) {
            return row.index;
        }
    }
    return 0;
}

BandValues bandValues(std::size_t bandIndex) noexcept {
    const BandRow& row = bandTable[bandIndex < bandTable.size() ? bandIndex : 0];
    return {row.lowValue, row.lowTenths, row.highValue, row.highTenths, row.uhf, row.nineHundred};
}

}  // namespace kestrix
