// Closing, unloading and the resources a programmer holds.
#include "test_support.h"

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace linktest {
namespace {

size_t entriesIn(const char* folder)
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator()));
}

TEST_F(LinkTest, CloseDuringATransferReturnsPromptly)
{
    openWithPager(pattern(20));
    ASSERT_EQ(kestrixSimSetReplyDelay(kPath, 100000), 0);
    ASSERT_EQ(kestrixSimClearCommandLog(kPath), 0);
    ASSERT_EQ(ReadEEPROM(), -1);
    ASSERT_TRUE(waitFor([] {
        const auto log = commandLog(kPath);
        return std::any_of(log.begin(), log.end(), [](const auto& c) { return c.address == 2; });
    }));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(closePagerProgrammer(), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms);
    EXPECT_EQ(kestrixSimIsOpen(kPath), 0);
    EXPECT_EQ(isReadEEPROM(), 0);
}

TEST_F(LinkTest, ThousandOpenCloseCyclesLeakNothing)
{
    ASSERT_EQ(kestrixSimAddProgrammer(kPath, 2), 0);
    ASSERT_EQ(kestrixSimSetPagerInserted(kPath, 1), 0);
    const auto record = recordOf(kPath);
    // One cycle first, so lazily created resources are in place.
    ASSERT_EQ(openPagerProgrammer(&record), -1);
    ASSERT_TRUE(waitFor([] { return isPagerProgrammerConnected() == -1; }));
    closePagerProgrammer();
    const size_t descriptors = entriesIn("/proc/self/fd");
    const size_t threads = entriesIn("/proc/self/task");

    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(openPagerProgrammer(&record), -1) << i;
        ASSERT_TRUE(waitFor([] { return isPagerProgrammerConnected() == -1; })) << i;
        ASSERT_EQ(closePagerProgrammer(), -1);
    }
    EXPECT_EQ(entriesIn("/proc/self/fd"), descriptors);
    EXPECT_EQ(entriesIn("/proc/self/task"), threads);
    EXPECT_EQ(kestrixSimIsOpen(kPath), 0);
}

// The product build, loaded and unloaded while its worker is busy retrying a
// path that is not a hidraw device: it stays mapped, so the worker keeps its
// code, and the process exit writes the detach line and stops the worker
// within the unload bound. Run in a child process, which exits.
TEST(LinkLibraryUnload, StaysMappedAndStopsTheWorkerBoundedlyAtExit)
{
    const auto logFile = std::filesystem::temp_directory_path() /
                         ("kestrix-debug-" + std::to_string(::getpid()) + ".log");
    std::filesystem::remove(logFile);
    const auto child = [&logFile] {
        ::setenv("KESTRIX_DEBUG", logFile.c_str(), 1);
        void* library = ::dlopen(KESTRIX_PRODUCT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ::unsetenv("KESTRIX_DEBUG");
        if (library == nullptr)
            ::_exit(10);
        using Open = int32_t (*)(const ProgrammerPathRecord*);
        using Query = int32_t (*)();
        auto open = reinterpret_cast<Open>(::dlsym(library, "openPagerProgrammer"));
        auto connected = reinterpret_cast<Query>(::dlsym(library, "isPagerProgrammerConnected"));
        if (open == nullptr || connected == nullptr)
            ::_exit(11);
        // Not a hidraw character device: never opened.
        const auto record = recordOf("/dev/null");
        if (open(&record) != -1 || connected() != 0)
            ::_exit(12);
        if (::dlclose(library) != 0)
            ::_exit(13);
        if (::dlopen(KESTRIX_PRODUCT_LIBRARY, RTLD_NOW | RTLD_NOLOAD) == nullptr || connected() != 0)
            ::_exit(14);
        std::exit(0);
    };
    // Forked as it is (no re-run of the test): no other thread runs here.
    GTEST_FLAG_SET(death_test_style, "fast");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);

    std::ifstream in(logFile, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "DLL attach\r\nDLL de-attach\r\n");
    std::filesystem::remove(logFile);
}

}  // namespace
}  // namespace linktest
