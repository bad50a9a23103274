#include "q3_dump_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "q3_default_image.h"
#include "../support/scoped_directory.h"

namespace {

using kestrix::formatDump;
using kestrix::writeDumpFile;

std::string joinedLines(const std::array<const char*, 16>& lines) {
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Q3DumpFormat, DefaultImageGivesSixteenLines) {
    EXPECT_EQ(formatDump(q3test::defaultImage), joinedLines(q3test::defaultDumpLines));
}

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

TEST_F(Q3DumpFileTest, RefusesSymbolicLinkAndLeavesItsTargetAlone) {
    const auto target = dir_.path() / "elsewhere.txt";
    {
        std::ofstream out(target);
        out << "keep me";
    }
    std::filesystem::create_symlink(target, dir_.path() / "ToEEPROM.dmp");

    std::string reported;
    testing::internal::CaptureStderr();
    const bool written = writeDumpFile("ToEEPROM.dmp", q3test::defaultImage,
                                       [&](const std::string& message) { reported = message; });
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(written);
    EXPECT_EQ(fileText(target), "keep me");
    EXPECT_EQ(reported.rfind("Cannot open dump file ToEEPROM.dmp: ", 0), 0u) << reported;
    EXPECT_NE(err.find(reported), std::string::npos) << err;
}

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

}  // namespace
