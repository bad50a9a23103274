// What Load makes of a decoded record: every field the pager keeps in fewer bits gets the
// value the pager can hold, so do texts, the frequency's point and unfilled places, a password
// not in use and a disabled row's capcode, and nothing else changes.
#include "PagerValues.h"

#include "RecordBits.h"
#include <kestrix/records.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <random>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

using namespace pagerfile;

namespace {

// One row per field. The family's record is all zero except the byte at offset, which holds loaded
// before Load and must hold held after it.
struct Case {
    const char* what;
    Family family;
    std::size_t offset;
    int loaded; // the file's byte
    int held;   // the record's byte after Load
};

// Offset of capcode entry i in the Q6 record, also used for Q7 since the two layouts agree there.
// i counts from zero, so "capcode 6" is capcodeEntry(5).
constexpr std::size_t capcodeEntry(std::size_t i)
{
    return offsetof(kestrix::Q6Record, capcodes) + sizeof(kestrix::CapcodeEntry) * i;
}

// One-bit flags read any nonzero byte as 1. Three-bit fields keep the low bits, so 9 becomes 1 and
// 255 becomes 7, and the two-bit step selector turns 6 into 2. The Q6/Q7 enabled byte stays 1 only
// for 1. The reminder is stored plus 3 in 3 bits: 5 gives 8, whose low bits are 0, and minus 3
// wraps to 253. Unprintable text bytes become spaces, and canned words keep only letters. The
// frequency's point place becomes '.', and an unfilled place becomes '0'.
const Case cases[] = {
    {"Q3 capcode 2 disabled", Family::Q3, offsetof(kestrix::Q3Record, capcodeDisabled1), 2, 1},
    {"Q3 capcode 2 disabled", Family::Q3, offsetof(kestrix::Q3Record, capcodeDisabled1), 255, 1},
    {"Q3 capcode 2 enabled", Family::Q3, offsetof(kestrix::Q3Record, capcodeDisabled1), 0, 0},
    {"Q3 alert reset", Family::Q3, offsetof(kestrix::Q3Record, alertReset3), 7, 1},
    {"Q3 urgent call (0 is on)", Family::Q3, offsetof(kestrix::Q3Record, urgentCall), 2, 1},
    {"Q3 all time (1 is on)", Family::Q3, offsetof(kestrix::Q3Record, allTime), 2, 1},
    {"Q3 polarity, a two-item list", Family::Q3, offsetof(kestrix::Q3Record, pocsagPolarity), 255, 1},
    {"Q3 urgent address, 3 bits", Family::Q3, offsetof(kestrix::Q3Record, urgentAddr), 255, 7},
    {"Q3 urgent address, 3 bits", Family::Q3, offsetof(kestrix::Q3Record, urgentAddr), 9, 1},
    {"Q3 baud, 2 bits", Family::Q3, offsetof(kestrix::Q3Record, baud), 255, 3},
    {"Q3 band", Family::Q3, offsetof(kestrix::Q3Record, band), 200, 200},
    {"Q3 IF multiplier, the frequency's (000.0000)", Family::Q3, offsetof(kestrix::Q3Record, ifMulti), 200, 1},
    {"Q4 time bar", Family::Q4, offsetof(kestrix::Q4Record, timeBar), 2, 1},
    {"Q4 low battery", Family::Q4, offsetof(kestrix::Q4Record, defaultLowBattery), 255, 1},
    {"Q4 alert mode, 3 bits", Family::Q4, offsetof(kestrix::Q4Record, alertMode), 255, 7},
    {"Q4 step selector, 2 bits", Family::Q4, offsetof(kestrix::Q4Record, stepSelector), 6, 2},
    {"Q4 band", Family::Q4, offsetof(kestrix::Q4Record, band), 255, 255},
    {"Q6 capcode 1 enabled", Family::Q6, capcodeEntry(0) + offsetof(kestrix::CapcodeEntry, enabled), 2, 0},
    {"Q6 capcode 1 enabled", Family::Q6, capcodeEntry(0) + offsetof(kestrix::CapcodeEntry, enabled), 255, 0},
    {"Q6 capcode 1 enabled", Family::Q6, capcodeEntry(0) + offsetof(kestrix::CapcodeEntry, enabled), 1, 1},
    {"Q6 capcode 2 private (no image bit, every pager keeps it)", Family::Q6,
     capcodeEntry(1) + offsetof(kestrix::CapcodeEntry, isPrivate), 0, 1},
    {"Q6 capcode 3 private (no image bit, every pager keeps it)", Family::Q6,
     capcodeEntry(2) + offsetof(kestrix::CapcodeEntry, isPrivate), 2, 1},
    {"Q6 capcode 5 private", Family::Q6, capcodeEntry(4) + offsetof(kestrix::CapcodeEntry, isPrivate), 255, 0},
    {"Q6 capcode 5 private", Family::Q6, capcodeEntry(4) + offsetof(kestrix::CapcodeEntry, isPrivate), 1, 1},
    {"Q6 message type, 2 bits", Family::Q6, capcodeEntry(2) + offsetof(kestrix::CapcodeEntry, toneDecoding), 7, 3},
    {"Q6 folder status check", Family::Q6,
     offsetof(kestrix::Q6Record, folders) + sizeof(kestrix::FolderEntry) * 3 + offsetof(kestrix::FolderEntry, statusCheck), 2, 1},
    {"Q6 hand programming disabled", Family::Q6, offsetof(kestrix::Q6Record, handProgrammingDisabled), 255, 1},
    {"Q6 contrast, 5 bits", Family::Q6, offsetof(kestrix::Q6Record, lcdContrast), 255, 31},
    {"Q6 check byte", Family::Q6, offsetof(kestrix::Q6Record, blockChecksums), 255, 255},
    {"Q7 capcode 6 enabled", Family::Q7, capcodeEntry(5) + offsetof(kestrix::CapcodeEntry, enabled), 2, 0},
    {"Q7 reminder interval, kept as value + 3 in 3 bits", Family::Q7, offsetof(kestrix::Q7Record, remindUserEvery), 4, 4},
    {"Q7 reminder interval, kept as value + 3 in 3 bits", Family::Q7, offsetof(kestrix::Q7Record, remindUserEvery), 5, 253},
    {"Q7 reminder interval, kept as value + 3 in 3 bits", Family::Q7, offsetof(kestrix::Q7Record, remindUserEvery), 255, 255},
    {"Q7 daily alarm", Family::Q7, offsetof(kestrix::Q7Record, dailyAlarm), 2, 1},
    {"Q3 startup text, not printable", Family::Q3, offsetof(kestrix::Q3Record, startupText) + 3, 0xE9, ' '},
    {"Q3 startup text, printable", Family::Q3, offsetof(kestrix::Q3Record, startupText) + 3, '~', '~'},
    {"Q3 serial number, not printable", Family::Q3, offsetof(kestrix::Q3Record, serialNo), 0x7F, ' '},
    {"Q3 canned word, not a letter", Family::Q3, offsetof(kestrix::Q3Record, canned) + 7, '1', ' '},
    {"Q3 canned word, a letter", Family::Q3, offsetof(kestrix::Q3Record, canned) + 7, 'q', 'q'},
    {"Q3 tone text, not a letter", Family::Q3, offsetof(kestrix::Q3Record, cannedTone) + 13, 0xC4, ' '},
    {"Q3 canned word, NUL", Family::Q3, offsetof(kestrix::Q3Record, canned), 0, 0},
    {"Q6 serial number, not printable", Family::Q6, offsetof(kestrix::Q6Record, serialNo) + 9, 0x80, ' '},
    {"Q6 startup text, kept byte for byte", Family::Q6, offsetof(kestrix::Q6Record, startupText), 0x80, 0x80},
    {"Q7 serial number, not printable", Family::Q7, offsetof(kestrix::Q7Record, serialNo), 0xFF, ' '},
    {"Q6 frequency, the point's place", Family::Q6, offsetof(kestrix::Q6Record, frequency) + 3, ',', '.'},
    {"Q3 frequency, an unfilled place", Family::Q3, offsetof(kestrix::Q3Record, frequency) + 7, '_', '0'},
    {"Q4 frequency, an unfilled place", Family::Q4, offsetof(kestrix::Q4Record, frequency) + 6, ' ', '0'},
    {"Q7 frequency, a letter (the windows refuse it)", Family::Q7, offsetof(kestrix::Q7Record, frequency) + 1, 'A', 'A'},
};

// Any family not matched in the switch, Q7 included, gets the Q7 table from the return after it.
std::span<const NarrowField> narrowFields(Family family)
{
    switch (family) {
    case Family::Q3:
        return q3NarrowFields();
    case Family::Q4:
        return q4NarrowFields();
    case Family::Q6:
        return q6NarrowFields();
    case Family::Q7:
        break;
    }
    return q7NarrowFields();
}

} // namespace

