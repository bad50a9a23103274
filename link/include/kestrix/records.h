// The settings records that the library and the application exchange.
//
// Each record is a fixed byte layout: the library's record functions take it
// by address together with its length, and the application keeps one record
// per pager family. int32 fields are little-endian, texts carry no
// terminator. The gap members are alignment bytes that belong to no setting;
// they are named so that every byte of a record is accounted for.
#ifndef KESTRIX_RECORDS_H
#define KESTRIX_RECORDS_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace kestrix {

// One capcode of a Q6 or Q7 pager with its functions A to D.
struct CapcodeEntry {
    std::int32_t capcode;          // 8 to 2097151 (21 bits)
    std::uint8_t enabled;
    std::uint8_t isPrivate;        // the image keeps it for entries 3-5 only
    // Four elements, one for each of the functions A to D; 2 bits allow values 0 to 3, and
    // tonePriority's 3 bits allow 0 to 7.
    std::uint8_t toneDecoding[4];  // 2 bits each
    std::uint8_t tonePriority[4];  // 3 bits each
    // Six characters with no terminator; entries 4 and 5 have no place for a name in the image.
    char name[6];                  // the image keeps entries 0-3 only

    // Compares each member in order, arrays element by element; with no padding in the 20 bytes
    // this matches a byte comparison.
    friend bool operator==(const CapcodeEntry&, const CapcodeEntry&) = default;
};

// Six bytes with byte alignment, so the 12 folders of a Q6 or Q7 record fill 72 bytes, offsets 120
// to 191.
struct FolderEntry {
    // Four characters, no terminator.
    char name[4];
    std::uint8_t alert;        // 0 Mute, 1 Short, 2 Normal
    std::uint8_t statusCheck;  // 1 bit

    friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

// Functions A to D.
struct BeepCodeEntry {
    // Sixteen bytes with no padding: four entries take 64 bytes, 192 to 255, so frequency starts
    // at 256.
    char name[6];
    char toneOnlyText[10];

    friend bool operator==(const BeepCodeEntry&, const BeepCodeEntry&) = default;
};

// Q6 (Q6+) pagers. Flags hold 1 or 0.
struct Q6Record {
    // Six entries of 20 bytes fill offsets 0 to 119.
    CapcodeEntry capcodes[6];
    FolderEntry folders[12];
    BeepCodeEntry beepCodeEntries[4];
    // Eight characters, no terminator: for example 152.8400 MHz is the eight characters 152.8400.
    char frequency[8];  // "###.####" MHz
    char serialNo[10];
    std::uint8_t protectMessages;
    std::uint8_t deleteMessages;
    std::uint8_t enUserPgm;
    // Four characters, no terminator.
    char userPgmPassword[4];
    // The opposite of the Q3 and Q4 records, where 0 means Standard, so a value moved between
    // those families and this one must be inverted.
    std::uint8_t pocsagPolarity;  // 0 Inverted, 1 Standard
    std::uint8_t bsSetting;
    std::uint8_t bsLevel;
    std::uint8_t chargeCycle;
    std::uint8_t otaEnSetTime;
    std::uint8_t otaEnTurnOff;
    std::uint8_t otaEnMsgDelete;
    std::uint8_t otaEnAlertModeChange;
    std::uint8_t otaEnCapCodeChange;
    std::uint8_t otaEnOperationChange;
    std::uint8_t otaFlexibleOperation;
    // Six characters each, no terminator.
    char otaPagerOffCommand[6];
    char otaDeleteAllCommand[6];
    std::uint8_t lcdPhase;
    // The codes are not in speed order: 1 is the fastest and 2 the slowest.
    std::uint8_t baud;  // 1 = 2400, 2 = 512, 3 = 1200 bit/s
    std::uint8_t lcdDisplayTime;
    std::uint8_t lcdContrast;
    std::uint8_t backlightControl;
    std::uint8_t beepCodes[4];
    std::uint8_t userSelectTone;
    std::uint8_t vibrateAlertPattern;
    std::uint8_t spareNibble;
    std::uint8_t visibleAlertMode;
    std::uint8_t alertTime;
    // Twelve characters, no terminator; the Q3 record's startupText holds 14.
    char startupText[12];
    std::uint8_t spareFlagA;
    std::uint8_t spareFlagB;
    std::uint8_t timeStamp;
    std::uint8_t allTime;
    std::uint8_t handProgrammingDisabled;
    std::uint8_t accessTelephoneDirectory;
    std::uint8_t reportMaxMsgs;
    std::uint8_t messageOrder;
    std::uint8_t maxStoredMessages;
    std::uint8_t msgPreviewMode;
    std::uint8_t messageNumberDisplayFormat;
    std::uint8_t enableTextDisplay;
    std::uint8_t disableMessageStatus;
    std::uint8_t numberOfKeys;
    std::uint8_t enOutOfRange;
    std::uint8_t warnOutOfRange;
    std::uint8_t showOutOfRange;
    std::uint8_t outOfRangeDetectTime;
    std::uint8_t enDuplicateCheck;
    std::uint8_t duplicateCheckDetectTime;
    std::uint8_t duplicateMessageDisplayIcon;
    std::uint8_t duplicateCheckTone;
    std::uint8_t reminderUnread;
    std::uint8_t enReminder;
    std::uint8_t reminderDetectTime;
    std::uint8_t dateFormat;
    std::uint8_t selectLanguage;
    std::uint8_t toneOnlyTextReplacement;
    std::uint8_t outOfRangeVibrate;
    std::uint8_t userTurnPagerOff;
    std::uint8_t lowBatteryAlarmTimeout;
    std::uint8_t specialBatteryAlarm;
    std::uint8_t lowBatteryAlarmEnable;
    std::uint8_t dailyAlarm;
    std::uint8_t blockChecksums[4];  // as last decoded; encoding ignores them
    std::int32_t synthDivider;       // computed from frequency when encoding
    std::int32_t synthReference;

