// The exports' results with and without a programmer, enumeration and the
// open/close rules.
#include "test_support.h"

namespace linktest {
namespace {

// With no programmer added, only the version (1), the identity (-1) and close (-1) answer
// otherwise than 0.
TEST_F(LinkTest, WithoutProgrammerEveryQueryAnswersNoAndRequestsAreRefused)
{
    EXPECT_EQ(getPagerDLLVersion(), 1);
    EXPECT_EQ(getPagerProgrammerIdentity(), -1);
    // Pairing each export with its name lets a failure say which one answered.
    struct Case {
        const char* name;
        int32_t (*call)();
    };
    const Case cases[] = {
        {"isPagerProgrammerConnected", isPagerProgrammerConnected},
        {"isPagerConnected", isPagerConnected},
        {"IdentifyPagerProgrammer", IdentifyPagerProgrammer},
        {"isIdentifyPagerProgrammer", isIdentifyPagerProgrammer},
        {"isIdentifyPagerProgrammerComplete", isIdentifyPagerProgrammerComplete},
        {"ReadEEPROM", ReadEEPROM},
        {"isReadEEPROM", isReadEEPROM},
        {"isReadEEPROMComplete", isReadEEPROMComplete},
        {"WriteEEPROM", WriteEEPROM},
        {"isWriteEEPROM", isWriteEEPROM},
        {"isWriteEEPROMComplete", isWriteEEPROMComplete},
        {"VerifyEEPROM", VerifyEEPROM},
        {"isVerifyEEPROM", isVerifyEEPROM},
        {"isVerifyEEPROMComplete", isVerifyEEPROMComplete},
        {"isVerifyEEPROMSuccess", isVerifyEEPROMSuccess},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.call(), 0) << c.name;
    // Close with nothing open still answers -1, and a second time as well.
    EXPECT_EQ(closePagerProgrammer(), -1);
    EXPECT_EQ(closePagerProgrammer(), -1);
}

// The first open answers -1 and a second one while it is open answers 0; both closes answer -1,
// and after them an open succeeds again.
TEST_F(LinkTest, OpenIsRefusedWhileOneIsOpenAndCloseAlwaysSucceeds)
{
    ASSERT_EQ(kestrixSimAddProgrammer(kPath, 1), 0);
    const auto record = recordOf(kPath);
    EXPECT_EQ(openPagerProgrammer(&record), -1);
    EXPECT_EQ(openPagerProgrammer(&record), 0);
    EXPECT_EQ(getPagerDLLVersion(), 1);
    EXPECT_EQ(closePagerProgrammer(), -1);
    EXPECT_EQ(closePagerProgrammer(), -1);
    EXPECT_EQ(openPagerProgrammer(&record), -1);
}

// The two devices added between the programmers have other ids and are skipped; the programmers
// come back in the order they were added.
TEST_F(LinkTest, EnumerationFindsProgrammersInOrderAndSkipsOtherDevices)
{
    ASSERT_EQ(kestrixSimAddProgrammer("/dev/hidraw-a", 2), 0);
    ASSERT_EQ(kestrixSimAddDevice("/dev/hidraw-keyboard", 0x0000, 0x0001, 0), 0);
    ASSERT_EQ(kestrixSimAddDevice("/dev/hidraw-mouse", 0x0001, 0x0000, 0), 0);
    ASSERT_EQ(kestrixSimAddProgrammer("/dev/hidraw-b", 3), 0);

    ProgrammerPathRecord record{};
    ASSERT_EQ(getFirstPagerProgrammer(&record), -1);
    EXPECT_EQ(pathOf(record), "/dev/hidraw-a");
    ASSERT_EQ(getNextPagerProgrammer(&record), -1);
    EXPECT_EQ(pathOf(record), "/dev/hidraw-b");

    // Exhausted: the record stays as it was, until the scan starts again.
    std::memset(record.path, 'x', sizeof record.path);
    // Past the end, next keeps answering 0 and writes nothing into the record.
    EXPECT_EQ(getNextPagerProgrammer(&record), 0);
    EXPECT_EQ(getNextPagerProgrammer(&record), 0);
    EXPECT_EQ(record.path[0], 'x');
    ASSERT_EQ(kestrixSimAddProgrammer("/dev/hidraw-c", 0), 0);
    // A programmer added after the scan ended stays unseen until getFirstPagerProgrammer starts a
    // new scan.
    EXPECT_EQ(getNextPagerProgrammer(&record), 0);
    ASSERT_EQ(getFirstPagerProgrammer(&record), -1);
    EXPECT_EQ(pathOf(record), "/dev/hidraw-a");
}

TEST_F(LinkTest, EnumerationWithoutDevicesFindsNothing)
{
    ProgrammerPathRecord record{};
    // The first call makes the one listing; next after an ended scan answers 0 without another.
    EXPECT_EQ(getFirstPagerProgrammer(&record), 0);
    EXPECT_EQ(getNextPagerProgrammer(&record), 0);
    EXPECT_EQ(kestrixSimInterfaceListingCount(), 1) << "an exhausted scan needs no listing";
}

TEST_F(LinkTest, EnumerationListsTheDevicesOncePerCallAndAnewOnEveryCall)
{
    ASSERT_EQ(kestrixSimAddProgrammer("/dev/hidraw-a", 2), 0);
    ASSERT_EQ(kestrixSimAddDevice("/dev/hidraw-keyboard", 0x0001, 0x0001, 0), 0);
    ASSERT_EQ(kestrixSimAddProgrammer("/dev/hidraw-b", 3), 0);

    ProgrammerPathRecord record{};
    ASSERT_EQ(getFirstPagerProgrammer(&record), -1);
    EXPECT_EQ(pathOf(record), "/dev/hidraw-a");
    EXPECT_EQ(kestrixSimInterfaceListingCount(), 1);

    // Between two calls one programmer goes and another comes.
    ASSERT_EQ(kestrixSimRemoveProgrammer("/dev/hidraw-b"), 0);
    ASSERT_EQ(kestrixSimAddProgrammer("/dev/hidraw-c", 0), 0);
    // Each call lists the devices anew, so the removal of b and the addition of c between two
    // calls are seen by the second one.
    ASSERT_EQ(getNextPagerProgrammer(&record), -1);
    EXPECT_EQ(pathOf(record), "/dev/hidraw-c");
    EXPECT_EQ(kestrixSimInterfaceListingCount(), 2);

    // The first of these calls lists once more and finds nothing; the second lists nothing,
    // leaving the count at 3.
    EXPECT_EQ(getNextPagerProgrammer(&record), 0);
    EXPECT_EQ(getNextPagerProgrammer(&record), 0);
    EXPECT_EQ(kestrixSimInterfaceListingCount(), 3);
}

TEST_F(LinkTest, PathRecordOfALongPathHasNoTerminator)
{
    // 300 characters; the record keeps the first KESTRIX_PATH_LENGTH of them with no terminator.
    const std::string longPath = "/dev/" + std::string(295, 'p');
    ASSERT_EQ(kestrixSimAddProgrammer(longPath.c_str(), 0), 0);
    ProgrammerPathRecord record{};
    ASSERT_EQ(getFirstPagerProgrammer(&record), -1);
    EXPECT_EQ(std::string(record.path, KESTRIX_PATH_LENGTH), longPath.substr(0, KESTRIX_PATH_LENGTH));

    ASSERT_EQ(kestrixSimAddProgrammer("/dev/short", 0), 0);
    // A shorter path after a long one must clear every byte after it to NUL, whatever the record
    // held.
    std::memset(record.path, 'x', sizeof record.path);
    ASSERT_EQ(getNextPagerProgrammer(&record), -1);
    EXPECT_EQ(pathOf(record), "/dev/short");
    for (size_t i = std::strlen("/dev/short"); i < KESTRIX_PATH_LENGTH; ++i)
        ASSERT_EQ(record.path[i], '\0') << i;
}

// A programmer held open is skipped by the scan and listed again, first, once it is closed.
TEST_F(LinkTest, ProgrammerHeldOpenIsInvisibleToAScan)
{
    ASSERT_EQ(kestrixSimAddProgrammer("/dev/hidraw-a", 2), 0);
    ASSERT_EQ(kestrixSimAddProgrammer("/dev/hidraw-b", 3), 0);
    const auto a = recordOf("/dev/hidraw-a");
    ASSERT_EQ(openPagerProgrammer(&a), -1);
    ASSERT_TRUE(waitFor([] { return isPagerProgrammerConnected() == -1; }));

    ProgrammerPathRecord record{};
    ASSERT_EQ(getFirstPagerProgrammer(&record), -1);
    EXPECT_EQ(pathOf(record), "/dev/hidraw-b");
    EXPECT_EQ(getNextPagerProgrammer(&record), 0);

    closePagerProgrammer();
    ASSERT_EQ(getFirstPagerProgrammer(&record), -1);
    EXPECT_EQ(pathOf(record), "/dev/hidraw-a");
}

TEST_F(LinkTest, PathIsUsedUpToItsFirstNul)
{
    ASSERT_EQ(kestrixSimAddProgrammer("/dev/hidraw-a", 4), 0);
    auto record = recordOf("/dev/hidraw-a");
    // Bytes after the terminator are not part of the path.
    std::memset(record.path + 14, 'z', KESTRIX_PATH_LENGTH - 14);
    ASSERT_EQ(openPagerProgrammer(&record), -1);
    EXPECT_TRUE(waitFor([] { return isPagerProgrammerConnected() == -1; }));
}

TEST_F(LinkTest, PathOfAll255CharactersIsUsedWhole)
{
    const std::string longPath = "/dev/" + std::string(250, 'q');
    // KESTRIX_PATH_LENGTH is checked to be 255 here, so the record is full with no terminator.
    ASSERT_EQ(longPath.size(), size_t{KESTRIX_PATH_LENGTH});
    ASSERT_EQ(kestrixSimAddProgrammer(longPath.c_str(), 4), 0);
    const auto record = recordOf(longPath);
    ASSERT_EQ(openPagerProgrammer(&record), -1);
    EXPECT_TRUE(waitFor([] { return isPagerProgrammerConnected() == -1; }));
}

TEST_F(LinkTest, AbsentPathIsRetriedUntilTheProgrammerAppears)
{
    const auto record = recordOf(kPath);
    // Open of a path that does not exist yet still answers -1, but nothing is connected until the
    // programmer appears.
    ASSERT_EQ(openPagerProgrammer(&record), -1);
    EXPECT_EQ(isPagerProgrammerConnected(), 0);
    ASSERT_EQ(kestrixSimAddProgrammer(kPath, 1), 0);
    EXPECT_TRUE(waitFor([] { return isPagerProgrammerConnected() == -1; }, 2s));
}

TEST_F(LinkTest, OpenFailsCleanlyWhenTheProgrammerCannotBeCreated)
{
    ASSERT_EQ(kestrixSimAddProgrammer(kPath, 1), 0);
    const auto record = recordOf(kPath);

    // No descriptor left for the worker's stop signal.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    // dup returns the lowest free descriptor number; with the soft limit set to it, every new
    // descriptor would need a number at or above the limit and fails.
    const int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit tight = saved;
    tight.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    const int32_t result = openPagerProgrammer(&record);
    // The limit is restored straight after the open, so the calls below and later tests have
    // descriptors again.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);

    // The failed open answers 0, leaves nothing connected and no identity, and a later open
    // succeeds.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(isPagerProgrammerConnected(), 0);
    EXPECT_EQ(getPagerProgrammerIdentity(), -1);
    EXPECT_EQ(openPagerProgrammer(&record), -1);
}

}  // namespace
}  // namespace linktest
