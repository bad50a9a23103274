/*
 * Builds one table of Field entries per pager family, giving each record field's byte offset,
 * size, kind, the bits the pager keeps and its code range. It then marks each entry with what Load
 * makes of its bytes and what the window stores for it. expectedLoad and expectedStore apply those
 * marks to a record to predict its bytes after a read or a store, and fieldDifferences lists the
 * fields that differ between two records, adding the reasons those marks give. The tables are
 * built once, inside fieldsOf. withLoadRules must run after a builder, because it reads the kind,
 * name, bits and store rule each builder set.
 */
#include "record_fields.h"

#include "FrequencyBands.h"
#include "frmPagerQ3.h"

#include <kestrix/records.h>

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace roundtrip {

// All three Q3 editors share one layout. A value outside the listed enumerators, such as one made
// by a cast, reaches the throw.
pagerfile::Family familyOf(Editor editor)
{
    switch (editor) {
    case Editor::Q3:
    case Editor::Q3R:
    case Editor::Q3RHidden:
        return pagerfile::Family::Q3;
    case Editor::Q4:
        return pagerfile::Family::Q4;
    case Editor::Q6:
        return pagerfile::Family::Q6;
    case Editor::Q7:
        return pagerfile::Family::Q7;
    }
    throw std::invalid_argument("editor");
}

// Unlike familyOf, an unlisted value gives "?" rather than throwing, so a bad parameter still gets
// a readable trace title.
const char* editorName(Editor editor)
{
    switch (editor) {
    case Editor::Q3:
        return "Q3";
    case Editor::Q3R:
        return "Q3R";
    case Editor::Q3RHidden:
        return "Q3RHidden";
    case Editor::Q4:
        return "Q4";
    case Editor::Q6:
        return "Q6";
    case Editor::Q7:
        return "Q7";
    }
    return "?";
}

// googletest finds this overload by argument-dependent lookup, so failure messages print
// parameters as editor names rather than as raw bytes.
void PrintTo(Editor editor, std::ostream* out)
{
    *out << editorName(editor);
}

namespace {

// ---- What the controls do with values they cannot show as they are ----------------------

template <std::uint8_t Max>
std::uint8_t clampTo(std::uint8_t v)
{
    // Codes at or below Max pass through unchanged, and higher ones become Max: clampTo<2>(5)
    // gives 2.
    return std::min(v, Max);
}
// The baud list has no entry for code 0: it shows "512bps", whose code is 2.
std::uint8_t tabbedBaud(std::uint8_t v)
{
    // For example, 0 gives 2, 4 gives 2, and 3 stays 3.
    return v >= 1 && v <= 3 ? v : 2;
}
// The LCD phase list maps 0 and 3 onto each other; any other code shows "Normal" (code 3).
std::uint8_t tabbedLcdPhase(std::uint8_t v)
{
    // Codes 0 to 3 pass through unchanged, and anything higher gives 3: 7 gives 3.
    return v <= 3 ? v : 3;
}
// Contrast codes below 20 show level 1, stored as its code 20.
std::uint8_t tabbedContrast(std::uint8_t v)
{
    // For example, 5 gives 20, and 25 stays 25.
    return v < 20 ? 20 : v;
}
// Only "60" (code 0) and "10" (code 2) are offered; every other code shows "10".
std::uint8_t tabbedMaxStoredMessages(std::uint8_t v)
{
    // Code 0 stays 0, and 1 and 3 both give 2.
    return v == 0 ? 0 : 2;
}
// Codes beyond the three patterns show "Pulsate" (code 1).
std::uint8_t tabbedVibratePattern(std::uint8_t v)
{
    return v <= 2 ? v : 1;
}
// Any code but 0 shows "in range" (code 1).
std::uint8_t tabbedShowOutOfRange(std::uint8_t v)
{
    return v == 0 ? 0 : 1;
}
// Message types beyond "Tone Only" show "Alpha" (code 1).
std::uint8_t tabbedMessageType(std::uint8_t v)
{
    return v <= 3 ? v : 1;
}
// The duplicate detect time 0 shows "1 minute" and is stored as 1.
std::uint8_t q3DuplicateDetectTime(std::uint8_t v)
{
    return v == 0 ? 1 : v;
}

// ---- Table builders ---------------------------------------------------------------------

class Fields {
public:
    // Appends to a vector it does not own. Each adder returns a reference to the element it just
    // pushed so the caller can set extra members, such as simpleView or imageBias. That reference
    // must be used before the next add, because push_back may reallocate the vector.
    explicit Fields(std::vector<Field>& out) : out_(out) {}

    // bits is how many bits of the byte the pager keeps. withLoadRules turns 1 into OneBit, 2 to 7
    // into LowBits, and leaves 0 or 8 unchanged.
    Field& add(std::string name, std::size_t offset, std::size_t size, Kind kind, int bits = 8)
    {
        Field f;
        f.name = std::move(name);
        f.offset = offset;
        f.size = size;
        f.kind = kind;
        f.bits = bits;
        out_.push_back(f);
        return out_.back();
    }
    Field& flag(std::string name, std::size_t offset, int bits = 1) { return add(std::move(name), offset, 1, Kind::Flag, bits); }
    // lo and hi bound the codes the control offers. bits is the image width, which may be wider
    // than the range needs.
    Field& code(std::string name, std::size_t offset, int bits, int lo, int hi)
    {
        Field& f = add(std::move(name), offset, 1, Kind::Code, bits);
        f.lo = lo;
        f.hi = hi;
        return f;
    }
    Field& number(std::string name, std::size_t offset, std::size_t size, int bits, int lo, int hi)
    {
        Field& f = add(std::move(name), offset, size, Kind::Number, bits);
        f.lo = lo;
        f.hi = hi;
        return f;
    }
    // 8 to 2097151, in `bits` bits of the image.
    Field& capcode(std::string name, std::size_t offset, int bits)
    {
        // The field takes four bytes of the record, while bits says how many of them the image
        // holds.
        Field& f = add(std::move(name), offset, 4, Kind::Capcode, bits);
        f.lo = 8;
        f.hi = 2097151;
        return f;
    }
    Field& text(std::string name, std::size_t offset, std::size_t size, int bits = 8)
    {
        return add(std::move(name), offset, size, Kind::Text, bits);
    }
    // A byte the controls neither show nor edit. With bits 0 it gets no one-byte load rule, so
    // Load keeps it whole.
    Field& internal(std::string name, std::size_t offset, std::size_t size, int bits)
    {
        return add(std::move(name), offset, size, Kind::Internal, bits);
    }

private:
    std::vector<Field>& out_;
};

// In the full view, expectedStore replaces the byte with convert(byte). The why text is what
// fieldDifferences prints beside the field.
Field& converted(Field& f, std::uint8_t (*convert)(std::uint8_t), const char* why)
{
    f.store = Store::Convert;
    f.convert = convert;
    f.why = why;
    return f;
}

// In the full view, expectedStore writes value whatever the record held.
Field& always(Field& f, int value, const char* why)
{
    f.store = Store::Always;
    f.value = value;
    f.why = why;
    return f;
}

// Gives the byte position of a member inside the library's record struct. It is undefined again
// after the last builder.
#define AT(Record, member) offsetof(Record, member)

template <class Record>
std::vector<Field> tabbedFields()
{
    // Only the Q7 record has remindUserEvery. The if constexpr below keeps the Q6 instantiation
    // from naming that member.
    constexpr bool q7 = std::is_same_v<Record, kestrix::Q7Record>;
    std::vector<Field> out;
    Fields t(out);
    // Six rows of 20 bytes: the capcode at +0 to +3, enabled at +4, isPrivate at +5, four
    // decodings at +6 to +9, four priorities at +10 to +13, and the name at +14 to +19. For
    // example, row 2 starts at capcodes+40, and its name at capcodes+54.
    for (int i = 0; i < 6; ++i) {
        const std::size_t at = AT(Record, capcodes) + 20 * static_cast<std::size_t>(i);
        const std::string p = "capcodes[" + std::to_string(i) + "].";
        t.capcode(p + "capcode", at, 21).simpleView = true;
        t.flag(p + "enabled", at + 4).simpleView = true;
        // Rows 3 to 5 keep one bit. Rows 0 to 2 get bits 0 plus Store::Always, and withLoadRules
        // turns that pair into Load::AlwaysOne.
        Field& isPrivate = t.flag(p + "isPrivate", at + 5, i >= 3 ? 1 : 0);
        if (i < 3)
            always(isPrivate, 1, "the private boxes of rows 1 to 3 cannot be unticked");
        for (int k = 0; k < 4; ++k) {
            const std::string fn(1, static_cast<char>('A' + k));
            converted(t.code(p + "toneDecoding[" + fn + "]", at + 6 + static_cast<std::size_t>(k), 2, 0, 3),
                      tabbedMessageType, "message types beyond Tone Only show Alpha");
            t.code(p + "tonePriority[" + fn + "]", at + 10 + static_cast<std::size_t>(k), 3, 0, 5);
        }
        // Only rows 0 to 3 have an editable name. The names of rows 4 and 5 are internal with no
        // bits, so Load keeps them.
        if (i < 4)
            t.text(p + "name", at + 14, 6);
        else
            t.internal(p + "name", at + 14, 6, 0); // neither shown nor in the image
    }
    // Twelve folders of 6 bytes each: a 4-character name, the alert code at +4 and the
    // status-check flag at +5.
    for (int f = 0; f < 12; ++f) {
        const std::size_t at = AT(Record, folders) + 6 * static_cast<std::size_t>(f);
        const std::string p = "folders[" + std::to_string(f) + "].";
        t.text(p + "name", at, 4);
        converted(t.code(p + "alert", at + 4, 2, 0, 2), clampTo<2>, "alert codes above Normal show Normal");
        t.flag(p + "statusCheck", at + 5);
    }
    // Four entries of 16 bytes each: a 6-character name followed by a 10-character tone-only text.
    for (int k = 0; k < 4; ++k) {
        const std::size_t at = AT(Record, beepCodeEntries) + 16 * static_cast<std::size_t>(k);
        const std::string p = "beepCodeEntries[" + std::to_string(k) + "].";
        t.text(p + "name", at, 6);
        t.text(p + "toneOnlyText", at + 6, 10);
    }
    t.add("frequency", AT(Record, frequency), 8, Kind::Frequency, 4);
    t.text("serialNo", AT(Record, serialNo), 10);
    t.flag("protectMessages", AT(Record, protectMessages));
    t.flag("deleteMessages", AT(Record, deleteMessages));
    t.flag("enUserPgm", AT(Record, enUserPgm));
    t.add("userPgmPassword", AT(Record, userPgmPassword), 4, Kind::Password, 4);
    converted(t.code("pocsagPolarity", AT(Record, pocsagPolarity), 1, 0, 1), clampTo<1>, "clamped to its two entries");
    // FirstAfterSwitch makes expectedStore write 15 only when the context says this is the first
    // write after switching to the full view.
    Field& bs = t.number("bsSetting", AT(Record, bsSetting), 1, 6, 0, 63);
    bs.store = Store::FirstAfterSwitch;
    bs.value = 15;
    bs.why = "the switch to the full view shows the BS setting as 15 until the next read";
    t.code("bsLevel", AT(Record, bsLevel), 1, 0, 1);
    converted(t.code("chargeCycle", AT(Record, chargeCycle), 2, 0, 3), clampTo<3>, "clamped to its four entries");
    t.flag("otaEnSetTime", AT(Record, otaEnSetTime));
    t.flag("otaEnTurnOff", AT(Record, otaEnTurnOff));
    t.flag("otaEnMsgDelete", AT(Record, otaEnMsgDelete));
    t.flag("otaEnAlertModeChange", AT(Record, otaEnAlertModeChange));
    t.flag("otaEnCapCodeChange", AT(Record, otaEnCapCodeChange));
    t.flag("otaEnOperationChange", AT(Record, otaEnOperationChange));
    t.flag("otaFlexibleOperation", AT(Record, otaFlexibleOperation));
    t.text("otaPagerOffCommand", AT(Record, otaPagerOffCommand), 6);
    t.text("otaDeleteAllCommand", AT(Record, otaDeleteAllCommand), 6);
    converted(t.code("lcdPhase", AT(Record, lcdPhase), 2, 0, 3), tabbedLcdPhase, "codes beyond the list show Normal (3)");
    converted(t.code("baud", AT(Record, baud), 2, 1, 3), tabbedBaud, "code 0 shows 512bps, whose code is 2");
    converted(t.code("lcdDisplayTime", AT(Record, lcdDisplayTime), 2, 0, 2), clampTo<2>, "clamped to its three entries");
    converted(t.code("lcdContrast", AT(Record, lcdContrast), 5, 20, 29), tabbedContrast, "codes below 20 show level 1 (20)");
    t.code("backlightControl", AT(Record, backlightControl), 2, 0, 2);
    // The four beep codes occupy consecutive bytes, lettered A to D in their names.
    for (int k = 0; k < 4; ++k)
        converted(t.code("beepCodes[" + std::string(1, static_cast<char>('A' + k)) + "]",
                         AT(Record, beepCodes) + static_cast<std::size_t>(k), 2, 0, 3),
                  clampTo<3>, "clamped to its four entries");
    converted(t.code("userSelectTone", AT(Record, userSelectTone), 2, 0, 2), clampTo<2>, "clamped to its three entries");
    converted(t.code("vibrateAlertPattern", AT(Record, vibrateAlertPattern), 2, 0, 2), tabbedVibratePattern,
              "codes beyond the three patterns show Pulsate (1)");
    // An internal byte with four bits, so Load keeps only its low nibble (LowBits).
    t.internal("spareNibble", AT(Record, spareNibble), 1, 4);
    converted(t.code("visibleAlertMode", AT(Record, visibleAlertMode), 4, 0, 8), clampTo<8>, "clamped to its nine entries");
    converted(t.code("alertTime", AT(Record, alertTime), 2, 0, 3), clampTo<3>, "clamped to its four entries");
    t.text("startupText", AT(Record, startupText), 12).simpleView = true;
    t.internal("spareFlagA", AT(Record, spareFlagA), 1, 1);
    // Although it is internal, it still passes through the store switch in the full view and is
    // predicted as 0.
    always(t.internal("spareFlagB", AT(Record, spareFlagB), 1, 1), 0, "the Display page stores 0");
    t.flag("timeStamp", AT(Record, timeStamp));
    t.flag("allTime", AT(Record, allTime));
    t.flag("handProgrammingDisabled", AT(Record, handProgrammingDisabled));
    t.flag("accessTelephoneDirectory", AT(Record, accessTelephoneDirectory));
    t.flag("reportMaxMsgs", AT(Record, reportMaxMsgs));
    t.code("messageOrder", AT(Record, messageOrder), 1, 0, 1);
    converted(t.code("maxStoredMessages", AT(Record, maxStoredMessages), 2, 0, 2), tabbedMaxStoredMessages,
              "only 60 (0) and 10 (2) are offered; other codes show 10");
    t.flag("msgPreviewMode", AT(Record, msgPreviewMode));
    converted(t.code("messageNumberDisplayFormat", AT(Record, messageNumberDisplayFormat), 1, 0, 1), clampTo<1>,
              "clamped to its two entries");
    t.flag("enableTextDisplay", AT(Record, enableTextDisplay));
    t.flag("disableMessageStatus", AT(Record, disableMessageStatus));
    t.code("numberOfKeys", AT(Record, numberOfKeys), 1, 0, 1);
    t.flag("enOutOfRange", AT(Record, enOutOfRange));
    t.flag("warnOutOfRange", AT(Record, warnOutOfRange));
    converted(t.code("showOutOfRange", AT(Record, showOutOfRange), 1, 0, 1), tabbedShowOutOfRange,
              "any code but 0 shows in range (1)");
    t.code("outOfRangeDetectTime", AT(Record, outOfRangeDetectTime), 3, 1, 6);
    t.flag("enDuplicateCheck", AT(Record, enDuplicateCheck));
    converted(t.code("duplicateCheckDetectTime", AT(Record, duplicateCheckDetectTime), 2, 0, 3), clampTo<3>,
              "clamped to its four entries");
    t.flag("duplicateMessageDisplayIcon", AT(Record, duplicateMessageDisplayIcon));
    converted(t.code("duplicateCheckTone", AT(Record, duplicateCheckTone), 1, 0, 1), clampTo<1>,
              "clamped to its two entries");
    t.flag("reminderUnread", AT(Record, reminderUnread));
    t.flag("enReminder", AT(Record, enReminder));
    // With imageBias 3, LowBits loads ((v+3)&7)-3 as a byte. For example, 2 stays 2, while 5 gives
    // (8&7)-3 = -3, which is stored as 253.
    if constexpr (q7)
        t.code("remindUserEvery", offsetof(kestrix::Q7Record, remindUserEvery), 3, 0, 4).imageBias = 3;
    t.code("reminderDetectTime", AT(Record, reminderDetectTime), 1, 0, 1);
    t.code("dateFormat", AT(Record, dateFormat), 2, 0, 2);
    t.code("selectLanguage", AT(Record, selectLanguage), 3, 0, 7);
    t.flag("toneOnlyTextReplacement", AT(Record, toneOnlyTextReplacement));
    t.flag("outOfRangeVibrate", AT(Record, outOfRangeVibrate));
    t.flag("userTurnPagerOff", AT(Record, userTurnPagerOff));
    converted(t.code("lowBatteryAlarmTimeout", AT(Record, lowBatteryAlarmTimeout), 1, 0, 1), clampTo<1>,
              "clamped to its two entries");
    t.flag("specialBatteryAlarm", AT(Record, specialBatteryAlarm));
    Field& lowBattery = t.flag("lowBatteryAlarmEnable", AT(Record, lowBatteryAlarmEnable));
    if constexpr (q7)
        always(lowBattery, 1, "the Q7 low-battery alarm is always on (its box is hidden and ticked)");
    t.flag("dailyAlarm", AT(Record, dailyAlarm));
    // Four-byte internal fields get no load rule and no why, so fieldDifferences reports any
    // change in them without a reason.
    t.internal("blockChecksums", AT(Record, blockChecksums), 4, 0);
    t.internal("synthDivider", AT(Record, synthDivider), 4, 0);
    t.internal("synthReference", AT(Record, synthReference), 4, 0);
    return out;
}

std::vector<Field> q3Fields()
{
    using R = kestrix::Q3Record;
    std::vector<Field> out;
    Fields t(out);
    // Four capcode groups of 8 bytes from offset 0: the capcode at +0 to +3, the disabled flag at
    // +4 and alert reset at +5.
    for (int g = 0; g < 4; ++g) {
        const std::size_t at = 8 * static_cast<std::size_t>(g);
        const std::string n = std::to_string(g);
        t.capcode("capcode" + n, at, 21).simpleView = true;
        t.flag("capcodeDisabled" + n, at + 4).simpleView = true;
        t.flag("alertReset" + n, at + 5);
    }
    t.add("frequency", AT(R, frequency), 8, Kind::Frequency, 4);
    // The band byte is never edited directly. Load (Q3 only) and expectedStore both recompute it
    // from the frequency, which must come earlier in this table.
    t.add("band", AT(R, band), 1, Kind::Band, 0);
    t.flag("urgentCall", AT(R, urgentCall));
    t.code("urgentAddr", AT(R, urgentAddr), 3, 0, 4);
    t.code("urgentFunc", AT(R, urgentFunc), 3, 0, 4);
    t.text("serialNo", AT(R, serialNo), 10);
    t.number("ifMulti", AT(R, ifMulti), 1, 0, 0, 7); // the encoder computes it
    t.code("ifFreq", AT(R, ifFreq), 2, 0, 2);
    t.code("pllDevice", AT(R, pllDevice), 1, 0, 1);
    t.flag("enUserPgm", AT(R, enUserPgm));
    t.add("userPgmPassword", AT(R, userPgmPassword), 4, Kind::Password, 8);
    t.code("pocsagPolarity", AT(R, pocsagPolarity), 1, 0, 1);
    t.number("bsSetting", AT(R, bsSetting), 1, 6, 0, 63);
    t.code("bsLevel", AT(R, bsLevel), 1, 0, 1);
    t.code("quickCharge", AT(R, quickCharge), 1, 0, 1);
    t.code("chargeCycle", AT(R, chargeCycle), 2, 0, 3);
    t.flag("otaEnSetTime", AT(R, otaEnSetTime));
    t.flag("otaEnTurnOff", AT(R, otaEnTurnOff));
    t.flag("otaEnMsgDelete", AT(R, otaEnMsgDelete));
    t.flag("otaEnAlertModeChange", AT(R, otaEnAlertModeChange));
    t.code("lcdPhase", AT(R, lcdPhase), 2, 0, 2);
    t.code("baud", AT(R, baud), 2, 0, 2);
    t.flag("ledIndication", AT(R, ledIndication));
    t.code("lcdDispMode", AT(R, lcdDispMode), 1, 0, 1);
    for (int k = 0; k < 4; ++k)
        t.code("functions[" + std::string(1, static_cast<char>('A' + k)) + "]",
               AT(R, functions) + static_cast<std::size_t>(k), 2, 0, 3);
    t.flag("userSelectTone", AT(R, userSelectTone));
    t.code("toneType", AT(R, toneType), 1, 0, 1);
    t.code("vibrateAlertPattern", AT(R, vibrateAlertPattern), 2, 0, 2);
    t.code("visibleAlertMode", AT(R, visibleAlertMode), 5, 0, 8);
    t.code("alertTime", AT(R, alertTime), 1, 0, 1);
    t.flag("startupMessage", AT(R, startupMessage));
    t.text("startupText", AT(R, startupText), 14).simpleView = true;
    t.internal("spareFlagA", AT(R, spareFlagA), 1, 1);
    t.internal("spareFlagB", AT(R, spareFlagB), 1, 1);
    t.flag("lowBattery", AT(R, lowBattery));
    t.flag("lowBatteryReminder", AT(R, lowBatteryReminder));
    t.flag("msgStatus", AT(R, msgStatus));
    always(t.flag("errorDeduction", AT(R, errorDeduction)), 0, "always stored 0; its box is not read");
    t.flag("timeStamp", AT(R, timeStamp));
    t.flag("allTime", AT(R, allTime));
    t.flag("messageFull", AT(R, messageFull));
    t.code("messageOrder", AT(R, messageOrder), 1, 0, 1);
    t.internal("spareFlagC", AT(R, spareFlagC), 1, 1);
    t.flag("protectMessages", AT(R, protectMessages));
    t.flag("enOutOfRange", AT(R, enOutOfRange));
    t.code("showOutOfRange", AT(R, showOutOfRange), 1, 0, 1);
    t.code("outOfRangeDetectTime", AT(R, outOfRangeDetectTime), 4, 1, 15);
    t.flag("warnOutOfRange", AT(R, warnOutOfRange));
    t.flag("enDuplicateCheck", AT(R, enDuplicateCheck));
    converted(t.code("duplicateCheckDetectTime", AT(R, duplicateCheckDetectTime), 3, 1, 6), q3DuplicateDetectTime,
              "code 0 shows 1 minute, stored as 1");
    t.code("duplicateCheckTone", AT(R, duplicateCheckTone), 1, 0, 1);
    t.flag("reminderUnread", AT(R, reminderUnread));
    t.flag("enReminder", AT(R, enReminder));
    t.code("reminderDetectTime", AT(R, reminderDetectTime), 1, 0, 1);
    t.code("dateFormat", AT(R, dateFormat), 1, 0, 1);
    t.flag("sleepTimer", AT(R, sleepTimer));
    t.flag("dailyAlarm", AT(R, dailyAlarm));
    // expectedStore writes 0 here, in the full view, only for the Q3R and Q3RHidden editors. The
    // plain Q3 editor keeps the record's byte.
    Field& toneOnly = t.flag("toneOnlyPager", AT(R, toneOnlyPager));
    toneOnly.store = Store::ReducedVariant;
    toneOnly.value = 0;
    toneOnly.why = "the Q3R reduced variant always ticks the tone-only box";
    t.internal("spareNibble", AT(R, spareNibble), 1, 4);
    t.flag("userTurnPagerOff", AT(R, userTurnPagerOff));
    t.flag("enCanned", AT(R, enCanned));
    t.code("cannedStyle", AT(R, cannedStyle), 1, 0, 1);
    t.code("cannedPrefix", AT(R, cannedPrefix), 2, 0, 2);
    // Twenty canned words of 6 bytes each, then four tone texts of 12 bytes each. Their "canned"
    // prefix selects the Text load and the letters-only rule.
    for (int w = 0; w < 20; ++w)
        t.text("canned[" + std::to_string(w) + "]", AT(R, canned) + 6 * static_cast<std::size_t>(w), 6);
    for (int k = 0; k < 4; ++k)
        t.text("cannedTone[" + std::string(1, static_cast<char>('A' + k)) + "]",
               AT(R, cannedTone) + 12 * static_cast<std::size_t>(k), 12);
    t.internal("synthDivider", AT(R, synthDivider), 4, 0);
    t.internal("synthReference", AT(R, synthReference), 4, 0);
    return out;
}

// Q4 capcodes are 24-bit and get no Capcode load rule. stepSelector is an internal two-bit byte,
// so Load keeps its low bits. The synth words and the band get no load rule in this family.
std::vector<Field> q4Fields()
{
    using R = kestrix::Q4Record;
    std::vector<Field> out;
    Fields t(out);
    t.flag("antiTheftMode", AT(R, antiTheftMode));
    t.flag("defaultLowBattery", AT(R, defaultLowBattery));
    t.internal("spareFlagA", AT(R, spareFlagA), 1, 1);
    t.internal("spareFlagB", AT(R, spareFlagB), 1, 1);
    for (const auto& [name, at] : {std::pair{"individualCapcode", AT(R, individualCapcode)},
                                   std::pair{"groupCapcode", AT(R, groupCapcode)},
                                   std::pair{"antiTheftCapcode", AT(R, antiTheftCapcode)},
                                   std::pair{"locateCapcode", AT(R, locateCapcode)}})
        t.capcode(name, at, 24);
    t.code("baud", AT(R, baud), 1, 0, 1);
    t.internal("spareFlagC", AT(R, spareFlagC), 1, 1);
    t.internal("spareFlagD", AT(R, spareFlagD), 1, 1);
    t.add("frequency", AT(R, frequency), 8, Kind::Frequency, 8);
    t.internal("stepSelector", AT(R, stepSelector), 1, 2);
    t.internal("synthWordA", AT(R, synthWordA), 4, 0);
    t.internal("synthWordB", AT(R, synthWordB), 4, 0);
    t.code("pocsagPolarity", AT(R, pocsagPolarity), 1, 0, 1);
    t.add("band", AT(R, band), 1, Kind::Band, 3);
    t.code("alertMode", AT(R, alertMode), 3, 0, 4);
    // A four-byte number, so withLoadRules gives it no one-byte rule, and Load keeps all its
    // bytes.
    t.number("pagerNumber", AT(R, pagerNumber), 4, 12, 0, 999);
    t.flag("timeBar", AT(R, timeBar));
    return out;
}

#undef AT

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// What Load does to each field, from what the image keeps of it.
std::vector<Field> withLoadRules(pagerfile::Family family, std::vector<Field> fields)
{
    const bool q3 = family == pagerfile::Family::Q3;
    for (Field& f : fields) {
        // The continue keeps the generic single-byte rules from replacing this rule.
        if (q3 && f.name == "ifMulti") {
            f.load = Load::IFMultiplier;
            continue;
        }
        // rfind(prefix, 0) == 0 is a prefix test, matching canned[...] and cannedTone[...]. Other
        // texts, such as folder names, keep Load::Keep.
        if (f.kind == Kind::Text && (f.name == "serialNo" || (q3 && (f.name == "startupText" || f.name.rfind("canned", 0) == 0))))
            f.load = Load::Text;
        else if (f.kind == Kind::Frequency)
            f.load = Load::Frequency;
        else if (f.kind == Kind::Password)
            f.load = Load::Password;
        else if (f.kind == Kind::Capcode && family != pagerfile::Family::Q4)
            f.load = Load::Capcode;
        else if (f.kind == Kind::Band && q3)
            f.load = Load::Band;
        const bool shown = f.kind == Kind::Flag || f.kind == Kind::Code || f.kind == Kind::Number;
        // Multi-byte fields, Text, Frequency, Password, Capcode and Band stop here with whatever
        // the first chain gave them.
        if (f.size != 1 || !(shown || f.kind == Kind::Internal))
            continue;
        // The order matters. The always-private rows come before the generic isPrivate match, and
        // name matches come before the bit counts. A Q3 capcodeDisabled flag does not end in
        // ".enabled", so it falls through to OneBit.
        if (endsWith(f.name, ".isPrivate") && f.store == Store::Always)
            f.load = Load::AlwaysOne;
        else if (endsWith(f.name, ".enabled") || endsWith(f.name, ".isPrivate"))
            f.load = Load::OnlyOne;
        else if (f.bits == 1)
            f.load = Load::OneBit;
        else if (f.bits > 1 && f.bits < 8)
            f.load = Load::LowBits;
    }
    return fields;
}

// Only the one-byte rules act here, and the multi-byte ones are left to expectedLoad. For example,
// OneBit turns 7 into 1, OnlyOne turns 2 into 0, and LowBits with 2 bits and no bias turns 6 into
// 2.
std::uint8_t loadedByte(const Field& f, std::uint8_t v)
{
    switch (f.load) {
    case Load::OneBit:
        return v == 0 ? 0 : 1;
    case Load::OnlyOne:
        return v == 1 ? 1 : 0;
    case Load::LowBits:
        return static_cast<std::uint8_t>(((v + f.imageBias) & ((1 << f.bits) - 1)) - f.imageBias);
    case Load::AlwaysOne:
        return 1;
    default:
        break;
    }
    return v;
}

// Keep gives nullptr. fieldDifferences asks for a reason only when Load changed the field, which
// Keep never does.
const char* loadWhy(Load load)
{
    switch (load) {
    case Load::Keep:
        break;
    case Load::OneBit:
        return "the pager keeps one bit: Load gives any byte but 0 as 1";
    case Load::OnlyOne:
        return "only 1 counts as on: Load gives any byte but 1 as 0";
    case Load::LowBits:
        return "Load keeps the low bits that the pager keeps";
    case Load::AlwaysOne:
        return "every pager keeps rows 1 to 3 private: Load gives 1";
    case Load::Text:
        return "a character the pager does not keep loads as a blank";
    case Load::Frequency:
        return "Load puts the \".\" in its place and zeros in unfilled places";
    case Load::Password:
        return "a password the record does not ask for loads as the pager gives it back";
    case Load::Capcode:
        return "a disabled row's capcode loads as the 21 bits the pager keeps";
    case Load::Band:
        return "the band loads as the frequency's, which the full view shows and stores";
    case Load::IFMultiplier:
        return "the IF multiplier loads as the frequency's, which the encoder stores";
    }
    return nullptr;
}

// The characters a text field keeps in the image: letters in the Q2/Q3 canned words and tone
// texts, printable ones in the other texts Load settles.
bool keptInText(pagerfile::Family family, const Field& f, unsigned char c)
{
    // Canned words and tone texts keep only ASCII letters, while other Load texts keep printable
    // ASCII from blank to tilde.
    if (family == pagerfile::Family::Q3 && f.name.rfind("canned", 0) == 0)
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return c >= 0x20 && c <= 0x7E;
}

// Outside Q3 only the low nibble survives: 'A' (0x41) gives '1'. Q3 keeps lowercase hex digits,
// lowercases 'A' to 'F' (so 'C' gives 'c') and turns anything else into '0'.
char keptPasswordCharacter(pagerfile::Family family, unsigned char c)
{
    if (family != pagerfile::Family::Q3)
        return static_cast<char>('0' + (c & 0x0F));
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))
        return static_cast<char>(c);
    if (c >= 'A' && c <= 'F')
        return static_cast<char>(c - 'A' + 'a');
    return '0';
}

