// The data-file layout of every family, byte for byte, and the file access
// under it.
#include "PagerDataFile.h"
#include "special_files.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

using namespace pagerfile;

namespace {

std::vector<std::byte> bytes(std::initializer_list<int> values)
{
    std::vector<std::byte> out;
    for (int v : values)
        out.push_back(static_cast<std::byte>(v));
    return out;
}

// A record whose byte at offset i is (i * 7 + 1) mod 251, so no two nearby
// bytes are equal, and whose gap bytes hold 0xFF, which no field byte does (they stay below 251).
std::vector<std::byte> patterned(std::size_t length, std::initializer_list<std::pair<int, int>> gaps)
{
    std::vector<std::byte> r(length);
    for (std::size_t i = 0; i < length; ++i)
        r[i] = static_cast<std::byte>((i * 7 + 1) % 251);
    for (auto [from, to] : gaps)
        for (int i = from; i <= to; ++i)
            r[static_cast<std::size_t>(i)] = std::byte{0xFF};
    return r;
}

int at(const std::vector<std::byte>& v, std::size_t i)
{
    return std::to_integer<int>(v.at(i));
}

int recordByte(std::size_t recordOffset)
{
    return static_cast<int>((recordOffset * 7 + 1) % 251);
}

class DataFileIo : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/datafile_testXXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
    std::filesystem::path dir;
};

std::vector<std::byte> slurp(const std::string& p)
{
    std::ifstream in(p, std::ios::binary);
    std::vector<char> c((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> out(c.size());
    std::memcpy(out.data(), c.data(), c.size());
    return out;
}

} // namespace

TEST(DataFileLayout, SizesAndSignatures)
{
    struct Case {
        Family family;
        const char* signature;
        std::size_t record, file;
    };
    for (const Case& c : {Case{Family::Q3, "Q0003", 304, 305}, Case{Family::Q4, "Q0004", 52, 55},
                          Case{Family::Q6, "Q0006", 376, 383}, Case{Family::Q7, "Q0007", 380, 384}}) {
        SCOPED_TRACE(c.signature);
        const Layout& l = layoutOf(c.family);
        EXPECT_EQ(l.signature, c.signature);
        EXPECT_EQ(l.recordLength, c.record);
        EXPECT_EQ(l.fileSize, c.file);
        const auto file = encode(c.family, 1, std::vector<std::byte>(c.record, std::byte{0}));
        ASSERT_EQ(file.size(), c.file);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(at(file, i), c.signature[i]);
        EXPECT_EQ(at(file, 5), 1);
        EXPECT_EQ(at(file, 6), 0);
    }
}

// The whole Q4 file for a record with the default values of every field.
TEST(DataFileLayout, Q4GoldenBytes)
{
    const auto record = bytes({
        0, 1, 0, 1,                // antiTheftMode, defaultLowBattery, spareFlagA, spareFlagB
        0x87, 0xD6, 0x12, 0x00,    // individualCapcode 1234567
        0xCE, 0x56, 0x00, 0x00,    // groupCapcode 22222
        0xE0, 0x04, 0x00, 0x00,    // antiTheftCapcode 1248
        0xE1, 0x04, 0x00, 0x00,    // locateCapcode 1249
        0, 1, 1,                   // baud, spareFlagC, spareFlagD
        '4', '5', '7', '.', '5', '7', '5', '0', // frequency
        2,                         // stepSelector
        0x00, 0x27, 0x44, 0x00,    // synthWordA 4466432
        0x11, 0x00, 0x02, 0x00,    // synthWordB 131089
        0, 6, 4,                   // pocsagPolarity, band, alertMode
        0xEE,                      // gap
        0xC2, 0x01, 0x00, 0x00,    // pagerNumber 450
        0,                         // timeBar
        0xEE, 0xEE, 0xEE,          // gap
    });
    ASSERT_EQ(record.size(), 52u);
    const auto expected = bytes({
        'Q', '0', '0', '0', '4', 0x01, 0x00,
        0, 1, 0, 1,
        0x87, 0xD6, 0x12, 0x00, 0xCE, 0x56, 0x00, 0x00, 0xE0, 0x04, 0x00, 0x00, 0xE1, 0x04, 0x00, 0x00,
        0, 1, 1,
        '4', '5', '7', '.', '5', '7', '5', '0',
        2,
        0x00, 0x27, 0x44, 0x00, 0x11, 0x00, 0x02, 0x00,
        0, 6, 4,                   // alertMode at file offset 49
        0xC2, 0x01, 0x00, 0x00,    // pagerNumber at 50..53
        0,                         // timeBar at 54
    });
    EXPECT_EQ(encode(Family::Q4, 1, record), expected);
}

// The start of a Q2/Q3 file: the four capcode groups close up over their gaps.
TEST(DataFileLayout, Q3CapcodeGroupsGoldenBytes)
{
    std::vector<std::byte> record(304, std::byte{0});
    const auto groups = bytes({
        8, 0, 0, 0, 0, 1, 0xEE, 0xEE,   // capcode 8, enabled, alert reset; gap
        9, 0, 0, 0, 1, 1, 0xEE, 0xEE,   // capcode 9, disabled
        10, 0, 0, 0, 1, 1, 0xEE, 0xEE,
        0xFF, 0xFF, 0x1F, 0x00, 1, 1,   // capcode 2097151, no gap after group 3
        '4', '6', '2', '.', '7', '5', '0', '0', 12, // frequency, band
    });
    std::copy(groups.begin(), groups.end(), record.begin());
    const auto file = encode(Family::Q3, 1, record);
    const auto expected = bytes({
        'Q', '0', '0', '0', '3', 1, 0,
        8, 0, 0, 0, 0, 1,
        9, 0, 0, 0, 1, 1,
        10, 0, 0, 0, 1, 1,
        0xFF, 0xFF, 0x1F, 0x00, 1, 1,
        '4', '6', '2', '.', '7', '5', '0', '0', 12,
    });
    ASSERT_EQ(file.size(), 305u);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), file.begin()));
}