    // Compares every member, blockChecksums and the synthesizer words included, so two records
    // with the same settings but different last-decoded checksums compare unequal.
    friend bool operator==(const Q6Record&, const Q6Record&) = default;
};

// Q7 pagers: the Q6 layout with remindUserEvery inserted at 354.
struct Q7Record {
    // Member for member the same as Q6Record up to enReminder; the layout checks below hold both
    // to the same offsets.
    CapcodeEntry capcodes[6];
    FolderEntry folders[12];
    BeepCodeEntry beepCodeEntries[4];
    char frequency[8];
    char serialNo[10];
    std::uint8_t protectMessages;
    std::uint8_t deleteMessages;
    std::uint8_t enUserPgm;
    char userPgmPassword[4];
    std::uint8_t pocsagPolarity;  // 0 Inverted, 1 Standard
    std::uint8_t bsSetting;
    std::uint8_t bsLevel;
    std::uint8_t chargeCycle;
    std::uint8_t otaEnSetTime;
    std::uint8_t otaEnTurnOff;
    std::uint8_t otaEnMsgDelete;
    std::uint8_t otaEnAlertModeChange;
    std::uint8_t otaEnCapCodeChange;
    std::uint8_t otaEnOperationChange;
    std::uint8_t otaFlexibleOperation;
    char otaPagerOffCommand[6];
    char otaDeleteAllCommand[6];
    std::uint8_t lcdPhase;
    std::uint8_t baud;
    std::uint8_t lcdDisplayTime;
    std::uint8_t lcdContrast;
    std::uint8_t backlightControl;
    std::uint8_t beepCodes[4];
    std::uint8_t userSelectTone;
    std::uint8_t vibrateAlertPattern;
    std::uint8_t spareNibble;
    std::uint8_t visibleAlertMode;
    std::uint8_t alertTime;
    char startupText[12];
    std::uint8_t spareFlagA;
    std::uint8_t spareFlagB;
    std::uint8_t timeStamp;
    std::uint8_t allTime;
    std::uint8_t handProgrammingDisabled;
    std::uint8_t accessTelephoneDirectory;
    std::uint8_t reportMaxMsgs;
    std::uint8_t messageOrder;
    std::uint8_t maxStoredMessages;
    std::uint8_t msgPreviewMode;
    std::uint8_t messageNumberDisplayFormat;
    std::uint8_t enableTextDisplay;
    std::uint8_t disableMessageStatus;
    std::uint8_t numberOfKeys;
    std::uint8_t enOutOfRange;
    std::uint8_t warnOutOfRange;
    std::uint8_t showOutOfRange;
    std::uint8_t outOfRangeDetectTime;
    std::uint8_t enDuplicateCheck;
    std::uint8_t duplicateCheckDetectTime;
    std::uint8_t duplicateMessageDisplayIcon;
    std::uint8_t duplicateCheckTone;
    std::uint8_t reminderUnread;
    std::uint8_t enReminder;
    // Inserted at offset 354, after enReminder, so every later member lies one byte later than in
    // Q6; for example a setting of 2 is kept in the image as 5.
    std::uint8_t remindUserEvery;  // 0 to 4; the image keeps value + 3
    std::uint8_t reminderDetectTime;
    std::uint8_t dateFormat;
    std::uint8_t selectLanguage;
    std::uint8_t toneOnlyTextReplacement;
    std::uint8_t outOfRangeVibrate;
    std::uint8_t userTurnPagerOff;
    std::uint8_t lowBatteryAlarmTimeout;
    std::uint8_t specialBatteryAlarm;
    std::uint8_t lowBatteryAlarmEnable;
    std::uint8_t dailyAlarm;
    // Ends at 369, one byte later than in Q6, so three alignment bytes must follow.
    std::uint8_t blockChecksums[4];
    // Brings synthDivider to a 4-byte boundary: 369 + 3 = 372; without it the compiler would add
    // unnamed padding and the unique-representation check would fail.
    std::uint8_t gap369[3];
    // At 372 and 376, four bytes later than in Q6, giving 380 bytes in all.
    std::int32_t synthDivider;
    std::int32_t synthReference;

