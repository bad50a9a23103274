// The Q3 and Q4 record functions through the library, with the simulated
// programmer standing in for the hardware.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <initializer_list>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../support/scoped_directory.h"
#include "sim_export_test_support.h"

namespace {

using namespace exporttest;

// Path of the programmer for these tests; the fixture adds it with identity 1.
constexpr const char* simPath = "/sim/q3q4-records";

// A fresh temporary current directory for the dump files.
using TemporaryDirectory = testsupport::ScopedDirectory;

// Reads a whole file as bytes. A missing file gives an empty string, so a comparison against it
// fails rather than throwing.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fixture over the identity 1 programmer. open() waits only for the programmer, since these tests
// work on the image and never write the pager.
class RecordExports : public SimExportTest {
protected:
    RecordExports() : SimExportTest(simPath, 1) {}
    void open() { openUntil([] { return isPagerProgrammerConnected() == -1; }); }
};

using Q3Bytes = std::array<std::uint8_t, KESTRIX_Q3_RECORD_LENGTH>;
using Q4Bytes = std::array<std::uint8_t, KESTRIX_Q4_RECORD_LENGTH>;

// With no programmer opened, only the defaults answer. Every other call answers 0, leaves the
// records unchanged and writes no dump file.
TEST_F(RecordExports, WithoutProgrammerOnlyDefaultsAnswer) {
    // The dump files are written to the current directory, which this object replaces, so an
    // emptiness check sees any dump written.
    TemporaryDirectory dir;
    Q3Bytes q3{};
    Q4Bytes q4{};
    EXPECT_EQ(getQ3Default(q3.data(), KESTRIX_Q3_RECORD_LENGTH), -1);
    EXPECT_EQ(getQ4Default(q4.data(), KESTRIX_Q4_RECORD_LENGTH), -1);
    const Q3Bytes q3Before = q3;
    const Q4Bytes q4Before = q4;
    EXPECT_EQ(getQ3Contents(q3.data(), KESTRIX_Q3_RECORD_LENGTH), 0);
    EXPECT_EQ(setQ3Contents(q3.data(), KESTRIX_Q3_RECORD_LENGTH), 0);
    EXPECT_EQ(isQ3EEPROMVerified(), 0);
    EXPECT_EQ(getQ4Contents(q4.data(), KESTRIX_Q4_RECORD_LENGTH), 0);
    EXPECT_EQ(setQ4Contents(q4.data(), KESTRIX_Q4_RECORD_LENGTH), 0);
    EXPECT_EQ(isQ4EEPROMVerified(), 0);
    EXPECT_EQ(q3, q3Before);
    EXPECT_EQ(q4, q4Before);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));  // no dumps without a programmer
}

// Refused lengths for both families leave the 0xA5 fill untouched and write no dump.
TEST_F(RecordExports, WrongLengthsAreRefusedAndTouchNothing) {
    open();
    TemporaryDirectory dir;
    std::array<std::uint8_t, 400> buffer;
    buffer.fill(0xA5);
    const auto untouched = buffer;
    // Zero, a negative value, one byte off on either side, and the lengths of other families.
    for (const int32_t length : std::initializer_list<int32_t>{0, -1, KESTRIX_Q3_RECORD_LENGTH - 1, KESTRIX_Q3_RECORD_LENGTH + 1,
                                 KESTRIX_Q4_RECORD_LENGTH, KESTRIX_Q6_RECORD_LENGTH}) {
        SCOPED_TRACE(length);
        EXPECT_EQ(getQ3Default(buffer.data(), length), 0);
        EXPECT_EQ(getQ3Contents(buffer.data(), length), 0);
        EXPECT_EQ(setQ3Contents(buffer.data(), length), 0);
    }
    for (const int32_t length : std::initializer_list<int32_t>{0, KESTRIX_Q4_RECORD_LENGTH - 1, KESTRIX_Q4_RECORD_LENGTH + 1, KESTRIX_Q3_RECORD_LENGTH}) {
        SCOPED_TRACE(length);
        EXPECT_EQ(getQ4Default(buffer.data(), length), 0);
        EXPECT_EQ(getQ4Contents(buffer.data(), length), 0);
        EXPECT_EQ(setQ4Contents(buffer.data(), length), 0);
    }
    // The whole buffer is compared with its copy, so one stray byte written by any refused call
    // fails the test.
    EXPECT_EQ(buffer, untouched);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Set encodes the record into the image, verifies it and writes ToEEPROM.dmp. Get decodes the
// image and writes FromEEPROM.dmp.
TEST_F(RecordExports, Q3RecordsTravelThroughTheImageAndLeaveDumps) {
    open();
    TemporaryDirectory dir;
    Q3Bytes record{};
    ASSERT_EQ(getQ3Default(record.data(), KESTRIX_Q3_RECORD_LENGTH), -1);
    record[0] = 0x2A;  // capcode of group 0: 42
    const Q3Bytes sent = record;
    ASSERT_EQ(setQ3Contents(record.data(), KESTRIX_Q3_RECORD_LENGTH), -1);
    // Set must not write back into the caller's buffer.
    EXPECT_EQ(record, sent);  // the caller's record is not changed
    EXPECT_EQ(isQ3EEPROMVerified(), -1);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "ToEEPROM.dmp"));

    Q3Bytes back{};
    ASSERT_EQ(getQ3Contents(back.data(), KESTRIX_Q3_RECORD_LENGTH), -1);
    EXPECT_EQ(back[0], 0x2A);
    // Bytes 30 to 37 hold a frequency text that the defaults set and the round trip keeps.
    EXPECT_EQ(std::memcmp(&back[30], "462.7500", 8), 0);
    // The image read back is the one written, so both dumps show the same bytes.
    const std::string from = fileText(dir.path() / "FromEEPROM.dmp");
    // rfind from position 0 is a prefix test: the dump must begin at offset 00000000 with the byte
    // 0x2A set above.
    EXPECT_EQ(from.rfind("00000000: 2A 00 80 09 ", 0), 0u) << from;
    // The two dumps must match byte for byte.
    EXPECT_EQ(from, fileText(dir.path() / "ToEEPROM.dmp"));
}

