// Shared set-up of the record function tests: a simulated programmer with a
// pager inserted, the library's debug lines, and bounded waits.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kestrix/kestrix.h"
#include "kestrix/sim_control.h"

namespace exporttest {

inline bool waitFor(const std::function<bool()>& condition,
                    std::chrono::milliseconds bound = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The lines the library writes to its debug hook (from its worker thread).
class DebugLines {
public:
    static void hook(const char* line, void* context) {
        auto* self = static_cast<DebugLines*>(context);
        std::lock_guard lock(self->mutex_);
        self->lines_.emplace_back(line);
    }
    int linesWith(const std::string& text) {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const std::string& line : lines_) {
            n += line.find(text) != std::string::npos;
        }
        return n;
    }
    bool contains(const std::string& text) { return linesWith(text) > 0; }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// A programmer of `identity` at `path` with a pager inserted, not yet opened.
class SimExportTest : public ::testing::Test {
protected:
    SimExportTest(const char* path, int identity) : path_(path), identity_(identity) {}

    void SetUp() override {
        kestrixSimReset();
        kestrixSimSetZeroLatency(1);
        ASSERT_EQ(kestrixSimAddProgrammer(path_, identity_), 0);
        ASSERT_EQ(kestrixSimSetPagerInserted(path_, 1), 0);
        kestrixSimSetDebugHook(&DebugLines::hook, &debug_);
    }
    void TearDown() override {
        closePagerProgrammer();
        kestrixSimSetDebugHook(nullptr, nullptr);
        kestrixSimReset();
    }
    // Opens the programmer and waits until `connected` holds.
    void openUntil(bool (*connected)()) {
        ProgrammerPathRecord path{};
        // The record is NUL-padded and has no terminator when full.
        std::memcpy(path.path, path_, std::min(std::strlen(path_), sizeof path.path));
        ASSERT_EQ(openPagerProgrammer(&path), -1);
        ASSERT_TRUE(waitFor(connected));
    }

    DebugLines debug_;

private:
    const char* path_;
    int identity_;
};

}  // namespace exporttest