    friend bool operator==(const Q7Record&, const Q7Record&) = default;
};

// Q2, Q3 and Q3R pagers. Flags hold 0 when the option is on and 1 when it is
// off, except allTime (1 = on); capcodeDisabledN holds 1 when capcode N is off.
// The capcode groups are reached by index through q3Capcode() and siblings.
struct Q3Record {
    // The groups of capcode, disabled flag and alert reset repeat every 8 bytes, at 0, 8, 16 and
    // 24.
    std::int32_t capcode0;
    std::uint8_t capcodeDisabled0;
    std::uint8_t alertReset0;
    // Two alignment bytes so that the next capcode starts on a 4-byte boundary at 8.
    std::uint8_t gap6[2];
    std::int32_t capcode1;
    std::uint8_t capcodeDisabled1;
    std::uint8_t alertReset1;
    std::uint8_t gap14[2];
    std::int32_t capcode2;
    std::uint8_t capcodeDisabled2;
    std::uint8_t alertReset2;
    std::uint8_t gap22[2];
    std::int32_t capcode3;
    std::uint8_t capcodeDisabled3;
    // The last group has no alignment bytes: frequency is text, so it starts right at 30.
    std::uint8_t alertReset3;
    char frequency[8];
    std::uint8_t band;  // 1 to 13, the library's Q3 bands
    std::uint8_t urgentCall;
    std::uint8_t urgentAddr;
    std::uint8_t urgentFunc;
    char serialNo[10];
    std::uint8_t ifMulti;  // computed from frequency when encoding
    std::uint8_t ifFreq;
    std::uint8_t pllDevice;
    std::uint8_t enUserPgm;
    // Four characters, no terminator.
    char userPgmPassword[4];      // hexadecimal digits
    // The opposite of the Q6 and Q7 records, where 0 means Inverted; the same as Q4.
    std::uint8_t pocsagPolarity;  // 0 Standard, 1 Inverted
    std::uint8_t bsSetting;
    std::uint8_t bsLevel;
    std::uint8_t quickCharge;
    std::uint8_t chargeCycle;
    std::uint8_t otaEnSetTime;
    std::uint8_t otaEnTurnOff;
    std::uint8_t otaEnMsgDelete;
    std::uint8_t otaEnAlertModeChange;
    std::uint8_t lcdPhase;
    std::uint8_t baud;
    std::uint8_t ledIndication;
    std::uint8_t lcdDispMode;
    std::uint8_t functions[4];
    std::uint8_t userSelectTone;
    std::uint8_t toneType;
    std::uint8_t vibrateAlertPattern;
    std::uint8_t visibleAlertMode;
    std::uint8_t alertTime;
    std::uint8_t startupMessage;
    // Fourteen characters, no terminator; Q6 and Q7 hold 12.
    char startupText[14];
    std::uint8_t spareFlagA;
    std::uint8_t spareFlagB;
    std::uint8_t lowBattery;
    std::uint8_t lowBatteryReminder;
    std::uint8_t msgStatus;
    std::uint8_t errorDeduction;
    std::uint8_t timeStamp;
    std::uint8_t allTime;
    std::uint8_t messageFull;
    std::uint8_t messageOrder;
    std::uint8_t spareFlagC;
    std::uint8_t protectMessages;
    std::uint8_t enOutOfRange;
    std::uint8_t showOutOfRange;
    std::uint8_t outOfRangeDetectTime;
    std::uint8_t warnOutOfRange;
    std::uint8_t enDuplicateCheck;
    std::uint8_t duplicateCheckDetectTime;
    std::uint8_t duplicateCheckTone;
    std::uint8_t reminderUnread;
    std::uint8_t enReminder;
    std::uint8_t reminderDetectTime;
    std::uint8_t dateFormat;
    std::uint8_t sleepTimer;
    std::uint8_t dailyAlarm;
    std::uint8_t toneOnlyPager;
    std::uint8_t spareNibble;
    std::uint8_t userTurnPagerOff;
    std::uint8_t enCanned;
    std::uint8_t cannedStyle;  // 0 = tone only
    std::uint8_t cannedPrefix;
    // Twenty texts of six characters, no terminators: 120 bytes, 128 to 247.
    char canned[20][6];
    // Four texts of twelve characters: 48 bytes, 248 to 295, which leaves synthDivider aligned at
    // 296.
    char cannedTone[4][12];
    std::int32_t synthDivider;  // computed from frequency when encoding
    std::int32_t synthReference;

