/*
 * Packs a Q3Record into the 256-byte pager image and unpacks it again. Option flags share bytes
 * with the capcodes, the frequency and band edges are stored one decimal digit per nibble, the
 * password one hex digit per nibble, and the synthesizer words as 24-bit little-endian values.
 * encode builds the whole image in a zeroed local array and changes the held record on the way
 * (band fallback, synthesizer words). It writes the four block check bytes last, and only then
 * copies the image to the destination and writes the dump. decode dumps the raw source first and
 * then reads every carried field back into the held record; it never tests the check bytes, which
 * isQ3EEPROMVerified does on its own.
 */
#include "q3_codec.h"

#include <algorithm>
#include <utility>

#include "bit_fields.h"
#include "default_records.h"
#include "synthesizer.h"

namespace kestrix {

namespace {

// Only the first blockCount blocks of blockSize bytes (bytes 0 to 63) carry a check byte, at 15,
// 31, 47 and 63; bytes 64 to 255 are not covered by any check.
constexpr std::size_t imageSize = 256;
constexpr std::size_t blockSize = 16;
constexpr std::size_t blockCount = 4;

// Image offsets.
constexpr std::size_t capcodeBytes = 0;        // 3 bytes per group
// Bits 7 to 4 hold the disabled flag of groups 0 to 3, and bits 3 to 0 their alert-reset flag.
constexpr std::size_t groupFlagsByte = 12;
constexpr std::size_t passwordByte = 13;       // 2 bytes
// The high edge comes before the low edge in the image, the reverse of the band name, which lists
// the low edge first.
constexpr std::size_t highEdgeByte = 16;       // 2 bytes
constexpr std::size_t lowEdgeByte = 20;        // 2 bytes
// Seven frequency digits take 3.5 bytes, one per nibble; the low nibble of byte 27 stays 0.
constexpr std::size_t frequencyByte = 24;      // 4 bytes
constexpr std::size_t serialNoByte = 37;
constexpr std::size_t startupTextByte = 48;
constexpr std::size_t cannedByte = 65;
constexpr std::size_t cannedToneByte = 185;
constexpr std::size_t dividerByte = 234;       // 3 bytes, least significant first
constexpr std::size_t referenceByte = 238;     // 3 bytes, least significant first
constexpr std::size_t sparesByte = 242;

using bits::capcodeMask;
using bits::get;
using bits::put;

// Maps '0' to '9' to 0 to 9; any other character keeps only the low four bits of its distance from
// '0', so '.' (46) gives (46 - 48) & 0xF = 14.
constexpr std::uint8_t digitValue(char c) {
    return static_cast<std::uint8_t>((static_cast<unsigned char>(c) - 48u) & 0xF);
}
// Inverse of digitValue for nibbles 0 to 9; nibbles 10 to 15 come out as the characters ':' to
// '?'.
constexpr char digitChar(unsigned nibble) {
    return static_cast<char>(nibble + 48);
}

// A hexadecimal digit gives its value, anything else 0.
constexpr std::uint8_t hexValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    return 0;
}

constexpr bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool isPrintable(std::uint8_t c) {
    return c >= 0x20 && c <= 0x7E;
}

// Canned words and tone texts: the pager shows letters only.
void putLetters(std::span<const char> text, std::uint8_t* out) {
    // Every character outside A to Z and a to z, a space or a digit included, is written as 0xFF;
    // getPrintable turns 0xFF into NUL, so such characters do not survive a round trip.
    for (char c : text) {
        *out++ = isLetter(c) ? static_cast<std::uint8_t>(c) : 0xFF;
    }
}
// Copies the characters unchanged, NUL and non-printable bytes included; the span's length decides
// how many bytes are written.
void putText(std::span<const char> text, std::uint8_t* out) {
    for (char c : text) {
        *out++ = static_cast<std::uint8_t>(c);
    }
}
void getPrintable(const std::uint8_t* in, std::span<char> text) {
    for (char& c : text) {
        const std::uint8_t b = *in++;
        // Bytes outside 0x20 to 0x7E, 0xFF included, become NUL.
        c = isPrintable(b) ? static_cast<char>(b) : '\0';
    }
}

// Three digits of an edge, packed like the frequency: byte 0 = digits 1 and 2,
// byte 1 high nibble = digit 3.
void putEdge(const char* digits, std::uint8_t* out) {
    // "135" gives 0x13 and 0x50; the low nibble of out[1] is always 0.
    out[0] = static_cast<std::uint8_t>(digitValue(digits[0]) << 4 | digitValue(digits[1]));
    out[1] = static_cast<std::uint8_t>(digitValue(digits[2]) << 4);
}
void getEdge(const std::uint8_t* in, char* digits) {
    // Only the high nibble of in[1] is read; its low nibble is ignored.
    digits[0] = digitChar(in[0] >> 4);
    digits[1] = digitChar(in[0] & 0xF);
    digits[2] = digitChar(in[1] >> 4);
}

void put24(std::uint32_t value, std::uint8_t* out) {
    // Little-endian; bits 24 and up of value are dropped, so a value above 0xFFFFFF wraps.
    out[0] = static_cast<std::uint8_t>(value);
    out[1] = static_cast<std::uint8_t>(value >> 8);
    out[2] = static_cast<std::uint8_t>(value >> 16);
}
std::uint32_t get24(const std::uint8_t* in) {
    // The result is at most 0xFFFFFF, so the int32 casts in decode stay positive.
    return in[0] | static_cast<std::uint32_t>(in[1]) << 8 | static_cast<std::uint32_t>(in[2]) << 16;
}

// The frequency multiplier from the frequency in kHz. The application keeps the same rule in
// pagerfile::q3IFMultiplier (app/editors/common/datafile/PagerValues.cpp), as it cannot call
// this one: a change to one is made to both.
std::uint8_t frequencyMultiplier(double kHz) {
    // 152,000 kHz gives 1, 450,000 kHz gives 2 and 929,000 kHz gives 5; exactly 900,000 still
    // gives 2.
    if (kHz < 200000.0) return 1;
    if (kHz <= 900000.0) return 2;
    return 5;
}

std::uint8_t checkByte(std::span<const std::uint8_t, 256> image, std::size_t block) {
    std::uint8_t x = 0;
    // XORs the block's first fifteen bytes, leaving out the check byte itself, then adds one
    // modulo 256: fifteen zero bytes give 1, and an XOR of 0xFF gives 0.
    for (std::size_t i = block * blockSize; i < block * blockSize + blockSize - 1; ++i) {
        x ^= image[i];
    }
    return static_cast<std::uint8_t>(x + 1);
}

}  // namespace

