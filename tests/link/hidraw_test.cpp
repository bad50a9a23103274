// The hidraw code that needs no hardware: report descriptors, node order,
// path rules, the report framing over a stand-in descriptor, and the exports
// with their worker over that framing, facing a stand-in programmer.
#include "debug_output.h"
#include "device_path.h"
#include "hidraw_device.h"
#include "hidraw_link.h"
#include "pager_programmer.h"
#include "programmer_access.h"
#include "report_descriptor.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace kestrix {
namespace {

using Bytes = std::vector<uint8_t>;

// A vendor-defined device with 8-byte input and output reports and no report
// ids: the programmer's descriptor.
const Bytes kProgrammerDescriptor = {
    0x06, 0x00, 0xFF,  // usage page (vendor)
    0x09, 0x01,        // usage
    0xA1, 0x01,        // collection (application)
    0x15, 0x00,        //   logical minimum 0
    0x26, 0xFF, 0x00,  //   logical maximum 255
    0x75, 0x08,        //   report size 8
    0x95, 0x08,        //   report count 8
    0x09, 0x01, 0x81, 0x02,  // input
    0x09, 0x01, 0x91, 0x02,  // output
    0xC0,              // end collection
};

struct DescriptorCase {
    const char* name;
    Bytes descriptor;
    std::optional<ReportLengths> expected;
};

void PrintTo(const DescriptorCase& c, std::ostream* os)
{
    *os << c.name;
}

class DescriptorTest : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(DescriptorTest, LengthsCountDataBytesPlusTheIdByte)
{
    const auto& c = GetParam();
    const auto lengths = parseReportDescriptor(c.descriptor);
    ASSERT_EQ(lengths.has_value(), c.expected.has_value());
    if (lengths) {
        EXPECT_EQ(lengths->input, c.expected->input);
        EXPECT_EQ(lengths->output, c.expected->output);
        EXPECT_EQ(lengths->numbered, c.expected->numbered);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, DescriptorTest,
    ::testing::Values(
        DescriptorCase{"Programmer", kProgrammerDescriptor, ReportLengths{9, 9, false}},
        DescriptorCase{"Empty", {}, ReportLengths{0, 0, false}},
        // Report 1: 4 input bytes; report 2: 16 input bits + 14 bytes; output only in report 1.
        DescriptorCase{"NumberedLongestReportCounts",
                       {0x85, 0x01, 0x75, 0x08, 0x95, 0x04, 0x81, 0x02, 0x95, 0x02, 0x91, 0x02,
                        0x85, 0x02, 0x75, 0x01, 0x95, 0x10, 0x81, 0x02, 0x75, 0x08, 0x95, 0x0E, 0x81, 0x02},
                       ReportLengths{17, 3, true}},
        // 12 bits round up to 2 bytes.
        DescriptorCase{"BitsRoundUp", {0x75, 0x01, 0x95, 0x0C, 0x81, 0x02}, ReportLengths{3, 0, false}},
        // Push keeps size 8 x 2; the pushed 4-byte count is discarded by pop.
        DescriptorCase{"PushPop",
                       {0x75, 0x08, 0x95, 0x02, 0xA4, 0x95, 0x04, 0x81, 0x02, 0xB4, 0x91, 0x02},
                       ReportLengths{5, 3, false}},
        DescriptorCase{"FeatureReportsDoNotCount", {0x75, 0x08, 0x95, 0x20, 0xB1, 0x02}, ReportLengths{0, 0, false}},
        DescriptorCase{"LongItemSkipped", {0xFE, 0x02, 0x10, 0xAA, 0xBB, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02},
                       ReportLengths{2, 0, false}},
        DescriptorCase{"TruncatedItem", {0x75, 0x08, 0x96, 0x01}, std::nullopt},
        DescriptorCase{"TruncatedLongItem", {0xFE, 0x05, 0x10, 0x01}, std::nullopt},
        DescriptorCase{"PopWithoutPush", {0xB4}, std::nullopt},
        DescriptorCase{"AbsurdSize", {0x77, 0xFF, 0xFF, 0xFF, 0x7F, 0x97, 0xFF, 0xFF, 0xFF, 0x7F, 0x81, 0x02},
                       std::nullopt}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("kestrix-hidraw-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(TempFolder, DiscoveryListsTheClassFolderInNumericOrderAnewOnEveryCall)
{
    const auto classDir = folder_ / "class";
    const auto devDir = folder_ / "dev";
    std::filesystem::create_directories(classDir);
    const auto paths = [&](std::initializer_list<const char*> names) {
        std::vector<std::string> out;
        for (const char* name : names)
            out.push_back((devDir / name).string());
        return out;
    };

    // Nothing listed: a missing or empty folder, or one without hidraw nodes.
    EXPECT_TRUE(hidrawDevicePaths(folder_ / "missing", devDir).empty());
    EXPECT_TRUE(hidrawDevicePaths(classDir, devDir).empty());
    for (const char* name : {"hidrawx", "hidraw", "other1", "hidraw-1", "hidraw 2"})
        std::filesystem::create_directory(classDir / name);
    EXPECT_TRUE(hidrawDevicePaths(classDir, devDir).empty());

    for (const char* name : {"hidraw10", "hidraw9", "hidraw2", "hidraw0"})
        std::filesystem::create_directory(classDir / name);
    EXPECT_EQ(hidrawDevicePaths(classDir, devDir), paths({"hidraw0", "hidraw2", "hidraw9", "hidraw10"}));

    // A node that comes or goes between two calls is seen by the next one.
    std::filesystem::create_directory(classDir / "hidraw1");
    std::filesystem::remove(classDir / "hidraw9");
    const auto listed = hidrawDevicePaths(classDir, devDir);
    EXPECT_EQ(listed, paths({"hidraw0", "hidraw1", "hidraw2", "hidraw10"}));

    // Made-up nodes are no hidraw devices: no match, the record untouched.
    ProgrammerPathRecord record;
    std::memset(record.path, 'x', sizeof record.path);
    for (uint32_t n = 0; n <= listed.size(); ++n)
        EXPECT_FALSE(findPagerProgrammer(listed, n, kProgrammerVendorId, kProgrammerProductId, record)) << n;
    EXPECT_EQ(std::string(record.path, KESTRIX_PATH_LENGTH), std::string(KESTRIX_PATH_LENGTH, 'x'));
}

TEST_F(TempFolder, CharDeviceCountsAsHidrawByItsSubsystem)
{
    const dev_t device = makedev(240, 3);
    const auto node = folder_ / "dev" / "char" / "240:3";
    std::filesystem::create_directories(node);
    std::filesystem::create_directories(folder_ / "class" / "hidraw");
    std::filesystem::create_directory_symlink("../../../class/hidraw", node / "subsystem");
    EXPECT_TRUE(isHidrawCharDevice(device, folder_));

    const auto other = folder_ / "dev" / "char" / "240:4";
    std::filesystem::create_directories(other);
    std::filesystem::create_directories(folder_ / "class" / "tty");
    std::filesystem::create_directory_symlink("../../../class/tty", other / "subsystem");
    EXPECT_FALSE(isHidrawCharDevice(makedev(240, 4), folder_));
    EXPECT_FALSE(isHidrawCharDevice(makedev(240, 5), folder_));
}

TEST_F(TempFolder, OnlyHidrawCharacterDevicesAreOpened)
{
    const auto file = folder_ / "regular";
    std::ofstream(file) << "x";
    for (const std::string& path : {std::string("/dev/null"), std::string("/dev/zero"), file.string(),
                                   (folder_ / "missing").string(), folder_.string(), std::string()}) {
        EXPECT_FALSE(openHidrawDevice(path, DeviceLock::shared).valid()) << path;
        EXPECT_FALSE(openHidrawDevice(path, DeviceLock::exclusive).valid()) << path;
        HidrawLink link;
        EXPECT_FALSE(link.open(path)) << path;
    }
}

TEST(DevicePath, RecordPathEndsAtTheFirstNulOrAfter255Characters)
{
    PathBytes bytes{};
    std::memcpy(bytes.data(), "/dev/hidraw3\0/dev/zero", 22);
    EXPECT_EQ(pathFromRecord(bytes), "/dev/hidraw3");

    bytes.fill('a');
    EXPECT_EQ(pathFromRecord(bytes), std::string(KESTRIX_PATH_LENGTH, 'a'));

    bytes.fill('\0');
    EXPECT_EQ(pathFromRecord(bytes), "");
}

TEST(DevicePath, CopiedPathIsCutAt255AndPaddedWithNul)
{
    ProgrammerPathRecord record;
    std::memset(record.path, 'x', sizeof record.path);
    copyPathToRecord("/dev/hidraw7", record);
    EXPECT_STREQ(record.path, "/dev/hidraw7");
    for (size_t i = 12; i < KESTRIX_PATH_LENGTH; ++i)
        ASSERT_EQ(record.path[i], '\0');

    const std::string longPath(300, 'p');
    copyPathToRecord(longPath, record);
    EXPECT_EQ(std::string(record.path, KESTRIX_PATH_LENGTH), longPath.substr(0, KESTRIX_PATH_LENGTH));
}

// A packet socket stands in for the hidraw descriptor: one read or write per
// report, like the device.
class FramingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        int fds[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds), 0);
        device_ = fds[1];
        link_.adopt(UniqueFd(fds[0]), ReportLengths{9, 9, numbered_});
    }
    void TearDown() override
    {
        if (device_ >= 0)
            ::close(device_);
    }
    void deviceSends(const Bytes& report) { ASSERT_EQ(::send(device_, report.data(), report.size(), 0), ssize_t(report.size())); }
    Bytes deviceReceives()
    {
        Bytes report(64);
        const ssize_t n = ::recv(device_, report.data(), report.size(), MSG_DONTWAIT);
        report.resize(n > 0 ? static_cast<size_t>(n) : 0);
        return report;
    }

    bool numbered_ = false;
    int device_ = -1;
    HidrawLink link_;
};

TEST_F(FramingTest, UnnumberedReportsGainIdZeroInFront)
{
    std::array<uint8_t, 9> buffer{};
    buffer.fill(0xEE);
    ASSERT_TRUE(link_.readReport(buffer));
    EXPECT_EQ(link_.finishRead(), ReadOutcome::nothing);
    deviceSends({1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_EQ(link_.finishRead(), ReadOutcome::report);
    EXPECT_EQ(buffer, (std::array<uint8_t, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(FramingTest, WritesGoOutWholeWithTheirIdByte)
{
    const std::array<uint8_t, 9> command{0, 'W', 0, 10, 0, 1, 2, 3, 4};
    ASSERT_TRUE(link_.writeReport(command));
    EXPECT_TRUE(link_.writeResult());
    EXPECT_EQ(deviceReceives(), Bytes(command.begin(), command.end()));
}

TEST_F(FramingTest, ReportsOfAnotherLengthAreRefused)
{
    std::array<uint8_t, 8> shortBuffer{};
    EXPECT_FALSE(link_.readReport(shortBuffer));
    EXPECT_FALSE(link_.writeReport(shortBuffer));
    EXPECT_FALSE(link_.writeResult());
    EXPECT_TRUE(deviceReceives().empty());
    EXPECT_TRUE(link_.readReport(std::span<uint8_t>()));
    EXPECT_TRUE(link_.writeReport(std::span<const uint8_t>()));
}

TEST_F(FramingTest, VanishedDeviceFailsTheRead)
{
    std::array<uint8_t, 9> buffer{};
    ASSERT_TRUE(link_.readReport(buffer));
    ::close(device_);
    device_ = -1;
    EXPECT_EQ(link_.finishRead(), ReadOutcome::failed);
    EXPECT_FALSE(link_.writeReport(buffer));
}

TEST_F(FramingTest, DescriptorWithoutReportDescriptorHasNoLengths)
{
    EXPECT_FALSE(readReportLengths(device_).has_value());
    EXPECT_FALSE(readReportLengths(-1).has_value());
}

TEST_F(FramingTest, ClosedLinkRefusesEverything)
{
    link_.close();
    std::array<uint8_t, 9> buffer{};
    EXPECT_EQ(link_.readDescriptor(), -1);
    EXPECT_FALSE(link_.readReport(buffer));
    EXPECT_FALSE(link_.writeReport(buffer));
    EXPECT_EQ(link_.finishRead(), ReadOutcome::failed);
}

class NumberedFramingTest : public FramingTest {
protected:
    void SetUp() override
    {
        numbered_ = true;
        FramingTest::SetUp();
    }
};

TEST_F(NumberedFramingTest, NumberedReportsArriveWithTheirId)
{
    std::array<uint8_t, 9> buffer{};
    ASSERT_TRUE(link_.readReport(buffer));
    deviceSends({5, 1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_EQ(link_.finishRead(), ReadOutcome::report);
    EXPECT_EQ(buffer, (std::array<uint8_t, 9>{5, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// Whole reports of the two kinds; unnumbered ones arrive without their id.
const Bytes kWholeUnnumbered = {1, 2, 3, 4, 5, 6, 7, 8};
const Bytes kWholeNumbered = {5, 1, 2, 3, 4, 5, 6, 7, 8};

std::string shortReportLine(const std::string& length, int count)
{
    return "Short input report of " + length + " instead of 9 while waiting for the reply (" +
           std::to_string(count) + (count == 1 ? " report)" : " reports)");
}

// The trace lines written while the collector lives.
class TraceCollector {
public:
    TraceCollector()
    {
        setDebugHook([this](std::string_view line) { lines_.emplace_back(line); });
    }
    ~TraceCollector() { setDebugHook({}); }
    TraceCollector(const TraceCollector&) = delete;
    TraceCollector& operator=(const TraceCollector&) = delete;

    // The hook runs under the trace guard; only read once writers are done,
    // or on the writing thread.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

struct ShortReportCase {
    const char* name;
    bool numbered;
    std::vector<size_t> lengths;  // of the short reports as the device node gives them
    std::string line;             // traced when the whole report comes
};

void PrintTo(const ShortReportCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShortReportTest : public FramingTest, public ::testing::WithParamInterface<ShortReportCase> {
protected:
    void SetUp() override
    {
        numbered_ = GetParam().numbered;
        FramingTest::SetUp();
    }
};

// A report shorter than the input report length is no reply: the read keeps
// waiting with its buffer untouched and takes the next whole report. The
// short ones make one trace line, with their length counted as an input
// report's (its id byte included, whether or not the device sends it).
TEST_P(ShortReportTest, ShortReportsAreNoReplyAndMakeOneTraceLine)
{
    const ShortReportCase& c = GetParam();
    const Bytes& whole = c.numbered ? kWholeNumbered : kWholeUnnumbered;
    TraceCollector trace;
    ASSERT_TRUE(link_.writeReport(std::array<uint8_t, 9>{0, 'R', 0, 40}));
    std::array<uint8_t, 9> buffer{};
    buffer.fill(0xEE);
    const auto untouched = buffer;
    ASSERT_TRUE(link_.readReport(buffer));
    for (const size_t length : c.lengths) {
        SCOPED_TRACE(length);
        deviceSends(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        EXPECT_EQ(link_.finishRead(), ReadOutcome::pending);
        EXPECT_EQ(buffer, untouched);
    }
    EXPECT_TRUE(trace.lines().empty()) << "traced before the reply came";
    deviceSends(whole);
    EXPECT_EQ(link_.finishRead(), ReadOutcome::report);
    EXPECT_EQ(trace.lines(), std::vector<std::string>{c.line});
    std::array<uint8_t, 9> expected{};
    std::copy(whole.begin(), whole.end(), expected.end() - static_cast<std::ptrdiff_t>(whole.size()));
    EXPECT_EQ(buffer, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, ShortReportTest,
    ::testing::Values(
        ShortReportCase{"UnnumberedSixDataBytes", false, {6}, shortReportLine("7 bytes", 1)},
        ShortReportCase{"NumberedSixBytes", true, {6}, shortReportLine("6 bytes", 1)},
        ShortReportCase{"NumberedIdByteOnly", true, {1}, shortReportLine("1 byte", 1)},
        ShortReportCase{"UnnumberedEveryLength", false, {1, 2, 3, 4, 5, 6, 7}, shortReportLine("2 to 8 bytes", 7)},
        ShortReportCase{"NumberedEveryLength", true, {8, 1, 2, 3, 4, 5, 6, 7}, shortReportLine("1 to 8 bytes", 8)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// One line per command at most: short reports without a reply are traced when
// the next command goes out (the last one was given up), ones that come after
// a reply go with the next command's line, and closing traces what is left.
TEST_F(FramingTest, ShortReportsAreTracedOncePerCommand)
{
    TraceCollector trace;
    const std::array<uint8_t, 9> command{0, 'R', 0, 0};
    const auto sendShort = [&](size_t length) {
        deviceSends(Bytes(kWholeUnnumbered.begin(), kWholeUnnumbered.begin() + static_cast<std::ptrdiff_t>(length)));
        EXPECT_EQ(link_.finishRead(), ReadOutcome::pending);
    };
    std::array<uint8_t, 9> buffer{};
    ASSERT_TRUE(link_.readReport(buffer));

    ASSERT_TRUE(link_.writeReport(command));
    sendShort(6);
    sendShort(6);
    EXPECT_TRUE(trace.lines().empty());
    ASSERT_TRUE(link_.writeReport(command));
    EXPECT_EQ(trace.lines(), std::vector<std::string>{shortReportLine("7 bytes", 2)});

    deviceSends(kWholeUnnumbered);
    ASSERT_EQ(link_.finishRead(), ReadOutcome::report);
    EXPECT_EQ(trace.lines().size(), 1u) << "a whole report without short ones is no news";
    ASSERT_TRUE(link_.readReport(buffer));
    sendShort(3);
    ASSERT_TRUE(link_.writeReport(command));
    EXPECT_EQ(trace.lines().size(), 1u) << "the last command had its reply and its line";
    sendShort(5);
    deviceSends(kWholeUnnumbered);
    ASSERT_EQ(link_.finishRead(), ReadOutcome::report);
    EXPECT_EQ(trace.lines().back(), shortReportLine("4 to 6 bytes", 2));

    ASSERT_TRUE(link_.readReport(buffer));
    ASSERT_TRUE(link_.writeReport(command));
    sendShort(1);
    link_.close();
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{shortReportLine("7 bytes", 2), shortReportLine("4 to 6 bytes", 2),
                                                        shortReportLine("2 bytes", 1)}));
}

// ---- The worker and the exports over a hidraw link -----------------------------------------

using linktest::Image;
using linktest::pattern;
using linktest::waitFor;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr uint8_t kLastWord = 126;
constexpr int32_t kIdentity = 5;
// How long after its command a reply may come and still must not be taken for
// another command's.
constexpr auto kReplyWindow = 1s;

// The commands a slow stand-in takes its time over: everything at word
// address 0 (the identify, the polls, each transfer's first command) and each
// transfer's last command.
bool isSlowCommand(uint8_t address)
{
    return address == 0 || address == kLastWord;
}

// A short report in place of the reply to one command.
struct ShortReply {
    enum class Then {
        whole,
        nothing,
        moreShortOnes,     // one every millisecond until the next command
        floodOfShortOnes,  // as fast as the link takes them until the next command
    };
    uint8_t letter = 'R';
    uint8_t address = 40;
    size_t length = 6;  // data bytes of the short report, of 8
    int times = 1;      // -1: every time; 0: never
    Then then = Then::whole;
};

// A programmer that answers one command otherwise than once and in time.
struct OddReply {
    enum class Kind {
        late,                 // the whole reply comes `after` the command
        none,                 // no reply at all
        statusZeroThenWhole,  // a status-0 reply at once, the whole one `after` it
        floodOfOtherReplies,  // whole replies to the next word as fast as the link takes them, until the next command
    };
    Kind kind = Kind::late;
    uint8_t letter = 'R';
    uint8_t address = 40;
    milliseconds after{0};
    // Put in at the status-0 reply in place of the pager: the whole reply
    // and every later one carry its bytes.
    std::optional<Image> swapTo{};
    int times = 1;
};

// The whole reply to a command, sent again every `every` from the first time
// it went out until the stand-in stops.
struct RepeatedReply {
    uint8_t letter = 'R';
    uint8_t address = 0;
    milliseconds every{0};  // 0: never
};

// How the stand-in programmer answers.
struct Behaviour {
    milliseconds write{0};  // a slow command's write returns this late: the device takes the report late
    milliseconds reply{0};  // and replies this long after taking it
    int shortReports = 0;   // short reports before a slow command's whole reply, spread over that time
    ShortReply fault{.times = 0};
    std::vector<OddReply> odd{};
    RepeatedReply repeated{};
    uint8_t identity = kIdentity;
    // The descriptor polls readable all the time; between reports a read
    // finds nothing (EAGAIN).
    bool emptyReads = false;

    milliseconds writeTime(uint8_t address) const { return isSlowCommand(address) ? write : 0ms; }
};

// What the worker's next open gets: the test's link, and the behaviour whose
// write times and descriptor its link has.
struct Lent {
    std::atomic<HidrawLink*> link{nullptr};
    std::atomic<const Behaviour*> behaviour{nullptr};
    // Reads that found nothing.
    std::atomic<int> emptyReads{0};
    const UniqueFd alwaysReadable{::eventfd(1, EFD_CLOEXEC)};
};
Lent lent;

class LentLink final : public HidLink {
public:
    bool open(std::string_view) override
    {
        link_ = lent.link.exchange(nullptr);
        return link_ != nullptr;
    }
    void close() override
    {
        if (link_ != nullptr)
            link_->close();
        link_ = nullptr;
    }
    int readDescriptor() const override
    {
        if (link_ == nullptr)
            return -1;
        const Behaviour* behaviour = lent.behaviour.load();
        return behaviour != nullptr && behaviour->emptyReads ? lent.alwaysReadable.get() : link_->readDescriptor();
    }
    bool readReport(std::span<uint8_t> buffer) override { return link_ != nullptr && link_->readReport(buffer); }
    ReadOutcome finishRead() override
    {
        if (link_ == nullptr)
            return ReadOutcome::failed;
        const ReadOutcome outcome = link_->finishRead();
        if (outcome == ReadOutcome::nothing)
            ++lent.emptyReads;
        return outcome;
    }
    bool writeReport(std::span<const uint8_t> buffer) override
    {
        if (link_ == nullptr)
            return false;
        // A hidraw write returns once the device has taken the report.
        if (const Behaviour* behaviour = lent.behaviour.load(); behaviour != nullptr && buffer.size() > 3)
            std::this_thread::sleep_for(behaviour->writeTime(buffer[3]));
        return link_->writeReport(buffer);
    }
    bool writeResult() const override { return link_ != nullptr && link_->writeResult(); }

private:
    HidrawLink* link_ = nullptr;
};

}  // namespace

std::unique_ptr<HidLink> makeHidLink()
{
    return std::make_unique<LentLink>();
}

namespace {

// The exports and their worker on a hidraw link whose far end is a stand-in
// programmer with a pager inserted: unnumbered reports of 8 data bytes.
class HidrawWorkerTest : public FramingTest, protected linktest::Requests {
protected:
    struct Command {
        uint8_t letter;
        uint8_t address;
        Clock::time_point received;
    };

    void TearDown() override
    {
        closePagerProgrammer();
        stopDevice();
        lent.behaviour = nullptr;
        lent.link = nullptr;
        FramingTest::TearDown();
    }

    // What start and reopen wait for.
    enum class Seen { pager, programmer };

    void start(const Image& memory, const Behaviour& behaviour, Seen seen = Seen::pager)
    {
        memory_ = memory;
        behaviour_ = behaviour;
        writeTimes_ = behaviour;
        lent.emptyReads = 0;
        deviceThread_ = std::thread([this] { serveDevice(); });
        lent.behaviour = &writeTimes_;
        // Keeps the stand-in's socket for a reopen: what it sends after the
        // worker closed its end goes to the next open, as a USB device keeps
        // a report nobody read.
        ASSERT_TRUE((spare_ = UniqueFd(::dup(link_.readDescriptor()))).valid());
        open(seen);
    }

    // Closes the programmer and opens it again on the same stand-in.
    void reopen(Seen seen)
    {
        closePagerProgrammer();
        link_.adopt(UniqueFd(::dup(spare_.get())), ReportLengths{9, 9, false});
        open(seen);
    }

    // Closes the programmer and ends the stand-in; its memory and log can be
    // read then.
    void stopDevice()
    {
        closePagerProgrammer();
        if (deviceThread_.joinable()) {
            const uint64_t one = 1;
            [[maybe_unused]] const auto n = ::write(stop_.get(), &one, sizeof one);
            deviceThread_.join();
        }
    }

    static Image libraryImage()
    {
        Image image{};
        withProgrammerImage([&](std::span<uint8_t, kImageSize> bytes) { std::ranges::copy(bytes, image.begin()); });
        return image;
    }
    static void setLibraryImage(const Image& image)
    {
        withProgrammerImage([&](std::span<uint8_t, kImageSize> bytes) { std::ranges::copy(image, bytes.begin()); });
    }
    int commandsAtFault() const { return atFault_.load(); }
    int shortReportsSent() const { return shortReportsSent_.load(); }
    // Commands that got, or would have got, an odd reply.
    int commandsAtOddReply() const { return atOddReply_.load(); }
    // From now on every command is answered with status 0.
    void pullPager() { pagerIn_ = false; }

    // After stopDevice.
    const Image& pagerMemory() const { return memory_; }
    // Checks that the command was given up after 500 ms without an answer
    // (a reply after that did not answer it), and that the poll after it
    // went out once the command's reply could no longer come.
    void expectGivenUp(uint8_t letter, uint8_t address) const
    {
        const auto unanswered = std::ranges::find_if(
            commands_, [&](const Command& cmd) { return cmd.letter == letter && cmd.address == address; });
        ASSERT_LT(std::next(unanswered), commands_.end()) << letter << " " << int(address);
        const Command& next = *std::next(unanswered);
        EXPECT_EQ(next.letter, 'R');
        EXPECT_EQ(next.address, 0) << "not the poll";
        EXPECT_GE(next.received - unanswered->received, kReplyWindow - 50ms);
        EXPECT_LT(next.received - unanswered->received, kReplyWindow + 150ms);
    }
    const std::vector<Command>& commands() const { return commands_; }
    // Commands that came while the reply to an earlier one was still to come.
    int overlappingCommands() const { return overlapping_; }

private:
    void open(Seen seen)
    {
        lent.link = &link_;
        const auto record = linktest::recordOf("stand-in");
        ASSERT_EQ(openPagerProgrammer(&record), -1);
        if (seen == Seen::pager)
            ASSERT_TRUE(waitFor([] { return isPagerConnected() == -1; }));
        else
            ASSERT_TRUE(waitFor([] { return isPagerProgrammerConnected() == -1; }));
    }

    enum class Sent {
        shortReport,
        reply,  // the only reply to a command, within 1 s of it, whether the worker waits for it or gave it up
        extra,  // a reply sent again, or one after the command's answer or later than 1 s
    };
    struct Due {
        Clock::time_point at;
        Bytes report;
        Sent kind;
    };

    void send(const Bytes& report) { ::send(device_, report.data(), report.size(), MSG_NOSIGNAL); }
    // False when the link takes no more for now.
    bool sendFlood()
    {
        if (::send(device_, flood_.data(), flood_.size(), MSG_NOSIGNAL) <= 0)
            return false;
        if (flood_.size() < kWholeUnnumbered.size())
            ++shortReportsSent_;
        return true;
    }

    void schedule(Clock::time_point at, Bytes report, Sent kind)
    {
        const auto later = std::ranges::upper_bound(due_, at, {}, &Due::at);
        due_.insert(later, Due{at, std::move(report), kind});
        if (kind == Sent::reply)
            ++wholeRepliesDue_;
    }

    // Answers every command on the stand-in's end until stopped.
    void serveDevice()
    {
        for (;;) {
            const auto now = Clock::now();
            while (!due_.empty() && due_.front().at <= now) {
                send(due_.front().report);
                switch (due_.front().kind) {
                case Sent::shortReport:
                    ++shortReportsSent_;
                    break;
                case Sent::reply:
                    --wholeRepliesDue_;
                    break;
                case Sent::extra:
                    break;
                }
                due_.erase(due_.begin());
            }
            const bool fullSpeed = !flood_.empty() && floodEvery_ == 0ms;
            if (fullSpeed) {
                // A burst while the link takes them, then the commands get their turn.
                for (int i = 0; i < 64 && sendFlood(); ++i) {
                }
            } else if (!flood_.empty() && nextFlood_ <= now) {
                sendFlood();
                nextFlood_ = now + floodEvery_;
            }
            if (!repeated_.empty() && nextRepeat_ <= now) {
                send(repeated_);
                nextRepeat_ += behaviour_.repeated.every;
            }
            std::optional<Clock::time_point> next;
            if (!due_.empty())
                next = due_.front().at;
            if (!flood_.empty() && !fullSpeed)
                next = std::min(next.value_or(nextFlood_), nextFlood_);
            if (!repeated_.empty())
                next = std::min(next.value_or(nextRepeat_), nextRepeat_);
            const int timeout =
                next ? static_cast<int>(std::max(std::chrono::ceil<milliseconds>(*next - Clock::now()), 0ms).count())
                     : -1;
            const short events = fullSpeed ? POLLIN | POLLOUT : POLLIN;
            pollfd fds[2] = {{stop_.get(), POLLIN, 0}, {device_, events, 0}};
            if (::poll(fds, 2, timeout) < 0 && errno != EINTR)
                return;
            if (fds[0].revents != 0)
                return;
            if ((fds[1].revents & POLLIN) == 0)
                continue;
            std::array<uint8_t, 64> command{};
            const ssize_t n = ::recv(device_, command.data(), command.size(), MSG_DONTWAIT);
            if (n <= 0)
                return;
            answer(command);
        }
    }

    void answer(const std::array<uint8_t, 64>& command)
    {
        const auto received = Clock::now();
        const uint8_t letter = command[1];
        const uint8_t address = command[3];
        commands_.push_back({letter, address, received});
        if (wholeRepliesDue_ > 0)
            ++overlapping_;
        flood_.clear();
        // Report bytes 1-8: unused, unused, address (the identity for "I"), status, data.
        Bytes reply = {0, 0, address, 1, 0, 0, 0, 0};
        if (letter == 'I')
            reply[2] = behaviour_.identity;
        if (!pagerIn_.load()) {
            reply[3] = 0;
            schedule(received, reply, Sent::reply);
            return;
        }
        const auto odd = std::ranges::find_if(
            behaviour_.odd, [&](const OddReply& o) { return o.letter == letter && o.address == address; });
        if (odd != behaviour_.odd.end()) {
            ++atOddReply_;
            if (odd->times != 0) {
                if (odd->times > 0)
                    --odd->times;
                answerOddly(*odd, command, reply, received);
                return;
            }
        }
        carryOut(command, reply);
        const bool slow = isSlowCommand(address);
        const auto replyAt = received + (slow ? behaviour_.reply : 0ms);
        const auto shortOf = [&](size_t length) {
            return Bytes(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(length));
        };
        const RepeatedReply& repeated = behaviour_.repeated;
        if (repeated.every > 0ms && repeated_.empty() && letter == repeated.letter && address == repeated.address) {
            repeated_ = reply;
            nextRepeat_ = replyAt + repeated.every;
        }

        ShortReply& fault = behaviour_.fault;
        if (letter == fault.letter && address == fault.address) {
            ++atFault_;
            if (fault.times != 0) {
                if (fault.times > 0)
                    --fault.times;
                schedule(received, shortOf(fault.length), Sent::shortReport);
                if (fault.then == ShortReply::Then::whole)
                    schedule(replyAt, reply, Sent::reply);
                if (fault.then == ShortReply::Then::moreShortOnes ||
                    fault.then == ShortReply::Then::floodOfShortOnes)
                    startFlood(shortOf(fault.length), fault.then == ShortReply::Then::moreShortOnes ? 1ms : 0ms,
                               received);
                return;
            }
        }
        for (int i = 0; slow && i < behaviour_.shortReports; ++i)
            schedule(received + behaviour_.reply * i / behaviour_.shortReports, shortOf(6), Sent::shortReport);
        schedule(replyAt, reply, Sent::reply);
    }

    void startFlood(Bytes report, milliseconds every, Clock::time_point from)
    {
        flood_ = std::move(report);
        floodEvery_ = every;
        nextFlood_ = from + every;
    }

    // The pager stores a write's bytes, or puts a read's into the reply.
    void carryOut(const std::array<uint8_t, 64>& command, Bytes& reply)
    {
        const uint8_t address = command[3];
        if (command[1] == 'W')
            std::copy_n(command.begin() + 5, 4, memory_.begin() + 2 * address);
        if (command[1] == 'R')
            std::copy_n(memory_.begin() + 2 * address, 4, reply.begin() + 4);
    }

    void answerOddly(const OddReply& odd, const std::array<uint8_t, 64>& command, Bytes reply,
                     Clock::time_point received)
    {
        switch (odd.kind) {
        case OddReply::Kind::none:
            return;
        case OddReply::Kind::late:
            carryOut(command, reply);
            schedule(received + odd.after, reply, odd.after <= kReplyWindow ? Sent::reply : Sent::extra);
            return;
        case OddReply::Kind::floodOfOtherReplies: {
            std::array<uint8_t, 64> other = command;
            other[3] = static_cast<uint8_t>(command[3] + 2);
            reply[2] = other[3];
            if (command[1] == 'R')
                carryOut(other, reply);
            startFlood(reply, 0ms, received);
            return;
        }
        case OddReply::Kind::statusZeroThenWhole: {
            // Status 0 stores no write; the whole reply that follows says done.
            Bytes refused = reply;
            refused[3] = 0;
            schedule(received, refused, Sent::reply);
            if (odd.swapTo)
                memory_ = *odd.swapTo;
            if (command[1] == 'R')
                carryOut(command, reply);
            schedule(received + odd.after, reply, Sent::extra);
            return;
        }
        }
    }

    // Owned by the device thread while it runs.
    Image memory_{};
    Behaviour behaviour_;
    std::vector<Due> due_;
    int wholeRepliesDue_ = 0;
    Bytes flood_;  // sent every floodEvery_ (0: as fast as the link takes it) until the next command
    milliseconds floodEvery_{0};
    Clock::time_point nextFlood_{};
    std::vector<Command> commands_;
    int overlapping_ = 0;
    Bytes repeated_;  // sent again every behaviour_.repeated.every
    Clock::time_point nextRepeat_{};

    // Read by the worker's writes.
    Behaviour writeTimes_;

    std::atomic<int> atFault_{0};
    std::atomic<int> shortReportsSent_{0};
    std::atomic<int> atOddReply_{0};
    std::atomic<bool> pagerIn_{true};
    UniqueFd stop_{::eventfd(0, EFD_CLOEXEC)};
    UniqueFd spare_;
    std::thread deviceThread_;
};

struct ShortReplyCase {
    const char* name;
    Behaviour behaviour;
    int commandsAtFault;  // 2: the request stalled and started again
};

void PrintTo(const ShortReplyCase& c, std::ostream* os)
{
    *os << c.name;
}

class HidrawWorkerShortReplyTest : public HidrawWorkerTest, public ::testing::WithParamInterface<ShortReplyCase> {};

TEST_P(HidrawWorkerShortReplyTest, RequestOverAShortReplyGetsTheProgrammersAnswer)
{
    const ShortReplyCase& c = GetParam();
    const Image memory = pattern(9);
    start(memory, c.behaviour);
    if (c.behaviour.fault.letter == 'I') {
        ASSERT_TRUE(identify(10s));
        EXPECT_EQ(getPagerProgrammerIdentity(), kIdentity);
    } else {
        ASSERT_TRUE(read(10s));
        EXPECT_EQ(libraryImage(), memory);
    }
    EXPECT_EQ(commandsAtFault(), c.commandsAtFault);
    stopDevice();
    if (c.commandsAtFault == 2)
        expectGivenUp(c.behaviour.fault.letter, c.behaviour.fault.address);
}

INSTANTIATE_TEST_SUITE_P(
    ShortReplies, HidrawWorkerShortReplyTest,
    ::testing::Values(ShortReplyCase{"ThenTheWholeOne", {.fault = {'R', 40, 6, 1, ShortReply::Then::whole}}, 1},
                      // Taken for a reply, its zeros would read as status 0,
                      // "no pager", and drop the identify before the whole
                      // reply comes.
                      ShortReplyCase{"OfOneByte", {.reply = 100ms, .fault = {'I', 0, 1, 1, ShortReply::Then::whole}}, 1},
                      ShortReplyCase{"AndNothingElse", {.fault = {'R', 40, 6, 1, ShortReply::Then::nothing}}, 2},
                      ShortReplyCase{"AndMoreShortOnes", {.fault = {'R', 40, 6, 1, ShortReply::Then::moreShortOnes}}, 2},
                      ShortReplyCase{"AndAFloodOfShortOnes",
                                     {.fault = {'R', 40, 6, 1, ShortReply::Then::floodOfShortOnes}},
                                     2}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The pager's bytes 82 and 83 differ from the image only where a short reply
// to word address 40 ends: zeros there would pass for equal.
class HidrawWorkerVerifyTest : public HidrawWorkerTest {
protected:
    void startDiffering(ShortReply fault)
    {
        Image memory = pattern(9);
        memory[82] = 0x12;
        memory[83] = 0x34;
        start(memory, Behaviour{.fault = fault});
        Image image = memory;
        image[82] = image[83] = 0;
        setLibraryImage(image);
    }
};

TEST_F(HidrawWorkerVerifyTest, ShortReplyThenTheWholeOneFindsTheDifference)
{
    startDiffering({'R', 40, 6, 1, ShortReply::Then::whole});
    ASSERT_TRUE(verify(10s));
    EXPECT_EQ(isVerifyEEPROMSuccess(), 0);
    EXPECT_EQ(commandsAtFault(), 1);
}

TEST_F(HidrawWorkerVerifyTest, OnlyShortRepliesNeverVerify)
{
    startDiffering({'R', 40, 6, -1, ShortReply::Then::nothing});
    ASSERT_EQ(VerifyEEPROM(), -1);
    // Stalled at address 40 and started again from 0: the short reply passed nothing.
    ASSERT_TRUE(waitFor([&] { return commandsAtFault() >= 2; }, 10s));
    EXPECT_EQ(isVerifyEEPROMComplete(), 0);
    EXPECT_EQ(isVerifyEEPROMSuccess(), 0);
    EXPECT_EQ(isVerifyEEPROM(), -1);
}

// A device that answers a read with a short report every millisecond and
// nothing else: the short reports do not restart the wait, so the read stalls
// after two time-outs as with a silent device, and the trace gets at most one
// line per command, not one per short report.
TEST_F(HidrawWorkerTest, ShortReportsOnlyStallAfterTwoTimeOutsAndAreTracedOncePerCommand)
{
    const TraceCollector trace;
    start(pattern(9), Behaviour{.fault = {'R', 40, 6, -1, ShortReply::Then::moreShortOnes}});
    ASSERT_EQ(ReadEEPROM(), -1);
    ASSERT_TRUE(waitFor([&] { return commandsAtFault() >= 2; }, 10s));
    stopDevice();

    expectGivenUp('R', 40);
    const auto& log = commands();

    const std::regex shortLine(R"(Short input report of 7 bytes instead of 9 while waiting for the reply \((\d+) reports?\))");
    size_t lines = 0;
    int counted = 0;
    for (const std::string& line : trace.lines()) {
        std::smatch match;
        if (!std::regex_match(line, match, shortLine))
            continue;
        ++lines;
        counted += std::stoi(match[1].str());
    }
    EXPECT_GE(lines, 1u);
    EXPECT_LE(lines, log.size());
    EXPECT_LE(counted, shortReportsSent());
    EXPECT_GE(counted, 100) << "short reports left uncounted";
}

// Slow and late programmers within the protocol's 500 ms: writes that the
// device takes late, replies that come late, short reports before the whole
// one, a descriptor that polls readable with nothing to read; and replies
// that come up to 1 s after their command, which the worker has given up.
// Every request completes with the pager's bytes and the programmer's
// identity, and no command goes out while an earlier one's reply is still to
// come, so no reply is taken for another command's.
struct TimingCase {
    const char* name;
    Behaviour behaviour;
};

void PrintTo(const TimingCase& c, std::ostream* os)
{
    *os << c.name;
}

enum class Road { identify, read, writeAndVerify };

// The first identify and the first command of each letter at word 40 are
// answered this late, after the worker has given them up.
std::vector<OddReply> firstRepliesLate(milliseconds after)
{
    return {{.letter = 'I', .address = 0, .after = after},
            {.letter = 'R', .address = 40, .after = after},
            {.letter = 'W', .address = 40, .after = after}};
}

std::string timingCaseName(const ::testing::TestParamInfo<std::tuple<TimingCase, Road>>& info)
{
    static constexpr std::array<const char*, 3> kRoads = {"Identify", "Read", "WriteAndVerify"};
    return std::string(std::get<0>(info.param).name) + "_" + kRoads[static_cast<size_t>(std::get<1>(info.param))];
}

class HidrawWorkerTimingTest : public HidrawWorkerTest,
                               public ::testing::WithParamInterface<std::tuple<TimingCase, Road>> {};

TEST_P(HidrawWorkerTimingTest, RequestsCompleteWithThePagersBytesAndTheProgrammersIdentity)
{
    const auto& [c, road] = GetParam();
    constexpr auto kBound = 15s;
    const Image memory = pattern(21);
    start(memory, c.behaviour);
    switch (road) {
    case Road::identify:
        // A poll's late reply taken for the identify would give identity 0.
        // Whether one is due when the identify starts is a matter of timing:
        // several rounds.
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(identify(kBound)) << round;
            EXPECT_EQ(getPagerProgrammerIdentity(), kIdentity) << round;
        }
        break;
    case Road::read:
        ASSERT_TRUE(read(kBound));
        EXPECT_EQ(libraryImage(), memory);
        break;
    case Road::writeAndVerify:
        setLibraryImage(pattern(22));
        ASSERT_TRUE(write(kBound));
        ASSERT_TRUE(verify(kBound));
        EXPECT_EQ(isVerifyEEPROMSuccess(), -1);
        break;
    }
    stopDevice();
    if (road == Road::writeAndVerify) {
        EXPECT_EQ(pagerMemory(), pattern(22));
    }
    EXPECT_EQ(overlappingCommands(), 0) << "a command went out while the last one's reply was still to come";
}

INSTANTIATE_TEST_SUITE_P(
    SlowProgrammers, HidrawWorkerTimingTest,
    ::testing::Combine(
        ::testing::Values(TimingCase{"Write100Reply420", {.write = 100ms, .reply = 420ms}},
                          TimingCase{"Write260ReplyAtOnce", {.write = 260ms}},
                          TimingCase{"Write400Reply450", {.write = 400ms, .reply = 450ms}},
                          TimingCase{"Reply260", {.reply = 260ms}},
                          TimingCase{"Reply300", {.reply = 300ms}},
                          TimingCase{"Reply480", {.reply = 480ms}},
                          TimingCase{"Write200ShortReportsThenReply400",
                                     {.write = 200ms, .reply = 400ms, .shortReports = 8}},
                          // The stalled command's reply comes 100 ms after
                          // it was given up: a poll sent at once would be
                          // waiting for its own, 450 ms after it.
                          TimingCase{"Reply450FirstRepliesLate600", {.reply = 450ms, .odd = firstRepliesLate(600ms)}},
                          TimingCase{"FirstRepliesLate900", {.odd = firstRepliesLate(900ms)}},
                          TimingCase{"Reply300EmptyReads", {.reply = 300ms, .emptyReads = true}}),
        ::testing::Values(Road::identify, Road::read, Road::writeAndVerify)),
    timingCaseName);

// The identify as the start-up window asks it: right after an open; at any
// moment of an open whose polls are answered late; or right after a close and
// an open, while a late reply to the last poll may still come (an editor
// closed). It completes with the programmer's identity byte, whatever that
// holds, and no command goes out while an earlier one's reply may still come.
enum class Moment {
    atOnce,
    // After a pause of random length; in about half of the rounds the
    // programmer is then closed and opened again.
    random,
};

struct IdentifyCase {
    const char* name;
    Behaviour behaviour;
    Moment moment = Moment::atOnce;
    int rounds = 1;
    // The behaviour leaves the first identify unanswered: it is given up.
    bool firstGivenUp = false;
};

void PrintTo(const IdentifyCase& c, std::ostream* os)
{
    *os << c.name;
}

class HidrawWorkerIdentifyTest : public HidrawWorkerTest, public ::testing::WithParamInterface<IdentifyCase> {};

TEST_P(HidrawWorkerIdentifyTest, IdentifyGetsTheProgrammersIdentityByte)
{
    const IdentifyCase& c = GetParam();
    // Polls answered late leave the pager unseen.
    start(pattern(51), c.behaviour, Seen::programmer);
    const auto started = Clock::now();
    std::mt19937 random(32);
    std::uniform_int_distribution<int> pause(0, 999);
    std::bernoulli_distribution reopens;
    for (int round = 0; round < c.rounds; ++round) {
        // The round's moment: nothing is waited for.
        if (c.moment == Moment::random) {
            std::this_thread::sleep_for(milliseconds(pause(random)));
            if (reopens(random))
                reopen(Seen::programmer);
        }
        ASSERT_TRUE(identify(10s)) << round;
        EXPECT_EQ(getPagerProgrammerIdentity(), c.behaviour.identity) << round;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    stopDevice();
    EXPECT_EQ(overlappingCommands(), 0) << "a command went out while an earlier one's reply was still to come";
    if (c.firstGivenUp)
        expectGivenUp('I', 0);
    // A rest after each empty read, and one read after each report.
    EXPECT_LE(lent.emptyReads.load(), 150 * (seconds + 1)) << "the worker spins on a descriptor with nothing to read";
}

// Every poll, and the first command of a transfer, answered this late.
std::vector<OddReply> pollsLate(milliseconds after)
{
    return {{.letter = 'R', .address = 0, .after = after, .times = -1}};
}

INSTANTIATE_TEST_SUITE_P(
    SlowProgrammers, HidrawWorkerIdentifyTest,
    ::testing::Values(
        IdentifyCase{"Identity0", {.identity = 0}},
        IdentifyCase{"Identity5", {.identity = 5}},
        IdentifyCase{"Identity7", {.identity = 7}},
        IdentifyCase{"Identity255", {.identity = 255}},
        // A poll's late reply carries address 0 where the identity goes; the
        // identify's own reply comes 300 ms after it.
        IdentifyCase{"PollsLate600Reply300", {.reply = 300ms, .odd = pollsLate(600ms)}, Moment::random, 12},
        IdentifyCase{"PollsLate900Reply300", {.reply = 300ms, .odd = pollsLate(900ms)}, Moment::random, 12},
        IdentifyCase{"EmptyReadsFirstUnanswered",
                     {.odd = {{.kind = OddReply::Kind::none, .letter = 'I', .address = 0}}, .emptyReads = true},
                     Moment::atOnce,
                     1,
                     true},
        IdentifyCase{"FloodOfShortReportsFirst",
                     {.fault = {'I', 0, 6, 1, ShortReply::Then::floodOfShortOnes}},
                     Moment::atOnce,
                     1,
                     true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Programmers that send more replies than commands ----
// These run alone like the slow-programmer table: they time the worker's
// 500 ms as well.

enum class Transfer { read, write, verify };

struct TransferExports {
    int32_t (*request)();
    int32_t (*pending)();
    int32_t (*done)();
};

TransferExports exportsOf(Transfer transfer)
{
    switch (transfer) {
    case Transfer::read:
        return {ReadEEPROM, isReadEEPROM, isReadEEPROMComplete};
    case Transfer::write:
        return {WriteEEPROM, isWriteEEPROM, isWriteEEPROMComplete};
    case Transfer::verify:
        break;
    }
    return {VerifyEEPROM, isVerifyEEPROM, isVerifyEEPROMComplete};
}

struct StatusZeroCase {
    const char* name;
    Transfer transfer;
    bool pagerSwapped;  // another pager answers from the status-0 reply on
};

void PrintTo(const StatusZeroCase& c, std::ostream* os)
{
    *os << c.name;
}

class HidrawWorkerStatusZeroTest : public HidrawWorkerTest, public ::testing::WithParamInterface<StatusZeroCase> {};

// The command at word 40 gets a status-0 reply and the whole reply 100 ms
// later. The status-0 reply clears the request; the whole one answers
// nothing: the request stays gone without a completion or a success, no more
// of it reaches the pager or the image, and the next command is the poll
// after 500 ms. The next request then gets the pager as it is.
TEST_P(HidrawWorkerStatusZeroTest, WholeReplyAfterAStatusZeroOneServesNothing)
{
    const StatusZeroCase& c = GetParam();
    const Image first = pattern(31);
    // Differs from the first pager only before word 40: a transfer carried on
    // from there would not notice the swap.
    Image second = first;
    std::for_each(second.begin(), second.begin() + 80, [](uint8_t& b) { b ^= 0xFF; });
    const uint8_t letter = c.transfer == Transfer::write ? 'W' : 'R';
    const Image written = pattern(32);
    const Image notWritten = pattern(33);
    start(first, Behaviour{.odd = {{.kind = OddReply::Kind::statusZeroThenWhole,
                                    .letter = letter,
                                    .address = 40,
                                    .after = 100ms,
                                    .swapTo = c.pagerSwapped ? std::optional(second) : std::nullopt}}});
    const Image& pager = c.pagerSwapped ? second : first;
    const TransferExports exports = exportsOf(c.transfer);
    if (c.transfer == Transfer::write)
        setLibraryImage(written);
    if (c.transfer == Transfer::verify)
        setLibraryImage(first);

    ASSERT_EQ(exports.request(), -1);
    ASSERT_TRUE(waitFor([&] { return exports.pending() == 0; }));
    if (c.transfer == Transfer::write) {
        // Before the whole reply: refused, as no pager is seen.
        setLibraryImage(notWritten);
        EXPECT_EQ(WriteEEPROM(), 0);
    }
    // The poll finds the pager again; the whole reply came long before.
    ASSERT_TRUE(waitFor([] { return isPagerConnected() == -1; }));
    EXPECT_EQ(exports.done(), 0) << "completed after it vanished";
    EXPECT_EQ(isVerifyEEPROMSuccess(), 0);
    EXPECT_EQ(exports.pending(), 0);

    switch (c.transfer) {
    case Transfer::read: {
        Image partly{};
        std::copy_n(first.begin(), 80, partly.begin());
        EXPECT_EQ(libraryImage(), partly) << "bytes of the whole reply or after it in the image";
        ASSERT_TRUE(read());
        EXPECT_EQ(libraryImage(), pager);
        break;
    }
    case Transfer::verify:
        ASSERT_TRUE(verify());
        EXPECT_EQ(isVerifyEEPROMSuccess(), pager == first ? -1 : 0);
        break;
    case Transfer::write:
        break;
    }
    stopDevice();

    if (c.transfer == Transfer::write) {
        Image expected = first;
        std::copy_n(written.begin(), 80, expected.begin());
        EXPECT_EQ(pagerMemory(), expected);
    }
    const auto& log = commands();
    const auto refused =
        std::ranges::find_if(log, [&](const Command& cmd) { return cmd.letter == letter && cmd.address == 40; });
    ASSERT_LT(std::next(refused), log.end());
    const Command& next = *std::next(refused);
    EXPECT_EQ(next.letter, 'R');
    EXPECT_EQ(next.address, 0) << "not the poll";
    EXPECT_GE(next.received - refused->received, 450ms);
}

INSTANTIATE_TEST_SUITE_P(ExtraReplies, HidrawWorkerStatusZeroTest,
                         ::testing::Values(StatusZeroCase{"Read", Transfer::read, false},
                                           StatusZeroCase{"ReadPagerSwapped", Transfer::read, true},
                                           StatusZeroCase{"VerifyPagerSwapped", Transfer::verify, true},
                                           StatusZeroCase{"WriteThenAnotherImageRefused", Transfer::write, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct RepeatedReplyCase {
    const char* name;
    Behaviour behaviour;
    int commandsAtOddReply;  // 2: the read stalled there and started again
    int identifies = 3;
};

void PrintTo(const RepeatedReplyCase& c, std::ostream* os)
{
    *os << c.name;
}

class HidrawWorkerRepeatedReplyTest : public HidrawWorkerTest,
                                      public ::testing::WithParamInterface<RepeatedReplyCase> {};

// A reply sent again and again, or a flood of them, answers nothing and does
// not hold off the stall: a read whose command goes unanswered starts again,
// identify gets the programmer's identity, and the polls go on and see the
// pager pulled.
TEST_P(HidrawWorkerRepeatedReplyTest, RepeatedReplyNeitherAnswersNorHoldsUpAnything)
{
    const RepeatedReplyCase& c = GetParam();
    constexpr auto kBound = 15s;
    const Image memory = pattern(41);
    start(memory, c.behaviour);
    ASSERT_TRUE(read(kBound));
    EXPECT_EQ(libraryImage(), memory);
    for (int round = 0; round < c.identifies; ++round) {
        ASSERT_TRUE(identify(kBound)) << round;
        EXPECT_EQ(getPagerProgrammerIdentity(), kIdentity) << round;
    }
    pullPager();
    EXPECT_TRUE(waitFor([] { return isPagerConnected() == 0; }));
    EXPECT_EQ(commandsAtOddReply(), c.commandsAtOddReply);
    stopDevice();

    EXPECT_EQ(overlappingCommands(), 0);
    for (const OddReply& odd : c.behaviour.odd)
        expectGivenUp(odd.letter, odd.address);
}

INSTANTIATE_TEST_SUITE_P(
    ExtraReplies, HidrawWorkerRepeatedReplyTest,
    ::testing::Values(
        RepeatedReplyCase{"Word38AgainEvery100Word40Unanswered",
                          {.odd = {{.kind = OddReply::Kind::none, .letter = 'R', .address = 40}},
                           .repeated = {'R', 38, 100ms}},
                          2},
        RepeatedReplyCase{"Word126AgainEvery100", {.repeated = {'R', kLastWord, 100ms}}, 0},
        // Replies to word 0 come 460 ms after their command, a word-126
        // reply before each. No identify: the identity byte is no echo, so a
        // reply sent again while an identify is out would answer it.
        RepeatedReplyCase{"Word126AgainEvery450Reply460",
                          {.reply = 460ms, .repeated = {'R', kLastWord, 450ms}},
                          0,
                          0},
        RepeatedReplyCase{"Word40FloodedWithWord42Replies",
                          {.odd = {{.kind = OddReply::Kind::floodOfOtherReplies, .letter = 'R', .address = 40}}},
                          2}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace kestrix
