/*
 * Exercises Q3Codec, which converts a Q3Record to and from a 256-byte image. The tests cover the
 * golden default image and dump files, band edge bytes, filtering of text fields, the hexadecimal
 * password, packed frequency digits with their multiplier and synthesizer words, per-block check
 * bytes, and randomized round trips. The helpers run a codec with dumps skipped so that only the
 * dump tests touch files, and textOf keeps padding bytes so comparisons see exactly what decoding
 * left in a fixed-size field.
 */
#include "q3_codec.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "q3_default_image.h"
#include "../support/scoped_directory.h"

namespace {

using kestrix::Q3Codec;
using kestrix::Q3Record;
using Image = std::array<std::uint8_t, 256>;

// Copies the record into a fresh codec and encodes it over a zeroed image.
Image encoded(const Q3Record& record) {
    Q3Codec codec(Q3Codec::Dumps::skip);
    codec.record() = record;
    Image image{};
    codec.encode(image);
    return image;
}

Q3Record decoded(const Image& image) {
    Q3Codec codec(Q3Codec::Dumps::skip);
    codec.decode(image);
    return codec.record();
}

// The record a new codec starts with, which the golden image tests treat as the defaults.
Q3Record defaults() {
    return Q3Codec(Q3Codec::Dumps::skip).record();
}

// Clears the whole field, then copies at most N bytes, so a text as long as the field ends without
// a terminator.
template <std::size_t N>
void setText(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(N, std::strlen(text)));
}

