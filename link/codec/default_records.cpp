/*
 * Builds the default record for each pager family (Q3, Q4, Q6, Q7) and fills single capcode and
 * beep-code entries in place. Every record starts value-initialised, so any field not named here
 * stays zero. Q6 and Q7 share one template that sets the fields both record types have under the
 * same names, and Q7 then adds its reminder interval. Text fields go through setText, which cuts
 * or NUL-pads to the field's size. The two entry setters check their index and return false
 * instead of writing.
 */
#include "default_records.h"

#include <algorithm>
#include <cstdio>

namespace kestrix {

namespace {

// Copies up to N characters and pads the rest with NUL bytes.
template <std::size_t N>
void setText(char (&field)[N], std::string_view text) noexcept {
    // Copies min(N, size) characters: with N = 6, "Hello" becomes Hello plus one NUL, while
    // "banana" fills all six bytes and leaves no NUL, so a field is not always terminated.
    const std::size_t n = std::min(N, text.size());
    std::copy_n(text.data(), n, field);
    std::fill(field + n, field + N, '\0');
}

// The fields Q6 and Q7 share, under the same names.
template <class Record>
void fillQ6Q7Defaults(Record& r) noexcept {
    // There are six names indexed by i, so r.capcodes may hold at most six entries; capcode i gets
    // 8 + i, only the first is enabled, and all are private.
    static constexpr std::string_view capcodeNames[6] = {"bbbbbb", "cccccc", "dddddd",
                                                         "eeeeee", "ffffff", "gggggg"};
    for (std::size_t i = 0; i < std::size(r.capcodes); ++i) {
        setCapcodeEntry(r.capcodes, i, static_cast<std::int32_t>(8 + i), i == 0 ? 1 : 0, 1, capcodeNames[i]);
    }
    for (std::size_t f = 0; f < std::size(r.folders); ++f) {
        // Holds four hex digits plus snprintf's NUL; folder f repeats digit f + 1, so f = 0 gives
        // "1111", and only the four digits are copied into the field, not the NUL.
        char name[5];
        const unsigned digit = static_cast<unsigned>(f + 1);
        std::snprintf(name, sizeof name, "%1x%1x%1x%1x", digit, digit, digit, digit);
        setText(r.folders[f].name, std::string_view(name, 4));
        r.folders[f].alert = 1;
        r.folders[f].statusCheck = 0;
    }
    // There are four names and four texts, so r.beepCodeEntries may hold at most four entries.
    static constexpr std::string_view beepNames[4] = {"gggggg", "hhhhhh", "iiiiii", "jjjjjj"};
    static constexpr std::string_view toneOnlyTexts[4] = {"ToneOnly A", "ToneOnly B", "ToneOnly C", "ToneOnly D"};
    for (std::size_t k = 0; k < std::size(r.beepCodeEntries); ++k) {
        setBeepCodeEntry(r.beepCodeEntries, k, beepNames[k], toneOnlyTexts[k]);
    }
    setText(r.frequency, "148.3375");
    setText(r.serialNo, "1234567890");
    r.protectMessages = 1;
    r.deleteMessages = 1;
    r.enUserPgm = 1;
    setText(r.userPgmPassword, "7315");
    r.pocsagPolarity = 1;
    r.bsSetting = 10;
    r.bsLevel = 1;
    r.chargeCycle = 3;
    r.otaEnSetTime = 0;
    r.otaEnTurnOff = 0;
    r.otaEnMsgDelete = 0;
    r.otaEnAlertModeChange = 0;
    r.otaEnCapCodeChange = 0;
    r.otaEnOperationChange = 0;
    r.otaFlexibleOperation = 0;
    setText(r.otaPagerOffCommand, "gggggg");
    setText(r.otaDeleteAllCommand, "ffffff");
    r.lcdPhase = 3;
    r.baud = 3;
    r.lcdDisplayTime = 1;
    r.lcdContrast = 21;
    r.backlightControl = 0;
    for (std::uint8_t k = 0; k < 4; ++k) {
        // The beep codes default to the identity order 0, 1, 2, 3.
        r.beepCodes[k] = k;
    }
    r.userSelectTone = 2;
    r.vibrateAlertPattern = 0;
    r.spareNibble = 12;
    r.visibleAlertMode = 0;
    r.alertTime = 2;
    setText(r.startupText, "Hello");
    r.spareFlagA = 1;
    r.spareFlagB = 0;
    r.timeStamp = 1;
    r.allTime = 1;
    r.handProgrammingDisabled = 0;
    r.accessTelephoneDirectory = 1;
    r.reportMaxMsgs = 0;
    r.messageOrder = 0;
    r.maxStoredMessages = 0;
    r.msgPreviewMode = 0;
    r.messageNumberDisplayFormat = 0;
    r.enableTextDisplay = 0;
    r.disableMessageStatus = 1;
    r.numberOfKeys = 1;
    r.enOutOfRange = 1;
    r.warnOutOfRange = 0;
    r.showOutOfRange = 0;
    r.outOfRangeDetectTime = 6;
    r.enDuplicateCheck = 0;
    r.duplicateCheckDetectTime = 0;
    r.duplicateMessageDisplayIcon = 0;
    r.duplicateCheckTone = 0;
    r.reminderUnread = 0;
    r.enReminder = 1;
    r.reminderDetectTime = 0;
    r.dateFormat = 0;
    r.selectLanguage = 0;
    r.toneOnlyTextReplacement = 1;
    r.outOfRangeVibrate = 0;
    r.userTurnPagerOff = 1;
    r.lowBatteryAlarmTimeout = 0;
    r.specialBatteryAlarm = 0;
    r.lowBatteryAlarmEnable = 1;
    r.dailyAlarm = 0;
    // These three are left at zero; the Q6/Q7 fuzz target treats them as the fields that encoding
    // recomputes.
    std::fill(std::begin(r.blockChecksums), std::end(r.blockChecksums), std::uint8_t{0});
    r.synthDivider = 0;
    r.synthReference = 0;
}

}  // namespace

Q6Record defaultQ6Record() noexcept {
    Q6Record r{};
    fillQ6Q7Defaults(r);
    return r;
}

// Among the fields set here, Q7 differs from Q6 only in remindUserEvery.
Q7Record defaultQ7Record() noexcept {
    Q7Record r{};
    fillQ6Q7Defaults(r);
    r.remindUserEvery = 4;
    return r;
}

Q3Record defaultQ3Record() noexcept {
    Q3Record r{};
    // The q3 accessors are assigned through, so they yield references into r. Group g gets capcode
    // 8 + g, and only group 0 is left enabled, because this flag marks a disabled group where
    // Q6/Q7 mark an enabled one.
    for (std::size_t g = 0; g < q3CapcodeGroupCount; ++g) {
        q3Capcode(r, g) = static_cast<std::int32_t>(8 + g);
        q3CapcodeDisabled(r, g) = g == 0 ? 0 : 1;
        q3AlertReset(r, g) = 1;
    }
    setText(r.frequency, "462.7500");
    r.band = 12;
    r.urgentCall = 1;
    r.urgentAddr = 0;
    r.urgentFunc = 0;
    setText(r.serialNo, "1234567890");
    r.ifMulti = 2;
    r.ifFreq = 0;
    r.pllDevice = 0;
    r.enUserPgm = 0;
    setText(r.userPgmPassword, "7315");
    r.pocsagPolarity = 0;
    r.bsSetting = 10;
    r.bsLevel = 0;
    r.quickCharge = 0;
    r.chargeCycle = 3;
    r.otaEnSetTime = 1;
    r.otaEnTurnOff = 1;
    r.otaEnMsgDelete = 1;
    r.otaEnAlertModeChange = 1;
    r.lcdPhase = 0;
    r.baud = 1;
    r.ledIndication = 0;
    r.lcdDispMode = 1;
    for (std::uint8_t k = 0; k < 4; ++k) {
        r.functions[k] = k;
    }
    r.userSelectTone = 0;
    r.toneType = 0;
    r.vibrateAlertPattern = 1;
    r.visibleAlertMode = 0;
    r.alertTime = 0;
    r.startupMessage = 0;
    setText(r.startupText, "Hello");
    r.spareFlagA = 0;
    r.spareFlagB = 0;
    r.lowBattery = 0;
    r.lowBatteryReminder = 0;
    r.msgStatus = 0;
    r.errorDeduction = 0;
    r.timeStamp = 0;
    r.allTime = 0;
    r.messageFull = 0;
    r.messageOrder = 0;
    r.spareFlagC = 1;
    r.protectMessages = 0;
    r.enOutOfRange = 0;
    r.showOutOfRange = 1;
    r.outOfRangeDetectTime = 6;
    r.warnOutOfRange = 0;
    r.enDuplicateCheck = 1;
    r.duplicateCheckDetectTime = 1;
    r.duplicateCheckTone = 1;
    r.reminderUnread = 0;
    r.enReminder = 0;
    r.reminderDetectTime = 0;
    r.dateFormat = 0;
    r.sleepTimer = 1;
    r.dailyAlarm = 0;
    r.toneOnlyPager = 1;
    r.spareNibble = 12;
    r.userTurnPagerOff = 1;
    r.enCanned = 0;
    r.cannedStyle = 0;
    r.cannedPrefix = 0;
    // There are twenty words, each padded with spaces to six characters and indexed by w, so
    // r.canned may hold at most twenty entries.
    static constexpr std::string_view cannedWords[20] = {
        "apples", "pears ", "banana", "peach ", "mango ", "lemons", "cherry", "plums ", "grapes", "figfig",
        "dates ", "peanut", "cheese", "guava ", "walnut", "wheat ", "roses ", "tulips", "pony  ", "coffee"};
    for (std::size_t w = 0; w < std::size(r.canned); ++w) {
        setText(r.canned[w], cannedWords[w]);
    }
    static constexpr std::string_view cannedTones[4] = {"ToneOnlyMesA", "ToneOnlyMesB", "ToneOnlyMesC",
                                                        "ToneOnlyMesD"};
    // There are four tone texts, for at most four r.cannedTone entries.
    for (std::size_t k = 0; k < std::size(r.cannedTone); ++k) {
        setText(r.cannedTone[k], cannedTones[k]);
    }
    r.synthDivider = 0;
    r.synthReference = 0;
    return r;
}

// Q4 has no entry arrays here; its capcodes are single fields set directly.
Q4Record defaultQ4Record() noexcept {
    Q4Record r{};
    r.antiTheftMode = 0;
    r.defaultLowBattery = 1;
    r.spareFlagA = 0;
    r.spareFlagB = 1;
    r.individualCapcode = 1234567;
    r.groupCapcode = 22222;
    r.antiTheftCapcode = 1248;
    r.locateCapcode = 1249;
    r.baud = 0;
    r.spareFlagC = 1;
    r.spareFlagD = 1;
    setText(r.frequency, "457.5750");
    r.stepSelector = 2;
    // Not what the encoder computes for this frequency; encoding recomputes.
    r.synthWordA = 4466432;
    r.synthWordB = 131089;
    r.pocsagPolarity = 0;
    r.band = 6;
    r.alertMode = 4;
    r.pagerNumber = 450;
    r.timeBar = 0;
    return r;
}

// Writes nothing and returns false when index is past the span's end; otherwise overwrites the
// whole entry, setting every tone-decoding flag to 1 and every tone priority to 0 whatever they
// held.
bool setCapcodeEntry(std::span<CapcodeEntry> entries, std::size_t index, std::int32_t capcode,
                     std::uint8_t enabled, std::uint8_t isPrivate, std::string_view name) noexcept {
    if (index >= entries.size()) {
        return false;
    }
    CapcodeEntry& e = entries[index];
    e.capcode = capcode;
    e.enabled = enabled;
    e.isPrivate = isPrivate;
    std::fill(std::begin(e.toneDecoding), std::end(e.toneDecoding), std::uint8_t{1});
    std::fill(std::begin(e.tonePriority), std::end(e.tonePriority), std::uint8_t{0});
    setText(e.name, name);
    return true;
}

// Follows the same bounds rule as setCapcodeEntry, returning false with no write for an index past
// the end; setText cuts or NUL-pads both texts.
bool setBeepCodeEntry(std::span<BeepCodeEntry> entries, std::size_t index, std::string_view name,
                      std::string_view toneOnlyText) noexcept {
    if (index >= entries.size()) {
        return false;
    }
    setText(entries[index].name, name);
    setText(entries[index].toneOnlyText, toneOnlyText);
    return true;
}

}  // namespace kestrix
