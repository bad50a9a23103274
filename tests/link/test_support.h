// Shared helpers of the link tests: a fixture that starts and ends every test
// with no programmer open and no simulated device, and bounded waits.
#ifndef KESTRIX_TEST_SUPPORT_H
#define KESTRIX_TEST_SUPPORT_H

#include <kestrix/kestrix.h>
#include <kestrix/sim_control.h>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace linktest {

using namespace std::chrono_literals;
using Image = std::array<uint8_t, 256>;

// Polls cond until it holds or the bound passes.
template <typename Cond>
bool waitFor(Cond cond, std::chrono::milliseconds bound = 5s)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!cond()) {
        if (std::chrono::steady_clock::now() > deadline)
            return cond();
        std::this_thread::sleep_for(200us);
    }
    return true;
}

inline ProgrammerPathRecord recordOf(const std::string& path)
{
    ProgrammerPathRecord record{};
    std::memcpy(record.path, path.data(), std::min<size_t>(path.size(), KESTRIX_PATH_LENGTH));
    return record;
}

inline std::string pathOf(const ProgrammerPathRecord& record)
{
    return std::string(record.path, strnlen(record.path, KESTRIX_PATH_LENGTH));
}

inline Image pattern(uint8_t seed)
{
    Image image{};
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i * 7 + seed);
    return image;
}

inline Image pagerMemory(const char* path)
{
    Image image{};
    kestrixSimGetPagerMemory(path, image.data());
    return image;
}

inline Image libraryImage()
{
    Image image{};
    kestrixSimGetLibraryImage(image.data());
    return image;
}

inline std::vector<KestrixSimCommand> commandLog(const char* path)
{
    std::vector<KestrixSimCommand> log(4096);
    const int32_t n = kestrixSimCommandLog(path, log.data(), static_cast<int32_t>(log.size()));
    log.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return log;
}

// The request roads through the exports, whatever device is behind them.
struct Requests {
    // Runs a request to its completion; false if the request vanished.
    static bool complete(int32_t (*request)(), int32_t (*pending)(), int32_t (*done)(),
                         std::chrono::milliseconds bound = 5s)
    {
        return request() == -1 && awaitCompletion(pending, done, bound);
    }
    // Waits for the completion of a raised request; false if it vanished.
    static bool awaitCompletion(int32_t (*pending)(), int32_t (*done)(), std::chrono::milliseconds bound = 5s)
    {
        bool completed = false;
        waitFor(
            [&] {
                if (done() == -1) {
                    completed = true;
                    return true;
                }
                if (pending() == 0) {
                    // It may have finished between the two queries.
                    completed = done() == -1;
                    return true;
                }
                return false;
            },
            bound);
        return completed;
    }
    static bool identify(std::chrono::milliseconds bound = 5s)
    {
        return complete(IdentifyPagerProgrammer, isIdentifyPagerProgrammer, isIdentifyPagerProgrammerComplete, bound);
    }
    static bool read(std::chrono::milliseconds bound = 5s)
    {
        return complete(ReadEEPROM, isReadEEPROM, isReadEEPROMComplete, bound);
    }
    static bool write(std::chrono::milliseconds bound = 5s)
    {
        return complete(WriteEEPROM, isWriteEEPROM, isWriteEEPROMComplete, bound);
    }
    static bool verify(std::chrono::milliseconds bound = 5s)
    {
        return complete(VerifyEEPROM, isVerifyEEPROM, isVerifyEEPROMComplete, bound);
    }
};

class LinkTest : public ::testing::Test, protected Requests {
protected:
    static constexpr const char* kPath = "/dev/hidraw-sim0";

    void SetUp() override
    {
        closePagerProgrammer();
        kestrixSimReset();
    }
    void TearDown() override
    {
        closePagerProgrammer();
        kestrixSimReset();
    }

    // A programmer with a pager holding `memory`, opened and seen present.
    void openWithPager(const Image& memory, int32_t identity = 2)
    {
        ASSERT_EQ(kestrixSimAddProgrammer(kPath, identity), 0);
        ASSERT_EQ(kestrixSimSetPagerMemory(kPath, memory.data()), 0);
        ASSERT_EQ(kestrixSimSetPagerInserted(kPath, 1), 0);
        const auto record = recordOf(kPath);
        ASSERT_EQ(openPagerProgrammer(&record), -1);
        ASSERT_TRUE(waitFor([] { return isPagerConnected() == -1; }));
    }
};

}  // namespace linktest

#endif