bool isDigit(std::byte b)
{
    return b >= std::byte{'0'} && b <= std::byte{'9'};
}

// Copies at most four bytes, in host byte order, into a zeroed value, so a one-byte field yields
// just that byte.
std::uint32_t readInt(std::span<const std::byte> record, const Field& f)
{
    std::uint32_t v = 0;
    std::memcpy(&v, record.data() + f.offset, std::min<std::size_t>(f.size, 4));
    return v;
}

}  // namespace

// The function-local statics are built once, on first use, and C++ makes that initialisation
// thread-safe. The returned reference stays valid for the rest of the program.
const std::vector<Field>& fieldsOf(pagerfile::Family family)
{
    using F = pagerfile::Family;
    static const std::vector<Field> q3 = withLoadRules(F::Q3, q3Fields());
    static const std::vector<Field> q4 = withLoadRules(F::Q4, q4Fields());
    static const std::vector<Field> q6 = withLoadRules(F::Q6, tabbedFields<kestrix::Q6Record>());
    static const std::vector<Field> q7 = withLoadRules(F::Q7, tabbedFields<kestrix::Q7Record>());
    return perFamily(family, q3, q4, q6, q7);
}

// Linear search that returns the first match. An unknown name throws, so a misspelt name fails the
// test instead of reading offset 0.
const Field& fieldNamed(pagerfile::Family family, const std::string& name)
{
    for (const Field& f : fieldsOf(family)) {
        if (f.name == name)
            return f;
    }
    throw std::invalid_argument("no field " + name);
}