// A Q7 file around the reminder byte and the gap before the synthesizer words.
TEST(DataFileLayout, Q7TailGoldenBytes)
{
    std::vector<std::byte> record(380, std::byte{0});
    record[354] = std::byte{4};                       // remindUserEvery
    for (int i = 365; i < 369; ++i)                   // blockChecksums
        record[static_cast<std::size_t>(i)] = std::byte{0xC0};
    for (int i = 369; i < 372; ++i)                   // gap
        record[static_cast<std::size_t>(i)] = std::byte{0xEE};
    const auto words = bytes({0x10, 0x27, 0, 0, 0x11, 0, 2, 0}); // synthDivider 10000, synthReference 131089
    std::copy(words.begin(), words.end(), record.begin() + 372);
    const auto file = encode(Family::Q7, 1, record);
    ASSERT_EQ(file.size(), 384u);
    EXPECT_EQ(at(file, 7 + 354), 4);
    const auto tail = bytes({0xC0, 0xC0, 0xC0, 0xC0, 0x10, 0x27, 0, 0, 0x11, 0, 2, 0});
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), file.end() - 12));
}

TEST(DataFileLayout, GapsAreLeftOutForEveryFamily)
{
    struct Case {
        Family family;
        std::vector<std::byte> record;
        // (file offset, record offset) pairs to spot-check
        std::vector<std::pair<std::size_t, std::size_t>> places;
    };
    const std::vector<Case> cases{
        {Family::Q3, patterned(304, {{6, 7}, {14, 15}, {22, 23}}),
         {{7, 0}, {12, 5}, {13, 8}, {18, 13}, {19, 16}, {24, 21}, {25, 24}, {29, 28}, {304, 303}}},
        {Family::Q4, patterned(52, {{43, 43}, {49, 51}}), {{7, 0}, {49, 42}, {50, 44}, {53, 47}, {54, 48}}},
        {Family::Q6, patterned(376, {}), {{7, 0}, {375, 368}, {382, 375}}},
        {Family::Q7, patterned(380, {{369, 371}}), {{7, 0}, {375, 368}, {376, 372}, {383, 379}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(layoutOf(c.family).signature);
        const auto file = encode(c.family, 1, c.record);
        ASSERT_EQ(file.size(), layoutOf(c.family).fileSize);
        for (auto [fileOffset, recordOffset] : c.places)
            EXPECT_EQ(at(file, fileOffset), recordByte(recordOffset)) << "file offset " << fileOffset;
        for (std::size_t i = 7; i < file.size(); ++i)
            EXPECT_NE(at(file, i), 0xFF) << "gap byte stored at file offset " << i;
    }
}

TEST(DataFileLayout, NegativeVersionIsLittleEndianTwosComplement)
{
    const auto file = encode(Family::Q6, -2, std::vector<std::byte>(376));
    EXPECT_EQ(at(file, 5), 0xFE);
    EXPECT_EQ(at(file, 6), 0xFF);
    EXPECT_EQ(decode(Family::Q6, file, std::vector<std::byte>(376)).version, -2);
}

TEST(DataFileDecode, RoundTripKeepsGapsOfTheBase)
{
    for (Family family : {Family::Q3, Family::Q4, Family::Q6, Family::Q7}) {
        const Layout& l = layoutOf(family);
        SCOPED_TRACE(l.signature);
        const auto record = patterned(l.recordLength, {});
        const std::vector<std::byte> base(l.recordLength, std::byte{0x33});
        const Decoded d = decode(family, encode(family, 1, record), base);
        ASSERT_EQ(d.status, DecodeStatus::ok);
        EXPECT_EQ(d.version, 1);
        ASSERT_EQ(d.record.size(), l.recordLength);
        std::vector<bool> stored(l.recordLength, false);
        for (const auto& r : l.stored)
            for (auto i = r.begin; i < r.end; ++i)
                stored[i] = true;
        for (std::size_t i = 0; i < l.recordLength; ++i)
            EXPECT_EQ(d.record[i], stored[i] ? record[i] : std::byte{0x33}) << "record offset " << i;
    }
}

TEST(DataFileDecode, RefusesForeignShortAndEmptyFiles)
{
    const std::vector<std::byte> base52(52), base380(380), base304(304);
    auto q4 = encode(Family::Q4, 1, base52);

    EXPECT_EQ(decode(Family::Q4, {}, base52).status, DecodeStatus::notPagerFile);
    EXPECT_EQ(decode(Family::Q4, std::span(q4).first(54), base52).status, DecodeStatus::notPagerFile);
    EXPECT_EQ(decode(Family::Q4, std::span(q4).first(3), base52).status, DecodeStatus::notPagerFile);

    auto lower = q4;
    lower[0] = std::byte{'q'};
    EXPECT_EQ(decode(Family::Q4, lower, base52).status, DecodeStatus::notPagerFile);

    // A Q3 file is longer than a Q4 one but has another signature.
    EXPECT_EQ(decode(Family::Q4, encode(Family::Q3, 1, base304), base52).status, DecodeStatus::notPagerFile);
    // A Q6 file offered as Q7: long enough for Q6 only, and the wrong signature anyway.
    EXPECT_EQ(decode(Family::Q7, encode(Family::Q6, 1, std::vector<std::byte>(376)), base380).status,
              DecodeStatus::notPagerFile);
    // Q2/Q3 and Q3R share their files.
    EXPECT_EQ(decode(Family::Q3, encode(Family::Q3, 1, base304), base304).status, DecodeStatus::ok);
}

TEST(DataFileDecode, LongerFileIsAcceptedAndTheRestIgnored)
{
    auto record = patterned(52, {});
    auto file = encode(Family::Q4, 1, record);
    file.insert(file.end(), 100, std::byte{0x99});
    const Decoded d = decode(Family::Q4, file, record);
    ASSERT_EQ(d.status, DecodeStatus::ok);
    EXPECT_EQ(d.record, record);
}

TEST(DataFileDecode, WrongRecordLengthIsAProgrammingError)
{
    EXPECT_THROW(encode(Family::Q4, 1, std::vector<std::byte>(51)), std::invalid_argument);
    EXPECT_THROW(decode(Family::Q4, std::vector<std::byte>(55), std::vector<std::byte>(53)),
                 std::invalid_argument);
}

TEST_F(DataFileIo, WriteCreatesAndReplacesWithExactLength)
{
    const std::string p = path("pager.dat");
    {
        std::ofstream out(p, std::ios::binary);
        out << std::string(1000, 'x');
    }
    ::chmod(p.c_str(), 0640);
    const auto file = encode(Family::Q4, 1, patterned(52, {}));
    const FileResult r = writeFileReplacing(p, file);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(slurp(p), file);
    struct stat st{};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);

    std::vector<std::byte> back;
    ASSERT_TRUE(readFilePrefix(p, 55, back).ok);
    EXPECT_EQ(back, file);
    ASSERT_TRUE(readFilePrefix(p, 10, back).ok);
    EXPECT_EQ(back.size(), 10u);
}

// Names up to the longest the folder allows are written and replaced, also a name without a
// folder; a replaced file keeps its permission bits and no temporary file stays behind.
TEST_F(DataFileIo, LongestNamesAndPermissionBits)
{
    const std::string longest = std::string(255 - 4, 'n') + ".dat";
    const struct {
        std::string name;
        mode_t mode;  // of the file replaced; 0: a new file
    } cases[] = {{std::string(250, 'a'), 0}, {std::string(250, 'b'), 0604}, {longest, 0}, {longest, 0751},
                 {"short.dat", 0640}};
    const auto file = encode(Family::Q7, 1, patterned(380, {}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.size());
        const std::string p = (dir / c.name).string();
        if (c.mode != 0) {
            std::ofstream(p, std::ios::binary) << "old";
            ASSERT_EQ(::chmod(p.c_str(), c.mode), 0);
        }
        const FileResult r = writeFileReplacing(p, file);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(slurp(p), file);
        if (c.mode != 0) {
            struct stat st{};
            ASSERT_EQ(::stat(p.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.mode);
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
        std::filesystem::remove(p);
    }

    // A name without a folder goes to the current folder.
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    const FileResult r = writeFileReplacing(longest, file);
    std::filesystem::current_path(cwd);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(slurp((dir / longest).string()), file);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(DataFileIo, FailuresCarryTheSystemDescriptionAndKeepTheOldFile)
{
    std::vector<std::byte> out;
    FileResult r = readFilePrefix(path("missing.dat"), 55, out);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, std::strerror(ENOENT));

    r = writeFileReplacing(path("no/such/folder.dat"), bytes({1, 2, 3}));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, std::strerror(ENOENT));

    if (::geteuid() != 0) {
        const std::string p = path("readonly.dat");
        {
            std::ofstream o(p, std::ios::binary);
            o << "old";
        }
        ::chmod(p.c_str(), 0444);
        r = writeFileReplacing(p, bytes({1, 2, 3}));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, std::strerror(EACCES));
        EXPECT_EQ(slurp(p), bytes({'o', 'l', 'd'}));
    }
}

namespace {

// A file of each kind that is not a regular file, at special.dat, with link.dat naming it and
// chain.dat naming link.dat. Kinds this machine cannot make are skipped.
class DataFileSpecial : public DataFileIo, public ::testing::WithParamInterface<testsupport::SpecialFile> {
protected:
    void SetUp() override
    {
        DataFileIo::SetUp();
        if (HasFatalFailure())
            return;
        if (const std::string why = testsupport::cannotMakeSpecialFile(GetParam(), path("special.dat")); !why.empty())
            GTEST_SKIP() << why;
        std::filesystem::create_symlink("special.dat", dir / "link.dat");
        std::filesystem::create_symlink("link.dat", dir / "chain.dat");
        ASSERT_EQ(::lstat(path("special.dat").c_str(), &node), 0);
    }

    std::vector<std::string> names() const { return {path("special.dat"), path("link.dat"), path("chain.dat")}; }

    // The node, its links and nothing else are there as they were made.
    void expectUntouched() const
    {
        struct stat now{};
        ASSERT_EQ(::lstat(path("special.dat").c_str(), &now), 0);
        EXPECT_EQ(now.st_ino, node.st_ino);
        EXPECT_EQ(now.st_mode, node.st_mode);
        EXPECT_EQ(std::filesystem::read_symlink(dir / "link.dat"), "special.dat");
        EXPECT_EQ(std::filesystem::read_symlink(dir / "chain.dat"), "link.dat");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 3);
        if (S_ISDIR(node.st_mode)) {
            EXPECT_TRUE(std::filesystem::is_empty(path("special.dat")));
        }
    }

    struct stat node{};
};

INSTANTIATE_TEST_SUITE_P(EveryKind, DataFileSpecial, ::testing::ValuesIn(testsupport::allSpecialFiles),
                         [](const auto& made) { return std::string(testsupport::identifierOf(made.param)); });

} // namespace

