#include "synthesizer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "default_records.h"

namespace {

using namespace kestrix;

std::array<char, 8> text(const char* t) {
    std::array<char, 8> out{};
    for (std::size_t i = 0; i < out.size() && t[i] != '\0'; ++i) out[i] = t[i];
    return out;
}

struct WordsCase {
    const char* frequency;
    SynthesizerWords q6q7;
    SynthesizerWords q3;
};

// Worked by hand: variant, range factor and grid chosen as the tables give them.
TEST(Synthesizer, WorkedExamples) {
    const WordsCase cases[] = {
        // variant 1 in both families
        {"148.3375", {65536 + 20310, 1024}, {20310, 512}},
        // variants 1 and 2 miss their grids; variant 3
        {"148.3425", {90924, 1280}, {50777, 1280}},
        // variant 3 with N's product at 25389.5: truncated, not rounded
        {"148.3475", {65536 + 25389, 1280}, {50779, 1280}},
        // 200-900 MHz range, variant 1 (441350000 Hz = 35308 x 12500)
        {"462.7500", {65536 + 35308, 1024}, {35308, 512}},
        // 900 MHz range, variant 3 (grid 12500)
        {"929.0125", {101840, 1280}, {72609, 1280}},
        // 1 kHz grid only: no variant fits
        {"148.3370", {0, 0}, {0, 0}},
        // below the intermediate frequency the offset wraps and fits no grid
        {"000.0000", {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        EXPECT_EQ(q6q7SynthesizerWords(text(c.frequency)), c.q6q7);
        EXPECT_EQ(q3SynthesizerWords(text(c.frequency)), c.q3);
    }
}

TEST(Synthesizer, Q3StoresShiftedWords) {
    Q3Record r = defaultQ3Record();
    computeQ3Synthesizer(r);  // "462.7500"
    EXPECT_EQ(r.synthDivider, 4519424);
    EXPECT_EQ(r.synthReference, 131089);
    // Only 17 and 16 bits of the plain words are kept.
    EXPECT_EQ(q3ShiftedWords({0x3FFFF, 0x1FFFF}), (SynthesizerWords{0x1FFFF * 128, 0xFFFF * 256 + 17}));
}

TEST(Synthesizer, Q6AndQ7RecordsGetTheirWords) {
    Q6Record q6 = defaultQ6Record();
    computeQ6Synthesizer(q6);
    EXPECT_EQ(q6.synthDivider, 85846);
    EXPECT_EQ(q6.synthReference, 1024);
    Q7Record q7 = defaultQ7Record();
    std::copy_n("929.0125", 8, q7.frequency);
    computeQ7Synthesizer(q7);
    EXPECT_EQ(q7.synthDivider, 101840);
    EXPECT_EQ(q7.synthReference, 1280);
}

// With 100 Hz resolution, a multiple of variant 2's grid is always one of
// variant 1's: a reference of 1024 therefore always means variant 1's grid.
TEST(Synthesizer, VariantTwoNeverAcceptsWhatVariantOneRejects) {
    const int ranges[][2] = {{135000, 175000}, {276000, 284000}, {406000, 470000}, {929000, 932000}};
    for (const auto& range : ranges) {
        for (int tenths = range[0] * 10; tenths <= range[1] * 10; ++tenths) {
            char t[16];
            std::snprintf(t, sizeof t, "%03d.%03d%d", tenths / 10000, tenths / 10 % 1000, tenths % 10);
            const auto words = q6q7SynthesizerWords(text(t));
            if (words.reference != 1024) continue;
            const long long offsetHz = static_cast<long long>(tenths) * 100 - 21400000;
            const long long grid = tenths < 2000000 ? 6250 : (tenths < 9000000 ? 12500 : 31250);
            ASSERT_EQ(offsetHz % grid, 0) << t;
        }
    }
}

TEST(Synthesizer, Q4Words) {
    struct Case {
        const char* frequency;
        std::uint8_t selector;
        Q4SynthesizerWords words;
    };
    const Case cases[] = {
        {"457.5750", 2, {34894 * 256, 512 * 256 + 17}},
        {"457.5750", 0, {0xA9F400, 1600 * 256 + 17}},  // count 109044 keeps its low 16 bits
        {"457.5750", 1, {0x54C300, 1280 * 256 + 17}},  // count 87235
        {"900.6291", 2, {0x12C200, 131089}},           // count 70338
        {"457.5750", 3, {0, 0}},
        {"283.5400", 0, {65535 * 256, 409617}},
        {"283.5440", 0, {0, 409617}},             // 65536: its low 16 bits are 0
        {"545.6840", 0, {0xFFFF00, 409617}},      // 131071, the widest count
        {"545.6880", 0, {0, 409617}},             // 131072
        {"034.6000", 2, {1056 * 256, 131089}},    // smallest count
        {"034.5875", 2, {0, 131089}},             // 1055
        {"010.0000", 2, {0, 131089}},             // below the intermediate frequency
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.frequency) + " step " + std::to_string(c.selector));
        EXPECT_EQ(q4SynthesizerWords(text(c.frequency), c.selector), c.words);
    }
}

// A character that is not a digit counts as its code - 48 like any digit.
TEST(Synthesizer, NonDigitsCountAsTheirCodeMinus48) {
    const struct {
        const char* frequency;
        double kHz;
        SynthesizerWords q6q7, q3;
        std::size_t band;
    } cases[] = {
        {"148.3:00", 148400.0, {85856, 1024}, {20320, 512}, 1},  // ':' is 10
        {"148.337:", 148338.0, {97270, 1600}, {63469, 1600}, 1},  // only the 2000 Hz grid fits
        {"14a.3375", 189337.5, {92406, 1024}, {26870, 512}, 0},  // 'a' is 49: 189 MHz, between bands
        {"\0\0\0\0\0\0\0\0", -5333332.8, {0, 0}, {0, 0}, 0},  // far below every divider
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        const auto t = std::span<const char, 8>(c.frequency, 8);
        EXPECT_DOUBLE_EQ(frequencyKHz(t), c.kHz);
        EXPECT_EQ(q6q7SynthesizerWords(t), c.q6q7);
        EXPECT_EQ(q3SynthesizerWords(t), c.q3);
        EXPECT_EQ(findBand(t), c.band);
    }
    // Word B does not depend on the frequency at all; a trailing blank is -16 in the last digit.
    EXPECT_EQ(q4SynthesizerWords(text("457.575 "), 2), (Q4SynthesizerWords{8932864, 131089}));
    EXPECT_EQ(q4SynthesizerWords(std::span<const char, 8>("\0\0\0\0\0\0\0\0", 8), 0),
              (Q4SynthesizerWords{0, 409617}));
    // The point is never read.
    EXPECT_EQ(frequencyKHz(text("148x3375")), 148337.5);
}

TEST(Synthesizer, FrequencyValues) {
    EXPECT_EQ(frequencyKHz(text("148.3375")), 148337.5);
    EXPECT_EQ(frequencyKHz(text("929.0120")), 929012.0);
    EXPECT_DOUBLE_EQ(frequencyMHz(text("457.5750")), 457.575);
}

TEST(Bands, EdgesAndGaps) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"135.0000", 0}, {"143.0000", 0}, {"143.0009", 0}, {"143.0010", 1}, {"148.3375", 1},
        {"151.0000", 1}, {"151.0010", 2}, {"175.0000", 4}, {"175.0010", 0}, {"276.0000", 5},
        {"284.0000", 5}, {"406.0000", 6}, {"414.0000", 6}, {"421.0000", 7}, {"427.0000", 7},
        {"429.0000", 8}, {"437.0000", 8}, {"439.0000", 9}, {"446.0000", 9}, {"446.0010", 10},
        {"454.0010", 11}, {"462.0010", 12}, {"470.0000", 12}, {"470.0010", 0}, {"500.0000", 0},
        {"929.0000", 13}, {"929.0125", 13}, {"932.0000", 13}, {"932.0010", 0}, {"100.0000", 0},
    };
    for (const auto& [t, band] : cases) {
        EXPECT_EQ(findBand(text(t)), band) << t;
    }
}

TEST(Bands, Values) {
    EXPECT_EQ(bandValues(0), (BandValues{19, 5, 20, 3, false, false}));
    EXPECT_EQ(bandValues(1), (BandValues{20, 3, 21, 1, false, false}));
    EXPECT_EQ(bandValues(5), (BandValues{39, 6, 40, 4, true, false}));
    EXPECT_EQ(bandValues(12), (BandValues{70, 2, 71, 0, true, false}));
    EXPECT_EQ(bandValues(13), (BandValues{146, 9, 147, 2, false, true}));
    EXPECT_EQ(bandValues(14), bandValues(0));
}

}  // namespace
