/*
 * Tests Q4Codec, which moves a Q4Record to and from a 256-byte image. encode writes the record
 * into the image and puts the synthesizer words it works out from the frequency and step selector
 * back into its record; decode fills the record from the image. The tests compare against a
 * hand-built default image and check how frequencies map to synthesizer words and how wide and
 * narrow fields are stored. With seeded random records and images they also check that values
 * survive a round trip.
 */
#include "q4_codec.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>

namespace {

using kestrix::Q4Codec;
using kestrix::Q4Record;
using Image = std::array<std::uint8_t, 256>;

// The image starts zeroed, so any byte encode does not write stays 0 in the comparisons.
Image encoded(const Q4Record& record) {
    Q4Codec codec;
    codec.record() = record;
    Image image{};
    codec.encode(image);
    return image;
}

// Decodes into a fresh codec and returns a copy of its record.
Q4Record decoded(const Image& image) {
    Q4Codec codec;
    codec.decode(image);
    return codec.record();
}

// A default-constructed codec's record is the reference for every default in these tests.
Q4Record defaults() {
    return Q4Codec().record();
}

// The default record's image, worked out from the image table.
Image defaultImage() {
    Image image{};
    const auto put = [&image](std::size_t at, std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) image[at++] = b;
    };
    put(3, {1});                                               // spareFlagB
    put(7, {1});                                               // defaultLowBattery
    put(8, {2, 1, 4, 3, 6, 5, 0, 7});                          // 1234567
    put(16, {0, 0, 2, 2, 2, 2, 0, 2});                         // 22222
    put(24, {0, 0, 1, 0, 4, 2, 0, 8});                         // 1248
    put(32, {0, 0, 1, 0, 4, 2, 0, 9});                         // 1249
    put(40, {0x30});
    put(45, {0x82, 1, 1});                                     // marker, spareFlagC, spareFlagD
    // The seven frequency digits 4,5,7,5,7,5,0 are stored in swapped pairs at 48-53, the seventh
    // at 55, with the step selector in byte 54 between them.
    put(48, {5, 4, 5, 7, 5, 7, 2, 0});                         // "457.5750", selector 2
    // Bytes 56-57 hold the step count c low byte first, where synthWordA is c*256: 8932864 =
    // 34894*256 and 34894 = 0x884E.
    put(56, {0x4E, 0x88, 0x00, 0x00, 0x00, 0x02, 0x00, 0x11});  // 8932864, 131089
    put(81, {6});                                              // band
    put(86, {0x2E, 0x1C});
    put(89, {4});                                              // alert mode
    for (std::size_t i = 224; i < 240; i += 2) put(i, {0x5A, 0xA5});
    // Byte 241 holds the hundreds, 240 the tens and 243 the units, with 242 unused: 4*100 + 5*10 +
    // 0 = 450.
    put(240, {5, 4, 0, 0});                                    // pager number 450
    return image;
}

TEST(Q4Codec, DefaultRecordGivesTheDefaultImage) {
    const Image image = encoded(defaults());
    const Image expected = defaultImage();
    for (std::size_t i = 0; i < image.size(); ++i) {
        EXPECT_EQ(image[i], expected[i]) << "byte " << i;
    }
}

TEST(Q4Codec, DefaultImageDecodesToDefaultsWithComputedWords) {
    Q4Record expected = defaults();
    expected.synthWordA = 8932864;  // the default record's 4466432 never reaches a pager
    expected.synthWordB = 131089;
    EXPECT_EQ(decoded(defaultImage()), expected);
}

struct SynthCase {
    const char* frequency;
    std::uint8_t selector;
    std::int32_t wordA;
    std::int32_t wordB;
    std::array<std::uint8_t, 8> bytes;  // 56-63
};

