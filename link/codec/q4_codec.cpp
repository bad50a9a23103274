/*
 * Converts between a Q4Record and its 256-byte pager image. Capcodes, frequency and pager number
 * are stored one decimal digit per byte in swapped pairs, and the synthesizer words in a
 * three-byte order with a zero slot. encode zeroes the member image_, lets computeQ4Synthesizer
 * update the record, fills the mapped bytes, the fixed constants and a 0x5A/0xA5 marker, and
 * copies the result out. decode copies the source into image_ and reads the fields back, ignoring
 * the constants and the marker. image_ keeps the last image encoded or decoded.
 */
#include "q4_codec.h"

#include <algorithm>

#include "default_records.h"
#include "synthesizer.h"

namespace kestrix {

namespace {

// Image offsets.
constexpr std::size_t individualCapcodeByte = 8;
constexpr std::size_t groupCapcodeByte = 16;
constexpr std::size_t antiTheftCapcodeByte = 24;
constexpr std::size_t locateCapcodeByte = 32;
// The frequency digits take bytes 48 to 55 except 54, which holds the step selector.
constexpr std::size_t frequencyByte = 48;
constexpr std::size_t stepSelectorByte = 54;
constexpr std::size_t synthWordAByte = 56;
constexpr std::size_t synthWordBByte = 60;
constexpr std::size_t polarityByte = 68;
constexpr std::size_t bandByte = 81;
constexpr std::size_t alertModeByte = 89;
constexpr std::size_t timeBarByte = 97;
constexpr std::size_t markerByte = 224;
constexpr std::size_t markerLength = 16;
constexpr std::size_t pagerNumberByte = 240;

// D2, D1, D4, D3, D6, D5, 0, D7; the millions digit modulo 16 so that
// values up to 15,999,999 keep their digits apart.
void putSevenDigits(std::uint32_t value, std::uint8_t* out) {
    const auto digit = [value](std::uint32_t power) {
        return static_cast<std::uint8_t>(value / power % 10);
    };
    // 1234567 is stored as 2, 1, 4, 3, 6, 5, 0, 7; 16,000,000 stores 0 in the millions byte and
    // decodes as 0.
    out[0] = digit(100000);
    out[1] = static_cast<std::uint8_t>(value / 1000000 % 16);
    out[2] = digit(1000);
    out[3] = digit(10000);
    out[4] = digit(10);
    out[5] = digit(100);
    out[6] = 0;
    out[7] = digit(1);
}

std::int32_t getSevenDigits(const std::uint8_t* in) {
    // Bytes are summed as they are, so a byte above 9 carries into the next decimal place.
    return in[7] + 10 * in[4] + 100 * in[5] + 1000 * in[2] + 10000 * in[3] + 100000 * in[0] + 1000000 * in[1];
}

// T, H, 0, U with the hundreds modulo 16.
void putThreeDigits(std::uint32_t value, std::uint8_t* out) {
    // 742 is stored as 4, 7, 0, 2; from 1600 up the hundreds wrap, so 1600 is stored as all zero.
    out[0] = static_cast<std::uint8_t>(value / 10 % 10);
    out[1] = static_cast<std::uint8_t>(value / 100 % 16);
    out[2] = 0;
    out[3] = static_cast<std::uint8_t>(value % 10);
}

std::int32_t getThreeDigits(const std::uint8_t* in) {
    return in[3] + 10 * in[0] + 100 * in[1];
}

// Bits 8-15, bits 16-23, 0, bits 0-7.
void putSynthWord(std::int32_t word, std::uint8_t* out) {
    const auto value = static_cast<std::uint32_t>(word);
    // 0x123456 is stored as 0x34, 0x12, 0x00, 0x56; bits 24 and up are dropped.
    out[0] = static_cast<std::uint8_t>(value >> 8);
    out[1] = static_cast<std::uint8_t>(value >> 16);
    out[2] = 0;
    out[3] = static_cast<std::uint8_t>(value);
}

std::int32_t getSynthWord(const std::uint8_t* in) {
    // The result is at most 0xFFFFFF.
    return in[3] + 256 * in[0] + 65536 * in[1];
}

constexpr std::uint8_t bit0(std::uint8_t flag) {
    return static_cast<std::uint8_t>(flag & 1);
}

// Positions of the seven frequency digits in the text ("###.####").
constexpr std::array<std::size_t, 7> digitPositions = {0, 1, 2, 4, 5, 6, 7};
// Image byte of each digit, in the order digit 1 .. digit 7.
constexpr std::array<std::size_t, 7> digitBytes = {1, 0, 3, 2, 5, 4, 7};

}  // namespace

// The record starts from defaultQ4Record, so an encode before any decode writes the default image.
Q4Codec::Q4Codec() : record_(defaultQ4Record()) {}

void Q4Codec::encode(std::span<std::uint8_t, 256> destination) {
    Q4Record& r = record_;
    // Zeroing first keeps every byte that no field maps to at 0, whatever the last decode left in
    // image_.
    image_.fill(0);
    // This must come before the synthesizer words are packed, so synthWordA and synthWordB are
    // written as it leaves them.
    computeQ4Synthesizer(r);

    image_[1] = bit0(r.antiTheftMode);
    image_[3] = bit0(r.spareFlagB);
    image_[5] = bit0(r.spareFlagA);
    image_[7] = bit0(r.defaultLowBattery);
    putSevenDigits(static_cast<std::uint32_t>(r.individualCapcode), &image_[individualCapcodeByte]);
    putSevenDigits(static_cast<std::uint32_t>(r.groupCapcode), &image_[groupCapcodeByte]);
    putSevenDigits(static_cast<std::uint32_t>(r.antiTheftCapcode), &image_[antiTheftCapcodeByte]);
    putSevenDigits(static_cast<std::uint32_t>(r.locateCapcode), &image_[locateCapcodeByte]);
    // Bytes 40, 45, 86 and 87 get fixed values on every encode, and decode does not read them.
    image_[40] = 0x30;
    image_[43] = bit0(r.baud);
    image_[45] = 0x82;
    image_[46] = bit0(r.spareFlagC);
    image_[47] = bit0(r.spareFlagD);

    for (std::size_t d = 0; d < digitPositions.size(); ++d) {
        // "152.1250" puts 5, 1, 1, 2, 5, 2 into bytes 48 to 53 and 0 into 55; a character that is
        // not a digit is stored as its code minus 48, modulo 256.
        image_[frequencyByte + digitBytes[d]] =
            static_cast<std::uint8_t>(static_cast<unsigned char>(r.frequency[digitPositions[d]]) - 48u);
    }
    image_[stepSelectorByte] = static_cast<std::uint8_t>(r.stepSelector & 3);
    putSynthWord(r.synthWordA, &image_[synthWordAByte]);
    putSynthWord(r.synthWordB, &image_[synthWordBByte]);

    image_[polarityByte] = static_cast<std::uint8_t>(bit0(r.pocsagPolarity) << 7);
    image_[bandByte] = static_cast<std::uint8_t>(r.band & 7);
    image_[86] = 0x2E;
    image_[87] = 0x1C;
    image_[alertModeByte] = static_cast<std::uint8_t>(r.alertMode & 7);
    image_[timeBarByte] = bit0(r.timeBar);
    // The marker fills bytes 224 to 239 with alternating 0x5A and 0xA5; decode does not check it.
    for (std::size_t i = 0; i < markerLength; i += 2) {
        image_[markerByte + i] = 0x5A;
        image_[markerByte + i + 1] = 0xA5;
    }
    putThreeDigits(static_cast<std::uint32_t>(r.pagerNumber), &image_[pagerNumberByte]);

    std::copy(image_.begin(), image_.end(), destination.begin());
}

void Q4Codec::decode(std::span<const std::uint8_t, 256> source) {
    // Overwrites image_, so it holds the decoded image until the next encode.
    std::copy(source.begin(), source.end(), image_.begin());
    Q4Record& r = record_;

    r.antiTheftMode = bit0(image_[1]);
    r.spareFlagB = bit0(image_[3]);
    r.spareFlagA = bit0(image_[5]);
    r.defaultLowBattery = bit0(image_[7]);
    r.individualCapcode = getSevenDigits(&image_[individualCapcodeByte]);
    r.groupCapcode = getSevenDigits(&image_[groupCapcodeByte]);
    r.antiTheftCapcode = getSevenDigits(&image_[antiTheftCapcodeByte]);
    r.locateCapcode = getSevenDigits(&image_[locateCapcodeByte]);
    r.baud = bit0(image_[43]);
    r.spareFlagC = bit0(image_[46]);
    r.spareFlagD = bit0(image_[47]);

    for (std::size_t d = 0; d < digitPositions.size(); ++d) {
        // Digits are written back as the byte plus 48 with no range check; the '.' at position 3
        // stays as the record held it.
        r.frequency[digitPositions[d]] = static_cast<char>(image_[frequencyByte + digitBytes[d]] + 48);
    }
    // decode applies the same masks as encode: two bits for the step selector, three for band and
    // alert mode, and bit 7 of the polarity byte.
    r.stepSelector = static_cast<std::uint8_t>(image_[stepSelectorByte] & 3);
    r.synthWordA = getSynthWord(&image_[synthWordAByte]);
    r.synthWordB = getSynthWord(&image_[synthWordBByte]);

    r.pocsagPolarity = static_cast<std::uint8_t>(image_[polarityByte] >> 7);
    r.band = static_cast<std::uint8_t>(image_[bandByte] & 7);
    r.alertMode = static_cast<std::uint8_t>(image_[alertModeByte] & 7);
    r.timeBar = bit0(image_[timeBarByte]);
    r.pagerNumber = getThreeDigits(&image_[pagerNumberByte]);
}

}  // namespace kestrix
