/*
 * Tests the start-up window frmSelectUSB. Its Timer1 state machine opens each programmer found
 * through a ProgrammerLink in turn, waits for it to connect, identifies it and closes it, then
 * lists it with texts for the chosen language; a scan timer restarts the cycle 200 ms after it
 * ends. Most tests use FakeLink, a scripted library that logs every call. StartupRig adds a manual
 * monotonic clock and manual timers, so each step and each timeout is deterministic. The tests
 * check the list, the selection, the pager type, the editor opened by Configure, and that every
 * accepted open is closed. The last suites run the real window on kestrixSim programmers and wait
 * in real time.
 */
#include "Language.h"
#include "editorWindows.h"
#include "english_texts.h"
#include "frmSelectUSB.h"
#include "gui_test.h"

#include <kestrix/sim_control.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Log = std::vector<std::string>;

// The record holds a fixed-size buffer that need not end in NUL. Trailing spaces and NULs are
// trimmed: "/dev/a" followed by zeros gives "/dev/a", and a buffer of only zeros gives "". The
// two-character string is needed because a plain "\0" literal would be empty and trim nothing.
std::string pathText(const ProgrammerPathRecord& record)
{
    std::string text(record.path, sizeof record.path);
    const auto end = text.find_last_not_of(std::string(" \0", 2));
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// The defaults describe a programmer that opens, connects and identifies as 2. Cases use aggregate
// initialisation in field order, so {"/dev/b", 3, true} means the open is refused.
struct FakeProgrammer {
    std::string path;
    int identity = 2;
    bool openRefused = false;
    bool connects = true;
    bool identifyRefused = false;
    bool identifyCompletes = true;
    bool disconnectsWhileIdentifying = false;
};

// Behaves like the library towards the start-up window: one programmer open
// at a time, enumeration in order without the open one, and every call
// written to a shared log.
class FakeLink : public ProgrammerLink {
public:
    // The log is held by reference and must outlive the link; StartupRig declares its log before
    // the link for this.
    explicit FakeLink(Log& log) : log_(log) {}

    std::vector<FakeProgrammer> devices;
    // After each cycle acceptedOpens must equal closesOfOpen, and opensWhileOpen must stay 0: the
    // window never opens a second programmer while one is held.
    int acceptedOpens = 0;
    int closesOfOpen = 0;
    int opensWhileOpen = 0;

    bool isOpen() const { return open_.has_value(); }
    // Log entries other than the polls of the waiting states.
    static Log withoutPolls(const Log& log)
    {
        // The polls are dropped because their number depends on how many ticks each wait takes,
        // while the remaining calls have a fixed order.
        Log out;
        std::copy_if(log.begin(), log.end(), std::back_inserter(out),
                     [](const std::string& s) { return s != "connected" && s != "complete"; });
        return out;
    }

    int16_t getFirstPagerProgrammer(ProgrammerPathRecord& path) override
    {
        log_.push_back("getFirst");
        // Enumeration restarts from the first device on every getFirst.
        next_ = 0;
        return enumerate(path);
    }
    int16_t getNextPagerProgrammer(ProgrammerPathRecord& path) override
    {
        log_.push_back("getNext");
        return enumerate(path);
    }
    int16_t openPagerProgrammer(const ProgrammerPathRecord& path) override
    {
        const std::string p = pathText(path);
        log_.push_back("open " + p);
        // Refusals return 0: a programmer is already open, the path is unknown, or the device
        // refuses. Success returns -1 and clears any earlier identify request.
        if (open_) {
            ++opensWhileOpen;
            return 0;
        }
        const auto* device = find(p);
        if (device == nullptr || device->openRefused)
            return 0;
        open_ = p;
        identifyRequested_ = false;
        ++acceptedOpens;
        return -1;
    }
    int16_t closePagerProgrammer() override
    {
        // Closing always succeeds with -1, but only a close that ends an accepted open is counted,
        // because each cycle also closes at its start when nothing is open.
        log_.push_back("close");
        if (open_)
            ++closesOfOpen;
        open_.reset();
        return -1;
    }
    int16_t isPagerProgrammerConnected() override
    {
        log_.push_back("connected");
        const auto* d = current();
        // Yes only while a known device is open and connects, and not once an identify was
        // requested on a device that disconnects while identifying.
        return d != nullptr && d->connects && !(identifyRequested_ && d->disconnectsWhileIdentifying) ? -1 : 0;
    }
    int16_t IdentifyPagerProgrammer() override
    {
        log_.push_back("identify");
        const auto* d = current();
        if (d == nullptr || d->identifyRefused)
            return 0;
        identifyRequested_ = true;
        return -1;
    }
    int16_t isIdentifyPagerProgrammerComplete() override
    {
        log_.push_back("complete");
        const auto* d = current();
        // Completion needs an earlier identify request on the open device and is never reported by
        // a device that disconnects while identifying.
        return d != nullptr && identifyRequested_ && d->identifyCompletes && !d->disconnectsWhileIdentifying ? -1 : 0;
    }
    int16_t getPagerProgrammerIdentity() override
    {
        log_.push_back("identity");
        const auto* d = current();
        // With nothing open the identity is -1, matching what the library reports without an open
        // programmer.
        return static_cast<int16_t>(d != nullptr ? d->identity : -1);
    }

private:
    int16_t enumerate(ProgrammerPathRecord& path)
    {
        // Only the open device sitting at the current position is skipped. For devices a, b, c
        // with b open, getFirst returns a, and getNext skips b and returns c.
        if (next_ < devices.size() && open_ == devices[next_].path)
            ++next_;  // held open: cannot be checked
        if (next_ >= devices.size())
            return 0;
        // The record is zeroed first and at most its size is copied, so shorter paths end in NULs
        // that pathText trims.
        std::memset(path.path, 0, sizeof path.path);
        const auto& p = devices[next_++].path;
        std::memcpy(path.path, p.data(), std::min(p.size(), sizeof path.path));
        return -1;
    }
    const FakeProgrammer* find(const std::string& p) const
    {
        const auto it = std::find_if(devices.begin(), devices.end(), [&](const auto& d) { return d.path == p; });
        return it == devices.end() ? nullptr : &*it;
    }
    const FakeProgrammer* current() const { return open_ ? find(*open_) : nullptr; }

    Log& log_;
    std::size_t next_ = 0;
    std::optional<std::string> open_;
    bool identifyRequested_ = false;
};

// One row of lstUSB: its text, its item data (the identity, or -1 for the offline row) and its
// path.
struct Entry {
    std::string text;
    int itemData;
    std::string path;  // empty for the offline entry
    bool operator==(const Entry&) const = default;
};

// Lets gtest print entries readably when lists differ.
std::ostream& operator<<(std::ostream& os, const Entry& e)
{
    return os << "{\"" << e.text << "\", " << e.itemData << ", \"" << e.path << "\"}";
}

std::vector<Entry> entries(const frmSelectUSB& form)
{
    std::vector<Entry> out;
    for (int k = 0; k < form.lstUSB.listCount(); ++k) {
        // A row without a path, the offline row, is shown with an empty path.
        const auto path = form.entryPath(k);
        out.push_back({form.lstUSB.list(k).toStdString(), form.lstUSB.itemData(k), path ? pathText(*path) : ""});
    }
    return out;
}

// A start-up window on a fake library, a manual monotonic clock and manual timers.
class StartupRig {
public:
    explicit StartupRig(std::vector<FakeProgrammer> devices)
    {
        link->devices = std::move(devices);
        // The form gets the shared fake link and a clock that reads monotonicNow, so its timeouts
        // follow the manual clock and not real time.
        form = std::make_unique<frmSelectUSB>(
            frmSelectUSB::Dependencies{link, [this] { return monotonicNow; }});
    }
    // Removes editor windows a test registered, so later tests get the default ones.
    ~StartupRig() { clearEditorWindows(); }

    // Steps the cycle until it ends; the monotonic clock moves `perTick` per step.
    void runCycle(std::chrono::milliseconds perTick = 100ms)
    {
        // Each step moves the clock 100 ms and the timers 10 ms. An 11 s wait therefore ends after
        // about 110 steps, well under the 10000-step cap.
        for (int i = 0; i < 10000 && form->identificationState() != 0; ++i) {
            monotonicNow += perTick;
            time.advance(10);
        }
        ASSERT_EQ(form->identificationState(), 0) << "the cycle did not end";
    }
    // One step of the cycle now.
    bool step() { return tk::testing::ManualTime::tick(form->Timer1); }

    Log log;
    tk::testing::ManualTime time;
    // Declared after log, so the log exists when FakeLink binds to it.
    std::shared_ptr<FakeLink> link = std::make_shared<FakeLink>(log);
    std::chrono::steady_clock::time_point monotonicNow = std::chrono::steady_clock::time_point{} + 1h;
    std::unique_ptr<frmSelectUSB> form;
};

class StartupWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // selectedPagerTypeIndex is shared across tests; -1 lets each test see only what its own
        // Configure click set.
        useEnglishTexts();
        selectedPagerTypeIndex = -1;
    }
};

