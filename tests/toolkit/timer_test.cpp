// Window timers: ticks never run inside another event procedure of their window.
#include "gui_test.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Timer1 ticks every 250 ms once the window is loaded. Its first tick shows a message box, and
// inTick flags any tick that starts while another is still running.
class PollWindow : public tk::Form {
public:
    explicit PollWindow(const QString& name) : tk::Form(name)
    {
        Timer1.onTimer = [this] {
            ++ticks;
            EXPECT_FALSE(inTick) << "a tick ran inside a tick";
            inTick = true;
            // Only the first tick shows a box, so later ticks return at once.
            if (ticks == 1)
                tk::msgBox(QStringLiteral("Pager write failed"));
            inTick = false;
        };
        btnRead.onClick = [this] { tk::msgBox(QStringLiteral("Could not open USB device")); };
    }
    int ticks = 0;
    bool inTick = false;
    tk::Timer Timer1{*this, QStringLiteral("Timer1"), 250, true};
    tk::Button btnRead{this, QStringLiteral("btnRead")};
};

TEST(Timers, TickNeverRunsInsideAnotherProcedureOfItsWindow)
{
    tk::testing::ManualTime time;
    tk::testing::MessageBoxes boxes;
    PollWindow w(QStringLiteral("frmPoll"));
    PollWindow other(QStringLiteral("frmOther"));
    other.Timer1.onTimer = [&] { ++other.ticks; };

    time.advance(1000);
    EXPECT_EQ(w.ticks, 0) << "no ticks before the window is loaded";
    w.load();
    other.load();

    // While the first tick's message box is shown, time passes: the window's own ticks are
    // skipped, another window's ticks go on.
    boxes.whileShown = [&](const tk::MessageBoxRequest&) { time.advance(1000); };
    time.advance(250);
    EXPECT_EQ(w.ticks, 1);
    EXPECT_EQ(other.ticks, 5);

    // Same while a click handler shows a message box.
    EXPECT_TRUE(w.btnRead.click());
    EXPECT_EQ(w.ticks, 1);
    EXPECT_EQ(other.ticks, 9);

    boxes.whileShown = nullptr;
    time.advance(500);
    EXPECT_EQ(w.ticks, 3);
    // Two boxes: one from the first tick and one from the click.
    EXPECT_EQ(boxes.count(), 2);
}

TEST(Timers, NoTickWhileAProcedureShowsAModalWindow)
{
    tk::testing::ManualTime time;
    tk::testing::ModalWindows modals;
    PollWindow owner(QStringLiteral("frmSelectUSB"));
    owner.Timer1.onTimer = [&] { ++owner.ticks; };
    owner.load();
    auto editor = std::make_unique<PollWindow>(QStringLiteral("frmPagerQ4"));
    editor->Timer1.onTimer = [&] { ++editor->ticks; };
    // The editor is never loaded directly; showModal brings it up, and 1000 ms pass while it is
    // shown.
    owner.btnRead.onClick = [&] { editor->showModal(); };
    modals.onShown = [&](tk::Form&) { time.advance(1000); };

    EXPECT_TRUE(owner.btnRead.click());
    EXPECT_EQ(owner.ticks, 0) << "the owner's ticks wait while its procedure shows the editor";
    EXPECT_EQ(editor->ticks, 4) << "the modal window's own ticks run";
    EXPECT_EQ(modals.names(), QStringList({"frmPagerQ4"}));
    time.advance(250);
    EXPECT_EQ(owner.ticks, 1);
    // After showModal returns, 250 ms give the owner its first tick. The editor stays at 4 because
    // it is no longer loaded.
    EXPECT_EQ(editor->ticks, 4) << "an unloaded window does not tick";
}

TEST(Timers, IntervalEnabledAndUnload)
{
    tk::testing::ManualTime time;
    PollWindow w(QStringLiteral("frmPoll"));
    w.Timer1.onTimer = [&] { ++w.ticks; };
    w.load();
    time.advance(100);
    // After 100 of 250 ms have passed, setting a new interval starts a full 100 ms countdown, so
    // 99 ms give nothing and the next 1 ms ticks.
    w.Timer1.setInterval(100);  // restarts the countdown
    time.advance(99);
    EXPECT_EQ(w.ticks, 0);
    time.advance(1);
    EXPECT_EQ(w.ticks, 1);
    w.Timer1.setEnabled(false);
    time.advance(1000);
    EXPECT_EQ(w.ticks, 1);
    // tick reports false for a disabled timer instead of running its handler.
    EXPECT_FALSE(tk::testing::ManualTime::tick(w.Timer1));
    w.Timer1.setEnabled(true);
    // An interval of 0 keeps the timer from ticking even while enabled.
    w.Timer1.setInterval(0);
    time.advance(1000);
    EXPECT_EQ(w.ticks, 1);
    w.Timer1.setInterval(10);
    time.advance(30);
    // 30 ms at a 10 ms interval adds three ticks to the earlier one.
    EXPECT_EQ(w.ticks, 4);
    EXPECT_TRUE(w.unload());
    time.advance(1000);
    EXPECT_EQ(w.ticks, 4);
}

TEST(Timers, ClockFollowsManualTime)
{
    tk::testing::ManualTime time(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    // 11500 ms is 11.5 s, moving 05:06:07 to 05:06:18.500.
    time.advance(11500);
    EXPECT_EQ(tk::now(), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 18, 500)));
}

TEST(Timers, QtTimersTick)
{
    // Without ManualTime this runs on real Qt timers, and waitUntil keeps polling until three
    // ticks are seen.
    PollWindow w(QStringLiteral("frmPoll"));
    // Like the identification cycle: each tick stops its timer and starts it again.
    w.Timer1.onTimer = [&] {
        w.Timer1.setEnabled(false);
        ++w.ticks;
        w.Timer1.setEnabled(true);
    };
    w.Timer1.setInterval(5);
    w.load();
    EXPECT_TRUE(tk::testing::waitUntil([&] { return w.ticks >= 3; }));
}

}  // namespace
