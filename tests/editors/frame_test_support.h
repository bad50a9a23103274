// Shared set-up of the frame and Q4 window tests: the simulated programmer,
// the test doubles, and ticks of the poll timer driven by the test.
#pragma once

#include "CapcodeIncrement.h"
#include "Dllinclude.h"
#include "EditorFrame.h"
#include "EditorRecords.h"
#include "Language.h"
#include "english_texts.h"
#include "gui_test.h"
#include "qstring_print.h"
#include "scoped_directory.h"

#include <kestrix/sim_control.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <unistd.h>

namespace frametest {

inline constexpr const char* simPath = "/dev/hidraw-sim-frame";

// A programmer of the given identity with a pager inserted, opened as the
// start-up window opens it, and closed again at the end.
class SimProgrammer {
public:
    explicit SimProgrammer(int identity = 3, bool pagerInserted = true)
    {
        kestrixSimReset();
        kestrixSimSetReplyDelay(nullptr, 50);
        kestrixSimAddProgrammer(simPath, identity);
        kestrixSimSetPagerInserted(simPath, pagerInserted ? 1 : 0);
        ProgrammerPathRecord record{};
        std::strncpy(record.path, simPath, sizeof record.path);
        opened = dllinclude::openPagerProgrammer(record) != 0;
        connected = tk::testing::waitUntil([] { return dllinclude::isPagerProgrammerConnected() != 0; });
        if (pagerInserted)
            connected = connected && tk::testing::waitUntil([] { return dllinclude::isPagerConnected() != 0; });
    }
    ~SimProgrammer()
    {
        dllinclude::closePagerProgrammer();
        kestrixSimReset();
    }
    SimProgrammer(const SimProgrammer&) = delete;
    SimProgrammer& operator=(const SimProgrammer&) = delete;

    std::array<uint8_t, 256> memory() const
    {
        std::array<uint8_t, 256> m{};
        kestrixSimGetPagerMemory(simPath, m.data());
        return m;
    }
    void setMemory(const std::array<uint8_t, 256>& m) { kestrixSimSetPagerMemory(simPath, m.data()); }
    void setPagerInserted(bool on) { kestrixSimSetPagerInserted(simPath, on ? 1 : 0); }

    bool opened = false;
    bool connected = false;
};

// One poll tick as the timer would run it.
inline void tick(EditorFrame& w)
{
    tk::testing::ManualTime::tick(w.Timer1);
}

inline QString panel(EditorFrame& w, int n)
{
    return w.StatusBar1.panelText(n);
}

// Ticks until `done` holds (bounded); records every new text of panel 3.
inline bool tickUntil(EditorFrame& w, const std::function<bool()>& done, QStringList* panel3 = nullptr)
{
    return tk::testing::waitUntil([&] {
        tick(w);
        if (panel3 && (panel3->isEmpty() || panel3->last() != panel(w, 3)))
            panel3->append(panel(w, 3));
        return done();
    });
}

inline bool tickUntilPanel3(EditorFrame& w, const QString& text, QStringList* panel3 = nullptr)
{
    return tickUntil(w, [&] { return panel(w, 3) == text; }, panel3);
}

// Runs the test in a folder of its own (the Q3 codec writes dump files into
// the current folder) and with the usual texts and increment state.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        useEnglishTexts();
        capcodeIncrementModes.fill(0);
        incrementPending = 0;
        workDir_.emplace();
        dir = workDir_->path();
    }
    void TearDown() override { workDir_.reset(); }
    QString file(const char* name) const { return QString::fromStdString((dir / name).string()); }

    std::filesystem::path dir;
    tk::testing::ManualTime time;
    tk::testing::MessageBoxes boxes;

private:
    std::optional<testsupport::ScopedDirectory> workDir_;
};

} // namespace frametest