    friend bool operator==(const Q3Record&, const Q3Record&) = default;
};

// The number of capcode groups in a Q3Record; it sizes the three member-pointer tables and bounds
// g in the accessors.
inline constexpr std::size_t q3CapcodeGroupCount = 4;

namespace records_detail {
// Pointers to members in group order, so entry g names the members of group g; the accessors apply
// them with .* to reach a group by a run-time index.
inline constexpr std::int32_t Q3Record::* q3Capcodes[q3CapcodeGroupCount] = {
    &Q3Record::capcode0, &Q3Record::capcode1, &Q3Record::capcode2, &Q3Record::capcode3};
inline constexpr std::uint8_t Q3Record::* q3Disabled[q3CapcodeGroupCount] = {
    &Q3Record::capcodeDisabled0, &Q3Record::capcodeDisabled1, &Q3Record::capcodeDisabled2,
    &Q3Record::capcodeDisabled3};
inline constexpr std::uint8_t Q3Record::* q3AlertResets[q3CapcodeGroupCount] = {
    &Q3Record::alertReset0, &Q3Record::alertReset1, &Q3Record::alertReset2, &Q3Record::alertReset3};
}  // namespace records_detail

// Capcode group g (0 to 3) of a Q3Record.
constexpr std::int32_t& q3Capcode(Q3Record& r, std::size_t g) { return r.*records_detail::q3Capcodes[g]; }
// The const overloads return the value, the others a reference for assignment; g must be below
// q3CapcodeGroupCount, as it indexes the tables directly.
constexpr std::int32_t q3Capcode(const Q3Record& r, std::size_t g) { return r.*records_detail::q3Capcodes[g]; }
constexpr std::uint8_t& q3CapcodeDisabled(Q3Record& r, std::size_t g) { return r.*records_detail::q3Disabled[g]; }
constexpr std::uint8_t q3CapcodeDisabled(const Q3Record& r, std::size_t g) {
    return r.*records_detail::q3Disabled[g];
}
constexpr std::uint8_t& q3AlertReset(Q3Record& r, std::size_t g) { return r.*records_detail::q3AlertResets[g]; }
constexpr std::uint8_t q3AlertReset(const Q3Record& r, std::size_t g) {
    return r.*records_detail::q3AlertResets[g];
}

// Q4 pagers. Flags hold 1 or 0.
struct Q4Record {
    // Four one-byte flags bring the first capcode to offset 4.
    std::uint8_t antiTheftMode;
    std::uint8_t defaultLowBattery;
    std::uint8_t spareFlagA;
    std::uint8_t spareFlagB;
    std::int32_t individualCapcode;  // up to 7 decimal digits
    std::int32_t groupCapcode;
    std::int32_t antiTheftCapcode;
    std::int32_t locateCapcode;
    // Unlike the Q6 codes (1 = 2400, 2 = 512, 3 = 1200), so a baud value does not carry over
    // between the two.
    std::uint8_t baud;  // 0 = 512, 1 = 1200 bit/s
    std::uint8_t spareFlagC;
    std::uint8_t spareFlagD;
    // Eight characters at offset 23, no terminator; text needs no alignment.
    char frequency[8];
    std::uint8_t stepSelector;  // 0 = 2.0 kHz, 1 = 2.5 kHz, 2 = 6.25 kHz
    std::int32_t synthWordA;    // computed from frequency and stepSelector when encoding
    std::int32_t synthWordB;
    std::uint8_t pocsagPolarity;  // 0 Standard, 1 Inverted
    std::uint8_t band;
    std::uint8_t alertMode;
    // Alignment byte so that pagerNumber starts at 44.
    std::uint8_t gap43;
    std::int32_t pagerNumber;  // 0 to 999
    std::uint8_t timeBar;
    // Pads the record to 52 bytes, a multiple of its 4-byte alignment.
    std::uint8_t gap49[3];