std::size_t recordLength(pagerfile::Family family)
{
    return pagerfile::layoutOf(family).recordLength;
}

// Reads the eight frequency bytes. Place 3 must be '.', and every other place must be a digit or
// unfilled (blank, NUL or '_'); unfilled places become '0'. For example, "457.5 __" gives
// "457.5000", while any misfit replaces the whole text with "000.0000".
std::uint8_t frequencyBand(pagerfile::Family family, std::span<const std::byte> record)
{
    const Field& f = fieldNamed(family, "frequency");
    QString text;
    for (std::size_t i = 0; i < f.size; ++i) {
        const auto c = static_cast<unsigned char>(record[f.offset + i]);
        const bool unfilled = c == ' ' || c == 0 || c == '_';
        const bool fits = i == 3 ? c == '.' : (unfilled || (c >= '0' && c <= '9'));
        if (!fits) {
            text = QStringLiteral("000.0000");
            break;
        }
        text += QChar(unfilled ? '0' : c);
    }
    return family == pagerfile::Family::Q3 ? q3BandCode(text) : getQ4FrequencyBand(text);
}

// Two passes. The first applies the one-byte rules to every field. The second handles the
// multi-byte rules and reads switches already normalised by the first pass. For example, a tabbed
// row whose enabled byte is 2 first becomes 0, so its capcode is then masked.
std::vector<std::byte> expectedLoad(pagerfile::Family family, std::span<const std::byte> record)
{
    std::vector<std::byte> out(record.begin(), record.end());
    for (const Field& f : fieldsOf(family))
        out[f.offset] = std::byte{loadedByte(f, static_cast<std::uint8_t>(out[f.offset]))};
    const bool q3 = family == pagerfile::Family::Q3;
    // The switches as Load left them.
    const auto on = [&](const std::string& field, std::uint8_t onValue) {
        return out[fieldNamed(family, field).offset] == std::byte{onValue};
    };
    for (const Field& f : fieldsOf(family)) {
        std::byte* at = out.data() + f.offset;
        switch (f.load) {
        case Load::Text:
            for (std::size_t i = 0; i < f.size; ++i) {
                const auto c = static_cast<unsigned char>(at[i]);
                // NUL and blank stay as they are. For example, a '3' in a Q3 canned word becomes a
                // blank.
                if (c != 0 && c != ' ' && !keptInText(family, f, c))
                    at[i] = std::byte{' '};
            }
            break;
        case Load::Frequency:
            for (std::size_t i = 0; i < f.size; ++i) {
                // Place 3 is forced to '.', and unfilled places become '0'. Any other non-digit is
                // left in place here.
                if (i == 3)
                    at[i] = std::byte{'.'};
                else if (at[i] == std::byte{' '} || at[i] == std::byte{0} || at[i] == std::byte{'_'})
                    at[i] = std::byte{'0'};
            }
            break;
        case Load::Password:
            // The password bytes are rewritten only while the user-programming switch differs from
            // its on value, which is 0 for Q3 and 1 for the other families.
            if (!on("enUserPgm", q3 ? 0 : 1)) {
                for (std::size_t i = 0; i < f.size; ++i)
                    at[i] = std::byte(keptPasswordCharacter(family, static_cast<unsigned char>(at[i])));
            }
            break;
        case Load::Band:
            // The frequency, before it in the table, is settled already.
            *at = std::byte{frequencyBand(family, out)};
            break;
        case Load::IFMultiplier: {
            // 1 below 200 MHz, 2 up to 900 MHz, 5 above, from the settled frequency's places.
            const Field& frequency = fieldNamed(family, "frequency");
            // Joins the seven digits without the dot. For example, "457.5750" gives 4575750, which
            // is at most 9000000, so the multiplier is 2, while "150.0000" gives 1500000, so it is
            // 1. This relies on the frequency having loaded earlier in the table.
            long tenthsKHz = 0;
            for (std::size_t i = 0; i < frequency.size; ++i) {
                if (i != 3)
                    tenthsKHz = tenthsKHz * 10 + (static_cast<unsigned char>(out[frequency.offset + i]) - '0');
            }
            *at = std::byte(tenthsKHz < 2000000 ? 1 : tenthsKHz <= 9000000 ? 2 : 5);
            break;
        }
        case Load::Capcode: {
            // A Q3 row takes its digit from the last character ("capcode2" gives
            // "capcodeDisabled2"). A tabbed row swaps the suffix ("capcodes[2].capcode" gives
            // "capcodes[2].enabled").
            const std::string row = q3 ? "capcodeDisabled" + f.name.substr(f.name.size() - 1)
                                       : f.name.substr(0, f.name.find('.')) + ".enabled";
            // Only rows that are not on are masked: 0x00FFFFFF becomes 0x001FFFFF. sizeof v equals
            // the field's four bytes.
            if (!on(row, q3 ? 0 : 1)) {
                std::uint32_t v = readInt(out, f);
                v &= 0x1FFFFFu;
                std::memcpy(at, &v, sizeof v);
            }
            break;
        }
        default:
            break;
        }
    }
    return out;
}