TEST(PagerValues, EachFieldGetsTheValueThePagerCanHold)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.loaded));
        // The buffer has the family's exact record length, which keepPagerValues requires.
        std::vector<std::byte> record(layoutOf(c.family).recordLength, std::byte{0});
        record[c.offset] = std::byte(c.loaded);
        keepPagerValues(c.family, record);
        EXPECT_EQ(static_cast<int>(record[c.offset]), c.held);
    }
}

// Random records: only the narrow fields, the Q6/Q7 capcode flags, the capcodes, texts,
// frequency and password that Load settles change, and a second Load changes nothing more.
TEST(PagerValues, NothingElseChangesAndASecondLoadKeepsTheRecord)
{
    // A fixed seed makes the random records the same on every run.
    std::mt19937 rng(2026);
    for (const Family family : {Family::Q3, Family::Q4, Family::Q6, Family::Q7}) {
        SCOPED_TRACE(static_cast<int>(family));
        // Every byte offset that Load may change for this family; all other bytes must come back
        // as they went in.
        std::set<std::size_t> narrow;
        // Each narrow field adds only its own single byte.
        for (const NarrowField& f : narrowFields(family))
            narrow.insert(f.offset);
        // Adds a run of size bytes starting at offset.
        const auto insert = [&](std::size_t offset, std::size_t size) {
            for (std::size_t i = 0; i < size; ++i)
                narrow.insert(offset + i);
        };
        // For Q6 and Q7, each of the six capcode entries contributes its two flags and its
        // four-byte capcode, all taken from the Q6 layout.
        if (family == Family::Q6 || family == Family::Q7) {
            for (std::size_t i = 0; i < 6; ++i) {
                narrow.insert(capcodeEntry(i) + offsetof(kestrix::CapcodeEntry, enabled));
                narrow.insert(capcodeEntry(i) + offsetof(kestrix::CapcodeEntry, isPrivate));
                insert(capcodeEntry(i) + offsetof(kestrix::CapcodeEntry, capcode), 4);
            }
            // Q6 and Q7 agree below offset 354.
            insert(offsetof(kestrix::Q6Record, serialNo), 10);
            insert(offsetof(kestrix::Q6Record, frequency), 8);
            insert(offsetof(kestrix::Q6Record, userPgmPassword), 4);
        } else if (family == Family::Q3) {
            using R = kestrix::Q3Record;
            // Q3 keeps four capcodes eight bytes apart, starting at capcode0.
            for (std::size_t g = 0; g < 4; ++g)
                insert(offsetof(R, capcode0) + 8 * g, 4);
            insert(offsetof(R, serialNo), 10);
            insert(offsetof(R, startupText), 14);
            insert(offsetof(R, canned), sizeof(R::canned));
            insert(offsetof(R, cannedTone), sizeof(R::cannedTone));
            insert(offsetof(R, frequency), 8);
            insert(offsetof(R, userPgmPassword), 4);
            insert(offsetof(R, ifMulti), 1);
        } else {
            // For Q4, only the frequency is added beyond the narrow fields.
            insert(offsetof(kestrix::Q4Record, frequency), 8);
        }
        for (int n = 0; n < 200; ++n) {
            std::vector<std::byte> record(layoutOf(family).recordLength);
            for (std::byte& b : record)
                b = std::byte(rng() & 0xFF);
            std::vector<std::byte> held = record;
            keepPagerValues(family, held);
            for (std::size_t i = 0; i < record.size(); ++i) {
                // Bytes outside the set must be untouched.
                if (!narrow.contains(i)) {
                    ASSERT_EQ(held[i], record[i]) << "record byte " << i;
                }
            }
            // A second Load of the held record must change nothing, so Load settles every value in
            // one pass.
            std::vector<std::byte> again = held;
            keepPagerValues(family, again);
            ASSERT_EQ(again, held);
        }
    }
}

