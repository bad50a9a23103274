/*
 * Tests Q6Q7Codec, the template that moves a Q6Record or Q7Record to and from a 256-byte image.
 * Bytes 0-63 form four 16-byte blocks, each ending in a check byte, and the remaining bytes hold
 * frequency digits, synthesizer words and fixed-width texts. A hand-built golden image and a table
 * of where each record field lies drive the tests: the table must place every image bit once, and
 * each field must change only its own bits. Seeded random images and records must survive
 * decode-then-encode and encode-then-decode, and further tests pin band values, Q7's reminder,
 * serial number filtering and block checksums.
 */
#include "q6q7_codec.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "default_records.h"
#include "record_bytes.h"

namespace {

using namespace kestrix;
using Image = std::array<std::uint8_t, 256>;
using recordtest::Bytes;

// Returns the image encode produces; the codec's copy of the record, with its recomputed
// synthesizer words, is dropped.
template <class Record>
Image encoded(const Record& record) {
    Q6Q7Codec<Record> codec;
    codec.record() = record;
    Image image;
    image.fill(0xAA);  // every byte must be written
    codec.encode(image);
    return image;
}

// Decodes into a fresh codec, so record fields the image does not carry keep the codec's defaults.
template <class Record>
Record decoded(const Image& image) {
    Q6Q7Codec<Record> codec;
    codec.decode(image);
    return codec.record();
}

// Zero-fills the whole field, then copies at most N characters, so a text of N or more characters
// leaves no terminator.
template <std::size_t N>
void setText(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(N, std::strlen(text)));
}

// The default Q6 image, from the image table and the default record.
Image expectedDefaultImage() {
    Bytes b;
    b.u8s({0x47, 0xE0, 0x1E, 0x0D, 0x47, 0x80, 0xE0, 0x0A, 0x37, 0x51, 0xF0, 0x87, 0x00, 0x80, 0x75, 0xF8});
    b.u8s({0x08, 0x00, 0x20, 0x09, 0x00, 0x20, 0x0A, 0x00, 0x20, 0x0B, 0x00, 0x20, 0x0C, 0x00, 0x20, 0xD3});
    b.u8s({0x0D, 0x00, 0x00, 0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0x40, 0x40, 0x68});
    b.u8s({0x40, 0x40, 0x00, 0x80, 0x00, 0x00, 0x40, 0x80, 0xC0, 0x00, 0x14, 0x03, 0x15, 0x01, 0xBC, 0x6A});
    b.u8s({0x14, 0x83, 0x37, 0x05, 0x00, 0x04, 0x00, 0x01, 0x4F, 0x56, 0x00});
    b.text("111122223333444455556666777788889999aaaabbbbcccc");
    b.text("ffffff").text("bbbbbbccccccddddddeeeeee").text("gggggg").text("gggggghhhhhhiiiiiijjjjjj");
    b.text("OOOPPPPPM").text("1234567890").text("Hello", 12);
    b.text("ToneOnly AToneOnly BToneOnly CToneOnly D");
    b.u8s({0x00, 0xF0});
    EXPECT_EQ(b.size(), 256u);
    Image image;
    std::copy(b.vector().begin(), b.vector().end(), image.begin());
    return image;
}

TEST(Q6Q7Image, DefaultRecordsEncodeToTheGoldenImage) {
    const Image expected = expectedDefaultImage();
    EXPECT_EQ(encoded(defaultQ6Record()), expected);
    // The default reminder (4) gives the same byte 255 as Q6's constant.
    EXPECT_EQ(encoded(defaultQ7Record()), expected);
}

// The published example was made with the password "0200"; with it every byte
// of the example holds.
TEST(Q6Q7Image, DefaultWithTheExamplePasswordGivesTheExampleBytes) {
    // Only the password bytes 8-9 and block 0's check byte 15 differ from the default image:
    // "0200" packs as 0x20, 0x00, the first character of each pair in the low nibble.
    Q6Record r = defaultQ6Record();
    setText(r.userPgmPassword, "0200");
    const Image image = encoded(r);
    const std::vector<std::uint8_t> head(image.begin(), image.begin() + 16);
    EXPECT_EQ(head, (std::vector<std::uint8_t>{0x47, 0xE0, 0x1E, 0x0D, 0x47, 0x80, 0xE0, 0x0A, 0x20, 0x00, 0xF0,
                                               0x87, 0x00, 0x80, 0x75, 0x90}));
    const std::vector<std::uint8_t> frequency(image.begin() + 64, image.begin() + 74);
    EXPECT_EQ(frequency, (std::vector<std::uint8_t>{0x14, 0x83, 0x37, 0x05, 0x00, 0x04, 0x00, 0x01, 0x4F, 0x56}));
}