// Each case sets only the frequency and step selector. encode must write the words both into the
// record and into bytes 56-63, and put the selector in byte 54. decode must return the same words,
// selector and frequency text. Selector 3 gives no words, and a frequency needing too many steps
// zeroes only word A.
TEST(Q4Codec, SynthesizerWordsFollowFrequencyAndStep) {
    const SynthCase cases[] = {
        {"457.5750", 2, 8932864, 131089, {0x4E, 0x88, 0, 0x00, 0x00, 0x02, 0, 0x11}},
        // Counts above 65535 keep their low 16 bits.
        {"457.5750", 0, 11138048, 409617, {0xF4, 0xA9, 0, 0x00, 0x40, 0x06, 0, 0x11}},
        {"457.5750", 1, 5554944, 327697, {0xC3, 0x54, 0, 0x00, 0x00, 0x05, 0, 0x11}},
        {"900.6291", 2, 1229312, 131089, {0xC2, 0x12, 0, 0x00, 0x00, 0x02, 0, 0x11}},
        // Worked in doubles in the order the pager software uses: c = 28401, not the exact 28402.
        {"135.0060", 0, 28401 * 256, 409617, {0xF1, 0x6E, 0, 0x00, 0x40, 0x06, 0, 0x11}},
        {"157.5750", 1, 27235 * 256, 327697, {0x63, 0x6A, 0, 0x00, 0x00, 0x05, 0, 0x11}},
        {"457.5750", 3, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"999.9999", 0, 0, 409617, {0, 0, 0, 0, 0x40, 0x06, 0, 0x11}},  // too many steps
    };
    for (const SynthCase& c : cases) {
        SCOPED_TRACE(std::string(c.frequency) + " selector " + std::to_string(c.selector));
        Q4Codec codec;
        // Copies the eight characters without the terminating zero; the field is later compared as
        // an eight-character string.
        std::memcpy(codec.record().frequency, c.frequency, 8);
        codec.record().stepSelector = c.selector;
        Image image{};
        codec.encode(image);
        EXPECT_EQ(codec.record().synthWordA, c.wordA);
        EXPECT_EQ(codec.record().synthWordB, c.wordB);
        EXPECT_EQ((std::array<std::uint8_t, 8>{image[56], image[57], image[58], image[59], image[60], image[61],
                                               image[62], image[63]}),
                  c.bytes);
        EXPECT_EQ(image[54], c.selector);
        const Q4Record back = decoded(image);
        EXPECT_EQ(back.synthWordA, c.wordA);
        EXPECT_EQ(back.synthWordB, c.wordB);
        EXPECT_EQ(back.stepSelector, c.selector);
        EXPECT_EQ(std::string(back.frequency, 8), c.frequency);
    }
}

// The top digit position takes all the millions or thousands: 12345678 stores 12 in byte 9 and
// 1234 stores 12 hundreds in byte 241, while every other position keeps a single digit.
TEST(Q4Codec, WideNumbersKeepTheirDigitsApart) {
    Q4Record r = defaults();
    r.pagerNumber = 1234;
    r.individualCapcode = 12345678;
    r.groupCapcode = 15999999;
    r.antiTheftCapcode = 0;
    r.locateCapcode = 9999999;
    const Image image = encoded(r);
    EXPECT_EQ((std::array<std::uint8_t, 4>{image[240], image[241], image[242], image[243]}),
              (std::array<std::uint8_t, 4>{3, 12, 0, 4}));
    EXPECT_EQ((std::array<std::uint8_t, 8>{image[8], image[9], image[10], image[11], image[12], image[13], image[14],
                                           image[15]}),
              (std::array<std::uint8_t, 8>{3, 12, 5, 4, 7, 6, 0, 8}));
    const Q4Record back = decoded(image);
    EXPECT_EQ(back.pagerNumber, 1234);
    EXPECT_EQ(back.individualCapcode, 12345678);
    EXPECT_EQ(back.groupCapcode, 15999999);
    EXPECT_EQ(back.antiTheftCapcode, 0);
    EXPECT_EQ(back.locateCapcode, 9999999);
}

// Values too wide for a field are masked, not clamped. Band 8 in three bits gives 0, alert mode 9
// gives 1 and selector 6 gives 2. Polarity 3 sets only bit 7 of byte 68, and time bar 2 leaves
// byte 97 clear.
TEST(Q4Codec, NarrowFieldsLoseTheirHighBits) {
    Q4Record r = defaults();
    r.band = 8;
    r.alertMode = 9;
    r.stepSelector = 6;  // the image keeps 2 bits
    r.pocsagPolarity = 3;
    r.timeBar = 2;
    const Image image = encoded(r);
    EXPECT_EQ(image[81], 0);
    EXPECT_EQ(image[89], 1);
    EXPECT_EQ(image[54], 2);
    EXPECT_EQ(image[68], 0x80);
    EXPECT_EQ(image[97], 0);
}