// The IF multiplier a loaded Q2/Q3 record holds is the one the encoder stores for its stored
// frequency, whatever the file's byte. q3IFMultiplier reads each place as the encoder does:
// an unfilled place is a zero only once the frequency is stored.
TEST(PagerValues, TheIFMultiplierIsTheFrequencys)
{
    // loaded is the multiplier Load stores, and asIs reads the text unchanged. Below 200 gives 1,
    // 200 up to 900.0000 gives 2, and above that gives 5. "1__.0000" gives 2 as it stands but 1
    // once stored as "100.0000", and "20 .0000" gives 1 as it stands but 2 once stored as
    // "200.0000".
    const struct {
        const char* frequency;
        int loaded;  // the record's multiplier after Load, its frequency stored
        int asIs;    // q3IFMultiplier of the text as it stands
    } rows[] = {{"148.3375", 1, 1}, {"199.9999", 1, 1}, {"200.0000", 2, 2}, {"462.0125", 2, 2},
                {"900.0000", 2, 2}, {"900.0001", 5, 5}, {"929.0125", 5, 5}, {"1__.0000", 1, 2},
                {"9__.____", 2, 5}, {"20 .0000", 2, 1}, {"9:0.0000", 5, 5}, {"2/9.9999", 1, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.frequency);
        kestrix::Q3Record r{};
        std::memcpy(r.frequency, row.frequency, sizeof r.frequency);
        // Seven matches none of the stored multipliers, so the check shows that Load wrote the
        // byte.
        r.ifMulti = 7;
        keepPagerValues(Family::Q3, std::as_writable_bytes(std::span(&r, 1)));
        EXPECT_EQ(r.ifMulti, row.loaded);
        EXPECT_EQ(q3IFMultiplier(std::span<const char, 8>(row.frequency, 8)), row.asIs);
    }
}

