/*
 * Golden tests that build the expected bytes of each default record field by field with Bytes and
 * compare them with a raw copy of defaultQ3Record, defaultQ4Record, defaultQ6Record and
 * defaultQ7Record. The Q7 expectation is not written out again: it is derived from the Q6 bytes by
 * inserting the reminder byte and a gap. Further tests check that the Q3 capcode-group accessors
 * land eight bytes apart, and that the entry setters pad, cut, reset tone settings and refuse
 * indices outside their array.
 */
#include "default_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "record_bytes.h"

namespace {

using namespace kestrix;
using recordtest::Bytes;
using recordtest::bytesOf;

// The default Q6Record, field by field from the records table.
std::vector<std::uint8_t> expectedQ6Default() {
    Bytes b;
    const char* capcodeNames[] = {"bbbbbb", "cccccc", "dddddd", "eeeeee", "ffffff", "gggggg"};
    for (int i = 0; i < 6; ++i) {
        // Each capcode entry is 20 bytes (4 + 1 + 1 + 4 + 4 + 6), only the first entry has its
        // second byte set to 1, and the capcodes run 8 to 13.
        b.le32(8 + i).u8(i == 0 ? 1 : 0).u8(1).u8s({1, 1, 1, 1}).u8s({0, 0, 0, 0}).text(capcodeNames[i], 6);
    }
    for (const char* name : {"1111", "2222", "3333", "4444", "5555", "6666", "7777", "8888", "9999", "aaaa",
                             "bbbb", "cccc"}) {
        // Twelve 6-byte entries follow, so 120 + 72 bytes are done before the four 16-byte
        // name-and-text entries.
        b.text(name).u8(1).u8(0);
    }
    b.text("gggggg").text("ToneOnly A").text("hhhhhh").text("ToneOnly B");
    b.text("iiiiii").text("ToneOnly C").text("jjjjjj").text("ToneOnly D");
    // Checks the running size at a known boundary, so a miscount in the parts above is reported
    // here and not as a shifted mismatch further on.
    EXPECT_EQ(b.size(), 256u);
    // 8 + 10 bytes take the offset from 256 to 274, where the commented ranges begin.
    b.text("148.3375").text("1234567890");
    b.u8s({1, 1, 1}).text("7315");                     // 274-280
    b.u8s({1, 10, 1, 3});                                // 281-284
    b.u8s({0, 0, 0, 0, 0, 0, 0});                        // 285-291 over-the-air
    b.text("gggggg").text("ffffff");                     // 292-303
    b.u8s({3, 3, 1, 21, 0}).u8s({0, 1, 2, 3});           // 304-312
    b.u8s({2, 0, 12, 0, 2}).text("Hello", 12);           // 313-329
    b.u8s({1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1});  // 330-343
    b.u8s({1, 0, 0, 6, 0, 0, 0, 0, 0, 1});              // 344-353
    EXPECT_EQ(b.size(), 354u);
    b.u8s({0, 0, 0, 1, 0, 1, 0, 0, 1, 0});              // 354-363
    // Brings the Q6 record to 376 bytes, the last 8 being two zero 32-bit words.
    b.zeros(4).le32(0).le32(0);
    return b.vector();
}

TEST(DefaultRecords, Q6MatchesTheTable) {
    EXPECT_EQ(bytesOf(defaultQ6Record()), expectedQ6Default());
}

TEST(DefaultRecords, Q7IsQ6WithReminderInsertedAndGap) {
    const auto q6 = expectedQ6Default();
    // Q7 keeps Q6's first 354 bytes, adds one byte, then Q6 bytes 354 to 367 land at 355 to 368.
    std::vector<std::uint8_t> expected(q6.begin(), q6.begin() + 354);
    expected.push_back(4);                                            // remindUserEvery
    expected.insert(expected.end(), q6.begin() + 354, q6.begin() + 368);
    expected.insert(expected.end(), 3, 0);                            // gap 369-371
    // The two trailing Q6 words move from 368 to 372, giving a 380-byte Q7 record.
    expected.insert(expected.end(), q6.begin() + 368, q6.end());
    EXPECT_EQ(bytesOf(defaultQ7Record()), expected);
}

TEST(DefaultRecords, Q3MatchesTheTable) {
    Bytes b;
    // Four capcode groups of a 32-bit capcode, two bytes and two zero bytes; the last group has no
    // trailing zeros, so the next field starts at 30.
    b.le32(8).u8s({0, 1}).zeros(2).le32(9).u8s({1, 1}).zeros(2);
    b.le32(10).u8s({1, 1}).zeros(2).le32(11).u8s({1, 1});
    b.text("462.7500").u8s({12, 1, 0, 0}).text("1234567890");           // 30-51
    b.u8s({2, 0, 0, 0}).text("7315");                                   // 52-59
    b.u8s({0, 10, 0, 0, 3, 1, 1, 1, 1, 0, 1, 0, 1}).u8s({0, 1, 2, 3});  // 60-76
    b.u8s({0, 0, 1, 0, 0, 0}).text("Hello", 14);                         // 77-96
    b.u8s({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});                           // 97-107
    b.u8s({0, 0, 1, 6, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 12, 1, 0, 0, 0});  // 108-127
    // After 128 bytes come twenty 6-character words and four 12-character texts, then two zero
    // words, for 304 bytes in all.
    EXPECT_EQ(b.size(), 128u);
    for (const char* word : {"apples", "pears ", "banana", "peach ", "mango ", "lemons", "cherry", "plums ",
                             "grapes", "figfig", "dates ", "peanut", "cheese", "guava ", "walnut", "wheat ",
                             "roses ", "tulips", "pony  ", "coffee"}) {
        b.text(word);
    }
    b.text("ToneOnlyMesA").text("ToneOnlyMesB").text("ToneOnlyMesC").text("ToneOnlyMesD");
    b.le32(0).le32(0);
    EXPECT_EQ(bytesOf(defaultQ3Record()), b.vector());
}

TEST(DefaultRecords, Q4MatchesTheTable) {
    Bytes b;
    b.u8s({0, 1, 0, 1}).le32(1234567).le32(22222).le32(1248).le32(1249);
    b.u8s({0, 1, 1}).text("457.5750").u8(2).le32(4466432).le32(131089);
    b.u8s({0, 6, 4, 0}).le32(450).u8(0).zeros(3);
    EXPECT_EQ(bytesOf(defaultQ4Record()), b.vector());
}

TEST(Q3CapcodeGroups, IndexReachesEachGroupAtItsOffset) {
    Q3Record r{};
    for (std::size_t g = 0; g < q3CapcodeGroupCount; ++g) {
        // Distinct values per group show an accessor that reaches the wrong group; for g = 2 the
        // capcode 0x01020302 stores 0x02 at byte 16 and 0x01 at byte 19.
        q3Capcode(r, g) = static_cast<std::int32_t>(0x01020300 + g);
        q3CapcodeDisabled(r, g) = static_cast<std::uint8_t>(0x40 + g);
        q3AlertReset(r, g) = static_cast<std::uint8_t>(0x50 + g);
    }
    const auto bytes = bytesOf(r);
    for (std::size_t g = 0; g < q3CapcodeGroupCount; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(bytes[8 * g], 0x00 + g);
        EXPECT_EQ(bytes[8 * g + 3], 0x01);
        EXPECT_EQ(bytes[8 * g + 4], 0x40 + g);
        EXPECT_EQ(bytes[8 * g + 5], 0x50 + g);
    }
}

TEST(EntrySetters, CapcodeEntrySetsFieldsAndResetsItsFunctions) {
    Q6Record r = defaultQ6Record();
    // Sets tone values that differ from the defaults, so the checks below prove that the setter
    // resets them rather than leaving them alone.
    r.capcodes[2].toneDecoding[1] = 3;
    r.capcodes[2].tonePriority[3] = 7;
    ASSERT_TRUE(setCapcodeEntry(r.capcodes, 2, 2097151, 1, 0, "xy"));
    const CapcodeEntry& e = r.capcodes[2];
    EXPECT_EQ(e.capcode, 2097151);
    EXPECT_EQ(e.enabled, 1);
    EXPECT_EQ(e.isPrivate, 0);
    EXPECT_EQ(std::vector<int>(std::begin(e.toneDecoding), std::end(e.toneDecoding)), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(std::vector<int>(std::begin(e.tonePriority), std::end(e.tonePriority)), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(std::string(e.name, 6), std::string("xy\0\0\0\0", 6));

    // A name longer than 6 characters is cut, not refused.
    ASSERT_TRUE(setCapcodeEntry(r.capcodes, 5, 8, 0, 1, "namelonger"));
    EXPECT_EQ(std::string(r.capcodes[5].name, 6), "namelo");
}

TEST(EntrySetters, BeepCodeEntryPadsAndCuts) {
    Q7Record r = defaultQ7Record();
    ASSERT_TRUE(setBeepCodeEntry(r.beepCodeEntries, 3, "abcdefgh", "short"));
    EXPECT_EQ(std::string(r.beepCodeEntries[3].name, 6), "abcdef");
    EXPECT_EQ(std::string(r.beepCodeEntries[3].toneOnlyText, 10), std::string("short\0\0\0\0\0", 10));
}

TEST(EntrySetters, IndexOutsideTheArrayChangesNothing) {
    Q6Record r = defaultQ6Record();
    const Q6Record before = r;
    // Index 6 is one past the last capcode entry, and size_t(-1) checks that the largest index
    // does not wrap into range.
    EXPECT_FALSE(setCapcodeEntry(r.capcodes, 6, 9, 1, 1, "zzzzzz"));
    EXPECT_FALSE(setCapcodeEntry(r.capcodes, static_cast<std::size_t>(-1), 9, 1, 1, "zzzzzz"));
    EXPECT_FALSE(setBeepCodeEntry(r.beepCodeEntries, 4, "zzzzzz", "zzzzzzzzzz"));
    // The whole record is compared byte for byte, so a refused call must write nothing at all.
    EXPECT_EQ(bytesOf(r), bytesOf(before));
}

}  // namespace