// Keeps all N bytes including NULs, so expected strings have to spell out the padding.
template <std::size_t N>
std::string textOf(const char (&field)[N]) {
    return std::string(field, N);
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every line of the expected dump ends with a newline, the last line included.
std::string defaultDump() {
    std::string text;
    for (const char* line : q3test::defaultDumpLines) {
        text += line;
        text += '\n';
    }
    return text;
}

// ---- Golden images -------------------------------------------------------

TEST(Q3Codec, DefaultRecordGivesTheDefaultImage) {
    // Compared byte by byte so a failure names the offset; the encoded defaults must also pass the
    // check bytes.
    const Image image = encoded(defaults());
    for (std::size_t i = 0; i < image.size(); ++i) {
        EXPECT_EQ(image[i], q3test::defaultImage[i]) << "byte " << i;
    }
    EXPECT_TRUE(Q3Codec::isQ3EEPROMVerified(image));
}

TEST(Q3Codec, DefaultImageDecodesToTheDefaultsItCarries) {
    const Q3Record r = decoded(q3test::defaultImage);
    Q3Record expected = defaults();
    // What the image cannot carry or stores differently.
    std::memcpy(expected.canned[1], "pears\0", 6);
    std::memcpy(expected.canned[3], "peach\0", 6);
    std::memcpy(expected.canned[4], "mango\0", 6);
    std::memcpy(expected.canned[7], "plums\0", 6);
    std::memcpy(expected.canned[10], "dates\0", 6);
    std::memcpy(expected.canned[13], "guava\0", 6);
    std::memcpy(expected.canned[15], "wheat\0", 6);
    std::memcpy(expected.canned[16], "roses\0", 6);
    std::memcpy(expected.canned[18], "pony\0\0", 6);
    expected.synthDivider = 4519424;
    expected.synthReference = 131089;
    EXPECT_EQ(r, expected);
}

// A default-constructed codec leaves ToEEPROM.dmp after encode and FromEEPROM.dmp after decode in
// the scoped directory, and both hold the default dump because the image encodes the defaults.
TEST(Q3Codec, RecordFunctionsLeaveBothDumps) {
    testsupport::ScopedDirectory dir;
    Q3Codec writer;
    Image image{};
    writer.encode(image);
    EXPECT_EQ(fileText(dir.path() / "ToEEPROM.dmp"), defaultDump());

    Q3Codec reader;
    reader.decode(image);
    EXPECT_EQ(fileText(dir.path() / "FromEEPROM.dmp"), defaultDump());
}

TEST(Q3Codec, DumpsCanBeLeftOut) {
    testsupport::ScopedDirectory dir;
    Q3Codec codec(Q3Codec::Dumps::skip);
    Image image{};
    codec.encode(image);
    codec.decode(image);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// With the directory removed, the dumps cannot be opened. Encoding still yields the default image,
// and each failure reaches the callback once and stderr as one line.
TEST(Q3Codec, UnwritableDirectoryCostsOnlyTheMessage) {
    testsupport::ScopedDirectory dir;
    dir.removeWhileInside();
    std::vector<std::string> reported;
    Q3Codec codec(Q3Codec::Dumps::write, [&](const std::string& m) { reported.push_back(m); });
    Image image{};
    testing::internal::CaptureStderr();
    codec.encode(image);
    codec.decode(image);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(image, q3test::defaultImage);
    ASSERT_EQ(reported.size(), 2u);
    // rfind from position 0 acts as a starts-with test, so the text after the prefix is not
    // checked.
    EXPECT_EQ(reported[0].rfind("Cannot open dump file ToEEPROM.dmp: ", 0), 0u);
    EXPECT_EQ(reported[1].rfind("Cannot open dump file FromEEPROM.dmp: ", 0), 0u);
    EXPECT_EQ(err, reported[0] + "\n" + reported[1] + "\n");
}

// ---- Bands ---------------------------------------------------------------

struct BandCase {
    int code;
    std::array<std::uint8_t, 4> edges;  // bytes 16, 17, 20, 21
    int written;                        // band of the codec's record after encoding
};

// Codes 1, 6, 8, 12 and 13 give their own edges, while 0 and codes from 14 up are written as band
// 12, and the codec's record is changed to 12 to match. Bytes 18, 19, 22 and 23 next to the edges
// stay zero.
TEST(Q3Codec, BandCodesGiveTheirEdges) {
    const BandCase cases[] = {
        {1, {0x14, 0x30, 0x13, 0x50}, 1},    // 135-143
        {6, {0x28, 0x40, 0x27, 0x60}, 6},    // 276-284
        {8, {0x43, 0x70, 0x42, 0x90}, 8},    // 429-437
        {12, {0x47, 0x00, 0x46, 0x20}, 12},  // 462-470
        {13, {0x93, 0x20, 0x92, 0x80}, 13},  // 928-932
        {14, {0x47, 0x00, 0x46, 0x20}, 12},
        {15, {0x47, 0x00, 0x46, 0x20}, 12},
        {255, {0x47, 0x00, 0x46, 0x20}, 12},
        {0, {0x47, 0x00, 0x46, 0x20}, 12},  // a frequency outside every band
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.code);
        Q3Codec codec(Q3Codec::Dumps::skip);
        codec.record().band = static_cast<std::uint8_t>(c.code);
        Image image{};
        codec.encode(image);
        EXPECT_EQ((std::array<std::uint8_t, 4>{image[16], image[17], image[20], image[21]}), c.edges);
        EXPECT_EQ(image[18] | image[19] | image[22] | image[23], 0);
        EXPECT_EQ(codec.record().band, c.written);
        EXPECT_EQ(decoded(image).band, c.written);
    }
}

// Decoding needs an exact pair of edges from the band list; anything else, even one nibble off,
// falls back to band 12.
TEST(Q3Codec, EdgesThatNameNoBandDecodeAsTwelve) {
    const std::array<std::uint8_t, 4> strangers[] = {
        {0x42, 0x70, 0x42, 0x10},  // 421-427: a band the list does not have
        {0x14, 0x30, 0x13, 0x00},  // 130-143
        {0x93, 0x20, 0x92, 0x90},  // 929-932
        {0xFF, 0xF0, 0xFF, 0xF0},
        {0x00, 0x00, 0x00, 0x00},
    };
    for (const auto& e : strangers) {
        Image image = q3test::defaultImage;
        image[16] = e[0];
        image[17] = e[1];
        image[20] = e[2];
        image[21] = e[3];
        EXPECT_EQ(decoded(image).band, 12) << int(e[0]) << " " << int(e[2]);
    }
}

// Only the high nibbles of bytes 17 and 21 count, so 0x3F and 0x5A still match band 1's 0x30 and
// 0x50.
TEST(Q3Codec, LowNibblesBesideTheEdgesAreNotRead) {
    Image image = q3test::defaultImage;
    image[16] = 0x14;
    image[17] = 0x3F;
    image[20] = 0x13;
    image[21] = 0x5A;
    EXPECT_EQ(decoded(image).band, 1);
}

// ---- Texts -----------------------------------------------------------------

TEST(Q3Codec, CannedWordsKeepLettersOnly) {
    Q3Record r = defaults();
    setText(r.canned[0], "a1b-c.");
    std::memcpy(r.canned[2], "\xE9tude ", 6);  // Latin-1 letters are not letters to the pager
    setText(r.cannedTone[3], "Tone Only!");
    const Image image = encoded(r);
    // Word 1 keeps its default text, whose sixth byte is a non-letter and so is stored as 0xFF.
    EXPECT_EQ(image[71], 'p');  // "pears " at word 1
    EXPECT_EQ(image[75], 's');
    EXPECT_EQ(image[76], 0xFF);
    EXPECT_EQ((std::array<std::uint8_t, 6>{image[65], image[66], image[67], image[68], image[69], image[70]}),
              (std::array<std::uint8_t, 6>{'a', 0xFF, 'b', 0xFF, 'c', 0xFF}));
    EXPECT_EQ(image[77], 0xFF);
    const std::uint8_t toneD[12] = {'T', 'o', 'n', 'e', 0xFF, 'O', 'n', 'l', 'y', 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(&image[221], toneD, 12), 0);

    const Q3Record back = decoded(image);
    EXPECT_EQ(textOf(back.canned[0]), std::string("a\0b\0c\0", 6));
    EXPECT_EQ(textOf(back.canned[1]), std::string("pears\0", 6));
    EXPECT_EQ(textOf(back.canned[2]), std::string("\0tude\0", 6));
    EXPECT_EQ(textOf(back.cannedTone[3]), std::string("Tone\0Only\0\0\0", 12));
}

// These fields are copied unchanged to bytes 37 and 48. Decoding turns control and non-ASCII bytes
// such as 0x01, 0x7F, 0x80, 0xFF and tab into NUL, but keeps blanks and the other printable
// characters.
TEST(Q3Codec, SerialAndStartupTextsPassAsBytesAndComeBackPrintable) {
    Q3Record r = defaults();
    std::memcpy(r.serialNo, "AB-12\x01\x7F\x80 z", 10);
    std::memcpy(r.startupText, "Hi there!~\xFF\t..", 14);
    const Image image = encoded(r);
    EXPECT_EQ(std::memcmp(&image[37], r.serialNo, 10), 0);
    EXPECT_EQ(std::memcmp(&image[48], r.startupText, 14), 0);
    const Q3Record back = decoded(image);
    EXPECT_EQ(textOf(back.serialNo), std::string("AB-12\0\0\0 z", 10));
    EXPECT_EQ(textOf(back.startupText), std::string("Hi there!~\0\0..", 14));
}

// ---- Password --------------------------------------------------------------

struct PasswordCase {
    const char* text;  // four characters
    std::uint8_t byte13;
    std::uint8_t byte14;
    const char* back;
};

// The four characters pack as four nibbles into bytes 13 and 14, without regard to case. Blanks,
// NULs and non-hexadecimal characters each give a 0 nibble, and decoding writes lowercase digits,
// so "fF0e" gives 0xFF, 0x0E and reads back as "ff0e".
TEST(Q3Codec, PasswordIsTwoHexadecimalBytes) {
    const PasswordCase cases[] = {
        {"7315", 0x73, 0x15, "7315"},
        {"0000", 0x00, 0x00, "0000"},
        {"9999", 0x99, 0x99, "9999"},
        {"ABcd", 0xAB, 0xCD, "abcd"},
        {"fF0e", 0xFF, 0x0E, "ff0e"},
        {"12  ", 0x12, 0x00, "1200"},  // blank-padded short password
        {"1\0\0\0", 0x10, 0x00, "1000"},
        {"g9Z!", 0x09, 0x00, "0900"},  // non-hexadecimal characters count as 0
        {"\xFF" "5:/", 0x05, 0x00, "0500"},
    };
    for (const PasswordCase& c : cases) {
        SCOPED_TRACE(c.back);
        Q3Record r = defaults();
        std::memcpy(r.userPgmPassword, c.text, 4);
        r.pocsagPolarity = 1;  // the byte after the text: a fifth character written would clear it
        const Image image = encoded(r);
        EXPECT_EQ(image[13], c.byte13);
        EXPECT_EQ(image[14], c.byte14);
        const Q3Record back = decoded(image);
        EXPECT_EQ(textOf(back.userPgmPassword), c.back);
        EXPECT_EQ(back.pocsagPolarity, 1);
    }
}

// ---- Frequency -------------------------------------------------------------

struct FrequencyCase {
    const char* text;
    int multiplier;
    std::array<std::uint8_t, 4> digits;  // bytes 24-27
};

// The seven digits around the dot pack two per byte into bytes 24 to 27 with a final 0 nibble, so
// "148.3375" gives 0x14, 0x83, 0x37, 0x50. The multiplier in bits 1 to 3 of byte 62 is 1 below
// 200, 2 from 200 through 900.0000 and 5 above, as the cases show.
TEST(Q3Codec, FrequencyDigitsAndMultiplier) {
    const FrequencyCase cases[] = {
        {"148.3375", 1, {0x14, 0x83, 0x37, 0x50}},
        {"199.9999", 1, {0x19, 0x99, 0x99, 0x90}},
        {"200.0000", 2, {0x20, 0x00, 0x00, 0x00}},
        {"462.7500", 2, {0x46, 0x27, 0x50, 0x00}},
        {"900.0000", 2, {0x90, 0x00, 0x00, 0x00}},
        {"900.0001", 5, {0x90, 0x00, 0x00, 0x10}},
        {"899.9999", 2, {0x89, 0x99, 0x99, 0x90}},
        {"929.0125", 5, {0x92, 0x90, 0x12, 0x50}},
    };
    for (const FrequencyCase& c : cases) {
        SCOPED_TRACE(c.text);
        Q3Record r = defaults();
        std::memcpy(r.frequency, c.text, 8);
        // Non-zero values for other fields stored in byte 62, so the mask check below can see that
        // they are kept.
        r.timeStamp = 1;
        r.cannedPrefix = 2;
        r.enCanned = 1;
        const Image image = encoded(r);
        EXPECT_EQ((std::array<std::uint8_t, 4>{image[24], image[25], image[26], image[27]}), c.digits);
        EXPECT_EQ((image[62] >> 1) & 7, c.multiplier);
        EXPECT_EQ(image[62] & 0xF1, 0xA1);  // the other fields of the byte stay
        const Q3Record back = decoded(image);
        EXPECT_EQ(std::string(back.frequency, 8), c.text);
        EXPECT_EQ(back.ifMulti, c.multiplier);
    }
}

// A character's code minus 48 keeps only its low four bits: 'Z' gives 42 (0x2A), so nibble 0xA;
// '~' gives 78 (0x4E), so 0xE; ':' gives 10 (0xA). So "4Z2.~5:0" packs as 0x4A, 0x2E, 0x5A, 0x00.
TEST(Q3Codec, StrayCharacterStaysInItsOwnNibble) {
    Q3Record r = defaults();
    std::memcpy(r.frequency, "4Z2.~5:0", 8);  // 'Z' - 48 = 42, '~' - 48 = 78, ':' - 48 = 10
    const Image image = encoded(r);
    EXPECT_EQ(image[24], 0x4A);
    EXPECT_EQ(image[25], 0x2E);
    EXPECT_EQ(image[26], 0x5A);
    EXPECT_EQ(image[27], 0x00);
}

// Non-digits count as their character code - 48, for the multiplier and for
// the synthesizer words alike (N = R = 0 when no variant fits, stored shifted).
TEST(Q3Codec, NonDigitFrequencyCountsAsCodeMinus48) {
    using Words = std::array<std::uint8_t, 7>;
    constexpr Words none{0, 0, 0, 0, 0x11, 0, 0};
    // NUL digits count as -48 each and land below 200, giving multiplier 1, while '~' digits count
    // as 78 each and land far above 900, giving 5.
    const struct {
        const char* text;
        int multiplier;
        Words words;  // image bytes 234 to 240
    } cases[] = {
        {"2/9.9999", 1, none},  // 200000 - 10000 + 9999.9, on no grid
        // 100000 + 100000: exactly 200 MHz, variant 1: N = 14288 (x128 = 0x1BE800), R = 512
        {"1:0.0000", 2, {0x00, 0xE8, 0x1B, 0x00, 0x11, 0x00, 0x02}},
        {"\0\0\0.\0\0\0\0", 1, none},
        {"\xFF\xFF\xFF.\xFF\xFF\xFF\xFF", 5, none},
        {"~~~.~~~~", 5, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiplier);
        Q3Record r = defaults();
        std::memcpy(r.frequency, c.text, 8);
        const Image image = encoded(r);
        EXPECT_EQ((image[62] >> 1) & 7, c.multiplier);
        EXPECT_EQ((Words{image[234], image[235], image[236], image[237], image[238], image[239], image[240]}),
                  c.words);
        EXPECT_EQ(decoded(image).ifMulti, c.multiplier);
    }
}

// Encoding recomputes both words from the frequency and writes them back into the codec's record.
// 50777 × 128 is 6499456, or 0x632C80, whose bytes 0x80, 0x2C and 0x63 appear from byte 234 on,
// least significant first.
TEST(Q3Codec, SynthesizerWordsAreStoredShiftedLeastSignificantFirst) {
    Q3Record r = defaults();
    std::memcpy(r.frequency, "148.3425", 8);  // variant 3: N = 50777, R = 1280
    r.synthDivider = 1;                        // ignored: always recomputed
    r.synthReference = 2;
    Q3Codec codec(Q3Codec::Dumps::skip);
    codec.record() = r;
    Image image{};
    codec.encode(image);
    EXPECT_EQ(codec.record().synthDivider, 6499456);
    EXPECT_EQ(codec.record().synthReference, 327697);
    EXPECT_EQ((std::array<std::uint8_t, 8>{image[233], image[234], image[235], image[236], image[237], image[238],
                                           image[239], image[240]}),
              (std::array<std::uint8_t, 8>{0x00, 0x80, 0x2C, 0x63, 0x00, 0x11, 0x00, 0x05}));
    EXPECT_EQ(decoded(image).synthDivider, 6499456);
    EXPECT_EQ(decoded(image).synthReference, 327697);
}

// ---- Check bytes -----------------------------------------------------------

TEST(Q3Codec, EveryBlockIsChecked) {
    for (std::size_t i = 0; i < 64; ++i) {
        Image image = q3test::defaultImage;
        image[i] ^= 0x01;
        EXPECT_FALSE(Q3Codec::isQ3EEPROMVerified(image)) << "byte " << i;
    }
    Image image = q3test::defaultImage;
    image[64] ^= 0xFF;  // beyond the blocks
    image[255] = 0x55;
    EXPECT_TRUE(Q3Codec::isQ3EEPROMVerified(image));
}

// Block 2 spans bytes 32 to 47 with its check byte last. The check is the XOR of the fifteen bytes
// plus one, so an XOR of 0xFF wraps to 0x00.
TEST(Q3Codec, CheckByteWrapsToZero) {
    Image image = q3test::defaultImage;
    // Block 2: make its first fifteen bytes XOR to 0xFF.
    std::uint8_t x = 0;
    for (std::size_t i = 32; i < 46; ++i) x ^= image[i];
    image[46] = static_cast<std::uint8_t>(x ^ 0xFF);
    image[47] = 0x00;
    EXPECT_TRUE(Q3Codec::isQ3EEPROMVerified(image));
    image[47] = 0xFF;  // XOR itself, without the plus one
    EXPECT_FALSE(Q3Codec::isQ3EEPROMVerified(image));
}

// ---- Round trips -------------------------------------------------------------

class Q3RoundTrip : public ::testing::Test {
protected:
    // A fixed seed makes every random record and image repeat from run to run.
    std::mt19937 rng_{20261214};

    // Uniform over 0 to 2^width - 1, so width 21 gives capcodes up to 2097151 and width 1 gives a
    // flag.
    unsigned bits(unsigned width) { return std::uniform_int_distribution<unsigned>(0, (1u << width) - 1)(rng_); }
    char pick(const char* set) {
        const std::size_t n = std::strlen(set);
        return set[std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_)];
    }
    template <std::size_t N>
    void fill(char (&field)[N], const char* set) {
        for (char& c : field) c = pick(set);
    }

    // A record whose every field fits what the image keeps.
    Q3Record randomRecord() {
        static constexpr const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        static constexpr const char* printable =
            " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
        Q3Record r = defaults();
        for (std::size_t g = 0; g < kestrix::q3CapcodeGroupCount; ++g) {
            kestrix::q3Capcode(r, g) = static_cast<std::int32_t>(bits(21));
            kestrix::q3CapcodeDisabled(r, g) = static_cast<std::uint8_t>(bits(1));
            kestrix::q3AlertReset(r, g) = static_cast<std::uint8_t>(bits(1));
        }
        fill(r.frequency, "0123456789");
        // Index 3 holds the dot, matching the ddd.dddd form used in the frequency tests.
        r.frequency[3] = '.';
        // Gives codes 1 to 13; since 16 values fold onto 13, codes 1 to 3 come up twice as often.
        r.band = static_cast<std::uint8_t>(1 + bits(4) % 13);
        fill(r.serialNo, printable);
        fill(r.userPgmPassword, "0123456789abcdef");
        fill(r.startupText, printable);
        // Only letters, because non-letters in canned texts come back as NUL.
        for (auto& w : r.canned) fill(w, letters);
        for (auto& t : r.cannedTone) fill(t, letters);
        std::uint8_t* u8fields[] = {
            &r.urgentCall, &r.pllDevice, &r.enUserPgm, &r.pocsagPolarity, &r.bsLevel, &r.quickCharge,
            &r.otaEnSetTime, &r.otaEnTurnOff, &r.otaEnMsgDelete, &r.otaEnAlertModeChange, &r.ledIndication,
            &r.lcdDispMode, &r.userSelectTone, &r.toneType, &r.alertTime, &r.startupMessage, &r.spareFlagA,
            &r.spareFlagB, &r.lowBattery, &r.lowBatteryReminder, &r.msgStatus, &r.errorDeduction, &r.timeStamp,
            &r.allTime, &r.messageFull, &r.messageOrder, &r.spareFlagC, &r.protectMessages, &r.enOutOfRange,
            &r.showOutOfRange, &r.warnOutOfRange, &r.enDuplicateCheck, &r.duplicateCheckTone, &r.reminderUnread,
            &r.enReminder, &r.reminderDetectTime, &r.dateFormat, &r.sleepTimer, &r.dailyAlarm, &r.toneOnlyPager,
            &r.userTurnPagerOff, &r.enCanned, &r.cannedStyle};
        // Each of these fields keeps a single bit in the image, so each gets 0 or 1.
        for (std::uint8_t* f : u8fields) *f = static_cast<std::uint8_t>(bits(1));
        r.urgentAddr = static_cast<std::uint8_t>(bits(3));
        r.urgentFunc = static_cast<std::uint8_t>(bits(3));
        r.ifFreq = static_cast<std::uint8_t>(bits(2));
        r.bsSetting = static_cast<std::uint8_t>(bits(6));
        r.chargeCycle = static_cast<std::uint8_t>(bits(2));
        r.lcdPhase = static_cast<std::uint8_t>(bits(2));
        r.baud = static_cast<std::uint8_t>(bits(2));
        for (auto& f : r.functions) f = static_cast<std::uint8_t>(bits(2));
        r.vibrateAlertPattern = static_cast<std::uint8_t>(bits(2));
        r.visibleAlertMode = static_cast<std::uint8_t>(bits(5));
        r.outOfRangeDetectTime = static_cast<std::uint8_t>(bits(4));
        r.duplicateCheckDetectTime = static_cast<std::uint8_t>(bits(3));
        r.spareNibble = static_cast<std::uint8_t>(bits(4));
        r.cannedPrefix = static_cast<std::uint8_t>(bits(2));
        return r;
    }
};