// ---- identification cycle ------------------------------------------------------------------

struct OutcomeCase {
    const char* name;
    int language;
    // Each middle programmer fails at one point of the cycle, or reports an identity that the
    // language or the known types do not list.
    FakeProgrammer middle;  // path "/dev/b", between two programmers that identify
    int lastIdentity;
    std::vector<Entry> expected;
    bool middleClosed;      // whether the cycle closes the middle programmer
};

class StartupOutcomes : public StartupWindow, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(StartupOutcomes, ListAndOpenClosePairing)
{
    const auto& c = GetParam();
    // The middle programmer sits between two that identify, so any failure must leave the cycle
    // going on to /dev/c.
    StartupRig rig({{"/dev/a", 2}, c.middle, {"/dev/c", c.lastIdentity}});
    rig.form->load();
    if (c.language != languageEnglish)
        rig.form->cbSelectLanguage.setListIndex(c.language);
    // Two cycles: the first appends the entries, the second replaces them.
    for (int cycle = 0; cycle < 2; ++cycle) {
        rig.log.clear();
        if (cycle > 0)
            rig.time.advance(200);  // the rescan pause
        rig.runCycle();
        EXPECT_EQ(entries(*rig.form), c.expected) << "cycle " << cycle;
        // The cycle must end with nothing open and with one close for every accepted open.
        EXPECT_FALSE(rig.link->isOpen());
        EXPECT_EQ(rig.link->opensWhileOpen, 0);
        EXPECT_EQ(rig.link->acceptedOpens, rig.link->closesOfOpen);

        // Between opening /dev/b and opening /dev/c there must be one close if /dev/b was opened,
        // and none if its open was refused.
        const Log calls = FakeLink::withoutPolls(rig.log);
        const auto openB = std::find(calls.begin(), calls.end(), "open /dev/b");
        ASSERT_NE(openB, calls.end());
        const auto openC = std::find(openB, calls.end(), "open /dev/c");
        ASSERT_NE(openC, calls.end());
        EXPECT_EQ(std::count(openB, openC, "close"), c.middleClosed ? 1 : 0);
        // After a cycle Timer1 stops and the scan timer waits 200 ms for the next one.
        EXPECT_TRUE(rig.form->scanTimer.enabled());
        EXPECT_EQ(rig.form->scanTimer.interval(), 200);
        EXPECT_FALSE(rig.form->Timer1.enabled());
    }
}