// Each field takes its largest stored value. A capcode weighs 255 in each of seven digit
// positions, so 255*1111111 = 283333305. The pager number is 255*100 + 255*10 + 255 = 28305.
TEST(Q4Codec, ImageOfAllOnesDecodes) {
    Image image;
    image.fill(0xFF);
    const Q4Record r = decoded(image);
    EXPECT_EQ(r.individualCapcode, 283333305);
    EXPECT_EQ(r.groupCapcode, 283333305);
    EXPECT_EQ(r.antiTheftCapcode, 283333305);
    EXPECT_EQ(r.locateCapcode, 283333305);
    EXPECT_EQ(std::string(r.frequency, 8), "///.////");
    EXPECT_EQ(r.stepSelector, 3);
    EXPECT_EQ(r.synthWordA, 0xFFFFFF);
    EXPECT_EQ(r.synthWordB, 0xFFFFFF);
    EXPECT_EQ(r.pagerNumber, 28305);
    EXPECT_EQ(r.band, 7);
    EXPECT_EQ(r.alertMode, 7);
    for (std::uint8_t flag : {r.antiTheftMode, r.defaultLowBattery, r.spareFlagA, r.spareFlagB, r.baud, r.spareFlagC,
                              r.spareFlagD, r.pocsagPolarity, r.timeBar}) {
        EXPECT_EQ(flag, 1);
    }
}

// Only the all-zero and all-0xFF images are tried, and both pass.
TEST(Q4Codec, EveryImagePassesTheCheck) {
    Image image{};
    EXPECT_TRUE(Q4Codec::isQ4EEPROMVerified(image));
    image.fill(0xFF);
    EXPECT_TRUE(Q4Codec::isQ4EEPROMVerified(image));
}

class Q4RoundTrip : public ::testing::Test {
protected:
    // A fixed seed makes every run draw the same records and images, so a failing index can be
    // replayed.
    std::mt19937 rng_{1214};
    // Inclusive bounds: upTo(1) draws 0 or 1, and upTo(999) any of 0-999.
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n)(rng_); }

    // Draws each field only within what the image can hold, so nothing is masked on encode;
    // frequency[3], the decimal point, keeps its default.
    Q4Record randomRecord() {
        Q4Record r = defaults();
        for (std::uint8_t* flag : {&r.antiTheftMode, &r.defaultLowBattery, &r.spareFlagA, &r.spareFlagB, &r.baud,
                                   &r.spareFlagC, &r.spareFlagD, &r.pocsagPolarity, &r.timeBar}) {
            *flag = static_cast<std::uint8_t>(upTo(1));
        }
        for (std::int32_t* capcode : {&r.individualCapcode, &r.groupCapcode, &r.antiTheftCapcode, &r.locateCapcode}) {
            *capcode = upTo(15999999);
        }
        for (std::size_t i : {0, 1, 2, 4, 5, 6, 7}) {
            r.frequency[i] = static_cast<char>('0' + upTo(9));
        }
        r.stepSelector = static_cast<std::uint8_t>(upTo(3));
        r.band = static_cast<std::uint8_t>(upTo(7));
        r.alertMode = static_cast<std::uint8_t>(upTo(7));
        r.pagerNumber = upTo(999);
        return r;
    }
};

// Everything but the synthesizer words must come back as set; the words are expected as encode
// recomputed them into the writer's record.
TEST_F(Q4RoundTrip, EveryFieldTheImageKeepsComesBack) {
    for (int i = 0; i < 500; ++i) {
        const Q4Record r = randomRecord();
        Q4Codec writer;
        writer.record() = r;
        Image image{};
        writer.encode(image);
        Q4Record expected = r;
        expected.synthWordA = writer.record().synthWordA;
        expected.synthWordB = writer.record().synthWordB;
        ASSERT_EQ(decoded(image), expected) << "record " << i;
    }
}

// A random image may hold values a record cannot keep, so the first decode and encode may change
// it; a second trip must then give the same image byte for byte.
TEST_F(Q4RoundTrip, AnImageSettlesAfterOneTrip) {
    for (int i = 0; i < 500; ++i) {
        Image raw{};
        for (auto& b : raw) b = static_cast<std::uint8_t>(upTo(255));
        const Image once = encoded(decoded(raw));
        ASSERT_EQ(encoded(decoded(once)), once) << "image " << i;
    }
}

}  // namespace