    friend bool operator==(const Q4Record&, const Q4Record&) = default;
};

// ---- Layout checks -------------------------------------------------------

#define KESTRIX_AT(type, field, offset) static_assert(offsetof(type, field) == (offset), #type "::" #field)

// A wrong size or offset fails the build, and the message names the member.
static_assert(sizeof(CapcodeEntry) == 20);
KESTRIX_AT(CapcodeEntry, capcode, 0);
KESTRIX_AT(CapcodeEntry, enabled, 4);
KESTRIX_AT(CapcodeEntry, isPrivate, 5);
KESTRIX_AT(CapcodeEntry, toneDecoding, 6);
KESTRIX_AT(CapcodeEntry, tonePriority, 10);
KESTRIX_AT(CapcodeEntry, name, 14);

static_assert(sizeof(FolderEntry) == 6);
KESTRIX_AT(FolderEntry, name, 0);
KESTRIX_AT(FolderEntry, alert, 4);
KESTRIX_AT(FolderEntry, statusCheck, 5);

static_assert(sizeof(BeepCodeEntry) == 16);
KESTRIX_AT(BeepCodeEntry, name, 0);
KESTRIX_AT(BeepCodeEntry, toneOnlyText, 6);

// Q6 and Q7 share every offset below 354; from there Q7 lies one byte later.
#define KESTRIX_Q6Q7_AT(field, q6, q7) \
    KESTRIX_AT(Q6Record, field, q6);   \
    KESTRIX_AT(Q7Record, field, q7)

// These equal KESTRIX_Q6_RECORD_LENGTH and KESTRIX_Q7_RECORD_LENGTH, the lengths the record
// functions accept.
static_assert(sizeof(Q6Record) == 376);
static_assert(sizeof(Q7Record) == 380);
// The array offsets follow from the entry sizes: 6 × 20 = 120, 120 + 12 × 6 = 192, 192 + 4 × 16 =
// 256.
KESTRIX_Q6Q7_AT(capcodes, 0, 0);
KESTRIX_Q6Q7_AT(folders, 120, 120);
KESTRIX_Q6Q7_AT(beepCodeEntries, 192, 192);
KESTRIX_Q6Q7_AT(frequency, 256, 256);
KESTRIX_Q6Q7_AT(serialNo, 264, 264);
KESTRIX_Q6Q7_AT(protectMessages, 274, 274);
KESTRIX_Q6Q7_AT(deleteMessages, 275, 275);
KESTRIX_Q6Q7_AT(enUserPgm, 276, 276);
KESTRIX_Q6Q7_AT(userPgmPassword, 277, 277);
KESTRIX_Q6Q7_AT(pocsagPolarity, 281, 281);
KESTRIX_Q6Q7_AT(bsSetting, 282, 282);
KESTRIX_Q6Q7_AT(bsLevel, 283, 283);
KESTRIX_Q6Q7_AT(chargeCycle, 284, 284);
KESTRIX_Q6Q7_AT(otaEnSetTime, 285, 285);
KESTRIX_Q6Q7_AT(otaEnTurnOff, 286, 286);
KESTRIX_Q6Q7_AT(otaEnMsgDelete, 287, 287);
KESTRIX_Q6Q7_AT(otaEnAlertModeChange, 288, 288);
KESTRIX_Q6Q7_AT(otaEnCapCodeChange, 289, 289);
KESTRIX_Q6Q7_AT(otaEnOperationChange, 290, 290);
KESTRIX_Q6Q7_AT(otaFlexibleOperation, 291, 291);
KESTRIX_Q6Q7_AT(otaPagerOffCommand, 292, 292);
KESTRIX_Q6Q7_AT(otaDeleteAllCommand, 298, 298);
KESTRIX_Q6Q7_AT(lcdPhase, 304, 304);
KESTRIX_Q6Q7_AT(baud, 305, 305);
KESTRIX_Q6Q7_AT(lcdDisplayTime, 306, 306);
KESTRIX_Q6Q7_AT(lcdContrast, 307, 307);
KESTRIX_Q6Q7_AT(backlightControl, 308, 308);
KESTRIX_Q6Q7_AT(beepCodes, 309, 309);
KESTRIX_Q6Q7_AT(userSelectTone, 313, 313);
KESTRIX_Q6Q7_AT(vibrateAlertPattern, 314, 314);
KESTRIX_Q6Q7_AT(spareNibble, 315, 315);
KESTRIX_Q6Q7_AT(visibleAlertMode, 316, 316);
KESTRIX_Q6Q7_AT(alertTime, 317, 317);
KESTRIX_Q6Q7_AT(startupText, 318, 318);
KESTRIX_Q6Q7_AT(spareFlagA, 330, 330);
KESTRIX_Q6Q7_AT(spareFlagB, 331, 331);
KESTRIX_Q6Q7_AT(timeStamp, 332, 332);
KESTRIX_Q6Q7_AT(allTime, 333, 333);
KESTRIX_Q6Q7_AT(handProgrammingDisabled, 334, 334);
KESTRIX_Q6Q7_AT(accessTelephoneDirectory, 335, 335);
KESTRIX_Q6Q7_AT(reportMaxMsgs, 336, 336);
KESTRIX_Q6Q7_AT(messageOrder, 337, 337);
KESTRIX_Q6Q7_AT(maxStoredMessages, 338, 338);
KESTRIX_Q6Q7_AT(msgPreviewMode, 339, 339);
KESTRIX_Q6Q7_AT(messageNumberDisplayFormat, 340, 340);
KESTRIX_Q6Q7_AT(enableTextDisplay, 341, 341);
KESTRIX_Q6Q7_AT(disableMessageStatus, 342, 342);
KESTRIX_Q6Q7_AT(numberOfKeys, 343, 343);
KESTRIX_Q6Q7_AT(enOutOfRange, 344, 344);
KESTRIX_Q6Q7_AT(warnOutOfRange, 345, 345);
KESTRIX_Q6Q7_AT(showOutOfRange, 346, 346);
KESTRIX_Q6Q7_AT(outOfRangeDetectTime, 347, 347);
KESTRIX_Q6Q7_AT(enDuplicateCheck, 348, 348);
KESTRIX_Q6Q7_AT(duplicateCheckDetectTime, 349, 349);
KESTRIX_Q6Q7_AT(duplicateMessageDisplayIcon, 350, 350);
KESTRIX_Q6Q7_AT(duplicateCheckTone, 351, 351);
KESTRIX_Q6Q7_AT(reminderUnread, 352, 352);
KESTRIX_Q6Q7_AT(enReminder, 353, 353);
// Only Q7 has this member, so it is checked alone; it takes offset 354, which Q6 gives to
// reminderDetectTime.
KESTRIX_AT(Q7Record, remindUserEvery, 354);
// From here on each Q7 offset is the Q6 offset plus one.
KESTRIX_Q6Q7_AT(reminderDetectTime, 354, 355);
KESTRIX_Q6Q7_AT(dateFormat, 355, 356);
KESTRIX_Q6Q7_AT(selectLanguage, 356, 357);
KESTRIX_Q6Q7_AT(toneOnlyTextReplacement, 357, 358);
KESTRIX_Q6Q7_AT(outOfRangeVibrate, 358, 359);
KESTRIX_Q6Q7_AT(userTurnPagerOff, 359, 360);
KESTRIX_Q6Q7_AT(lowBatteryAlarmTimeout, 360, 361);
KESTRIX_Q6Q7_AT(specialBatteryAlarm, 361, 362);
KESTRIX_Q6Q7_AT(lowBatteryAlarmEnable, 362, 363);
KESTRIX_Q6Q7_AT(dailyAlarm, 363, 364);
KESTRIX_Q6Q7_AT(blockChecksums, 364, 365);
// Q7 only: the three bytes that move the next member from 369 to 372.
KESTRIX_AT(Q7Record, gap369, 369);
// The offsets now differ by four: one byte for remindUserEvery and three for the gap.
KESTRIX_Q6Q7_AT(synthDivider, 368, 372);
KESTRIX_Q6Q7_AT(synthReference, 372, 376);

// Equals KESTRIX_Q3_RECORD_LENGTH.
static_assert(sizeof(Q3Record) == 304);
KESTRIX_AT(Q3Record, capcode0, 0);
KESTRIX_AT(Q3Record, capcodeDisabled0, 4);
KESTRIX_AT(Q3Record, alertReset0, 5);
KESTRIX_AT(Q3Record, gap6, 6);
KESTRIX_AT(Q3Record, capcode1, 8);
KESTRIX_AT(Q3Record, capcodeDisabled1, 12);
KESTRIX_AT(Q3Record, alertReset1, 13);
KESTRIX_AT(Q3Record, gap14, 14);
KESTRIX_AT(Q3Record, capcode2, 16);
KESTRIX_AT(Q3Record, capcodeDisabled2, 20);
KESTRIX_AT(Q3Record, alertReset2, 21);
KESTRIX_AT(Q3Record, gap22, 22);
KESTRIX_AT(Q3Record, capcode3, 24);
KESTRIX_AT(Q3Record, capcodeDisabled3, 28);
KESTRIX_AT(Q3Record, alertReset3, 29);
// Follows alertReset3 at 29 with no gap.
KESTRIX_AT(Q3Record, frequency, 30);
KESTRIX_AT(Q3Record, band, 38);
KESTRIX_AT(Q3Record, urgentCall, 39);
KESTRIX_AT(Q3Record, urgentAddr, 40);
KESTRIX_AT(Q3Record, urgentFunc, 41);
KESTRIX_AT(Q3Record, serialNo, 42);
KESTRIX_AT(Q3Record, ifMulti, 52);
KESTRIX_AT(Q3Record, ifFreq, 53);
KESTRIX_AT(Q3Record, pllDevice, 54);
KESTRIX_AT(Q3Record, enUserPgm, 55);
KESTRIX_AT(Q3Record, userPgmPassword, 56);
KESTRIX_AT(Q3Record, pocsagPolarity, 60);
KESTRIX_AT(Q3Record, bsSetting, 61);
KESTRIX_AT(Q3Record, bsLevel, 62);
KESTRIX_AT(Q3Record, quickCharge, 63);
KESTRIX_AT(Q3Record, chargeCycle, 64);
KESTRIX_AT(Q3Record, otaEnSetTime, 65);
KESTRIX_AT(Q3Record, otaEnTurnOff, 66);
KESTRIX_AT(Q3Record, otaEnMsgDelete, 67);
KESTRIX_AT(Q3Record, otaEnAlertModeChange, 68);
KESTRIX_AT(Q3Record, lcdPhase, 69);
KESTRIX_AT(Q3Record, baud, 70);
KESTRIX_AT(Q3Record, ledIndication, 71);
KESTRIX_AT(Q3Record, lcdDispMode, 72);
KESTRIX_AT(Q3Record, functions, 73);
KESTRIX_AT(Q3Record, userSelectTone, 77);
KESTRIX_AT(Q3Record, toneType, 78);
KESTRIX_AT(Q3Record, vibrateAlertPattern, 79);
KESTRIX_AT(Q3Record, visibleAlertMode, 80);
KESTRIX_AT(Q3Record, alertTime, 81);
KESTRIX_AT(Q3Record, startupMessage, 82);
KESTRIX_AT(Q3Record, startupText, 83);
KESTRIX_AT(Q3Record, spareFlagA, 97);
KESTRIX_AT(Q3Record, spareFlagB, 98);
KESTRIX_AT(Q3Record, lowBattery, 99);
KESTRIX_AT(Q3Record, lowBatteryReminder, 100);
KESTRIX_AT(Q3Record, msgStatus, 101);
KESTRIX_AT(Q3Record, errorDeduction, 102);
KESTRIX_AT(Q3Record, timeStamp, 103);
KESTRIX_AT(Q3Record, allTime, 104);
KESTRIX_AT(Q3Record, messageFull, 105);
KESTRIX_AT(Q3Record, messageOrder, 106);
KESTRIX_AT(Q3Record, spareFlagC, 107);
KESTRIX_AT(Q3Record, protectMessages, 108);
KESTRIX_AT(Q3Record, enOutOfRange, 109);
KESTRIX_AT(Q3Record, showOutOfRange, 110);
KESTRIX_AT(Q3Record, outOfRangeDetectTime, 111);
KESTRIX_AT(Q3Record, warnOutOfRange, 112);
KESTRIX_AT(Q3Record, enDuplicateCheck, 113);
KESTRIX_AT(Q3Record, duplicateCheckDetectTime, 114);
KESTRIX_AT(Q3Record, duplicateCheckTone, 115);
KESTRIX_AT(Q3Record, reminderUnread, 116);
KESTRIX_AT(Q3Record, enReminder, 117);
KESTRIX_AT(Q3Record, reminderDetectTime, 118);
KESTRIX_AT(Q3Record, dateFormat, 119);
KESTRIX_AT(Q3Record, sleepTimer, 120);
KESTRIX_AT(Q3Record, dailyAlarm, 121);
KESTRIX_AT(Q3Record, toneOnlyPager, 122);
KESTRIX_AT(Q3Record, spareNibble, 123);
KESTRIX_AT(Q3Record, userTurnPagerOff, 124);
KESTRIX_AT(Q3Record, enCanned, 125);
KESTRIX_AT(Q3Record, cannedStyle, 126);
KESTRIX_AT(Q3Record, cannedPrefix, 127);
// 20 × 6 = 120 bytes, so cannedTone starts at 248; 4 × 12 = 48 more reach 296.
KESTRIX_AT(Q3Record, canned, 128);
KESTRIX_AT(Q3Record, cannedTone, 248);
KESTRIX_AT(Q3Record, synthDivider, 296);
KESTRIX_AT(Q3Record, synthReference, 300);

// Equals KESTRIX_Q4_RECORD_LENGTH.
static_assert(sizeof(Q4Record) == 52);
KESTRIX_AT(Q4Record, antiTheftMode, 0);
KESTRIX_AT(Q4Record, defaultLowBattery, 1);
KESTRIX_AT(Q4Record, spareFlagA, 2);
KESTRIX_AT(Q4Record, spareFlagB, 3);
KESTRIX_AT(Q4Record, individualCapcode, 4);
KESTRIX_AT(Q4Record, groupCapcode, 8);
KESTRIX_AT(Q4Record, antiTheftCapcode, 12);
KESTRIX_AT(Q4Record, locateCapcode, 16);
KESTRIX_AT(Q4Record, baud, 20);
KESTRIX_AT(Q4Record, spareFlagC, 21);
KESTRIX_AT(Q4Record, spareFlagD, 22);
KESTRIX_AT(Q4Record, frequency, 23);
KESTRIX_AT(Q4Record, stepSelector, 31);
KESTRIX_AT(Q4Record, synthWordA, 32);
KESTRIX_AT(Q4Record, synthWordB, 36);
KESTRIX_AT(Q4Record, pocsagPolarity, 40);
KESTRIX_AT(Q4Record, band, 41);
KESTRIX_AT(Q4Record, alertMode, 42);
KESTRIX_AT(Q4Record, gap43, 43);
KESTRIX_AT(Q4Record, pagerNumber, 44);
KESTRIX_AT(Q4Record, timeBar, 48);
KESTRIX_AT(Q4Record, gap49, 49);

#undef KESTRIX_Q6Q7_AT
#undef KESTRIX_AT

// Every byte belongs to a named member: no hidden padding, so a record can be
// copied to and from raw bytes and compared byte for byte.
static_assert(std::is_standard_layout_v<Q3Record> && std::is_trivially_copyable_v<Q3Record>);
// The record functions take records by address and length, which needs records that copy as raw
// bytes.
static_assert(std::is_standard_layout_v<Q4Record> && std::is_trivially_copyable_v<Q4Record>);
static_assert(std::is_standard_layout_v<Q6Record> && std::is_trivially_copyable_v<Q6Record>);
static_assert(std::is_standard_layout_v<Q7Record> && std::is_trivially_copyable_v<Q7Record>);
// Fails on any padding byte, so every gap member must stay: removing one lets the compiler insert
// unnamed padding and stops the build here.
static_assert(std::has_unique_object_representations_v<Q3Record>);
static_assert(std::has_unique_object_representations_v<Q4Record>);
static_assert(std::has_unique_object_representations_v<Q6Record>);
static_assert(std::has_unique_object_representations_v<Q7Record>);

}  // namespace kestrix

#endif
