/*
 * Checks how the dllinclude binding handles a shared library and what it does when that fails. A
 * missing library, or an export the library lacks, produces one message box naming it and one call
 * of the end step. After that, every call returns 0 without another message. Before each test the
 * fixture resets the binding and swaps the end step for a counter; after each test it removes the
 * observer and the end step. Other tests run real calls against the kestrixSim programmers, and a
 * death test checks that the default end step makes the Qt main loop return 1.
 */
#include "Dllinclude.h"
#include "RecordLengths.h"
#include "gui_test.h"

#include <kestrix/sim_control.h>

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Captures the failure messages and the end step; restores the binding and removes any
// call observer afterwards.
class LibraryBinding : public ::testing::Test {
protected:
    // The reset comes first so that a failure recorded in the process earlier cannot make every
    // call of this test a quiet 0. The end step only counts, so a failing load does not stop the
    // test process.
    void SetUp() override
    {
        dllinclude::resetLibraryBinding();
        dllinclude::setEndApplication([this] { ++ends; });
    }
    // The observer and end step are cleared before the reset because their lambdas capture locals
    // and the fixture, such as the vector `seen`, which no longer exist after the test.
    void TearDown() override
    {
        dllinclude::setCallObserver({});
        dllinclude::setEndApplication({});
        dllinclude::resetLibraryBinding();
    }

    // Prompts of every message box requested since the fixture was built, in order; each failure
    // test expects exactly one.
    QStringList messages() const { return boxes.prompts(); }

    tk::testing::MessageBoxes boxes;
    // Calls of the end step; each failure path must raise it to 1 and no later call may raise it
    // again.
    int ends = 0;
};

// Polls an export until it says yes, for at most a few seconds.
bool waitForYes(const std::function<dllinclude::Result()>& query)
{
    // With a 5 ms pause per poll, a 15 s deadline allows roughly 3000 polls before the wait gives
    // up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        // Any nonzero result counts as yes, so the -1 that the exports return for success passes.
        if (query() != 0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST_F(LibraryBinding, MissingLibraryIsNamedThenTheApplicationEnds)
{
    // The folder does not exist, so the load fails; the message must name this path and carry the
    // system's "No such file" text.
    const std::string missing = "/nonexistent/folder/libkestrix.so";
    EXPECT_FALSE(dllinclude::loadLibraryFrom(missing));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QString::fromStdString(missing)));
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("No such file"))) << messages()[0].toStdString();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(dllinclude::libraryBindingFailed());

    // Later calls, e.g. from a timer still running, are quiet no's.
    EXPECT_EQ(dllinclude::getPagerDLLVersion(), 0);
    // Zero-initialised so the call has a defined record even though the binding never reaches the
    // library.
    ProgrammerPathRecord path{};
    EXPECT_EQ(dllinclude::getFirstPagerProgrammer(path), 0);
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(ends, 1);
}