// In English identity 2 is listed as "5360 Programmer" and identity 3 as "Dravimo Programmer"; the
// offline row always comes first with -1.
const std::vector<Entry> englishAC = {{"<Configure Offline>", -1, ""},
                                      {"5360 Programmer", 2, "/dev/a"},
                                      {"Dravimo Programmer", 3, "/dev/c"}};

// Field order is path, identity, openRefused, connects, identifyRefused, identifyCompletes,
// disconnectsWhileIdentifying. So {"/dev/b", 3, false, true, false, false} connects but never
// completes, and Identity7 is listed with empty text. In Spanish identity 3 is not offered, so
// /dev/b is opened, closed and left out.
INSTANTIATE_TEST_SUITE_P(
    PerPath, StartupOutcomes,
    ::testing::Values(
        OutcomeCase{"OpenRefused", languageEnglish, {"/dev/b", 3, true}, 3, englishAC, false},
        OutcomeCase{"NeverConnected", languageEnglish, {"/dev/b", 3, false, false}, 3, englishAC, true},
        OutcomeCase{"IdentifyRefused", languageEnglish, {"/dev/b", 3, false, true, true}, 3, englishAC, true},
        OutcomeCase{"DisconnectWhileIdentifying", languageEnglish,
                    {"/dev/b", 3, false, true, false, true, true}, 3, englishAC, true},
        OutcomeCase{"IdentifyNeverCompletes", languageEnglish, {"/dev/b", 3, false, true, false, false}, 3,
                    englishAC, true},
        OutcomeCase{"Identity7", languageEnglish, {"/dev/b", 7}, 3,
                    {{"<Configure Offline>", -1, ""},
                     {"5360 Programmer", 2, "/dev/a"},
                     {"", 7, "/dev/b"},
                     {"Dravimo Programmer", 3, "/dev/c"}},
                    true},
        OutcomeCase{"TypeNotOfferedInSpanish", languageSpanish, {"/dev/b", 3}, 2,
                    {{"<Configurar fuera de l\xC3\xADnea>", -1, ""},
                     {"5360 Programador", 2, "/dev/a"},
                     {"5360 Programador", 2, "/dev/c"}},
                    true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StartupWindow, ConnectionWaitEndsAfterElevenSecondsFromTheOpen)
{
    // This programmer opens but never connects. State 2 is the pending open and 3 is the wait for
    // the connection.
    StartupRig rig({{"/dev/a", 2, false, false}});
    rig.form->load();
    ASSERT_EQ(rig.form->identificationState(), 2);
    const auto opened = rig.monotonicNow;
    ASSERT_TRUE(rig.step());
    ASSERT_EQ(rig.form->identificationState(), 3);
    // The wait is measured from the open: 1 ms before 11 s it is still waiting; at 11 s it moves
    // to 7, and the next step closes the programmer.
    rig.monotonicNow = opened + 11s - 1ms;
    ASSERT_TRUE(rig.step());
    EXPECT_EQ(rig.form->identificationState(), 3);
    rig.monotonicNow = opened + 11s;
    ASSERT_TRUE(rig.step());
    EXPECT_EQ(rig.form->identificationState(), 7);
    ASSERT_TRUE(rig.step());
    EXPECT_FALSE(rig.link->isOpen());
    EXPECT_EQ(rig.form->identificationState(), 8);
}

TEST_F(StartupWindow, IdentifyWaitEndsAfterElevenSecondsFromTheRequest)
{
    // Connects but never completes identification, so only the identify wait can end it.
    StartupRig rig({{"/dev/a", 2, false, true, false, false}});
    rig.form->load();
    ASSERT_TRUE(rig.step());  // open
    rig.monotonicNow += 5s;
    ASSERT_TRUE(rig.step());  // connected
    ASSERT_TRUE(rig.step());  // identify
    ASSERT_EQ(rig.form->identificationState(), 5);
    const auto requested = rig.monotonicNow;
    // The 5 s spent connecting do not count: 16 s after the open the wait goes on, because its 11
    // s start at the identify request.
    rig.monotonicNow = requested + 11s - 1ms;  // 16 s after the open: still waiting
    ASSERT_TRUE(rig.step());
    EXPECT_EQ(rig.form->identificationState(), 5);
    rig.monotonicNow = requested + 11s;
    ASSERT_TRUE(rig.step());
    EXPECT_EQ(rig.form->identificationState(), 7);
    rig.runCycle();
    // The timed-out programmer is not listed.
    EXPECT_EQ(entries(*rig.form), (std::vector<Entry>{{"<Configure Offline>", -1, ""}}));
    EXPECT_FALSE(rig.link->isOpen());
}

TEST_F(StartupWindow, EmptyCycleRescansAfter200ms)
{
    // With no devices, load ends the cycle at once and lists only the offline row.
    StartupRig rig({});
    rig.form->load();
    EXPECT_EQ(rig.form->identificationState(), 0);
    EXPECT_EQ(entries(*rig.form), (std::vector<Entry>{{"<Configure Offline>", -1, ""}}));
    ASSERT_TRUE(rig.form->scanTimer.enabled());
    rig.log.clear();
    // The rescan starts exactly at 200 ms. It closes first, so a programmer still held is found
    // again, and then enumerates.
    rig.time.advance(199);
    EXPECT_TRUE(rig.log.empty());
    rig.time.advance(1);
    EXPECT_EQ(rig.log, (Log{"close", "getFirst"}));
}

// The path of the selected entry; "" for the offline entry, nullopt without selection.
std::optional<std::string> selectedPath(const frmSelectUSB& form)
{
    // -1 means nothing selected; the offline row has no path and gives "".
    const int k = form.lstUSB.listIndex();
    if (k < 0)
        return std::nullopt;
    const auto path = form.entryPath(k);
    return path ? pathText(*path) : std::string();
}

struct SelectionCase {
    const char* name;
    int language;
    std::vector<FakeProgrammer> devices;
    // change runs on the fake between the first cycle and the two checked ones; expectedPagerType
    // is the cbPagers text at the end.
    std::string select;                          // a path, or "" for the offline entry
    std::function<void(FakeLink&)> change;       // between two cycles
    std::vector<std::string> expectedPaths;      // of the entries behind the offline entry
    std::optional<std::string> expectedSelected;
    const char* expectedPagerType;
};

void PrintTo(const SelectionCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartupSelection : public StartupWindow, public ::testing::WithParamInterface<SelectionCase> {};

// However the list changes, the selection stays with the path the user chose,
// or there is none; the pager-type list keeps the user's choice.
TEST_P(StartupSelection, SelectionFollowsTheProgrammer)
{
    const auto& c = GetParam();
    StartupRig rig(c.devices);
    rig.form->load();
    if (c.language != languageEnglish)
        rig.form->cbSelectLanguage.setListIndex(c.language);
    rig.runCycle();
    int k = 0;
    // Selects rows from index 0 until the selected path matches; "" stops at the offline row.
    while (k < rig.form->lstUSB.listCount() && selectedPath(*rig.form) != c.select)
        rig.form->lstUSB.setListIndex(k++);
    ASSERT_EQ(selectedPath(*rig.form), c.select);

    c.change(*rig.link);
    // Two cycles, with every step checked: the selection never names another path.
    for (int cycle = 0; cycle < 2; ++cycle) {
        // Each cycle starts after the 200 ms pause, and the selection is checked after every step,
        // not only at the end.
        rig.time.advance(200);
        for (int i = 0; i < 10000 && rig.form->identificationState() != 0; ++i) {
            rig.monotonicNow += 100ms;
            rig.time.advance(10);
            const auto now = selectedPath(*rig.form);
            // A selection that disappears is allowed; one that names another path fails at the
            // step where it happened.
            ASSERT_TRUE(!now || *now == c.select) << "step " << i << " selects " << *now;
        }
        ASSERT_EQ(rig.form->identificationState(), 0);
    }
    std::vector<std::string> paths;
    for (const auto& e : entries(*rig.form))
        if (!e.path.empty())
            paths.push_back(e.path);
    EXPECT_EQ(paths, c.expectedPaths);
    EXPECT_EQ(selectedPath(*rig.form), c.expectedSelected);
    EXPECT_EQ(rig.form->cbPagers.text().toStdString(), c.expectedPagerType);
}

// When the selected path leaves, nothing is selected, but the pager type keeps the user's choice
// ("5360"). The untouched offline row leaves the English default "5310". A new identity 5 behind
// the selected path changes the type to "5390".
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupSelection,
    ::testing::Values(
        SelectionCase{"AnotherUnplugged", languageEnglish, {{"/dev/a", 2}, {"/dev/b", 3}}, "/dev/b",
                      [](FakeLink& l) { l.devices.erase(l.devices.begin()); }, {"/dev/b"}, "/dev/b", "Dravimo"},
        SelectionCase{"SelectedUnplugged", languageEnglish, {{"/dev/a", 2}, {"/dev/b", 3}}, "/dev/a",
                      [](FakeLink& l) { l.devices.erase(l.devices.begin()); }, {"/dev/b"}, std::nullopt, "5360"},
        SelectionCase{"AnotherPluggedInFront", languageEnglish, {{"/dev/a", 2}, {"/dev/b", 3}}, "/dev/b",
                      [](FakeLink& l) { l.devices.insert(l.devices.begin(), {"/dev/n", 5}); },
                      {"/dev/n", "/dev/a", "/dev/b"}, "/dev/b", "Dravimo"},
        SelectionCase{"AnotherNeverConnects", languageEnglish, {{"/dev/a", 2}, {"/dev/b", 3}}, "/dev/b",
                      [](FakeLink& l) { l.devices[0].connects = false; }, {"/dev/b"}, "/dev/b", "Dravimo"},
        SelectionCase{"BehindATypeNotOffered", languageSpanish, {{"/dev/a", 2}, {"/dev/b", 3}, {"/dev/c", 2}},
                      "/dev/c", [](FakeLink&) {}, {"/dev/a", "/dev/c"}, "/dev/c", "5360"},
        SelectionCase{"AnotherNowServesATypeNotOffered", languageSpanish, {{"/dev/a", 2}, {"/dev/b", 2}},
                      "/dev/b", [](FakeLink& l) { l.devices[0].identity = 3; }, {"/dev/b"}, "/dev/b", "5360"},
        SelectionCase{"OfflineStaysSelected", languageEnglish, {{"/dev/a", 2}, {"/dev/b", 3}}, "",
                      [](FakeLink& l) { l.devices.insert(l.devices.begin(), {"/dev/n", 5}); },
                      {"/dev/n", "/dev/a", "/dev/b"}, "", "5310"},
        // Another programmer behind the selected path: the pager type follows it.
        SelectionCase{"OtherProgrammerBehindTheSelectedPath", languageEnglish, {{"/dev/a", 2}, {"/dev/b", 3}},
                      "/dev/a", [](FakeLink& l) { l.devices[0].identity = 5; }, {"/dev/a", "/dev/b"}, "/dev/a",
                      "5390"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StartupWindow, ProgrammerNowServingATypeNotOfferedLosesItsEntry)
{
    // In German only identity 2 is offered, so both programmers are listed next to the offline
    // row.
    StartupRig rig({{"/dev/a", 2}, {"/dev/b", 2}});
    rig.form->load();
    rig.form->cbSelectLanguage.setListIndex(languageGerman);
    rig.runCycle();
    ASSERT_EQ(rig.form->lstUSB.listCount(), 3);
    rig.link->devices[0].identity = 3;  // another programmer behind the same path
    rig.time.advance(200);
    rig.runCycle();
    // After /dev/a reports 3, its row goes and /dev/b remains.
    EXPECT_EQ(entries(*rig.form), (std::vector<Entry>{{"<Offline arbeiten>", -1, ""},
                                                      {"Ostravel 880 Programmierstation", 2, "/dev/b"}}));
}

TEST_F(StartupWindow, SelectingAProgrammerSelectsItsPagerType)
{
    StartupRig rig({{"/dev/a", 3}, {"/dev/b", 7}});
    rig.form->load();
    rig.runCycle();
    // Selecting a row sets cbPagers from its identity (3 gives "Dravimo"); identity 7 and the
    // offline row leave the last type as it was.
    rig.form->cbPagers.setListIndex(0);
    rig.form->lstUSB.setListIndex(1);
    EXPECT_EQ(rig.form->cbPagers.text().toStdString(), "Dravimo");
    rig.form->lstUSB.setListIndex(2);  // identity 7 changes nothing
    EXPECT_EQ(rig.form->cbPagers.text().toStdString(), "Dravimo");
    rig.form->lstUSB.setListIndex(0);
    EXPECT_EQ(rig.form->cbPagers.text().toStdString(), "Dravimo");
}

TEST_F(StartupWindow, ClosingClosesTheOpenProgrammer)
{
    StartupRig rig({{"/dev/a", 2}});
    rig.form->load();
    ASSERT_TRUE(rig.step());
    ASSERT_TRUE(rig.link->isOpen());
    // Unloading closes the programmer opened by the first step, stops both timers and leaves the
    // state at 0.
    EXPECT_TRUE(rig.form->unload());
    EXPECT_FALSE(rig.link->isOpen());
    EXPECT_EQ(rig.form->identificationState(), 0);
    EXPECT_FALSE(rig.form->Timer1.enabled());
    EXPECT_FALSE(rig.form->scanTimer.enabled());
}

// ---- "Configure" -----------------------------------------------------------------------

// An editor that writes what it sees into the log.
class RecordingEditor : public tk::Form {
public:
    // Stands in for a pager editor. It logs the pager-type index it sees at load and restarts the
    // scan at unload, which is what lets scanning resume in these tests.
    RecordingEditor(Log& log, QWidget* parent) : tk::Form(QStringLiteral("RecordingEditor"), parent), log_(log) {}

protected:
    void Form_Load() override { log_.push_back("editor load " + std::to_string(selectedPagerTypeIndex)); }
    void Form_Unload(bool&) override
    {
        log_.push_back("editor unload");
        restartProgrammerScan();
    }

private:
    Log& log_;
};

struct ConfigureCase {
    const char* name;
    // A refused open applies only to /dev/b, the second programmer row.
    int entry;         // lstUSB selection (-1 none)
    int pagerIndex;    // cbPagers selection (-1 none)
    bool openRefused;  // for /dev/b
    Log expected;
    int16_t expectedIndex;
};

void PrintTo(const ConfigureCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartupConfigure : public StartupWindow, public ::testing::WithParamInterface<ConfigureCase> {};

TEST_P(StartupConfigure, CallsInOrder)
{
    const auto& c = GetParam();
    StartupRig rig({{"/dev/a", 2}, {"/dev/b", 3}});
    // Index 3 opens frmPagerQ4 and index 2 opens frmPager5360, so both registered kinds record
    // into the log.
    registerEditorWindow(EditorWindowKind::frmPagerQ4,
                         [&rig](QWidget* parent) { return std::make_unique<RecordingEditor>(rig.log, parent); });
    registerEditorWindow(EditorWindowKind::frmPager5360,
                         [&rig](QWidget* parent) { return std::make_unique<RecordingEditor>(rig.log, parent); });
    rig.form->load();
    rig.runCycle();
    ASSERT_EQ(rig.form->lstUSB.listCount(), 3);
    // The refusal is set after the first cycle, so /dev/b is listed but cannot be opened by
    // Configure.
    rig.link->devices[1].openRefused = c.openRefused;
    rig.form->lstUSB.setListIndex(c.entry);
    rig.form->cbPagers.setListIndex(c.pagerIndex);

    // Modal windows and message boxes are recorded into the same log instead of blocking, so their
    // order relative to library calls can be checked.
    tk::testing::ModalWindows modals;
    modals.onShown = [&rig](tk::Form& f) { rig.log.push_back("shown " + f.caption().toStdString()); };
    tk::testing::MessageBoxes boxes;
    boxes.whileShown = [&rig](const tk::MessageBoxRequest& r) {
        rig.log.push_back("message " + r.prompt.toStdString());
    };
    // The list before the click; the first cycle after it must produce the same list again.
    auto listed = entries(*rig.form);
    rig.log.clear();
    EXPECT_TRUE(rig.form->Command1.click());
    EXPECT_EQ(rig.log, c.expected);
    EXPECT_EQ(selectedPagerTypeIndex, c.expectedIndex);
    EXPECT_FALSE(rig.link->isOpen());
    EXPECT_EQ(rig.link->opensWhileOpen, 0);
    // Scanning runs again in every case, and its first cycle lists the same
    // entries with the same one selected.
    EXPECT_EQ(rig.form->identificationState(), 2);
    EXPECT_TRUE(rig.form->Timer1.enabled());
    rig.runCycle();
    // The refused programmer cannot be identified either, so its row goes and nothing stays
    // selected.
    if (c.openRefused)
        listed.pop_back();  // the cycle cannot open it either
    EXPECT_EQ(entries(*rig.form), listed);
    EXPECT_EQ(rig.form->lstUSB.listIndex(), c.openRefused ? -1 : c.entry);
}

// Configure closes, opens the chosen programmer's path (none for offline), then opens the editor
// for the chosen type. A refused open shows the message and no editor. With no pager type or no
// row selected, no editor opens and the index stays -1. Every case rescans: close, then getFirst
// and two getNext for two devices.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupConfigure,
    ::testing::Values(
        // The editor's unload rescans; the rescan first closes the programmer
        // the editor worked on, so that it is found again.
        ConfigureCase{"SecondProgrammer", 2, 3, false,
                      {"close", "open /dev/b", "editor load 3", "shown Dravimo Programmer", "editor unload",
                       "close", "getFirst", "getNext", "getNext", "close"},
                      3},
        ConfigureCase{"FirstProgrammerOtherType", 1, 3, false,
                      {"close", "open /dev/a", "editor load 3", "shown Dravimo Programmer", "editor unload",
                       "close", "getFirst", "getNext", "getNext", "close"},
                      3},
        ConfigureCase{"Offline", 0, 2, false,
                      {"close", "editor load 2", "shown 5360 Programmer", "editor unload", "close", "getFirst",
                       "getNext", "getNext", "close"},
                      2},
        ConfigureCase{"OpenRefused", 2, 3, true,
                      {"close", "open /dev/b", "close", "message Could not open USB device", "close", "getFirst",
                       "getNext", "getNext"},
                      -1},
        ConfigureCase{"NoPagerType", 2, -1, false,
                      {"close", "open /dev/b", "close", "getFirst", "getNext", "getNext"}, -1},
        ConfigureCase{"NoProgrammerEntry", -1, 3, false, {"close", "close", "getFirst", "getNext", "getNext"},
                      -1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StartupWindow, EachPagerTypeOpensItsWindow)
{
    struct Case {
        int pagerIndex;
        const char* window;
        const char* caption;
    };
    // Each pager index maps to a window and caption. The offline row is used so that no programmer
    // is opened.
    const Case cases[] = {{0, "frmPagerQ3", "5310 Programmer"},   {1, "frmPagerQ3", "5320 Programmer"},
                          {2, "frmPager5360", "5360 Programmer"}, {3, "frmPagerQ4", "Dravimo Programmer"},
                          {4, "frmQ3R", "5330 Programmer"},       {5, "frmPagerQ7", "5390 Programmer"}};
    StartupRig rig({});
    rig.form->load();
    tk::testing::ModalWindows modals;
    for (const auto& c : cases) {
        // Selecting the offline row each time leaves cbPagers free to be set to the case's index.
        rig.form->lstUSB.setListIndex(0);
        rig.form->cbPagers.setListIndex(c.pagerIndex);
        EXPECT_TRUE(rig.form->Command1.click());
        EXPECT_EQ(selectedPagerTypeIndex, c.pagerIndex);
    }
    QStringList names;
    QStringList captions;
    for (const auto& c : cases) {
        names << QString::fromLatin1(c.window);
        captions << QString::fromLatin1(c.caption);
    }
    // The windows must appear in the order of the clicks.
    EXPECT_EQ(modals.names(), names);
    EXPECT_EQ(modals.captions(), captions);
    EXPECT_FALSE(rig.link->isOpen());
}

TEST_F(StartupWindow, WindowTextsFollowTheLanguage)
{
    struct Case {
        int language;
        const char* caption;
        QStringList pagerTypes;
        const char* button;
    };
    // The caption, the offered pager types and the button follow the language. Spanish offers only
    // "5360" and German only "Ostravel 880"; the first type is selected each time.
    const Case cases[] = {
        {languageEnglish, "Kestrix -  Programmer",
         {"5310", "5320", "5360", "Dravimo", "5330", "5390"}, "Configure"},
        {languageSpanish, "Lunetra USB -  Programador", {"5360"}, "Configurar"},
        {languageGerman, "Ostravel 880 -  Programmierstation", {"Ostravel 880"}, "Programmierung starten"},
    };
    StartupRig rig({});
    rig.form->load();
    // These two labels stay the same in every language.
    EXPECT_EQ(rig.form->lblVersion.caption(), QStringLiteral("Version : 1.5.0"));
    EXPECT_EQ(rig.form->lblLangSelect.caption(), QStringLiteral("Select Language"));
    for (const auto& c : cases) {
        rig.form->cbSelectLanguage.setListIndex(c.language);
        EXPECT_EQ(rig.form->caption().toStdString(), c.caption);
        QStringList types;
        for (int j = 0; j < rig.form->cbPagers.listCount(); ++j)
            types << rig.form->cbPagers.list(j);
        EXPECT_EQ(types, c.pagerTypes);
        EXPECT_EQ(rig.form->cbPagers.listIndex(), 0);
        EXPECT_EQ(rig.form->Command1.caption().toStdString(), c.button);
        // With no programmers the list keeps only the offline row, which stays selected across
        // changes of language.
        EXPECT_EQ(rig.form->lstUSB.listCount(), 1);
        EXPECT_EQ(rig.form->lstUSB.listIndex(), 0);
    }
}

// ---- end to end on the simulated programmers --------------------------------------------

class StartupOnSimulator : public StartupWindow {
protected:
    // The simulator gets identity 2 at /sim/q6 and identity 3 at /sim/q4; the real form talks to
    // it through the library.
    void SetUp() override
    {
        StartupWindow::SetUp();
        kestrixSimReset();
        ASSERT_EQ(kestrixSimAddProgrammer("/sim/q6", 2), 0);
        ASSERT_EQ(kestrixSimAddProgrammer("/sim/q4", 3), 0);
    }
    void TearDown() override { kestrixSimReset(); }

    static QStringList texts(const frmSelectUSB& form)
    {
        QStringList out;
        for (int k = 0; k < form.lstUSB.listCount(); ++k)
            out << form.lstUSB.list(k);
        return out;
    }
    static bool listShows(const frmSelectUSB& form, const QStringList& expected)
    {
        // Polls for up to 20 s because identification runs on real time here.
        return tk::testing::waitUntil([&] { return texts(form) == expected; }, 20s);
    }
};

TEST_F(StartupOnSimulator, ListsIdentifiesAndConfiguresTheChosenProgrammer)
{
    frmSelectUSB form;
    form.show();

    const QStringList english = {"<Configure Offline>", "5360 Programmer", "Dravimo Programmer"};
    ASSERT_TRUE(listShows(form, english)) << texts(form).join('|').toStdString();
    EXPECT_EQ(form.caption(), QStringLiteral("Kestrix -  Programmer"));

    // Spanish and German each offer only identity 2, so only /sim/q6 stays listed.
    form.cbSelectLanguage.setListIndex(languageSpanish);
    EXPECT_EQ(form.caption(), QStringLiteral("Lunetra USB -  Programador"));
    ASSERT_TRUE(listShows(form, {QStringLiteral("<Configurar fuera de línea>"), "5360 Programador"}))
        << texts(form).join('|').toStdString();

    form.cbSelectLanguage.setListIndex(languageGerman);
    EXPECT_EQ(form.caption(), QStringLiteral("Ostravel 880 -  Programmierstation"));
    ASSERT_TRUE(listShows(form, {"<Offline arbeiten>", "Ostravel 880 Programmierstation"}))
        << texts(form).join('|').toStdString();

    form.cbSelectLanguage.setListIndex(languageEnglish);
    ASSERT_TRUE(listShows(form, english)) << texts(form).join('|').toStdString();

    // Row 2 is /sim/q4, identity 3, which selects "Dravimo".
    form.lstUSB.setListIndex(2);
    EXPECT_EQ(form.cbPagers.text(), QStringLiteral("Dravimo"));
    tk::testing::ModalWindows modals;
    int q4Open = -1;
    int q6Open = -1;
    // While the editor is shown, only /sim/q4 may be open; it must be closed once the editor has
    // gone.
    modals.onShown = [&](tk::Form&) {
        // The library's worker opens the device on its own thread.
        tk::testing::waitUntil([] { return kestrixSimIsOpen("/sim/q4") == 1; });
        q4Open = kestrixSimIsOpen("/sim/q4");
        q6Open = kestrixSimIsOpen("/sim/q6");
    };
    ASSERT_TRUE(form.Command1.click());
    EXPECT_EQ(modals.names(), QStringList{"frmPagerQ4"});
    EXPECT_EQ(modals.captions(), QStringList{"Dravimo Programmer"});
    EXPECT_EQ(selectedPagerTypeIndex, 3);
    EXPECT_EQ(q4Open, 1);
    EXPECT_EQ(q6Open, 0);
    EXPECT_EQ(kestrixSimIsOpen("/sim/q4"), 0);

    // Scanning goes on after the editor has closed: the programmer is identified again.
    const int commandsBefore = kestrixSimCommandCount("/sim/q4");
    EXPECT_TRUE(tk::testing::waitUntil(
        [&] { return kestrixSimCommandCount("/sim/q4") > commandsBefore && texts(form) == english; }, 20s))
        << texts(form).join('|').toStdString();
    EXPECT_TRUE(form.unload());
    EXPECT_EQ(kestrixSimIsOpen("/sim/q4"), 0);
    EXPECT_EQ(kestrixSimIsOpen("/sim/q6"), 0);
}

struct ListedIdentityCase {
    const char* name;
    int identity;
    const char* text;       // of the programmer's entry
    const char* pagerType;  // selected by a click on it, from "Dravimo"
};

void PrintTo(const ListedIdentityCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartupIdentity : public StartupWindow, public ::testing::WithParamInterface<ListedIdentityCase> {
protected:
    void SetUp() override
    {
        StartupWindow::SetUp();
        kestrixSimReset();
        // One programmer, with the case's identity.
        ASSERT_EQ(kestrixSimAddProgrammer("/sim/p", GetParam().identity), 0);
    }
    void TearDown() override { kestrixSimReset(); }
};

// Whatever identity byte the programmer reports, the first cycle lists it with
// that item data: a pager type with its caption, any other byte with an empty
// text, which selects no pager type.
TEST_P(StartupIdentity, FirstCycleListsTheProgrammer)
{
    const auto& c = GetParam();
    frmSelectUSB form;
    form.show();
    ASSERT_TRUE(tk::testing::waitUntil([&] { return form.lstUSB.listCount() == 2; }, 10s));
    EXPECT_EQ(entries(form), (std::vector<Entry>{{"<Configure Offline>", -1, ""}, {c.text, c.identity, "/sim/p"}}));
    // Dravimo is set first, so a row whose identity selects no pager type leaves "Dravimo" in
    // place.
    form.cbPagers.setListIndex(3);
    form.lstUSB.setListIndex(1);
    EXPECT_EQ(form.cbPagers.text().toStdString(), c.pagerType);
    EXPECT_TRUE(form.unload());
}

// 0 and 5 are pager types with captions; 7 and 255 are listed with empty text.
INSTANTIATE_TEST_SUITE_P(Bytes, StartupIdentity,
                         ::testing::Values(ListedIdentityCase{"Identity0", 0, "5310 Programmer", "5310"},
                                           ListedIdentityCase{"Identity5", 5, "5390 Programmer", "5390"},
                                           ListedIdentityCase{"Identity7", 7, "", "Dravimo"},
                                           ListedIdentityCase{"Identity255", 255, "", "Dravimo"}),
                         [](const auto& p) { return std::string(p.param.name); });

struct ReconfigureCase {
    const char* name;
    int language;
    // Each pair is added to the simulator as path and identity.
    std::vector<std::pair<std::string, int>> programmers;  // path, identity
    std::string chosen;
    int listed;  // programmer entries the language lists
};

void PrintTo(const ReconfigureCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartupReconfigure : public StartupWindow, public ::testing::WithParamInterface<ReconfigureCase> {
protected:
    void SetUp() override
    {
        StartupWindow::SetUp();
        kestrixSimReset();
        for (const auto& [path, identity] : GetParam().programmers)
            ASSERT_EQ(kestrixSimAddProgrammer(path.c_str(), identity), 0);
    }
    void TearDown() override { kestrixSimReset(); }

    // Returns the first listed path the simulator reports as open, or "" when none is.
    static std::string openPath()
    {
        for (const auto& programmer : GetParam().programmers)
            if (kestrixSimIsOpen(programmer.first.c_str()) == 1)
                return programmer.first;
        return {};
    }
};

// The most common road: configure, close the editor, configure the next pager.
TEST_P(StartupReconfigure, ClosedEditorLeavesTheSameEntryListedAndSelected)
{
    // Waits for a finished cycle that lists every programmer the language offers, then selects the
    // chosen path, starting after the offline row.
    const auto& c = GetParam();
    frmSelectUSB form;
    form.show();
    if (c.language != languageEnglish)
        form.cbSelectLanguage.setListIndex(c.language);
    ASSERT_TRUE(tk::testing::waitUntil(
        [&] { return form.identificationState() == 0 && form.lstUSB.listCount() == c.listed + 1; }, 20s));
    int k = 1;
    while (k < form.lstUSB.listCount() && pathText(*form.entryPath(k)) != c.chosen)
        ++k;
    ASSERT_LT(k, form.lstUSB.listCount());
    form.lstUSB.setListIndex(k);
    const auto listed = entries(form);
    const QString pagerType = form.cbPagers.text();

    tk::testing::ModalWindows modals;
    std::vector<std::string> opened;
    modals.onShown = [&](tk::Form&) {
        // The library's worker opens the device on its own thread.
        std::string path;
        // The editor is shown before the worker thread has opened the device, so the open path is
        // polled for.
        tk::testing::waitUntil([&] { return !(path = openPath()).empty(); });
        opened.push_back(path);
    };
    ASSERT_TRUE(form.Command1.click());
    // The first cycle after the editor has closed.
    ASSERT_TRUE(tk::testing::waitUntil([&] { return form.identificationState() == 0; }, 20s));
    // After the editor closes, the next finished cycle must show the same rows, the same selected
    // row and the same pager type.
    EXPECT_EQ(entries(form), listed);
    EXPECT_EQ(form.lstUSB.listIndex(), k);
    EXPECT_EQ(form.cbPagers.text(), pagerType);

    ASSERT_TRUE(form.Command1.click());
    // Both Configure clicks must have opened the chosen path and no other.
    EXPECT_EQ(opened, (std::vector<std::string>{c.chosen, c.chosen}));
    EXPECT_EQ(modals.captions().size(), 2);
    EXPECT_TRUE(form.unload());
}

// In Spanish identity 3 is not offered, so with /sim/b at 3 only two of the three programmers are
// listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupReconfigure,
    ::testing::Values(
        ReconfigureCase{"OneInEnglish", languageEnglish, {{"/sim/a", 2}}, "/sim/a", 1},
        ReconfigureCase{"FirstOfSeveralInEnglish", languageEnglish, {{"/sim/a", 2}, {"/sim/b", 3}, {"/sim/c", 5}},
                        "/sim/a", 3},
        ReconfigureCase{"LastOfSeveralInEnglish", languageEnglish, {{"/sim/a", 2}, {"/sim/b", 3}, {"/sim/c", 5}},
                        "/sim/c", 3},
        ReconfigureCase{"OneInSpanish", languageSpanish, {{"/sim/a", 2}}, "/sim/a", 1},
        ReconfigureCase{"BehindATypeNotOfferedInSpanish", languageSpanish,
                        {{"/sim/a", 2}, {"/sim/b", 3}, {"/sim/c", 2}}, "/sim/c", 2}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