// The capcode of a disabled row and a password the record does not ask for, which no window
// checks, load as the pager keeps them; the windows check an enabled row's capcode and a
// password in use, so Load leaves those for them to refuse.
TEST(PagerValues, WhatNoWindowChecksLoadsAsThePagerKeepsIt)
{
    struct Row {
        std::int32_t capcode;
        bool enabled;
        std::int32_t held;
    };
    // A disabled row keeps the capcode's low 21 bits: 3000000 − 2097152 = 902848, −1 gives
    // 2097151, and 16777216 gives 0. Enabled rows keep their value for the windows to refuse.
    const Row rows[] = {{3000000, false, 902848}, {10000000, false, 1611392}, {-1, false, 2097151},
                        {16777216, false, 0},     {5, false, 5},              {3000000, true, 3000000},
                        {-1, true, -1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.capcode) + (row.enabled ? ", enabled" : ", disabled"));
        kestrix::Q3Record q3{};
        q3.capcode2 = row.capcode;
        // Q3 marks a disabled row with any nonzero byte, and Q7 with an enabled byte other than 1,
        // such as 2 here.
        q3.capcodeDisabled2 = row.enabled ? 0 : 7;
        keepPagerValues(Family::Q3, std::as_writable_bytes(std::span(&q3, 1)));
        EXPECT_EQ(q3.capcode2, row.held);
        kestrix::Q7Record q7{};
        q7.capcodes[4].capcode = row.capcode;
        q7.capcodes[4].enabled = row.enabled ? 1 : 2;
        keepPagerValues(Family::Q7, std::as_writable_bytes(std::span(&q7, 1)));
        EXPECT_EQ(q7.capcodes[4].capcode, row.held);
    }

    struct Password {
        Family family;
        const char* text;
        bool inUse;
        const char* held;
    };
    // A password not in use is rewritten as the pager keeps it: on Q3, "12  " becomes "1200" and
    // "ABCD" becomes "abcd". A password in use loads unchanged.
    const Password passwords[] = {
        {Family::Q6, "ABCD", false, "1234"}, {Family::Q6, "ABCD", true, "ABCD"}, {Family::Q6, "\xFF\xFF\xFF\xFF", false, "????"},
        {Family::Q7, "12a4", false, "1214"}, {Family::Q7, ":;<=", false, ":;<="}, {Family::Q3, "ABCD", false, "abcd"},
        {Family::Q3, "ABCD", true, "ABCD"},  {Family::Q3, "\x80\x80\x80\x80", false, "0000"}, {Family::Q3, "12  ", false, "1200"},
        {Family::Q3, "ab12", false, "ab12"},
    };
    for (const Password& p : passwords) {
        SCOPED_TRACE(std::string(p.text) + (p.inUse ? ", in use" : ", not in use"));
        std::string held(4, '\0');
        if (p.family == Family::Q3) {
            kestrix::Q3Record r{};
            std::memcpy(r.userPgmPassword, p.text, 4);
            // Q3 counts 0 as in use and any other byte as not in use, which Load stores as 1.
            r.enUserPgm = p.inUse ? 0 : 9;
            keepPagerValues(p.family, std::as_writable_bytes(std::span(&r, 1)));
            EXPECT_EQ(r.enUserPgm, p.inUse ? 0 : 1);
            held.assign(r.userPgmPassword, 4);
        } else {
            kestrix::Q6Record r{};
            std::memcpy(r.userPgmPassword, p.text, 4);
            // Q6 and Q7 count 1 as in use.
            r.enUserPgm = p.inUse ? 1 : 0;
            // The Q6 struct is copied into a buffer of the family's own length, so the Q7 rows
            // rely on the layout the two families share.
            std::vector<std::byte> bytes(layoutOf(p.family).recordLength);
            std::memcpy(bytes.data(), &r, sizeof r);
            keepPagerValues(p.family, bytes);
            held.assign(reinterpret_cast<const char*>(bytes.data()) + offsetof(kestrix::Q6Record, userPgmPassword), 4);
        }
        EXPECT_EQ(held, p.held);
    }
}

TEST(PagerValues, WrongRecordLengthIsAProgrammingError)
{
    std::vector<std::byte> record(10);
    // A buffer of the wrong length makes keepPagerValues throw std::invalid_argument.
    EXPECT_THROW(keepPagerValues(Family::Q6, record), std::invalid_argument);
}
