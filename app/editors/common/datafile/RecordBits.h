// The one-byte fields of the settings records that the pager image keeps in
// fewer than eight bits. The encoders keep the low `bits` bits of the value
// (Q7's reminder interval as value + 3) and drop the rest, so a record byte
// beyond them holds something no pager can.
//
// Not listed: texts, capcodes, frequency, band codes, passwords, synthesizer
// words, the Q3 IF multiplier and the Q6/Q7 check bytes (computed when
// encoding), and fields the image does not carry.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include <kestrix/records.h>

namespace pagerfile {

using kestrix::CapcodeEntry;
using kestrix::FolderEntry;
using kestrix::Q3Record;
using kestrix::Q4Record;
using kestrix::Q6Record;
using kestrix::Q7Record;
using kestrix::q3CapcodeGroupCount;

// One field of a record that the image stores in fewer than eight bits. It holds the field's byte
// offset from the record's start, how many low bits survive, and a bias that is added before
// masking and taken away after. keptValue uses these to tell which byte values come back
// unchanged. Only Q7's remindUserEvery carries a bias, of 3; every other entry keeps the default
// of zero.
struct NarrowField {
    std::size_t offset;      // in the record
    std::uint8_t bits;       // low bits of value + bias that the image keeps
    std::uint8_t bias = 0;   // the decoder subtracts it again
};

namespace record_bits_detail {

// A fixed-capacity list that the constexpr builders fill at compile time; count says how many
// leading entries are in use, and the slots after them stay zeroed. The capacity of 160 has to
// cover the longest list: the Q6 list holds 143 entries and the Q7 list 144, while the Q3 list
// grows by two with each capcode group.
struct FieldList {
    std::array<NarrowField, 160> fields{};
    std::size_t count = 0;