// Refused by name before it is read, also behind a link or a chain of them, and nothing makes the
// read wait.
TEST_P(DataFileSpecial, ReadRefusesIt)
{
    for (const std::string& name : names()) {
        SCOPED_TRACE(name);
        std::vector<std::byte> out{std::byte{1}};
        testsupport::OpenWatchdog watchdog(name);
        const FileResult r = readFilePrefix(name, 55, out);
        EXPECT_FALSE(watchdog.finish()) << "the read waited on the file";
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, name + " is not a regular file");
        EXPECT_TRUE(out.empty());
    }
    expectUntouched();
}

// Save refuses it as Load does, before anything is written: the node and its links stay, no
// temporary file is left and nothing waits. A folder is refused with the system's text.
TEST_P(DataFileSpecial, SaveRefusesItAndLeavesIt)
{
    const auto file = encode(Family::Q4, 1, patterned(52, {}));
    for (const std::string& name : names()) {
        SCOPED_TRACE(name);
        testsupport::OpenWatchdog watchdog(name);
        const FileResult r = writeFileReplacing(name, file);
        EXPECT_FALSE(watchdog.finish()) << "the save waited on the file";
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, GetParam() == testsupport::SpecialFile::directory ? std::string(std::strerror(EISDIR))
                                                                             : name + " is not a regular file");
        expectUntouched();
    }
}