TEST_F(Q3RoundTrip, EveryFieldTheImageKeepsComesBack) {
    for (int i = 0; i < 500; ++i) {
        const Q3Record r = randomRecord();
        Q3Codec writer(Q3Codec::Dumps::skip);
        writer.record() = r;
        Image image{};
        writer.encode(image);
        ASSERT_TRUE(Q3Codec::isQ3EEPROMVerified(image));

        // The multiplier and the synthesizer words are derived by encoding rather than copied, so
        // the expected record takes them from the image and from the writer's record.
        Q3Record expected = r;
        expected.ifMulti = static_cast<std::uint8_t>((image[62] >> 1) & 7);
        expected.synthDivider = writer.record().synthDivider;
        expected.synthReference = writer.record().synthReference;
        const Q3Record back = decoded(image);
        ASSERT_EQ(back, expected) << "record " << i;
    }
}

// Random bytes need not decode to a record that encodes back to them, but after one decode and
// encode, a second trip must give the same image.
TEST_F(Q3RoundTrip, AnImageSettlesAfterOneTrip) {
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 500; ++i) {
        Image raw{};
        for (auto& b : raw) b = static_cast<std::uint8_t>(byte(rng_));
        const Image once = encoded(decoded(raw));
        const Image twice = encoded(decoded(once));
        ASSERT_EQ(once, twice) << "image " << i;
    }
}

}  // namespace
