/*
 * Converts between a Q6 or Q7 record and the pager's 256-byte memory image, one codec template
 * serving both families. encode zeroes the scratch image_, derives synthesizer words and band
 * values from the record's frequency, packs bit fields into bytes 0-62, then writes the frequency
 * digits, the 24-bit synthesizer words, fixed-length texts, the marker and folder status bits, and
 * finally the block check bytes of bytes 0-63. decode copies the source into image_ and reads the
 * same positions back into record_. decode never tests the check bytes; callers use
 * isEEPROMVerified for that.
 */
#include "q6q7_codec.h"

#include <algorithm>
#include <type_traits>

#include "bit_fields.h"
#include "default_records.h"
#include "synthesizer.h"

namespace kestrix {

namespace {

// Only bytes 0-63 are checked: each block's last byte (15, 31, 47, 63) is its check byte, e.g.
// block 2's sits at 2 * 16 + 15 = 47, so no field may be placed there.
constexpr std::size_t blockCount = 4;
constexpr std::size_t blockSize = 16;

// Image offsets of the multi-byte areas.
constexpr std::size_t referenceByte = 68;         // 3 bytes, most significant first
constexpr std::size_t dividerByte = 71;           // 3 bytes, most significant first
constexpr std::size_t folderNameByte = 75;        // 4 per folder
constexpr std::size_t deleteAllCommandByte = 123;
constexpr std::size_t capcodeNameByte = 129;      // 6 per capcode, capcodes 0-3
constexpr std::size_t pagerOffCommandByte = 153;
constexpr std::size_t beepNameByte = 159;         // 6 per beep code
// The nine marker bytes fill 183 to 191, ending just before the serial number at 192.
constexpr std::size_t markerByte = 183;
constexpr std::size_t serialNoByte = 192;
constexpr std::size_t startupTextByte = 202;
constexpr std::size_t toneOnlyTextByte = 214;     // 10 per beep code
constexpr std::size_t statusCheckByte = 254;      // 2 bytes

// Written by encode; decode never compares the image against it.
constexpr std::array<std::uint8_t, 9> marker = {'O', 'O', 'O', 'P', 'P', 'P', 'P', 'P', 'M'};

// The three bytes of each capcode; the byte after them holds other fields.
constexpr std::array<std::size_t, 6> capcodeByte = {16, 19, 22, 25, 28, 32};
constexpr std::size_t namedCapcodes = 4;

using bits::capcodeMask;
using bits::get;
using bits::put;

// Digits and password characters keep their low 4 bits; reading adds '0'.
constexpr unsigned nibble(char c) { return static_cast<unsigned char>(c) & 0xFu; }
// Only the low 4 bits survive, so a stored value of 10 to 15 reads back as a non-digit character,
// e.g. 0xA gives ':'.
constexpr char fromNibble(unsigned n) { return static_cast<char>((n & 0xFu) + '0'); }

// Copies the whole array, N bytes, terminator included if present; the record field's size alone
// sets the length of each text area.
template <std::size_t N>
void putText(const char (&text)[N], std::uint8_t* out) {
    std::copy_n(reinterpret_cast<const std::uint8_t*>(text), N, out);
}
template <std::size_t N>
void getText(const std::uint8_t* in, char (&text)[N]) {
    std::copy_n(in, N, reinterpret_cast<std::uint8_t*>(text));
}

// Most significant byte first, unlike the capcodes: 0x012345 is stored as 01 23 45. Bits above 24
// are dropped.
void put24(std::uint32_t value, std::uint8_t* out) {
    out[0] = static_cast<std::uint8_t>(value >> 16);
    out[1] = static_cast<std::uint8_t>(value >> 8);
    out[2] = static_cast<std::uint8_t>(value);
}
// Gives 0 to 0xFFFFFF, never negative, as only three bytes are combined.
std::int32_t get24(const std::uint8_t* in) {
    return static_cast<std::int32_t>(in[0] << 16 | in[1] << 8 | in[2]);
}

// Starts at 1 and adds the block's first fifteen bytes, keeping the low 8 bits: an all-zero block
// gives 1, fifteen bytes of 0x11 give 256, stored as 0.
std::uint8_t blockSum(std::span<const std::uint8_t, 256> image, std::size_t block) {
    unsigned sum = 1;
    for (std::size_t i = 0; i < blockSize - 1; ++i) {
        sum += image[block * blockSize + i];
    }
    return static_cast<std::uint8_t>(sum);
}

// Selects the byte-255 layout, the only place the two families differ.
template <class Record>
constexpr bool isQ7 = std::is_same_v<Record, Q7Record>;

template <class Record>
Record defaultRecord() {
    if constexpr (isQ7<Record>) {
        return defaultQ7Record();
    } else {
        return defaultQ6Record();
    }
}

}  // namespace

template <class Record>
Q6Q7Codec<Record>::Q6Q7Codec() : record_(defaultRecord<Record>()) {}

template <class Record>
void Q6Q7Codec<Record>::encode(std::span<std::uint8_t, 256> destination) {
    // Both methods use the member image_ as scratch, so the last encoded or decoded image stays in
    // it.
    auto& m = image_;
    auto& r = record_;
    // Zeroing first means every bit not written below, including the check bytes before
    // writeBlockSums, starts at 0.
    m.fill(0);

    // The record itself is updated, so after encode record_ holds the words derived from its
    // frequency, not whatever decode last read.
    const auto words = q6q7SynthesizerWords(r.frequency);
    r.synthDivider = words.divider;
    r.synthReference = words.reference;
    // A frequency outside every band yields band 0's values.
    const BandValues band = bandValues(findBand(r.frequency));

    const auto& caps = r.capcodes;
    m[0] = put(r.baud, 0, 2) | put(r.lcdDisplayTime, 2, 2) | put(r.beepCodes[0], 4, 2) | put(r.beepCodes[1], 6, 2);
    m[1] = put(r.visibleAlertMode, 0, 4) | put(r.beepCodes[2], 4, 2) | put(r.beepCodes[3], 6, 2);
    m[2] = put(r.outOfRangeDetectTime, 0, 3) | put(r.timeStamp, 3) | put(r.enOutOfRange, 4) |
           put(r.showOutOfRange, 5) | put(r.spareFlagB, 6);
    m[3] = put(r.pocsagPolarity, 0) | put(r.outOfRangeVibrate, 1) | put(r.spareFlagA, 2) | put(r.bsLevel, 3) |
           put(r.duplicateMessageDisplayIcon, 4) | put(r.duplicateCheckDetectTime, 5, 2) | put(r.enDuplicateCheck, 7);
    m[4] = put(r.chargeCycle, 0, 2) | put(r.enReminder, 2) | put(r.reminderDetectTime, 3) |
           put(r.reminderUnread, 4) | put(1, 6) | put(r.warnOutOfRange, 7);
    m[5] = put(r.selectLanguage, 0, 3) | put(r.dateFormat, 4, 2) | put(1, 7);
    m[6] = put(r.reportMaxMsgs, 0) | put(r.messageOrder, 1) | put(band.uhf, 3) | put(band.nineHundred, 4) |
           put(r.lcdPhase, 5, 2) | put(r.enUserPgm, 7);
    m[7] = put(r.bsSetting, 0, 6) | put(r.msgPreviewMode, 7);
    m[8] = put(nibble(r.userPgmPassword[0]), 0, 4) | put(nibble(r.userPgmPassword[1]), 4, 4);
    m[9] = put(nibble(r.userPgmPassword[2]), 0, 4) | put(nibble(r.userPgmPassword[3]), 4, 4);
    m[10] = put(r.maxStoredMessages, 0, 2) | put(r.messageNumberDisplayFormat, 2) | put(r.enableTextDisplay, 3) |
            put(r.disableMessageStatus, 4) | put(caps[5].isPrivate, 5) | put(caps[4].isPrivate, 6) |
            put(caps[3].isPrivate, 7);
    m[11] = put(r.numberOfKeys, 0) | put(r.toneOnlyTextReplacement, 1) | put(1, 2) | put(r.duplicateCheckTone, 3) |
            put(r.backlightControl, 4, 2) | put(r.alertTime, 6, 2);
    m[12] = 0;
    m[13] = 0x80;
    m[14] = put(r.lcdContrast, 0, 5) | put(3, 5, 2);

    // Capcodes are stored low byte first; the capcodeByte offsets skip from 28 to 32 because byte
    // 31 is block 1's check byte.
    for (std::size_t i = 0; i < std::size(caps); ++i) {
        const auto capcode = static_cast<std::uint32_t>(caps[i].capcode) & capcodeMask;
        std::uint8_t* p = &m[capcodeByte[i]];
        p[0] = static_cast<std::uint8_t>(capcode);
        p[1] = static_cast<std::uint8_t>(capcode >> 8);
        p[2] = static_cast<std::uint8_t>(capcode >> 16);
    }
    // Capcode 0's functions and the enable flags share the capcodes' top bytes.
    for (std::size_t k = 0; k < 4; ++k) {
        // Capcode 0's four tone decodings go into bits 5-6 of the top bytes of capcodes 0-3 (bytes
        // 18, 21, 24, 27); this OR must follow the capcode loop, which assigns those bytes
        // outright.
        m[capcodeByte[k] + 2] |= put(caps[0].toneDecoding[k], 5, 2);
    }
    m[30] |= put(caps[0].enabled, 5) | put(caps[1].enabled, 6) | put(caps[2].enabled, 7);
    m[34] |= put(caps[3].enabled, 5) | put(caps[4].enabled, 6) | put(caps[5].enabled, 7);

    // Starts at capcode 1 because capcode 0's decodings live in the capcode bytes and its
    // priorities at 45-46; capcode 5, for example, uses 43-44 for decodings and 56-57 for
    // priorities.
    for (std::size_t i = 1; i < std::size(caps); ++i) {
        const auto& c = caps[i];
        const std::size_t decoding = 35 + 2 * (i - 1);
        m[decoding] = put(c.toneDecoding[0], 0, 2) | put(c.toneDecoding[1], 3, 2);
        m[decoding + 1] = put(c.toneDecoding[2], 0, 2) | put(c.toneDecoding[3], 3, 2);
        const std::size_t priority = 48 + 2 * (i - 1);
        m[priority] = put(c.tonePriority[0], 0, 3) | put(c.tonePriority[1], 3, 3);
        m[priority + 1] = put(c.tonePriority[2], 0, 3) | put(c.tonePriority[3], 3, 3);
    }
    m[45] = put(caps[0].tonePriority[0], 0, 3) | put(caps[0].tonePriority[1], 3, 3);
    m[46] = put(caps[0].tonePriority[2], 0, 3) | put(caps[0].tonePriority[3], 3, 3);
    // Folder alerts fill the top two bits of bytes 35 to 46.
    for (std::size_t f = 0; f < std::size(r.folders); ++f) {
        // Bytes 35-44 also hold capcode decodings and 45-46 capcode 0's priorities in their low
        // bits, so this OR must come after those assignments or it would be overwritten.
        m[35 + f] |= put(r.folders[f].alert, 6, 2);
    }

    // Bytes 48-57 already hold the priority pairs in bits 0-5; these flags take bits 6-7, so they
    // too must follow the capcode loop.
    m[48] |= put(r.protectMessages, 6) | put(r.otaEnOperationChange, 7);
    m[49] |= put(r.deleteMessages, 6) | put(r.otaEnTurnOff, 7);
    m[50] |= put(r.otaEnMsgDelete, 6) | put(r.otaEnAlertModeChange, 7);
    m[51] |= put(r.otaEnSetTime, 6) | put(r.userTurnPagerOff, 7);
    m[52] |= put(r.vibrateAlertPattern, 6, 2);
    m[53] |= put(r.lowBatteryAlarmTimeout, 6) | put(r.specialBatteryAlarm, 7);
    m[54] |= put(r.lowBatteryAlarmEnable, 6) | put(r.dailyAlarm, 7);
    m[55] |= put(r.userSelectTone, 6, 2);
    m[56] |= put(r.accessTelephoneDirectory, 6) | put(r.allTime, 7);
    // The band's edges, as integer part and tenths, plus the uhf and nineHundred bits of byte 6,
    // are derived data; decode does not read them.
    m[58] = band.lowValue;
    m[59] = band.lowTenths;
    m[60] = band.highValue;
    m[61] = put(band.highTenths, 0, 4) | put(r.otaFlexibleOperation, 4) | put(r.handProgrammingDisabled, 5);
    m[62] = put(r.spareNibble, 0, 4) | put(3, 4, 2) | put(r.otaEnCapCodeChange, 6) | put(1, 7);

    // Two digits per byte, high nibble first, skipping the '.' at index 3: "148.3375" gives 0x14,
    // 0x83, 0x37 and 0x05. The password above is the other way round, first character in the low
    // nibble.
    const char* f = r.frequency;
    m[64] = put(nibble(f[0]), 4, 4) | put(nibble(f[1]), 0, 4);
    m[65] = put(nibble(f[2]), 4, 4) | put(nibble(f[4]), 0, 4);
    m[66] = put(nibble(f[5]), 4, 4) | put(nibble(f[6]), 0, 4);
    m[67] = put(nibble(f[7]), 0, 4);
    // Bytes 68-70 and 71-73; both sit past byte 63, so they are outside the checked blocks.
    put24(static_cast<std::uint32_t>(r.synthReference), &m[referenceByte]);
    put24(static_cast<std::uint32_t>(r.synthDivider), &m[dividerByte]);

    for (std::size_t i = 0; i < std::size(r.folders); ++i) {
        putText(r.folders[i].name, &m[folderNameByte + 4 * i]);
    }
    putText(r.otaDeleteAllCommand, &m[deleteAllCommandByte]);
    for (std::size_t i = 0; i < namedCapcodes; ++i) {
        putText(caps[i].name, &m[capcodeNameByte + 6 * i]);
    }
    putText(r.otaPagerOffCommand, &m[pagerOffCommandByte]);
    for (std::size_t k = 0; k < std::size(r.beepCodeEntries); ++k) {
        putText(r.beepCodeEntries[k].name, &m[beepNameByte + 6 * k]);
        putText(r.beepCodeEntries[k].toneOnlyText, &m[toneOnlyTextByte + 10 * k]);
    }
    std::copy(marker.begin(), marker.end(), &m[markerByte]);
    putText(r.serialNo, &m[serialNoByte]);
    putText(r.startupText, &m[startupTextByte]);

    for (std::size_t i = 0; i < std::size(r.folders); ++i) {
        // Folder i uses bit i % 8 of byte 254 + i / 8: folder 9 is bit 1 of byte 255, which it
        // shares with the family bits set below.
        m[statusCheckByte + i / 8] |= put(r.folders[i].statusCheck, static_cast<unsigned>(i % 8));
    }
    if constexpr (isQ7<Record>) {
        // Q7 keeps remindUserEvery plus 3 in bits 4-6 with bit 7 set, so a value of 2 is stored as
        // 5; Q6 sets bits 4-7 instead.
        m[255] |= put(r.remindUserEvery + 3u, 4, 3) | put(1, 7);
    } else {
        m[255] |= put(0xF, 4, 4);
    }

    // Must run last among writes to bytes 0-63, since any later change there would leave a stale
    // check byte.
    writeBlockSums(m);
    std::copy(m.begin(), m.end(), destination.begin());
}

template <class Record>
void Q6Q7Codec<Record>::decode(std::span<const std::uint8_t, 256> source) {
    auto& m = image_;
    auto& r = record_;
    // The whole source is kept in image_ first, and every read below comes from that copy.
    std::copy(source.begin(), source.end(), m.begin());

    auto& caps = r.capcodes;
    // Each field is read from the same byte and bits encode wrote it to; record fields without a
    // place in the image keep their previous values.
    r.baud = get(m[0], 0, 2);
    r.lcdDisplayTime = get(m[0], 2, 2);
    r.beepCodes[0] = get(m[0], 4, 2);
    r.beepCodes[1] = get(m[0], 6, 2);
    r.visibleAlertMode = get(m[1], 0, 4);
    r.beepCodes[2] = get(m[1], 4, 2);
    r.beepCodes[3] = get(m[1], 6, 2);
    r.outOfRangeDetectTime = get(m[2], 0, 3);
    r.timeStamp = get(m[2], 3);
    r.enOutOfRange = get(m[2], 4);
    r.showOutOfRange = get(m[2], 5);
    r.spareFlagB = get(m[2], 6);
    r.pocsagPolarity = get(m[3], 0);
    r.outOfRangeVibrate = get(m[3], 1);
    r.spareFlagA = get(m[3], 2);
    r.bsLevel = get(m[3], 3);
    r.duplicateMessageDisplayIcon = get(m[3], 4);
    r.duplicateCheckDetectTime = get(m[3], 5, 2);
    r.enDuplicateCheck = get(m[3], 7);
    r.chargeCycle = get(m[4], 0, 2);
    r.enReminder = get(m[4], 2);
    r.reminderDetectTime = get(m[4], 3);
    r.reminderUnread = get(m[4], 4);
    r.warnOutOfRange = get(m[4], 7);
    r.selectLanguage = get(m[5], 0, 3);
    r.dateFormat = get(m[5], 4, 2);
    r.reportMaxMsgs = get(m[6], 0);
    r.messageOrder = get(m[6], 1);
    r.lcdPhase = get(m[6], 5, 2);
    r.enUserPgm = get(m[6], 7);
    r.bsSetting = get(m[7], 0, 6);
    r.msgPreviewMode = get(m[7], 7);
    // First character from the low nibble: byte 8 = 0x21 reads as "12".
    r.userPgmPassword[0] = fromNibble(get(m[8], 0, 4));
    r.userPgmPassword[1] = fromNibble(get(m[8], 4, 4));
    r.userPgmPassword[2] = fromNibble(get(m[9], 0, 4));
    r.userPgmPassword[3] = fromNibble(get(m[9], 4, 4));
    r.maxStoredMessages = get(m[10], 0, 2);
    r.messageNumberDisplayFormat = get(m[10], 2);
    r.enableTextDisplay = get(m[10], 3);
    r.disableMessageStatus = get(m[10], 4);
    caps[5].isPrivate = get(m[10], 5);
    caps[4].isPrivate = get(m[10], 6);
    caps[3].isPrivate = get(m[10], 7);
    r.numberOfKeys = get(m[11], 0);
    r.toneOnlyTextReplacement = get(m[11], 1);
    r.duplicateCheckTone = get(m[11], 3);
    r.backlightControl = get(m[11], 4, 2);
    r.alertTime = get(m[11], 6, 2);
    r.lcdContrast = get(m[14], 0, 5);

    for (std::size_t i = 0; i < std::size(caps); ++i) {
        const std::uint8_t* p = &m[capcodeByte[i]];
        // Reassembled low byte first and masked with capcodeMask, the same mask encode applied
        // before writing.
        caps[i].capcode = static_cast<std::int32_t>((p[0] | p[1] << 8 | p[2] << 16) & capcodeMask);
    }
    for (std::size_t k = 0; k < 4; ++k) {
        caps[0].toneDecoding[k] = get(m[capcodeByte[k] + 2], 5, 2);
    }
    caps[0].enabled = get(m[30], 5);
    caps[1].enabled = get(m[30], 6);
    caps[2].enabled = get(m[30], 7);
    caps[3].enabled = get(m[34], 5);
    caps[4].enabled = get(m[34], 6);
    caps[5].enabled = get(m[34], 7);
    for (std::size_t i = 1; i < std::size(caps); ++i) {
        auto& c = caps[i];
        const std::size_t decoding = 35 + 2 * (i - 1);
        c.toneDecoding[0] = get(m[decoding], 0, 2);
        c.toneDecoding[1] = get(m[decoding], 3, 2);
        c.toneDecoding[2] = get(m[decoding + 1], 0, 2);
        c.toneDecoding[3] = get(m[decoding + 1], 3, 2);
        const std::size_t priority = 48 + 2 * (i - 1);
        c.tonePriority[0] = get(m[priority], 0, 3);
        c.tonePriority[1] = get(m[priority], 3, 3);
        c.tonePriority[2] = get(m[priority + 1], 0, 3);
        c.tonePriority[3] = get(m[priority + 1], 3, 3);
    }
    caps[0].tonePriority[0] = get(m[45], 0, 3);
    caps[0].tonePriority[1] = get(m[45], 3, 3);
    caps[0].tonePriority[2] = get(m[46], 0, 3);
    caps[0].tonePriority[3] = get(m[46], 3, 3);
    for (std::size_t f = 0; f < std::size(r.folders); ++f) {
        r.folders[f].alert = get(m[35 + f], 6, 2);
        r.folders[f].statusCheck = get(m[statusCheckByte + f / 8], static_cast<unsigned>(f % 8));
    }

    r.protectMessages = get(m[48], 6);
    r.otaEnOperationChange = get(m[48], 7);
    r.deleteMessages = get(m[49], 6);
    r.otaEnTurnOff = get(m[49], 7);
    r.otaEnMsgDelete = get(m[50], 6);
    r.otaEnAlertModeChange = get(m[50], 7);
    r.otaEnSetTime = get(m[51], 6);
    r.userTurnPagerOff = get(m[51], 7);
    r.vibrateAlertPattern = get(m[52], 6, 2);
    r.lowBatteryAlarmTimeout = get(m[53], 6);
    r.specialBatteryAlarm = get(m[53], 7);
    r.lowBatteryAlarmEnable = get(m[54], 6);
    r.dailyAlarm = get(m[54], 7);
    r.userSelectTone = get(m[55], 6, 2);
    r.accessTelephoneDirectory = get(m[56], 6);
    r.allTime = get(m[56], 7);
    r.otaFlexibleOperation = get(m[61], 4);
    r.handProgrammingDisabled = get(m[61], 5);
    r.spareNibble = get(m[62], 0, 4);
    r.otaEnCapCodeChange = get(m[62], 6);

    // Index 3, the '.', is not written, so it keeps whatever the record already held.
    char* f = r.frequency;
    f[0] = fromNibble(get(m[64], 4, 4));
    f[1] = fromNibble(get(m[64], 0, 4));
    f[2] = fromNibble(get(m[65], 4, 4));
    f[4] = fromNibble(get(m[65], 0, 4));
    f[5] = fromNibble(get(m[66], 4, 4));
    f[6] = fromNibble(get(m[66], 0, 4));
    f[7] = fromNibble(get(m[67], 0, 4));
    r.synthReference = get24(&m[referenceByte]);
    r.synthDivider = get24(&m[dividerByte]);
    for (std::size_t b = 0; b < blockCount; ++b) {
        // The check bytes are copied as found, whether or not they match the block sums.
        r.blockChecksums[b] = m[b * blockSize + blockSize - 1];
    }

    for (std::size_t i = 0; i < std::size(r.folders); ++i) {
        getText(&m[folderNameByte + 4 * i], r.folders[i].name);
    }
    getText(&m[deleteAllCommandByte], r.otaDeleteAllCommand);
    for (std::size_t i = 0; i < namedCapcodes; ++i) {
        getText(&m[capcodeNameByte + 6 * i], caps[i].name);
    }
    getText(&m[pagerOffCommandByte], r.otaPagerOffCommand);
    for (std::size_t k = 0; k < std::size(r.beepCodeEntries); ++k) {
        getText(&m[beepNameByte + 6 * k], r.beepCodeEntries[k].name);
        getText(&m[toneOnlyTextByte + 10 * k], r.beepCodeEntries[k].toneOnlyText);
    }
    // Unlike the other texts, the serial number keeps only printable ASCII; any other byte, e.g.
    // 0xFF, becomes '\0'.
    for (std::size_t i = 0; i < std::size(r.serialNo); ++i) {
        const std::uint8_t c = m[serialNoByte + i];
        r.serialNo[i] = c >= 0x20 && c <= 0x7E ? static_cast<char>(c) : '\0';
    }
    getText(&m[startupTextByte], r.startupText);

    if constexpr (isQ7<Record>) {
        // Reverses the encode offset: stored values 3 to 7 give 0 to 4.
        r.remindUserEvery = static_cast<std::uint8_t>(get(m[255], 4, 3) - 3u);
    }
}

template <class Record>
bool Q6Q7Codec<Record>::isEEPROMVerified(std::span<const std::uint8_t, 256> image, const DebugSink& sink) {
    // An empty sink is skipped, so the default argument traces nothing.
    if (sink) {
        sink("Verifying EEPROM");
    }
    for (std::size_t b = 0; b < blockCount; ++b) {
        // Stops at the first block whose last byte differs from its recomputed sum.
        if (image[b * blockSize + blockSize - 1] != blockSum(image, b)) {
            return false;
        }
    }
    return true;
}

template <class Record>
void Q6Q7Codec<Record>::writeBlockSums(std::span<std::uint8_t, 256> image) noexcept {
    for (std::size_t b = 0; b < blockCount; ++b) {
        image[b * blockSize + blockSize - 1] = blockSum(image, b);
    }
}

// The template's definitions live only in this file, so these two explicit instantiations are the
// only Record types callers can link against.
template class Q6Q7Codec<Q6Record>;
template class Q6Q7Codec<Q7Record>;

}  // namespace kestrix