// Saving through a symbolic link writes the file the link names, making it if it does not exist
// yet, and keeps the link; the temporary file is made and renamed beside the named file.
TEST_F(DataFileIo, SaveThroughALinkWritesTheNamedFileAndKeepsTheLink)
{
    std::filesystem::create_directory(dir / "sub");
    std::ofstream(path("existing.dat"), std::ios::binary) << "old";
    std::filesystem::create_symlink("chained.dat", dir / "sub" / "inner"); // relative to sub/
    const struct {
        const char* link;
        std::string linkText;
        const char* named; // in the test folder
    } cases[] = {
        {"existing", "existing.dat", "existing.dat"},
        {"dangling", "new.dat", "new.dat"},
        {"into-sub", "sub/near.dat", "sub/near.dat"},
        {"absolute", (dir / "sub" / "far.dat").string(), "sub/far.dat"},
        {"chain", "sub/inner", "sub/chained.dat"},
    };
    const auto file = encode(Family::Q6, 1, patterned(376, {}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        std::filesystem::create_symlink(c.linkText, dir / c.link);
        const FileResult r = writeFileReplacing(path(c.link), file);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(slurp(path(c.named)), file);
        ASSERT_TRUE(std::filesystem::is_symlink(dir / c.link));
        EXPECT_EQ(std::filesystem::read_symlink(dir / c.link).string(), c.linkText);
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().rfind(".velmoran-", 0), std::string::npos) << entry.path();

    // A loop of links, and a link into a folder that does not exist: the system's text, links kept.
    std::filesystem::create_symlink("loop-b", dir / "loop-a");
    std::filesystem::create_symlink("loop-a", dir / "loop-b");
    std::filesystem::create_symlink("nowhere/x.dat", dir / "lost");
    for (auto [name, error] : {std::pair{"loop-a", ELOOP}, std::pair{"lost", ENOENT}}) {
        SCOPED_TRACE(name);
        const FileResult r = writeFileReplacing(path(name), file);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, std::strerror(error));
        EXPECT_TRUE(std::filesystem::is_symlink(dir / name));
    }
}