// Predicts what a write stores from a record. In the simple view only simpleView fields take part.
// The text, frequency and band rules apply in both views, while the Store rules apply only in the
// full view.
std::vector<std::byte> expectedStore(pagerfile::Family family, std::span<const std::byte> record,
                                     const StoreContext& context)
{
    std::vector<std::byte> out(record.begin(), record.end());
    const bool reduced = context.editor == Editor::Q3R || context.editor == Editor::Q3RHidden;
    for (const Field& f : fieldsOf(family)) {
        std::byte* at = out.data() + f.offset;
        if (!context.fullView && !f.simpleView)
            continue;
        switch (f.kind) {
        case Kind::Text:
            // Trailing NULs are padding, stored back as blanks; an inner NUL shows as a blank.
            for (std::size_t i = 0; i < f.size; ++i) {
                // Unlike Load, every NUL becomes a blank here, whatever the family.
                if (at[i] == std::byte{0})
                    at[i] = std::byte{' '};
            }
            continue;
        case Kind::Frequency:
            // Unfilled places are stored as "0", as the check read them.
            for (std::size_t i = 0; i < f.size; ++i) {
                // Place 3 is left untouched, and every other non-digit, not just unfilled marks,
                // becomes '0'.
                if (i != 3 && !isDigit(at[i]))
                    at[i] = std::byte{'0'};
            }
            continue;
        case Kind::Band:
            *at = std::byte{frequencyBand(family, out)};
            continue;
        default:
            break;
        }
        if (!context.fullView)
            continue;
        switch (f.store) {
        case Store::Keep:
            break;
        case Store::Always:
            *at = std::byte(f.value);
            break;
        case Store::Convert:
            *at = std::byte{f.convert(static_cast<std::uint8_t>(*at))};
            break;
        case Store::FirstAfterSwitch:
            if (context.firstAfterSwitch)
                *at = std::byte(f.value);
            break;
        case Store::ReducedVariant:
            if (reduced)
                *at = std::byte(f.value);
            break;
        }
    }
    // The alert-length list is empty while the backlight option has no list: nothing to convert.
    if (context.fullView && (family == pagerfile::Family::Q6 || family == pagerfile::Family::Q7)) {
        const std::size_t alertTime = fieldNamed(family, "alertTime").offset;
        if (static_cast<std::uint8_t>(record[fieldNamed(family, "backlightControl").offset]) > 2)
            out[alertTime] = record[alertTime];
    }
    return out;
}