// libm loads fine, so nothing is reported at load time; the missing export is only found, and
// reported by name together with the library, at its first call.
TEST_F(LibraryBinding, MissingFunctionIsNamedThenTheApplicationEnds)
{
    // A real library without the exports.
    ASSERT_TRUE(dllinclude::loadLibraryFrom("libm.so.6"));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(dllinclude::isPagerConnected(), 0);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("isPagerConnected")));
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("libm.so.6")));
    EXPECT_EQ(ends, 1);

    // A different missing export after the failure returns 0 without a lookup, so neither the
    // message count nor the end count changes.
    EXPECT_EQ(dllinclude::ReadEEPROM(), 0);
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(LibraryBinding, FailureMessageIsShownWhileLaterCallsStayQuiet)
{
    // A call made while the message box is open (a timer tick) must not
    // show a second message or end twice.
    boxes.whileShown = [](const tk::MessageBoxRequest&) { EXPECT_EQ(dllinclude::closePagerProgrammer(), 0); };
    // The failing load opens the box, and whileShown makes a nested call from inside it; that call
    // must already see the failure and stay quiet.
    EXPECT_FALSE(dllinclude::loadLibraryFrom("/nonexistent/libkestrix.so"));
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(LibraryBinding, CallsReachTheLibraryLoadedByName)
{
    // Starts from an empty simulator with one programmer of identity 2 at a known path, so
    // enumeration yields exactly that path.
    kestrixSimReset();
    kestrixSimSetZeroLatency(1);
    ASSERT_EQ(kestrixSimAddProgrammer("/dev/hidraw-shell-test", 2), 0);

    // With nothing failed, calls go through to the library, which reports version 1.
    EXPECT_EQ(dllinclude::getPagerDLLVersion(), 1);
    ProgrammerPathRecord path{};
    ASSERT_NE(dllinclude::getFirstPagerProgrammer(path), 0);
    EXPECT_STREQ(path.path, "/dev/hidraw-shell-test");
    ProgrammerPathRecord next{};
    // Only one programmer exists, so the next enumeration reports no more.
    EXPECT_EQ(dllinclude::getNextPagerProgrammer(next), 0);

    // Without an open programmer the identity is -1: still "yes" as 16 bits.
    EXPECT_EQ(dllinclude::getPagerProgrammerIdentity(), -1);

    // Opening and identifying are asynchronous: each request is followed by polling the matching
    // "is…" export until it says yes.
    ASSERT_NE(dllinclude::openPagerProgrammer(path), 0);
    ASSERT_TRUE(waitForYes(dllinclude::isPagerProgrammerConnected));
    ASSERT_NE(dllinclude::IdentifyPagerProgrammer(), 0);
    ASSERT_TRUE(waitForYes(dllinclude::isIdentifyPagerProgrammerComplete));
    EXPECT_EQ(dllinclude::getPagerProgrammerIdentity(), 2);
    EXPECT_NE(dllinclude::closePagerProgrammer(), 0);

    // The buffer is exactly getQ6RecordLength bytes; the same call with a length one byte short is
    // refused with 0.
    std::vector<uint8_t> record(static_cast<std::size_t>(getQ6RecordLength()), 0);
    EXPECT_NE(dllinclude::getQ6Default(record.data(), getQ6RecordLength()), 0);
    EXPECT_EQ(dllinclude::getQ6Default(record.data(), getQ6RecordLength() - 1), 0);

    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(ends, 0);
    kestrixSimReset();
}

TEST_F(LibraryBinding, ObserverSeesEachCallWithItsResultAndMayCallTheLibrary)
{
    kestrixSimReset();
    std::vector<std::pair<std::string, dllinclude::Result>> seen;
    // Each call reaches the observer with its name and result after the result is known. The
    // nested call made for isPagerConnected is reported too, so the list reads version,
    // isPagerConnected, version. The call after the observer is removed adds nothing.
    dllinclude::setCallObserver([&](std::string_view name, dllinclude::Result result) {
        seen.emplace_back(name, result);
        if (name == "isPagerConnected")
            dllinclude::getPagerDLLVersion();
    });
    EXPECT_EQ(dllinclude::getPagerDLLVersion(), 1);
    // No programmer is open.
    EXPECT_EQ(dllinclude::isPagerConnected(), 0);
    dllinclude::setCallObserver({});
    dllinclude::getPagerDLLVersion();

    const std::vector<std::pair<std::string, dllinclude::Result>> expected{
        {"getPagerDLLVersion", 1}, {"isPagerConnected", 0}, {"getPagerDLLVersion", 1}};
    EXPECT_EQ(seen, expected);
}

using LibraryBindingDeathTest = LibraryBinding;

TEST_F(LibraryBindingDeathTest, DefaultEndLeavesTheMainLoopWithCodeOne)
{
    // The threadsafe style runs the child from a fresh start of the test binary. The restored
    // default end step is what must make exec() return 1, giving 101; without an application
    // instance the child exits with 2 instead.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    dllinclude::setEndApplication({});
    EXPECT_EXIT(
        {
            // As at start-up: the first call fails before the main loop runs.
            dllinclude::loadLibraryFrom("/nonexistent/libkestrix.so");
            std::_Exit(QCoreApplication::instance() != nullptr ? QCoreApplication::exec() + 100 : 2);
        },
        ::testing::ExitedWithCode(101), "");
}

} // namespace