// encode overwrites both words in its record copy with the values worked out from the default
// frequency, whatever they held: 85846 and 1024, the same values a decode of the default image
// gives.
TEST(Q6Q7Image, EncodeRecomputesTheSynthesizerWordsIntoTheRecordCopy) {
    Q6Codec codec;
    codec.record().synthDivider = 7;
    codec.record().synthReference = 7;
    Image image{};
    codec.encode(image);
    EXPECT_EQ(codec.record().synthDivider, 85846);
    EXPECT_EQ(codec.record().synthReference, 1024);
}

// Bytes 58-61 and bits 3-4 of byte 6 follow the band the frequency falls in. Bytes 64-67 hold the
// digits two to a byte, the seventh in the low nibble of 67, e.g. 929.0125 gives 0x92, 0x90, 0x12,
// 0x05. Bytes 68-73 hold the synthesizer words, all zero for a frequency on no grid.
TEST(Q6Q7Image, FrequencyBandAndWordsFollowTheFrequency) {
    struct Case {
        const char* frequency;
        std::vector<std::uint8_t> bytes58to61;  // band values; 61 with its high bits 0
        std::uint8_t byte6BandBits;             // bits 3-4
        std::vector<std::uint8_t> bytes64to73;
    };
    const Case cases[] = {
        {"929.0125", {146, 9, 147, 2}, 0x10, {0x92, 0x90, 0x12, 0x05, 0x00, 0x05, 0x00, 0x01, 0x8D, 0xD0}},
        {"462.7500", {70, 2, 71, 0}, 0x08, {0x46, 0x27, 0x50, 0x00, 0x00, 0x04, 0x00, 0x01, 0x89, 0xEC}},
        // outside every band and on no grid: band 0's values, no words
        {"500.0010", {19, 5, 20, 3}, 0x00, {0x50, 0x00, 0x01, 0x00, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        Q6Record r = defaultQ6Record();
        std::memcpy(r.frequency, c.frequency, 8);
        const Image image = encoded(r);
        EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 58, image.begin() + 62), c.bytes58to61);
        EXPECT_EQ(image[6] & 0x18, c.byte6BandBits);
        EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 64, image.begin() + 74), c.bytes64to73);
    }
}

TEST(Q6Q7Image, Q7ReminderInByte255) {
    Q7Record r = defaultQ7Record();
    r.remindUserEvery = 2;
    // Byte 255 stores the reminder plus 3 in bits 4-6, with bit 7 set and the low nibble clear: 2
    // gives 5 << 4 | 0x80.
    EXPECT_EQ(encoded(r)[255] & 0x70, 5 << 4);
    EXPECT_EQ(encoded(r)[255] & 0x8F, 0x80);

    Image image = encoded(defaultQ7Record());
    // Decoding subtracts 3 in eight bits: a stored 0 gives 253, and 7 gives 4, the default.
    image[255] = 0x80;
    EXPECT_EQ(decoded<Q7Record>(image).remindUserEvery, 253);
    image[255] = 0x70;
    EXPECT_EQ(decoded<Q7Record>(image).remindUserEvery, 4);
}

// ---- Per-field isolation -------------------------------------------------

void fill(std::uint8_t& field, std::uint8_t v) { field = v; }
// Any nonzero v sets all 32 bits, so 0xFF gives the widest value and not just the low byte.
void fill(std::int32_t& field, std::uint8_t v) { field = v ? -1 : 0; }
template <std::size_t N>
void fill(char (&field)[N], std::uint8_t v) { std::memset(field, v, N); }
template <std::size_t N>
void fill(std::uint8_t (&field)[N], std::uint8_t v) { std::memset(field, v, N); }

using Bits = std::vector<std::pair<std::size_t, std::uint8_t>>;  // image byte, mask

// A field's name for traces, a setter that writes a fill byte into it, and the image bits that
// field owns.
template <class Record>
struct FieldCase {
    std::string name;
    std::function<void(Record&, std::uint8_t)> set;
    Bits bits;  // empty: the image does not carry the field
};