// The record starts from defaultQ3Record, so an encode before any decode writes the default image.
Q3Codec::Q3Codec(Dumps dumps, DumpFailureHandler onDumpFailure)
    : record_(defaultQ3Record()), dumps_(dumps), onDumpFailure_(std::move(onDumpFailure)) {}

void Q3Codec::encode(std::span<std::uint8_t, 256> destination) {
    Q3Record& r = record_;
    std::array<std::uint8_t, imageSize> image{};

    // Capcodes with the option bits above them.
    std::array<std::uint8_t, 4> topBits{
        static_cast<std::uint8_t>(put(r.enUserPgm, 5) | put(r.pocsagPolarity, 6) | put(r.urgentCall, 7)),
        put(r.urgentAddr, 5, 3),
        put(r.urgentFunc, 5, 3),
        static_cast<std::uint8_t>(put(r.chargeCycle, 5, 2) | put(r.quickCharge, 7)),
    };
    // topBits[g] fills the top three bits of group g's third byte: group 0 carries enUserPgm,
    // pocsagPolarity and urgentCall, group 1 urgentAddr, group 2 urgentFunc, and group 3
    // chargeCycle and quickCharge.
    std::uint8_t groupFlags = 0;
    for (std::size_t g = 0; g < 4; ++g) {
        const auto capcode = static_cast<std::uint32_t>(q3Capcode(r, g)) & capcodeMask;
        std::uint8_t* p = &image[capcodeBytes + 3 * g];
        p[0] = static_cast<std::uint8_t>(capcode);
        p[1] = static_cast<std::uint8_t>(capcode >> 8);
        // The masked capcode is stored little-endian; its bits 16 and up share p[2] with
        // topBits[g].
        p[2] = static_cast<std::uint8_t>((capcode >> 16) | topBits[g]);
        // Group 0's disabled flag lands in bit 7 and its alert-reset flag in bit 3; group 3's land
        // in bits 4 and 0.
        groupFlags |= put(q3CapcodeDisabled(r, g), static_cast<unsigned>(7 - g));
        groupFlags |= put(q3AlertReset(r, g), static_cast<unsigned>(3 - g));
    }
    image[groupFlagsByte] = groupFlags;

    // Password: two hexadecimal digits per byte.
    const char* pw = r.userPgmPassword;
    // "12ab" gives 0x12 and 0xAB; a character that is not a hex digit counts as 0.
    image[passwordByte] = static_cast<std::uint8_t>(hexValue(pw[0]) << 4 | hexValue(pw[1]));
    image[passwordByte + 1] = static_cast<std::uint8_t>(hexValue(pw[2]) << 4 | hexValue(pw[3]));

    // Band edges; codes that name no band (0 for a frequency outside every band) fall back.
    if (r.band < 1 || r.band > q3BandCount) {
        // encode changes the held record here, so record().band reads q3FallbackBand afterwards
        // for an out-of-range code.
        r.band = q3FallbackBand;
    }
    const auto& bandName = q3BandNames[r.band - 1u];
    // bandName[4..6] is the high edge and bandName[0..2] the low edge, so band 1, "135-143",
    // writes 0x14 0x30 at 16 and 0x13 0x50 at 20.
    putEdge(&bandName[4], &image[highEdgeByte]);
    putEdge(&bandName[0], &image[lowEdgeByte]);

    // Frequency digits, the "." skipped.
    const char* f = r.frequency;
    // f[3] is the '.', so "152.1250" gives 0x15, 0x21, 0x25, 0x00.
    image[frequencyByte + 0] = static_cast<std::uint8_t>(digitValue(f[0]) << 4 | digitValue(f[1]));
    image[frequencyByte + 1] = static_cast<std::uint8_t>(digitValue(f[2]) << 4 | digitValue(f[4]));
    image[frequencyByte + 2] = static_cast<std::uint8_t>(digitValue(f[5]) << 4 | digitValue(f[6]));
    image[frequencyByte + 3] = static_cast<std::uint8_t>(digitValue(f[7]) << 4);

    image[28] = static_cast<std::uint8_t>(put(r.bsSetting, 0, 6) | put(r.bsLevel, 6) | put(r.startupMessage, 7));
    image[29] = static_cast<std::uint8_t>(put(r.otaEnMsgDelete, 0) | put(r.otaEnTurnOff, 1) | put(r.otaEnSetTime, 2) |
                                          put(r.alertTime, 3) | put(r.ledIndication, 4) | put(r.lcdDispMode, 5) |
                                          put(r.baud, 6, 2));
    image[30] = static_cast<std::uint8_t>(put(r.ifFreq, 0, 2) | put(r.vibrateAlertPattern, 2, 2) | put(r.toneType, 4) |
                                          put(r.userSelectTone, 5) | put(r.otaEnAlertModeChange, 6));
    image[32] = static_cast<std::uint8_t>(put(r.functions[0], 6, 2) | put(r.functions[1], 4, 2) |
                                          put(r.functions[2], 2, 2) | put(r.functions[3], 0, 2));
    // Bits 5 and 6 are always set; decode does not read them back.
    image[33] = static_cast<std::uint8_t>(put(r.protectMessages, 0) | put(r.msgStatus, 1) | put(r.lowBattery, 2) |
                                          put(r.spareFlagB, 3) | put(r.spareFlagA, 4) | put(3, 5, 2));
    image[34] = static_cast<std::uint8_t>(put(r.enReminder, 0) | put(r.reminderUnread, 1) | put(r.duplicateCheckTone, 2) |
                                          put(r.dailyAlarm, 3) | put(r.lowBatteryReminder, 4) | put(r.messageOrder, 5) |
                                          put(r.errorDeduction, 6) | put(r.messageFull, 7));
    image[35] = static_cast<std::uint8_t>(put(r.showOutOfRange, 0) | put(r.enOutOfRange, 1) | put(r.sleepTimer, 2) |
                                          put(r.dateFormat, 3) | put(r.duplicateCheckDetectTime, 4, 3) |
                                          put(r.enDuplicateCheck, 7));
    image[36] = static_cast<std::uint8_t>(put(r.lcdPhase, 0, 2) | put(r.toneOnlyPager, 2) |
                                          put(r.outOfRangeDetectTime, 3, 4) | put(r.warnOutOfRange, 7));

    putText(r.serialNo, &image[serialNoByte]);
    putText(r.startupText, &image[startupTextByte]);

    // The multiplier in bits 1 to 3 is derived from the frequency text on every encode; r.ifMulti,
    // which decode fills from these bits, is not used here.
    image[62] = static_cast<std::uint8_t>(put(r.timeStamp, 0) | put(frequencyMultiplier(frequencyKHz(r.frequency)), 1, 3) |
                                          put(r.cannedPrefix, 4, 2) | put(r.cannedStyle, 6) | put(r.enCanned, 7));
    image[64] = static_cast<std::uint8_t>(put(r.reminderDetectTime, 0) | put(r.pllDevice, 1) | put(r.allTime, 2) |
                                          put(r.visibleAlertMode, 3, 5));

    // Word w starts 6 bytes after word w - 1, and tone text k starts 12 bytes after tone text k -
    // 1.
    for (std::size_t w = 0; w < std::size(r.canned); ++w) {
        putLetters(r.canned[w], &image[cannedByte + 6 * w]);
    }
    for (std::size_t k = 0; k < std::size(r.cannedTone); ++k) {
        putLetters(r.cannedTone[k], &image[cannedToneByte + 12 * k]);
    }

    // Synthesizer words, kept in the shifted form the pager loads.
    computeQ3Synthesizer(r);
    // The words stored are whatever computeQ3Synthesizer has left in synthDivider and
    // synthReference.
    put24(static_cast<std::uint32_t>(r.synthDivider), &image[dividerByte]);
    put24(static_cast<std::uint32_t>(r.synthReference), &image[referenceByte]);

    // Bits 6 and 7 are always set and are not read back.
    image[sparesByte] = static_cast<std::uint8_t>(put(r.spareNibble, 0, 4) | put(r.spareFlagC, 4) |
                                                  put(r.userTurnPagerOff, 5) | put(3, 6, 2));

    // This must run after every field is written, since each check byte covers the fifteen bytes
    // before it and overwrites whatever a field put at 15, 31, 47 or 63.
    for (std::size_t b = 0; b < blockCount; ++b) {
        image[b * blockSize + blockSize - 1] = checkByte(image, b);
    }

    // The dump is made from destination after the copy, so it shows the bytes handed out; the
    // result of writeDumpFile is ignored, so a failed dump does not stop encode.
    std::copy(image.begin(), image.end(), destination.begin());
    if (dumps_ == Dumps::write) {
        writeDumpFile(toEepromDumpName, destination, onDumpFailure_);
    }
}