    // Writes the next free slot and then advances count, so entries stay in the order the builders
    // add them.
    constexpr void add(std::size_t offset, std::uint8_t bits, std::uint8_t bias = 0) {
        fields[count++] = {offset, bits, bias};
    }
};

// Adds a named member of Record at its offsetof offset, always with no bias; entries inside
// arrays, or ones that need a bias, call add directly instead.
#define NARROW_FIELD(list, Record, field, bits) (list).add(offsetof(Record, field), bits)

// Q3's capcode groups repeat their disable and alert-reset flags 8 bytes apart, so group g's flags
// lie at the group-0 member's offset plus 8 * g; for g = 2 that is 16 bytes past capcodeDisabled0.
constexpr FieldList q3Fields() {
    FieldList l;
    using R = Q3Record;
    for (std::size_t g = 0; g < q3CapcodeGroupCount; ++g) {
        l.add(offsetof(R, capcodeDisabled0) + 8 * g, 1);
        l.add(offsetof(R, alertReset0) + 8 * g, 1);
    }
    NARROW_FIELD(l, R, urgentCall, 1);
    NARROW_FIELD(l, R, urgentAddr, 3);
    NARROW_FIELD(l, R, urgentFunc, 3);
    NARROW_FIELD(l, R, ifFreq, 2);
    NARROW_FIELD(l, R, pllDevice, 1);
    NARROW_FIELD(l, R, enUserPgm, 1);
    NARROW_FIELD(l, R, pocsagPolarity, 1);
    NARROW_FIELD(l, R, bsSetting, 6);
    NARROW_FIELD(l, R, bsLevel, 1);
    NARROW_FIELD(l, R, quickCharge, 1);
    NARROW_FIELD(l, R, chargeCycle, 2);
    NARROW_FIELD(l, R, otaEnSetTime, 1);
    NARROW_FIELD(l, R, otaEnTurnOff, 1);
    NARROW_FIELD(l, R, otaEnMsgDelete, 1);
    NARROW_FIELD(l, R, otaEnAlertModeChange, 1);
    NARROW_FIELD(l, R, lcdPhase, 2);
    NARROW_FIELD(l, R, baud, 2);
    NARROW_FIELD(l, R, ledIndication, 1);
    NARROW_FIELD(l, R, lcdDispMode, 1);
    // The four bytes that start at functions are four separate 2-bit fields, so each gets its own
    // entry at functions + k.
    for (std::size_t k = 0; k < 4; ++k) {
        l.add(offsetof(R, functions) + k, 2);
    }
    NARROW_FIELD(l, R, userSelectTone, 1);
    NARROW_FIELD(l, R, toneType, 1);
    NARROW_FIELD(l, R, vibrateAlertPattern, 2);
    NARROW_FIELD(l, R, visibleAlertMode, 5);
    NARROW_FIELD(l, R, alertTime, 1);
    NARROW_FIELD(l, R, startupMessage, 1);
    NARROW_FIELD(l, R, spareFlagA, 1);
    NARROW_FIELD(l, R, spareFlagB, 1);
    NARROW_FIELD(l, R, lowBattery, 1);
    NARROW_FIELD(l, R, lowBatteryReminder, 1);
    NARROW_FIELD(l, R, msgStatus, 1);
    NARROW_FIELD(l, R, errorDeduction, 1);
    NARROW_FIELD(l, R, timeStamp, 1);
    NARROW_FIELD(l, R, allTime, 1);
    NARROW_FIELD(l, R, messageFull, 1);
    NARROW_FIELD(l, R, messageOrder, 1);
    NARROW_FIELD(l, R, spareFlagC, 1);
    NARROW_FIELD(l, R, protectMessages, 1);
    NARROW_FIELD(l, R, enOutOfRange, 1);
    NARROW_FIELD(l, R, showOutOfRange, 1);
    NARROW_FIELD(l, R, outOfRangeDetectTime, 4);
    NARROW_FIELD(l, R, warnOutOfRange, 1);
    NARROW_FIELD(l, R, enDuplicateCheck, 1);
    NARROW_FIELD(l, R, duplicateCheckDetectTime, 3);
    NARROW_FIELD(l, R, duplicateCheckTone, 1);
    NARROW_FIELD(l, R, reminderUnread, 1);
    NARROW_FIELD(l, R, enReminder, 1);
    NARROW_FIELD(l, R, reminderDetectTime, 1);
    NARROW_FIELD(l, R, dateFormat, 1);
    NARROW_FIELD(l, R, sleepTimer, 1);
    NARROW_FIELD(l, R, dailyAlarm, 1);
    NARROW_FIELD(l, R, toneOnlyPager, 1);
    NARROW_FIELD(l, R, spareNibble, 4);
    NARROW_FIELD(l, R, userTurnPagerOff, 1);
    NARROW_FIELD(l, R, enCanned, 1);
    NARROW_FIELD(l, R, cannedStyle, 1);
    NARROW_FIELD(l, R, cannedPrefix, 2);
    return l;
}

// Q4 has no repeated blocks, so its list is only named members, each one to three bits wide.
constexpr FieldList q4Fields() {
    FieldList l;
    using R = Q4Record;
    NARROW_FIELD(l, R, antiTheftMode, 1);
    NARROW_FIELD(l, R, defaultLowBattery, 1);
    NARROW_FIELD(l, R, spareFlagA, 1);
    NARROW_FIELD(l, R, spareFlagB, 1);
    NARROW_FIELD(l, R, baud, 1);
    NARROW_FIELD(l, R, spareFlagC, 1);
    NARROW_FIELD(l, R, spareFlagD, 1);
    NARROW_FIELD(l, R, stepSelector, 2);
    NARROW_FIELD(l, R, pocsagPolarity, 1);
    NARROW_FIELD(l, R, alertMode, 3);
    NARROW_FIELD(l, R, timeBar, 1);
    return l;
}

// One builder serves both Q6Record and Q7Record, so both types need every member named here. The
// only difference between the two lists is the Q7-only remindUserEvery entry, chosen at compile
// time by the if constexpr below.
template <class R>
constexpr FieldList q6q7Fields() {
    FieldList l;
    for (std::size_t i = 0; i < 6; ++i) {
        // The six capcode entries lie back to back, so entry i starts sizeof(CapcodeEntry) * i
        // bytes past capcodes. Each of its members is then found by adding that member's own
        // offset within CapcodeEntry.
        const std::size_t entry = offsetof(R, capcodes) + sizeof(CapcodeEntry) * i;
        l.add(entry + offsetof(CapcodeEntry, enabled), 1);
        // The pager keeps capcodes 1 to 3 private whatever the record says.
        if (i >= 3) {
            l.add(entry + offsetof(CapcodeEntry, isPrivate), 1);
        }
        // toneDecoding and tonePriority are four-byte arrays inside each entry; byte k of the
        // first keeps 2 bits and byte k of the second keeps 3, so each capcode adds eight entries
        // here.
        for (std::size_t k = 0; k < 4; ++k) {
            l.add(entry + offsetof(CapcodeEntry, toneDecoding) + k, 2);
            l.add(entry + offsetof(CapcodeEntry, tonePriority) + k, 3);
        }
    }
    // The twelve folder entries follow the capcode pattern: the base of folders plus
    // sizeof(FolderEntry) * f, then each member's offset, with alert 2 bits wide and statusCheck 1
    // bit.
    for (std::size_t f = 0; f < 12; ++f) {
        const std::size_t folder = offsetof(R, folders) + sizeof(FolderEntry) * f;
        l.add(folder + offsetof(FolderEntry, alert), 2);
        l.add(folder + offsetof(FolderEntry, statusCheck), 1);
    }
    NARROW_FIELD(l, R, protectMessages, 1);
    NARROW_FIELD(l, R, deleteMessages, 1);
    NARROW_FIELD(l, R, enUserPgm, 1);
    NARROW_FIELD(l, R, pocsagPolarity, 1);
    NARROW_FIELD(l, R, bsSetting, 6);
    NARROW_FIELD(l, R, bsLevel, 1);
    NARROW_FIELD(l, R, chargeCycle, 2);
    NARROW_FIELD(l, R, otaEnSetTime, 1);
    NARROW_FIELD(l, R, otaEnTurnOff, 1);
    NARROW_FIELD(l, R, otaEnMsgDelete, 1);
    NARROW_FIELD(l, R, otaEnAlertModeChange, 1);
    NARROW_FIELD(l, R, otaEnCapCodeChange, 1);
    NARROW_FIELD(l, R, otaEnOperationChange, 1);
    NARROW_FIELD(l, R, otaFlexibleOperation, 1);
    NARROW_FIELD(l, R, lcdPhase, 2);
    NARROW_FIELD(l, R, baud, 2);
    NARROW_FIELD(l, R, lcdDisplayTime, 2);
    NARROW_FIELD(l, R, lcdContrast, 5);
    NARROW_FIELD(l, R, backlightControl, 2);
    for (std::size_t k = 0; k < 4; ++k) {
        l.add(offsetof(R, beepCodes) + k, 2);
    }
    NARROW_FIELD(l, R, userSelectTone, 2);
    NARROW_FIELD(l, R, vibrateAlertPattern, 2);
    NARROW_FIELD(l, R, spareNibble, 4);
    NARROW_FIELD(l, R, visibleAlertMode, 4);
    NARROW_FIELD(l, R, alertTime, 2);
    NARROW_FIELD(l, R, spareFlagA, 1);
    NARROW_FIELD(l, R, spareFlagB, 1);
    NARROW_FIELD(l, R, timeStamp, 1);
    NARROW_FIELD(l, R, allTime, 1);
    NARROW_FIELD(l, R, handProgrammingDisabled, 1);
    NARROW_FIELD(l, R, accessTelephoneDirectory, 1);
    NARROW_FIELD(l, R, reportMaxMsgs, 1);
    NARROW_FIELD(l, R, messageOrder, 1);
    NARROW_FIELD(l, R, maxStoredMessages, 2);
    NARROW_FIELD(l, R, msgPreviewMode, 1);
    NARROW_FIELD(l, R, messageNumberDisplayFormat, 1);
    NARROW_FIELD(l, R, enableTextDisplay, 1);
    NARROW_FIELD(l, R, disableMessageStatus, 1);
    NARROW_FIELD(l, R, numberOfKeys, 1);
    NARROW_FIELD(l, R, enOutOfRange, 1);
    NARROW_FIELD(l, R, warnOutOfRange, 1);
    NARROW_FIELD(l, R, showOutOfRange, 1);
    NARROW_FIELD(l, R, outOfRangeDetectTime, 3);
    NARROW_FIELD(l, R, enDuplicateCheck, 1);
    NARROW_FIELD(l, R, duplicateCheckDetectTime, 2);
    NARROW_FIELD(l, R, duplicateMessageDisplayIcon, 1);
    NARROW_FIELD(l, R, duplicateCheckTone, 1);
    NARROW_FIELD(l, R, reminderUnread, 1);
    NARROW_FIELD(l, R, enReminder, 1);
    if constexpr (std::is_same_v<R, Q7Record>) {
        // With 3 bits and a bias of 3, the image round-trips the values -3 to 4 as signed bytes.
        // keptValue gives 4 back as 4, since (4 + 3) & 7 = 7, minus 3. It gives 5 back as 253,
        // since (5 + 3) & 7 = 0, minus 3, wrapped to a byte.
        l.add(offsetof(R, remindUserEvery), 3, 3);
    }
    NARROW_FIELD(l, R, reminderDetectTime, 1);
    NARROW_FIELD(l, R, dateFormat, 2);
    NARROW_FIELD(l, R, selectLanguage, 3);
    NARROW_FIELD(l, R, toneOnlyTextReplacement, 1);
    NARROW_FIELD(l, R, outOfRangeVibrate, 1);
    NARROW_FIELD(l, R, userTurnPagerOff, 1);
    NARROW_FIELD(l, R, lowBatteryAlarmTimeout, 1);
    NARROW_FIELD(l, R, specialBatteryAlarm, 1);
    NARROW_FIELD(l, R, lowBatteryAlarmEnable, 1);
    NARROW_FIELD(l, R, dailyAlarm, 1);
    return l;
}

#undef NARROW_FIELD

// Built once during compilation. As inline variables they are one object across translation units,
// so the spans returned below point at storage that lives for the whole program.
inline constexpr FieldList q3 = q3Fields();
inline constexpr FieldList q4 = q4Fields();
inline constexpr FieldList q6 = q6q7Fields<Q6Record>();
inline constexpr FieldList q7 = q6q7Fields<Q7Record>();

}  // namespace record_bits_detail

// The narrow fields of each record, in record order.
constexpr std::span<const NarrowField> q3NarrowFields() {
    // The span stops at count, so the zeroed slots after the used entries are not part of the
    // result.
    return {record_bits_detail::q3.fields.data(), record_bits_detail::q3.count};
}
constexpr std::span<const NarrowField> q4NarrowFields() {
    return {record_bits_detail::q4.fields.data(), record_bits_detail::q4.count};
}
constexpr std::span<const NarrowField> q6NarrowFields() {
    return {record_bits_detail::q6.fields.data(), record_bits_detail::q6.count};
}
constexpr std::span<const NarrowField> q7NarrowFields() {
    return {record_bits_detail::q7.fields.data(), record_bits_detail::q7.count};
}

// The value the image gives back for a byte of the field.
constexpr std::uint8_t keptValue(const NarrowField& field, std::uint8_t value) {
    // For bits = 2 the mask is 3, so a byte of 6 comes back as 2; a byte whose kept value differs
    // from itself holds bits the image cannot store.
    const unsigned mask = (1u << field.bits) - 1;
    // The sum and the subtraction run in unsigned arithmetic, and the cast takes the result modulo
    // 256, so a biased field can come back as a wrapped value such as 253 rather than a negative
    // number.
    return static_cast<std::uint8_t>(((value + field.bias) & mask) - field.bias);
}

}  // namespace pagerfile