namespace {

// Runs the save in a child process as a user that permission bits bind (root gives up its
// rights there): exit code 0 on success, else 1 with the error text on stderr.
[[noreturn]] void saveAsPlainUser(const std::string& p, std::span<const std::byte> file)
{
    constexpr uid_t nobody = 65534;
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
                             ::setresuid(nobody, nobody, nobody) != 0)) {
        std::fputs("cannot give up root", stderr);
        std::_Exit(2);
    }
    const FileResult r = writeFileReplacing(p, file);
    std::fputs(r.error.c_str(), stderr);
    std::_Exit(r.ok ? 0 : 1);
}

using DataFileIoDeathTest = DataFileIo;

} // namespace

// A folder that refuses the temporary file: a file the user may write is written in place, keeping
// its mode and inode; a file the user may not write, or a new one, fails and nothing changes.
TEST_F(DataFileIoDeathTest, FolderRefusingTheTemporaryFileWritesInPlace)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const struct {
        const char* name;
        mode_t mode; // 0: no file yet
        bool written;
    } cases[] = {{"writable.dat", 0646, true}, {"readonly.dat", 0444, false}, {"new.dat", 0, false}};
    const std::vector<std::byte> old(1000, std::byte{'x'});
    const auto file = encode(Family::Q4, 1, patterned(52, {}));
    for (const auto& c : cases) {
        if (c.mode == 0)
            continue;
        std::ofstream(path(c.name), std::ios::binary).write(reinterpret_cast<const char*>(old.data()), 1000);
        ASSERT_EQ(::chmod(path(c.name).c_str(), c.mode), 0);
    }
    ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        struct stat before{};
        ::stat(path(c.name).c_str(), &before);
        EXPECT_EXIT(saveAsPlainUser(path(c.name), file), ::testing::ExitedWithCode(c.written ? 0 : 1),
                    c.written ? "" : std::strerror(EACCES));
        if (c.mode == 0) {
            EXPECT_FALSE(std::filesystem::exists(path(c.name)));
            continue;
        }
        EXPECT_EQ(slurp(path(c.name)), c.written ? file : old);
        struct stat after{};
        ASSERT_EQ(::stat(path(c.name).c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
    }
    ::chmod(dir.c_str(), 0755);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
}