void Q3Codec::decode(std::span<const std::uint8_t, 256> source) {
    // The raw source is dumped before any parsing, even when its check bytes are wrong, since
    // decode does not test them.
    if (dumps_ == Dumps::write) {
        writeDumpFile(fromEepromDumpName, source, onDumpFailure_);
    }
    std::array<std::uint8_t, imageSize> image{};
    std::copy(source.begin(), source.end(), image.begin());
    Q3Record& r = record_;

    for (std::size_t g = 0; g < 4; ++g) {
        const std::uint8_t* p = &image[capcodeBytes + 3 * g];
        q3Capcode(r, g) = static_cast<std::int32_t>((p[0] | p[1] << 8 | p[2] << 16) & capcodeMask);
        q3CapcodeDisabled(r, g) = get(image[groupFlagsByte], static_cast<unsigned>(7 - g));
        q3AlertReset(r, g) = get(image[groupFlagsByte], static_cast<unsigned>(3 - g));
    }
    // The option bits sit in the third byte of each capcode group (bytes 2, 5, 8 and 11),
    // mirroring topBits in encode.
    r.enUserPgm = get(image[2], 5);
    r.pocsagPolarity = get(image[2], 6);
    r.urgentCall = get(image[2], 7);
    r.urgentAddr = get(image[5], 5, 3);
    r.urgentFunc = get(image[8], 5, 3);
    r.chargeCycle = get(image[11], 5, 2);
    r.quickCharge = get(image[11], 7);

    // Hex digits always come back lower case, so a password entered as "12AB" reads back as
    // "12ab".
    static constexpr char lowerHex[] = "0123456789abcdef";
    r.userPgmPassword[0] = lowerHex[image[passwordByte] >> 4];
    r.userPgmPassword[1] = lowerHex[image[passwordByte] & 0xF];
    r.userPgmPassword[2] = lowerHex[image[passwordByte + 1] >> 4];
    r.userPgmPassword[3] = lowerHex[image[passwordByte + 1] & 0xF];

    // Band: the edges must spell one of the names exactly.
    std::array<char, 7> edges{};
    getEdge(&image[lowEdgeByte], &edges[0]);
    edges[3] = '-';
    getEdge(&image[highEdgeByte], &edges[4]);
    // An edge pair that spells none of the q3BandNames exactly, all-zero bytes included, yields
    // q3FallbackBand.
    r.band = q3FallbackBand;
    const auto match = std::find(q3BandNames.begin(), q3BandNames.end(), edges);
    if (match != q3BandNames.end()) {
        // The position plus one, so a match on the first name gives band 1.
        r.band = static_cast<std::uint8_t>(match - q3BandNames.begin() + 1);
    }

    // f[3] is not written, so the '.' stays as the record held it; nibbles above 9 come back as
    // ':' to '?'.
    char* f = r.frequency;
    f[0] = digitChar(image[frequencyByte + 0] >> 4);
    f[1] = digitChar(image[frequencyByte + 0] & 0xF);
    f[2] = digitChar(image[frequencyByte + 1] >> 4);
    f[4] = digitChar(image[frequencyByte + 1] & 0xF);
    f[5] = digitChar(image[frequencyByte + 2] >> 4);
    f[6] = digitChar(image[frequencyByte + 2] & 0xF);
    f[7] = digitChar(image[frequencyByte + 3] >> 4);

    r.bsSetting = get(image[28], 0, 6);
    r.bsLevel = get(image[28], 6);
    r.startupMessage = get(image[28], 7);
    r.otaEnMsgDelete = get(image[29], 0);
    r.otaEnTurnOff = get(image[29], 1);
    r.otaEnSetTime = get(image[29], 2);
    r.alertTime = get(image[29], 3);
    r.ledIndication = get(image[29], 4);
    r.lcdDispMode = get(image[29], 5);
    r.baud = get(image[29], 6, 2);
    r.ifFreq = get(image[30], 0, 2);
    r.vibrateAlertPattern = get(image[30], 2, 2);
    r.toneType = get(image[30], 4);
    r.userSelectTone = get(image[30], 5);
    r.otaEnAlertModeChange = get(image[30], 6);
    r.functions[0] = get(image[32], 6, 2);
    r.functions[1] = get(image[32], 4, 2);
    r.functions[2] = get(image[32], 2, 2);
    r.functions[3] = get(image[32], 0, 2);
    r.protectMessages = get(image[33], 0);
    r.msgStatus = get(image[33], 1);
    r.lowBattery = get(image[33], 2);
    r.spareFlagB = get(image[33], 3);
    r.spareFlagA = get(image[33], 4);
    r.enReminder = get(image[34], 0);
    r.reminderUnread = get(image[34], 1);
    r.duplicateCheckTone = get(image[34], 2);
    r.dailyAlarm = get(image[34], 3);
    r.lowBatteryReminder = get(image[34], 4);
    r.messageOrder = get(image[34], 5);
    r.errorDeduction = get(image[34], 6);
    r.messageFull = get(image[34], 7);
    r.showOutOfRange = get(image[35], 0);
    r.enOutOfRange = get(image[35], 1);
    r.sleepTimer = get(image[35], 2);
    r.dateFormat = get(image[35], 3);
    r.duplicateCheckDetectTime = get(image[35], 4, 3);
    r.enDuplicateCheck = get(image[35], 7);
    r.lcdPhase = get(image[36], 0, 2);
    r.toneOnlyPager = get(image[36], 2);
    r.outOfRangeDetectTime = get(image[36], 3, 4);
    r.warnOutOfRange = get(image[36], 7);

    getPrintable(&image[serialNoByte], r.serialNo);
    getPrintable(&image[startupTextByte], r.startupText);

    r.timeStamp = get(image[62], 0);
    // Only decode reads this field; encode rewrites these bits from frequencyMultiplier.
    r.ifMulti = get(image[62], 1, 3);
    r.cannedPrefix = get(image[62], 4, 2);
    r.cannedStyle = get(image[62], 6);
    r.enCanned = get(image[62], 7);
    r.reminderDetectTime = get(image[64], 0);
    r.pllDevice = get(image[64], 1);
    r.allTime = get(image[64], 2);
    r.visibleAlertMode = get(image[64], 3, 5);

    for (std::size_t w = 0; w < std::size(r.canned); ++w) {
        // A 0xFF that putLetters wrote for a non-letter reads back as NUL.
        getPrintable(&image[cannedByte + 6 * w], r.canned[w]);
    }
    for (std::size_t k = 0; k < std::size(r.cannedTone); ++k) {
        getPrintable(&image[cannedToneByte + 12 * k], r.cannedTone[k]);
    }

    // At most 0xFFFFFF, so the cast keeps the value positive.
    r.synthDivider = static_cast<std::int32_t>(get24(&image[dividerByte]));
    r.synthReference = static_cast<std::int32_t>(get24(&image[referenceByte]));

    r.spareNibble = get(image[sparesByte], 0, 4);
    r.spareFlagC = get(image[sparesByte], 4);
    r.userTurnPagerOff = get(image[sparesByte], 5);
}

bool Q3Codec::isQ3EEPROMVerified(std::span<const std::uint8_t, 256> image) noexcept {
    // Returns false at the first block whose check byte differs; bytes 64 to 255 never affect the
    // result.
    for (std::size_t b = 0; b < blockCount; ++b) {
        if (image[b * blockSize + blockSize - 1] != checkByte(image, b)) {
            return false;
        }
    }
    return true;
}

}  // namespace kestrix