// Removing the directory while it is current makes both dump files fail to open. The record calls
// still answer -1, and the only cost is a message on stderr and on the debug hook.
TEST_F(RecordExports, UnwritableCurrentDirectoryCostsOnlyAMessage) {
    open();
    TemporaryDirectory dir;
    dir.removeWhileInside();

    Q3Bytes record{};
    ASSERT_EQ(getQ3Default(record.data(), KESTRIX_Q3_RECORD_LENGTH), -1);
    // Stderr is captured around these three calls only, so each message found belongs to them.
    testing::internal::CaptureStderr();
    const int32_t set = setQ3Contents(record.data(), KESTRIX_Q3_RECORD_LENGTH);
    const int32_t verified = isQ3EEPROMVerified();
    Q3Bytes back{};
    const int32_t got = getQ3Contents(back.data(), KESTRIX_Q3_RECORD_LENGTH);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(set, -1);
    EXPECT_EQ(verified, -1);
    EXPECT_EQ(got, -1);
    // Get still decodes the image even though its dump could not be written.
    EXPECT_EQ(std::memcmp(&back[30], "462.7500", 8), 0);
    for (const char* name : {"ToEEPROM.dmp", "FromEEPROM.dmp"}) {
        const std::string message = std::string("Cannot open dump file ") + name;
        EXPECT_NE(err.find(message), std::string::npos) << err;
        EXPECT_TRUE(debug_.contains(message)) << name;
    }
}

// FIFOs stand where the dump files go. Opening a FIFO to write blocks until a reader appears, so
// the calls run on another thread and must end within ten seconds.
TEST_F(RecordExports, FifosNamedLikeTheDumpsNeverBlock) {
    open();
    TemporaryDirectory dir;
    for (const char* name : {"ToEEPROM.dmp", "FromEEPROM.dmp"}) {
        ASSERT_EQ(::mkfifo(name, 0600), 0) << name;
    }
    Q3Bytes record{};
    ASSERT_EQ(getQ3Default(record.data(), KESTRIX_Q3_RECORD_LENGTH), -1);
    record[0] = 0x2A;
    Q3Bytes back{};
    testing::internal::CaptureStderr();
    // launch::async forces a separate thread, so the main thread can time the calls and unblock
    // them if needed.
    auto calls = std::async(std::launch::async, [&] {
        return std::pair{setQ3Contents(record.data(), KESTRIX_Q3_RECORD_LENGTH),
                         getQ3Contents(back.data(), KESTRIX_Q3_RECORD_LENGTH)};
    });
    // If ended is false, a call is stuck waiting on a FIFO.
    const bool ended = calls.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    std::vector<int> readers;
    // Read ends opened with O_NONBLOCK open at once and release a writer blocked in open, so
    // calls.get() below can return instead of hanging the whole run.
    if (!ended) {
        // Readers let writers blocked on the FIFOs go on.
        for (const char* name : {"ToEEPROM.dmp", "FromEEPROM.dmp"}) {
            readers.push_back(::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        }
    }
    // The readers are closed only after both calls have returned.
    const auto [set, got] = calls.get();
    for (const int reader : readers) {
        ::close(reader);
    }
    const std::string err = testing::internal::GetCapturedStderr();

    // The timeout is reported only here, after any stuck call has been released and joined.
    EXPECT_TRUE(ended) << "a record function waited for a FIFO reader";
    EXPECT_EQ(set, -1);
    EXPECT_EQ(got, -1);
    EXPECT_EQ(back[0], 0x2A);
    for (const char* name : {"ToEEPROM.dmp", "FromEEPROM.dmp"}) {
        // A FIFO must be refused as not a regular file, and left in place rather than replaced.
        const std::string message = std::string("Cannot open dump file ") + name + ": Not a regular file";
        EXPECT_NE(err.find(message), std::string::npos) << err;
        EXPECT_TRUE(debug_.contains(message)) << name;
        EXPECT_TRUE(std::filesystem::is_fifo(dir.path() / name)) << name;
    }
}

// The Q4 record round-trips with verification answering -1 and no dump written; the synthesizer
// words come back from the encoder.
TEST_F(RecordExports, Q4RecordsTravelThroughTheImageWithoutChecks) {
    open();
    TemporaryDirectory dir;
    Q4Bytes record{};
    ASSERT_EQ(getQ4Default(record.data(), KESTRIX_Q4_RECORD_LENGTH), -1);
    record[44] = 0x7B;  // pagerNumber 123
    // The page number is stored little-endian, so 123 is 0x7B followed by 0x00.
    record[45] = 0x00;
    ASSERT_EQ(setQ4Contents(record.data(), KESTRIX_Q4_RECORD_LENGTH), -1);
    EXPECT_EQ(isQ4EEPROMVerified(), -1);

    Q4Bytes back{};
    ASSERT_EQ(getQ4Contents(back.data(), KESTRIX_Q4_RECORD_LENGTH), -1);
    EXPECT_EQ(back[44], 0x7B);
    // The synthesizer words come back as the encoder computed them, not the defaults.
    std::int32_t wordA = 0;
    // memcpy reads the four bytes at offset 32 without assuming alignment, in host byte order.
    std::memcpy(&wordA, &back[32], sizeof wordA);
    EXPECT_EQ(wordA, 8932864);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));  // Q4 leaves no dumps
}

}  // namespace