// Pairs for count consecutive bytes from first with one mask, used for fixed-width texts.
Bits run(std::size_t first, std::size_t count, std::uint8_t mask = 0xFF) {
    Bits bits;
    for (std::size_t i = 0; i < count; ++i) bits.emplace_back(first + i, mask);
    return bits;
}

// The braced bit list reaches the macro split at its commas, and __VA_ARGS__ joins it back whole;
// INDEXED takes one bits argument, so its callers wrap the list in parentheses.
#define FIELD(field, ...) \
    FieldCase<Record> { #field, [](Record& r, std::uint8_t v) { fill(r.field, v); }, Bits __VA_ARGS__ }
#define INDEXED(array, i, member, bits) \
    FieldCase<Record> { #array "[" + std::to_string(i) + "]" #member, \
        [i](Record& r, std::uint8_t v) { fill(r.array[i] member, v); }, bits }

// Where each record field lies in the image, from the image table.
template <class Record>
std::vector<FieldCase<Record>> fieldCases() {
    std::vector<FieldCase<Record>> c = {
        FIELD(baud, {{0, 0x03}}), FIELD(lcdDisplayTime, {{0, 0x0C}}),
        FIELD(beepCodes[0], {{0, 0x30}}), FIELD(beepCodes[1], {{0, 0xC0}}),
        FIELD(visibleAlertMode, {{1, 0x0F}}), FIELD(beepCodes[2], {{1, 0x30}}), FIELD(beepCodes[3], {{1, 0xC0}}),
        FIELD(outOfRangeDetectTime, {{2, 0x07}}), FIELD(timeStamp, {{2, 0x08}}), FIELD(enOutOfRange, {{2, 0x10}}),
        FIELD(showOutOfRange, {{2, 0x20}}), FIELD(spareFlagB, {{2, 0x40}}),
        FIELD(pocsagPolarity, {{3, 0x01}}), FIELD(outOfRangeVibrate, {{3, 0x02}}), FIELD(spareFlagA, {{3, 0x04}}),
        FIELD(bsLevel, {{3, 0x08}}), FIELD(duplicateMessageDisplayIcon, {{3, 0x10}}),
        FIELD(duplicateCheckDetectTime, {{3, 0x60}}), FIELD(enDuplicateCheck, {{3, 0x80}}),
        FIELD(chargeCycle, {{4, 0x03}}), FIELD(enReminder, {{4, 0x04}}), FIELD(reminderDetectTime, {{4, 0x08}}),
        FIELD(reminderUnread, {{4, 0x10}}), FIELD(warnOutOfRange, {{4, 0x80}}),
        FIELD(selectLanguage, {{5, 0x07}}), FIELD(dateFormat, {{5, 0x30}}),
        FIELD(reportMaxMsgs, {{6, 0x01}}), FIELD(messageOrder, {{6, 0x02}}), FIELD(lcdPhase, {{6, 0x60}}),
        FIELD(enUserPgm, {{6, 0x80}}),
        FIELD(bsSetting, {{7, 0x3F}}), FIELD(msgPreviewMode, {{7, 0x80}}),
        FIELD(userPgmPassword, {{8, 0xFF}, {9, 0xFF}}),
        FIELD(maxStoredMessages, {{10, 0x03}}), FIELD(messageNumberDisplayFormat, {{10, 0x04}}),
        FIELD(enableTextDisplay, {{10, 0x08}}), FIELD(disableMessageStatus, {{10, 0x10}}),
        FIELD(capcodes[5].isPrivate, {{10, 0x20}}), FIELD(capcodes[4].isPrivate, {{10, 0x40}}),
        FIELD(capcodes[3].isPrivate, {{10, 0x80}}),
        FIELD(capcodes[0].isPrivate, {}), FIELD(capcodes[1].isPrivate, {}), FIELD(capcodes[2].isPrivate, {}),
        FIELD(numberOfKeys, {{11, 0x01}}), FIELD(toneOnlyTextReplacement, {{11, 0x02}}),
        FIELD(duplicateCheckTone, {{11, 0x08}}), FIELD(backlightControl, {{11, 0x30}}),
        FIELD(alertTime, {{11, 0xC0}}),
        FIELD(lcdContrast, {{14, 0x1F}}),
        FIELD(capcodes[0].capcode, {{16, 0xFF}, {17, 0xFF}, {18, 0x1F}}),
        FIELD(capcodes[1].capcode, {{19, 0xFF}, {20, 0xFF}, {21, 0x1F}}),
        FIELD(capcodes[2].capcode, {{22, 0xFF}, {23, 0xFF}, {24, 0x1F}}),
        FIELD(capcodes[3].capcode, {{25, 0xFF}, {26, 0xFF}, {27, 0x1F}}),
        FIELD(capcodes[4].capcode, {{28, 0xFF}, {29, 0xFF}, {30, 0x1F}}),
        FIELD(capcodes[5].capcode, {{32, 0xFF}, {33, 0xFF}, {34, 0x1F}}),
        FIELD(capcodes[0].toneDecoding[0], {{18, 0x60}}), FIELD(capcodes[0].toneDecoding[1], {{21, 0x60}}),
        FIELD(capcodes[0].toneDecoding[2], {{24, 0x60}}), FIELD(capcodes[0].toneDecoding[3], {{27, 0x60}}),
        FIELD(capcodes[0].enabled, {{30, 0x20}}), FIELD(capcodes[1].enabled, {{30, 0x40}}),
        FIELD(capcodes[2].enabled, {{30, 0x80}}), FIELD(capcodes[3].enabled, {{34, 0x20}}),
        FIELD(capcodes[4].enabled, {{34, 0x40}}), FIELD(capcodes[5].enabled, {{34, 0x80}}),
        FIELD(capcodes[0].tonePriority[0], {{45, 0x07}}), FIELD(capcodes[0].tonePriority[1], {{45, 0x38}}),
        FIELD(capcodes[0].tonePriority[2], {{46, 0x07}}), FIELD(capcodes[0].tonePriority[3], {{46, 0x38}}),
        FIELD(folders[10].alert, {{45, 0xC0}}), FIELD(folders[11].alert, {{46, 0xC0}}),
        FIELD(protectMessages, {{48, 0x40}}), FIELD(otaEnOperationChange, {{48, 0x80}}),
        FIELD(deleteMessages, {{49, 0x40}}), FIELD(otaEnTurnOff, {{49, 0x80}}),
        FIELD(otaEnMsgDelete, {{50, 0x40}}), FIELD(otaEnAlertModeChange, {{50, 0x80}}),
        FIELD(otaEnSetTime, {{51, 0x40}}), FIELD(userTurnPagerOff, {{51, 0x80}}),
        FIELD(vibrateAlertPattern, {{52, 0xC0}}),
        FIELD(lowBatteryAlarmTimeout, {{53, 0x40}}), FIELD(specialBatteryAlarm, {{53, 0x80}}),
        FIELD(lowBatteryAlarmEnable, {{54, 0x40}}), FIELD(dailyAlarm, {{54, 0x80}}),
        FIELD(userSelectTone, {{55, 0xC0}}),
        FIELD(accessTelephoneDirectory, {{56, 0x40}}), FIELD(allTime, {{56, 0x80}}),
        FIELD(otaFlexibleOperation, {{61, 0x10}}), FIELD(handProgrammingDisabled, {{61, 0x20}}),
        FIELD(spareNibble, {{62, 0x0F}}), FIELD(otaEnCapCodeChange, {{62, 0x40}}),
        FIELD(otaDeleteAllCommand, (run(123, 6))), FIELD(otaPagerOffCommand, (run(153, 6))),
        FIELD(serialNo, (run(192, 10))), FIELD(startupText, (run(202, 12))),
        FIELD(capcodes[4].name, {}), FIELD(capcodes[5].name, {}),
        FIELD(blockChecksums, {}), FIELD(synthDivider, {}), FIELD(synthReference, {}),
    };
    // Capcode i takes two bytes from 35 for tone decoding and two from 48 for tone priority:
    // capcode 1 uses 35-36 and 48-49, capcode 5 uses 43-44 and 56-57.
    for (std::size_t i = 1; i < 6; ++i) {
        const std::size_t d = 35 + 2 * (i - 1), p = 48 + 2 * (i - 1);
        c.push_back(INDEXED(capcodes, i, .toneDecoding[0], (Bits{{d, 0x03}})));
        c.push_back(INDEXED(capcodes, i, .toneDecoding[1], (Bits{{d, 0x18}})));
        c.push_back(INDEXED(capcodes, i, .toneDecoding[2], (Bits{{d + 1, 0x03}})));
        c.push_back(INDEXED(capcodes, i, .toneDecoding[3], (Bits{{d + 1, 0x18}})));
        c.push_back(INDEXED(capcodes, i, .tonePriority[0], (Bits{{p, 0x07}})));
        c.push_back(INDEXED(capcodes, i, .tonePriority[1], (Bits{{p, 0x38}})));
        c.push_back(INDEXED(capcodes, i, .tonePriority[2], (Bits{{p + 1, 0x07}})));
        c.push_back(INDEXED(capcodes, i, .tonePriority[3], (Bits{{p + 1, 0x38}})));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        c.push_back(INDEXED(capcodes, i, .name, run(129 + 6 * i, 6)));
        c.push_back(INDEXED(beepCodeEntries, i, .name, run(159 + 6 * i, 6)));
        c.push_back(INDEXED(beepCodeEntries, i, .toneOnlyText, run(214 + 10 * i, 10)));
    }
    // Folders 0-9 keep their alert in the top two bits of bytes 35-44, folders 10-11 in 45-46.
    // Folder f's status bit is bit f % 8 of byte 254 + f / 8, so folder 10 is bit 2 of byte 255.
    for (std::size_t f = 0; f < 12; ++f) {
        if (f < 10) c.push_back(INDEXED(folders, f, .alert, (Bits{{35 + f, 0xC0}})));
        c.push_back(INDEXED(folders, f, .name, run(75 + 4 * f, 4)));
        c.push_back(INDEXED(folders, f, .statusCheck,
                            (Bits{{254 + f / 8, static_cast<std::uint8_t>(1u << (f % 8))}})));
    }
    return c;
}

// Image bits no record field is set through here: constants, the check
// bytes, band values, synthesizer words, the frequency digits (their own
// tests) and Q7's reminder.
Bits otherBits() {
    // Masks per byte of bits outside every field; the lines below add bits 2 and 5 of bytes 35-44,
    // all of 64-74 and all nine bytes from 183.
    Bits b = {{2, 0x80}, {4, 0x60}, {5, 0xC8}, {6, 0x1C}, {7, 0x40}, {11, 0x04}, {12, 0xFF}, {13, 0xFF},
              {14, 0xE0}, {15, 0xFF}, {18, 0x80}, {21, 0x80}, {24, 0x80}, {27, 0x80}, {31, 0xFF}, {47, 0xFF},
              {57, 0xC0}, {58, 0xFF}, {59, 0xFF}, {60, 0xFF}, {61, 0xCF}, {62, 0xB0}, {63, 0xFF}, {255, 0xF0}};
    for (std::size_t i = 35; i < 45; ++i) b.emplace_back(i, 0x24);
    for (const auto& r : {run(64, 4), run(68, 7), run(183, 9)}) b.insert(b.end(), r.begin(), r.end());
    return b;
}

template <class Record>
class FieldIsolation : public ::testing::Test {};
using Families = ::testing::Types<Q6Record, Q7Record>;
TYPED_TEST_SUITE(FieldIsolation, Families);

// The table must place every image bit exactly once, or a field is missing.
TYPED_TEST(FieldIsolation, TableCoversEveryImageBitOnce) {
    std::array<std::uint8_t, 256> owned{};
    auto claim = [&](const Bits& bits, const std::string& who) {
        for (const auto& [byte, mask] : bits) {
            // An overlap is reported but the bit is still set, so the completeness check below
            // reports only holes.
            EXPECT_EQ(owned[byte] & mask, 0) << who << " overlaps at byte " << byte;
            owned[byte] |= mask;
        }
    };
    for (const auto& c : fieldCases<TypeParam>()) claim(c.bits, c.name);
    claim(otherBits(), "other");
    for (std::size_t i = 0; i < owned.size(); ++i) EXPECT_EQ(owned[i], 0xFF) << "byte " << i;
}

// Widest value against zero: only the field's own bits and its block's
// check byte change; any higher bits of the value are dropped.
TYPED_TEST(FieldIsolation, EachFieldChangesOnlyItsOwnBits) {
    for (const auto& c : fieldCases<TypeParam>()) {
        SCOPED_TRACE(c.name);
        // Both records start from the codec's defaults and differ only in this field, so the XOR
        // of their images is exactly the bits the field moves.
        TypeParam low = Q6Q7Codec<TypeParam>().record();
        TypeParam high = low;
        c.set(low, 0x00);
        c.set(high, 0xFF);
        const Image a = encoded(low), b = encoded(high);
        std::array<std::uint8_t, 256> expected{};
        for (const auto& [byte, mask] : c.bits) expected[byte] |= mask;
        // A block whose first fifteen bytes the field touches may change its check byte by any
        // amount, so that difference is taken from the images. A field outside the blocks must
        // leave all four check bytes unchanged.
        for (std::size_t block = 0; block < 4; ++block) {
            const std::size_t check = 16 * block + 15;
            bool touched = false;
            for (std::size_t i = 16 * block; i < check; ++i) touched = touched || expected[i] != 0;
            if (touched) expected[check] = static_cast<std::uint8_t>(a[check] ^ b[check]);
        }
        for (std::size_t i = 0; i < 256; ++i) {
            EXPECT_EQ(a[i] ^ b[i], expected[i]) << "byte " << i;
        }
    }
}

// ---- Round trips -----------------------------------------------------------

template <class Record>
class RoundTrip : public ::testing::Test {};
TYPED_TEST_SUITE(RoundTrip, Families);

// Every byte comes from the generator, so images include values no encode would write.
Image randomImage(std::mt19937& rng) {
    Image image;
    for (auto& b : image) b = static_cast<std::uint8_t>(rng());
    return image;
}

// Image bytes that a decode and encode do not bring back: constants, check
// bytes, band values and synthesizer words (recomputed).
std::array<std::uint8_t, 256> notCarried() {
    std::array<std::uint8_t, 256> mask{};
    for (const auto& [byte, bits] : otherBits()) mask[byte] |= bits;
    for (std::size_t i = 64; i < 68; ++i) mask[i] = 0;  // frequency digits are carried
    // Only the high nibble of byte 67 is lost; its low nibble holds the seventh digit.
    mask[67] = 0xF0;
    return mask;
}

// Each carried bit of the re-encoded image must match the random one, and the result must pass the
// block check because encode rewrites the check bytes.
TYPED_TEST(RoundTrip, EncodeOfDecodeReproducesTheImage) {
    std::mt19937 rng(20261214);
    const auto skip = notCarried();
    for (int n = 0; n < 2000; ++n) {
        const Image x = randomImage(rng);
        const Image y = encoded(decoded<TypeParam>(x));
        for (std::size_t i = 0; i < 256; ++i) {
            std::uint8_t carried = static_cast<std::uint8_t>(~skip[i]);
            if constexpr (std::is_same_v<TypeParam, Q7Record>) {
                // Q7 carries its reminder in bits 4-6 of byte 255, which otherBits lists among the
                // uncarried bits.
                if (i == 255) carried |= 0x70;
            }
            // Serial number bytes outside 0x20-0x7E decode to zero, so they come back as zero.
            std::uint8_t want = x[i];
            if (i >= 192 && i < 202 && (want < 0x20 || want > 0x7E)) want = 0;  // serial number
            ASSERT_EQ(y[i] & carried, want & carried) << "image " << n << " byte " << i;
        }
        ASSERT_TRUE(Q6Q7Codec<TypeParam>::isEEPROMVerified(y));
    }
}

// A record decoded from a random image is in range, so encode loses nothing the image carries.
// Fields the image lacks come back as the codec's defaults, the synthesizer words as encode
// recomputes them, and the block checksums as the encoded image's check bytes.
TYPED_TEST(RoundTrip, DecodeOfEncodeReproducesTheRecord) {
    std::mt19937 rng(7315);
    const TypeParam defaults = Q6Q7Codec<TypeParam>().record();
    for (int n = 0; n < 2000; ++n) {
        // An in-range record: what a decode gives, plus random values in the
        // fields the image does not carry.
        TypeParam r = decoded<TypeParam>(randomImage(rng));
        for (int i = 0; i < 3; ++i) r.capcodes[i].isPrivate = static_cast<std::uint8_t>(rng() & 1);
        for (int i = 4; i < 6; ++i) fill(r.capcodes[i].name, static_cast<std::uint8_t>(rng()));
        // Values 0-4 are stored as 3-7, which fits the three reminder bits.
        if constexpr (std::is_same_v<TypeParam, Q7Record>) r.remindUserEvery = static_cast<std::uint8_t>(rng() % 5);
        const Image image = encoded(r);
        TypeParam expected = r;
        for (int i = 0; i < 3; ++i) expected.capcodes[i].isPrivate = defaults.capcodes[i].isPrivate;
        for (int i = 4; i < 6; ++i) std::memcpy(expected.capcodes[i].name, defaults.capcodes[i].name, 6);
        Q6Q7Codec<TypeParam> codec;
        codec.record() = r;
        // A second codec encodes the same record to read back the recomputed words, which
        // encoded() drops with its codec.
        Image scratch{};
        codec.encode(scratch);
        expected.synthDivider = codec.record().synthDivider;
        expected.synthReference = codec.record().synthReference;
        for (int b = 0; b < 4; ++b) expected.blockChecksums[b] = image[16 * b + 15];
        ASSERT_EQ(decoded<TypeParam>(image), expected) << "record " << n;
    }
}

// ---- Decoding details and the checksum test --------------------------------

TEST(Q6Q7Decode, SerialNumberDropsOnlyUnprintableCharacters) {
    // Bytes below 0x20 or above 0x7E become zero; space and '~', the two ends of the range, stay.
    Image image = encoded(defaultQ6Record());
    image[192] = 0xFF;
    image[193] = 0x7F;
    image[194] = 0x1F;
    image[195] = ' ';
    image[196] = '~';
    const Q6Record r = decoded<Q6Record>(image);
    EXPECT_EQ(std::string(r.serialNo, 10), std::string("\0\0\0 ~67890", 10));
}

// Decode does not check digits or password nibbles; each reads as '0' plus the nibble, so 10-15
// give ':' to '?'. A name written in capcode 3's slot comes back, while capcodes 4 and 5 keep the
// codec's defaults because the image has no room for them.
TEST(Q6Q7Decode, DigitsOutsideZeroToNineAndFieldsNotCarried) {
    Image image = encoded(defaultQ6Record());
    image[64] = 0xAF;  // hundreds ':' , tens '?'
    image[8] = 0xDC;   // password characters '<' and '='
    std::memcpy(&image[129 + 18], "zzzzzz", 6);  // capcode 3's name
    const Q6Record r = decoded<Q6Record>(image);
    EXPECT_EQ(std::string(r.frequency, 8), ":?8.3375");
    EXPECT_EQ(std::string(r.userPgmPassword, 4), "<=15");
    EXPECT_EQ(std::string(r.capcodes[3].name, 6), "zzzzzz");
    EXPECT_EQ(std::string(r.capcodes[4].name, 6), "ffffff");
    EXPECT_EQ(std::string(r.capcodes[5].name, 6), "gggggg");
    EXPECT_EQ(r.synthDivider, 85846);
    EXPECT_EQ(r.synthReference, 1024);
    // The check bytes are read back as they stand in the default image.
    EXPECT_EQ(std::vector<int>(std::begin(r.blockChecksums), std::end(r.blockChecksums)),
              (std::vector<int>{0xF8, 0xD3, 0x68, 0x6A}));
}

// Both values fit a check byte equal to the block's first fifteen bytes summed plus one, cut to
// eight bits: 0xFF + 1 gives 0x00, and an empty block gives 0x01.
TEST(Q6Q7Checksums, EachBlockIsTestedAndTheTraceLineIsWritten) {
    std::vector<std::string> lines;
    const DebugSink sink = [&](std::string_view line) { lines.emplace_back(line); };

    Image image{};
    image[0] = 0xFF;  // block 0 sums to 0xFF: with the added one, check byte 0
    Q6Codec::writeBlockSums(image);
    EXPECT_EQ(image[15], 0x00);
    EXPECT_EQ(image[31], 0x01);  // an all-zero block
    EXPECT_TRUE(Q6Codec::isEEPROMVerified(image, sink));
    // Flipping one bit of any of the four check bytes must fail the check; these images are summed
    // by Q6Codec and tested through Q7Codec.
    for (std::size_t check : {15u, 31u, 47u, 63u}) {
        Image bad = image;
        bad[check] ^= 0x01;
        EXPECT_FALSE(Q7Codec::isEEPROMVerified(bad, sink)) << check;
    }
    Image stray = image;
    stray[64] = 0x55;  // outside the blocks
    // This call passes no sink and adds no trace line, so the five lines come from the one passing
    // and four failing checks that had a sink.
    EXPECT_TRUE(Q6Codec::isEEPROMVerified(stray));
    EXPECT_EQ(lines, std::vector<std::string>(5, "Verifying EEPROM"));
}

}  // namespace