// A sticky folder of another owner (as /tmp) lets the user write a file of another owner but not
// rename over it: such a file is written in place and keeps its inode, owner and mode. The user's
// own file is replaced as anywhere, a file the user may not write is refused unchanged, and no
// temporary file stays.
TEST_F(DataFileIoDeathTest, StickyFolderWritesAnotherOwnersFileInPlace)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    constexpr uid_t nobody = 65534;
    constexpr uid_t stranger = 65533; // neither the folder's owner nor the user
    enum Outcome { inPlace, replaced, refused };
    const struct {
        const char* name;
        uid_t owner;
        gid_t group;
        mode_t mode;
        Outcome outcome;
    } cases[] = {
        {"world-writable.dat", 0, 0, 0666, inPlace},
        {"stranger.dat", stranger, stranger, 0646, inPlace},
        {"group-writable.dat", 0, nobody, 0660, inPlace},
        {"own.dat", nobody, nobody, 0640, replaced},
        {"readonly.dat", 0, 0, 0644, refused},
    };
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    const std::filesystem::path sticky = dir / "sticky";
    std::filesystem::create_directory(sticky);
    ASSERT_EQ(::chmod(sticky.c_str(), 01777), 0);
    const std::vector<std::byte> old(1000, std::byte{'x'});
    const auto file = encode(Family::Q4, 1, patterned(52, {}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string p = (sticky / c.name).string();
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(old.data()), 1000);
        ASSERT_EQ(::chown(p.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(p.c_str(), c.mode), 0);
        struct stat before{};
        ASSERT_EQ(::stat(p.c_str(), &before), 0);

        EXPECT_EXIT(saveAsPlainUser(p, file), ::testing::ExitedWithCode(c.outcome == refused ? 1 : 0),
                    c.outcome == refused ? std::strerror(EACCES) : "");

        EXPECT_EQ(slurp(p), c.outcome == refused ? old : file);
        struct stat after{};
        ASSERT_EQ(::stat(p.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino == before.st_ino, c.outcome != replaced);
        EXPECT_EQ(after.st_uid, c.owner);
        EXPECT_EQ(after.st_gid, c.group);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sticky), {}), std::ssize(cases));
}
