// The Q6 and Q7 record functions through the library, with the simulated
// programmer standing in for the hardware.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kestrix/records.h"
#include "sim_export_test_support.h"

namespace {

using namespace exporttest;

using kestrix::Q6Record;
using kestrix::Q7Record;

// Path of the simulated programmer; the fixture registers it with identity 2, and openUntil copies
// it into the path record passed to openPagerProgrammer.
constexpr const char* simPath = "/sim/q6q7-records";

// Fixture over the identity 2 programmer with a pager inserted. A test that skips open() sees no
// programmer, which the first test relies on.
class Q6Q7RecordExports : public SimExportTest {
protected:
    Q6Q7RecordExports() : SimExportTest(simPath, 2) {}
    void open() {
        // Opening only starts the connection, so this polls with the bounded waitFor until both
        // the programmer and the pager report connected (-1), before any image is written to or
        // read from the pager.
        openUntil([] { return isPagerProgrammerConnected() == -1 && isPagerConnected() == -1; });
    }
    // Counts the debug-hook lines that contain the text. The lines are collected from the
    // library's worker thread under DebugLines' mutex.
    int linesWith(const std::string& text) { return debug_.linesWith(text); }
};

// Copies an object's raw bytes so a whole record can be compared byte for byte, padding included,
// with a readable gtest failure message.
template <class T>
std::vector<std::uint8_t> bytesOf(const T& value) {
    std::vector<std::uint8_t> out(sizeof value);
    std::memcpy(out.data(), &value, sizeof value);
    return out;
}

// With no programmer opened, only the default getters answer -1. Every contents, set and verify
// call answers 0, leaves the caller's record unchanged and runs no verification.
TEST_F(Q6Q7RecordExports, WithoutProgrammerOnlyDefaultsAnswer) {
    Q6Record q6{};
    Q7Record q7{};
    ASSERT_EQ(getQ6Default(&q6, KESTRIX_Q6_RECORD_LENGTH), -1);
    ASSERT_EQ(getQ7Default(&q7, KESTRIX_Q7_RECORD_LENGTH), -1);
    EXPECT_EQ(std::string(q6.frequency, 8), "148.3375");
    EXPECT_EQ(std::string(q6.userPgmPassword, 4), "7315");
    EXPECT_EQ(q7.remindUserEvery, 4);
    // Snapshots are taken after the defaults fill the records, so any write by a refused call
    // shows in the comparisons at the end.
    const auto q6Before = bytesOf(q6);
    const auto q7Before = bytesOf(q7);
    EXPECT_EQ(getQ6Contents(&q6, KESTRIX_Q6_RECORD_LENGTH), 0);
    EXPECT_EQ(setQ6Contents(&q6, KESTRIX_Q6_RECORD_LENGTH), 0);
    EXPECT_EQ(isQ6EEPROMVerified(), 0);
    EXPECT_EQ(getQ7Contents(&q7, KESTRIX_Q7_RECORD_LENGTH), 0);
    EXPECT_EQ(setQ7Contents(&q7, KESTRIX_Q7_RECORD_LENGTH), 0);
    EXPECT_EQ(isQ7EEPROMVerified(), 0);
    EXPECT_EQ(bytesOf(q6), q6Before);
    EXPECT_EQ(bytesOf(q7), q7Before);
    EXPECT_EQ(linesWith("Verifying EEPROM"), 0);
}

// Any length other than the family's own is refused with 0, and so is a null pointer with the
// right length, and none of these calls writes to the buffer.
TEST_F(Q6Q7RecordExports, WrongLengthsAreRefusedAndTouchNothing) {
    open();
    Q7Record q7{};
    // A Q7 record is set first so that the final verification shows the refused calls did not
    // disturb the image already in place.
    ASSERT_EQ(getQ7Default(&q7, KESTRIX_Q7_RECORD_LENGTH), -1);
    ASSERT_EQ(setQ7Contents(&q7, KESTRIX_Q7_RECORD_LENGTH), -1);
    std::array<std::uint8_t, 400> buffer;
    buffer.fill(0xA5);
    const auto untouched = buffer;
    // Covers zero, a negative value, one byte short or long, and the other families' lengths;
    // SCOPED_TRACE names the length that fails.
    for (const int32_t length : std::initializer_list<int32_t>{0, -1, KESTRIX_Q6_RECORD_LENGTH - 1, KESTRIX_Q6_RECORD_LENGTH + 1,
                                 KESTRIX_Q7_RECORD_LENGTH, KESTRIX_Q3_RECORD_LENGTH}) {
        SCOPED_TRACE(length);
        EXPECT_EQ(getQ6Default(buffer.data(), length), 0);
        EXPECT_EQ(getQ6Contents(buffer.data(), length), 0);
        EXPECT_EQ(setQ6Contents(buffer.data(), length), 0);
    }
    for (const int32_t length : std::initializer_list<int32_t>{0, KESTRIX_Q7_RECORD_LENGTH - 1, KESTRIX_Q6_RECORD_LENGTH, KESTRIX_Q4_RECORD_LENGTH}) {
        SCOPED_TRACE(length);
        EXPECT_EQ(getQ7Default(buffer.data(), length), 0);
        EXPECT_EQ(getQ7Contents(buffer.data(), length), 0);
        EXPECT_EQ(setQ7Contents(buffer.data(), length), 0);
    }
    // Comparing the whole 0xA5-filled buffer with its copy catches even one byte written by a
    // refused call.
    EXPECT_EQ(buffer, untouched);
    EXPECT_EQ(getQ6Default(nullptr, KESTRIX_Q6_RECORD_LENGTH), 0);
    EXPECT_EQ(getQ6Contents(nullptr, KESTRIX_Q6_RECORD_LENGTH), 0);
    EXPECT_EQ(setQ6Contents(nullptr, KESTRIX_Q6_RECORD_LENGTH), 0);
    EXPECT_EQ(getQ7Default(nullptr, KESTRIX_Q7_RECORD_LENGTH), 0);
    EXPECT_EQ(getQ7Contents(nullptr, KESTRIX_Q7_RECORD_LENGTH), 0);
    EXPECT_EQ(setQ7Contents(nullptr, KESTRIX_Q7_RECORD_LENGTH), 0);
    EXPECT_EQ(isQ7EEPROMVerified(), -1);  // the image from before is intact
}

// Set puts the record into the image and verifies both families. Get reads it back from the image,
// so fields the image does not keep come back as the image holds them.
TEST_F(Q6Q7RecordExports, Q7RecordTravelsThroughTheImageToThePager) {
    open();
    Q7Record record{};
    ASSERT_EQ(getQ7Default(&record, KESTRIX_Q7_RECORD_LENGTH), -1);
    record.capcodes[3].capcode = 1234567;
    record.remindUserEvery = 2;
    std::memcpy(record.capcodes[5].name, "zzzzzz", 6);  // not kept by the image
    const auto sent = bytesOf(record);
    // Set must not change the caller's record.
    ASSERT_EQ(setQ7Contents(&record, KESTRIX_Q7_RECORD_LENGTH), -1);
    EXPECT_EQ(bytesOf(record), sent);
    EXPECT_EQ(isQ7EEPROMVerified(), -1);
    EXPECT_EQ(isQ6EEPROMVerified(), -1);  // one test for both families
    // One set call is expected to log exactly two verification lines.
    EXPECT_EQ(linesWith("Verifying EEPROM"), 2);

    Q7Record back{};
    ASSERT_EQ(getQ7Contents(&back, KESTRIX_Q7_RECORD_LENGTH), -1);
    EXPECT_EQ(back.capcodes[3].capcode, 1234567);
    EXPECT_EQ(back.remindUserEvery, 2);
    EXPECT_EQ(std::string(back.capcodes[5].name, 6), "gggggg");
    EXPECT_EQ(back.synthDivider, 85846);
    EXPECT_EQ(back.synthReference, 1024);

    // Written to the pager, the image starts as the image table gives it.
    ASSERT_EQ(WriteEEPROM(), -1);
    // WriteEEPROM only starts the transfer, so completion is polled for up to ten seconds before
    // the pager memory is read.
    ASSERT_TRUE(waitFor([] { return isWriteEEPROMComplete() == -1; }));
    std::array<std::uint8_t, 256> memory{};
    // The simulator's memory calls answer 0 on success, unlike the -1 of the library's record
    // calls.
    ASSERT_EQ(kestrixSimGetPagerMemory(simPath, memory.data()), 0);
    // The first nine bytes are fixed values that the image table gives.
    EXPECT_EQ(std::vector<std::uint8_t>(memory.begin(), memory.begin() + 9),
              (std::vector<std::uint8_t>{0x47, 0xE0, 0x1E, 0x0D, 0x47, 0x80, 0xE0, 0x0A, 0x37}));
    // The capcode is stored little-endian in bytes 25 to 27, with only the low five bits of byte
    // 27 used. For 1234567 = 0x12D687, the bytes are 0x87, 0xD6 and 0x12.
    EXPECT_EQ(memory[25] | memory[26] << 8 | (memory[27] & 0x1F) << 16, 1234567);
    EXPECT_EQ(memory[255], 0xD0);
}

// A pager whose check byte was changed after the write fails verification on read-back, while get
// still returns the stored byte.
TEST_F(Q6Q7RecordExports, PagerWithABadCheckByteFailsTheTest) {
    open();
    Q6Record record{};
    ASSERT_EQ(getQ6Default(&record, KESTRIX_Q6_RECORD_LENGTH), -1);
    ASSERT_EQ(setQ6Contents(&record, KESTRIX_Q6_RECORD_LENGTH), -1);
    ASSERT_EQ(WriteEEPROM(), -1);
    ASSERT_TRUE(waitFor([] { return isWriteEEPROMComplete() == -1; }));
    std::array<std::uint8_t, 256> memory{};
    ASSERT_EQ(kestrixSimGetPagerMemory(simPath, memory.data()), 0);
    // XOR with 1 flips exactly one bit, so the byte always differs from the one written.
    memory[47] ^= 0x01;
    ASSERT_EQ(kestrixSimSetPagerMemory(simPath, memory.data()), 0);

    // ReadEEPROM loads the changed pager memory into the image, so the verification that follows
    // judges the altered bytes.
    ASSERT_EQ(ReadEEPROM(), -1);
    ASSERT_TRUE(waitFor([] { return isReadEEPROMComplete() == -1; }));
    EXPECT_EQ(isQ6EEPROMVerified(), 0);
    Q6Record back{};
    // Get still answers -1 after a failed check, so a record's contents and its verification are
    // separate answers.
    ASSERT_EQ(getQ6Contents(&back, KESTRIX_Q6_RECORD_LENGTH), -1);
    // The altered byte comes back as it is, in blockChecksums[2], and is not corrected on read.
    EXPECT_EQ(back.blockChecksums[2], memory[47]);
}

}  // namespace
