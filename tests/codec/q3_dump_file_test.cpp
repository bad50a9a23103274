/*
 * Checks the text dump of an EEPROM image and the writing of that text to a file. formatDump turns
 * bytes into lines of sixteen, each an eight-digit hex offset, the bytes as two-digit hex, a tab,
 * and the bytes as characters with '.' for any outside 0x20-0x7E. writeDumpFile writes that text
 * under a name relative to the working directory and returns false on failure. On failure it hands
 * "Cannot open dump file <name>: <reason>" to an optional callback and also prints it on standard
 * error. The file tests run inside dir_, whose path the relative names resolve to, as the checks
 * through dir_.path() show.
 */
#include "q3_dump_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/resource.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <ostream>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "q3_default_image.h"
#include "../support/scoped_directory.h"
#include "../support/special_files.h"

namespace {

using kestrix::formatDump;
using kestrix::writeDumpFile;

// Joins the sixteen expected lines, each ended by a newline, into the text formatDump should
// return.
std::string joinedLines(const std::array<const char*, 16>& lines) {
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

// Reads in binary mode so the dump's newlines and tabs come back byte for byte.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Q3DumpFormat, DefaultImageGivesSixteenLines) {
    EXPECT_EQ(formatDump(q3test::defaultImage), joinedLines(q3test::defaultDumpLines));
}

// Twenty bytes are set and the other twelve of the 32 stay zero, so the second line ends in twelve
// 00 bytes shown as dots. 0x1E and 0x1F print as '.', 0x20 as a space and 0x7E as '~', while 0x7F,
// 0x80 and 0xFF are dots, which pins both ends of the printable range.
TEST(Q3DumpFormat, OffsetsAreLowerCaseAndPrintableRangeIsExact) {
    std::vector<std::uint8_t> bytes(32);
    for (std::size_t i = 0; i < 16; ++i) {
        bytes[i] = static_cast<std::uint8_t>(0x1E + i);  // straddles 0x20
    }
    bytes[16] = 0x7E;
    bytes[17] = 0x7F;
    bytes[18] = 0x80;
    bytes[19] = 0xFF;
    const std::string text = formatDump(bytes);
    EXPECT_EQ(text,
              "00000000: 1E 1F 20 21 22 23 24 25 26 27 28 29 2A 2B 2C 2D \t.. !\"#$%&'()*+,-\n"
              "00000010: 7E 7F 80 FF 00 00 00 00 00 00 00 00 00 00 00 00 \t~...............\n");
}

class Q3DumpFileTest : public ::testing::Test {
protected:
    testsupport::ScopedDirectory dir_;
};

// The 5000-byte old file is longer than the dump (16 lines of 76 characters, 1216 in all), so the
// equality check shows the file was cut to the new length rather than overwritten in place. The
// second write makes a new file whose permission bits must be exactly 0600.
TEST_F(Q3DumpFileTest, WritesOwnerOnlyFileAndReplacesOlderContent) {
    {
        std::ofstream old("FromEEPROM.dmp");
        old << std::string(5000, 'x');
    }
    ASSERT_EQ(::chmod("FromEEPROM.dmp", 0600), 0);
    EXPECT_TRUE(writeDumpFile("FromEEPROM.dmp", q3test::defaultImage));
    EXPECT_EQ(fileText(dir_.path() / "FromEEPROM.dmp"), joinedLines(q3test::defaultDumpLines));

    ASSERT_TRUE(writeDumpFile("ToEEPROM.dmp", q3test::defaultImage));
    struct stat st {};
    ASSERT_EQ(::stat("ToEEPROM.dmp", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// ToEEPROM.dmp is a symbolic link to another file; the write must fail without following it, so
// the target keeps its text. The message must start with the fixed prefix and name, and the same
// text must appear on standard error too.
TEST_F(Q3DumpFileTest, RefusesSymbolicLinkAndLeavesItsTargetAlone) {
    const auto target = dir_.path() / "elsewhere.txt";
    {
        std::ofstream out(target);
        out << "keep me";
    }
    std::filesystem::create_symlink(target, dir_.path() / "ToEEPROM.dmp");

    std::string reported;
    // Standard error is captured because writeDumpFile prints the message there as well as handing
    // it to the callback.
    testing::internal::CaptureStderr();
    const bool written = writeDumpFile("ToEEPROM.dmp", q3test::defaultImage,
                                       [&](const std::string& message) { reported = message; });
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(written);
    EXPECT_EQ(fileText(target), "keep me");
    EXPECT_EQ(reported.rfind("Cannot open dump file ToEEPROM.dmp: ", 0), 0u) << reported;
    EXPECT_NE(err.find(reported), std::string::npos) << err;
}

// The reason is strerror's text for ENOENT, and standard error must hold exactly the message and
// one newline.
TEST_F(Q3DumpFileTest, ReportsUnwritableDirectoryWithReason) {
    dir_.removeWhileInside();  // a directory that is gone takes no new files, not even root's
    std::string reported;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeDumpFile("FromEEPROM.dmp", q3test::defaultImage,
                               [&](const std::string& message) { reported = message; }));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reported, "Cannot open dump file FromEEPROM.dmp: No such file or directory");
    EXPECT_EQ(err, reported + "\n");
}

// Names that are not regular files: each is refused at once and left as it was.
struct SpecialFile {
    // Readable kind, printed by PrintTo and used in the trace of each run.
    const char* kind;
    const char* id;  // for the test's name
    // Makes it at name: an empty text, or why this machine does not allow it.
    std::string (*make)(const char* name, int& keepOpen);
    // The st_mode type bits lstat must still report after the refused write, which shows the name
    // was neither replaced nor removed.
    mode_t type;
};

std::string makeFifo(const char* name, int&) {
    return testsupport::cannotMakeSpecialFile(testsupport::SpecialFile::fifo, name);
}

// Also opens the FIFO's read end without blocking and hands its descriptor back through keepOpen,
// so the test can later read whether any dump text reached the FIFO.
std::string makeFifoWithReader(const char* name, int& keepOpen) {
    if (std::string why = makeFifo(name, keepOpen); !why.empty()) {
        return why;
    }
    keepOpen = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return keepOpen >= 0 ? std::string() : std::string("cannot open a FIFO's reader: ") + std::strerror(errno);
}

std::string makeSocket(const char* name, int&) {
    return testsupport::cannotMakeSpecialFile(testsupport::SpecialFile::socket, name);
}

std::string makeDirectory(const char* name, int&) {
    return testsupport::cannotMakeSpecialFile(testsupport::SpecialFile::directory, name);
}

// Needs the right to make device nodes.
std::string makeCharDevice(const char* name, int&) {
    return testsupport::cannotMakeSpecialFile(testsupport::SpecialFile::charDevice, name);
}

// Makes a FIFO named "fifo" in the working directory and a symbolic link called name pointing at
// it; the test removes "fifo" after each name.
std::string makeLinkToFifo(const char* name, int& keepOpen) {
    if (std::string why = makeFifo("fifo", keepOpen); !why.empty()) {
        return why;
    }
    return ::symlink("fifo", name) == 0 ? std::string() : std::string("cannot make a link: ") + std::strerror(errno);
}

// The link case expects S_IFLNK because lstat reports the link itself, not the FIFO it points to.
const SpecialFile specialFiles[] = {
    {"FIFO without a reader", "Fifo", makeFifo, S_IFIFO},
    {"FIFO with a reader", "FifoWithReader", makeFifoWithReader, S_IFIFO},
    {"socket", "Socket", makeSocket, S_IFSOCK},
    {"directory", "Directory", makeDirectory, S_IFDIR},
    {"character device", "CharacterDevice", makeCharDevice, S_IFCHR},
    {"symbolic link to a FIFO", "LinkToFifo", makeLinkToFifo, S_IFLNK},
};

// gtest prints a parameter through this overload, so failure output shows the kind instead of the
// struct's raw bytes.
void PrintTo(const SpecialFile& special, std::ostream* out) {
    *out << special.kind;
}

class Q3DumpFileSpecialTest : public Q3DumpFileTest, public ::testing::WithParamInterface<SpecialFile> {};

// Test names come from id, e.g. EveryKind/Q3DumpFileSpecialTest.IsRefusedAtOnce/Fifo.
INSTANTIATE_TEST_SUITE_P(EveryKind, Q3DumpFileSpecialTest, ::testing::ValuesIn(specialFiles),
                         [](const auto& made) { return std::string(made.param.id); });

TEST_P(Q3DumpFileSpecialTest, IsRefusedAtOnce) {
    const SpecialFile& special = GetParam();
    // Each dump name gets its own freshly made special file; the cleanup at the end of the loop
    // removes it before the next name.
    for (const char* name : {kestrix::fromEepromDumpName, kestrix::toEepromDumpName}) {
        SCOPED_TRACE(std::string(special.kind) + " named " + name);
        int keepOpen = -1;
        // GTEST_SKIP returns from the test, so a machine that cannot make the file leaves any
        // remaining name untried.
        if (const std::string why = special.make(name, keepOpen); !why.empty()) {
            GTEST_SKIP() << why;
        }
        std::string reported;
        // The write runs on its own thread, so an open that blocks, as opening a FIFO for writing
        // with no reader does, becomes a timed failure instead of a hung test.
        auto call = std::async(std::launch::async, [&] {
            return writeDumpFile(name, q3test::defaultImage, [&](const std::string& m) { reported = m; });
        });
        // After five seconds a failure is recorded, but the thread must still finish before the
        // references its lambda captured go out of scope.
        if (call.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "still waiting after 5 s";
            // A reader lets a writer blocked on the FIFO go on.
            const int reader = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            call.wait();
            if (reader >= 0) {
                ::close(reader);
            }
        }
        // Every kind, the FIFOs and the link included, must be refused with the one reason "Not a
        // regular file".
        EXPECT_FALSE(call.get());
        EXPECT_EQ(reported, std::string("Cannot open dump file ") + name + ": Not a regular file");
        struct stat st {};
        ASSERT_EQ(::lstat(name, &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, special.type);
        // With the test's reader open, read returns 0 when no writer holds the FIFO, or -1 with
        // EAGAIN when one does but wrote nothing; a positive count means dump text got through.
        if (special.type == S_IFIFO && keepOpen >= 0) {
            char byte = 0;
            EXPECT_LE(::read(keepOpen, &byte, 1), 0) << "the reader got dump text";
        }
        if (keepOpen >= 0) {
            ::close(keepOpen);
        }
        // remove_all also deletes the directory case; removing "fifo" matters only after the link
        // case and finds nothing otherwise.
        std::filesystem::remove_all(name);
        std::filesystem::remove("fifo");
    }
}

// Writes a dump in a child process whose files may not grow past `limit` bytes (the write that
// would pass it fails instead of ending the process): exit code 0 when the dump was refused and
// the message handed on, 1 otherwise.
[[noreturn]] void dumpUnderSizeLimit(const char* name, std::span<const std::uint8_t> bytes, rlim_t limit) {
    // Runs only in the death test's child, so ignoring SIGXFSZ and lowering the file size limit do
    // not reach other tests; exit code 2 marks a setup failure so it cannot pass as 0.
    rlimit size{};
    if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || ::getrlimit(RLIMIT_FSIZE, &size) != 0) {
        std::_Exit(2);
    }
    // Only the soft limit is lowered; the hard limit is left as it was.
    size.rlim_cur = limit;
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0) {
        std::_Exit(2);
    }
    std::string reported;
    const bool written = writeDumpFile(name, bytes, [&](const std::string& m) { reported = m; });
    // Prints the outcome so a failing death test shows what the child saw.
    std::fprintf(stderr, "written %d, reported \"%s\"\n", written ? 1 : 0, reported.c_str());
    // Code 0 needs both a false return and the message built from EFBIG's strerror text, which a
    // write past RLIMIT_FSIZE yields once SIGXFSZ is ignored.
    std::_Exit(!written && reported == std::string("Cannot open dump file ") + name + ": " + std::strerror(EFBIG)
                   ? 0
                   : 1);
}

using Q3DumpFileDeathTest = Q3DumpFileTest;

// A dump that cannot be written whole says so as one that cannot be opened does, whether the
// stream's write or its close meets the failure; what was written stays as far as it got.
TEST_F(Q3DumpFileDeathTest, DumpCutShortIsReported) {
    // The fast style forks without re-running the test binary, so the child keeps this test's
    // working directory and calls dumpUnderSizeLimit directly.
    GTEST_FLAG_SET(death_test_style, "fast");
    constexpr rlim_t limit = 1000;  // room for the messages on the captured standard error
    // 4096 bytes give 256 lines of 76 characters, 19456 in all, against the default image's 1216.
    const std::vector<std::uint8_t> large(4096, 0x41);
    const struct {
        const char* road;
        const char* name;
        std::span<const std::uint8_t> bytes;
    } cases[] = {
        {"at close: the text fits the stream's buffer", kestrix::fromEepromDumpName, q3test::defaultImage},
        {"in the write: the text passes the stream's buffer", kestrix::toEepromDumpName, large},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        // Both texts must exceed the limit, or the dump would be written whole and no failure
        // would occur.
        ASSERT_GT(formatDump(c.bytes).size(), limit);
        EXPECT_EXIT(dumpUnderSizeLimit(c.name, c.bytes, limit), ::testing::ExitedWithCode(0),
                    std::string("Cannot open dump file ") + c.name + ": " + std::strerror(EFBIG));
        // Writes up to the limit succeed, so the file the child left holds exactly the dump's
        // first 1000 characters.
        EXPECT_EQ(fileText(dir_.path() / c.name), formatDump(c.bytes).substr(0, limit));
    }
}

}  // namespace