// Renders a field's value for difference lines. Text-like fields are quoted, with non-printable
// bytes, quotes and backslashes written as \xNN (a NUL shows as \x00). Four-byte fields show as
// signed 32-bit values, one-byte fields as unsigned, and any other size as bytes separated by
// spaces.
std::string showValue(const Field& f, std::span<const std::byte> record)
{
    const bool textual = f.kind == Kind::Text || f.kind == Kind::Frequency || f.kind == Kind::Password ||
                         (f.kind == Kind::Internal && f.name.find("name") != std::string::npos);
    if (textual) {
        std::string s = "\"";
        for (std::size_t i = 0; i < f.size; ++i) {
            const auto c = static_cast<unsigned char>(record[f.offset + i]);
            if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
                s += static_cast<char>(c);
            } else {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                s += hex;
            }
        }
        return s + "\"";
    }
    if (f.size == 4)
        return std::to_string(static_cast<std::int32_t>(readInt(record, f)));
    if (f.size == 1)
        return std::to_string(static_cast<unsigned>(record[f.offset]));
    std::string s;
    for (std::size_t i = 0; i < f.size; ++i)
        s += (i ? " " : "") + std::to_string(static_cast<unsigned>(record[f.offset + i]));
    return s;
}

// Lists every field whose bytes differ between before and after as "name: old -> new". It filters
// nothing: expected changes are explained rather than dropped. A load reason is added when
// expectedLoad would change that field of before, and a store reason is added whenever the field
// has a why. Both records must cover every field's bytes.
std::vector<std::string> fieldDifferences(pagerfile::Family family, std::span<const std::byte> before,
                                          std::span<const std::byte> after)
{
    const std::vector<std::byte> loaded = expectedLoad(family, before);
    std::vector<std::string> out;
    const auto same = [](std::span<const std::byte> a, std::span<const std::byte> b, const Field& f) {
        return std::equal(a.begin() + static_cast<std::ptrdiff_t>(f.offset),
                          a.begin() + static_cast<std::ptrdiff_t>(f.offset + f.size),
                          b.begin() + static_cast<std::ptrdiff_t>(f.offset));
    };
    for (const Field& f : fieldsOf(family)) {
        if (same(before, after, f))
            continue;
        std::string line = f.name + ": " + showValue(f, before) + " -> " + showValue(f, after);
        // Compares before with its own expected load, not with after, so the note says only that
        // Load would change this field.
        if (!same(before, loaded, f))
            line += std::string(" (loaded on purpose: ") + loadWhy(f.load) + ")";
        if (f.why)
            line += std::string(" (stored on purpose: ") + f.why + ")";
        out.push_back(line);
    }
    return out;
}

}  // namespace roundtrip
